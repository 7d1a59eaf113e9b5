#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace platform {

// The SOCKS client control: a TCP link to RemoteHost:RemotePort through a SOCKS 4 or SOCKS 5 proxy
// (SOCKS 5 with or without user name and password). Text crosses it as Windows-1252.
class NetSocks : public QObject {
    Q_OBJECT
public:
    enum Protocols { Socks4 = 1, Socks5 = 2 };
    enum { sckConnected = 7 };

    explicit NetSocks(QObject* parent = nullptr);
    ~NetSocks() override;

    QString SocksServer() const { return socksServer_; }
    void setSocksServer(const QString& host) { socksServer_ = host; }
    int SocksPort() const { return socksPort_; }
    void setSocksPort(int port) { socksPort_ = port; }
    QString RemoteHost() const { return remoteHost_; }
    void setRemoteHost(const QString& host) { remoteHost_ = host; }
    int RemotePort() const { return remotePort_; }
    void setRemotePort(int port) { remotePort_ = port; }
    int SocksProtocol() const { return protocol_; }
    void setSocksProtocol(int p) { protocol_ = p; }
    QString UserID() const { return userID_; }         // SOCKS 4
    void setUserID(const QString& id) { userID_ = id; }
    QString UserName() const { return userName_; }     // SOCKS 5; empty: no authentication offered
    void setUserName(const QString& name) { userName_ = name; }
    void setPassword(const QString& password) { password_ = password; }

    int State() const;                     // 7 once the proxy has made the link
    bool Connect();                        // returns at once; DataIn and Connected follow
    void Disconnect();
    bool Send(const QString& text);

signals:
    void DataIn(const QString& text);
    void Connected();
    void Disconnected();
    void AuthenticationFailed(const QString& server, int port, const QString& userID, const QString& password);
    void Error(const QString& description);

private:
    enum Stage { Idle, ToProxy, Socks4Reply, Socks5Method, Socks5Auth, Socks5Reply, Linked };
    void onProxyConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    bool advance();                        // false: more bytes are needed, or the attempt ended
    void sendConnectRequest();
    void linked();
    void fail(const QString& description);
    void authFailed(const QString& user);
    void drop();
    QString socksServer_;
    int socksPort_ = 1080;
    QString remoteHost_;
    int remotePort_ = 0;
    int protocol_ = Socks5;
    QString userID_;
    QString userName_;
    QString password_;
    QTcpSocket* socket_ = nullptr;
    Stage stage_ = Idle;
    QByteArray buffer_;
};

}  // namespace platform
