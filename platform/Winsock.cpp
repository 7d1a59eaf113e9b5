/*
 * Puts one event-driven interface over Qt's TCP socket, TCP server and UDP socket. Bind, Connect,
 * Listen and Accept first drop what was open, then install the new socket, whose signals arrive
 * through handlerOf. Received bytes are moved into tcpBuffer_ or datagrams_ before DataArrival is
 * emitted, and GetData takes them from there. A listener parks each new connection in a
 * process-wide table, where another Winsock can take it by id while ConnectionRequest is being
 * emitted. Any emit may run code that closes or replaces the socket, so handlers compare it with
 * the current one before going on.
 */
#include "platform/Winsock.h"

#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include "platform/LingeringClose.h"
#include "platform/Win1252.h"

namespace platform {

namespace {

// Datagrams nobody takes are dropped past this, as a full receive buffer would drop them.
constexpr int kMaxQueuedDatagrams = 4096;

// Connections announced by ConnectionRequest and not yet accepted, by request id. Process-wide,
// because the element that accepts is not the listener that announced.
struct PendingRequests {
    // A QPointer turns null if the socket is destroyed while parked, so taking its id then yields
    // null, just as an unknown id does.
    QHash<qintptr, QPointer<QTcpSocket>> sockets;
    // Incremented before use: the first id is 1, and an id already handed out is not given to a
    // later connection.
    qintptr lastID = 0;
};
PendingRequests& pending() {
    static PendingRequests p;
    return p;
}

QString& localIPOverride() {
    static QString ip;
    return ip;
}

// The system speaks of IPv4 text only; an IPv4-mapped IPv6 address loses its "::ffff:".
QString ipv4Text(const QHostAddress& a) {
    // ok is false for an address with no IPv4 form, which is then returned as its IPv6 text.
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

// Zero is allowed for a local port, where it lets the system choose, but not for a remote one.
bool validPort(int port, bool zeroAllowed) { return port >= (zeroAllowed ? 0 : 1) && port <= 65535; }

// The control's error numbers for the failures a caller may tell apart; the rest get one of their own.
int errorNumber(QAbstractSocket::SocketError e) {
    switch (e) {
    case QAbstractSocket::ConnectionRefusedError: return 10061;
    case QAbstractSocket::HostNotFoundError: return 11001;
    case QAbstractSocket::SocketTimeoutError: return 10060;
    case QAbstractSocket::NetworkError: return 10054;
    case QAbstractSocket::AddressInUseError: return 10048;
    case QAbstractSocket::SocketAccessError: return 10013;
    // For example, SocketResourceError, which is 4 in Qt, becomes 10004.
    default: return 10000 + static_cast<int>(e);
    }
}

// Wraps our handler of one of sender's signals: while it runs, neither sender nor the Winsock is
// freed by a Close or an Unload, even one made by another handler while this one waits.
template <class F>
auto handlerOf(QObject* sender, Winsock* self, F f) {
    // The lambda holds its own copy of f and the plain pointers, since it outlives this call; both
    // scopes last until f has returned.
    return [sender, self, f] {
        const HandlerScope inSender(sender);
        const HandlerScope inSelf(self);
        f();
    };
}

}  // namespace

Winsock::Winsock(QObject* parent) : QObject(parent) {}

Winsock::~Winsock() { dropAll(); }

void Winsock::setProtocol(int p) { protocol_ = p == sckUDPProtocol ? sckUDPProtocol : sckTCPProtocol; }

// A live socket's real port wins over the configured one: after binding with localPort_ 0 this
// gives the port the system chose. The setting itself is not changed.
int Winsock::LocalPort() const {
    if (server_ && server_->isListening()) return server_->serverPort();
    if (udp_ && udp_->state() == QAbstractSocket::BoundState) return udp_->localPort();
    if (tcp_ && tcp_->state() != QAbstractSocket::UnconnectedState && tcp_->localPort() != 0) return tcp_->localPort();
    return localPort_;
}

void Winsock::setLocalPort(int port) { localPort_ = port; }
void Winsock::setRemoteHost(const QString& host) { remoteHost_ = host; }   // kept as given: callers compare it
void Winsock::setRemotePort(int port) { remotePort_ = port; }

// A server or UDP socket decides the state alone. An unconnected TCP socket falls through to the
// flags, where an error outranks a close by the peer.
int Winsock::State() const {
    if (server_) return server_->isListening() ? sckListening : sckClosed;
    if (udp_) return udp_->state() == QAbstractSocket::BoundState ? sckOpen : sckClosed;
    if (tcp_) {
        switch (tcp_->state()) {
        case QAbstractSocket::HostLookupState: return sckResolvingHost;
        // Connect binds the socket before connecting when a local port is set, so a bound TCP
        // socket counts as connecting.
        case QAbstractSocket::BoundState:
        case QAbstractSocket::ConnectingState: return sckConnecting;
        case QAbstractSocket::ConnectedState: return sckConnected;
        case QAbstractSocket::ClosingState: return sckClosing;
        default: break;
        }
    }
    if (error_) return sckError;
    if (closedByPeer_) return sckClosing;   // the other end left; the control waits for Close
    return sckClosed;
}

QString Winsock::LocalIP() const {
    if (!localIPOverride().isEmpty()) return localIPOverride();
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = i.addressEntries();
        for (const QNetworkAddressEntry& e : entries) {
            const QHostAddress a = e.ip();
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
        }
    }
    return "127.0.0.1";
}

void Winsock::setLocalIPOverride(const QString& ip) { localIPOverride() = ip.trimmed(); }

void Winsock::Close() { dropAll(); }

// Ends the sockets and discards unread data and both flags. Ports, remote host, protocol and the
// last source address stay, so the object can be reused with the same settings.
void Winsock::dropAll() {
    if (tcp_) {
        closeLingering(tcp_, this);
        tcp_ = nullptr;
    }
    if (server_) {
        // Disconnected before closing, so nothing the server still signals reaches this object
        // while it waits to be freed.
        disconnect(server_, nullptr, this, nullptr);
        server_->close();
        freeWhenIdle(server_);
        server_ = nullptr;
    }
    if (udp_) {
        disconnect(udp_, nullptr, this, nullptr);
        udp_->close();
        freeWhenIdle(udp_);
        udp_ = nullptr;
    }
    tcpBuffer_.clear();
    datagrams_.clear();
    error_ = false;
    closedByPeer_ = false;
}

// Also called by SendBytes, so an endpoint that was never bound gets its port with its first send.
// udp_ is set only after the bind succeeds; a failed attempt leaves it null and can be repeated.
bool Winsock::ensureUdp() {
    if (udp_) return true;
    if (!validPort(localPort_, true)) return false;
    auto* s = new QUdpSocket(this);
    // Qt turns SO_BROADCAST on for every UDP socket, so discovery broadcasts go out as they are.
    if (!s->bind(QHostAddress::AnyIPv4, static_cast<quint16>(localPort_))) {
        delete s;
        return false;
    }
    connect(s, &QUdpSocket::readyRead, this, handlerOf(s, this, [this, s] { onUdpReadyRead(s); }));
    udp_ = s;
    return true;
}

bool Winsock::Bind() {
    if (protocol_ != sckUDPProtocol || udp_) return false;
    dropAll();
    return ensureUdp();
}

bool Winsock::Connect() {
    if (protocol_ != sckTCPProtocol) return false;
    const int st = State();
    // A connection the peer has closed, or one that failed, may be replaced without calling Close
    // first.
    if (st != sckClosed && st != sckClosing && st != sckError) return false;
    const QString host = remoteHost_.trimmed();
    if (host.isEmpty() || !validPort(remotePort_, false) || !validPort(localPort_, true)) return false;
    // The checks come before this, so a call they refuse leaves the present socket and its unread
    // data alone.
    dropAll();
    auto* s = new QTcpSocket(this);
    if (localPort_ != 0 && !s->bind(QHostAddress::AnyIPv4, static_cast<quint16>(localPort_))) {
        delete s;
        return false;
    }
    // Attached before connecting, so that no signal of the attempt is missed.
    attachTcp(s);
    s->connectToHost(host, static_cast<quint16>(remotePort_), QIODevice::ReadWrite,
                     QAbstractSocket::IPv4Protocol);
    return true;
}

bool Winsock::Listen() {
    if (protocol_ != sckTCPProtocol || !validPort(localPort_, true)) return false;
    // A listener must be closed before it can listen again, even on another port.
    if (server_) return false;
    dropAll();
    auto* srv = new QTcpServer(this);
    if (!srv->listen(QHostAddress::AnyIPv4, static_cast<quint16>(localPort_))) {
        delete srv;
        return false;
    }
    connect(srv, &QTcpServer::newConnection, this, handlerOf(srv, this, [this, srv] { onNewConnection(srv); }));
    server_ = srv;
    return true;
}

void Winsock::onNewConnection(QTcpServer* srv) {
    QPointer<Winsock> self(this);
    // A handler of ConnectionRequest may delete this object, close it or accept on it; each ends
    // the loop before srv is touched again.
    while (self && srv == server_ && srv->hasPendingConnections()) {
        QTcpSocket* s = srv->nextPendingConnection();
        if (!s) break;
        // The server is the parent of its pending sockets and would destroy them with itself; a
        // parked one must outlive it.
        s->setParent(nullptr);
        PendingRequests& p = pending();
        const qintptr id = ++p.lastID;
        p.sockets.insert(id, s);
        emit ConnectionRequest(id);
        // Nobody took it: the caller turned it down.
        if (QTcpSocket* left = pending().sockets.take(id)) closeLingering(left, nullptr);
    }
}

bool Winsock::Accept(qintptr requestID) {
    // Taken out of the table first, so an id works once and the listener's cleanup after the emit
    // no longer finds it.
    QTcpSocket* s = pending().sockets.take(requestID);
    if (!s) return false;
    dropAll();
    // An element set to UDP becomes TCP here, as GetBytes and SendBytes choose their path by the
    // protocol.
    protocol_ = sckTCPProtocol;
    s->setParent(this);
    attachTcp(s);
    sourceIP_ = ipv4Text(s->peerAddress());
    sourcePort_ = s->peerPort();
    // What came, or left, before we took it over raises its events once the caller has returned.
    if (s->bytesAvailable() > 0 || s->state() != QAbstractSocket::ConnectedState) {
        QPointer<QTcpSocket> ps(s);
        QTimer::singleShot(0, this, [this, ps] {
            // By the time this runs, the socket may be gone or replaced by a later Close, Connect
            // or Accept.
            if (!ps || ps != tcp_) return;
            const HandlerScope inSocket(ps), inSelf(this);
            if (ps->bytesAvailable() > 0) onTcpReadyRead(ps);
            if (ps && ps == tcp_ && ps->state() == QAbstractSocket::UnconnectedState) onTcpDisconnected(ps);
        });
    }
    return true;
}

void Winsock::attachTcp(QTcpSocket* s) {
    tcp_ = s;
    error_ = false;
    closedByPeer_ = false;
    connect(s, &QTcpSocket::connected, this, handlerOf(s, this, [this, s] { onTcpConnected(s); }));
    connect(s, &QTcpSocket::readyRead, this, handlerOf(s, this, [this, s] { onTcpReadyRead(s); }));
    connect(s, &QTcpSocket::disconnected, this, handlerOf(s, this, [this, s] { onTcpDisconnected(s); }));
    connect(s, &QTcpSocket::errorOccurred, this, handlerOf(s, this, [this, s] { onTcpError(s); }));
}

void Winsock::onTcpConnected(QTcpSocket* s) {
    if (s != tcp_) return;
    sourceIP_ = ipv4Text(s->peerAddress());
    sourcePort_ = s->peerPort();
    emit Connected();
}

// DataArrival carries the whole unread total, not the new part: with 100 bytes left in the buffer
// and 50 arriving, it reports 150. Emptying the socket into tcpBuffer_ also ends the loop when the
// handler takes nothing.
void Winsock::onTcpReadyRead(QTcpSocket* s) {
    QPointer<Winsock> self(this);
    QPointer<QTcpSocket> ps(s);
    // Qt does not raise readyRead again while its handler runs; what came meanwhile is handed on here.
    while (self && ps && ps == tcp_ && ps->bytesAvailable() > 0) {
        tcpBuffer_ += ps->readAll();
        emit DataArrival(tcpBuffer_.size());
    }
}

void Winsock::onTcpDisconnected(QTcpSocket* s) {
    if (s != tcp_) return;
    QPointer<Winsock> self(this);
    // The last bytes are announced before Closed. Their handler may close or delete this object,
    // hence the second check; closedByPeer_ keeps Closed from being emitted twice for one
    // connection.
    if (s->bytesAvailable() > 0) onTcpReadyRead(s);
    if (!self || s != tcp_ || closedByPeer_) return;
    closedByPeer_ = true;
    emit Closed();
}

void Winsock::onTcpError(QTcpSocket* s) {
    if (s != tcp_) return;
    const auto e = s->error();
    if (e == QAbstractSocket::RemoteHostClosedError) return;   // an orderly close: Closed follows
    // Set before the emit, so a handler that asks for State once the socket is unconnected sees
    // sckError.
    error_ = true;
    emit Error(errorNumber(e), s->errorString());
}

void Winsock::onUdpReadyRead(QUdpSocket* s) {
    QPointer<Winsock> self(this);
    QPointer<QUdpSocket> ps(s);
    while (self && ps && ps == udp_ && ps->hasPendingDatagrams()) {
        const QNetworkDatagram d = ps->receiveDatagram();
        if (!d.isValid()) break;
        // Checked after receiving, because the datagram must leave the socket or the loop would
        // meet it again. It is dropped without an event, and those already queued stay.
        if (datagrams_.size() >= kMaxQueuedDatagrams) continue;
        const QByteArray data = d.data();
        datagrams_.append({data, ipv4Text(d.senderAddress()), d.senderPort()});
        // This is the size of the datagram just queued; GetData returns the oldest one, which
        // differs when earlier ones were left unread.
        emit DataArrival(data.size());
    }
}

bool Winsock::SendData(const QString& text) { return SendBytes(toWire(text)); }

bool Winsock::SendBytes(const QByteArray& bytes) {
    if (protocol_ == sckUDPProtocol) {
        const QString host = remoteHost_.trimmed();
        if (!validPort(remotePort_, false) || host.isEmpty() || !ensureUdp()) return false;
        QHostAddress to;
        // A literal address needs no lookup. For a name the first IPv4 address is taken, and
        // without one the address stays null and the send fails.
        if (!to.setAddress(host)) {
            const auto addresses = QHostInfo::fromName(host).addresses();   // rare; blocks briefly
            for (const QHostAddress& a : addresses)
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    to = a;
                    break;
                }
        }
        if (to.isNull()) return false;
        return udp_->writeDatagram(bytes, to, static_cast<quint16>(remotePort_)) == bytes.size();
    }
    if (!tcp_ || tcp_->state() != QAbstractSocket::ConnectedState) return false;
    // True means Qt accepted all the bytes for sending, not that the other end has them.
    return tcp_->write(bytes) == bytes.size();
}

