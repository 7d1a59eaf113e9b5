// The command object's lines to the server and to contacts: contacts, look-ups, profile, people lists,
// messages, mail, files, application strings and other networks.
#include <QRandomGenerator>

#include "AddressMarkers.h"
#include "MsgHistory.h"
#include "ZorSockWindows.h"
#include "clsZorSocketRcvd.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "modZorSock.h"

using modZorSock::FieldText;
using modZorSock::MaskField;
using modZorSock::state;

namespace {

QString line(const QStringList& fields) { return fields.join(u'|') + "|||\n"; }

// The hidden window when the link is initialised, else null: such commands do nothing.
frmZorSock* ready() { return state().initialised ? state().frm.data() : nullptr; }

void toServer(const QString& label, const QString& text, const QString& note = QString()) {
    if (frmZorSock* f = ready()) f->SendToServerTCP(label, text, note);
}

QString problemReportAddress() { return modZorSock::GetSetting("BugReportAddress", "bugs@zorvan.com"); }

// The fields after the word of a message line, sent direct or through the server.
QStringList messageFields(const QString& text, const QString& to, const QString& url) {
    const auto& s = state();
    return {text, s.myEmail, FieldText(s.firstName), FieldText(s.lastName), s.myIP, QString::number(s.listenerPort),
            modZorSock::NowDate(), modZorSock::NowTime(), FieldText(url), FieldText(to), FieldText(s.nickName)};
}

[[maybe_unused]] QString newFTPPassword() {
    static const char digits[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString p;
    for (int i = 0; i < 16; ++i) p += QChar(digits[QRandomGenerator::system()->bounded(int(sizeof digits) - 1)]);
    return p;
}

}  // namespace

int clsZorSocketSend::FTPPort() { return modZorSock::GetSetting("FTPServerPort", "21").toInt(); }

void clsZorSocketSend::AddToMsgHistory(const QString& record) { MsgHistory::Insert(record); }

void clsZorSocketSend::GetBuddyInfo(const QString& BuddyEmailAddress) {
    const auto& s = state();
    const QString l = line({"BUDDYINFO", FieldText(BuddyEmailAddress), s.myEmail, s.password});
    toServer("BUDDY_INFO", l, MaskField(l, 4));
}

void clsZorSocketSend::GetBuddysProfile(const QString& BuddyEmailAddress) {
    toServer("BUDDY_PROFILE", line({"GETPROFILE", FieldText(BuddyEmailAddress), state().myEmail}));
    GetBuddyInfo(BuddyEmailAddress);
}

void clsZorSocketSend::RequestToAddToContacts(const QString& NewBuddyEmailAddress, const QString& NewBuddyFirstName,
                                              const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                              const QString& RequestReason, const QString& WhichNet) {
    frmZorSock* f = ready();
    if (!f) return;
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        f->ZorICQ1->RequestToAddUser(NewBuddyEmailAddress, RequestReason, NewBuddyNickName);
        return;
    }
    if (!WhichNet.isEmpty()) return;
    const auto& s = state();
    toServer("AUTH_ADD", line({"AUTHADD", FieldText(NewBuddyEmailAddress), FieldText(s.firstName),
                               FieldText(s.lastName), s.myEmail, FieldText(RequestReason), FieldText(NewBuddyFirstName),
                               FieldText(NewBuddyLastName), modZorSock::NowDate(), modZorSock::NowTime(),
                               FieldText(NewBuddyNickName), FieldText(s.nickName)}));
}

namespace {
QString answerLine(const QString& word, const QString& requestor, const QString& first, const QString& last,
                   const QString& nick, const QString& reason) {
    const auto& s = state();
    return line({word, s.myEmail, FieldText(s.nickName), FieldText(s.firstName), FieldText(s.lastName),
                 modZorSock::NowDate(), modZorSock::NowTime(), FieldText(reason), FieldText(requestor), FieldText(first),
                 FieldText(last), FieldText(nick)});
}
}  // namespace

void clsZorSocketSend::IAcceptRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                                           const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                           const QString& AcceptReason) {
    if (!ready()) return;
    toServer("AUTH_ACCEPT", answerLine("AUTHACCEPT", RequestorsEmailAddress, NewBuddyFirstName, NewBuddyLastName,
                                       NewBuddyNickName, AcceptReason));
    // The new contact gets a row of its own; an existing contact's row is never overwritten.
    ContactTable& t = state().contacts;
    if (t.find(RequestorsEmailAddress, Qt::CaseInsensitive) == 0) t.append(RequestorsEmailAddress);
}

