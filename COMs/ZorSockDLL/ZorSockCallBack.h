/*
 * Declares the events the link reports to its host, with an empty body for each.
 * ZorSockLink::callBack() gives either the object set with setCallBack() or the one from
 * NoCallBack(), so callers raise an event without testing for null. Since nothing here is pure
 * virtual, a method in a derived class whose signature differs slightly compiles and is never
 * called; writing override on it turns that into a compile error. clsZorSocketRcvd names the same
 * members in strings, which no compiler checks, so a renamed or reordered member has to be changed
 * there too.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The members of the engine's call-back object that the server link calls, declared once: the engine's
// clsFromZorSock implements them (each raising its event), and the link calls them directly, so a member
// misspelt on either side does not compile. Each takes the call and does nothing unless overridden, so an
// object that wants only some of them writes only those. Lists are 1-based on the wire: index 0 here is
// position 1; a table is one QStringList per row.
//
// The records a received line carries (messages, profiles, requests, invitations, market data, colours)
// arrive as views into that line, valid only during the call: whatever the engine keeps, it copies with
// toString(). A line read once and dropped then costs no string per field.
class ZorSockCallBack {
public:
    // Virtual, so deleting through a pointer of this type runs the derived destructor. ZorSockLink
    // keeps a plain pointer and does not delete it; it notices a freed object only when that
    // object is also a QObject. Another kind of object has to stay alive until setCallBack() is
    // given something else or null.
    virtual ~ZorSockCallBack() = default;

    // Where a parameter is a const QString& and not a view, keeping it is an ordinary copy that
    // shares the text, and no toString() is needed.
    virtual void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {}
    // Sixteen fields in the order of the profile list, position 1 being EmailAddress and position
    // 16 TheDevHmPg. clsZorSocketRcvd fills positions the list lacks with empty text, so an empty
    // field can mean absent as well as blank.
    virtual void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName,
                                             QStringView FirstName, QStringView LastName, QStringView City,
                                             QStringView State, QStringView Country, QStringView Age,
                                             QStringView Gender, QStringView Telephone, QStringView HomePage,
                                             QStringView Comments, QStringView DateOfPresence,
                                             QStringView TheAppName, QStringView TheDeveloper,
                                             QStringView TheDevHmPg) {}
    // The count and the table are two separate arguments, and clsZorSocketRcvd passes them on
    // without comparing them. Code that indexes rows should take its limit from
    // ContactsArray.size().
    virtual void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                         const QString& SendersEmailAddress, const QString& SendersFirstName,
                                         const QString& SendersLastName) {}
    virtual void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) {}
    // LookUpNoMatch and TotalNumberOfMatches are passed beside the table, not worked out from it,
    // so neither is a safe limit for a loop over the rows.
    virtual void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                              const QList<QStringList>& LookUpResultsArray) {}
    // Has the field order of FromZorSockRcvdMessageFromBuddy: address, first name, last name,
    // date, time, message, URL, nickname. One routine can therefore serve both, as long as the two
    // orders stay the same.
    virtual void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress,
                                                     QStringView AnonymousFirstName,
                                                     QStringView AnonymousLastName,
                                                     QStringView AnonymousDateOfMessage,
                                                     QStringView AnonymousTimeOfMessage,
                                                     QStringView AnonymousMessage, QStringView AnonymousURL,
                                                     QStringView AnonymousNickName) {}
    // A handler that shows the message later, for instance through a queued signal or a timer, has
    // to turn the views into strings before it returns. Date and time come as two separate texts.
    virtual void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                 QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                 QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                 QStringView BuddyURL, QStringView BuddyNickName) {}
    // The eight fields of FromZorSockRcvdMessageFromBuddy in the same order, then ReplyToAddress.
    // clsZorSocketRcvd takes that last one from position 11 of its list, and it is empty when the
    // list is shorter.
    virtual void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress,
                                                         QStringView BuddyFirstName, QStringView BuddyLastName,
                                                         QStringView BuddyDateOfMessage,
                                                         QStringView BuddyTimeOfMessage,
                                                         QStringView BuddyMessage, QStringView BuddyURL,
                                                         QStringView BuddyNickName, QStringView ReplyToAddress) {}
    // Matches the buddy message up to the URL but has no nickname argument, so code shared with
    // the buddy message must cope without one.
    virtual void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                              QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                              QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                              QStringView BuddyURL) {}
    virtual void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) {}
    // This member and the two after it share one layout: address, nickname, first name, last name,
    // date, time, reason. The nickname is second here but eighth in the message members. As the
    // parameters all have one type, the compiler does not notice a swapped pair.
    virtual void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                                       QStringView RequestorsNickName,
                                                       QStringView RequestorsFirstName,
                                                       QStringView RequestorsLastName,
                                                       QStringView RequestorsDateOfRequest,
                                                       QStringView RequestorsTimeOfRequest,
                                                       QStringView RequestorsReasonNote) {}
    virtual void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                               QStringView AcceptorsNickName,
                                                               QStringView AcceptorsFirstName,
                                                               QStringView AcceptorsLastName,
                                                               QStringView AcceptorsDateOfAcceptance,
                                                               QStringView AcceptorsTimeOfAcceptance,
                                                               QStringView AcceptorsReasonNote) {}
    virtual void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                             QStringView DenyorsNickName,
                                                             QStringView DenyorsFirstName,
                                                             QStringView DenyorsLastName,
                                                             QStringView DenyorsDateOfDenial,
                                                             QStringView DenyorsTimeOfDenial,
                                                             QStringView DenyorsReasonNote) {}
    // Three groups of three, each a time, an average and a change. The second group starts at
    // position 4, so SPXAverage is position 5. The figures are text, and a handler that calculates
    // with them has to convert them and deal with an empty field.
    virtual void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage,
                                          QStringView DJIAChange, QStringView SPXTime,
                                          QStringView SPXAverage, QStringView SPXChange,
                                          QStringView NSDQTime, QStringView NSDQAverage,
                                          QStringView NSDQChange) {}
    // FromZorSockCheckEmailOutCome and FromZorSockRcvdAlphaPageOutcome take the same four
    // arguments in the same order. They are separate events, so a handler that wants all three
    // overrides all three.
    virtual void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                        const QString& BuddyEmailAddress) {}
    virtual void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                              const QString& BuddyEmailAddress) {}
    // WhichNet is one of ICQ, MSN, PWW, YHO or ZOR when the call comes through clsZorSocketRcvd,
    // which drops a change for another name.
    virtual void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                               const QString& NewStatus, const QString& WhichNet) {}
    // The text comes as one undivided string, here and in FromZorSockRcvdBuddyInfo:
    // clsZorSocketRcvd passes on the line it was given, so taking it apart is the work of the
    // override.
    virtual void FromZorSockRcvdBuddyState(const QString& StateString) {}
    virtual void FromZorSockRcvdBuddyInfo(const QString& InfoString) {}
    virtual void FromZorSockRcvdMktURL(const QString& MktURL) {}
    // The number in N5 to N10 is the argument's own position, counted from OwnerURL as 1.
    virtual void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText,
                                         QStringView SideLogoURL, QStringView SearchZorvanURL,
                                         QStringView N5, QStringView N6, QStringView N7, QStringView N8,
                                         QStringView N9, QStringView N10) {}
    virtual void FromZorSockIdleTimeUpdate(int IdleTime) {}
    virtual void FromZorSockInitializeComplete(const QString& IPAddress) {}
    virtual void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                            QStringView ZorSockVersionNumber, QStringView AppName,
                                            QStringView DevelopersName) {}
    virtual void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) {}
    // The list is one argument of no fixed length, so an override checks its size before it reads
    // a position.
    virtual void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                           const QStringList& ZorStringArray) {}
    virtual void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) {}
    virtual void FromZorSockRcvdGoOffline() {}
    virtual void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) {}
    virtual void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                                 const QString& BuddyEmailAddress) {}
    virtual void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) {}
    virtual void FromZorSockRcvdPingReply() {}
    virtual void FromZorSockRcvdGenParams(const QStringList& GenParamArray) {}
    // clsZorSocketRcvd passes empty strings for X1 to X9, so from that side only the first four
    // arguments carry anything. DaemonPort is text and needs converting before it is used as a
    // number.
    virtual void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName,
                                           QStringView DaemonPort, QStringView IPAddress, QStringView X1,
                                           QStringView X2, QStringView X3, QStringView X4, QStringView X5,
                                           QStringView X6, QStringView X7, QStringView X8, QStringView X9) {}
    virtual void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) {}
    virtual void FromZorSockRcvdGetProfile(const QString& EmailAddress) {}
    virtual void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) {}
    // Handle and port are text. QString's number conversions give 0 on failure, so test their ok
    // flag before using the result.
    virtual void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) {}
    virtual void FromZorSockRcvdReleaseMe(const QString& TheHwnd) {}
    // The nickname comes before the address here, the reverse of FromZorSockRcvdChatInvite, so the
    // two handlers cannot share code by position.
    virtual void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                                QStringView FromIPAddress, QStringView IPToConnectTo,
                                                QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                                QStringView HostNickName, QStringView HostEmailAddress) {}
    virtual void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) {}
    virtual void FromZorSockRcvdBroadCast(const QString& TheBCast) {}
    virtual void FromZorSockRcvdClientSettings(const QString& TheSettings) {}
    virtual void FromZorSockRcvdFTPPutRequest(const QString& Text) {}
    virtual void FromZorSockRcvdFTPAcceptRequest(const QString& Text) {}
    virtual void FromZorSockFTPTransferStarted(const QString& TheLocalFile) {}
    virtual void FromZorSockFTPFinished(const QString& TheLocalFile) {}
    // TotalBytes is the amount moved so far, as clsZorSocketRcvd puts its BytesSoFar in this
    // place, and TheFileTotalBytes is the size of the whole file: 2048 and 8192 mean a quarter is
    // done. A percentage has to allow for a size of 0.
    virtual void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) {}
    // The local FTP server taking a contact's files: a file begins (the name asked for), a file is stored (the
    // name it got), the server stopped (asked to, or idle). A contact's progress line about the files it sends,
    // with that contact's address; only from the contact whose offer was accepted.
    virtual void FromZorSockFTPServerTransferStarted(const QString& TheFileName) {}
    virtual void FromZorSockFTPServerTransferFinished(const QString& TheStoredName) {}
    virtual void FromZorSockFTPServerStopped() {}
    // The last three arguments are those of FromZorSockFTPTransferring, in the same order, with
    // the contact's address in front.
    virtual void FromZorSockRcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile,
                                           qint64 TotalBytes, qint64 TheFileTotalBytes) {}
    virtual void FromZorSockRcvdWhoList(const QString& Text) {}
    virtual void FromZorSockRcvdCallInfo(const QString& Text) {}
    virtual void FromZorSockRcvdCallState(const QString& Text) {}
    // IsLoggedIn can be false, so the call alone does not prove a log-on. clsZorSocketRcvd makes
    // it for ICQ only.
    virtual void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) {}
    // clsZorSocketRcvd passes this on for whatever network it is given, so it can come without an
    // earlier FromZorSockLoggedInOtherNet for the same name.
    virtual void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) {}
    virtual void FromZorSockLogInError(const QString& WhichNet) {}
    virtual void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) {}
    // No row count comes with this table, unlike FromZorSockRcvdContacts; TheOnList.size() gives
    // the number of rows.
    virtual void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                             const QString& ThePListCreatorEmailAddress,
                                             const QList<QStringList>& TheOnList) {}
    virtual void FromZorSockRcvdUNKN(const QString& Text) {}
    virtual void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) {}
    // Fourteen fields in list order: BordersVisibleYN is position 1, CaptionText 9 and
    // CaptionUnderlineYN 14. Colours, the caption size and the YN flags are all text, and turning
    // them into values is left to the override.
    virtual void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                         QStringView BorderColorOuter, QStringView BackColor,
                                         QStringView WaitingColor, QStringView OfflineColor,
                                         QStringView OnlineColor, QStringView CaptionColor,
                                         QStringView CaptionText, QStringView CaptionBoldYN,
                                         QStringView CaptionFont, QStringView CaptionItalicYN,
                                         QStringView CaptionSize, QStringView CaptionUnderlineYN) {}
    // The seven flags after MenuStyle come from one list in clsZorSocketRcvd, in this order: its
    // index 0 is ShowChangeUser and its index 6 ShowUserNameSearchOnly. A flag missing there
    // arrives as false, so false can also mean not given. Adding or moving a bool here compiles
    // without complaint but shifts the meaning of the ones after it.
    virtual void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                         bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                         bool ShowProfileSection, bool UseMultiSendWindow,
                                         bool ShowUserNameSearchOnly, const QString& UserNameSearchOnlyEmailTrailer,
                                         bool ShowHeaderGIF, bool IncludeQuickPage, const QStringList& OtherProps) {}
    // Spelt with a small s in Zorsock, unlike its neighbours, and clsZorSocketRcvd uses the same
    // spelling in its string. A method written as FromZorSock would be a new one that nothing here
    // calls.
    virtual void FromZorsockRcvdAllowInvites(bool YesAllow) {}
    virtual void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) {}
    virtual void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) {}
};

// The call-back object while none is set: every call goes nowhere.
ZorSockCallBack& NoCallBack();
