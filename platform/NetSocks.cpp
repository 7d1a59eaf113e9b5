/*
 * Carries text to a destination through a SOCKS proxy over one socket, with stage_ deciding what
 * arriving bytes mean. Connect() opens the link to the proxy, onProxyConnected() sends the first
 * request, and onReadyRead() then gathers replies in buffer_ for advance() to work off step by
 * step until linked(). From then on received bytes go straight out as DataIn. Failure,
 * Disconnect() and the far end's close all pass through drop(), which returns the object to Idle.
 * A signal handler may reconnect or delete the object, so code that goes on after a signal checks
 * for that first.
 */
#include "platform/NetSocks.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>

#include "platform/LingeringClose.h"
#include "platform/Win1252.h"

namespace platform {

namespace {

constexpr char kSocks4 = 0x04;
constexpr char kSocks5 = 0x05;
constexpr char kCmdConnect = 0x01;
constexpr unsigned char kNoAuth = 0x00;
constexpr unsigned char kUserPass = 0x02;
constexpr unsigned char kNoAcceptable = 0xFF;
constexpr unsigned char kGranted4 = 0x5A;

// Both ports are later cut to 16 bits, where 65536 would turn into 0.
bool validConnectPort(int port) { return port >= 1 && port <= 65535; }

unsigned char byteAt(const QByteArray& b, qsizetype i) { return static_cast<unsigned char>(b.at(i)); }

// High byte first, as SOCKS wants it: 1080 is 0x0438 and goes out as 04 38.
void appendPort(QByteArray& out, int port) {
    out.append(static_cast<char>((port >> 8) & 0xFF));
    out.append(static_cast<char>(port & 0xFF));
}

void appendIPv4(QByteArray& out, quint32 ip) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((ip >> shift) & 0xFF));
}

// RFC 1928 reply codes.
QString socks5ReplyText(int code) {
    switch (code) {
    case 1: return "general SOCKS server failure";
    case 2: return "connection not allowed by ruleset";
    case 3: return "network unreachable";
    case 4: return "host unreachable";
    case 5: return "connection refused";
    case 6: return "TTL expired";
    case 7: return "command not supported";
    case 8: return "address type not supported";
    default: return QString("SOCKS server reply %1").arg(code);
    }
}

}  // namespace

NetSocks::NetSocks(QObject* parent) : QObject(parent) {}

NetSocks::~NetSocks() { drop(); }

int NetSocks::State() const {
    switch (stage_) {
    case Idle: return 0;
    case Linked: return sckConnected;
    default: return 6;   // connecting: to the proxy or through its handshake
    }
}

// An earlier link is dropped first, without a Disconnected signal. Unusable settings give false
// and no signal either.
bool NetSocks::Connect() {
    drop();
    const QString server = socksServer_.trimmed();
    const QString host = remoteHost_.trimmed();
    if (server.isEmpty() || host.isEmpty() || !validConnectPort(socksPort_) || !validConnectPort(remotePort_) ||
        (protocol_ != Socks4 && protocol_ != Socks5))
        return false;
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &NetSocks::onProxyConnected);
    connect(socket_, &QTcpSocket::readyRead, this, &NetSocks::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &NetSocks::onDisconnected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &NetSocks::onSocketError);
    stage_ = ToProxy;
    socket_->connectToHost(server, static_cast<quint16>(socksPort_));
    // A failure reported while connectToHost() still runs has already put the stage back to Idle,
    // and the result is then false.
    return stage_ != Idle;
}

void NetSocks::Disconnect() { drop(); }

bool NetSocks::Send(const QString& text) {
    if (stage_ != Linked || !socket_) return false;
    const QByteArray bytes = toWire(text);
    // True means the socket took all the bytes into its buffer, not that they have arrived.
    return socket_->write(bytes) == bytes.size();
}

// closeLingering() takes over the socket and cuts its signals to this object, so text already
// written can still go out while a new attempt starts. Clearing buffer_ keeps half a reply from
// the old proxy out of the next handshake.
void NetSocks::drop() {
    if (socket_) closeLingering(socket_, this);
    socket_ = nullptr;
    stage_ = Idle;
    buffer_.clear();
}

