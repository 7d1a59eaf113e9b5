/*
 * Runs a small FTP server that only takes uploads, each through a passive data connection into a
 * temporary file. ZorFTPServer holds what its sessions share: account, allowed client, idle timer,
 * failed log-ons and uploaded bytes. Commands go from onCommandBytes() through handle() to
 * logOn(), openPassive() or store(); data goes through takeData() to finishUpload(), which moves
 * the file to a free name. Event handlers may stop the server in the middle of this, so ending a
 * session and deleting it are separate steps.
 */
#include "platform/ZorFTPServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

#include "platform/LingeringClose.h"
#include "platform/Win1252.h"

namespace platform {

namespace {

constexpr qsizetype kMaxLine = 1024;
constexpr qint64 kControlBuffer = 8 * 1024;
constexpr qint64 kDataBuffer = 64 * 1024;     // data sent before STOR waits in the kernel, not here
constexpr int kMaxSessions = 8;
constexpr int kMaxLogOnTries = 3;        // on one connection
constexpr int kMaxFailedLogOns = 5;      // on all connections of one acceptance
// In bytes, not characters: the longest file name on the usual Linux file systems.
constexpr qsizetype kMaxNameBytes = 255;
constexpr int kMaxFreeNames = 999;

// An IPv4 peer seen through a dual-stack listener reads as ::ffff:a.b.c.d; compare plain addresses.
QHostAddress plain(const QHostAddress& a) {
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip) : a;
}

// Names arrive as UTF-8 from this system; older peers send Windows-1252.
QString decodeName(const QByteArray& raw) {
    // UTF-8 is tried first because accented Windows-1252 text is seldom valid UTF-8: a single byte
    // E9 before ".txt" is an error there and leads to the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(raw);
    return utf8.hasError() ? fromWire(raw) : text;
}

// A name from the client becomes a file only when it is a plain base name.
bool acceptableName(const QByteArray& raw, QString* name) {
    // Counts the raw bytes. storeUnderFreeName() checks the UTF-8 size again, since an é grows
    // from one byte in Windows-1252 to two.
    if (raw.isEmpty() || raw.size() > kMaxNameBytes) return false;
    const QString n = decodeName(raw);
    if (n == "." || n == "..") return false;
    for (QChar c : n) {
        if (c == '/' || c == '\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    }
    *name = n;
    return true;
}

// "name (n).ext"; a leading dot is part of the name, not an extension.
QString numbered(const QString& name, int n) {
    // With n = 2, "a.tar.gz" becomes "a.tar (2).gz" and ".profile" becomes ".profile (2)".
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0) return QString("%1 (%2)").arg(name).arg(n);
    return QString("%1 (%2)%3").arg(name.left(dot)).arg(n).arg(name.mid(dot));
}

// Taken tells the caller to try the next number; Failed means that another name would not help.
enum class Move { Done, Taken, Failed };

// Never replaces and never copies: a taken name (a dangling link included) is reported as such.
Move moveNoReplace(const QString& from, const QString& to) {
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // The kernel checks and renames in one step, so a file that another process creates at the
    // same moment is not overwritten.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return Move::Done;
    if (errno == EEXIST) return Move::Taken;
    if (errno != EINVAL && errno != ENOSYS) return Move::Failed;
    // File systems without RENAME_NOREPLACE: a hard link refuses a taken name the same way.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return Move::Done;
    }
    return errno == EEXIST ? Move::Taken : Move::Failed;
}

}  // namespace

// One control connection: log-on, passive data connections and uploads.
class ZorFTPServer::Session : public QObject {
public:
    Session(ZorFTPServer* server, QTcpSocket* control);
    void end(bool graceful);            // graceful: what was replied still goes out

private:
    void onCommandBytes();
    void handle(const QByteArray& line);
    void reply(const QString& text);
    void logOn(const QByteArray& password);
    void openPassive(bool extended);
    void store(const QByteArray& rawName);
    void onDataConnection();
    void takeData();
    void onDataClosed();
    void finishUpload(bool clean);
    void dropUpload();
    void closeData();
    void letGo(QTcpSocket* s);

