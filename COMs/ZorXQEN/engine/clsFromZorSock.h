#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ZorSockCallBack.h"

// The engine's receiving end of the server link. The server link calls these members through the
// interface it declares; each one raises the matching event at once, so the engine's handler runs inside
// the server link's call. They stay invokable by name for hosts that only know the names. Lists are 1-based on the wire: index 0 here is position 1. A table is one
// QStringList per row, index 0 being row 1 and, inside a row, column 1. The class keeps no state.
class clsFromZorSock : public QObject, public ZorSockCallBack {
    Q_OBJECT
public:
    explicit clsFromZorSock(QObject* parent = nullptr);

    Q_INVOKABLE void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyProfile(const QString& EmailAddress, const QString& NickName,
                                                 const QString& FirstName, const QString& LastName,
                                                 const QString& City, const QString& State, const QString& Country,
                                                 const QString& Age, const QString& Gender, const QString& Telephone,
                                                 const QString& HomePage, const QString& Comments,
                                                 const QString& DateOfPresence, const QString& TheAppName,
                                                 const QString& TheDeveloper, const QString& TheDevHmPg) override;
    Q_INVOKABLE void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                             const QString& SendersEmailAddress, const QString& SendersFirstName,
                                             const QString& SendersLastName) override;
    Q_INVOKABLE void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override;
    Q_INVOKABLE void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                                  const QList<QStringList>& LookUpResultsArray) override;
    Q_INVOKABLE void FromZorSockRcvdMessageFromAnonymous(const QString& AnonymousEmailAddress,
                                                         const QString& AnonymousFirstName,
                                                         const QString& AnonymousLastName,
                                                         const QString& AnonymousDateOfMessage,
                                                         const QString& AnonymousTimeOfMessage,
                                                         const QString& AnonymousMessage, const QString& AnonymousURL,
                                                         const QString& AnonymousNickName) override;
    Q_INVOKABLE void FromZorSockRcvdMessageFromBuddy(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                                     const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                                     const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                                     const QString& BuddyURL, const QString& BuddyNickName) override;
    Q_INVOKABLE void FromZorSockRcvdWirelessMessageFromBuddy(const QString& BuddyEmailAddress,
                                                             const QString& BuddyFirstName,
                                                             const QString& BuddyLastName,
                                                             const QString& BuddyDateOfMessage,
                                                             const QString& BuddyTimeOfMessage,
                                                             const QString& BuddyMessage, const QString& BuddyURL,
                                                             const QString& BuddyNickName,
                                                             const QString& ReplyToAddress) override;
    Q_INVOKABLE void FromZorSockRcvdMsgFromSystem(const QString& BuddyEmailAddress, const QString& BuddyFirstName,
                                                  const QString& BuddyLastName, const QString& BuddyDateOfMessage,
                                                  const QString& BuddyTimeOfMessage, const QString& BuddyMessage,
                                                  const QString& BuddyURL) override;
    Q_INVOKABLE void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContacts(const QString& RequestorsEmailAddress,
                                                           const QString& RequestorsNickName,
                                                           const QString& RequestorsFirstName,
                                                           const QString& RequestorsLastName,
                                                           const QString& RequestorsDateOfRequest,
                                                           const QString& RequestorsTimeOfRequest,
                                                           const QString& RequestorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContactsAccepted(const QString& AcceptorsEmailAddress,
                                                                   const QString& AcceptorsNickName,
                                                                   const QString& AcceptorsFirstName,
                                                                   const QString& AcceptorsLastName,
                                                                   const QString& AcceptorsDateOfAcceptance,
                                                                   const QString& AcceptorsTimeOfAcceptance,
                                                                   const QString& AcceptorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContactsDenied(const QString& DenyorsEmailAddress,
                                                                 const QString& DenyorsNickName,
                                                                 const QString& DenyorsFirstName,
                                                                 const QString& DenyorsLastName,
                                                                 const QString& DenyorsDateOfDenial,
                                                                 const QString& DenyorsTimeOfDenial,
                                                                 const QString& DenyorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdStockData(const QString& DJIATime, const QString& DJIAAverage,
                                              const QString& DJIAChange, const QString& SPXTime,
                                              const QString& SPXAverage, const QString& SPXChange,
                                              const QString& NSDQTime, const QString& NSDQAverage,
                                              const QString& NSDQChange) override;
    Q_INVOKABLE void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                            const QString& BuddyEmailAddress) override;
    Q_INVOKABLE void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                                  const QString& BuddyEmailAddress) override;
    Q_INVOKABLE void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                                   const QString& NewStatus, const QString& WhichNet) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyState(const QString& StateString) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyInfo(const QString& InfoString) override;
    Q_INVOKABLE void FromZorSockRcvdMktURL(const QString& MktURL) override;
    Q_INVOKABLE void FromZorSockRcvdOwnerURL(const QString& OwnerURL, const QString& SideLogoText,
                                             const QString& SideLogoURL, const QString& SearchZorvanURL,
                                             const QString& N5, const QString& N6, const QString& N7,
                                             const QString& N8, const QString& N9, const QString& N10) override;
    Q_INVOKABLE void FromZorSockIdleTimeUpdate(int IdleTime) override;
    Q_INVOKABLE void FromZorSockInitializeComplete(const QString& IPAddress) override;
    Q_INVOKABLE void FromZorSockIPAddressUpdate(const QString& EmailAddress, const QString& IPAddress,
                                                const QString& ZorSockVersionNumber, const QString& AppName,
                                                const QString& DevelopersName) override;
    Q_INVOKABLE void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) override;
    Q_INVOKABLE void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                               const QStringList& ZorStringArray) override;
    Q_INVOKABLE void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) override;
    Q_INVOKABLE void FromZorSockRcvdGoOffline() override;
    Q_INVOKABLE void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) override;
    Q_INVOKABLE void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome,
                                                     const QString& Note, const QString& BuddyEmailAddress) override;
    Q_INVOKABLE void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) override;
    Q_INVOKABLE void FromZorSockRcvdPingReply() override;
    Q_INVOKABLE void FromZorSockRcvdGenParams(const QStringList& GenParamArray) override;
    Q_INVOKABLE void FromZorSockRcvdChatInvite(const QString& EmailAddress, const QString& NickName,
                                               const QString& DaemonPort, const QString& IPAddress, const QString& X1,
                                               const QString& X2, const QString& X3, const QString& X4,
                                               const QString& X5, const QString& X6, const QString& X7,
                                               const QString& X8, const QString& X9) override;
    Q_INVOKABLE void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override;
    Q_INVOKABLE void FromZorSockRcvdGetProfile(const QString& EmailAddress) override;
    Q_INVOKABLE void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override;
    Q_INVOKABLE void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override;
    Q_INVOKABLE void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override;
    Q_INVOKABLE void FromZorSockRcvdVoiceChatInvite(const QString& FromNickName, const QString& FromEmailAddress,
                                                    const QString& FromIPAddress, const QString& IPToConnectTo,
                                                    const QString& ZorConnPortNumber,
                                                    const QString& ZorCodecPortNumber, const QString& HostNickName,
                                                    const QString& HostEmailAddress) override;
    Q_INVOKABLE void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) override;
    Q_INVOKABLE void FromZorSockRcvdBroadCast(const QString& TheBCast) override;
    Q_INVOKABLE void FromZorSockRcvdClientSettings(const QString& TheSettings) override;
    Q_INVOKABLE void FromZorSockRcvdFTPPutRequest(const QString& Text) override;
    Q_INVOKABLE void FromZorSockRcvdFTPAcceptRequest(const QString& Text) override;
    Q_INVOKABLE void FromZorSockFTPTransferStarted(const QString& TheLocalFile) override;
    Q_INVOKABLE void FromZorSockFTPFinished(const QString& TheLocalFile) override;
    Q_INVOKABLE void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes,
                                                qint64 TheFileTotalBytes) override;
    Q_INVOKABLE void FromZorSockRcvdWhoList(const QString& Text) override;
    Q_INVOKABLE void FromZorSockRcvdCallInfo(const QString& Text) override;
    Q_INVOKABLE void FromZorSockRcvdCallState(const QString& Text) override;
    Q_INVOKABLE void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) override;
    Q_INVOKABLE void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) override;
    Q_INVOKABLE void FromZorSockLogInError(const QString& WhichNet) override;
    Q_INVOKABLE void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) override;
    Q_INVOKABLE void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                                 const QString& ThePListCreatorEmailAddress,
                                                 const QList<QStringList>& TheOnList) override;
    Q_INVOKABLE void FromZorSockRcvdUNKN(const QString& Text) override;
    Q_INVOKABLE void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) override;
    Q_INVOKABLE void FromZorSockRcvdGenColor(const QString& BordersVisibleYN, const QString& BorderColorInner,
                                             const QString& BorderColorOuter, const QString& BackColor,
                                             const QString& WaitingColor, const QString& OfflineColor,
                                             const QString& OnlineColor, const QString& CaptionColor,
                                             const QString& CaptionText, const QString& CaptionBoldYN,
                                             const QString& CaptionFont, const QString& CaptionItalicYN,
                                             const QString& CaptionSize, const QString& CaptionUnderlineYN) override;
    Q_INVOKABLE void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                             bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                             bool ShowProfileSection, bool UseMultiSendWindow,
                                             bool ShowUserNameSearchOnly,
                                             const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                             bool IncludeQuickPage, const QStringList& OtherProps) override;
    Q_INVOKABLE void FromZorsockRcvdAllowInvites(bool YesAllow) override;
    Q_INVOKABLE void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) override;
    Q_INVOKABLE void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) override;

