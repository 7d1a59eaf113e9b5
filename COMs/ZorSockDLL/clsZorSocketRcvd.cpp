/*
 * Turns the link's events into calls on the engine's call-back object, found by member name at run
 * time. The Forward methods put their arguments in the order the target member declares and give
 * them to call(), which passes name and arguments to platform::CallByName. Records that are spread
 * over single arguments are padded with empty text, so a short record still fills the whole
 * parameter list. Some methods do more: the two buddy message methods write to the message history
 * first, and two of the network methods drop events by network name.
 */
#include "clsZorSocketRcvd.h"

#include "MsgHistory.h"
#include "modZorSock.h"
#include "platform/CallByName.h"

namespace {
// Positions of a 1-based list as call arguments; a position the list does not hold is empty.
QVariantList at(const QStringList& list, std::initializer_list<int> positions) {
    QVariantList args;
    // Positions count from 1 and value() from 0, hence p - 1. value() gives an empty string for an
    // index outside the list, where operator[] would be invalid, so the result has one entry for
    // each position asked for.
    for (int p : positions) args << list.value(p - 1);
    return args;
}
// Takes positions 1 to n in order: a list of 5 with n = 7 gives five values and two empty strings,
// and entries past n are dropped. The n a caller passes has to match the number of parameters of
// the member it names.
QVariantList first(const QStringList& list, int n) {
    QVariantList args;
    for (int p = 0; p < n; ++p) args << list.value(p);
    return args;
}
// Wraps the whole table in one QVariant, so it travels as a single argument and is not spread out
// row by row.
QVariant table(const clsZorSocketRcvd::Table& t) { return QVariant::fromValue(t); }
}  // namespace

// The object is read from the shared state at each call, so a newly set one gets the next event.
// The member is only text here: a misspelt name compiles and shows up only at run time. The
// methods below do not look at the result, so a call that fails passes unnoticed by whoever
// forwarded the event.
bool clsZorSocketRcvd::call(const char* member, const QVariantList& args) {
    return platform::CallByName(modZorSock::state().callBack, QString::fromLatin1(member), args);
}

void clsZorSocketRcvd::AddToMsgHistory(const QString& record) { MsgHistory::Insert(record); }

void clsZorSocketRcvd::ForwardMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {
    call("FromZorSockMyStatusChanged", {PreviousStatus, NewStatus});
}

// Fourteen is the number of parameters of FromZorSockRcvdGenColor; a longer list is cut there.
void clsZorSocketRcvd::ForwardRcvdGenColor(const QStringList& colours) {
    call("FromZorSockRcvdGenColor", first(colours, 14));
}

void clsZorSocketRcvd::ForwardSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                          const QString& BuddyEmailAddress) {
    call("FromZorSockSendOutcome", {MsgType, Outcome, Note, BuddyEmailAddress});
}

void clsZorSocketRcvd::ForwardRcvdRegisterResponse(const QString& Outcome, const QString& Note) {
    call("FromZorSockRcvdRegisterResponse", {Outcome, Note});
}

void clsZorSocketRcvd::ForwardRcvdLogOnResponse(const QString& Outcome, const QString& Note) {
    call("FromZorSockRcvdLogOnResponse", {Outcome, Note});
}

// The request, its acceptance and its denial share one seven-field layout, address first and
// reason last, already in the order of the target's parameters, so no reordering is needed.
void clsZorSocketRcvd::ForwardRcvdRequestToAddToContacts(const QStringList& list) {
    call("FromZorSockRcvdRequestToAddToContacts", first(list, 7));
}

void clsZorSocketRcvd::ForwardRcvdRequestToAddToContactsAccepted(const QStringList& list) {
    call("FromZorSockRcvdRequestToAddToContactsAccepted", first(list, 7));
}

void clsZorSocketRcvd::ForwardRcvdRequestToAddToContactsDenied(const QStringList& list) {
    call("FromZorSockRcvdRequestToAddToContactsDenied", first(list, 7));
}

// NoMatch and Total are passed on as given and are not checked against the rows in the table.
void clsZorSocketRcvd::ForwardRcvdLookUpResults(bool NoMatch, int Total, const Table& results) {
    call("FromZorSockRcvdLookUpResults", {NoMatch, Total, table(results)});
}

