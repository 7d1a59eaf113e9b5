#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "LoopbackListener.h"

class QTcpSocket;

namespace zortest {

// A scripted ICQ user on the direct TCP side: a listener on 127.0.0.1 (the user's own direct port,
// where a client connects to it) and one outgoing connection to a client's listener. It records every
// packet that reaches it on any connection, without its 2-byte length prefix, as upper-case hex text.
class IcqFakePeer : public LoopbackListener {
    Q_OBJECT
public:
    explicit IcqFakePeer(QObject* parent = nullptr);
    ~IcqFakePeer() override;

    int port() const { return tcpPort(); }
    using LoopbackListener::stopListening;   // connections to port() are refused from now on
    using LoopbackListener::acceptedCount;

    QStringList packets() const { return packets_; }
    bool waitForPackets(int count, int timeoutMs = 3000);
    void clearPackets() { packets_.clear(); }
    // Runs the event loop for a while, for tests that show that nothing arrives.
    void settle(int ms = 100);

    // The outgoing connection, from fromIp when given (another loopback address).
    bool connectTo(const QString& ip, int port, const QString& fromIp = QString(), int timeoutMs = 3000);
    bool write(const QByteArray& bytes);    // raw, flushed before it returns
    bool sendPacket(const QByteArray& packet) { return write(withLength(packet)); }
    // On the connection the peer accepted last.
    bool sendOnAccepted(const QByteArray& packet);
    void disconnectOut();
    bool waitForOutClosed(int timeoutMs = 3000);

    // The packets of protocol version 2 between users, byte for byte.
    static QByteArray withLength(const QByteArray& packet);
    static QByteArray initPacket(quint32 uin, const QString& ip, quint32 port);
    static QByteArray messagePacket(quint32 uin, const QByteArray& text, const QString& ip, quint32 port);
    static QByteArray ackPacket(quint32 uin, const QString& ip, quint32 port, char lastByte);

private:
    void bytesArrived(QTcpSocket* s, QByteArray& pending) override;
    void takePackets(QByteArray& pending);
    QTcpSocket* out_ = nullptr;
    QByteArray outPending_;
    QStringList packets_;
};

}  // namespace zortest
