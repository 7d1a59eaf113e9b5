/*
 * Plays the log-in server over one UDP socket. Each datagram updates the client's address, is
 * recorded as hex, may be acknowledged and answered as the cues say, and is then handed to the
 * script. Whatever the server sends goes to the client heard from last, so nothing can leave
 * before a first datagram has come in. The static builders make only the parameters; send and
 * sendWithSeq put the six-byte header before them.
 */
#include "IcqFakeServer.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "platform/Wait.h"

namespace zortest {

namespace {

constexpr quint16 kAck = 0x000A;
constexpr quint16 kLogIn = 0x03E8;

QByteArray lengthPrefixed(const QByteArray& s) {
    return IcqFakeServer::le16(quint16(s.size() + 1)) + s + QByteArray(1, '\0');
}

// The command is the little-endian word at offset 2: 02 00 E8 03 gives 03E8. A datagram shorter
// than four bytes gives 0.
quint16 commandOf(const QByteArray& d) {
    return d.size() >= 4 ? quint16(quint8(d.at(2)) | quint8(d.at(3)) << 8) : 0;
}

}  // namespace

IcqFakeServer::IcqFakeServer(QObject* parent) : LoopbackListener(Udp, parent) {}

IcqFakeServer::~IcqFakeServer() = default;

void IcqFakeServer::datagramArrived(const QNetworkDatagram& d) {
    const QByteArray data = d.data();
    // The sender is stored before anything is answered, because sendRaw takes its destination from
    // here.
    clientIP_ = ipv4Text(d.senderAddress());
    clientPort_ = d.senderPort();
    received_ << hex(data);
    const quint16 command = commandOf(data);
    // Acknowledgements are not acknowledged in turn, or two sides doing so would never stop. Six
    // bytes are needed to reach the sequence at offset 4.
    if (data.size() >= 6 && command != kAck) {
        const quint16 seq = quint16(quint8(data.at(4)) | quint8(data.at(5)) << 8);
        // The acknowledgement carries the client's own sequence and leaves the server's counter
        // alone; the log-in answer after it uses the counter.
        if (acknowledge_ && (command != kLogIn || ackLogIn_)) sendWithSeq(kAck, seq);
        if (command == kLogIn && logInAnswer_ != 0) send(logInAnswer_);
    }
    if (script_) script_(data);
}

QStringList IcqFakeServer::receivedOf(quint16 command) const {
    QStringList out;
    // Bytes 2 and 3 are characters 4 to 7 of the hex text, in wire order, so 03E8 is looked up as
    // "E803".
    const QString code = hex(le16(command));
    for (const QString& h : received_)
        if (h.mid(4, 4) == code) out << h;
    return out;
}

bool IcqFakeServer::waitForCommand(quint16 command, int nth, int timeoutMs) {
    // Counts from the last clearReceived, so an nth datagram that came before the call satisfies
    // the wait at once.
    return platform::DoEventsUntil([&] { return countOf(command) >= nth; }, timeoutMs);
}

bool IcqFakeServer::waitForCount(int count, int timeoutMs) {
    return platform::DoEventsUntil([&] { return received_.size() >= count; }, timeoutMs);
}

void IcqFakeServer::settle(int ms) { platform::DoEventsUntil(nullptr, ms); }

quint16 IcqFakeServer::send(quint16 command, const QByteArray& params) {
    // Raised before use: the first packet has sequence 1, and after 65535 comes 0. The counter
    // moves on even when no client is known and sendRaw drops the packet.
    sendWithSeq(command, ++seq_, params);
    return seq_;
}

void IcqFakeServer::sendWithSeq(quint16 command, quint16 seq, const QByteArray& params) {
    sendRaw(QByteArray::fromHex("0200") + le16(command) + le16(seq) + params);
}

void IcqFakeServer::sendRaw(const QByteArray& datagram) {
    if (clientPort_ == 0) return;
    udp()->writeDatagram(datagram, QHostAddress(clientIP_), quint16(clientPort_));
}

void IcqFakeServer::sendRawFrom(const QByteArray& datagram, const QString& fromIp) {
    if (clientPort_ == 0) return;
    // A socket of its own gives the datagram a source port other than the server's, even when
    // fromIp is the server's address.
    QUdpSocket other;
    if (!other.bind(QHostAddress(fromIp), 0)) return;
    other.writeDatagram(datagram, QHostAddress(clientIP_), quint16(clientPort_));
    other.waitForBytesWritten(100);
}

QByteArray IcqFakeServer::online(quint32 uin, const QString& ip, quint32 port, quint16 status) {
    QByteArray addr(4, '\0');
    const quint32 a = QHostAddress(ip).toIPv4Address();
    for (int i = 0; i < 4; ++i) addr[i] = char((a >> (24 - 8 * i)) & 0xFF);
    // 5 bytes the client does not read, then the status word.
    return le32(uin) + addr + le32(port) + QByteArray::fromHex("0000000000") + le16(status) + QByteArray(2, '\0');
}

QByteArray IcqFakeServer::offline(quint32 uin) { return le32(uin); }

QByteArray IcqFakeServer::statusUpdate(quint32 uin, quint16 status) { return le32(uin) + le16(status) + le16(0); }

// The year is a little-endian word, 1998 being CE 07, and the other date fields take one byte
// each. The text length includes the closing zero.
QByteArray IcqFakeServer::message(quint32 uin, int year, int month, int day, int hour, int minute, quint16 type,
                                  const QByteArray& text) {
    QByteArray d = le32(uin) + le16(quint16(year));
    d += char(month);
    d += char(day);
    d += char(hour);
    d += char(minute);
    return d + le16(type) + le16(quint16(text.size() + 1)) + text + QByteArray(1, '\0');
}

QByteArray IcqFakeServer::userFound(quint16 searchSeq, quint32 uin, const QByteArray& nick, const QByteArray& first,
                                    const QByteArray& last, const QByteArray& email) {
    return le16(searchSeq) + le32(uin) + lengthPrefixed(nick) + lengthPrefixed(first) + lengthPrefixed(last) +
           lengthPrefixed(email);
}

// Unlike message, the text has no closing zero and the length counts the text alone.
QByteArray IcqFakeServer::notice(quint32 uin, quint16 type, const QByteArray& text) {
    return le32(uin) + le16(type) + le16(quint16(text.size())) + text;
}

QByteArray IcqFakeServer::le16(quint16 v) {
    QByteArray b(2, '\0');
    b[0] = char(v & 0xFF);
    b[1] = char(v >> 8);
    return b;
}

QByteArray IcqFakeServer::le32(quint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

QString IcqFakeServer::hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()).toUpper(); }

QByteArray IcqFakeServer::bytes(const QString& hex) { return QByteArray::fromHex(hex.toLatin1()); }

}  // namespace zortest
