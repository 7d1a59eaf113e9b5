// Messages over the direct link to another ICQ user, and through the log-in server.
#include <QPointer>

#include "ZorICQ.h"
#include "platform/Clock.h"
#include "platform/Wait.h"
#include "platform/Win1252.h"

using namespace modICQ20;

namespace {

constexpr int kConnectWaitMs = 7000;

// Every packet between users travels behind its 2-byte little-endian length.
QByteArray withLength(const QString& packetHex) {
    // The length counts bytes and not hexadecimal digits, hence the conversion first. A packet of
    // 300 bytes (0x012C) is preceded by the bytes 2C 01.
    const QByteArray packet = HexToText(packetHex);
    return HexToText(ToLittleEndianHex(packet.size(), 2)) + packet;
}

}  // namespace

// Introduces this client on a newly opened link, giving the port on which its own daemon listens.
// SendDirectMessage sends it once, ahead of the first message, and leaves it out on a reused link.
QString ZorICQ::InitPacket() const {
    return "FF" + QStringLiteral("02000000") + "00000000" + myHexUIN_ + myHEXIPAddress_ + myHEXIPAddress_ + "04" +
           ToLittleEndianHex(myDaemonPortNumber_, 4);
}

// ProcessDirectPacket reads this same layout: EE07 stands at byte 6, the sender 4 bytes after it,
// the text length 10 after it and the text 12 after it. "Hi" has length 3 with its zero byte,
// written "0300". The final FE is the byte the receiver echoes, since TakeDirectData cuts off the
// three FF behind it.
QString ZorICQ::DirectMessagePacket(const QString& text) const {
    const QByteArray bytes = platform::toWire(text);
    return myHexUIN_ + "0200" + "EE07" + "0000" + myHexUIN_ + "0100" + ToLittleEndianHex(bytes.size() + 1, 2) +
           TextToHex(bytes) + "00" + myHEXIPAddress_ + myHEXIPAddress_ + ToLittleEndianHex(myDaemonPortNumber_, 4) +
           "04" + "0000" + "1000" + "FEFFFFFF";
}

// Same layout as a message, but marked DA07 and with an empty text, whose length of 1 is the zero
// byte alone. The last byte of the message being answered is put back in front of the closing FF
// FF FF.
QString ZorICQ::DirectAckPacket(char lastByte) const {
    return myHexUIN_ + "0200" + "DA07" + "0000" + myHexUIN_ + "0100" + "0100" + "00" + myHEXIPAddress_ +
           myHEXIPAddress_ + ToLittleEndianHex(myDaemonPortNumber_, 4) + "04" + "0000" + "0000" +
           CharToHexPair(static_cast<unsigned char>(lastByte)) + "FFFFFF";
}

void ZorICQ::SendBuddyMessageThruServer(const QString& TheUIN, const QString& TheMessage) {
    const QByteArray text = platform::toWire(TheMessage);
    SendToServer(Header(0x010E, NextClientSeqNum(), myHexUIN_) + ToLittleEndianHex(TheUIN, 4) + "0100" +
                 ToLittleEndianHex(text.size() + 1, 2) + TextToHex(text) + "00");
}

// True means the message went through the server. False means it went over a direct link, but also
// that nothing was sent because no log-on has been started, so the result does not tell success
// from failure.
bool ZorICQ::SendMessageToBuddy(const QString& RecipUIN, const QString& TheMessage, const QString& TheURL) {
    Q_UNUSED(TheURL);
    if (!isInitialized_) return false;
    const int row = PresenceRow(RecipUIN);
    if (!row) {
        // No address known: the server still delivers it.
        SendBuddyMessageThruServer(RecipUIN, TheMessage);
        return true;
    }
    return SendDirectMessage(RecipUIN, presence_[row][3], presence_[row][4], TheMessage);
}

// Tries the routes in order: a connection the peer opened to the daemon, then the outgoing link,
// then the server. A direct send that fails falls back to the server. The result has the same
// meaning as in SendMessageToBuddy.
bool ZorICQ::SendDirectMessage(const QString& RecipUIN, const QString& ip, const QString& port, const QString& text) {
    for (int row = 1; row <= daemonIntMax_; ++row) {
        if (connections_[row][1] != RecipUIN) continue;
        const int c = connections_[row][2].toInt();
        if (IPDaemon.Connected(c)) {
            if (IPDaemon.Send(c, withLength(DirectMessagePacket(text)))) return false;
            SendBuddyMessageThruServer(RecipUIN, text);
            return true;
        }
        // The row names a connection that no longer stands, so the outgoing link is tried next.
        break;
    }
    if (ip.isEmpty() || port.isEmpty()) {
        SendBuddyMessageThruServer(RecipUIN, text);
        return true;
    }
    // ConnectToBuddy runs events while it waits, and a handler may delete this object meanwhile.
    // No member may be touched after it until self has been tested.
    QPointer<ZorICQ> self(this);
    if (!ConnectToBuddy(ip, port)) {
        if (!self) return false;
        SendBuddyMessageThruServer(RecipUIN, text);
        return true;
    }
    if (!reuseMark_) IPPort1.SendBytes(withLength(InitPacket()));
    if (!IPPort1.SendBytes(withLength(DirectMessagePacket(text)))) {
        SendBuddyMessageThruServer(RecipUIN, text);
        return true;
    }
    return false;
}

