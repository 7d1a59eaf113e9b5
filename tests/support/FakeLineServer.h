#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "LoopbackListener.h"

namespace zortest {

// A scripted server of a command-and-reply text protocol on an ephemeral loopback port, the common
// part of the mail and paging fakes: it greets each connection, records every line it gets (without
// its CR LF), answers each line by its command word and closes the connection after answering QUIT.
class FakeLineServer : public LoopbackListener {
    Q_OBJECT
public:
    explicit FakeLineServer(QObject* parent = nullptr);
    ~FakeLineServer() override;

    int port() const { return tcpPort(); }

    // Sent on each new connection; empty: the server says nothing first.
    void setGreeting(const QString& line) { greeting_ = line; }
    // The reply to every line whose command word (its text up to the first blank, any case) is `word`,
    // in place of the protocol's own; an empty reply is silence. CR LF is added.
    void answer(const QString& word, const QString& reply);
    void silentOn(const QString& word) { answer(word, QString()); }

    QStringList lines() const { return lines_; }
    using LoopbackListener::acceptedCount;
    using LoopbackListener::connectionCount;
    using LoopbackListener::waitForDisconnect;   // (int timeoutMs = 3000)

signals:
    void lineReceived(const QString& line);

protected:
    // The protocol's own reply to a line (the word upper-cased); empty: no reply.
    virtual QString replyTo(const QString& word, const QString& line);
    virtual void newSession() {}

private:
    void connectionAccepted(QTcpSocket* s) override;
    void bytesArrived(QTcpSocket* s, QByteArray& pending) override;
    QHash<QString, QString> cues_;
    QString greeting_;
    QStringList lines_;
};

}  // namespace zortest
