// The command object's lines to the server and to contacts: contacts, look-ups, profile, people lists,
// messages, mail, files, application strings and other networks.
#include <QRandomGenerator>

#include "AddressMarkers.h"
#include "MsgHistory.h"
#include "ZorSockCallBack.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "ZorSockLink.h"
#include "ZorWire.h"
#include "modZorSock.h"

using ZorWire::FieldText;
using modZorSock::MaskField;

namespace {

using ZorWire::Line;

// The commands below reach the connection, peers, files and discovery objects through this one
// shared instance, so they all see the same state.
ZorSockLink& link() { return ZorSockLink::instance(); }
// Read-only view of the session. The one command here that changes session data to record an
// accepted contact goes through link().session instead.
const Session& session() { return ZorSockLink::instance().session; }

// The hidden window when the link is initialised, else null: such commands do nothing.
frmZorSock* ready() { return session().initialised ? link().window() : nullptr; }

// With no ready() window the line is dropped and the caller is not told. The arguments are built
// before that test, so a caller's Line(...) runs in either case. A command whose line holds a
// password passes a masked copy of the line as the note; the others leave it null.
void toServer(const QString& label, const QString& text, const QString& note = QString()) {
    if (ready()) link().connection.SendToServerTCP(label, text, note);
}

// A line carrying a password goes nowhere when the password would shift its fields.
bool passwordFits(const QString& label, const QString& password) {
    // The refusal is reported under the command's own label as ZOR_SEND_FAIL, but only once the
    // link is initialised. Before that the command ends as silently as in toServer.
    if (Session::AcceptablePassword(password)) return true;
    if (ready()) link().callBack().FromZorSockSendOutcome(label, "ZOR_SEND_FAIL", "Send Unk Error", QString());
    return false;
}

// Used twice: to choose the word of a message sent through the server, and to keep such a message
// off the direct route. Both places compare with ==, so a difference in case makes it an ordinary
// address.
QString problemReportAddress() { return modZorSock::GetSetting("BugReportAddress", "bugs@zorvan.com"); }

// The fields after the word of a message line, sent direct or through the server.
QStringList messageFields(const QString& text, const QString& to, const QString& url) {
    // Gives eleven fields, so with the word in front the text is field 2, the recipient 11 and the
    // sender's nick 12. The text is the one argument taken as it stands: the caller must already
    // have passed it through FieldText or MessageText, since the routes differ in which they use.
    // The url and the recipient are cleaned here.
    const Session& s = session();
    return {text, s.myEmail, FieldText(s.firstName), FieldText(s.lastName), s.myIP, QString::number(s.listenerPort),
            modZorSock::NowDate(), modZorSock::NowTime(), FieldText(url), FieldText(to), FieldText(s.nickName)};
}


}  // namespace

int clsZorSocketSend::FTPPort() { return FileTransfer::FTPPort(); }

int clsZorSocketSend::ListenerPort() { return session().listenerPort; }

void clsZorSocketSend::GetBuddyInfo(const QString& BuddyEmailAddress) {
    if (ready()) link().connection.GetBuddyInfo(BuddyEmailAddress);
}

// Two separate requests go out, first the profile line and then the contact's connection details
// through GetBuddyInfo. Each makes its own ready() test.
void clsZorSocketSend::GetBuddysProfile(const QString& BuddyEmailAddress) {
    toServer("BUDDY_PROFILE", Line({"GETPROFILE", FieldText(BuddyEmailAddress), session().myEmail}));
    GetBuddyInfo(BuddyEmailAddress);
}