bool ZorICQ::ConnectToBuddy(const QString& ip, const QString& port) {
    const int portNumber = port.trimmed().toInt();
    // Address and port are compared as well as the state, because the single outgoing socket may
    // be connected to somebody else.
    const auto linkedToPeer = [this, ip, portNumber] {
        return IPPort1.State() == platform::Winsock::sckConnected && IPPort1.RemoteHost() == ip &&
               IPPort1.RemotePort() == portNumber;
    };
    reuseMark_ = false;
    if (linkedToPeer()) {
        reuseMark_ = true;
        return true;
    }
    IPPort1.Close();
    // Part of a packet left from the old link would otherwise be read as the start of the new
    // peer's first one. Raising the serial makes packets already queued from the old link drop out
    // in TakeDirectData. Key 0 stands for this outgoing link.
    directBuffers_.remove(0);
    ++linkSerial_[0];
    IPPort1.setProtocol(platform::Winsock::sckTCPProtocol);
    IPPort1.setLocalPort(0);
    IPPort1.setRemoteHost(ip);
    IPPort1.setRemotePort(portNumber);
    IPPort1.Connect();
    QPointer<ZorICQ> self(this);
    // A nested wait: SendMessageToBuddy returns whether the message went through the server after it.
    // Another message sent during the wait may take the link elsewhere: what counts is this peer.
    platform::DoEventsUntil([&] { return !self || linkedToPeer(); }, kConnectWaitMs);
    if (!self) return false;
    // A send nested in the wait may have set the mark. It is put back so that the caller still
    // introduces itself with InitPacket.
    reuseMark_ = false;
    return linkedToPeer();
}

// The search ends at the first row without a nick, so the table must be filled without gaps. An
// unknown user gives empty text, which ProcessDirectPacket reports as an anonymous sender.
QString ZorICQ::LookUpBuddyNick(const QString& uin) const {
    for (int row = 1; row <= BuddyRows && !buddies_[row][1].isEmpty(); ++row)
        if (buddies_[row][2] == uin) return buddies_[row][1];
    return QString();
}

void ZorICQ::IPPort1_DataArrival(qint64 bytesTotal) {
    Q_UNUSED(bytesTotal);
    const QByteArray data = IPPort1.GetBytes();
    if (!data.isEmpty()) TakeDirectData(0, data, TCP, 0);
}

void ZorICQ::IPDaemon_ConnectionOpened(int ConnectionId) {
    // Identifiers are reused, so a new serial keeps packets still queued from the previous holder
    // from being taken for this peer's.
    ++linkSerial_[ConnectionId];
    // daemonIntMax_ bounds the searches through connections_. It grows with the highest identifier
    // seen, but not past the rows of the table.
    if (ConnectionId > daemonIntMax_) setDaemonIntMax(static_cast<short>(qMin(ConnectionId, int(ConnectionRows))));
}

void ZorICQ::IPDaemon_DataReceived(int ConnectionId, const QByteArray& Data) {
    TakeDirectData(ConnectionId, Data, DAEMON, ConnectionId);
}

// The serial is left alone here, so packets queued before the close are still handled, unless the
// identifier is opened again first.
void ZorICQ::IPDaemon_ConnectionClosed(int ConnectionId) {
    directBuffers_.remove(ConnectionId);
    const QString id = QString::number(ConnectionId);
    // Every row of that connection: the identifier goes to the next peer that connects.
    for (int row = 1; row <= daemonIntMax_; ++row)
        if (connections_[row][2] == id) connections_[row] = {};
}

