#include "FakeLineServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/Wait.h"
#include "platform/Win1252.h"

namespace zortest {

FakeLineServer::FakeLineServer(QObject* parent) : QObject(parent) {
    server_ = new QTcpServer(this);
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            s->setParent(this);
            clients_ << s;
            ++accepted_;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                clients_.removeAll(s);
                partial_.remove(s);
                s->deleteLater();
            });
            newSession();
            if (!greeting_.isEmpty()) s->write(platform::toWire(greeting_ + "\r\n"));
        }
    });
}

FakeLineServer::~FakeLineServer() = default;

int FakeLineServer::port() const { return server_->serverPort(); }

void FakeLineServer::answer(const QString& word, const QString& reply) { cues_.insert(word.toUpper(), reply); }

bool FakeLineServer::waitForDisconnect(int timeoutMs) {
    return platform::DoEventsUntil([this] { return clients_.isEmpty(); }, timeoutMs);
}

QString FakeLineServer::replyTo(const QString&, const QString&) { return QString(); }

void FakeLineServer::onData(QTcpSocket* s) {
    QByteArray& pending = partial_[s];
    pending += s->readAll();
    qsizetype lf;
    while ((lf = pending.indexOf('\n')) >= 0) {
        QByteArray bytes = pending.left(lf);
        pending.remove(0, lf + 1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const QString line = platform::fromWire(bytes);
        lines_ << line;
        emit lineReceived(line);
        if (!clients_.contains(s)) return;   // gone while the test handled the line
        const QString word = line.section(u' ', 0, 0).toUpper();
        const auto cue = cues_.constFind(word);
        const QString reply = cue != cues_.constEnd() ? *cue : replyTo(word, line);
        if (!reply.isEmpty()) s->write(platform::toWire(reply + "\r\n"));
        if (word == "QUIT") {
            s->disconnectFromHost();
            return;
        }
    }
}

}  // namespace zortest