void clsZorSocketRcvd::ForwardRcvdMessageFromBuddy(const QStringList& message) {
    // Position 1 is the message text. A message without text is still forwarded but leaves no
    // history record. The record is made from the address (position 2), the text and the nickname
    // (position 10), and it is added before the call-back runs.
    if (!message.value(0).isEmpty())
        AddToMsgHistory(MsgHistory::ReceivedRecord(message.value(1), message.value(0), message.value(9)));
    // The record starts with the text, while the target wants it sixth, after address, names, date
    // and time. So position 2 becomes BuddyEmailAddress, 7 and 8 the date and time, 1
    // BuddyMessage, 9 the URL and 10 the nickname; positions 5 and 6 are not passed on.
    call("FromZorSockRcvdMessageFromBuddy", at(message, {2, 3, 4, 7, 8, 1, 9, 10}));
}

void clsZorSocketRcvd::ForwardRcvdWirelessMessageFromBuddy(const QStringList& message) {
    if (!message.value(0).isEmpty())
        AddToMsgHistory(MsgHistory::ReceivedRecord(message.value(1), message.value(0), message.value(9)));
    // The same order as for an ordinary buddy message, with position 11 added as ReplyToAddress. A
    // change to the record's layout has to be made in both methods.
    call("FromZorSockRcvdWirelessMessageFromBuddy", at(message, {2, 3, 4, 7, 8, 1, 9, 10, 11}));
}

// The profile list is already in the order of the target's sixteen parameters.
void clsZorSocketRcvd::ForwardRcvdBuddyProfile(const QStringList& profile) {
    call("FromZorSockRcvdBuddyProfile", first(profile, 16));
}

void clsZorSocketRcvd::ForwardBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                                 const QString& NewStatus, const QString& Network) {
    // Built once, at the first call. The comparison is case-sensitive, so "icq" is dropped just
    // like an unknown name, and nothing reports the drop to the caller.
    static const QStringList networks = {"ICQ", "MSN", "PWW", "YHO", "ZOR"};
    if (!networks.contains(Network)) return;
    call("FromZorSockBuddyStatusChanged", {BuddyEmailAddress, PreviousStatus, NewStatus, Network});
}

// Nine values, three for each of the three indexes, in the order of the target's parameters.
void clsZorSocketRcvd::ForwardRcvdStockData(const QStringList& values) {
    call("FromZorSockRcvdStockData", first(values, 9));
}

void clsZorSocketRcvd::ForwardRcvdTextMsgFromSystem(const QStringList& list) {
    // The braces make an argument list with one entry that holds the whole QStringList, as the
    // target takes a single list. Spreading it with first() would give it several arguments
    // instead.
    call("FromZorSockRcvdTextMsgFromSystem", {list});
}

void clsZorSocketRcvd::ForwardRcvdContacts(int Rows, const Table& contacts, const QString& SenderEmail,
                                           const QString& SenderFirstName, const QString& SenderLastName) {
    call("FromZorSockRcvdContacts", {Rows, table(contacts), SenderEmail, SenderFirstName, SenderLastName});
}

void clsZorSocketRcvd::ForwardRcvdMsgFromSystem(const QStringList& message) {
    // The order of a buddy message without position 10, as the target has no nickname parameter.
    // System messages are not added to the history.
    call("FromZorSockRcvdMsgFromSystem", at(message, {2, 3, 4, 7, 8, 1, 9}));
}

void clsZorSocketRcvd::ForwardRcvdBuddyState(const QString& Line) { call("FromZorSockRcvdBuddyState", {Line}); }
void clsZorSocketRcvd::ForwardRcvdBuddyInfo(const QString& Line) { call("FromZorSockRcvdBuddyInfo", {Line}); }
void clsZorSocketRcvd::ForwardRcvdMktURL(const QString& URL) { call("FromZorSockRcvdMktURL", {URL}); }

// Label arrives as the target's MsgType; arguments are matched by position, not by name.
void clsZorSocketRcvd::ForwardCheckEmailOutCome(const QString& Label, const QString& Outcome, const QString& Note,
                                                const QString& Email) {
    call("FromZorSockCheckEmailOutCome", {Label, Outcome, Note, Email});
}

void clsZorSocketRcvd::ForwardInitializeComplete(const QString& IPAddress) {
    call("FromZorSockInitializeComplete", {IPAddress});
}

