/*
 * Turns socket signals into the hooks that derived fakes override. An accepted socket joins the
 * open list, its bytes gather in a buffer of its own that bytesArrived consumes from the front,
 * and on closing it leaves the list before connectionClosed runs. Everything happens in the event
 * loop, so the waits have to run it.
 */
#include "LoopbackListener.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include "TestWait.h"
#include "platform/Win1252.h"

namespace zortest {

LoopbackListener::LoopbackListener(int channels, QObject* parent) : QObject(parent) {
    if (channels & Tcp) {
        tcp_ = new QTcpServer(this);
        tcp_->listen(QHostAddress::LocalHost, 0);
        connect(tcp_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = tcp_->nextPendingConnection()) {
                // Ownership moves from the server object to this one, which keeps the socket until
                // it is destroyed itself.
                s->setParent(this);
                open_ << s;
                ++accepted_;
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    // The reference stays valid if a hook runs the event loop and other sockets
                    // add entries, because map nodes don't move.
                    QByteArray& pending = pending_[s];
                    pending += s->readAll();
                    bytesArrived(s, pending);
                });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    forget(s);
                    connectionClosed(s);
                });
                connectionAccepted(s);
            }
        });
    }
    if (channels & Udp) {
        udp_ = new QUdpSocket(this);
        udp_->bind(QHostAddress::LocalHost, 0);
        connect(udp_, &QUdpSocket::readyRead, this, [this] {
            while (udp_->hasPendingDatagrams()) {
                const QNetworkDatagram d = udp_->receiveDatagram();
                if (!d.isValid()) break;
                datagramArrived(d);
            }
        });
    }
}

LoopbackListener::~LoopbackListener() = default;

int LoopbackListener::tcpPort() const { return tcp_ ? tcp_->serverPort() : 0; }
int LoopbackListener::udpPort() const { return udp_ ? udp_->localPort() : 0; }

bool LoopbackListener::listenOn(const QString& ip, int port, int udpPort) {
    // A server that is already listening refuses a second listen, so it is closed first.
    tcp_->close();
    if (!tcp_->listen(QHostAddress(ip), static_cast<quint16>(port))) return false;
    if (udpPort < 0 || !udp_) return true;
    udp_->close();
    if (!udp_->bind(QHostAddress(ip), static_cast<quint16>(udpPort))) return false;
    host_ = ip;
    return true;
}

void LoopbackListener::stopListening() { tcp_->close(); }

bool LoopbackListener::waitForConnection(int timeoutMs) {
    return waitFor([this] { return !open_.isEmpty(); }, timeoutMs);
}

bool LoopbackListener::waitForDisconnect(int timeoutMs) {
    return waitFor([this] { return open_.isEmpty(); }, timeoutMs);
}

void LoopbackListener::dropConnections() {
    // A copy, because forget changes open_ during the loop.
    const QList<QTcpSocket*> open = open_;
    for (QTcpSocket* s : open) {
        forget(s);
        // Detached before closing, so the disconnected signal can't reach connectionClosed.
        disconnect(s, nullptr, this, nullptr);
        s->disconnectFromHost();
    }
}

void LoopbackListener::forget(QTcpSocket* s) {
    open_.removeAll(s);
    // Emptied but not erased, as a bytesArrived further up the stack may still hold a reference to
    // it.
    pending_[s].clear();
}

// From "ab\r\ncd\n" the default takes "ab"; with crLfInsideLines the first line feed is passed
// over and the line is "ab\r\ncd". With no line end, pending and line stay untouched.
bool LoopbackListener::takeLine(QByteArray& pending, QString* line, bool crLfInsideLines) {
    for (qsizetype from = 0, lf; (lf = pending.indexOf('\n', from)) >= 0; from = lf + 1) {
        const bool afterCR = lf > 0 && pending[lf - 1] == '\r';
        if (afterCR && crLfInsideLines) continue;
        *line = platform::fromWire(pending.left(afterCR ? lf - 1 : lf));
        pending.remove(0, lf + 1);
        return true;
    }
    return false;
}

QString LoopbackListener::ipv4Text(const QHostAddress& a) {
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

}  // namespace zortest