void clsZorSocketSend::IDenyRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                                         const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                         const QString& DenyReason) {
    if (!ready()) return;
    toServer("AUTH_DENY", answerLine("AUTHDENY", RequestorsEmailAddress, NewBuddyFirstName, NewBuddyLastName,
                                     NewBuddyNickName, DenyReason));
    state().contacts.append(RequestorsEmailAddress);
}

void clsZorSocketSend::SendContacts(const QString& BuddyEmailAddress, const QVector<QStringList>& BuddyEmailList) {
    frmZorSock* f = ready();
    if (!f) return;
    int n = 0;
    while (n < BuddyEmailList.size() && n < 1000 && !BuddyEmailList[n].value(3).isEmpty()) ++n;
    const auto& s = state();
    for (int k = 1; k <= n; ++k) {
        const QStringList& row = BuddyEmailList[k - 1];
        const QString l = line({"CONTACTS", QString::number(n), QString::number(k), FieldText(row.value(0)),
                                FieldText(row.value(1)), FieldText(row.value(2)), FieldText(row.value(3)), s.myEmail,
                                FieldText(s.firstName), FieldText(s.lastName)});
        if (!state().frm) return;
        state().frm->SendToBuddyTCP("CONTACTS", l, BuddyEmailAddress, false);
    }
}

void clsZorSocketSend::LookUpByNick(const QString& LookUpNick) {
    toServer("LOOKUP_NICK", line({"LOOKUP", "NICK", FieldText(LookUpNick), state().myEmail}));
}

void clsZorSocketSend::LookUpByEmailAddress(const QString& LookUpEmailAddress, const QString& WhichNet) {
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        if (frmZorSock* f = state().frm) {
            if (LookUpEmailAddress.contains('@')) f->ZorICQ1->SearchForEmailAddress(LookUpEmailAddress);
            else f->ZorICQ1->SearchForUIN(LookUpEmailAddress);
        }
        return;
    }
    if (!WhichNet.isEmpty()) return;
    toServer("LOOKUP_EMAIL", line({"LOOKUP", "EMAIL", FieldText(LookUpEmailAddress), state().myEmail}));
}

void clsZorSocketSend::LookUpByName(const QString& LookUpLastName, const QString& LookUpFirstName) {
    toServer("LOOKUP_NAME",
             line({"LOOKUP", "NAME", FieldText(LookUpFirstName), FieldText(LookUpLastName), state().myEmail}));
}

void clsZorSocketSend::AddFutureWatchEmail(const QString& FutureWatchEmailAddress) {
    const auto& s = state();
    toServer("FUTURE_WATCH", line({"FU_EMAIL", FieldText(FutureWatchEmailAddress), FieldText(s.firstName),
                                   FieldText(s.lastName), s.myEmail, "", "", "", modZorSock::NowDate(),
                                   modZorSock::NowTime()}));
}

void clsZorSocketSend::SendInvitationEmail(const QString& EmailAddressToInvite, const QString& EmailNoteToInclude) {
    const auto& s = state();
    toServer("INVITE_EMAIL", line({"SENDEMAIL", FieldText(EmailAddressToInvite), s.myEmail, FieldText(s.firstName),
                                   FieldText(s.lastName), FieldText(EmailNoteToInclude), modZorSock::NowDate(),
                                   modZorSock::NowTime(), FieldText(s.inviteLink), FieldText(s.inviteNote)}));
}

void clsZorSocketSend::UpdateMyProfile(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                                       const QString& LastName, const QString& City, const QString& Country,
                                       const QString& Age, const QString& Gender, const QString& Homepage,
                                       const QString& Comments, const QString& Telephone, const QString& eZIP1,
                                       const QString& eZIP2, const QString& eZIP3, const QString& WirelessEmail,
                                       const QString& WirelessDelivery) {
    // The comments keep their line breaks, as CR LF so that they cannot end the line.
    toServer("PROFILE_UPADTE",
             line({"PROFILEUPDATE", FieldText(EmailAddress), FieldText(NickName), FieldText(FirstName),
                   FieldText(LastName), FieldText(City), FieldText(Country), FieldText(Age), FieldText(Gender),
                   FieldText(Homepage), modZorSock::MessageText(Comments), FieldText(Telephone), FieldText(eZIP1),
                   FieldText(eZIP2), FieldText(eZIP3), FieldText(WirelessEmail),
                   WirelessDelivery.isEmpty() ? "0" : FieldText(WirelessDelivery)}));
}