    // Also the QObject parent, so a session does not outlive its server.
    ZorFTPServer* server_;
    // Null once end() has run; reply() then does nothing.
    QTcpSocket* control_;
    // In plain form; a data connection must come from the same address.
    QHostAddress peer_;
    // Received bytes not yet split into lines.
    QByteArray in_;
    QString user_;
    // Set by USER and used up by PASS, so each try needs a new USER.
    bool userGiven_ = false;
    bool loggedIn_ = false;
    int failures_ = 0;
    // Listens from PASV or EPSV until the client's data connection is there.
    QTcpServer* passive_ = nullptr;
    QTcpSocket* data_ = nullptr;
    // Set by a socket error other than the peer's ordinary close; the upload is then discarded.
    bool dataFailed_ = false;
    // Non-null from STOR until the file is stored or dropped, which is what "transfer in progress"
    // means here.
    std::unique_ptr<QTemporaryFile> upload_;
    QString uploadName_;
    qint64 uploadBytes_ = 0;            // counted against the acceptance's limit
    bool ended_ = false;
};

ZorFTPServer::Session::Session(ZorFTPServer* server, QTcpSocket* control)
    : QObject(server), server_(server), control_(control), peer_(plain(control->peerAddress())) {
    control_->setParent(this);
    // Input beyond this stays in the kernel, so TCP slows down a client that sends faster than it
    // is read.
    control_->setReadBufferSize(kControlBuffer);
    // Handlers of our events may wait, and the connection may end meanwhile: the socket stays
    // until its own signal is through.
    connect(control_, &QTcpSocket::readyRead, this, [this, s = control_] {
        HandlerScope scope(s);
        onCommandBytes();
    });
    connect(control_, &QTcpSocket::disconnected, this, [this, s = control_] {
        HandlerScope scope(s);
        end(false);
    });
    reply("220 Ready.");
}

// ended_ is set first, so a second call on the way does nothing. An unfinished upload is deleted.
// The object itself stays until control returns to the event loop, so callers further up can still
// test ended_.
void ZorFTPServer::Session::end(bool graceful) {
    if (ended_) return;
    ended_ = true;
    dropUpload();
    closeData();
    if (graceful) {
        closeLingering(control_, this);
    } else {
        letGo(control_);
    }
    control_ = nullptr;
    server_->forget(this);
}

void ZorFTPServer::Session::onCommandBytes() {
    QPointer<Session> self(this);
    in_ += control_->readAll();
    // handle() may raise events whose handlers wait, and the session may end or be deleted
    // meanwhile; both are checked before each line.
    while (self && !ended_) {
        const qsizetype lf = in_.indexOf('\n');
        // A line may have 1024 bytes before its LF, not 1025. Without an LF the waiting bytes are
        // held to the same limit, so the buffer cannot grow without end.
        if (lf < 0 ? in_.size() > kMaxLine : lf > kMaxLine) {
            reply("500 Line too long.");
            end(true);
            return;
        }
        if (lf < 0) return;
        QByteArray line = in_.left(lf);
        // Taken out before it is handled, because a waiting handler can lead back here with more
        // bytes and the line would run twice.
        in_.remove(0, lf + 1);
        // Lines may end in CR LF or in LF alone.
        if (line.endsWith('\r')) line.chop(1);
        // Only the client that knows the password keeps the server alive, not whoever is guessing it.
        if (loggedIn_) server_->touch();
        handle(line);
    }
}

