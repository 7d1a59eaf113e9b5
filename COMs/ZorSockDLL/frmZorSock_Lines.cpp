// The handling of contact, presence, message and request lines.
#include <QFileInfo>
#include <cmath>

#include "MsgHistory.h"
#include "ZorSockCallBack.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "frmZorSock.h"
#include "platform/Clock.h"


namespace {

// "hh:mm:ss a/p": the time a contact was last heard of.
QString lastSeen() {
    // Hours 0 and 12 both print as 12, and the others print modulo 12. So 15:04:09 gives "03:04:09
    // p" and 00:30:00 gives "12:30:00 a".
    const QTime t = platform::clock().now().time();
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QString("%1:%2:%3 %4")
        .arg(h, 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'))
        .arg(t.hour() < 12 ? "a" : "p");
}

}  // namespace

// Handles both halves of a ping. A PONGBUDDY is only reported to the callback and never answered,
// otherwise two clients would answer each other without end; any other word here is taken as the
// ping itself and gets a PONGBUDDY datagram back.
void frmZorSock::OnPing(const FieldArray& f, const QString&, const LineSource& src) {
    if (f.view(1) == u"PONGBUDDY") {
        link_.callBack().FromZorSockRcvdPingReply();
        return;
    }
    // The answer goes where the ping really came from, never to an address the line names.
    const bool datagram = src.channel == LineSource::PeerUDP || src.channel == LineSource::ServerUDP ||
                          src.channel == LineSource::DiscoveryUDP || src.channel == LineSource::OtherUDP;
    // A datagram's source port is where the answer must go. A line that came over TCP has no such
    // port, so the UDP port is then taken from field 3.
    const int port = datagram ? src.port : ZorWire::WholeNumber(f.view(3));
    if (src.ip.isEmpty() || port < 1 || port > 65535) return;
    const Session& s = link_.session;
    // UDPPort2 is shared with SendToBuddyUDP, so host and port hold for one send only and must be
    // set before each SendData.
    UDPPort2.setRemoteHost(src.ip);
    UDPPort2.setRemotePort(port);
    UDPPort2.SendData("PONGBUDDY|" + s.myIP + "|" + QString::number(s.myUDPPort) + "|||\n");
}

// Takes a contact's full record into the contact table, appending a row if the address is new. The
// two callbacks run first and may leave the form unloaded, so the table is touched only after
// stillLoaded() has confirmed it.
void frmZorSock::OnBuddyInfo(const FieldArray& f, const QString& line, const LineSource&) {
    const QString email = f(2);
    link_.callBack().FromZorSockIPAddressUpdate(email, f.view(6), f.view(13), f.view(14), f.view(7));
    link_.callBack().FromZorSockRcvdBuddyInfo(line);
    if (!stillLoaded()) return;
    ContactTable& t = link_.session.contacts;
    const bool online = f.view(11) == u"1";
    const QString onlineWord = online ? QStringLiteral("AVAIL") : QStringLiteral("OFFLINE");
    int row = t.find(email, Qt::CaseInsensitive);
    if (row == 0) {
        row = t.append(email);
        if (row == 0) return;   // the table is full
        // Column c takes field c + 1, because field 1 is the line's word: column 2 comes from
        // field 3, column 12 from field 13.
        for (int c = 2; c <= 12; ++c) t.setCell(row, c, f.view(c + 1));
        t.setCell(row, 13, onlineWord);
        t.setCell(row, 14, f.view(16));
        return;
    }
    for (int c = 2; c <= 9; ++c) t.setCell(row, c, f.view(c + 1));
    // Must be read before column 10 is overwritten, since the status callbacks below report the
    // change from this old word.
    const QString previous = t.cell(row, 10);
    t.setCell(row, 10, onlineWord);
    t.setCell(row, 13, onlineWord);
    t.setCell(row, 11, f.view(12));
    t.setCell(row, 12, f.view(13));
    t.setCell(row, 14, f.view(16));
    if (online) {
        // Field 17 refines "online": "2" is AWAY, "3" is DND, and anything else, an empty field
        // included, is AVAIL.
        const QStringView code = f.view(17);
        const QString now = code == u"2" ? QStringLiteral("AWAY") : code == u"3" ? QStringLiteral("DND") : QStringLiteral("AVAIL");
        link_.callBack().FromZorSockBuddyStatusChanged(email, previous, now, QStringLiteral("ZOR"));
    } else if (previous != u"OFFLINE") {
        // Going offline is reported only once. A further offline line finds OFFLINE in column 10
        // and stays silent, while an online line is reported each time it comes.
        link_.callBack().FromZorSockBuddyStatusChanged(email, previous, QStringLiteral("OFFLINE"), QStringLiteral("ZOR"));
    }
}

// Handles a contact's state, sent unasked or as a demand (DMNDSTATE) for this member's own. Both
// update the contact's row and are reported; only the demand is answered, with a STATE line, so an
// answer never provokes another. Each group of callbacks is followed by a stillLoaded() test
// because they may end the form.
void frmZorSock::OnBuddyState(const FieldArray& f, const QString& line, const LineSource& src) {
    const bool demand = f.view(1) == u"DMNDSTATE";
    const QString email = f(2);
    link_.callBack().FromZorSockRcvdBuddyState(line);
    if (!stillLoaded()) return;
    ContactTable& t = link_.session.contacts;
    const int row = t.find(email, Qt::CaseInsensitive);
    QString previous;
    if (row != 0) {
        // A contact's address changes only on the server's word; its ports also on a line from that
        // address (anyone can claim an address, and its own is the one every sender can claim).
        const bool server = src.channel == LineSource::ServerTCP || src.channel == LineSource::ServerUDP;
        if (server) t.setCell(row, 5, f.view(4));
        if (server || (!src.ip.isEmpty() && src.ip == t.cell(row, 5))) {
            t.setCell(row, 8, f.view(5));
            t.setCell(row, 9, f.view(6));
        }
        // Kept for the status callbacks before the new state replaces it. For a contact without a
        // row it stays empty.
        previous = t.cell(row, 10);
        t.setCell(row, 10, f.view(3));
        t.setCell(row, 11, f.view(7));
        t.setCell(row, 12, f.view(8));
        t.setCell(row, 14, lastSeen());
    }
    link_.callBack().FromZorSockSendOutcome(QStringLiteral("APP_NAME"), f(5), demand ? QString() : f(9), email);
    if (!stillLoaded()) return;
    if (row == 0) {
        // No row is added here for an unknown contact. The full record is asked for instead, and
        // OnBuddyInfo is the handler that appends rows.
        link_.connection.GetBuddyInfo(email);
        if (!stillLoaded()) return;
    }
    if (!demand) {
        // An unasked state change is not passed on while this member is OFFLINE. The demand branch
        // below has no such condition.
        if (link_.session.statusWord != u"OFFLINE")
            link_.callBack().FromZorSockBuddyStatusChanged(email, previous, f(3), QStringLiteral("ZOR"));
        return;
    }
    link_.callBack().FromZorSockBuddyStatusChanged(email, previous, row ? f(3) : QString(), QStringLiteral("ZOR"));
    if (!stillLoaded()) return;
    // Read after the callbacks, so the answer carries the session's status and ports as they stand
    // now, not as they were when the line arrived.
    const Session& s = link_.session;
    const QString answer = "STATE|" + s.myEmail + "|" + s.statusWord + "|" + s.myIP + "|" +
                           QString::number(s.listenerPort) + "|" + QString::number(s.myUDPPort) + "|" +
                           s.developerName.trimmed() + "|2.1|" + s.appName.trimmed() + "|||\n";
    // The answer prefers the connection the contact already holds open, whose element number
    // OnBuddyMessage stored in column 20. No row or an element number of 0 means no such
    // connection (element 0 is the listener), and an element since unloaded comes back null; in
    // each case the answer goes as a datagram.
    const int exact = s.contacts.find(email, Qt::CaseSensitive);
    const int element = exact ? ZorWire::WholeNumber(s.contacts.cell(exact, 20)) : 0;
    platform::Winsock* open = element > 0 ? IPDaemon1(element) : nullptr;
    if (open && open->State() == platform::Winsock::sckConnected) open->SendData(answer);
    else link_.peers.SendToBuddyUDP(QStringLiteral("STATE"), answer, email);
}

// Gathers a contact list that arrives one row to a line: row k of n, with its four values in
// fields 4 to 7. The list is delivered when row n arrives, whether or not every earlier row did.
void frmZorSock::OnContacts(const FieldArray& f, const QString&, const LineSource&) {
    const int n = ZorWire::WholeNumber(f.view(2));
    const int k = ZorWire::WholeNumber(f.view(3));
    if (n < 1 || n > 1000 || k < 1 || k > n) return;   // a row the sender never could have sent
    auto& received = receivedContacts_;
    while (received.size() < k) received.append(QStringList{"", "", "", ""});
    // The padding above guarantees that this index exists. With an empty list, rows 1 and 3 of 3
    // leave row 2 as four empty strings.
    received[k - 1] = f.range(4, 7);
    // The gathered rows are not cleared after delivery, so mid() cuts off what a longer list left
    // behind: after five rows, a list of three delivers just the first three.
    if (k == n) link_.callBack().FromZorSockRcvdContacts(n, received.mid(0, n), f(8), f(9), f(10));
}

void frmZorSock::OnSilentAdd(const FieldArray& f, const QString&, const LineSource&) {
    link_.callBack().FromZorSockRcvdSlntBdyAdd(f.range(2, 8));
}

void frmZorSock::OnBuddyMessage(const FieldArray& f, const QString&, const LineSource& src) {
    // The wireless form differs in two ways: it never ties a connection to the contact, and its
    // callback also gets field 11.
    const bool wireless = f.view(1) == u"BUDDYMSGWLS";
    const QString from = f(3), to = f(12);
    // An accepted connection is tied to the contact only when it comes from the contact's address; the
    // message itself is delivered either way.
    if (!wireless && src.channel == LineSource::PeerTCP && src.element > 0) {
        ContactTable& t = link_.session.contacts;
        const int row = t.find(from, Qt::CaseSensitive);
        // Column 20 lets OnBuddyState answer over this same connection. IPDaemon1_Close empties it
        // again when the connection ends.
        if (row != 0 && !src.ip.isEmpty() && src.ip == t.cell(row, 5)) t.setCell(row, 20, QString::number(src.element));
    }
    const QString text = FormatString(f(2));
    // A message with no text leaves no history record, but the callback below is still made for
    // it.
    if (!text.isEmpty()) MsgHistory::Insert(MsgHistory::ReceivedRecord(from, text, to));
    if (wireless)
        link_.callBack().FromZorSockRcvdWirelessMessageFromBuddy(from, f.view(4), f.view(5), f.view(8), f.view(9),
                                                                 text, f.view(10), to, f.view(11));
    else
        link_.callBack().FromZorSockRcvdMessageFromBuddy(from, f.view(4), f.view(5), f.view(8), f.view(9), text,
                                                         f.view(10), to);
}

// Field 1 selects the callback, and a word not listed has no effect. SYSTEXTMSG and GM share one
// callback and differ only in the fields passed: 2 to 16 against 2 to 6.
void frmZorSock::OnSystemText(const FieldArray& f, const QString&, const LineSource&) {
    const QStringView word = f.view(1);
    if (word == u"SYSMSG")
        link_.callBack().FromZorSockRcvdMsgFromSystem(f.view(3), f.view(4), f.view(5), f.view(8), f.view(9), f.view(2),
                                                      f.view(10));
    else if (word == u"SYSTEXTMSG") link_.callBack().FromZorSockRcvdTextMsgFromSystem(f.range(2, 16));
    else if (word == u"GM") link_.callBack().FromZorSockRcvdTextMsgFromSystem(f.range(2, 6));
    else if (word == u"MSGBOX") link_.callBack().FromZorSockRcvdMsgBox(f(2), f(3));
    else if (word == u"ZORSTRING") link_.callBack().FromZorSockRcvdZorStrings(f(2), f(3), f.range(4, 100));
}

void frmZorSock::OnAuthorisation(const FieldArray& f, const QString&, const LineSource&) {
    const QStringView word = f.view(1);
    ZorSockCallBack& cb = link_.callBack();
    const auto v = [&f](int i) { return f.view(i); };
    if (word == u"AUTHADD") cb.FromZorSockRcvdRequestToAddToContacts(v(2), v(3), v(4), v(5), v(6), v(7), v(8));
    else if (word == u"AUTHACCEPT") cb.FromZorSockRcvdRequestToAddToContactsAccepted(v(2), v(3), v(4), v(5), v(6), v(7), v(8));
    else cb.FromZorSockRcvdRequestToAddToContactsDenied(v(2), v(3), v(4), v(5), v(6), v(7), v(8));
}

// Voice chat invitations and web requests are passed on whatever the member's status. A chat
// invitation depends on it: OFFLINE drops it silently, AWAY and DND send an automatic answer
// without showing it, and any other status hands it to the callback.
void frmZorSock::OnInvitation(const FieldArray& f, const QString&, const LineSource& src) {
    const QStringView word = f.view(1);
    if (word == u"VCHATINVITE") {
        link_.callBack().FromZorSockRcvdVoiceChatInvite(f.view(2), f.view(3), f.view(4), f.view(5), f.view(6), f.view(7),
                                                        f.view(8), f.view(9));
        return;
    }
    if (word == u"WEBREQ") {
        link_.callBack().FromZorSockRcvdWebIMRequest(f(3), f(2));
        return;
    }
    const QString status = link_.session.statusWord;
    if (status == u"OFFLINE") return;
    if (status != u"AWAY" && status != u"DND") {
        // Fills the callback's remaining parameters, for which this line carries no values.
        const QString none;
        link_.callBack().FromZorSockRcvdChatInvite(f(2), f(3), f(4), f(5), none, none, none, none, none, none,
                                                         none, none, none);
        return;
    }
    // The automatic answer goes back only on the connection that brought this invitation.
    platform::Winsock* back = nullptr;
    // A peer line with a positive element came in on an accepted connection; element 0 means the
    // outgoing one, IPPort2. An invitation from any other channel leaves this null and gets no
    // answer.
    if (src.channel == LineSource::PeerTCP) back = src.element > 0 ? IPDaemon1(src.element) : &IPPort2;
    if (!back || back->State() != platform::Winsock::sckConnected) return;
    const QString text = status == u"AWAY" ? "I am AWAY from my PC" : "DO NOT DISTURB Me";
    back->SendData("CHATMSG|" + link_.session.nickName + "|" + text + "||||\n");
}

// Handles requests that take effect only when the line carries the session's password. The
// password's field differs by word, from 2 to 4, so each branch names its own; a mismatch is
// ignored without any reply or report.
void frmZorSock::OnPasswordRequest(const FieldArray& f, const QString&, const LineSource&) {
    const QStringView word = f.view(1);
    const QString& password = link_.session.password;
    // An empty session password matches nothing. Without that test, a line with an empty password
    // field would pass whenever no password is set. The comparison is exact, letter case included.
    auto matches = [&](int field) { return !password.isEmpty() && f.view(field) == password; };
    if (word == u"RCVDSHOWSENDMSGFORM") {
        if (matches(4)) link_.callBack().FromZorSockRcvdShowSendMsgForm(f(3), f(2));
    } else if (word == u"RCVDGETPROFILE") {
        if (matches(3)) link_.callBack().FromZorSockRcvdGetProfile(f(2));
    } else if (word == u"RCVDAUTHADD") {
        if (matches(4)) link_.callBack().FromZorSockRcvdAuthAdd(f(2), f(3));
    } else if (word == u"RCVDCAPTUREME") {
        if (matches(2)) link_.callBack().FromZorSockRcvdCaptureMe(f(3), f(4));
    } else if (word == u"RCVDRELEASEME") {
        if (matches(2)) link_.callBack().FromZorSockRcvdReleaseMe(f(3));
    }
}

void frmZorSock::OnWholeLine(const FieldArray& f, const QString& line, const LineSource&) {
    const QStringView word = f.view(1);
    if (word == u"ZOR_BCAST") link_.callBack().FromZorSockRcvdBroadCast(line);
    else if (word == u"FTP_PUT") {
        // The offer is recorded before the callback runs, so it is already known if the callback
        // acts on the request at once.
        link_.files.RememberOffer(f(3), f(5));
        link_.callBack().FromZorSockRcvdFTPPutRequest(line);
    }
    else if (word == u"FTP_ACCEPT") link_.callBack().FromZorSockRcvdFTPAcceptRequest(line);
    else if (word == u"CALL") link_.callBack().FromZorSockRcvdCallInfo(line);
    else if (word == u"CALLSTATE") link_.callBack().FromZorSockRcvdCallState(line);
}

void frmZorSock::OnFileProgress(const FieldArray& f, const QString&, const LineSource& source) {
    link_.files.RcvdFTPInTrans(f, source);
}
