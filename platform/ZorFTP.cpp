/*
 * Drives libcurl's multi interface from the Qt event loop to log on, upload and download over FTP.
 * A public call builds a Transfer and hands it to run(), which waits while socket notifiers and
 * one timer feed socketAction(). From there afterAction() collects finished transfers and sets the
 * flag that ends the wait. The calls share one multi handle, which keeps connections open between
 * them, and the list of active transfers. Event handlers run during the wait, so the connection
 * may be gone when it ends.
 */
#include "platform/ZorFTP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <curl/curl.h>

#include "platform/Clock.h"
#include "platform/Wait.h"

namespace platform {

namespace {

constexpr qint64 kProgressEveryMs = 100;

void initCurlOnce() {
    // A function-local static is initialised on the first call, so the global set-up runs once per
    // process however many controls are created.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

// "host:port" as it goes into a URL, or empty when host is not a plain host name or address:
// nothing from outside may add a user, a path or a query to the URL.
QString authority(const QString& host, int port) {
    if (port < 1 || port > 65535 || host.isEmpty() || host.size() > 253) return {};
    QHostAddress ip;
    if (ip.setAddress(host)) {
        // IPv6 needs brackets, or its colons would be read as the start of the port: ::1 with port
        // 21 becomes [::1]:21. A scope such as %eth0 is refused because % begins an escape in a
        // URL.
        if (ip.protocol() == QAbstractSocket::IPv6Protocol) {
            if (!ip.scopeId().isEmpty()) return {};
            return QString("[%1]:%2").arg(ip.toString()).arg(port);
        }
        return QString("%1:%2").arg(ip.toString()).arg(port);
    }
    static const QRegularExpression name("^[A-Za-z0-9_][A-Za-z0-9_.-]*$");
    if (!name.match(host).hasMatch()) return {};
    return QString("%1:%2").arg(host).arg(port);
}

// Letters, digits and -._~ stay as they are and the rest is escaped: "a b#1" becomes "a%20b%231",
// so a # or ? in a name cannot end the path.
QString encoded(const QString& segment) { return QString::fromLatin1(QUrl::toPercentEncoding(segment)); }

// Each segment percent-encoded, closed by "/"; empty for the log-on folder.
QString encodedFolder(const QString& folder) {
    // Empty parts are skipped, so "/in//new" and "in/new/" both give "in/new/"; a leading slash
    // does not lead out of the log-on folder's path.
    QString out;
    for (const QString& segment : folder.split('/', Qt::SkipEmptyParts)) out += encoded(segment) + '/';
    return out;
}

// Refuses what would name another folder, and an embedded NUL, at which a C string for the file
// system would end early.
bool isBaseName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar(0));
}

}  // namespace

// One request with all that its libcurl call-backs touch. libcurl holds raw pointers to it, so it
// must outlive its stay in the multi handle; the public call and active_ share ownership
// meanwhile.
struct ZorFTP::Transfer {
    CURL* easy = nullptr;
    char errors[CURL_ERROR_SIZE] = {};
    std::unique_ptr<QFile> source;          // Put
    std::unique_ptr<QSaveFile> target;      // GetFiles
    QString name;                           // for Progress
    bool upload = false;
    qint64 now = 0;
    qint64 total = 0;
    // -1 differs from any byte count, so an empty file still gets its closing Progress.
    qint64 sentNow = -1;                    // bytes of the last Progress raised
    qint64 sentAtMs = 0;
    bool inMulti = false;
    // Ends the wait in run(); set by afterAction() or abortAll().
    bool done = false;
    bool closed = false;                    // ended by Close() or the control's end
    CURLcode result = CURLE_OK;

