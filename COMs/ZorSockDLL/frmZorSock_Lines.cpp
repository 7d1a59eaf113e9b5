// The handling of contact, presence, message and request lines.
#include <QFileInfo>
#include <cmath>

#include "MsgHistory.h"
#include "ZorSockCallBack.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"

using modZorSock::state;

namespace {

// "hh:mm:ss a/p": the time a contact was last heard of.
QString lastSeen() {
    const QTime t = platform::clock().now().time();
    const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QString("%1:%2:%3 %4")
        .arg(h, 2, 10, QChar('0'))
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'))
        .arg(t.hour() < 12 ? "a" : "p");
}

QString baseName(const QString& name) {
    QString n = name;
    n.replace(u'\\', u'/');
    return n.section(u'/', -1);
}

}  // namespace

bool frmZorSock::speaksFor(int row, const QString& claimedIP, const LineSource& src) const {
    const QString real = src.ip;
    if (real.isEmpty()) return false;
    return real == claimedIP.trimmed() || real == state().contacts.cell(row, 5);
}

void frmZorSock::OnPing(const FieldArray& f, const QString&, const LineSource& src) {
    if (f(1) == "PONGBUDDY") {
        modZorSock::CallBack().FromZorSockRcvdPingReply();
        return;
    }
    // The answer goes where the ping really came from, never to an address the line names.
    const bool datagram = src.channel == LineSource::PeerUDP || src.channel == LineSource::ServerUDP ||
                          src.channel == LineSource::DiscoveryUDP || src.channel == LineSource::OtherUDP;
    const int port = datagram ? src.port : modZorSock::WholeNumber(f(3));
    if (src.ip.isEmpty() || port < 1 || port > 65535) return;
    const auto& s = state();
    UDPPort2.setRemoteHost(src.ip);
    UDPPort2.setRemotePort(port);
    UDPPort2.SendData("PONGBUDDY|" + s.myIP + "|" + QString::number(s.myUDPPort) + "|||\n");
}

void frmZorSock::OnBuddyInfo(const FieldArray& f, const QString& line, const LineSource&) {
    modZorSock::CallBack().FromZorSockIPAddressUpdate(f(2), f(6), f(13), f(14), f(7));
    modZorSock::CallBack().FromZorSockRcvdBuddyInfo(line);
    if (!stillLoaded()) return;
    ContactTable& t = state().contacts;
    const bool online = f(11) == "1";
    const QString onlineWord = online ? "AVAIL" : "OFFLINE";
    int row = t.find(f(2), Qt::CaseInsensitive);
    if (row == 0) {
        row = t.append(f(2));
        if (row == 0) return;   // the table is full
        for (int c = 2; c <= 12; ++c) t.setCell(row, c, f(c + 1));
        t.setCell(row, 13, onlineWord);
        t.setCell(row, 14, f(16));
        return;
    }
    for (int c = 2; c <= 9; ++c) t.setCell(row, c, f(c + 1));
    const QString previous = t.cell(row, 10);
    t.setCell(row, 10, onlineWord);
    t.setCell(row, 13, onlineWord);
    t.setCell(row, 11, f(12));
    t.setCell(row, 12, f(13));
    t.setCell(row, 14, f(16));
    if (online) {
        const QString code = f(17);
        const QString now = code == "2" ? "AWAY" : code == "3" ? "DND" : "AVAIL";
        modZorSock::CallBack().FromZorSockBuddyStatusChanged(f(2), previous, now, "ZOR");
    } else if (previous != "OFFLINE") {
        modZorSock::CallBack().FromZorSockBuddyStatusChanged(f(2), previous, "OFFLINE", "ZOR");
    }
}

