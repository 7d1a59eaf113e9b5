#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace zortest {

// A scripted server of a command-and-reply text protocol on an ephemeral loopback port, the common
// part of the mail and paging fakes: it greets each connection, records every line it gets (without
// its CR LF), answers each line by its command word and closes the connection after answering QUIT.
class FakeLineServer : public QObject {
    Q_OBJECT
public:
    explicit FakeLineServer(QObject* parent = nullptr);
    ~FakeLineServer() override;

    QString host() const { return "127.0.0.1"; }
    int port() const;

    // Sent on each new connection; empty: the server says nothing first.
    void setGreeting(const QString& line) { greeting_ = line; }
    // The reply to every line whose command word (its text up to the first blank, any case) is `word`,
    // in place of the protocol's own; an empty reply is silence. CR LF is added.
    void answer(const QString& word, const QString& reply);
    void silentOn(const QString& word) { answer(word, QString()); }

    QStringList lines() const { return lines_; }
    int acceptedCount() const { return accepted_; }
    int connectionCount() const { return static_cast<int>(clients_.size()); }
    bool waitForDisconnect(int timeoutMs = 3000);

signals:
    void lineReceived(const QString& line);

protected:
    // The protocol's own reply to a line (the word upper-cased); empty: no reply.
    virtual QString replyTo(const QString& word, const QString& line);
    virtual void newSession() {}

private:
    void onData(QTcpSocket* s);
    QTcpServer* server_ = nullptr;
    QList<QTcpSocket*> clients_;
    QHash<QTcpSocket*, QByteArray> partial_;
    QHash<QString, QString> cues_;
    QString greeting_;
    QStringList lines_;
    int accepted_ = 0;
};

}  // namespace zortest