    // The body runs before the members are destroyed, so the error buffer and files still exist
    // while the easy handle is freed.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

ZorFTP::ZorFTP(QObject* parent) : QObject(parent) {
    initCurlOnce();
    curlTimer_.setSingleShot(true);
    // CURL_SOCKET_TIMEOUT stands for no real socket; it tells libcurl to deal with its expired
    // time-outs.
    connect(&curlTimer_, &QTimer::timeout, this, [this] { socketAction(CURL_SOCKET_TIMEOUT, 0); });
}

ZorFTP::~ZorFTP() { closeMulti(); }

// At least 1, because libcurl takes 0 as its own default for connecting and as no stall check at
// all. Transfers read the value when they are built, so a change leaves one under way alone.
void ZorFTP::setTimeOutSeconds(int s) { timeOutSeconds_ = std::max(1, s); }

bool ZorFTP::Connect(const QString& host, const QString& user, const QString& password,
                     const QString& remotePath, int port) {
    if (connected_) Close();
    lastError_.clear();
    const QString hostPort = authority(host, port);
    if (hostPort.isEmpty()) {
        fail("Invalid host or port");
        return false;
    }
    const QString base = QString("ftp://%1/%2").arg(hostPort, encodedFolder(remotePath));
    auto t = newTransfer(base, user, password);
    if (!t) return false;
    // Logging on and entering the folder is the whole check; nothing is transferred.
    curl_easy_setopt(t->easy, CURLOPT_NOBODY, 1L);
    // A cap on the whole log-on, unlike the stall check that file transfers rely on.
    curl_easy_setopt(t->easy, CURLOPT_TIMEOUT, static_cast<long>(timeOutSeconds_));
    // Stored before run() so that fail() can mask the password in an error text; cleared again
    // when the log-on fails.
    host_ = host;
    port_ = port;
    user_ = user;
    password_ = password;
    if (!run(t)) {
        host_.clear();
        user_.clear();
        password_.clear();
        return false;
    }
    urlBase_ = base;
    connected_ = true;
    return true;
}

bool ZorFTP::Put(const QString& localFile) {
    lastError_.clear();
    if (!connected_) {
        fail("Not connected");
        return false;
    }
    // The file is opened before any event or network traffic, so an unreadable one fails without
    // TransferStarted.
    const QString name = QFileInfo(localFile).fileName();
    auto source = std::make_unique<QFile>(localFile);
    if (name.isEmpty() || !source->open(QIODevice::ReadOnly)) {
        fail(QString("Cannot read %1").arg(localFile));
        return false;
    }
    auto t = newTransfer(urlBase_ + encoded(name), user_, password_);
    if (!t) return false;
    t->upload = true;
    t->name = name;
    t->total = source->size();
    t->source = std::move(source);
    // A lambda without captures converts to the plain function pointer libcurl wants; the Transfer
    // comes in through READDATA. Returning 0 means end of file, so a read error has to be reported
    // as an abort.
    curl_read_callback reader = [](char* buffer, size_t size, size_t count, void* p) -> size_t {
        auto* tr = static_cast<Transfer*>(p);
        const qint64 got = tr->source->read(buffer, static_cast<qint64>(size * count));
        return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
    };
    curl_easy_setopt(t->easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(t->easy, CURLOPT_READFUNCTION, reader);
    curl_easy_setopt(t->easy, CURLOPT_READDATA, t.get());
    curl_easy_setopt(t->easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t->total));

    QPointer<ZorFTP> self(this);
    emit TransferStarted(localFile);
    if (!self) return false;
    if (!connected_) {   // a handler logged off
        fail("Not connected");
        return false;
    }
    if (!run(t)) return false;
    // libcurl's last progress call may come before the end, so the final count is set by hand to
    // make bytes equal total.
    t->now = t->total;
    reportProgress(*t, true);
    if (!self) return false;
    emit TransferFinished(localFile);
    return true;
}

// Fetches the files one after another and goes on past one that fails. A bad host, lists of
// unequal length or an unusable folder end the call before the first file; empty lists give true.
bool ZorFTP::GetFiles(const QString& host, int port, const QString& remoteFolder, const QStringList& remoteNames,
                      const QString& localFolder, const QStringList& localNames, bool binary, double unused) {
    Q_UNUSED(unused);
    lastError_.clear();
    const QString hostPort = authority(host, port);
    if (hostPort.isEmpty()) {
        fail("Invalid host or port");
        return false;
    }
    if (remoteNames.size() != localNames.size()) {
        fail("The lists of remote and local names differ in length");
        return false;
    }
    if (localFolder.isEmpty() || !QDir().mkpath(localFolder)) {
        fail(QString("Cannot use the folder %1").arg(localFolder));
        return false;
    }
    const QString base = QString("ftp://%1/%2").arg(hostPort, encodedFolder(remoteFolder));
    const QString hostKey = host;
    const int portKey = port;
    QPointer<ZorFTP> self(this);
    bool all = true;
    QString firstError;
    for (qsizetype i = 0; i < remoteNames.size(); ++i) {
        const QString& remote = remoteNames[i];
        const QString& local = localNames[i];
        // The local name is checked strictly because it becomes a path here; the remote one only
        // has to be non-empty, as it gets encoded.
        if (!isBaseName(local) || remote.isEmpty()) {
            fail(QString("Not a plain file name: %1").arg(local));
            all = false;
            if (firstError.isEmpty()) firstError = lastError_;
            continue;
        }
        // Connect's account serves the same host; every other host gets the anonymous log-in.
        const bool same = connected_ && host_.compare(hostKey, Qt::CaseInsensitive) == 0 && port_ == portKey;
        // The account is chosen anew for each file, since a handler may have logged off after the
        // previous one.
        auto t = newTransfer(base + encoded(remote), same ? user_ : QString(), same ? password_ : QString());
        if (!t) return false;
        const QString localFile = QDir(localFolder).filePath(local);
        t->name = local;
        t->target = std::make_unique<QSaveFile>(localFile);
        // The temporary file beside it takes the place of the old one only when the download is whole.
        if (!t->target->open(QIODevice::WriteOnly)) {
            fail(QString("Cannot write %1").arg(localFile));
            all = false;
            if (firstError.isEmpty()) firstError = lastError_;
            continue;
        }
        // Returning fewer bytes than were offered makes libcurl stop with a write error, so a full
        // disk ends the transfer here.
        curl_write_callback writer = [](char* data, size_t size, size_t count, void* p) -> size_t {
            auto* tr = static_cast<Transfer*>(p);
            const qint64 length = static_cast<qint64>(size * count);
            return tr->target->write(data, length) == length ? size * count : 0;
        };
        curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, writer);
        curl_easy_setopt(t->easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(t->easy, CURLOPT_TRANSFERTEXT, binary ? 0L : 1L);

        emit TransferStarted(localFile);
        if (!self) return false;
        // commit() puts the temporary file in place and is reached only after a successful run().
        // It can fail too.
        const bool arrived = run(t) && t->target->commit();
        if (!self) return false;
        if (!arrived) {
            t->target->cancelWriting();
            // Empty means that commit() failed and not run(). A text left from an earlier file may
            // stay, as the caller gets the first failure anyway.
            if (lastError_.isEmpty()) fail(QString("Cannot write %1").arg(localFile));
            all = false;
            if (firstError.isEmpty()) firstError = lastError_;
            continue;
        }
        // The size on disk is used for both numbers, so they agree even when the server never told
        // the size.
        t->total = t->now = QFileInfo(localFile).size();
        reportProgress(*t, true);
        if (!self) return false;
        emit TransferFinished(localFile);
        if (!self) return false;
    }
    // Later failures overwrote the text, so the first one is put back; empty when all files
    // arrived.
    lastError_ = firstError;
    return all;
}

// A run() still waiting further up the stack finds its transfer marked closed and returns false.
void ZorFTP::Close() {
    connected_ = false;
    host_.clear();
    user_.clear();
    password_.clear();
    urlBase_.clear();
    // Dropping the handle sends QUIT on the connections it keeps and ends any transfer under way.
    closeMulti();
}

// Makes an easy handle with the settings that logging on, uploads and downloads share; the caller
// adds the direction and file call-backs before run().
std::shared_ptr<ZorFTP::Transfer> ZorFTP::newTransfer(const QString& url, const QString& user,
                                                      const QString& password) {
    auto t = std::make_shared<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        fail("Cannot start a transfer");
        return nullptr;
    }
    CURL* e = t->easy;
    const long seconds = timeOutSeconds_;
    // Only records the counts: an event raised here would run handlers inside a libcurl call, so
    // afterAction() reports them later. A non-zero return aborts the transfer. An upload's total
    // was set by Put() and is left alone.
    curl_xferinfo_callback progress = [](void* p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                                         curl_off_t ulnow) -> int {
        auto* tr = static_cast<Transfer*>(p);
        if (tr->closed) return 1;
        if (tr->upload) {
            tr->now = ulnow;
        } else {
            tr->now = dlnow;
            tr->total = dltotal;
        }
        return 0;
    };
    // libcurl copies string options, so these temporaries may go at the end of the statement. The
    // error buffer and data pointers are not copied and must stay valid, which is why they lie in
    // the Transfer.
    curl_easy_setopt(e, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errors);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Without a user name libcurl logs on as anonymous by itself.
    if (!user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, password.toUtf8().constData());
    }
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // A transfer that moves nothing for the time-out has stalled.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than 1 byte a second over this many seconds ends the transfer; a slow one that keeps
    // moving may take as long as it needs.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, seconds);
    // The progress function is called only while NOPROGRESS is off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    return t;
}