void ZorFTPServer::Session::handle(const QByteArray& line) {
    // Only the first space splits, so "STOR my file.txt" keeps its name whole. The order of the
    // branches counts: unknown verbs get 502 even before log-on, and the branches after the
    // loggedIn_ test need an account.
    const qsizetype space = line.indexOf(' ');
    const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
    const QByteArray arg = space < 0 ? QByteArray() : line.mid(space + 1);

    if (verb == "USER") {
        user_ = decodeName(arg);
        userGiven_ = true;
        // A new USER ends the present log-on until its own PASS succeeds.
        loggedIn_ = false;
        reply("331 Password required.");
    } else if (verb == "PASS") {
        logOn(arg);
    } else if (verb == "QUIT") {
        reply("221 Goodbye.");
        end(true);
    } else if (verb == "NOOP") {
        reply("200 NOOP ok.");
    } else if (verb == "SYST") {
        reply("215 UNIX Type: L8");
    } else if (verb == "FEAT") {
        reply("211-Features:\r\n EPSV\r\n PASV\r\n UTF8\r\n211 End");
    } else if (verb == "OPTS") {
        reply(arg.toUpper() == "UTF8 ON" ? "200 Always in UTF8 mode." : "501 Option not understood.");
    } else if (verb != "TYPE" && verb != "PWD" && verb != "CWD" && verb != "PASV" && verb != "EPSV" &&
               verb != "STOR") {
        // Downloads, listings and every change to the folder are not offered.
        reply("502 Command not implemented.");
    } else if (!loggedIn_) {
        reply("530 Please log in with USER and PASS.");
    } else if (verb == "TYPE") {
        const QByteArray type = arg.toUpper();
        // Only acknowledged: data is stored byte for byte whichever type is set.
        reply(type == "I" || type == "A" || type == "A N" || type == "L 8" ? "200 Type set."
                                                                         : "504 Type not supported.");
    } else if (verb == "PWD") {
        reply("257 \"/\" is the current directory.");
    } else if (verb == "CWD") {
        reply(arg == "/" ? "250 Directory successfully changed." : "550 Failed to change directory.");
    } else if (verb == "EPSV" && arg.toUpper() == "ALL") {
        // Has to stand before the general EPSV branch, which would open a listener for it.
        reply("200 EPSV ALL ok.");
    } else if (verb == "PASV" || verb == "EPSV") {
        openPassive(verb == "EPSV");
    } else {
        store(arg);
    }
}

void ZorFTPServer::Session::reply(const QString& text) {
    if (control_) control_->write((text + "\r\n").toUtf8());
}

void ZorFTPServer::Session::logOn(const QByteArray& password) {
    if (!userGiven_) {
        reply("503 Login with USER first.");
        return;
    }
    userGiven_ = false;
    // While no password is set, every log-on is refused.
    const bool ok = !server_->password_.isEmpty() && user_ == server_->user_ &&
                    QString::fromUtf8(password) == server_->password_;
    if (ok) {
        loggedIn_ = true;
        server_->touch();
        reply("230 Login successful.");
        return;
    }
    reply("530 Login incorrect.");
    // A new connection buys no new tries: the acceptance ends after a handful over all of them.
    const bool lockedOut = server_->logOnFailed();
    // The session ends gracefully before Stop(), which ends sessions abruptly and could lose the
    // 530 reply.
    if (lockedOut || ++failures_ >= kMaxLogOnTries) end(true);
    if (lockedOut) server_->Stop();
}