// WhichNet chooses the route. An empty name sends an AUTHADD line to the server, "ICQ" in the
// first edition goes to the bridge, and any other value ends the call without sending.
void clsZorSocketSend::RequestToAddToContacts(const QString& NewBuddyEmailAddress, const QString& NewBuddyFirstName,
                                              const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                              const QString& RequestReason, const QString& WhichNet) {
    frmZorSock* f = ready();
    if (!f) return;
    // The edition is tested before ZorICQ1 is dereferenced, here and in the other ICQ commands.
    // Keep that order, because the bridge belongs to the first edition.
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        f->ZorICQ1->RequestToAddUser(NewBuddyEmailAddress, RequestReason, NewBuddyNickName);
        return;
    }
    // "ICQ" itself arrives here in the second edition and is dropped like an unknown network, so
    // an identifier from another network is not sent to this server as an e-mail address.
    if (!WhichNet.isEmpty()) return;
    const Session& s = session();
    // The line mixes two sets of names: fields 3, 4 and 12 are the sender's first name, last name
    // and nick, while 7, 8 and 11 are those entered for the new contact. Swapping them would still
    // give a line of the right length.
    toServer("AUTH_ADD", Line({"AUTHADD", FieldText(NewBuddyEmailAddress), FieldText(s.firstName),
                               FieldText(s.lastName), s.myEmail, FieldText(RequestReason), FieldText(NewBuddyFirstName),
                               FieldText(NewBuddyLastName), modZorSock::NowDate(), modZorSock::NowTime(),
                               FieldText(NewBuddyNickName), FieldText(s.nickName)}));
}

namespace {
// Builds the common form of both answers; only the word in field 1 differs. The answering user
// comes first as address, nick, first and last name (fields 2 to 5), the requestor after the
// reason as address, first, last and nick (fields 9 to 12). The nick therefore stands at a
// different place in each group.
QString answerLine(const QString& word, const QString& requestor, const QString& first, const QString& last,
                   const QString& nick, const QString& reason) {
    const Session& s = session();
    return Line({word, s.myEmail, FieldText(s.nickName), FieldText(s.firstName), FieldText(s.lastName),
                 modZorSock::NowDate(), modZorSock::NowTime(), FieldText(reason), FieldText(requestor), FieldText(first),
                 FieldText(last), FieldText(nick)});
}
}  // namespace

void clsZorSocketSend::IAcceptRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                                           const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                           const QString& AcceptReason) {
    // Tested here although toServer tests it too: without this return the contact table would gain
    // a row for an acceptance that was not sent.
    if (!ready()) return;
    toServer("AUTH_ACCEPT", answerLine("AUTHACCEPT", RequestorsEmailAddress, NewBuddyFirstName, NewBuddyLastName,
                                       NewBuddyNickName, AcceptReason));
    // The new contact gets a row of its own; an existing contact's row is never overwritten.
    ContactTable& t = link().session.contacts;
    // A result of 0 counts as no match. Case is ignored, so a request from ANN finds an existing
    // row for ann and adds no second one.
    if (t.find(RequestorsEmailAddress, Qt::CaseInsensitive) == 0) t.append(RequestorsEmailAddress);
}

void clsZorSocketSend::IDenyRequestToAdd(const QString& RequestorsEmailAddress, const QString& NewBuddyFirstName,
                                         const QString& NewBuddyLastName, const QString& NewBuddyNickName,
                                         const QString& DenyReason) {
    if (!ready()) return;
    toServer("AUTH_DENY", answerLine("AUTHDENY", RequestorsEmailAddress, NewBuddyFirstName, NewBuddyLastName,
                                     NewBuddyNickName, DenyReason));
    link().session.contacts.append(RequestorsEmailAddress);
}