// Adds the transfer to the multi handle and waits for its end. The caller's shared_ptr and the one
// in the lambda keep it alive even when Close() empties active_ meanwhile.
bool ZorFTP::run(const std::shared_ptr<Transfer>& t) {
    // Made on first use and again after a Close(), which frees it.
    if (!multi_) openMulti();
    if (!multi_ || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
        fail("Cannot start a transfer");
        return false;
    }
    t->inMulti = true;
    active_.append(t);
    QPointer<ZorFTP> self(this);
    // The caller gets the transfer's result, so the call waits for it; libcurl's own time-outs end every
    // transfer, so the wait needs no deadline of its own.
    DoEventsUntil([t] { return t->done; }, INT_MAX);
    if (!self) return false;
    active_.removeOne(t);
    // abortAll() clears inMulti, so after a Close() this step is skipped and the freed multi
    // handle is not used.
    if (t->inMulti) {
        curl_multi_remove_handle(multi_, t->easy);
        t->inMulti = false;
    }
    if (t->closed) {
        fail("The connection was closed");
        return false;
    }
    if (t->result != CURLE_OK) {
        // The general reason comes first, then the detail from the error buffer if there is one.
        QString text = QString::fromUtf8(curl_easy_strerror(t->result));
        const QString detail = QString::fromUtf8(t->errors).trimmed();
        if (!detail.isEmpty()) text += ": " + detail;
        fail(text);
        return false;
    }
    return true;
}

