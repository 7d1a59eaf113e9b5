#include "FakeServer.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include "platform/Wait.h"
#include "platform/Win1252.h"

namespace zortest {

namespace {

QString field1(const QString& line) { return line.section('|', 0, 0); }

QString ipv4Text(const QHostAddress& a) {
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

// Takes every whole line off the front of `pending`. A line feed ends a line, a carriage return before
// it dropped; or, reading as members do, only a line feed without a carriage return before it ends a line
// (a message text keeps its CR LF pairs inside the line).
QStringList takeLines(QByteArray& pending, bool crLfInsideLines) {
    QStringList out;
    qsizetype from = 0;
    qsizetype lf;
    while ((lf = pending.indexOf('\n', from)) >= 0) {
        const bool afterCR = lf > 0 && pending[lf - 1] == '\r';
        if (afterCR && crLfInsideLines) {
            from = lf + 1;
            continue;
        }
        out << platform::fromWire(pending.left(afterCR ? lf - 1 : lf));
        pending.remove(0, lf + 1);
        from = 0;
    }
    return out;
}

}  // namespace

bool FakeServer::listenOn(const QString& ip, int port) {
    tcp_->close();
    return tcp_->listen(QHostAddress(ip), quint16(port));
}

FakeServer::FakeServer(QObject* parent) : QObject(parent) {
    tcp_ = new QTcpServer(this);
    tcp_->listen(QHostAddress::LocalHost, 0);
    connect(tcp_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = tcp_->nextPendingConnection()) {
            s->setParent(this);
            clients_ << s;
            ++accepted_;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onTcpData(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                clients_.removeAll(s);
                partial_.remove(s);
                s->deleteLater();
            });
        }
    });
    udp_ = new QUdpSocket(this);
    udp_->bind(QHostAddress::LocalHost, 0);
    connect(udp_, &QUdpSocket::readyRead, this, &FakeServer::onUdpData);
}

FakeServer::~FakeServer() = default;

int FakeServer::tcpPort() const { return tcp_->serverPort(); }
int FakeServer::udpPort() const { return udp_->localPort(); }

void FakeServer::answer(const QString& word, const QString& reply) {
    answerWith(word, [reply](const ReceivedLine&) { return reply; });
}

void FakeServer::answerWith(const QString& word, std::function<QString(const ReceivedLine&)> reply) {
    answers_.insert(word, std::move(reply));
}

void FakeServer::clearAnswers() { answers_.clear(); }

void FakeServer::sendTCP(const QString& text) {
    const QByteArray bytes = platform::toWire(text);
    for (QTcpSocket* s : std::as_const(clients_)) s->write(bytes);
}

void FakeServer::sendUDP(const QString& text, const QString& ip, int port) {
    udp_->writeDatagram(platform::toWire(text), QHostAddress(ip), static_cast<quint16>(port));
}

bool FakeServer::waitForLine(const QString& word, int timeoutMs, int nth) {
    return platform::DoEventsUntil([&] { return linesOf(word).size() >= nth; }, timeoutMs);
}

bool FakeServer::waitForConnection(int timeoutMs) {
    return platform::DoEventsUntil([this] { return !clients_.isEmpty(); }, timeoutMs);
}

bool FakeServer::waitForDisconnect(int timeoutMs) {
    return platform::DoEventsUntil([this] { return clients_.isEmpty(); }, timeoutMs);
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

int FakeServer::connectionCount() const { return static_cast<int>(clients_.size()); }

void FakeServer::dropConnections() {
    const QList<QTcpSocket*> open = clients_;
    clients_.clear();
    for (QTcpSocket* s : open) {
        partial_.remove(s);
        disconnect(s, nullptr, this, nullptr);
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->disconnectFromHost();
        if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
    }
}

void FakeServer::stopListening() { tcp_->close(); }

void FakeServer::onTcpData(QTcpSocket* s) {
    QByteArray& pending = partial_[s];
    pending += s->readAll();
    const QStringList got = takeLines(pending, crLfInsideLines_);
    for (const QString& line : got) {
        if (!clients_.contains(s)) return;   // dropped by an earlier line's handling
        handle({"TCP", line, ipv4Text(s->peerAddress()), s->peerPort()}, s);
    }
}

void FakeServer::onUdpData() {
    while (udp_->hasPendingDatagrams()) {
        const QNetworkDatagram d = udp_->receiveDatagram();
        if (!d.isValid()) break;
        QByteArray line = d.data();
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        handle({"UDP", platform::fromWire(line), ipv4Text(d.senderAddress()), d.senderPort()}, nullptr);
    }
}

void FakeServer::handle(const ReceivedLine& r, QTcpSocket* s) {
    received_ << r;
    const auto cue = answers_.constFind(field1(r.line));
    if (cue == answers_.constEnd()) return;
    const QString reply = (*cue)(r);
    if (reply.isEmpty()) return;
    if (s) s->write(platform::toWire(reply));
    else udp_->writeDatagram(platform::toWire(reply), QHostAddress(r.sourceIP), static_cast<quint16>(r.sourcePort));
}

FakePeer::~FakePeer() = default;

bool FakePeer::connectTo(const QString& ip, int port, int timeoutMs) {
    disconnectOut();
    out_ = new QTcpSocket(this);
    connect(out_, &QTcpSocket::readyRead, this, [this] {
        outPartial_ += out_->readAll();
        replies_ << takeLines(outPartial_, crLfInsideLines_);
    });
    out_->connectToHost(ip, static_cast<quint16>(port));
    QTcpSocket* s = out_;
    return platform::DoEventsUntil(
        [s] { return s->state() == QAbstractSocket::ConnectedState || s->state() == QAbstractSocket::UnconnectedState; },
               timeoutMs) &&
           s->state() == QAbstractSocket::ConnectedState;
}

bool FakePeer::write(const QByteArray& bytes) {
    if (!out_ || out_->state() != QAbstractSocket::ConnectedState) return false;
    if (out_->write(bytes) != bytes.size()) return false;
    QTcpSocket* s = out_;
    return platform::DoEventsUntil([s] { return s->bytesToWrite() == 0; }, 3000);
}

void FakePeer::disconnectOut() {
    if (!out_) return;
    disconnect(out_, nullptr, this, nullptr);
    out_->disconnectFromHost();
    out_->deleteLater();
    out_ = nullptr;
    outPartial_.clear();
}

bool FakePeer::waitForReply(int count, int timeoutMs) {
    return platform::DoEventsUntil([&] { return replies_.size() >= count; }, timeoutMs);
}

}  // namespace zortest
