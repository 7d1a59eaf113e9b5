/*
 * Plays a SOCKS 4, 4a or 5 proxy, with a stage for each client that decides how its bytes are
 * read. Handshake messages are taken off the front of the client's buffer by step until a request
 * is complete; startRelay then connects to the target, and after the granting reply bytes are
 * copied both ways until one side closes. Replies can go out byte by byte on timers, so the switch
 * to relaying is timed to follow them.
 */
#include "FakeSocksProxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <utility>

#include "platform/Wait.h"
#include "platform/Win1252.h"

namespace zortest {

namespace {

constexpr int kPieceGapMs = 10;   // long enough for each piece to arrive on its own

unsigned char at(const QByteArray& b, qsizetype i) { return static_cast<unsigned char>(b.at(i)); }
// High byte first: 0x04 0x38 gives 4 * 256 + 56 = 1080.
int portAt(const QByteArray& b, qsizetype i) { return at(b, i) << 8 | at(b, i + 1); }

}  // namespace

// Clients live as long as the proxy, as their sockets do, so pending timers never see a freed one.
struct FakeSocksProxy::Client {
    // A client only moves forward: version 4 goes from Greeting straight to Connecting, and
    // version 5 passes through Auth only when credentials are required.
    enum Stage { Greeting, Auth, Request, Connecting, Relay, Done };
    QTcpSocket* in = nullptr;
    QTcpSocket* out = nullptr;
    QByteArray buffer;
    Stage stage = Greeting;
    SocksRequest request;
    bool recorded = false;
};

FakeSocksProxy::FakeSocksProxy(QObject* parent) : LoopbackListener(Tcp, parent) {}

FakeSocksProxy::~FakeSocksProxy() { qDeleteAll(clients_); }

void FakeSocksProxy::connectionAccepted(QTcpSocket* s) {
    auto* c = new Client;
    c->in = s;
    clients_ << c;
}

void FakeSocksProxy::connectionClosed(QTcpSocket* s) {
    if (Client* c = clientOf(s)) finish(c);
}

FakeSocksProxy::Client* FakeSocksProxy::clientOf(QTcpSocket* s) const {
    for (Client* c : clients_)
        if (c->in == s) return c;
    return nullptr;
}

void FakeSocksProxy::requireCredentials(const QString& userName, const QString& password) {
    credentials_ = true;
    user_ = userName;
    password_ = password;
}

bool FakeSocksProxy::waitForRequest(int count, int timeoutMs) {
    return platform::DoEventsUntil([&] { return requests_.size() >= count; }, timeoutMs);
}

void FakeSocksProxy::bytesArrived(QTcpSocket* s, QByteArray& pending) {
    Client* c = clientOf(s);
    if (!c) return;
    c->buffer += std::exchange(pending, {});   // a client's bytes wait for the relay in its own buffer
    if (c->stage == Client::Relay) {
        c->out->write(c->buffer);
        c->buffer.clear();
        return;
    }
    // One read may hold several handshake messages, so the loop runs until step needs more bytes
    // or the handshake is over.
    while (step(c)) {
    }
}

// Handles one complete handshake message at the front of the buffer; false when more is needed.
bool FakeSocksProxy::step(Client* c) {
    QByteArray& b = c->buffer;
    SocksRequest& r = c->request;
    // A client enters the list once, with what is known by then; a refused login is recorded
    // before any target host was read.
    auto record = [this, c] {
        if (!c->recorded) requests_ << c->request;
        c->recorded = true;
    };
    switch (c->stage) {
    case Client::Greeting: {
        if (b.isEmpty()) return false;
        // Version 4 has the port at byte 2, the address at 4 and a zero-ended user ID from 8. Any
        // other first byte is read as version 5.
        if (at(b, 0) == 4) {
            const qsizetype userEnd = b.indexOf('\0', 8);
            if (b.size() < 9 || userEnd < 0) return false;
            const bool byName = at(b, 4) == 0 && at(b, 5) == 0 && at(b, 6) == 0 && at(b, 7) != 0;
            const qsizetype nameEnd = byName ? b.indexOf('\0', userEnd + 1) : userEnd;
            if (nameEnd < 0) return false;
            r.version = 4;
            r.port = portAt(b, 2);
            r.userID = platform::fromWire(b.mid(8, userEnd - 8));
            r.host = byName ? platform::fromWire(b.mid(userEnd + 1, nameEnd - userEnd - 1))
                            : QHostAddress(quint32(at(b, 4) << 24 | at(b, 5) << 16 | at(b, 6) << 8 | at(b, 7))).toString();
            // Bytes behind the request stay in the buffer and go to the target once relaying
            // starts.
            b.remove(0, nameEnd + 1);
            record();
            startRelay(c);
            return false;
        }
        // Byte 1 counts the method bytes that follow: 05 02 00 02 is complete at four bytes.
        if (b.size() < 2 || b.size() < 2 + at(b, 1)) return false;
        r.version = 5;
        const QByteArray methods = b.mid(2, at(b, 1));
        b.remove(0, 2 + methods.size());
        const char wanted = credentials_ ? 0x02 : 0x00;
        if (!methods.contains(wanted)) {
            record();
            reply(c, QByteArray("\x05\xFF", 2), true);
            return false;
        }
        reply(c, QByteArray("\x05", 1) + wanted);
        c->stage = credentials_ ? Client::Auth : Client::Request;
        return true;
    }
    case Client::Auth: {
        if (b.size() < 2) return false;
        const int userLen = at(b, 1);
        // The password length sits behind the user name, so it can be read only now. A user of 4
        // bytes and a password of 6 make 3 + 4 + 6 = 13 in all.
        if (b.size() < 3 + userLen) return false;
        const int passLen = at(b, 2 + userLen);
        if (b.size() < 3 + userLen + passLen) return false;
        r.userName = platform::fromWire(b.mid(2, userLen));
        r.passwordMatched = r.userName == user_ && platform::fromWire(b.mid(3 + userLen, passLen)) == password_;
        b.remove(0, 3 + userLen + passLen);
        if (!r.passwordMatched) {
            record();
            reply(c, QByteArray("\x01\x01", 2), true);
            return false;
        }
        reply(c, QByteArray("\x01\x00", 2));
        c->stage = Client::Request;
        return true;
    }
    case Client::Request: {
        // Byte 4 must be there because it holds the name's length when the target is given by
        // name.
        if (b.size() < 5) return false;
        qsizetype size = 0;
        // Four leading bytes, the address and two port bytes: 4 + 4 + 2 = 10 for IPv4, 22 with a
        // 16-byte IPv6 address. A name adds its length byte, so "host" gives 7 + 4 = 11.
        switch (at(b, 3)) {
        case 1: size = 10; break;
        case 3: size = 7 + at(b, 4); break;
        default: size = 22; break;
        }
        if (b.size() < size) return false;
        if (at(b, 3) == 1) r.host = QHostAddress(quint32(at(b, 4) << 24 | at(b, 5) << 16 | at(b, 6) << 8 | at(b, 7))).toString();
        else if (at(b, 3) == 3) r.host = platform::fromWire(b.mid(5, at(b, 4)));
        else r.host = QHostAddress(reinterpret_cast<const quint8*>(b.constData() + 4)).toString();
        r.port = portAt(b, size - 2);
        b.remove(0, size);
        record();
        startRelay(c);
        return false;
    }
    default: return false;
    }
}

void FakeSocksProxy::startRelay(Client* c) {
    c->stage = Client::Connecting;
    c->out = new QTcpSocket(this);
    const bool v4 = c->request.version == 4;
    connect(c->out, &QTcpSocket::connected, this, [this, c, v4] {
        const QByteArray granted = v4 ? QByteArray("\x00\x5A\x00\x00\x00\x00\x00\x00", 8)
                                      : QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
        // Without pieces, withReply_ leaves in the same write as the grant, so the client can get
        // both in one read. In pieces, a bare 10-byte grant takes 100 ms and relaying starts at
        // 110 ms.
        reply(c, granted + withReply_);
        // Relaying starts behind the reply, however slowly that goes out.
        QTimer::singleShot(pieces_ ? kPieceGapMs * (granted.size() + withReply_.size() + 1) : 0, c->in, [this, c] {
            // The client may have closed during the delay, in which case finish has already set
            // Done.
            if (c->stage != Client::Connecting) return;
            c->stage = Client::Relay;
            // Both directions catch up here: first what the client sent while connecting, then
            // what the target sent before the read handler would pass it on.
            c->out->write(c->buffer);
            c->buffer.clear();
            c->in->write(c->out->readAll());
            // A target that closed before relaying began was ignored by the disconnected handler,
            // so its end is dealt with here.
            if (c->out->state() == QAbstractSocket::UnconnectedState) finish(c);
        });
    });
    connect(c->out, &QTcpSocket::readyRead, this, [c] {
        if (c->stage == Client::Relay) c->in->write(c->out->readAll());
    });
    connect(c->out, &QTcpSocket::disconnected, this, [this, c] {
        if (c->stage == Client::Relay) finish(c);
    });
    connect(c->out, &QTcpSocket::errorOccurred, this, [this, c, v4] {
        // Only a failed connection attempt gets the refusal; once connected, the end of the target
        // is left to the disconnected signal.
        if (c->stage != Client::Connecting || c->out->state() == QAbstractSocket::ConnectedState) return;
        reply(c, v4 ? QByteArray("\x00\x5B\x00\x00\x00\x00\x00\x00", 8)
                    : QByteArray("\x05\x05\x00\x01\x00\x00\x00\x00\x00\x00", 10), true);
        c->stage = Client::Done;
    });
    c->out->connectToHost(c->request.host, static_cast<quint16>(c->request.port));
}

void FakeSocksProxy::reply(Client* c, const QByteArray& bytes, bool closeAfter) {
    if (!pieces_) {
        c->in->write(bytes);
        if (closeAfter) c->in->disconnectFromHost();
        return;
    }
    // Byte i leaves after i + 1 gaps and the close comes one gap after the last: a two-byte
    // refusal is written at 10 and 20 ms and closed at 30. The socket is each timer's context, so
    // the timers end with it.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        QTimer::singleShot(kPieceGapMs * int(i + 1), c->in, [c, piece = bytes.mid(i, 1)] { c->in->write(piece); });
    if (closeAfter)
        QTimer::singleShot(kPieceGapMs * int(bytes.size() + 1), c->in, [c] { c->in->disconnectFromHost(); });
}

void FakeSocksProxy::finish(Client* c) {
    if (c->stage == Client::Done) return;
    // Set before the sockets are touched, because closing one can raise a signal that leads back
    // here.
    c->stage = Client::Done;
    if (c->out) {
        // The target's last bytes are passed on before the client's side is closed.
        c->in->write(c->out->readAll());
        c->out->disconnectFromHost();
    }
    c->in->disconnectFromHost();
}

}  // namespace zortest