void frmZorSock::OnBuddyState(const FieldArray& f, const QString& line, const LineSource& src) {
    const bool demand = f(1) == "DMNDSTATE";
    modZorSock::CallBack().FromZorSockRcvdBuddyState(line);
    if (!stillLoaded()) return;
    ContactTable& t = state().contacts;
    const int row = t.find(f(2), Qt::CaseInsensitive);
    QString previous;
    if (row != 0) {
        // Where a contact can be reached changes only on the word of the contact's own address.
        if (speaksFor(row, f(4), src)) {
            t.setCell(row, 5, f(4));
            t.setCell(row, 8, f(5));
            t.setCell(row, 9, f(6));
        }
        previous = t.cell(row, 10);
        t.setCell(row, 10, f(3));
        t.setCell(row, 11, f(7));
        t.setCell(row, 12, f(8));
        t.setCell(row, 14, lastSeen());
    }
    modZorSock::CallBack().FromZorSockSendOutcome("APP_NAME", f(5), demand ? QString() : f(9), f(2));
    if (!stillLoaded()) return;
    if (row == 0) {
        clsZorSocketSend().GetBuddyInfo(f(2));
        if (!stillLoaded()) return;
    }
    if (!demand) {
        if (state().statusWord != "OFFLINE") modZorSock::CallBack().FromZorSockBuddyStatusChanged(f(2), previous, f(3), "ZOR");
        return;
    }
    modZorSock::CallBack().FromZorSockBuddyStatusChanged(f(2), previous, row ? f(3) : QString(), "ZOR");
    if (!stillLoaded()) return;
    const auto& s = state();
    const QString answer = "STATE|" + s.myEmail + "|" + s.statusWord + "|" + s.myIP + "|" +
                           QString::number(s.listenerPort) + "|" + QString::number(s.myUDPPort) + "|" +
                           s.developerName.trimmed() + "|2.1|" + s.appName.trimmed() + "|||\n";
    const int exact = s.contacts.find(f(2), Qt::CaseSensitive);
    const int element = exact ? modZorSock::WholeNumber(s.contacts.cell(exact, 20)) : 0;
    platform::Winsock* open = element > 0 ? IPDaemon1(element) : nullptr;
    if (open && open->State() == platform::Winsock::sckConnected) open->SendData(answer);
    else SendToBuddyUDP("STATE", answer, f(2));
}

void frmZorSock::OnContacts(const FieldArray& f, const QString&, const LineSource&) {
    const int n = modZorSock::WholeNumber(f(2));
    const int k = modZorSock::WholeNumber(f(3));
    if (n < 1 || n > 1000 || k < 1 || k > n) return;   // a row the sender never could have sent
    auto& received = state().receivedContacts;
    while (received.size() < k) received.append(QStringList{"", "", "", ""});
    received[k - 1] = f.range(4, 7);
    if (k == n) modZorSock::CallBack().FromZorSockRcvdContacts(n, received.mid(0, n), f(8), f(9), f(10));
}

void frmZorSock::OnSilentAdd(const FieldArray& f, const QString&, const LineSource&) {
    modZorSock::CallBack().FromZorSockRcvdSlntBdyAdd(f.range(2, 8));
}

void frmZorSock::OnBuddyMessage(const FieldArray& f, const QString&, const LineSource& src) {
    const bool wireless = f(1) == "BUDDYMSGWLS";
    // An accepted connection is tied to the contact only when it comes from the contact's address; the
    // message itself is delivered either way.
    if (!wireless && src.channel == LineSource::PeerTCP && src.element > 0) {
        ContactTable& t = state().contacts;
        const int row = t.find(f(3), Qt::CaseSensitive);
        if (row != 0 && !src.ip.isEmpty() && src.ip == t.cell(row, 5)) t.setCell(row, 20, QString::number(src.element));
    }
    const QString text = FormatString(f(2));
    if (!text.isEmpty()) MsgHistory::Insert(MsgHistory::ReceivedRecord(f(3), text, f(12)));
    if (wireless)
        modZorSock::CallBack().FromZorSockRcvdWirelessMessageFromBuddy(f(3), f(4), f(5), f(8), f(9), text, f(10), f(12),
                                                                       f(11));
    else
        modZorSock::CallBack().FromZorSockRcvdMessageFromBuddy(f(3), f(4), f(5), f(8), f(9), text, f(10), f(12));
}

void frmZorSock::OnSystemText(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    if (word == "SYSMSG") modZorSock::CallBack().FromZorSockRcvdMsgFromSystem(f(3), f(4), f(5), f(8), f(9), f(2), f(10));
    else if (word == "SYSTEXTMSG") modZorSock::CallBack().FromZorSockRcvdTextMsgFromSystem(f.range(2, 16));
    else if (word == "GM") modZorSock::CallBack().FromZorSockRcvdTextMsgFromSystem(f.range(2, 6));
    else if (word == "MSGBOX") modZorSock::CallBack().FromZorSockRcvdMsgBox(f(2), f(3));
    else if (word == "ZORSTRING") modZorSock::CallBack().FromZorSockRcvdZorStrings(f(2), f(3), f.range(4, 100));
}