void ZorFTPServer::Session::openPassive(bool extended) {
    if (upload_) {
        reply("450 Transfer in progress.");
        return;
    }
    // A new PASV or EPSV replaces the listener or unused data connection of an earlier one.
    closeData();
    // Listening on the address the client has reached gives it one it can use. The PASV reply has
    // room for IPv4 only, so other clients are sent to EPSV.
    const QHostAddress local = plain(control_->localAddress());
    if (!extended && local.protocol() != QAbstractSocket::IPv4Protocol) {
        reply("425 Use EPSV.");
        return;
    }
    passive_ = new QTcpServer(this);
    // Port 0 lets the system pick a free port, read back below for the reply.
    if (!passive_->listen(local, 0)) {
        delete passive_;
        passive_ = nullptr;
        reply("425 Cannot open a data connection.");
        return;
    }
    connect(passive_, &QTcpServer::newConnection, this, [this, server = passive_] {
        HandlerScope scope(server);   // the listener is let go inside its own signal
        onDataConnection();
    });
    const quint16 port = passive_->serverPort();
    if (extended) {
        reply(QString("229 Entering Extended Passive Mode (|||%1|)").arg(port));
    } else {
        const quint32 ip = local.toIPv4Address();
        reply(QString("227 Entering Passive Mode (%1,%2,%3,%4,%5,%6).")
                  .arg(ip >> 24)
                  .arg((ip >> 16) & 0xFF)
                  .arg((ip >> 8) & 0xFF)
                  .arg(ip & 0xFF)
                  .arg(port >> 8)
                  .arg(port & 0xFF));
    }
}

// The data connection may come before or after STOR. If it is there, receiving starts here; if
// not, onDataConnection() sends the 150 and starts it.
void ZorFTPServer::Session::store(const QByteArray& rawName) {
    QString name;
    if (!acceptableName(rawName, &name)) {
        reply("553 File name not allowed.");
        return;
    }
    if (upload_) {
        reply("450 Transfer in progress.");
        return;
    }
    if (!data_ && !passive_) {
        reply("425 Use PASV or EPSV first.");
        return;
    }
    // Lies in the target folder itself, so the later rename or hard link stays within one file
    // system.
    auto file = std::make_unique<QTemporaryFile>(QDir(server_->rootInUse_).filePath(".zorftp-XXXXXX.part"));
    if (!file->open()) {
        reply("451 Cannot create the file.");
        return;
    }
    upload_ = std::move(file);
    uploadName_ = name;
    QPointer<Session> self(this);
    emit server_->TransferStarted(name);
    if (!self || ended_ || !upload_) return;   // a handler stopped the server
    if (data_) {
        reply("150 Ok to send data.");
        takeData();
    }
}

// Takes the first connection from the control connection's peer and then closes the listener. When
// only others have called, the listener stays open for the right one.
void ZorFTPServer::Session::onDataConnection() {
    while (passive_ && passive_->hasPendingConnections()) {
        QTcpSocket* s = passive_->nextPendingConnection();
        // Only the client on the control connection may send the data.
        if (data_ || plain(s->peerAddress()) != peer_) {
            s->abort();
            s->deleteLater();
            continue;
        }
        s->setParent(this);
        s->setReadBufferSize(kDataBuffer);
        data_ = s;
        dataFailed_ = false;
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            HandlerScope scope(s);
            takeData();
        });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            HandlerScope scope(s);
            onDataClosed();
        });
        connect(s, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            // The sender closing the connection is how an FTP upload normally ends, so that error
            // does not count as a failure.
            if (e != QAbstractSocket::RemoteHostClosedError) dataFailed_ = true;
        });
    }
    if (!data_) return;
    if (passive_) {
        passive_->close();
        freeWhenIdle(std::exchange(passive_, nullptr));
    }
    if (upload_) {
        reply("150 Ok to send data.");
        takeData();
    }
}

void ZorFTPServer::Session::takeData() {
    // Before STOR the bytes are left unread in the socket.
    if (!upload_ || !data_) return;
    const QByteArray bytes = data_->readAll();
    if (bytes.isEmpty()) return;
    // Counted before writing and against all sessions together. A refused block is not counted, so
    // dropUpload() gives back just what uploadBytes_ holds.
    if (!server_->takeUploadBytes(bytes.size())) {
        dropUpload();
        closeData();
        reply("552 Exceeded storage allocation.");
        return;
    }
    uploadBytes_ += bytes.size();
    server_->touch();
    if (upload_->write(bytes) != bytes.size()) {
        dropUpload();
        closeData();
        reply("451 Cannot write the file.");
    }
}