signals:
    void MyStatusChanged(const QString& PreviousStatus, const QString& NewStatus);
    void SendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                     const QString& BuddyEmailAddress);
    void RcvdRegisterResponse(const QString& Outcome, const QString& Note);
    void RcvdLogOnResponse(const QString& Outcome, const QString& Note);
    void RcvdRequestToAddToContacts(const QString& RequestorsEmailAddress, const QString& RequestorsNickName,
                                    const QString& RequestorsFirstName, const QString& RequestorsLastName,
                                    const QString& RequestorsDateOfRequest, const QString& RequestorsTimeOfRequest,
                                    const QString& RequestorsReason);
    void RcvdMyRequestToAddWasAccepted(const QString& AcceptorsEmailAddress, const QString& AcceptorsNickName,
                                       const QString& AcceptorsFirstName, const QString& AcceptorsLastName,
                                       const QString& AcceptorsDateOfAcceptance,
                                       const QString& AcceptorsTimeOfAcceptance, const QString& AcceptorsNote);
    void RcvdMyRequestToAddWasDenied(const QString& DenyorsEmailAddress, const QString& DenyorsNickName,
                                     const QString& DenyorsFirstName, const QString& DenyorsLastName,
                                     const QString& DenyorsDateOfDenial, const QString& DenyorsTimeOfDenial,
                                     const QString& DenyorsNote);
    void RcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches, const QList<QStringList>& LookUpResultsArray);
    void RcvdMessageFromBuddy(const QString& SendersEmailAddress, const QString& SendersFirstName,
                              const QString& SendersLastName, const QString& SendersLocalDateOfSend,
                              const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                              const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdWirelessMessageFromBuddy(const QString& SendersEmailAddress, const QString& SendersFirstName,
                                      const QString& SendersLastName, const QString& SendersLocalDateOfSend,
                                      const QString& SendersLocalTimeofSend, const QString& SendersMessage,
                                      const QString& SendersGoToURL, const QString& SendersNickName,
                                      const QString& ReplyToAddress);
    void RcvdMessageFromAnonymous(const QString& SendersEmailAddress, const QString& SendersFirstName,
                                  const QString& SendersLastName, const QString& SendersDateOfSend,
                                  const QString& SendersTimeofSend, const QString& SendersMessage,
                                  const QString& SendersGoToURL, const QString& SendersNickName);
    void RcvdBuddyProfile(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                          const QString& LastName, const QString& City, const QString& State, const QString& Country,
                          const QString& Age, const QString& Gender, const QString& Telephone,
                          const QString& HomePage, const QString& Comments, const QString& DateOfPresence,
                          const QString& TheAppName, const QString& TheDeveloper, const QString& TheDevHomePage);
    void BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus, const QString& NewStatus,
                            const QString& WhichNet);
    void RcvdStockData(const QString& DJIATime, const QString& DJIAAverage, const QString& DJIAChange,
                       const QString& SPXTime, const QString& SPXAverage, const QString& SPXChange,
                       const QString& NSDQTime, const QString& NSDQAverage, const QString& NSDQChange);
    void RcvdTextMsgFromSystem(const QStringList& MsgText);
    void RcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                      const QString& SendersEmailAddress, const QString& SendersFirstName,
                      const QString& SendersLastName);
    void RcvdMsgFromSystem(const QString& SendersEmailAddress, const QString& SendersFirstName,
                           const QString& SendersLastName, const QString& SendersDateOfMessage,
                           const QString& SendersTimeofMessage, const QString& SendersMessage,
                           const QString& SendersGoToURL);
    void RcvdBuddyState(const QString& StateString);
    void RcvdBuddyInfo(const QString& InfoString);
    void RcvdMktURL(const QString& MktURL);
    void RcvdOwnerURL(const QString& OwnerURL, const QString& SideLogoText, const QString& SideLogoURL,
                      const QString& SearchZorvanURL, const QString& N5, const QString& N6, const QString& N7,
                      const QString& N8, const QString& N9, const QString& N10);
    void IdleTimeUpdate(int IdleTime);
    void CheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                           const QString& BuddyEmailAddress);
    void InitializeComplete(const QString& IPAddress);
    void IPAddressUpdate(const QString& EmailAddress, const QString& IPAddress, const QString& ZorSockVersionNumber,
                         const QString& AppName, const QString& DevelopersName);
    void RcvdChangePasswordResponse(const QString& Result, const QString& Note);
    void RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                        const QStringList& ZorStringArray);
    void RcvdGoToURL(const QString& TheURL, const QString& ThePassword);
    void RcvdGoOffLine();
    void RcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                              const QString& BuddyEmailAddress);
    void RcvdPageProviders(const QList<QStringList>& PageProviders);
    void RcvdPingReply();
    void RcvdGenParams(const QStringList& GenParamArray);
    void RcvdChatInvite(const QString& EmailAddress, const QString& NickName, const QString& DaemonPort,
                        const QString& IPAddress, const QString& X1, const QString& X2, const QString& X3,
                        const QString& X4, const QString& X5, const QString& X6, const QString& X7,
                        const QString& X8, const QString& X9);
    void RcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName);
    void RcvdGetProfile(const QString& EmailAddress);
    void RcvdAuthAdd(const QString& EmailAddress, const QString& NickName);
    void RcvdCaptureMe(int TheHwnd, const QString& TheUDPPortNo);
    void RcvdReleaseMe(int TheHwnd);
    void RcvdGenColor(const QString& BordersVisibleYN, const QString& BCInner, const QString& BCOuter,
                      const QString& BckColor, const QString& WaitColor, const QString& OffColor,
                      const QString& OnColor, const QString& CapColor, const QString& CaptionText,
                      const QString& CaptionBoldYN, const QString& CaptionFnt, const QString& CaptionItalicYN,
                      const QString& CaptionSize, const QString& CaptionUnderlineYN);
    void RcvdGenProps(const QString& MenuStyle, bool ShwChangeUser, bool BCastsEnabled, bool HasWlessDelivery,
                      bool ShowEmailSectInPreferences, bool ShowProfSection, bool UseMultiSendWndow,
                      bool ShowUserNameSrchOnly, const QString& UserNameSearchOnlyETrailer, bool ShowHdrGIF,
                      bool IncludeQuickPage, const QStringList& OtherProps);
    void RcvdRefreshGraphics(const QStringList& TheFiles);
    // OnlineIndicator is greater than 0, read as a number, when the contact is online.
    void RcvdSilentBuddyAdd(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                            const QString& LastName, const QString& OnlineIndicator);
    void RcvdVoiceChatInvite(const QString& FromNickName, const QString& FromEmailAddress,
                             const QString& FromIPAddress, const QString& IPToConnectTo,
                             const QString& ZorConnPortNumber, const QString& ZorCodecPortNumber,
                             const QString& HostNickName, const QString& HostEmailAddress);
    void RcvdBCast(const QString& strBCast);
    void RcvdClientSettings(const QString& TheSettings);
    void RcvdFTPPutRequest(const QString& Text);
    void RcvdFTPAcceptRequest(const QString& Text);
    void FTPTransferStarted(const QString& TheLocalFile);
    void FTPFinished(const QString& TheLocalFile);
    void FTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes);
    void RcvdWhoList(const QString& Text);
    void RcvdCallInfo(const QString& Text);
    void RcvdCallState(const QString& Text);
    void LoggedINOtherNet(const QString& WhichNet, bool IsLoggedIn);
    void LoggedOFFOtherNet(const QString& WhichNet);
    void LogInError(const QString& WhichNet);
    void RcvdMsgBox(const QString& TheTitle, const QString& TheContent);
    void RcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                          const QString& ThePListCreatorEmailAddress, const QList<QStringList>& TheOnList);
    void RcvdUNKN(const QString& Text);
    void RcvdAllowInvites(bool YesAllow);
    void RcvdWirelessEnabled(bool IsWlsEnabled);
    void RcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName);
};
