/*
 * Runs a line-by-line command dialogue: a new connection resets the session and gets the greeting,
 * then each whole line is recorded, announced and answered. A cue for the command word takes
 * precedence over replyTo, even when the cue is empty, which is how a command is silenced.
 */
#include "FakeLineServer.h"

#include <QTcpSocket>

#include "platform/Win1252.h"

namespace zortest {

FakeLineServer::FakeLineServer(QObject* parent) : LoopbackListener(Tcp, parent) {}

FakeLineServer::~FakeLineServer() = default;

void FakeLineServer::answer(const QString& word, const QString& reply) { cues_.insert(word.toUpper(), reply); }

QString FakeLineServer::replyTo(const QString&, const QString&) { return QString(); }

void FakeLineServer::connectionAccepted(QTcpSocket* s) {
    newSession();
    if (!greeting_.isEmpty()) s->write(platform::toWire(greeting_ + "\r\n"));
}

void FakeLineServer::bytesArrived(QTcpSocket* s, QByteArray& pending) {
    for (QString line; takeLine(pending, &line);) {
        lines_ << line;
        // A directly connected handler runs before the cue is looked up, so it can still change
        // the answer to this very line.
        emit lineReceived(line);
        if (!isOpen(s)) return;   // gone while the test handled the line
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