void ZorFTPServer::Session::onDataClosed() {
    if (!data_) return;
    // The last bytes can arrive together with the close, so they are read first. That may itself
    // drop the connection, hence the second test.
    takeData();
    if (!data_) return;
    letGo(std::exchange(data_, nullptr));
    if (upload_) finishUpload(!dataFailed_);
}

void ZorFTPServer::Session::finishUpload(bool clean) {
    // flush() brings buffered bytes to the file, so a write error that shows up late still counts
    // as a failed upload.
    if (!clean || !upload_->flush()) {
        dropUpload();
        reply("426 Connection closed; transfer aborted.");
        return;
    }
    // Moved out of the members first, so a session that ends from here on cannot drop the finished
    // file or subtract its bytes.
    const auto file = std::move(upload_);
    const qint64 bytes = std::exchange(uploadBytes_, 0);
    const QString stored = server_->storeUnderFreeName(*file, uploadName_);
    if (stored.isEmpty()) {
        server_->uploaded_ -= bytes;   // none of it stayed
        reply("451 Cannot store the file.");
        return;
    }
    reply("226 Transfer complete.");
    emit server_->TransferFinished(stored);
}

void ZorFTPServer::Session::dropUpload() {
    if (!upload_) return;
    upload_->remove();
    upload_.reset();
    server_->uploaded_ -= std::exchange(uploadBytes_, 0);   // a retry may use the room again
}

// Not a child of ours any more: the session may go while one of the socket's signals is running.
void ZorFTPServer::Session::letGo(QTcpSocket* s) {
    // Disconnected before abort(), whose disconnected signal would otherwise lead back into
    // onDataClosed() or end().
    disconnect(s, nullptr, this, nullptr);
    s->setParent(nullptr);
    s->abort();
    freeWhenIdle(s);
}

void ZorFTPServer::Session::closeData() {
    if (data_) letGo(std::exchange(data_, nullptr));
    if (passive_) {
        passive_->close();
        freeWhenIdle(std::exchange(passive_, nullptr));
    }
}

ZorFTPServer::ZorFTPServer(QObject* parent) : QObject(parent), tmrIdle(this) {
    tmrIdle.setSingleShot(true);
    connect(&tmrIdle, &QTimer::timeout, this, &ZorFTPServer::tmrIdle_Timer);
}

ZorFTPServer::~ZorFTPServer() { shutdown(); }

// While listening this is the port really in use, which differs from port_ when that is 0.
int ZorFTPServer::Port() const { return listener_ ? listener_->serverPort() : port_; }

// Read at each PASS, so a change counts from the next log-on; sessions already logged in stay so.
void ZorFTPServer::setAccount(const QString& user, const QString& password) {
    user_ = user;
    password_ = password;
}

void ZorFTPServer::setAllowedClient(const QString& ip) {
    // An address that does not parse lets nobody in.
    allowedClient_ = ip.isEmpty() ? QHostAddress() : plain(QHostAddress(ip));
    restricted_ = !ip.isEmpty();
}

void ZorFTPServer::setIdleTimeOutMs(int ms) {
    idleMs_ = std::max(1, ms);
    // A running server starts its idle time afresh with the new length.
    if (IsRunning()) touch();
}

bool ZorFTPServer::Start() {
    // Ends an earlier acceptance without raising Stopped; its failure and byte counts start again
    // from zero.
    shutdown();
    lastError_.clear();
    failedLogOns_ = 0;
    uploaded_ = 0;
    const QFileInfo root(root_);
    if (root_.isEmpty() || !root.isDir()) {
        lastError_ = QString("The folder %1 does not exist").arg(root_);
        return false;
    }
    if (port_ < 0 || port_ > 65535) {
        lastError_ = QString("Invalid port %1").arg(port_);
        return false;
    }
    // Fixed as an absolute path for this run, so a later change of root_ or of the working
    // directory does not move the uploads.
    rootInUse_ = root.absoluteFilePath();
    auto* listener = new QTcpServer(this);
    if (!listener->listen(QHostAddress::Any, static_cast<quint16>(port_))) {
        lastError_ = listener->errorString();
        delete listener;
        return false;
    }
    connect(listener, &QTcpServer::newConnection, this, &ZorFTPServer::onNewConnection);
    listener_ = listener;
    // The idle time starts with listening, so a server that nobody logs in to stops as well.
    touch();
    return true;
}