// The reset comes before the signal: a handler may call Connect() at once, and a later drop()
// would end that new attempt.
void NetSocks::fail(const QString& description) {
    drop();
    emit Error(description);
}

void NetSocks::authFailed(const QString& user) {
    drop();
    emit AuthenticationFailed(socksServer_, socksPort_, user, password_);
}

void NetSocks::onProxyConnected() {
    QByteArray out;
    if (protocol_ == Socks4) {
        // SOCKS 4 carries an IPv4 address; a name we cannot resolve goes to the proxy (SOCKS 4a).
        const QString host = remoteHost_.trimmed();
        QHostAddress address;
        if (!address.setAddress(host)) {
            // This lookup blocks the thread until it is answered; a numeric address skips it.
            const auto found = QHostInfo::fromName(host).addresses();
            for (const QHostAddress& a : found)
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    address = a;
                    break;
                }
        }
        // An IPv6 address also counts as a name here, since the request has room for four address
        // bytes only.
        const bool byName = address.protocol() != QAbstractSocket::IPv4Protocol;
        const QByteArray user = toWire(userID_);
        const QByteArray name = toWire(host);
        // A zero byte ends each of these fields, so one inside would cut the field short and shift
        // the rest.
        if (user.contains('\0') || (byName && name.contains('\0'))) return fail("SOCKS request not representable");
        out.append(kSocks4);
        out.append(kCmdConnect);
        appendPort(out, remotePort_);
        appendIPv4(out, byName ? 1u : address.toIPv4Address());
        out.append(user).append('\0');
        if (byName) out.append(name).append('\0');
        stage_ = Socks4Reply;
    } else {
        // With a user name we offer user/password only: falling back to no authentication would
        // hide a misconfigured proxy.
        out.append(kSocks5);
        out.append(char(1));
        out.append(static_cast<char>(userName_.isEmpty() ? kNoAuth : kUserPass));
        stage_ = Socks5Method;
    }
    socket_->write(out);
}

// Sent once the proxy has accepted the method and any login. A name over 255 bytes ends in fail(),
// so callers look at stage_ afterwards before they go on.
void NetSocks::sendConnectRequest() {
    const QString host = remoteHost_.trimmed();
    QByteArray out;
    out.append(kSocks5);
    out.append(kCmdConnect);
    out.append(char(0));
    QHostAddress address;
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        out.append(char(1));
        appendIPv4(out, address.toIPv4Address());
    } else {
        const QByteArray name = toWire(host);
        if (name.size() > 255) return fail("host name too long for SOCKS 5");
        out.append(char(3));
        out.append(static_cast<char>(name.size()));
        out.append(name);
    }
    appendPort(out, remotePort_);
    socket_->write(out);
    stage_ = Socks5Reply;
}