void clsZorSocketSend::SendContacts(const QString& BuddyEmailAddress, const QVector<QStringList>& BuddyEmailList) {
    frmZorSock* f = ready();
    if (!f) return;
    // The rows are counted before anything is sent because each line carries the total. Counting
    // stops at the first row whose fourth column is empty, or at 1000 rows. value(3) gives an
    // empty string for a row that is too short, so such a row ends the list as well. With five
    // rows of which the third has no fourth column, n is 2 and the last three rows are not sent.
    int n = 0;
    while (n < BuddyEmailList.size() && n < 1000 && !BuddyEmailList[n].value(3).isEmpty()) ++n;
    const Session& s = session();
    // k is the one-based position sent in field 3, while the list itself counts from 0. For n = 2
    // the lines carry "2, 1" and "2, 2" in fields 2 and 3.
    for (int k = 1; k <= n; ++k) {
        const QStringList& row = BuddyEmailList[k - 1];
        const QString l = Line({"CONTACTS", QString::number(n), QString::number(k), FieldText(row.value(0)),
                                FieldText(row.value(1)), FieldText(row.value(2)), FieldText(row.value(3)), s.myEmail,
                                FieldText(s.firstName), FieldText(s.lastName)});
        // The window is looked up again before each line rather than trusting f, so the rest of
        // the list is dropped once the window has gone.
        if (!link().window()) return;
        link().peers.SendToBuddyTCP("CONTACTS", l, BuddyEmailAddress, false);
    }
}

void clsZorSocketSend::LookUpByNick(const QString& LookUpNick) {
    // The three look-ups share the word LOOKUP; field 2 tells them apart as NICK, EMAIL or NAME.
    toServer("LOOKUP_NICK", Line({"LOOKUP", "NICK", FieldText(LookUpNick), session().myEmail}));
}

// Follows the same choice of network as RequestToAddToContacts, with an empty WhichNet meaning the
// server.
void clsZorSocketSend::LookUpByEmailAddress(const QString& LookUpEmailAddress, const QString& WhichNet) {
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        // The ICQ search needs just the window, not an initialised session, so it can run when the
        // server look-up below would be dropped.
        if (frmZorSock* f = link().window()) {
            // An "@" anywhere makes the text an e-mail search. Everything else, an empty text
            // included, is handed on as a UIN.
            if (LookUpEmailAddress.contains('@')) f->ZorICQ1->SearchForEmailAddress(LookUpEmailAddress);
            else f->ZorICQ1->SearchForUIN(LookUpEmailAddress);
        }
        return;
    }
    if (!WhichNet.isEmpty()) return;
    toServer("LOOKUP_EMAIL", Line({"LOOKUP", "EMAIL", FieldText(LookUpEmailAddress), session().myEmail}));
}

// The parameters come last name first, but the line carries the first name first.
void clsZorSocketSend::LookUpByName(const QString& LookUpLastName, const QString& LookUpFirstName) {
    toServer("LOOKUP_NAME",
             Line({"LOOKUP", "NAME", FieldText(LookUpFirstName), FieldText(LookUpLastName), session().myEmail}));
}

void clsZorSocketSend::AddFutureWatchEmail(const QString& FutureWatchEmailAddress) {
    const Session& s = session();
    // The three empty strings hold fields 6 to 8 open, so that the date and time stay at fields 9
    // and 10.
    toServer("FUTURE_WATCH", Line({"FU_EMAIL", FieldText(FutureWatchEmailAddress), FieldText(s.firstName),
                                   FieldText(s.lastName), s.myEmail, "", "", "", modZorSock::NowDate(),
                                   modZorSock::NowTime()}));
}

void clsZorSocketSend::SendInvitationEmail(const QString& EmailAddressToInvite, const QString& EmailNoteToInclude) {
    const Session& s = session();
    // Two notes travel in this line: the one given by the caller in field 6, and the session's
    // inviteNote in field 10, after the session's invite link.
    toServer("INVITE_EMAIL", Line({"SENDEMAIL", FieldText(EmailAddressToInvite), s.myEmail, FieldText(s.firstName),
                                   FieldText(s.lastName), FieldText(EmailNoteToInclude), modZorSock::NowDate(),
                                   modZorSock::NowTime(), FieldText(s.inviteLink), FieldText(s.inviteNote)}));
}

