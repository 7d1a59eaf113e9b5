#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

namespace platform {

// The Windows Sockets control as the system uses it: a TCP client, a TCP listener, an accepted TCP
// connection or a UDP endpoint. Text crosses it as Windows-1252. Failing calls return false (the
// control raised errors; the system ignores them where it calls).
class Winsock : public QObject {
    Q_OBJECT
public:
    enum ProtocolConstants { sckTCPProtocol = 0, sckUDPProtocol = 1 };
    enum StateConstants {
        sckClosed = 0, sckOpen = 1, sckListening = 2, sckConnectionPending = 3, sckResolvingHost = 4,
        sckHostResolved = 5, sckConnecting = 6, sckConnected = 7, sckClosing = 8, sckError = 9
    };

    explicit Winsock(QObject* parent = nullptr);
    ~Winsock() override;

    int Protocol() const { return protocol_; }
    void setProtocol(int p);
    int LocalPort() const;                 // after Bind or Listen (or a connect): the port in use
    void setLocalPort(int port);
    QString RemoteHost() const { return remoteHost_; }
    void setRemoteHost(const QString& host);
    int RemotePort() const { return remotePort_; }
    void setRemotePort(int port);
    int State() const;

    // This computer's address; "127.0.0.1" when there is no network. Tests override it
    // (127.0.0.1 means "no network" to the system, so tests advertise 127.0.0.2).
    QString LocalIP() const;
    static void setLocalIPOverride(const QString& ip);   // empty: back to the real address

    // Where the data came from: for UDP the sender of the datagram last taken with GetData, for TCP
    // the other end of the connection.
    QString SourceIP() const { return sourceIP_; }
    int SourcePort() const { return sourcePort_; }

    // Usable again at once, even from inside one of its own events; the old Qt socket is freed once
    // those events have returned.
    void Close();
    bool Bind();                           // UDP: bind LocalPort (0: the system chooses)
    bool Connect();                        // TCP: to RemoteHost:RemotePort; returns at once
    bool Listen();                         // TCP: listen on LocalPort
    bool Accept(qintptr requestID);        // take the connection a ConnectionRequest announced
    bool SendData(const QString& text);    // TCP: onto the stream; UDP: one datagram to RemoteHost:RemotePort
    bool SendBytes(const QByteArray& bytes);
    QString GetData();                     // TCP: all received so far; UDP: the next datagram
    QByteArray GetBytes();
    qint64 BytesReceived() const;

signals:
    void DataArrival(qint64 bytesTotal);
    void ConnectionRequest(qintptr requestID);
    void Connected();
    void Closed();                         // the other end closed the connection (the control's Close event)
    void Error(int number, const QString& description);

private:
    void attachTcp(QTcpSocket* s);
    void dropAll();
    void onTcpConnected(QTcpSocket* s);
    void onTcpReadyRead(QTcpSocket* s);
    void onTcpDisconnected(QTcpSocket* s);
    void onTcpError(QTcpSocket* s);
    void onUdpReadyRead(QUdpSocket* s);
    void onNewConnection(QTcpServer* server);
    bool ensureUdp();
    void pullTcp();
    int protocol_ = sckTCPProtocol;
    int localPort_ = 0;
    QString remoteHost_;
    int remotePort_ = 0;
    QString sourceIP_;
    int sourcePort_ = 0;
    bool error_ = false;
    bool closedByPeer_ = false;
    QTcpSocket* tcp_ = nullptr;
    QTcpServer* server_ = nullptr;
    QUdpSocket* udp_ = nullptr;
    QByteArray tcpBuffer_;
    struct Datagram { QByteArray data; QString ip; int port; };
    QList<Datagram> datagrams_;
};

}  // namespace platform

#include "platform/WinsockArray.h"
