// The dispatcher for datagrams from the ICQ log-in server.
#include "ZorICQ.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Win1252.h"

using namespace modICQ20;

namespace {

const QString kAddedNote = QStringLiteral("I added you to my contact list.");
constexpr int kRememberedPackets = 16;

// Fields cut from the received bytes; a field the datagram is too short to hold reads as empty or 0.
QString hexAt(const QByteArray& d, qsizetype offset, qsizetype size) {
    // A field that is cut off gives empty text, not the part that did arrive.
    return offset + size <= d.size() ? TextToHex(d.mid(offset, size)) : QString();
}
QString uinAt(const QByteArray& d, qsizetype offset) { return QString::number(NumberAt(d, offset, 4)); }

long statusFromPair(const QByteArray& d, qsizetype offset) {
    const QString pair = hexAt(d, offset, 2);
    if (pair == "0000") return ZorICQ::AVAIL;
    if (pair == "1300") return ZorICQ::DND;
    // Other codes, and a pair missing from a short datagram, count as away. OFFLINE never comes
    // from here; HandleOffline sets it.
    return ZorICQ::AWAY;
}

QString statusWord(long status) {
    switch (status) {
    case ZorICQ::AVAIL: return "AVAIL";
    case ZorICQ::DND: return "DND";
    case ZorICQ::OFFLINE: return "OFFLINE";
    default: return "AWAY";
    }
}

// A length-prefixed string at p (2-byte length counting the zero byte, the characters, a zero);
// p moves past it, never past the end.
QString takeString(const QByteArray& d, qsizetype& p) {
    if (p + 2 > d.size()) {
        p = d.size();
        return QString();
    }
    const qsizetype len = NumberAt(d, p, 2);
    p += 2;
    // The bytes 03 00 41 42 00 give "AB" and move p by 5. A length of 0 gives an empty string and
    // moves p by 2, and a length beyond the data is cut to what is there.
    const qsizetype chars = qBound<qsizetype>(0, len - 1, d.size() - p);
    const QString s = platform::fromWire(d.mid(p, chars));
    p = qMin(d.size(), p + len);
    return s;
}

QString localDate() { return platform::clock().now().toString("MM/dd/yy"); }
QString localTime() { return platform::clock().now().toString("HH:mm"); }

}  // namespace

void ZorICQ::UDP1_DataArrival(qint64 bytesTotal) {
    Q_UNUSED(bytesTotal);
    // Always take the datagram, so that the next event reads the next one.
    const QByteArray data = UDP1.GetBytes();
    if (data.isEmpty()) return;
    // Only the log-in server speaks on this socket; anything else is someone else's say-so.
    if (!FromLogInServer(UDP1.SourceIP(), UDP1.SourcePort())) return;
    // Handled once the socket's own event has returned: a handler may close the socket and then
    // wait, and the socket must not go while it is still delivering. A log-off meanwhile drops it.
    const int session = session_;
    QMetaObject::invokeMethod(
        this, [this, data, session] {
            if (session_ == session) ProcessPacket(data, UDP, 0);
        },
        Qt::QueuedConnection);
}

void ZorICQ::ProcessPacket(const QByteArray& data, int source, int connectionId) {
    // Any source other than UDP is a direct link to another user, whose remote address is looked
    // up first.
    if (source == UDP)
        ProcessServerPacket(data);
    else
        ProcessDirectPacket(data, source, connectionId, RemoteAddressOf(source, connectionId));
}

bool ZorICQ::SeenBefore(const QString& command, const QString& seq) {
    // The command is part of the key, so two different commands with the same sequence both count
    // as new. Once 16 newer packets have been noted, the oldest is forgotten and would be handled
    // again.
    const QPair<QString, QString> key(command, seq.toUpper());
    if (recentServerPackets_.contains(key)) return true;
    recentServerPackets_.append(key);
    while (recentServerPackets_.size() > kRememberedPackets) recentServerPackets_.removeFirst();
    return false;
}

void ZorICQ::ProcessServerPacket(const QByteArray& data) {
    // Six bytes are the shortest header: version, command and sequence, two bytes each.
    if (data.size() < 6) return;
    const QString head = TextToHex(data.left(6));
    if (head.left(2) != "02") return;
    // Positions count hex digits. The bytes 02 00 6E 00 05 00 give command "6E00" and sequence
    // "0500", low byte first.
    const QString command = head.mid(4, 4);
    // Stored before the dispatch, so it already belongs to this packet when a handler or SendAck
    // runs.
    serverSeqNum_ = head.mid(8, 4);

    // These three go to their handlers before the repeat check, so they are neither remembered nor
    // acknowledged here.
    if (command == "0A00") return HandleAck(data);
    if (command == "E803") return HandleRefusal();
    if (command == "2800") return HandleGoAway();
    // The server sends a packet again when our acknowledgement was lost: acknowledge, handle once.
    if (SeenBefore(command, serverSeqNum_)) return SendAck();
    if (command == "5A00") return HandleLogInReply(data);
    if (command == "6E00") return HandleOnline(data);
    if (command == "7800") return HandleOffline(data);
    if (command == "A401") return HandleStatusUpdate(data);
    if (command == "DC00") return HandleServerMessage(data);
    if (command == "8C00") return HandleUserFound(data);
    if (command == "0401") return HandleSystemNotice(data);
    // An unknown command is acknowledged too, and listeners get just its code instead of the whole
    // packet.
    SendAck();
    emit RcvdHEXStringFromServer(command);
}