// The address in field 2 is the caller's argument, not session().myEmail. Fields left empty are
// still sent, which keeps the comments at field 11 and the delivery choice at field 17. An empty
// WirelessDelivery is the exception and goes out as "0".
void clsZorSocketSend::UpdateMyProfile(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                                       const QString& LastName, const QString& City, const QString& Country,
                                       const QString& Age, const QString& Gender, const QString& Homepage,
                                       const QString& Comments, const QString& Telephone, const QString& eZIP1,
                                       const QString& eZIP2, const QString& eZIP3, const QString& WirelessEmail,
                                       const QString& WirelessDelivery) {
    // The comments keep their line breaks, as CR LF so that they cannot end the line.
    toServer("PROFILE_UPADTE",
             Line({"PROFILEUPDATE", FieldText(EmailAddress), FieldText(NickName), FieldText(FirstName),
                   FieldText(LastName), FieldText(City), FieldText(Country), FieldText(Age), FieldText(Gender),
                   FieldText(Homepage), modZorSock::MessageText(Comments), FieldText(Telephone), FieldText(eZIP1),
                   FieldText(eZIP2), FieldText(eZIP3), FieldText(WirelessEmail),
                   WirelessDelivery.isEmpty() ? "0" : FieldText(WirelessDelivery)}));
}

void clsZorSocketSend::ChangePassword(const QString& OldPassword, const QString& NewPassword) {
    // Both passwords are put in the line unchanged, so both must pass this test first. The ||
    // stops at the first misfit, which means one failure report even when neither fits.
    if (!passwordFits("CHANGE_PASSWORD", OldPassword) || !passwordFits("CHANGE_PASSWORD", NewPassword)) return;
    const QString l = Line({"CHNGPSWD", session().myEmail, OldPassword, NewPassword});
    // Fields count from 1 with the word itself as the first, so the old password is field 3 and
    // the new one field 4. Both are masked in the note, the inner call's result feeding the outer
    // one.
    toServer("CHANGE_PASSWORD", l, MaskField(MaskField(l, 3), 4));
}

void clsZorSocketSend::PListGetMine() { toServer("PLISTGETMINE", Line({"PLISTGETMINE", session().myEmail})); }

void clsZorSocketSend::PListAdd(const QString& PListName, const QString& PListPassword) {
    if (!passwordFits("PLISTADD", PListPassword)) return;
    // The list's name is cleaned by FieldText, but the password is not, since a changed password
    // would no longer match. That is why a misfit is refused beforehand.
    const QString l = Line({"PLISTADD", session().myEmail, FieldText(PListName), PListPassword});
    toServer("PLISTADD", l, MaskField(l, 4));
}

void clsZorSocketSend::PListCreate(const QString& PListName, const QString& PListPassword, const QString& Description,
                                   const QString& AnyOne) {
    if (!passwordFits("PLISTCREATE", PListPassword)) return;
    const QString l = Line({"PLISTCREATE", session().myEmail, FieldText(PListName), PListPassword,
                            FieldText(Description), FieldText(AnyOne)});
    // The password is field 4 in each PLIST line that has one. A field inserted before it must
    // move the mask number too, or the note would carry the password in clear.
    toServer("PLISTCREATE", l, MaskField(l, 4));
}

void clsZorSocketSend::PListAskToMod(const QString& PListName, const QString& PListPassword) {
    if (!passwordFits("PLISTASKTOMOD", PListPassword)) return;
    const QString l = Line({"PLISTASKTOMOD", session().myEmail, FieldText(PListName), PListPassword});
    toServer("PLISTASKTOMOD", l, MaskField(l, 4));
}

void clsZorSocketSend::PListMOD(const QString& PListName, const QString& PListPassword,
                                const QString& CommaSepEmailList) {
    if (!passwordFits("PLISTMOD", PListPassword)) return;
    // The whole comma-separated list travels as a single field behind the password.
    const QString l = Line({"PLISTMOD", session().myEmail, FieldText(PListName), PListPassword,
                            FieldText(CommaSepEmailList)});
    toServer("PLISTMOD", l, MaskField(l, 4));
}