// Raises nothing when the server is not running. The event comes last, after everything is shut
// down, so a handler may call Start() again.
void ZorFTPServer::Stop() {
    if (!IsRunning()) return;
    shutdown();
    emit Stopped();
}

void ZorFTPServer::tmrIdle_Timer() {
    tmrIdle.stop();
    Stop();
}

void ZorFTPServer::onNewConnection() {
    while (listener_ && listener_->hasPendingConnections()) {
        QTcpSocket* s = listener_->nextPendingConnection();
        // Connecting is no activity: only a logged-in client keeps the server alive.
        if (!allowed(plain(s->peerAddress()))) {
            s->write("421 Not allowed.\r\n");
            closeLingering(s, this);
            continue;
        }
        // A session leaves the list when it ends, so one that only waits for its deletion takes up
        // no place.
        if (sessions_.size() >= kMaxSessions) {
            s->write("421 Too many connections.\r\n");
            closeLingering(s, this);
            continue;
        }
        sessions_.append(new Session(this, s));
    }
}

// Starting a running timer begins its time anew. Without a listener nothing is started, so late
// activity cannot revive a stopped server.
void ZorFTPServer::touch() {
    if (listener_) tmrIdle.start(idleMs_);
}

// True from the fifth failure on. A successful log-on in between does not reset the count; Start()
// does.
bool ZorFTPServer::logOnFailed() { return ++failedLogOns_ >= kMaxFailedLogOns; }

bool ZorFTPServer::takeUploadBytes(qint64 n) {
    // Subtracting avoids an overflow in the sum. With a limit of 1000 and 900 used, 100 more bytes
    // pass and 101 do not; a limit of 0 or less means none.
    if (uploadLimit_ > 0 && n > uploadLimit_ - uploaded_) return false;
    uploaded_ += n;
    return true;
}

void ZorFTPServer::forget(Session* s) {
    sessions_.removeOne(s);
    // Deleted later because the session's own methods may still be running further up the stack.
    s->deleteLater();
}

void ZorFTPServer::shutdown() {
    tmrIdle.stop();
    if (listener_) {
        listener_->close();
        listener_->deleteLater();
        listener_ = nullptr;
    }
    // Emptied before the loop: each end() calls forget(), which would otherwise change the list
    // being walked.
    const auto sessions = std::exchange(sessions_, {});
    for (Session* s : sessions) s->end(false);
}

bool ZorFTPServer::allowed(const QHostAddress& peer) const { return !restricted_ || peer == allowedClient_; }

QString ZorFTPServer::storeUnderFreeName(QTemporaryFile& upload, const QString& name) {
    const QString from = upload.fileName();
    upload.close();
    // The file is to stay under its new name, so from here on this function must delete it itself
    // when no name can be had.
    upload.setAutoRemove(false);
    const QDir root(rootInUse_);
    // Tries the plain name first, then "(2)", "(3)" and so on up to "(999)".
    for (int n = 1; n <= kMaxFreeNames; ++n) {
        const QString candidate = n == 1 ? name : numbered(name, n);
        // The number adds bytes, so a name near the limit may have no room for it; higher numbers
        // are no shorter, so the search ends.
        if (candidate.toUtf8().size() > kMaxNameBytes) break;
        const Move m = moveNoReplace(from, root.filePath(candidate));
        if (m == Move::Done) return candidate;
        if (m == Move::Failed) break;
    }
    QFile::remove(from);
    return {};
}

}  // namespace platform
