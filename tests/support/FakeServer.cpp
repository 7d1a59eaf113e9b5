/*
 * Records lines arriving over TCP or UDP, looks up the first field of each in a table of reply
 * functions and sends the answer back the way the line came. Both channels meet in handle, so
 * recording and cues work alike for them. The waits run the event loop until enough lines are
 * there. The peer adds one outgoing connection with its own partial buffer and reply list, apart
 * from the lines recorded by the listener.
 */
#include "FakeServer.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

#include "platform/Wait.h"
#include "platform/Win1252.h"

namespace zortest {

namespace {

QString field1(const QString& line) { return line.section('|', 0, 0); }

}  // namespace

FakeServer::FakeServer(QObject* parent) : LoopbackListener(Tcp | Udp, parent) {}

FakeServer::~FakeServer() = default;

void FakeServer::answer(const QString& word, const QString& reply) {
    answerWith(word, [reply](const ReceivedLine&) { return reply; });
}

void FakeServer::answerWith(const QString& word, std::function<QString(const ReceivedLine&)> reply) {
    answers_.insert(word, std::move(reply));
}

void FakeServer::clearAnswers() { answers_.clear(); }

void FakeServer::sendTCP(const QString& text) {
    const QByteArray bytes = platform::toWire(text);
    for (QTcpSocket* s : connections()) s->write(bytes);
}

void FakeServer::sendUDP(const QString& text, const QString& ip, int port) {
    udp()->writeDatagram(platform::toWire(text), QHostAddress(ip), static_cast<quint16>(port));
}

bool FakeServer::waitForLine(const QString& word, int timeoutMs, int nth) {
    // The whole record is counted at each check, so clearReceived also restarts the count that nth
    // refers to.
    return platform::DoEventsUntil([&] { return linesOf(word).size() >= nth; }, timeoutMs);
}

QStringList FakeServer::lines(const QString& channel) const {
    QStringList out;
    for (const ReceivedLine& r : received_)
        if (channel.isEmpty() || r.channel == channel) out << r.line;
    return out;
}

QStringList FakeServer::linesOf(const QString& word) const {
    QStringList out;
    for (const ReceivedLine& r : received_)
        if (field1(r.line) == word) out << r.line;
    return out;
}

void FakeServer::clearReceived() { received_.clear(); }

// Every whole line is cut off before any is handled: a handler may wait, and more may arrive meanwhile.
void FakeServer::bytesArrived(QTcpSocket* s, QByteArray& pending) {
    QStringList got;
    for (QString line; takeLine(pending, &line, crLfInsideLines_);) got << line;
    for (const QString& line : got) {
        if (!isOpen(s)) return;   // dropped by an earlier line's handling
        handle({"TCP", line, ipv4Text(s->peerAddress()), s->peerPort()}, s);
    }
}

void FakeServer::datagramArrived(const QNetworkDatagram& d) {
    QByteArray line = d.data();
    // The line feed goes first, then a carriage return before it: "A|B\r\n" becomes "A|B". Line
    // feeds further inside stay, since a datagram counts as one line.
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    handle({"UDP", platform::fromWire(line), ipv4Text(d.senderAddress()), d.senderPort()}, nullptr);
}

void FakeServer::handle(const ReceivedLine& r, QTcpSocket* s) {
    // Recorded before the lookup, so lines without a cue count too, and a reply function that
    // reads the record finds its own line there.
    received_ << r;
    const auto cue = answers_.constFind(field1(r.line));
    if (cue == answers_.constEnd()) return;
    const QString reply = (*cue)(r);
    if (reply.isEmpty()) return;
    if (s) s->write(platform::toWire(reply));
    else udp()->writeDatagram(platform::toWire(reply), QHostAddress(r.sourceIP), static_cast<quint16>(r.sourcePort));
}

FakePeer::~FakePeer() = default;

bool FakePeer::connectTo(const QString& ip, int port, int timeoutMs) {
    disconnectOut();
    out_ = new QTcpSocket(this);
    connect(out_, &QTcpSocket::readyRead, this, [this] {
        // A read may end in the middle of a line; the rest stays in outPartial_ until more
        // arrives.
        outPartial_ += out_->readAll();
        for (QString line; takeLine(outPartial_, &line, crLfInsideLines_);) replies_ << line;
    });
    out_->connectToHost(ip, static_cast<quint16>(port));
    QTcpSocket* s = out_;
    // The socket has left the unconnected state by now, so seeing that state again means the
    // attempt failed, and the wait need not run to its time-out.
    return platform::DoEventsUntil(
        [s] { return s->state() == QAbstractSocket::ConnectedState || s->state() == QAbstractSocket::UnconnectedState; },
               timeoutMs) &&
           s->state() == QAbstractSocket::ConnectedState;
}

bool FakePeer::write(const QByteArray& bytes) {
    if (!out_ || out_->state() != QAbstractSocket::ConnectedState) return false;
    if (out_->write(bytes) != bytes.size()) return false;
    QTcpSocket* s = out_;
    // An empty write buffer means the bytes were handed to the system, not that the other side has
    // read them.
    return platform::DoEventsUntil([s] { return s->bytesToWrite() == 0; }, 3000);
}

void FakePeer::disconnectOut() {
    if (!out_) return;
    // The signals are cut before closing, because the read handler uses out_, which is null from
    // here on.
    disconnect(out_, nullptr, this, nullptr);
    out_->disconnectFromHost();
    out_->deleteLater();
    out_ = nullptr;
    // Half a line from this connection must not join the next one's text. replies_ is kept, so
    // waitForReply counts across connections.
    outPartial_.clear();
}

bool FakePeer::waitForReply(int count, int timeoutMs) {
    return platform::DoEventsUntil([&] { return replies_.size() >= count; }, timeoutMs);
}

}  // namespace zortest