// Fetches bytes that reached the socket but have not been through onTcpReadyRead yet, so GetBytes
// returns them too.
void Winsock::pullTcp() {
    if (tcp_ && tcp_->bytesAvailable() > 0) tcpBuffer_ += tcp_->readAll();
}

QString Winsock::GetData() { return fromWire(GetBytes()); }

QByteArray Winsock::GetBytes() {
    if (protocol_ == sckUDPProtocol) {
        if (datagrams_.isEmpty()) return {};
        const Datagram d = datagrams_.takeFirst();
        // The source changes when a datagram is taken, not when it arrives, so it matches the data
        // returned even with others queued.
        sourceIP_ = d.ip;
        sourcePort_ = d.port;
        return d.data;
    }
    pullTcp();
    QByteArray out;
    // The swap hands over the bytes and leaves the buffer empty for the next arrival.
    out.swap(tcpBuffer_);
    return out;
}

// UDP counts the next datagram alone, so an empty one gives 0 just as an empty queue does. TCP
// adds buffer and socket: 100 and 50 give 150.
qint64 Winsock::BytesReceived() const {
    if (protocol_ == sckUDPProtocol) return datagrams_.isEmpty() ? 0 : datagrams_.first().data.size();
    return tcpBuffer_.size() + (tcp_ ? tcp_->bytesAvailable() : 0);
}

}  // namespace platform