void clsZorSocketSend::ChangePassword(const QString& OldPassword, const QString& NewPassword) {
    const QString l = line({"CHNGPSWD", state().myEmail, OldPassword, NewPassword});
    toServer("CHANGE_PASSWORD", l, MaskField(MaskField(l, 3), 4));
}

void clsZorSocketSend::PListGetMine() { toServer("PLISTGETMINE", line({"PLISTGETMINE", state().myEmail})); }

void clsZorSocketSend::PListAdd(const QString& PListName, const QString& PListPassword) {
    const QString l = line({"PLISTADD", state().myEmail, FieldText(PListName), PListPassword});
    toServer("PLISTADD", l, MaskField(l, 4));
}

void clsZorSocketSend::PListCreate(const QString& PListName, const QString& PListPassword, const QString& Description,
                                   const QString& AnyOne) {
    const QString l = line({"PLISTCREATE", state().myEmail, FieldText(PListName), PListPassword,
                            FieldText(Description), FieldText(AnyOne)});
    toServer("PLISTCREATE", l, MaskField(l, 4));
}

void clsZorSocketSend::PListAskToMod(const QString& PListName, const QString& PListPassword) {
    const QString l = line({"PLISTASKTOMOD", state().myEmail, FieldText(PListName), PListPassword});
    toServer("PLISTASKTOMOD", l, MaskField(l, 4));
}

void clsZorSocketSend::PListMOD(const QString& PListName, const QString& PListPassword,
                                const QString& CommaSepEmailList) {
    const QString l = line({"PLISTMOD", state().myEmail, FieldText(PListName), PListPassword,
                            FieldText(CommaSepEmailList)});
    toServer("PLISTMOD", l, MaskField(l, 4));
}

void clsZorSocketSend::GetListsIAmOn() {
    frmZorSock* f = state().frm;
    if (!f) return;
    const QString l = line({"WHOLIST", state().myEmail, state().password});
    f->SendToServerTCP("WHOLIST", l, MaskField(l, 3));
}

void clsZorSocketSend::SendBuddyMessageViaServer(const QString& BuddyEmailAddress, const QString& MessageText,
                                                 const QString& MessageURL) {
    const QString word = BuddyEmailAddress == problemReportAddress() ? "BUGREPORT" : "BUDDYMSG";
    toServer("BUDDY_MSG_VIA_SERVER",
             line(QStringList{word} + messageFields(FieldText(MessageText), BuddyEmailAddress, MessageURL)));
}

void clsZorSocketSend::SendBuddyMessageDirect(const QString& BuddyEmailAddress, const QString& MessageText,
                                              const QString& MessageURL, const QString& WhichNet) {
    frmZorSock* f = ready();
    if (!f) return;
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        f->ZorICQ1->SendMessageToBuddy(BuddyEmailAddress, MessageText, MessageURL);
        return;
    }
    if (!WhichNet.isEmpty()) return;
    if (state().messagesThroughServer) {
        SendBuddyMessageViaServer(BuddyEmailAddress, MessageText, MessageURL);
        if (!MessageText.isEmpty()) AddToMsgHistory(MsgHistory::SentRecord(BuddyEmailAddress, MessageText));
        return;
    }
    if (AddressMarkers::IsWebVisitor(BuddyEmailAddress) || BuddyEmailAddress == problemReportAddress() ||
        AddressMarkers::IsCustSvcAddress(BuddyEmailAddress)) {
        SendBuddyMessageViaServer(BuddyEmailAddress, MessageText, MessageURL);
        return;
    }
    if (!MessageText.isEmpty()) AddToMsgHistory(MsgHistory::SentRecord(BuddyEmailAddress, MessageText));
    const QString l =
        line(QStringList{"BUDDYMSG"} + messageFields(modZorSock::MessageText(MessageText), BuddyEmailAddress, MessageURL));
    if (state().frm) state().frm->SendToBuddyTCP("BUDDY_MSG_DIRECT", l, BuddyEmailAddress, false);
}