int ZorICQ::PresenceRow(const QString& uin) const {
    // Rows fill from 1 without gaps, so the first empty UIN ends the search. The answer 0 means
    // not found, as row 0 is unused.
    for (int row = 1; row <= BuddyRows && !presence_[row][1].isEmpty(); ++row)
        if (presence_[row][1] == uin) return row;
    return 0;
}

void ZorICQ::HandleOnline(const QByteArray& data) {
    // Acknowledged before the length check, so a packet too short to use is still answered.
    SendAck();
    // The last field read is the status in bytes 23 and 24.
    if (data.size() < 25) return;
    emit RcvdHEXStringFromServer(TextToHex(data));
    const QString uin = uinAt(data, 6);
    const QString ip = HexToIP(hexAt(data, 10, 4));
    const QString port = QString::number(NumberAt(data, 14, 4));
    const long status = statusFromPair(data, 23);
    int row = 1;
    while (row <= BuddyRows && !presence_[row][1].isEmpty() && presence_[row][1] != uin) ++row;
    if (row <= BuddyRows) {
        presence_[row][1] = uin;
        presence_[row][2] = statusWord(status);
        presence_[row][3] = ip;
        presence_[row][4] = port;
    }
    // Emitted after the table is filled, so a handler that reads PresenceTable sees the new status
    // and address.
    emit BuddyStatusChanged(uin, status);
}

void ZorICQ::HandleOffline(const QByteArray& data) {
    SendAck();
    if (data.size() < 10) return;
    emit RcvdHEXStringFromServer(TextToHex(data));
    const QString uin = uinAt(data, 6);
    // Unlike HandleOnline, this adds no row for an unknown user. A known one keeps the last
    // address and port and changes just the status.
    if (const int row = PresenceRow(uin)) presence_[row][2] = statusWord(OFFLINE);
    emit BuddyStatusChanged(uin, OFFLINE);
}

void ZorICQ::HandleStatusUpdate(const QByteArray& data) {
    SendAck();
    if (data.size() < 12) return;
    emit RcvdHEXStringFromServer(TextToHex(data));
    const QString uin = uinAt(data, 6);
    const long status = statusFromPair(data, 10);
    if (const int row = PresenceRow(uin)) presence_[row][2] = statusWord(status);
    emit BuddyStatusChanged(uin, status);
}

bool ZorICQ::AskedToAdd(const QString& uin) const {
    // The presence of the entry counts, not its text, so an empty saved nick still means the
    // member asked.
    return platform::settings().contains(SettingsApp, SettingsSection, "UIN:" + uin);
}

void ZorICQ::SendGrant(const QString& uin) {
    // The body after the type "0800" is a single zero byte, hence the length "0100", which is 1.
    SendToServer(Header(0x0456, NextClientSeqNum(), ToLittleEndianHex(myUIN_, 4)) + ToLittleEndianHex(uin, 4) +
                 "0800" + "0100" + "00");
}

void ZorICQ::SendAckMessages() {
    SendToServer(Header(0x0442, NextClientSeqNum(), ToLittleEndianHex(myUIN_, 4)) + "00");
}

void ZorICQ::SendOwnDetails(const QString& uin) {
    const QByteArray nick = platform::toWire(myNickName_), first = platform::toWire(myFirstName_),
                     last = platform::toWire(myLastName_), email = platform::toWire(myEmailAddress_);
    // The 6 covers four FE separators, the byte 31 and the closing zero. It is one less than in
    // RequestToAddUser, which adds a separator for the reason.
    const qint64 length = nick.size() + first.size() + last.size() + email.size() + 6;
    SendToServer(Header(0x010E, NextClientSeqNum(), ToLittleEndianHex(myUIN_, 4)) + ToLittleEndianHex(uin, 4) +
                 "0C00" + ToLittleEndianHex(length, 2) + TextToHex(nick) + "FE" + TextToHex(first) + "FE" +
                 TextToHex(last) + "FE" + TextToHex(email) + "FE" + "31" + "00");
}