void clsZorSocketSend::GetListsIAmOn() {
    // Needs the window but not an initialised session, and so calls the connection directly:
    // toServer would drop the line before initialisation. The || order matters, as the password is
    // not examined or reported on when there is no window.
    if (!link().window() || !passwordFits("WHOLIST", session().password)) return;
    const QString l = Line({"WHOLIST", session().myEmail, session().password});
    // This line has no list name, so the password is field 3 here and not 4.
    link().connection.SendToServerTCP("WHOLIST", l, MaskField(l, 3));
}

void clsZorSocketSend::SendBuddyMessageViaServer(const QString& BuddyEmailAddress, const QString& MessageText,
                                                 const QString& MessageURL) {
    // Only the word changes for a problem report; the fields after it are the same as for any
    // other message.
    const QString word = BuddyEmailAddress == problemReportAddress() ? "BUGREPORT" : "BUDDYMSG";
    toServer("BUDDY_MSG_VIA_SERVER",
             Line(QStringList{word} + messageFields(FieldText(MessageText), BuddyEmailAddress, MessageURL)));
}

// The route is settled in a fixed order: the ICQ bridge, then the server if the session sends all
// messages that way, then the server for special recipients, and last the direct connection. Any
// other network name ends the call before a history record is made.
void clsZorSocketSend::SendBuddyMessageDirect(const QString& BuddyEmailAddress, const QString& MessageText,
                                              const QString& MessageURL, const QString& WhichNet) {
    frmZorSock* f = ready();
    if (!f) return;
    if (WhichNet == "ICQ" && !modZorSock::SecondEdition()) {
        f->ZorICQ1->SendMessageToBuddy(BuddyEmailAddress, MessageText, MessageURL);
        return;
    }
    if (!WhichNet.isEmpty()) return;
    if (session().messagesThroughServer) {
        SendBuddyMessageViaServer(BuddyEmailAddress, MessageText, MessageURL);
        // A message with a url but no text leaves no record in the history.
        if (!MessageText.isEmpty()) MsgHistory::Insert(MsgHistory::SentRecord(BuddyEmailAddress, MessageText));
        return;
    }
    // These recipients go through the server even when direct sending is on. This branch returns
    // before the history record below.
    if (AddressMarkers::IsWebVisitor(BuddyEmailAddress) || BuddyEmailAddress == problemReportAddress() ||
        AddressMarkers::IsCustSvcAddress(BuddyEmailAddress)) {
        SendBuddyMessageViaServer(BuddyEmailAddress, MessageText, MessageURL);
        return;
    }
    // Recorded before the line is handed over, so the history shows what was sent by the user and
    // not what was delivered.
    if (!MessageText.isEmpty()) MsgHistory::Insert(MsgHistory::SentRecord(BuddyEmailAddress, MessageText));
    const QString l =
        Line(QStringList{"BUDDYMSG"} + messageFields(modZorSock::MessageText(MessageText), BuddyEmailAddress, MessageURL));
    // The window is asked for again here, after the history call, instead of relying on the test
    // at the top.
    if (link().window()) link().peers.SendToBuddyTCP("BUDDY_MSG_DIRECT", l, BuddyEmailAddress, false);
}

void clsZorSocketSend::SendBuddyMessageToWireless(const QString& BuddyWirelessEmailAddress, const QString& MessageText,
                                                  const QString& MessageURL, const QString& RecipientName,
                                                  const QString& DeliveryDateTime) {
    // Must come before the history record; otherwise a message that toServer drops would still
    // appear as sent.
    if (!ready()) return;
    if (!MessageText.isEmpty()) MsgHistory::Insert(MsgHistory::SentRecord(BuddyWirelessEmailAddress, MessageText));
    // The two extra fields follow the eleven common ones, which puts the recipient's name at field
    // 13 and the delivery time at field 14.
    toServer("BUDDY_MSG_DIRECT",
             Line(QStringList{"BUDDYMSGWIRELESS"} +
                  messageFields(modZorSock::MessageText(MessageText), BuddyWirelessEmailAddress, MessageURL) +
                  QStringList{FieldText(RecipientName), FieldText(DeliveryDateTime)}));
}