// Collects the stream of one link until whole packets are present. If the bytes 05 00 and three
// more arrive, nothing happens until the remaining two come. Queuing the packets also keeps
// handlers from changing the buffer while this loop works on it.
void ZorICQ::TakeDirectData(int key, const QByteArray& data, int source, int connectionId) {
    QByteArray& buffer = directBuffers_[key];
    buffer += data;
    // The address is taken now, while the connection surely stands; the packet is handled once the
    // socket's own event has returned (a handler may close it and wait), and only if the link is
    // still the one it came on.
    const QString remote = RemoteAddressOf(source, connectionId);
    const int serial = linkSerial_.value(key);
    // Whole packets only, by their length prefix; the rest waits for the next data.
    while (buffer.size() >= 2) {
        const qsizetype length = NumberAt(buffer, 0, 2);
        if (buffer.size() < 2 + length) return;
        QByteArray packet = buffer.mid(2, length);
        buffer.remove(0, 2 + length);
        // The packet's closing FF FF FF is no part of what the dispatcher reads.
        if (packet.endsWith("\xFF\xFF\xFF")) packet.chop(3);
        QMetaObject::invokeMethod(
            this, [this, packet, source, connectionId, key, serial, remote] {
                if (linkSerial_.value(key) == serial) ProcessDirectPacket(packet, source, connectionId, remote);
            },
            Qt::QueuedConnection);
    }
}

QString ZorICQ::RemoteAddressOf(int source, int connectionId) const {
    if (source == DAEMON) return IPDaemon.RemoteHost(connectionId);
    // An unconnected link gives empty text, which cannot verify a sender, as ProcessDirectPacket
    // requires a stored address that is not empty.
    return IPPort1.State() == platform::Winsock::sckConnected ? IPPort1.SourceIP() : QString();
}

void ZorICQ::ProcessDirectPacket(const QByteArray& data, int source, int connectionId, const QString& remote) {
    if (data.size() <= 4) return;
    qsizetype m = -1;
    // Only even offsets are examined and the first match counts. Packets without the marker are
    // dropped unanswered.
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        if (static_cast<unsigned char>(data.at(i)) == 0xEE && data.at(i + 1) == 0x07) {
            m = i;
            break;
        }
    }
    // The 12 bytes from the marker on must be present, because the sender and the text length are
    // read from them.
    if (m < 0 || m + 12 > data.size()) return;
    const qint64 length = NumberAt(data, m + 10, 2);
    // One is taken off for the closing zero byte, and the result is held between 0 and the bytes
    // present. A length of 3 reads two bytes, a length of 0 reads none, and one that is too large
    // stops at the end of the packet.
    const QString text = platform::fromWire(data.mid(m + 12, qBound<qsizetype>(0, length - 1, data.size() - m - 12)));
    const QString uin = QString::number(NumberAt(data, m + 4, 4));

    // The packet names its sender; only the address the server gave for that user backs the claim.
    const int row = PresenceRow(uin);
    const bool verified = row && !presence_[row][3].isEmpty() && presence_[row][3] == remote;

    // An unverified sender must stay out of this table, since SendDirectMessage would then send
    // that user's messages down this link.
    if (verified) {
        const QString c = QString::number(connectionId);
        int freeRow = 0, ownRow = 0;
        // The search goes on after a free row is found, as the user's own row may come later and a
        // second row for the same user must not arise. With neither kind of row the link is not
        // recorded, but the message is still delivered.
        for (int r = 1; r <= daemonIntMax_ && !ownRow; ++r) {
            if (connections_[r][1] == uin) ownRow = r;
            else if (!freeRow && connections_[r][1].isEmpty()) freeRow = r;
        }
        if (ownRow) {
            connections_[ownRow][2] = c;
        } else if (freeRow) {
            connections_[freeRow][1] = uin;
            connections_[freeRow][2] = c;
        }
    }

    const QDateTime now = platform::clock().now();
    const QString date = now.toString("MM/dd/yy"), time = now.toString("HH:mm");
    const QString nick = verified ? LookUpBuddyNick(uin) : QString();
    QPointer<ZorICQ> self(this);
    if (!nick.isEmpty())
        emit RcvdMessageFromBuddy(uin, date, time, text, QString(), nick);
    else
        emit RcvdMessageFromAnonymous(uin, date, time, text, QString(),
                                      "[ICQ] " + uin + (verified ? QString() : QStringLiteral(" (unverified)")));
    if (!self) return;

    const QByteArray ack = withLength(DirectAckPacket(data.at(data.size() - 1)));
    // The handler of the event may have closed the link, so its state is tested again before the
    // answer is sent.
    if (source == DAEMON) {
        if (IPDaemon.Connected(connectionId)) IPDaemon.Send(connectionId, ack);
    } else if (IPPort1.State() == platform::Winsock::sckConnected) {
        IPPort1.SendBytes(ack);
    }
}
