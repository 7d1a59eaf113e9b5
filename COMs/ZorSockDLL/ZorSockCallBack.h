#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The members of the engine's call-back object that the server link calls, declared once: the engine's
// clsFromZorSock implements them (each raising its event), and the link calls them directly, so a member
// misspelt on either side does not compile. Lists are 1-based on the wire: index 0 here is position 1; a
// table is one QStringList per row.
//
// The records a received line carries (messages, profiles, requests, invitations, market data, colours)
// arrive as views into that line, valid only during the call: whatever the engine keeps, it copies with
// toString(). A line read once and dropped then costs no string per field.
class ZorSockCallBack {
public:
    virtual ~ZorSockCallBack() = default;

    virtual void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) = 0;
    virtual void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName,
                                             QStringView FirstName, QStringView LastName, QStringView City,
                                             QStringView State, QStringView Country, QStringView Age,
                                             QStringView Gender, QStringView Telephone, QStringView HomePage,
                                             QStringView Comments, QStringView DateOfPresence,
                                             QStringView TheAppName, QStringView TheDeveloper,
                                             QStringView TheDevHmPg) = 0;
    virtual void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                         const QString& SendersEmailAddress, const QString& SendersFirstName,
                                         const QString& SendersLastName) = 0;
    virtual void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) = 0;
    virtual void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                              const QList<QStringList>& LookUpResultsArray) = 0;
    virtual void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress,
                                                     QStringView AnonymousFirstName,
                                                     QStringView AnonymousLastName,
                                                     QStringView AnonymousDateOfMessage,
                                                     QStringView AnonymousTimeOfMessage,
                                                     QStringView AnonymousMessage, QStringView AnonymousURL,
                                                     QStringView AnonymousNickName) = 0;
    virtual void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                 QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                 QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                 QStringView BuddyURL, QStringView BuddyNickName) = 0;
    virtual void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress,
                                                         QStringView BuddyFirstName, QStringView BuddyLastName,
                                                         QStringView BuddyDateOfMessage,
                                                         QStringView BuddyTimeOfMessage,
                                                         QStringView BuddyMessage, QStringView BuddyURL,
                                                         QStringView BuddyNickName, QStringView ReplyToAddress) = 0;
    virtual void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                              QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                              QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                              QStringView BuddyURL) = 0;
    virtual void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) = 0;
    virtual void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                                       QStringView RequestorsNickName,
                                                       QStringView RequestorsFirstName,
                                                       QStringView RequestorsLastName,
                                                       QStringView RequestorsDateOfRequest,
                                                       QStringView RequestorsTimeOfRequest,
                                                       QStringView RequestorsReasonNote) = 0;
    virtual void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                               QStringView AcceptorsNickName,
                                                               QStringView AcceptorsFirstName,
                                                               QStringView AcceptorsLastName,
                                                               QStringView AcceptorsDateOfAcceptance,
                                                               QStringView AcceptorsTimeOfAcceptance,
                                                               QStringView AcceptorsReasonNote) = 0;
    virtual void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                             QStringView DenyorsNickName,
                                                             QStringView DenyorsFirstName,
                                                             QStringView DenyorsLastName,
                                                             QStringView DenyorsDateOfDenial,
                                                             QStringView DenyorsTimeOfDenial,
                                                             QStringView DenyorsReasonNote) = 0;
    virtual void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage,
                                          QStringView DJIAChange, QStringView SPXTime,
                                          QStringView SPXAverage, QStringView SPXChange,
                                          QStringView NSDQTime, QStringView NSDQAverage,
                                          QStringView NSDQChange) = 0;
    virtual void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                        const QString& BuddyEmailAddress) = 0;
    virtual void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                              const QString& BuddyEmailAddress) = 0;
    virtual void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                               const QString& NewStatus, const QString& WhichNet) = 0;
    virtual void FromZorSockRcvdBuddyState(const QString& StateString) = 0;
    virtual void FromZorSockRcvdBuddyInfo(const QString& InfoString) = 0;
    virtual void FromZorSockRcvdMktURL(const QString& MktURL) = 0;
    virtual void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText,
                                         QStringView SideLogoURL, QStringView SearchZorvanURL,
                                         QStringView N5, QStringView N6, QStringView N7, QStringView N8,
                                         QStringView N9, QStringView N10) = 0;
    virtual void FromZorSockIdleTimeUpdate(int IdleTime) = 0;
    virtual void FromZorSockInitializeComplete(const QString& IPAddress) = 0;
    virtual void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                            QStringView ZorSockVersionNumber, QStringView AppName,
                                            QStringView DevelopersName) = 0;
    virtual void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) = 0;
    virtual void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                           const QStringList& ZorStringArray) = 0;
    virtual void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) = 0;
    virtual void FromZorSockRcvdGoOffline() = 0;
    virtual void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) = 0;
    virtual void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                                 const QString& BuddyEmailAddress) = 0;
    virtual void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) = 0;
    virtual void FromZorSockRcvdPingReply() = 0;
    virtual void FromZorSockRcvdGenParams(const QStringList& GenParamArray) = 0;
    virtual void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName,
                                           QStringView DaemonPort, QStringView IPAddress, QStringView X1,
                                           QStringView X2, QStringView X3, QStringView X4, QStringView X5,
                                           QStringView X6, QStringView X7, QStringView X8, QStringView X9) = 0;
    virtual void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) = 0;
    virtual void FromZorSockRcvdGetProfile(const QString& EmailAddress) = 0;
    virtual void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) = 0;
    virtual void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) = 0;
    virtual void FromZorSockRcvdReleaseMe(const QString& TheHwnd) = 0;
    virtual void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                                QStringView FromIPAddress, QStringView IPToConnectTo,
                                                QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                                QStringView HostNickName, QStringView HostEmailAddress) = 0;
    virtual void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) = 0;
    virtual void FromZorSockRcvdBroadCast(const QString& TheBCast) = 0;
    virtual void FromZorSockRcvdClientSettings(const QString& TheSettings) = 0;
    virtual void FromZorSockRcvdFTPPutRequest(const QString& Text) = 0;
    virtual void FromZorSockRcvdFTPAcceptRequest(const QString& Text) = 0;
    virtual void FromZorSockFTPTransferStarted(const QString& TheLocalFile) = 0;
    virtual void FromZorSockFTPFinished(const QString& TheLocalFile) = 0;
    virtual void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) = 0;
    virtual void FromZorSockRcvdWhoList(const QString& Text) = 0;
    virtual void FromZorSockRcvdCallInfo(const QString& Text) = 0;
    virtual void FromZorSockRcvdCallState(const QString& Text) = 0;
    virtual void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) = 0;
    virtual void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) = 0;
    virtual void FromZorSockLogInError(const QString& WhichNet) = 0;
    virtual void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) = 0;
    virtual void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                             const QString& ThePListCreatorEmailAddress,
                                             const QList<QStringList>& TheOnList) = 0;
    virtual void FromZorSockRcvdUNKN(const QString& Text) = 0;
    virtual void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) = 0;
    virtual void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                         QStringView BorderColorOuter, QStringView BackColor,
                                         QStringView WaitingColor, QStringView OfflineColor,
                                         QStringView OnlineColor, QStringView CaptionColor,
                                         QStringView CaptionText, QStringView CaptionBoldYN,
                                         QStringView CaptionFont, QStringView CaptionItalicYN,
                                         QStringView CaptionSize, QStringView CaptionUnderlineYN) = 0;
    virtual void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                         bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                         bool ShowProfileSection, bool UseMultiSendWindow,
                                         bool ShowUserNameSearchOnly, const QString& UserNameSearchOnlyEmailTrailer,
                                         bool ShowHeaderGIF, bool IncludeQuickPage, const QStringList& OtherProps) = 0;
    virtual void FromZorsockRcvdAllowInvites(bool YesAllow) = 0;
    virtual void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) = 0;
    virtual void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) = 0;
};

// The call-back object while none is set: every call goes nowhere.
ZorSockCallBack& NoCallBack();