void clsZorSocketSend::SendBuddyMessageToWireless(const QString& BuddyWirelessEmailAddress, const QString& MessageText,
                                                  const QString& MessageURL, const QString& RecipientName,
                                                  const QString& DeliveryDateTime) {
    if (!ready()) return;
    if (!MessageText.isEmpty()) AddToMsgHistory(MsgHistory::SentRecord(BuddyWirelessEmailAddress, MessageText));
    toServer("BUDDY_MSG_DIRECT",
             line(QStringList{"BUDDYMSGWIRELESS"} +
                  messageFields(modZorSock::MessageText(MessageText), BuddyWirelessEmailAddress, MessageURL) +
                  QStringList{FieldText(RecipientName), FieldText(DeliveryDateTime)}));
}

void clsZorSocketSend::SendJettoEmail(const QString& ToEmailAddress, const QString& EmailText,
                                      const QString& EmailSubject, const QString& MyNick, const QString& MyFirst,
                                      const QString& MyLast) {
    toServer("SENDJETTOMAIL", line({"SENDJETTOMAIL", FieldText(ToEmailAddress), state().myEmail, FieldText(MyFirst),
                                    FieldText(MyLast), FieldText(EmailSubject), FieldText(EmailText),
                                    modZorSock::NowDate(), modZorSock::NowTime(), FieldText(MyNick)}));
}

void clsZorSocketSend::SendWebRequestReply(const QString& WebEmailAddress, bool AcceptIt) {
    toServer("WEBREQRPLY", line({"WEBREQRPLY", FieldText(WebEmailAddress), FieldText(state().nickName),
                                 state().myEmail, AcceptIt ? "1" : "0"}));
}

void clsZorSocketSend::SendZorStrings(const QString& TransPortMethod, bool ToZorServer,
                                      const QString& BuddyEmailAddress, const QString& StringToSend) {
    frmZorSock* f = ready();
    if (!f) return;
    if (ToZorServer) f->SendToServerTCP("ZOR_STRINGS", StringToSend);
    else if (TransPortMethod == "TCP") f->SendToBuddyTCP("ZOR_STRINGS", StringToSend, BuddyEmailAddress, false);
    else f->SendToBuddyUDP("ZOR_STRINGS", StringToSend, BuddyEmailAddress);
}

void clsZorSocketSend::GetStockData() {
    frmZorSock* f = ready();
    if (!f) return;
    const QString l = line({"MKTDATA", state().myEmail});
    if (state().proxyPresent) f->SendToServerTCP("STOCK_DATA", l);
    else f->SendToServerUDP("STOCK_DATA", l);
}

void clsZorSocketSend::DemandStateFromBuddy(const QString& BuddyEmailAddress) {
    frmZorSock* f = ready();
    if (!f) return;
    const auto& s = state();
    f->SendToBuddyUDP("DMND_STATE",
                      line({"DMNDSTATE", s.myEmail, s.statusWord, s.myIP, QString::number(s.listenerPort),
                            QString::number(s.myUDPPort), FieldText(s.developerName), "2.1", ""}),
                      BuddyEmailAddress);
}

void clsZorSocketSend::PingBuddy(const QString& BuddyEmailAddress) {
    frmZorSock* f = ready();
    if (!f) return;
    f->SendToBuddyUDP("PINGBUDDY", line({"PINGBUDDY", state().myIP, QString::number(state().myUDPPort)}),
                      BuddyEmailAddress);
}

void clsZorSocketSend::SendToBuddyTCP(const QString& MsgType, const QString& StringToBuddy,
                                      const QString& BuddyEmailAddress) {
    if (frmZorSock* f = state().frm) f->SendToBuddyTCP(MsgType, StringToBuddy, BuddyEmailAddress, false);
}

void clsZorSocketSend::TerminateSendToBuddy() { state().peerAbort = true; }

void clsZorSocketSend::SendFTPPutRequest(const QString& ToEmailAddress, int NFiles, const QStringList& FileList,
                                         const QString& TotalBytes) {
    frmZorSock* f = ready();
    if (!f) return;
    auto& s = state();
    s.ftpProgressRecipient = ToEmailAddress;
    const int n = std::clamp(NFiles, 0, int(FileList.size()));
    QStringList fields = {"FTP_PUT", FieldText(s.nickName), s.myEmail, s.myIP, FieldText(TotalBytes),
                          QString::number(n)};
    for (int i = 0; i < n; ++i) fields << FieldText(FileList[i]);
    f->SendToBuddyTCP("FTP_PUT", line(fields), ToEmailAddress, true);
}