// The sender's names are taken from the arguments and may differ from the session's, while the
// sender's address is the session's own.
void clsZorSocketSend::SendJettoEmail(const QString& ToEmailAddress, const QString& EmailText,
                                      const QString& EmailSubject, const QString& MyNick, const QString& MyFirst,
                                      const QString& MyLast) {
    toServer("SENDJETTOMAIL", Line({"SENDJETTOMAIL", FieldText(ToEmailAddress), session().myEmail, FieldText(MyFirst),
                                    FieldText(MyLast), FieldText(EmailSubject), FieldText(EmailText),
                                    modZorSock::NowDate(), modZorSock::NowTime(), FieldText(MyNick)}));
}

void clsZorSocketSend::SendWebRequestReply(const QString& WebEmailAddress, bool AcceptIt) {
    toServer("WEBREQRPLY", Line({"WEBREQRPLY", FieldText(WebEmailAddress), FieldText(session().nickName),
                                 session().myEmail, AcceptIt ? "1" : "0"}));
}

void clsZorSocketSend::SendZorStrings(const QString& TransPortMethod, bool ToZorServer,
                                      const QString& BuddyEmailAddress, const QString& StringToSend) {
    frmZorSock* f = ready();
    if (!f) return;
    if (!f) return;
    // StringToSend goes out as given, without Line or FieldText, so the caller must supply a
    // complete line. TransPortMethod counts only for a contact, and the match is exact: "tcp" or
    // an empty string means UDP.
    if (ToZorServer) link().connection.SendToServerTCP("ZOR_STRINGS", StringToSend);
    else if (TransPortMethod == "TCP") link().peers.SendToBuddyTCP("ZOR_STRINGS", StringToSend, BuddyEmailAddress, false);
    else link().peers.SendToBuddyUDP("ZOR_STRINGS", StringToSend, BuddyEmailAddress);
}

void clsZorSocketSend::GetStockData() {
    frmZorSock* f = ready();
    if (!f) return;
    const QString l = Line({"MKTDATA", session().myEmail});
    // The same line goes by TCP when a proxy is present and as a UDP datagram otherwise.
    if (session().proxyPresent) link().connection.SendToServerTCP("STOCK_DATA", l);
    else link().connection.SendToServerUDP("STOCK_DATA", l);
}

void clsZorSocketSend::DemandStateFromBuddy(const QString& BuddyEmailAddress) {
    frmZorSock* f = ready();
    if (!f) return;
    const Session& s = session();
    // The demand also tells the contact this side's own state: status word, IP address, listener
    // port and UDP port.
    link().peers.SendToBuddyUDP("DMND_STATE",
                      Line({"DMNDSTATE", s.myEmail, s.statusWord, s.myIP, QString::number(s.listenerPort),
                            QString::number(s.myUDPPort), FieldText(s.developerName), "2.1", ""}),
                      BuddyEmailAddress);
}

void clsZorSocketSend::PingBuddy(const QString& BuddyEmailAddress) {
    frmZorSock* f = ready();
    if (!f) return;
    // Carries the IP address and UDP port alone; unlike DMNDSTATE it does not name the sender.
    link().peers.SendToBuddyUDP("PINGBUDDY", Line({"PINGBUDDY", session().myIP, QString::number(session().myUDPPort)}),
                      BuddyEmailAddress);
}

void clsZorSocketSend::SendToBuddyTCP(const QString& MsgType, const QString& StringToBuddy,
                                      const QString& BuddyEmailAddress) {
    // Asks for the window only, so unlike SendZorStrings it also passes a line on before the
    // session is initialised. The text is sent as given.
    if (link().window()) link().peers.SendToBuddyTCP(MsgType, StringToBuddy, BuddyEmailAddress, false);
}

