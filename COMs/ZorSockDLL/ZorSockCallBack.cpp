#include "ZorSockCallBack.h"

namespace {
class Silent final : public ZorSockCallBack {
public:
    void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override {}
    void FromZorSockRcvdBuddyProfile(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                                     const QString& LastName, const QString& City, const QString& State,
                                     const QString& Country, const QString& Age, const QString& Gender,
                                     const QString& Telephone, const QString& HomePage, const QString& Comments,
                                     const QString& DateOfPresence, const QString& TheAppName,
                                     const QString& TheDeveloper, const QString& TheDevHmPg) override {}
    void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                 const QString& SendersEmailAddress, const QString& SendersFirstName,
                                 const QString& SendersLastName) override {}
    void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override {}
    void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                      const QList<QStringList>& LookUpResultsArray) override {}
    void FromZorSockRcvdMessageFromAnonymous(const QString& AnonymousEmailAddress, const QString& AnonymousFirstName,
                                             const QString& AnonymousLastName, const QString& AnonymousDateOfMessage,
                                             const QString& AnonymousTimeOfMessage, const QString& AnonymousMessage,
                                             const QString& AnonymousURL, const QString& AnonymousNickName) override {}
    void FromZorSockRcvdMessageFromBuddy(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                         const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                         const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                         const QString& BuddyURL, const QString& BuddyNickName) override {}
    void FromZorSockRcvdWirelessMessageFromBuddy(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                                 const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                                 const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                                 const QString& BuddyURL, const QString& BuddyNickName,
                                                 const QString& ReplyToAddress) override {}
    void FromZorSockRcvdMsgFromSystem(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                      const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                      const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                      const QString& BuddyURL) override {}
    void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override {}
    void FromZorSockRcvdRequestToAddToContacts(const QString& RequestorsEmailAddress,
                                               const QString& RequestorsNickName, const QString& RequestorsFirstName,
                                               const QString& RequestorsLastName,
                                               const QString& RequestorsDateOfRequest,
                                               const QString& RequestorsTimeOfRequest,
                                               const QString& RequestorsReasonNote) override {}
    void FromZorSockRcvdRequestToAddToContactsAccepted(const QString& AcceptorsEmailAddress,
                                                       const QString& AcceptorsNickName,
                                                       const QString& AcceptorsFirstName,
                                                       const QString& AcceptorsLastName,
                                                       const QString& AcceptorsDateOfAcceptance,
                                                       const QString& AcceptorsTimeOfAcceptance,
                                                       const QString& AcceptorsReasonNote) override {}
    void FromZorSockRcvdRequestToAddToContactsDenied(const QString& DenyorsEmailAddress,
                                                     const QString& DenyorsNickName, const QString& DenyorsFirstName,
                                                     const QString& DenyorsLastName,
                                                     const QString& DenyorsDateOfDenial,
                                                     const QString& DenyorsTimeOfDenial,
                                                     const QString& DenyorsReasonNote) override {}
    void FromZorSockRcvdStockData(const QString& DJIATime, const QString& DJIAAverage, const QString& DJIAChange,
                                  const QString& SPXTime, const QString& SPXAverage, const QString& SPXChange,
                                  const QString& NSDQTime, const QString& NSDQAverage, const QString& NSDQChange) override {}
    void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                const QString& BuddyEmailAddress) override {}
    void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                      const QString& BuddyEmailAddress) override {}
    void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                       const QString& NewStatus, const QString& WhichNet) override {}
    void FromZorSockRcvdBuddyState(const QString& StateString) override {}
    void FromZorSockRcvdBuddyInfo(const QString& InfoString) override {}
    void FromZorSockRcvdMktURL(const QString& MktURL) override {}
    void FromZorSockRcvdOwnerURL(const QString& OwnerURL, const QString& SideLogoText, const QString& SideLogoURL,
                                 const QString& SearchZorvanURL, const QString& N5, const QString& N6,
                                 const QString& N7, const QString& N8, const QString& N9, const QString& N10) override {}
    void FromZorSockIdleTimeUpdate(int IdleTime) override {}
    void FromZorSockInitializeComplete(const QString& IPAddress) override {}
    void FromZorSockIPAddressUpdate(const QString& EmailAddress, const QString& IPAddress,
                                    const QString& ZorSockVersionNumber, const QString& AppName,
                                    const QString& DevelopersName) override {}
    void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) override {}
    void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                   const QStringList& ZorStringArray) override {}
    void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) override {}
    void FromZorSockRcvdGoOffline() override {}
    void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) override {}
    void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                         const QString& BuddyEmailAddress) override {}
    void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) override {}
    void FromZorSockRcvdPingReply() override {}
    void FromZorSockRcvdGenParams(const QStringList& GenParamArray) override {}
    void FromZorSockRcvdChatInvite(const QString& EmailAddress, const QString& NickName, const QString& DaemonPort,
                                   const QString& IPAddress, const QString& X1, const QString& X2, const QString& X3,
                                   const QString& X4, const QString& X5, const QString& X6, const QString& X7,
                                   const QString& X8, const QString& X9) override {}
    void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override {}
    void FromZorSockRcvdGetProfile(const QString& EmailAddress) override {}
    void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override {}
    void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override {}
    void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override {}
    void FromZorSockRcvdVoiceChatInvite(const QString& FromNickName, const QString& FromEmailAddress,
                                        const QString& FromIPAddress, const QString& IPToConnectTo,
                                        const QString& ZorConnPortNumber, const QString& ZorCodecPortNumber,
                                        const QString& HostNickName, const QString& HostEmailAddress) override {}
    void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) override {}
    void FromZorSockRcvdBroadCast(const QString& TheBCast) override {}
    void FromZorSockRcvdClientSettings(const QString& TheSettings) override {}
    void FromZorSockRcvdFTPPutRequest(const QString& Text) override {}
    void FromZorSockRcvdFTPAcceptRequest(const QString& Text) override {}
    void FromZorSockFTPTransferStarted(const QString& TheLocalFile) override {}
    void FromZorSockFTPFinished(const QString& TheLocalFile) override {}
    void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) override {}
    void FromZorSockRcvdWhoList(const QString& Text) override {}
    void FromZorSockRcvdCallInfo(const QString& Text) override {}
    void FromZorSockRcvdCallState(const QString& Text) override {}
    void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) override {}
    void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) override {}
    void FromZorSockLogInError(const QString& WhichNet) override {}
    void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) override {}
    void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                     const QString& ThePListCreatorEmailAddress, const QList<QStringList>& TheOnList) override {}
    void FromZorSockRcvdUNKN(const QString& Text) override {}
    void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) override {}
    void FromZorSockRcvdGenColor(const QString& BordersVisibleYN, const QString& BorderColorInner,
                                 const QString& BorderColorOuter, const QString& BackColor,
                                 const QString& WaitingColor, const QString& OfflineColor, const QString& OnlineColor,
                                 const QString& CaptionColor, const QString& CaptionText,
                                 const QString& CaptionBoldYN, const QString& CaptionFont,
                                 const QString& CaptionItalicYN, const QString& CaptionSize,
                                 const QString& CaptionUnderlineYN) override {}
    void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                 bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                 bool ShowProfileSection, bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                                 const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                 bool IncludeQuickPage, const QStringList& OtherProps) override {}
    void FromZorsockRcvdAllowInvites(bool YesAllow) override {}
    void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) override {}
    void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) override {}
};
}  // namespace

ZorSockCallBack& NoCallBack() {
    static Silent none;
    return none;
}
