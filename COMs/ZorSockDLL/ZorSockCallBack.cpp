#include "ZorSockCallBack.h"

namespace {
class Silent final : public ZorSockCallBack {
public:
    void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override {}
    void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                     QStringView LastName, QStringView City, QStringView State,
                                     QStringView Country, QStringView Age, QStringView Gender,
                                     QStringView Telephone, QStringView HomePage, QStringView Comments,
                                     QStringView DateOfPresence, QStringView TheAppName,
                                     QStringView TheDeveloper, QStringView TheDevHmPg) override {}
    void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                 const QString& SendersEmailAddress, const QString& SendersFirstName,
                                 const QString& SendersLastName) override {}
    void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override {}
    void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                      const QList<QStringList>& LookUpResultsArray) override {}
    void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress, QStringView AnonymousFirstName,
                                             QStringView AnonymousLastName, QStringView AnonymousDateOfMessage,
                                             QStringView AnonymousTimeOfMessage, QStringView AnonymousMessage,
                                             QStringView AnonymousURL, QStringView AnonymousNickName) override {}
    void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                         QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                         QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                         QStringView BuddyURL, QStringView BuddyNickName) override {}
    void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                 QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                 QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                 QStringView BuddyURL, QStringView BuddyNickName,
                                                 QStringView ReplyToAddress) override {}
    void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                      QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                      QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                      QStringView BuddyURL) override {}
    void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override {}
    void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                               QStringView RequestorsNickName, QStringView RequestorsFirstName,
                                               QStringView RequestorsLastName,
                                               QStringView RequestorsDateOfRequest,
                                               QStringView RequestorsTimeOfRequest,
                                               QStringView RequestorsReasonNote) override {}
    void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                       QStringView AcceptorsNickName,
                                                       QStringView AcceptorsFirstName,
                                                       QStringView AcceptorsLastName,
                                                       QStringView AcceptorsDateOfAcceptance,
                                                       QStringView AcceptorsTimeOfAcceptance,
                                                       QStringView AcceptorsReasonNote) override {}
    void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                     QStringView DenyorsNickName, QStringView DenyorsFirstName,
                                                     QStringView DenyorsLastName,
                                                     QStringView DenyorsDateOfDenial,
                                                     QStringView DenyorsTimeOfDenial,
                                                     QStringView DenyorsReasonNote) override {}
    void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage, QStringView DJIAChange,
                                  QStringView SPXTime, QStringView SPXAverage, QStringView SPXChange,
                                  QStringView NSDQTime, QStringView NSDQAverage, QStringView NSDQChange) override {}
    void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                const QString& BuddyEmailAddress) override {}
    void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                      const QString& BuddyEmailAddress) override {}
    void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                       const QString& NewStatus, const QString& WhichNet) override {}
    void FromZorSockRcvdBuddyState(const QString& StateString) override {}
    void FromZorSockRcvdBuddyInfo(const QString& InfoString) override {}
    void FromZorSockRcvdMktURL(const QString& MktURL) override {}
    void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText, QStringView SideLogoURL,
                                 QStringView SearchZorvanURL, QStringView N5, QStringView N6,
                                 QStringView N7, QStringView N8, QStringView N9, QStringView N10) override {}
    void FromZorSockIdleTimeUpdate(int IdleTime) override {}
    void FromZorSockInitializeComplete(const QString& IPAddress) override {}
    void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                    QStringView ZorSockVersionNumber, QStringView AppName,
                                    QStringView DevelopersName) override {}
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
    void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                   QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                   QStringView X4, QStringView X5, QStringView X6, QStringView X7,
                                   QStringView X8, QStringView X9) override {}
    void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override {}
    void FromZorSockRcvdGetProfile(const QString& EmailAddress) override {}
    void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override {}
    void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override {}
    void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override {}
    void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                        QStringView FromIPAddress, QStringView IPToConnectTo,
                                        QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                        QStringView HostNickName, QStringView HostEmailAddress) override {}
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
    void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                 QStringView BorderColorOuter, QStringView BackColor,
                                 QStringView WaitingColor, QStringView OfflineColor, QStringView OnlineColor,
                                 QStringView CaptionColor, QStringView CaptionText,
                                 QStringView CaptionBoldYN, QStringView CaptionFont,
                                 QStringView CaptionItalicYN, QStringView CaptionSize,
                                 QStringView CaptionUnderlineYN) override {}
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
