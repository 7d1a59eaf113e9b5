/*
 * Plays the other user on the direct TCP link. Bytes come in through the listener's hook for
 * accepted sockets and through a lambda for the outgoing one; both paths end in takePackets, which
 * cuts them into packets in one shared list, so a test can't tell from the list which connection a
 * packet used. The waits run the event loop, since packets are recorded only while it turns. The
 * static builders return packet bodies, and the length prefix is added on sending.
 */
#include "IcqFakePeer.h"

#include <QHostAddress>
#include <QTcpSocket>

#include "IcqFakeServer.h"
#include "platform/Wait.h"

namespace zortest {

namespace {

QByteArray addressBytes(const QString& ip) {
    const quint32 a = QHostAddress(ip).toIPv4Address();
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((a >> (24 - 8 * i)) & 0xFF);
    return b;
}

}  // namespace

IcqFakePeer::IcqFakePeer(QObject* parent) : LoopbackListener(Tcp, parent) {}

IcqFakePeer::~IcqFakePeer() = default;

void IcqFakePeer::bytesArrived(QTcpSocket*, QByteArray& pending) { takePackets(pending); }

void IcqFakePeer::takePackets(QByteArray& buf) {
    while (buf.size() >= 2) {
        const int length = quint8(buf.at(0)) | quint8(buf.at(1)) << 8;
        // An incomplete packet stays in the buffer until more bytes arrive: 03 00 AA BB waits, and
        // with CC added it is recorded as AABBCC.
        if (buf.size() < 2 + length) break;
        packets_ << IcqFakeServer::hex(buf.mid(2, length));
        buf.remove(0, 2 + length);
    }
}

bool IcqFakePeer::waitForPackets(int count, int timeoutMs) {
    return platform::DoEventsUntil([&] { return packets_.size() >= count; }, timeoutMs);
}

void IcqFakePeer::settle(int ms) { platform::DoEventsUntil(nullptr, ms); }

bool IcqFakePeer::connectTo(const QString& ip, int port, const QString& fromIp, int timeoutMs) {
    disconnectOut();
    out_ = new QTcpSocket(this);
    QTcpSocket* s = out_;
    connect(s, &QTcpSocket::readyRead, this, [this, s] {
        outPending_ += s->readAll();
        takePackets(outPending_);
    });
    // The source address must be bound before connecting; port 0 lets the system choose the port.
    if (!fromIp.isEmpty() && !s->bind(QHostAddress(fromIp), 0)) return false;
    s->connectToHost(ip, quint16(port));
    return platform::DoEventsUntil([s] { return s->state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

bool IcqFakePeer::write(const QByteArray& bytes) {
    if (!out_ || out_->state() != QAbstractSocket::ConnectedState) return false;
    if (out_->write(bytes) != bytes.size()) return false;
    // waitForBytesWritten also returns false when nothing is left to write, so an empty buffer
    // counts as success.
    return out_->waitForBytesWritten(1000) || out_->bytesToWrite() == 0;
}

bool IcqFakePeer::sendOnAccepted(const QByteArray& packet) {
    if (connections().isEmpty()) return false;
    QTcpSocket* s = connections().last();
    const QByteArray bytes = withLength(packet);
    if (s->write(bytes) != bytes.size()) return false;
    return s->waitForBytesWritten(1000) || s->bytesToWrite() == 0;
}

void IcqFakePeer::disconnectOut() {
    if (!out_) return;
    outPending_.clear();
    // Signals are cut before the abort, so the lambda that captured this socket can't run again
    // and add to the buffer of the next connection.
    out_->disconnect(this);
    out_->abort();
    out_->deleteLater();
    out_ = nullptr;
}

bool IcqFakePeer::waitForOutClosed(int timeoutMs) {
    return platform::DoEventsUntil([this] { return !out_ || out_->state() == QAbstractSocket::UnconnectedState; },
                                   timeoutMs);
}

QByteArray IcqFakePeer::withLength(const QByteArray& packet) {
    return IcqFakeServer::le16(quint16(packet.size())) + packet;
}

QByteArray IcqFakePeer::initPacket(quint32 uin, const QString& ip, quint32 port) {
    return QByteArray::fromHex("FF0200000000000000") + IcqFakeServer::le32(uin) + addressBytes(ip) + addressBytes(ip) +
           QByteArray::fromHex("04") + IcqFakeServer::le32(port);
}

// The length counts the closing zero byte: the text "Hi" goes out as 03 00 48 69 00. The address
// is written twice, and the port takes four bytes.
QByteArray IcqFakePeer::messagePacket(quint32 uin, const QByteArray& text, const QString& ip, quint32 port) {
    return IcqFakeServer::le32(uin) + QByteArray::fromHex("0200EE070000") + IcqFakeServer::le32(uin) +
           QByteArray::fromHex("0100") + IcqFakeServer::le16(quint16(text.size() + 1)) + text + QByteArray(1, '\0') +
           addressBytes(ip) + addressBytes(ip) + IcqFakeServer::le32(port) + QByteArray::fromHex("0400001000FEFFFFFF");
}

QByteArray IcqFakePeer::ackPacket(quint32 uin, const QString& ip, quint32 port, char lastByte) {
    return IcqFakeServer::le32(uin) + QByteArray::fromHex("0200DA070000") + IcqFakeServer::le32(uin) +
           QByteArray::fromHex("0100010000") + addressBytes(ip) + addressBytes(ip) + IcqFakeServer::le32(port) +
           QByteArray::fromHex("0400000000") + QByteArray(1, lastByte) + QByteArray::fromHex("FFFFFF");
}

}  // namespace zortest
