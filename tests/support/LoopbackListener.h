#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <map>

class QHostAddress;
class QNetworkDatagram;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace zortest {

// The part every fake server shares: a TCP listener and, where the fake wants one, a UDP socket, on
// ephemeral ports of 127.0.0.1; the connections it accepted, each with the bytes not yet taken from
// it; and their closing. A fake derives from it, answers in the hooks and makes public what it offers.
// Accepted sockets and their buffers stay until the fake goes, so that a late timer or a handler that
// waits never meets a freed one.
class LoopbackListener : public QObject {
    Q_OBJECT
public:
    ~LoopbackListener() override;

    QString host() const { return host_; }   // of the UDP socket

protected:
    enum Channel { Tcp = 1, Udp = 2 };
    LoopbackListener(int channels, QObject* parent);

    int tcpPort() const;
    int udpPort() const;
    QUdpSocket* udp() const { return udp_; }
    // TCP there instead; with a UDP port, the UDP socket moves there too (and host() with it).
    bool listenOn(const QString& ip, int port, int udpPort = -1);
    void stopListening();                           // no new TCP connections are accepted

    QList<QTcpSocket*> connections() const { return open_; }   // open now, oldest first
    bool isOpen(QTcpSocket* s) const { return open_.contains(s); }
    int connectionCount() const { return static_cast<int>(open_.size()); }
    int acceptedCount() const { return accepted_; }             // so far
    bool waitForConnection(int timeoutMs = 3000);
    bool waitForDisconnect(int timeoutMs = 3000);   // until no TCP connection is open
    void dropConnections();                         // closed from this side, with no more hooks

    virtual void connectionAccepted(QTcpSocket*) {}
    // New bytes of s are at the end of `pending`; take what is complete off its front and leave the rest.
    virtual void bytesArrived(QTcpSocket*, QByteArray& /*pending*/) {}
    virtual void connectionClosed(QTcpSocket*) {}   // by the other side; s is no longer open
    virtual void datagramArrived(const QNetworkDatagram&) {}

    // Takes the first whole line off `pending`, without its line feed and a carriage return before
    // it; with crLfInsideLines, as members read, only a line feed alone ends a line.
    static bool takeLine(QByteArray& pending, QString* line, bool crLfInsideLines = false);
    static QString ipv4Text(const QHostAddress& a);   // an IPv4 peer of a dual-stack socket as a.b.c.d

private:
    void forget(QTcpSocket* s);
    QTcpServer* tcp_ = nullptr;
    QUdpSocket* udp_ = nullptr;
    QList<QTcpSocket*> open_;
    std::map<QTcpSocket*, QByteArray> pending_;     // a node stays put while others come and go
    int accepted_ = 0;
    QString host_ = "127.0.0.1";
};

}  // namespace zortest