bool clsZorSocketSend::AcceptFTPPutRequest(const QString& FromEmailAddress, const QString& MyDir) {
    frmZorSock* f = ready();
    if (!f || modZorSock::SecondEdition()) return false;
    auto& s = state();
    // A password of its own for every accepted offer, and log-ins only from the contact who offered.
    const QString password = newFTPPassword();
    platform::ZorFTPServer& server = f->ZorFTPServer1;
    server.Stop();
    server.setRootFolder(MyDir);
    server.setPort(FTPPort());
    server.setAccount("root", password);
    server.setAllowedClient(f->FindBuddyTCPAddress(FromEmailAddress).ip);
    if (!server.Start() && s.windows) s.windows->ShowSystemMessage(server.LastError());
    const QString l = line({"FTP_ACCEPT", FieldText(s.nickName), s.myEmail, s.myIP, FieldText(MyDir), "root", password});
    f->SendToBuddyTCP("FTP_ACCEPT", l, FromEmailAddress, true, MaskField(l, 7));
    return true;
}

void clsZorSocketSend::StopFTPServer() {
    if (frmZorSock* f = state().frm; f && !modZorSock::SecondEdition()) f->ZorFTPServer1.Stop();
}

bool clsZorSocketSend::FTPLogOn(const QString& TheServerIPAddress, const QString& TheUSer, const QString& ThePass,
                                const QString& TheRemotePath) {
    frmZorSock* f = state().frm;
    return f && f->ZorFTP1.Connect(TheServerIPAddress, TheUSer, ThePass, TheRemotePath, FTPPort());
}

bool clsZorSocketSend::FTPPut(const QString& TheLocalFile) {
    frmZorSock* f = state().frm;
    if (!f) return false;
    state().uploadingTo = state().ftpProgressRecipient;
    const bool ok = f->ZorFTP1.Put(TheLocalFile);
    state().uploadingTo.clear();
    return ok;
}

bool clsZorSocketSend::FTPGet(const QString& TheFTPServer, int TheRemotePort, const QString&, const QString&,
                              const QString& RemoteDIR, const QStringList& RemoteFile, const QString& LocalDIR,
                              const QStringList& LocalFile) {
    frmZorSock* f = state().frm;
    return f && f->ZorFTP1.GetFiles(TheFTPServer, TheRemotePort, RemoteDIR, RemoteFile, LocalDIR, LocalFile, true, 0.75);
}

void clsZorSocketSend::FTPLogOff() {
    if (frmZorSock* f = state().frm) f->ZorFTP1.Close();
}

void clsZorSocketSend::LogOnOtherNet(const QString& WhichNet, const QString& UserID, const QString& Pass) {
    frmZorSock* f = state().frm;
    if (!f || WhichNet != "ICQ" || modZorSock::SecondEdition()) return;
    IcqBridge& icq = *f->ZorICQ1;
    icq.setMyUIN(UserID);
    icq.setMyPassword(Pass);
    icq.setICQServerIPAddress(modZorSock::GetSetting("ICQLogOnHost", "icq.mirabilis.com"));
    icq.setICQServerPortNumber(modZorSock::GetSetting("ICQLogOnPort", "4000"));
    icq.LogOnICQ();
}

void clsZorSocketSend::LogOffOtherNet(const QString& WhichNet) {
    frmZorSock* f = state().frm;
    if (f && WhichNet == "ICQ" && !modZorSock::SecondEdition()) f->ZorICQ1->LogOffICQ();
}

void clsZorSocketSend::CheckEmail(const QString& POP3Host, const QString& POP3UserName,
                                  const QString& POP3Password) {
    if (frmZorSock* f = state().frm) f->MailCheck.CheckEmail(POP3Host, POP3UserName, POP3Password);
}

void clsZorSocketSend::SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID,
                                     const QString& AlphaPageMessage, int AlphaPagePort, int TerminatePage) {
    if (frmZorSock* f = state().frm)
        f->Pager.SendAlphaPage(AlphaPageHost, AlphaPageID, AlphaPageMessage, AlphaPagePort, TerminatePage != 0);
}
