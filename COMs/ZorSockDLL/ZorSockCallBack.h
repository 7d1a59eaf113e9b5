#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The members of the engine's call-back object that the server link calls, declared once: the engine's
// clsFromZorSock implements them (each raising its event), and the link calls them directly, so a member
// misspelt on either side does not compile. Lists are 1-based on the wire: index 0 here is position 1; a
// table is one QStringList per row.
class ZorSockCallBack {
public:
    virtual ~ZorSockCallBack() = default;

    virtual void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) = 0;
    virtual void FromZorSockRcvdBuddyProfile(const QString& EmailAddress, const QString& NickName,
                                             const QString& FirstName, const QString& LastName, const QString& City,
                                             const QString& State, const QString& Country, const QString& Age,
                                             const QString& Gender, const QString& Telephone, const QString& HomePage,
                                             const QString& Comments, const QString& DateOfPresence,
                                             const QString& TheAppName, const QString& TheDeveloper,
                                             const QString& TheDevHmPg) = 0;
    virtual void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                         const QString& SendersEmailAddress, const QString& SendersFirstName,
                                         const QString& SendersLastName) = 0;
    virtual void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) = 0;
    virtual void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                              const QList<QStringList>& LookUpResultsArray) = 0;
    virtual void FromZorSockRcvdMessageFromAnonymous(const QString& AnonymousEmailAddress,
                                                     const QString& AnonymousFirstName,
                                                     const QString& AnonymousLastName,
                                                     const QString& AnonymousDateOfMessage,
                                                     const QString& AnonymousTimeOfMessage,
                                                     const QString& AnonymousMessage, const QString& AnonymousURL,
                                                     const QString& AnonymousNickName) = 0;
    virtual void FromZorSockRcvdMessageFromBuddy(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                                 const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                                 const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                                 const QString& BuddyURL, const QString& BuddyNickName) = 0;
    virtual void FromZorSockRcvdWirelessMessageFromBuddy(const QString& BuddyEmailAddress,
                                                         const QString& BuddyFirstName, const QString& BuddyLastName,
                                                         const QString& BuddyDateOfMessage,
                                                         const QString& BuddyTimeOfMessage,
                                                         const QString& BuddyMessage, const QString& BuddyURL,
                                                         const QString& BuddyNickName, const QString& ReplyToAddress) = 0;
    virtual void FromZorSockRcvdMsgFromSystem(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                              const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                              const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                              const QString& BuddyURL) = 0;
    virtual void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) = 0;
    virtual void FromZorSockRcvdRequestToAddToContacts(const QString& RequestorsEmailAddress,
                                                       const QString& RequestorsNickName,
                                                       const QString& RequestorsFirstName,
                                                       const QString& RequestorsLastName,
                                                       const QString& RequestorsDateOfRequest,
                                                       const QString& RequestorsTimeOfRequest,
                                                       const QString& RequestorsReasonNote) = 0;
    virtual void FromZorSockRcvdRequestToAddToContactsAccepted(const QString& AcceptorsEmailAddress,
                                                               const QString& AcceptorsNickName,
                                                               const QString& AcceptorsFirstName,
                                                               const QString& AcceptorsLastName,
                                                               const QString& AcceptorsDateOfAcceptance,
                                                               const QString& AcceptorsTimeOfAcceptance,
                                                               const QString& AcceptorsReasonNote) = 0;
    virtual void FromZorSockRcvdRequestToAddToContactsDenied(const QString& DenyorsEmailAddress,
                                                             const QString& DenyorsNickName,
                                                             const QString& DenyorsFirstName,
                                                             const QString& DenyorsLastName,
                                                             const QString& DenyorsDateOfDenial,
                                                             const QString& DenyorsTimeOfDenial,
                                                             const QString& DenyorsReasonNote) = 0;
    virtual void FromZorSockRcvdStockData(const QString& DJIATime, const QString& DJIAAverage,
                                          const QString& DJIAChange, const QString& SPXTime,
                                          const QString& SPXAverage, const QString& SPXChange,
                                          const QString& NSDQTime, const QString& NSDQAverage,
                                          const QString& NSDQChange) = 0;
    virtual void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                        const QString& BuddyEmailAddress) = 0;
    virtual void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                              const QString& BuddyEmailAddress) = 0;
    virtual void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                               const QString& NewStatus, const QString& WhichNet) = 0;
    virtual void FromZorSockRcvdBuddyState(const QString& StateString) = 0;
    virtual void FromZorSockRcvdBuddyInfo(const QString& InfoString) = 0;
    virtual void FromZorSockRcvdMktURL(const QString& MktURL) = 0;
    virtual void FromZorSockRcvdOwnerURL(const QString& OwnerURL, const QString& SideLogoText,
                                         const QString& SideLogoURL, const QString& SearchZorvanURL,
                                         const QString& N5, const QString& N6, const QString& N7, const QString& N8,
                                         const QString& N9, const QString& N10) = 0;
    virtual void FromZorSockIdleTimeUpdate(int IdleTime) = 0;
    virtual void FromZorSockInitializeComplete(const QString& IPAddress) = 0;
    virtual void FromZorSockIPAddressUpdate(const QString& EmailAddress, const QString& IPAddress,
                                            const QString& ZorSockVersionNumber, const QString& AppName,
                                            const QString& DevelopersName) = 0;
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
    virtual void FromZorSockRcvdChatInvite(const QString& EmailAddress, const QString& NickName,
                                           const QString& DaemonPort, const QString& IPAddress, const QString& X1,
                                           const QString& X2, const QString& X3, const QString& X4, const QString& X5,
                                           const QString& X6, const QString& X7, const QString& X8, const QString& X9) = 0;
    virtual void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) = 0;
    virtual void FromZorSockRcvdGetProfile(const QString& EmailAddress) = 0;
    virtual void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) = 0;
    virtual void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) = 0;
    virtual void FromZorSockRcvdReleaseMe(const QString& TheHwnd) = 0;
    virtual void FromZorSockRcvdVoiceChatInvite(const QString& FromNickName, const QString& FromEmailAddress,
                                                const QString& FromIPAddress, const QString& IPToConnectTo,
                                                const QString& ZorConnPortNumber, const QString& ZorCodecPortNumber,
                                                const QString& HostNickName, const QString& HostEmailAddress) = 0;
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
    virtual void FromZorSockRcvdGenColor(const QString& BordersVisibleYN, const QString& BorderColorInner,
                                         const QString& BorderColorOuter, const QString& BackColor,
                                         const QString& WaitingColor, const QString& OfflineColor,
                                         const QString& OnlineColor, const QString& CaptionColor,
                                         const QString& CaptionText, const QString& CaptionBoldYN,
                                         const QString& CaptionFont, const QString& CaptionItalicYN,
                                         const QString& CaptionSize, const QString& CaptionUnderlineYN) = 0;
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
