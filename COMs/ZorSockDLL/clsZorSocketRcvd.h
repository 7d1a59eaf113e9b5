/*
 * Turns events on the server link into calls on the engine, through static functions that need no
 * instance and keep no data members. A caller hands typed arguments to the forwarder for its
 * event, and the member name and the arguments, packed as variants, go on through the private
 * call(). Since the member is looked up by name at run time, the compiler cannot catch a wrong
 * name, count or order of arguments. AddToMsgHistory stands apart: it writes to the message
 * history.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Everything the server link reports to the engine leaves through these forwarders, each a call by
// member name on the engine's call-back object. A call that fails (no object yet, no such member) is
// skipped: the caller goes on. Lists are passed with position 1 at index 0; tables as one list per row.
class clsZorSocketRcvd {
public:
    using Table = QList<QStringList>;

    static void ForwardMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus);
    // QStringList does not fix a length, so supplying the full fourteen, in order, is up to the
    // caller.
    static void ForwardRcvdGenColor(const QStringList& colours);   // fourteen texts
    static void ForwardSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                   const QString& BuddyEmailAddress);
    // Refusals that clsZorSocketSend::Register makes itself do not pass through here. They go
    // straight to the call-back object with the outcome "ZOR_REGISTER_FAIL" and a note such as
    // "Not Valid Email".
    static void ForwardRcvdRegisterResponse(const QString& Outcome, const QString& Note);
    static void ForwardRcvdLogOnResponse(const QString& Outcome, const QString& Note);
    static void ForwardRcvdRequestToAddToContacts(const QStringList& list);
    static void ForwardRcvdRequestToAddToContactsAccepted(const QStringList& list);
    static void ForwardRcvdRequestToAddToContactsDenied(const QStringList& list);
    // In results the outer index is the row and the inner one the field: the second field of the
    // first row is results[0][1].
    static void ForwardRcvdLookUpResults(bool NoMatch, int Total, const Table& results);
    static void ForwardRcvdMessageFromBuddy(const QStringList& message);
    static void ForwardRcvdWirelessMessageFromBuddy(const QStringList& message);
    static void ForwardRcvdBuddyProfile(const QStringList& profile);
    static void ForwardBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                          const QString& NewStatus, const QString& Network);
    static void ForwardRcvdStockData(const QStringList& values);
    static void ForwardRcvdTextMsgFromSystem(const QStringList& list);
    // Rows travels beside the table and the signature does not tie it to contacts.size(), so the
    // caller must keep the two in step.
    static void ForwardRcvdContacts(int Rows, const Table& contacts, const QString& SenderEmail,
                                    const QString& SenderFirstName, const QString& SenderLastName);
    static void ForwardRcvdMsgFromSystem(const QStringList& message);
    static void ForwardRcvdBuddyState(const QString& Line);
    static void ForwardRcvdBuddyInfo(const QString& Line);
    static void ForwardRcvdMktURL(const QString& URL);
    // Takes the same four texts in the same order as ForwardRcvdAlphaPageOutcome. They share one
    // type, so two swapped arguments still compile.
    static void ForwardCheckEmailOutCome(const QString& Label, const QString& Outcome, const QString& Note,
                                         const QString& Email);
    // The socket set-up in clsZorSocketSend announces its own completion directly on the call-back
    // object, with the listener's local address, and not by this forwarder.
    static void ForwardInitializeComplete(const QString& IPAddress);
    static void ForwardIPAddressUpdate(const QString& Email, const QString& IPAddress, const QString& Version,
                                       const QString& AppName, const QString& Developer);
    static void ForwardRcvdChangePasswordResponse(const QString& Result, const QString& Note);
    static void ForwardRcvdZorStrings(const QString& SenderEmail, const QString& NickName, const QStringList& list);
    static void ForwardRcvdGoToURL(const QString& URL, const QString& Password);
    static void ForwardRcvdGoOffline();
    static void ForwardRcvdAlphaPageOutcome(const QString& Label, const QString& Outcome, const QString& Note,
                                            const QString& Email);
    static void ForwardRcvdPageProviders(const Table& providers);
    static void ForwardRcvdPingReply();
    static void ForwardRcvdGenParams(const QStringList& list);
    // Port is passed as text, so a value that is not a number is not caught by the signature.
    static void ForwardRcvdChatInvite(const QString& Email, const QString& NickName, const QString& Port,
                                      const QString& IPAddress);
    static void ForwardRcvdShowSendMsgForm(const QString& Email, const QString& NickName);
    static void ForwardRcvdGetProfile(const QString& Email);
    static void ForwardRcvdAuthAdd(const QString& Email, const QString& NickName);
    static void ForwardRcvdCaptureMe(const QString& WindowHandle, const QString& UDPPort);
    static void ForwardRcvdReleaseMe(const QString& WindowHandle);
    static void ForwardRcvdVoiceChatInvite(const QStringList& eight);
    static void ForwardRcvdSlntBdyAdd(const QStringList& list);
    static void ForwardRcvdBroadCast(const QString& Line);
    static void ForwardRcvdClientSettings(const QString& Line);
    static void ForwardRcvdFTPPutRequest(const QString& Line);
    static void ForwardRcvdFTPAcceptRequest(const QString& Line);
    static void ForwardFTPTransferStarted(const QString& LocalFile);
    static void ForwardFTPFinished(const QString& LocalFile);
    // The byte counts are 64-bit because a large file overflows an int: 3 GB is 3221225472 bytes,
    // above the int limit of 2147483647.
    static void ForwardFTPTransferring(const QString& FileName, qint64 BytesSoFar, qint64 TotalBytes);
    static void ForwardRcvdWhoList(const QString& Line);
    static void ForwardRcvdCallInfo(const QString& Line);
    static void ForwardRcvdCallState(const QString& Line);
    static void ForwardLoggedInOtherNet(const QString& Network, bool LoggedIn);
    static void ForwardLoggedOFFOtherNet(const QString& Network);
    static void ForwardLogInError(const QString& Network);
    static void ForwardRcvdMsgBox(const QString& Title, const QString& Content);
    static void ForwardRcvdPListOKToMOD(const QString& ListName, const QString& ListPassword,
                                        const QString& CreatorEmail, const Table& people);
    static void ForwardRcvdUNKN(const QString& Line);
    static void ForwardRcvdRefreshGraphics(const QStringList& names);
    // The seven flags are told apart by position alone, and the list type does not enforce their
    // number.
    static void ForwardRcvdGenProps(const QString& MenuStyle, const QList<bool>& sevenFlags, const QString& Trailer,
                                    bool ShowHeaderPicture, bool IncludeQuickPage, const QStringList& list);
    // Has no Forward prefix, so a search for that prefix misses it.
    static void RcvdAllowInvites(bool YesAllow);
    static void ForwardRcvdWirelessEnabled(bool Enabled);
    static void ForwardRcvdWebIMRequest(const QString& Email, const QString& NickName);

    // Writes a received message's record into the message history.
    static void AddToMsgHistory(const QString& record);

private:
    // The order of args is the order of the member's parameters, so a change to an engine member's
    // name or parameters has to be repeated in the matching forwarder.
    static bool call(const char* member, const QVariantList& args);
};