void frmZorSock::OnAuthorisation(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    ZorSockCallBack& cb = modZorSock::CallBack();
    if (word == "AUTHADD") cb.FromZorSockRcvdRequestToAddToContacts(f(2), f(3), f(4), f(5), f(6), f(7), f(8));
    else if (word == "AUTHACCEPT") cb.FromZorSockRcvdRequestToAddToContactsAccepted(f(2), f(3), f(4), f(5), f(6), f(7), f(8));
    else cb.FromZorSockRcvdRequestToAddToContactsDenied(f(2), f(3), f(4), f(5), f(6), f(7), f(8));
}

void frmZorSock::OnInvitation(const FieldArray& f, const QString&, const LineSource& src) {
    const QString word = f(1);
    if (word == "VCHATINVITE") {
        modZorSock::CallBack().FromZorSockRcvdVoiceChatInvite(f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9));
        return;
    }
    if (word == "WEBREQ") {
        modZorSock::CallBack().FromZorSockRcvdWebIMRequest(f(3), f(2));
        return;
    }
    const QString status = state().statusWord;
    if (status == "OFFLINE") return;
    if (status != "AWAY" && status != "DND") {
        const QString none;
        modZorSock::CallBack().FromZorSockRcvdChatInvite(f(2), f(3), f(4), f(5), none, none, none, none, none, none,
                                                         none, none, none);
        return;
    }
    // The automatic answer goes back only on the connection that brought this invitation.
    platform::Winsock* back = nullptr;
    if (src.channel == LineSource::PeerTCP) back = src.element > 0 ? IPDaemon1(src.element) : &IPPort2;
    if (!back || back->State() != platform::Winsock::sckConnected) return;
    const QString text = status == "AWAY" ? "I am AWAY from my PC" : "DO NOT DISTURB Me";
    back->SendData("CHATMSG|" + state().nickName + "|" + text + "||||\n");
}

void frmZorSock::OnPasswordRequest(const FieldArray& f, const QString&, const LineSource&) {
    const QString word = f(1);
    const QString& password = state().password;
    auto matches = [&](int field) { return !password.isEmpty() && f(field) == password; };
    if (word == "RCVDSHOWSENDMSGFORM") {
        if (matches(4)) modZorSock::CallBack().FromZorSockRcvdShowSendMsgForm(f(3), f(2));
    } else if (word == "RCVDGETPROFILE") {
        if (matches(3)) modZorSock::CallBack().FromZorSockRcvdGetProfile(f(2));
    } else if (word == "RCVDAUTHADD") {
        if (matches(4)) modZorSock::CallBack().FromZorSockRcvdAuthAdd(f(2), f(3));
    } else if (word == "RCVDCAPTUREME") {
        if (matches(2)) modZorSock::CallBack().FromZorSockRcvdCaptureMe(f(3), f(4));
    } else if (word == "RCVDRELEASEME") {
        if (matches(2)) modZorSock::CallBack().FromZorSockRcvdReleaseMe(f(3));
    }
}

void frmZorSock::OnWholeLine(const FieldArray& f, const QString& line, const LineSource&) {
    const QString word = f(1);
    if (word == "ZOR_BCAST") modZorSock::CallBack().FromZorSockRcvdBroadCast(line);
    else if (word == "FTP_PUT") modZorSock::CallBack().FromZorSockRcvdFTPPutRequest(line);
    else if (word == "FTP_ACCEPT") modZorSock::CallBack().FromZorSockRcvdFTPAcceptRequest(line);
    else if (word == "CALL") modZorSock::CallBack().FromZorSockRcvdCallInfo(line);
    else if (word == "CALLSTATE") modZorSock::CallBack().FromZorSockRcvdCallState(line);
}

void frmZorSock::OnFileProgress(const FieldArray& f, const QString&, const LineSource&) {
    modZorSock::CallBack().FromZorSockFTPTransferring(baseName(f(2)), std::max<qint64>(modZorSock::WholeNumber64(f(3)), 0),
                                             std::max<qint64>(modZorSock::WholeNumber64(f(4)), 0));
}