void clsZorSocketSend::TerminateSendToBuddy() { link().peers.TerminateSendToBuddy(); }

// This and the other file commands hand their arguments straight to link().files without a ready()
// test, so any condition on the link's state has to be kept there.
void clsZorSocketSend::SendFTPPutRequest(const QString& ToEmailAddress, int NFiles, const QStringList& FileList,
                                         const QString& TotalBytes) {
    link().files.SendFTPPutRequest(ToEmailAddress, NFiles, FileList, TotalBytes);
}

bool clsZorSocketSend::AcceptFTPPutRequest(const QString& FromEmailAddress, const QString& MyDir) {
    return link().files.AcceptFTPPutRequest(FromEmailAddress, MyDir);
}

void clsZorSocketSend::StopFTPServer() { link().files.StopFTPServer(); }

bool clsZorSocketSend::FTPLogOn(const QString& TheServerIPAddress, const QString& TheUSer, const QString& ThePass,
                                const QString& TheRemotePath) {
    return link().files.FTPLogOn(TheServerIPAddress, TheUSer, ThePass, TheRemotePath);
}

bool clsZorSocketSend::FTPPut(const QString& TheLocalFile) { return link().files.FTPPut(TheLocalFile); }

// The two unnamed arguments keep the signature complete but are not passed on.
bool clsZorSocketSend::FTPGet(const QString& TheFTPServer, int TheRemotePort, const QString&, const QString&,
                              const QString& RemoteDIR, const QStringList& RemoteFile, const QString& LocalDIR,
                              const QStringList& LocalFile) {
    return link().files.FTPGet(TheFTPServer, TheRemotePort, RemoteDIR, RemoteFile, LocalDIR, LocalFile);
}

void clsZorSocketSend::FTPLogOff() { link().files.FTPLogOff(); }

void clsZorSocketSend::LogOnOtherNet(const QString& WhichNet, const QString& UserID, const QString& Pass) {
    frmZorSock* f = link().window();
    if (!f || WhichNet != "ICQ" || modZorSock::SecondEdition()) return;
    IcqBridge& icq = *f->ZorICQ1;
    // The number, password, host and port must all be set before LogOnICQ is called. Host and port
    // are read from the settings at each log-on, so a changed setting takes effect the next time.
    icq.setMyUIN(UserID);
    icq.setMyPassword(Pass);
    icq.setICQServerIPAddress(modZorSock::GetSetting("ICQLogOnHost", "icq.mirabilis.com"));
    icq.setICQServerPortNumber(modZorSock::GetSetting("ICQLogOnPort", "4000"));
    icq.LogOnICQ();
}

void clsZorSocketSend::LogOffOtherNet(const QString& WhichNet) {
    frmZorSock* f = link().window();
    if (f && WhichNet == "ICQ" && !modZorSock::SecondEdition()) f->ZorICQ1->LogOffICQ();
}

void clsZorSocketSend::CheckEmail(const QString& POP3Host, const QString& POP3UserName,
                                  const QString& POP3Password) {
    // The mail checker is a member of the hidden window, so without that window the request ends
    // here and the caller gets no answer.
    if (frmZorSock* f = link().window()) f->MailCheck.CheckEmail(POP3Host, POP3UserName, POP3Password);
}

void clsZorSocketSend::SendAlphaPage(const QString& AlphaPageHost, const QString& AlphaPageID,
                                     const QString& AlphaPageMessage, int AlphaPagePort, int TerminatePage) {
    // Any TerminatePage other than 0 counts as true.
    if (frmZorSock* f = link().window())
        f->Pager.SendAlphaPage(AlphaPageHost, AlphaPageID, AlphaPageMessage, AlphaPagePort, TerminatePage != 0);
}

void clsZorSocketSend::BroadcastDiscovery(const QString& word) {
    if (ready()) link().discovery.BroadcastDiscovery(word);
}
