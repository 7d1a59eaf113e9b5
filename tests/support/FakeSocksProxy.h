#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include "LoopbackListener.h"

class QTcpSocket;

namespace zortest {

// What the proxy was asked for by one client.
struct SocksRequest {
    int version = 0;              // 4 or 5
    QString userID;               // SOCKS 4
    QString userName;             // SOCKS 5 user/password
    bool passwordMatched = false;
    QString host;                 // as asked: an IPv4 address or a name (SOCKS 4a, SOCKS 5 domain)
    int port = 0;
};

// A SOCKS 4/4a and SOCKS 5 proxy on an ephemeral port of 127.0.0.1 that relays both ways to the
// destination asked for and records each request. With credentials set, SOCKS 5 clients must
// authenticate with them; without, SOCKS 5 runs without authentication.
class FakeSocksProxy : public LoopbackListener {
    Q_OBJECT
public:
    explicit FakeSocksProxy(QObject* parent = nullptr);
    ~FakeSocksProxy() override;

    int port() const { return tcpPort(); }

    void requireCredentials(const QString& userName, const QString& password);
    // Handshake replies go out one byte at a time, each in its own segment.
    void setReplyInPieces(bool on) { pieces_ = on; }
    // Bytes sent in the same segment as the reply that makes the link, as if the destination spoke at once.
    void setSendWithReply(const QByteArray& bytes) { withReply_ = bytes; }

    QList<SocksRequest> requests() const { return requests_; }
    bool waitForRequest(int count = 1, int timeoutMs = 3000);

private:
    struct Client;
    void connectionAccepted(QTcpSocket* s) override;
    void bytesArrived(QTcpSocket* s, QByteArray& pending) override;
    void connectionClosed(QTcpSocket* s) override;
    Client* clientOf(QTcpSocket* s) const;
    bool step(Client* c);
    void startRelay(Client* c);
    void reply(Client* c, const QByteArray& bytes, bool closeAfter = false);
    void finish(Client* c);
    QList<Client*> clients_;
    QList<SocksRequest> requests_;
    QString user_;
    QString password_;
    bool credentials_ = false;
    bool pieces_ = false;
    QByteArray withReply_;
};

}  // namespace zortest