void clsZorSocketRcvd::ForwardIPAddressUpdate(const QString& Email, const QString& IPAddress, const QString& Version,
                                              const QString& AppName, const QString& Developer) {
    call("FromZorSockIPAddressUpdate", {Email, IPAddress, Version, AppName, Developer});
}

void clsZorSocketRcvd::ForwardRcvdChangePasswordResponse(const QString& Result, const QString& Note) {
    call("FromZorSockRcvdChangePasswordResponse", {Result, Note});
}

void clsZorSocketRcvd::ForwardRcvdZorStrings(const QString& SenderEmail, const QString& NickName,
                                             const QStringList& list) {
    call("FromZorSockRcvdZorStrings", {SenderEmail, NickName, list});
}

void clsZorSocketRcvd::ForwardRcvdGoToURL(const QString& URL, const QString& Password) {
    call("FromZorSockRcvdGoToURL", {URL, Password});
}

// The target takes no parameters, so the argument list is empty.
void clsZorSocketRcvd::ForwardRcvdGoOffline() { call("FromZorSockRcvdGoOffline", {}); }

void clsZorSocketRcvd::ForwardRcvdAlphaPageOutcome(const QString& Label, const QString& Outcome, const QString& Note,
                                                   const QString& Email) {
    call("FromZorSockRcvdAlphaPageOutcome", {Label, Outcome, Note, Email});
}

// Only the table is passed; the receiver counts the rows itself.
void clsZorSocketRcvd::ForwardRcvdPageProviders(const Table& providers) {
    call("FromZorSockRcvdPageProviders", {table(providers)});
}

void clsZorSocketRcvd::ForwardRcvdPingReply() { call("FromZorSockRcvdPingReply", {}); }

void clsZorSocketRcvd::ForwardRcvdGenParams(const QStringList& list) { call("FromZorSockRcvdGenParams", {list}); }

void clsZorSocketRcvd::ForwardRcvdChatInvite(const QString& Email, const QString& NickName, const QString& Port,
                                             const QString& IPAddress) {
    QVariantList args = {Email, NickName, Port, IPAddress};
    // The target declares thirteen parameters and four are known here, so nine empty strings fill
    // X1 to X9.
    for (int i = 0; i < 9; ++i) args << QString();
    call("FromZorSockRcvdChatInvite", args);
}

void clsZorSocketRcvd::ForwardRcvdShowSendMsgForm(const QString& Email, const QString& NickName) {
    call("FromZorSockRcvdShowSendMsgForm", {Email, NickName});
}

void clsZorSocketRcvd::ForwardRcvdGetProfile(const QString& Email) { call("FromZorSockRcvdGetProfile", {Email}); }

void clsZorSocketRcvd::ForwardRcvdAuthAdd(const QString& Email, const QString& NickName) {
    call("FromZorSockRcvdAuthAdd", {Email, NickName});
}

void clsZorSocketRcvd::ForwardRcvdCaptureMe(const QString& WindowHandle, const QString& UDPPort) {
    call("FromZorSockRcvdCaptureMe", {WindowHandle, UDPPort});
}

void clsZorSocketRcvd::ForwardRcvdReleaseMe(const QString& WindowHandle) {
    call("FromZorSockRcvdReleaseMe", {WindowHandle});
}

// Expects the eight fields in the target's order, the sender's nickname first; missing ones at the
// end arrive empty.
void clsZorSocketRcvd::ForwardRcvdVoiceChatInvite(const QStringList& eight) {
    call("FromZorSockRcvdVoiceChatInvite", first(eight, 8));
}

void clsZorSocketRcvd::ForwardRcvdSlntBdyAdd(const QStringList& list) { call("FromZorSockRcvdSlntBdyAdd", {list}); }
void clsZorSocketRcvd::ForwardRcvdBroadCast(const QString& Line) { call("FromZorSockRcvdBroadCast", {Line}); }

void clsZorSocketRcvd::ForwardRcvdClientSettings(const QString& Line) {
    call("FromZorSockRcvdClientSettings", {Line});
}

void clsZorSocketRcvd::ForwardRcvdFTPPutRequest(const QString& Line) { call("FromZorSockRcvdFTPPutRequest", {Line}); }