// True asks onReadyRead() to call again, as buffer_ may already hold the next reply. An incomplete
// reply is left in buffer_ untouched until more bytes come.
bool NetSocks::advance() {
    switch (stage_) {
    case Socks4Reply: {
        if (buffer_.size() < 8) return false;
        const unsigned char code = byteAt(buffer_, 1);
        buffer_.remove(0, 8);
        if (code == kGranted4) {
            linked();
            return false;
        }
        // 0x5C and 0x5D: the proxy could not confirm the user ID.
        if (code == 0x5C || code == 0x5D) authFailed(userID_);
        else fail(QString("SOCKS 4 request rejected (%1)").arg(code, 2, 16, QChar('0')));
        return false;
    }
    case Socks5Method: {
        if (buffer_.size() < 2) return false;
        const unsigned char version = byteAt(buffer_, 0);
        const unsigned char method = byteAt(buffer_, 1);
        buffer_.remove(0, 2);
        if (version != 5) {
            fail("not a SOCKS 5 server");
            return false;
        }
        if (method == kNoAcceptable) {
            authFailed(userName_);
            return false;
        }
        const unsigned char offered = userName_.isEmpty() ? kNoAuth : kUserPass;
        if (method != offered) {
            fail("SOCKS 5 server chose a method we did not offer");
            return false;
        }
        if (method == kNoAuth) {
            sendConnectRequest();
            return stage_ != Idle;
        }
        const QByteArray user = toWire(userName_);
        const QByteArray pass = toWire(password_);
        // Each length travels in a single byte. Both are checked before anything is written, so
        // the proxy never gets half a login.
        if (user.size() > 255 || pass.size() > 255) {
            fail("SOCKS 5 user name or password too long");
            return false;
        }
        QByteArray out;
        out.append(char(1));   // sub-negotiation version (RFC 1929)
        // User "ab" with password "xyz" gives 01 02 61 62 03 78 79 7A.
        out.append(static_cast<char>(user.size())).append(user);
        out.append(static_cast<char>(pass.size())).append(pass);
        socket_->write(out);
        stage_ = Socks5Auth;
        return true;
    }
    case Socks5Auth: {
        if (buffer_.size() < 2) return false;
        const unsigned char status = byteAt(buffer_, 1);
        buffer_.remove(0, 2);
        if (status != 0) {
            authFailed(userName_);
            return false;
        }
        sendConnectRequest();
        return stage_ != Idle;
    }
    case Socks5Reply: {
        // Four bytes reach the reply code and the address type; a refusal is reported without
        // waiting for the rest.
        if (buffer_.size() < 4) return false;
        if (byteAt(buffer_, 0) != 5) {
            fail("not a SOCKS 5 server");
            return false;
        }
        const unsigned char code = byteAt(buffer_, 1);
        if (code != 0) {
            fail(socks5ReplyText(code));
            return false;
        }
        qsizetype size = 0;   // the whole reply: header, bound address, port
        switch (byteAt(buffer_, 3)) {
        case 1: size = 4 + 4 + 2; break;
        case 4: size = 4 + 16 + 2; break;
        case 3:
            if (buffer_.size() < 5) return false;
            // A name carries its own length byte: for 11 characters the reply is 4 + 1 + 11 + 2 =
            // 18 bytes. With IPv4 it is 10, with IPv6 22.
            size = 4 + 1 + byteAt(buffer_, 4) + 2;
            break;
        default: fail("SOCKS 5 reply with an unknown address type"); return false;
        }
        if (buffer_.size() < size) return false;
        // Exactly the reply is removed; whatever is left belongs to the destination and is passed
        // on by linked().
        buffer_.remove(0, size);
        linked();
        return false;
    }
    default: return false;
    }
}

void NetSocks::linked() {
    // Set before the signal, so that a Connected handler can already Send().
    stage_ = Linked;
    const QByteArray early = buffer_;   // what the destination sent right behind the proxy's reply
    buffer_.clear();
    QPointer<NetSocks> self(this);
    QTcpSocket* s = socket_;
    emit Connected();
    // If the handler ended or replaced the link, the early bytes belong to a connection that is
    // gone and are discarded.
    if (!self || socket_ != s || stage_ != Linked) return;
    if (!early.isEmpty()) emit DataIn(fromWire(early));
}

void NetSocks::onReadyRead() {
    QPointer<NetSocks> self(this);
    QPointer<QTcpSocket> s(socket_);
    // Each round may run handlers, so the object, the socket and their tie are tested again. self
    // comes first because socket_ cannot be read once the object is deleted.
    while (self && s && s == socket_ && s->bytesAvailable() > 0) {
        if (stage_ == Linked) {
            emit DataIn(fromWire(s->readAll()));
            continue;
        }
        buffer_ += s->readAll();
        while (self && s == socket_ && advance()) {
        }
        // Data that came with the proxy's last reply has been handed on by linked().
    }
}

void NetSocks::onDisconnected() {
    if (stage_ != Linked) return fail("SOCKS server closed the connection");
    QPointer<NetSocks> self(this);
    QTcpSocket* s = socket_;
    // What the destination sent just before closing is delivered first, so DataIn comes ahead of
    // Disconnected.
    if (s->bytesAvailable() > 0) onReadyRead();
    if (!self || socket_ != s) return;
    drop();
    emit Disconnected();
}

void NetSocks::onSocketError() {
    if (!socket_) return;
    // After the link is made, an end of any kind is reported by Disconnected.
    if (stage_ == Linked) return;
    // fail() cuts the socket's signals, so the disconnected signal that follows does not raise a
    // second Error.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError) return fail("SOCKS server closed the connection");
    fail(socket_->errorString());
}

}  // namespace platform