void ZorICQ::HandleServerMessage(const QByteArray& data) {
    SendAck();
    if (data.size() < 20) return;
    // Listeners get the first 20 bytes, which end before the message text.
    emit RcvdHEXStringFromServer(TextToHex(data.left(20)));
    const QString uin = uinAt(data, 6);
    // The year takes two bytes and comes first in the packet. Numbers are not padded, so 7 March
    // 1999 reads "3/7/1999" and five past nine "9:5 GMT".
    const QString date = QStringLiteral("%1/%2/%3").arg(NumberAt(data, 12, 1)).arg(NumberAt(data, 13, 1)).arg(NumberAt(data, 10, 2));
    const QString time = QStringLiteral("%1:%2 GMT").arg(NumberAt(data, 14, 1)).arg(NumberAt(data, 15, 1));
    const qint64 type = NumberAt(data, 16, 2);
    const QString savedNick = platform::settings().get(SettingsApp, SettingsSection, "UIN:" + uin);

    if (type == 1) {
        // The text starts at byte 20 and its last byte, the closing zero, is left off: a packet of
        // 25 bytes holds 4 characters.
        const QString message = platform::fromWire(data.mid(20, data.size() - 21));
        // The name comes from the contact list, then from the nick saved with the "UIN:" entry,
        // and last from the number itself.
        QString nick = LookUpBuddyNick(uin);
        if (nick.isEmpty()) nick = savedNick;
        if (nick.isEmpty()) nick = "[ICQ] " + uin;
        SendAckMessages();
        emit RcvdMessageFromBuddy(uin, date, time, message, QString(), nick);
    } else if (type == 6) {
        // Someone asks to add the member: granted and added only when the member asked for them too;
        // otherwise the member decides.
        const bool asked = AskedToAdd(uin);
        if (asked) SendGrant(uin);
        // The signal's first argument carries the UIN here, and the date and time are those of the
        // local clock.
        emit RcvdMyRequestToAddWasAccepted(uin, savedNick, QString(), QString(), localDate(), localTime(), kAddedNote);
        SendAckMessages();
        if (asked) AddBuddy(savedNick.isEmpty() ? "[ICQ] " + uin : savedNick, uin);
    }
}

void ZorICQ::HandleUserFound(const QByteArray& data) {
    SendAck();
    if (data.size() < 12) return;
    emit RcvdHEXStringFromServer(TextToHex(data.left(14)));
    // The UIN sits two bytes further on than in the other packets handled here, with the first
    // string right after it.
    const QString uin = uinAt(data, 8);
    qsizetype p = 12;
    // The four calls share p and must stay in packet order. Strings missing from a short packet
    // come out empty.
    const QString nick = takeString(data, p);
    const QString first = takeString(data, p);
    const QString last = takeString(data, p);
    const QString email = takeString(data, p);
    emit RcvdEmailSearchResults(true, email, uin, nick, first, last);
}

void ZorICQ::HandleSystemNotice(const QByteArray& data) {
    SendAck();
    if (data.size() < 14) return;
    emit RcvdHEXStringFromServer(TextToHex(data.left(14)));
    // Kept as hex as well, because the reply below sends the same four bytes back unchanged.
    const QString uinHex = hexAt(data, 6, 4);
    const QString uin = HexToUIN(uinHex);
    const bool asked = AskedToAdd(uin);
    QString fallbackNick = platform::settings().get(SettingsApp, SettingsSection, "UIN:" + uin);
    if (fallbackNick.isEmpty()) fallbackNick = "[ICQ] " + uin;
    const QString date = localDate(), time = localTime();
    // Sent at once with the saved or made-up nick. When the packet carries names, a second signal
    // with them follows below.
    emit RcvdMyRequestToAddWasAccepted(uin, fallbackNick, QString(), QString(), date, time, kAddedNote);

    QString listNick = fallbackNick;
    if (data.size() > 15) {
        const QByteArray text = data.mid(14, NumberAt(data, 12, 2));
        // Nick, first and last name, each closed by FE; text after the last FE forms no field.
        QList<QByteArray> parts;
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size() && parts.size() < 3; ++i) {
            // The cast is needed where char is signed: there the byte FE would read as -2 and
            // never match. "Al", FE, "Bo" gives one part, "Al", because nothing closes the second.
            if (static_cast<unsigned char>(text.at(i)) != 0xFE) continue;
            parts << text.mid(start, i - start);
            start = i + 1;
        }
        const QString cutNick = CleanNick(parts.size() > 0 ? platform::fromWire(parts.at(0)) : QString());
        const QString first = parts.size() > 1 ? platform::fromWire(parts.at(1)) : QString();
        const QString last = parts.size() > 2 ? platform::fromWire(parts.at(2)) : QString();
        if (asked) SendGrant(uin);
        // A nick that is missing or empty after cleaning leaves the saved one in use, so the list
        // never gets a blank name from the packet.
        if (!cutNick.isEmpty()) listNick = cutNick;
        emit RcvdMyRequestToAddWasAccepted(uin, listNick, first, last, date, time, kAddedNote);
    }
    // Only a user the member asked to add is put on the list and told the member's details.
    if (!asked) return;
    SendToServerTwice(Header(0x053C, NextClientSeqNum(), ToLittleEndianHex(myUIN_, 4)) + uinHex + "00");
    SendOwnDetails(uin);
    // A user who is already listed stays as stored, since AddBuddy returns on a UIN it finds.
    AddBuddy(listNick, uin);
}