void clsZorSocketRcvd::ForwardRcvdFTPAcceptRequest(const QString& Line) {
    call("FromZorSockRcvdFTPAcceptRequest", {Line});
}

void clsZorSocketRcvd::ForwardFTPTransferStarted(const QString& LocalFile) {
    call("FromZorSockFTPTransferStarted", {LocalFile});
}

void clsZorSocketRcvd::ForwardFTPFinished(const QString& LocalFile) { call("FromZorSockFTPFinished", {LocalFile}); }

// The names shift by one on the way: BytesSoFar lands in the target's TotalBytes, and TotalBytes
// in its TheFileTotalBytes. Swapping them to make the names agree would turn progress and size
// around.
void clsZorSocketRcvd::ForwardFTPTransferring(const QString& FileName, qint64 BytesSoFar, qint64 TotalBytes) {
    call("FromZorSockFTPTransferring", {FileName, BytesSoFar, TotalBytes});
}

void clsZorSocketRcvd::ForwardRcvdWhoList(const QString& Line) { call("FromZorSockRcvdWhoList", {Line}); }
void clsZorSocketRcvd::ForwardRcvdCallInfo(const QString& Line) { call("FromZorSockRcvdCallInfo", {Line}); }
void clsZorSocketRcvd::ForwardRcvdCallState(const QString& Line) { call("FromZorSockRcvdCallState", {Line}); }

void clsZorSocketRcvd::ForwardLoggedInOtherNet(const QString& Network, bool LoggedIn) {
    // Other networks are dropped without a call. LoggedIn is passed on as it is, so the target is
    // also told of an ICQ log-on that is false.
    if (Network == "ICQ") call("FromZorSockLoggedInOtherNet", {Network, LoggedIn});
}

// Not filtered by name, unlike ForwardLoggedInOtherNet, so the call-back object can be told of a
// log-off from a network whose log-on was never forwarded.
void clsZorSocketRcvd::ForwardLoggedOFFOtherNet(const QString& Network) {
    call("FromZorSockLoggedOFFOtherNet", {Network});
}

void clsZorSocketRcvd::ForwardLogInError(const QString& Network) { call("FromZorSockLogInError", {Network}); }

void clsZorSocketRcvd::ForwardRcvdMsgBox(const QString& Title, const QString& Content) {
    call("FromZorSockRcvdMsgBox", {Title, Content});
}

// The table of people goes last and without a row count.
void clsZorSocketRcvd::ForwardRcvdPListOKToMOD(const QString& ListName, const QString& ListPassword,
                                               const QString& CreatorEmail, const Table& people) {
    call("FromZorSockRcvdPListOKToMOD", {ListName, ListPassword, CreatorEmail, table(people)});
}

void clsZorSocketRcvd::ForwardRcvdUNKN(const QString& Line) { call("FromZorSockRcvdUNKN", {Line}); }

void clsZorSocketRcvd::ForwardRcvdRefreshGraphics(const QStringList& names) {
    call("FromZorSockRcvdRefreshGraphics", {names});
}

void clsZorSocketRcvd::ForwardRcvdGenProps(const QString& MenuStyle, const QList<bool>& sevenFlags,
                                           const QString& Trailer, bool ShowHeaderPicture, bool IncludeQuickPage,
                                           const QStringList& list) {
    QVariantList args = {MenuStyle};
    // value() gives false for a flag the list lacks, so seven flags go in whatever its length, and
    // the arguments after them keep their places.
    for (int i = 0; i < 7; ++i) args << sevenFlags.value(i);
    // Completes twelve arguments: the menu style, seven flags, the trailer, two more flags and the
    // list, which goes in as one entry.
    args << Trailer << ShowHeaderPicture << IncludeQuickPage << list;
    call("FromZorSockRcvdGenProps", args);
}

// The small s in Zorsock matches the declared member name and must stay in step with it.
void clsZorSocketRcvd::RcvdAllowInvites(bool YesAllow) { call("FromZorsockRcvdAllowInvites", {YesAllow}); }

void clsZorSocketRcvd::ForwardRcvdWirelessEnabled(bool Enabled) { call("FromZorSockRcvdWirelessEnabled", {Enabled}); }

void clsZorSocketRcvd::ForwardRcvdWebIMRequest(const QString& Email, const QString& NickName) {
    call("FromZorSockRcvdWebIMRequest", {Email, NickName});
}