void ZorFTP::fail(const QString& text) {
    lastError_ = text;
    // A server may echo what it was sent; the password never leaves this object.
    if (!password_.isEmpty()) lastError_.replace(password_, "****");
}

void ZorFTP::openMulti() {
    multi_ = curl_multi_init();
    if (!multi_) return;
    // libcurl calls this to say which socket to watch and for what; it only switches notifiers.
    curl_socket_callback onSocket = [](CURL*, curl_socket_t s, int what, void* self, void*) -> int {
        static_cast<ZorFTP*>(self)->watchSocket(s, what);
        return 0;
    };
    curl_multi_timer_callback onTimer = [](CURLM*, long ms, void* self) -> int {
        // No libcurl call from inside its own call-back: the timer fires from the event loop.
        QTimer& timer = static_cast<ZorFTP*>(self)->curlTimer_;
        // -1 cancels the timer and 0 fires on the next turn of the event loop. Longer times are
        // held to INT_MAX, as QTimer takes an int.
        if (ms < 0)
            timer.stop();
        else
            timer.start(static_cast<int>(std::min<long>(ms, INT_MAX)));
        return 0;
    };
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, onSocket);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, onTimer);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
}

// The order matters: easy handles leave the multi handle before it is freed, and the watches go
// last, so a call-back made during the clean-up still finds them.
void ZorFTP::closeMulti() {
    abortAll();
    if (multi_) curl_multi_cleanup(multi_);
    multi_ = nullptr;
    curlTimer_.stop();
    // A notifier may be the one whose signal is running now.
    for (const Watch& w : std::as_const(watches_)) {
        for (QSocketNotifier* n : {w.read, w.write}) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    watches_.clear();
}

// Takes over the list first, then only marks each transfer; its own run() sees the marks and
// reports the failure.
void ZorFTP::abortAll() {
    const auto running = std::exchange(active_, {});
    for (const auto& t : running) {
        if (t->inMulti) curl_multi_remove_handle(multi_, t->easy);
        t->inMulti = false;
        t->closed = true;
        t->done = true;
    }
}

// Makes two notifiers when a socket is first mentioned and from then on only switches them. On
// removal they are disabled, not deleted, since one of them may be delivering its signal; a later
// socket with the same number uses the entry again.
void ZorFTP::watchSocket(qintptr fd, int what) {
    auto it = watches_.find(fd);
    if (what == CURL_POLL_REMOVE) {
        if (it != watches_.end()) {
            it->read->setEnabled(false);
            it->write->setEnabled(false);
        }
        return;
    }
    if (it == watches_.end()) {
        Watch w;
        w.read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        w.write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        connect(w.read, &QSocketNotifier::activated, this, [this, fd] { socketAction(fd, CURL_CSELECT_IN); });
        connect(w.write, &QSocketNotifier::activated, this, [this, fd] { socketAction(fd, CURL_CSELECT_OUT); });
        it = watches_.insert(fd, w);
    }
    it->read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    it->write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
}

// Both the notifiers and the timer end up here. The results are looked at after libcurl has
// returned, so handlers never run inside its calls.
void ZorFTP::socketAction(qintptr fd, int events) {
    if (!multi_) return;
    int running = 0;
    curl_multi_socket_action(multi_, static_cast<curl_socket_t>(fd), events, &running);
    if (running > 0) {
        // libcurl 7.88 leaves a transfer whose commands all finished within one call (the server's
        // passive-mode reply was already waiting) with its data connection not yet started, and asks
        // for no socket and no time-out to go on. Running every transfer once more starts it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        curl_multi_socket_all(multi_, &running);
#pragma GCC diagnostic pop
    }
    afterAction();
}

void ZorFTP::afterAction() {
    if (!multi_) return;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
        if (m->msg != CURLMSG_DONE) continue;
        void* p = nullptr;
        // Gives back the pointer stored by newTransfer(). The transfer is only marked here; run()
        // takes its handle out once the wait ends.
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &p);
        if (auto* t = static_cast<Transfer*>(p)) {
            t->result = m->data.result;
            t->done = true;
        }
    }
    // Events run outside libcurl's calls, so their handlers may Close() or start another transfer.
    QPointer<ZorFTP> self(this);
    // A copy, because handlers may change active_ by closing or starting transfers; its
    // shared_ptrs keep each Transfer alive for its turn.
    const auto running = active_;
    for (const auto& t : running) {
        if (!self) return;
        // Finished ones are left out: Put() and GetFiles() send the closing Progress themselves.
        if (!t->done) reportProgress(*t, false);
    }
}

// Holds Progress to one per 100 ms: with new counts at 0, 40 and 120 ms, the first and third go
// out. The first positive count and one that reaches a known total do not wait, and the same count
// is not sent twice running.
void ZorFTP::reportProgress(Transfer& t, bool last) {
    if (t.now == t.sentNow) return;
    if (!last) {
        if (t.now <= 0) return;
        const qint64 ms = clock().elapsedMs();
        const bool complete = t.total > 0 && t.now >= t.total;
        if (!complete && t.sentNow >= 0 && ms - t.sentAtMs < kProgressEveryMs) return;
        t.sentAtMs = ms;
    }
    // Set before the event, so a handler that runs the event loop and leads back here does not get
    // the same count again.
    t.sentNow = t.now;
    emit Progress(t.now, t.total, t.name);
}

}  // namespace platform
