#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ZorSockCallBack.h"

// The engine's receiving end of the server link. The server link calls these members through the
// interface it declares; each one raises the matching event at once, so the engine's handler runs inside
// the server link's call. They stay invokable by name for hosts that only know the names. Lists are 1-based on
// the wire: index 0 here is position 1. A table is one QStringList per row, index 0 being row 1 and, inside a
// row, column 1. The class keeps no state. The records of a received line reach the handlers as views, valid
// only inside the handler (connect them directly, and copy what is kept).
class clsFromZorSock : public QObject, public ZorSockCallBack {
    Q_OBJECT
public:
    explicit clsFromZorSock(QObject* parent = nullptr);

    Q_INVOKABLE void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName,
                                                 QStringView FirstName, QStringView LastName,
                                                 QStringView City, QStringView State, QStringView Country,
                                                 QStringView Age, QStringView Gender, QStringView Telephone,
                                                 QStringView HomePage, QStringView Comments,
                                                 QStringView DateOfPresence, QStringView TheAppName,
                                                 QStringView TheDeveloper, QStringView TheDevHmPg) override;
    Q_INVOKABLE void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                             const QString& SendersEmailAddress, const QString& SendersFirstName,
                                             const QString& SendersLastName) override;
    Q_INVOKABLE void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override;
    Q_INVOKABLE void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                                  const QList<QStringList>& LookUpResultsArray) override;
    Q_INVOKABLE void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress,
                                                         QStringView AnonymousFirstName,
                                                         QStringView AnonymousLastName,
                                                         QStringView AnonymousDateOfMessage,
                                                         QStringView AnonymousTimeOfMessage,
                                                         QStringView AnonymousMessage, QStringView AnonymousURL,
                                                         QStringView AnonymousNickName) override;
    Q_INVOKABLE void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                     QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                     QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                     QStringView BuddyURL, QStringView BuddyNickName) override;
    Q_INVOKABLE void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress,
                                                             QStringView BuddyFirstName,
                                                             QStringView BuddyLastName,
                                                             QStringView BuddyDateOfMessage,
                                                             QStringView BuddyTimeOfMessage,
                                                             QStringView BuddyMessage, QStringView BuddyURL,
                                                             QStringView BuddyNickName,
                                                             QStringView ReplyToAddress) override;
    Q_INVOKABLE void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                  QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                  QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                  QStringView BuddyURL) override;
    Q_INVOKABLE void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                                           QStringView RequestorsNickName,
                                                           QStringView RequestorsFirstName,
                                                           QStringView RequestorsLastName,
                                                           QStringView RequestorsDateOfRequest,
                                                           QStringView RequestorsTimeOfRequest,
                                                           QStringView RequestorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                                   QStringView AcceptorsNickName,
                                                                   QStringView AcceptorsFirstName,
                                                                   QStringView AcceptorsLastName,
                                                                   QStringView AcceptorsDateOfAcceptance,
                                                                   QStringView AcceptorsTimeOfAcceptance,
                                                                   QStringView AcceptorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                                 QStringView DenyorsNickName,
                                                                 QStringView DenyorsFirstName,
                                                                 QStringView DenyorsLastName,
                                                                 QStringView DenyorsDateOfDenial,
                                                                 QStringView DenyorsTimeOfDenial,
                                                                 QStringView DenyorsReasonNote) override;
    Q_INVOKABLE void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage,
                                              QStringView DJIAChange, QStringView SPXTime,
                                              QStringView SPXAverage, QStringView SPXChange,
                                              QStringView NSDQTime, QStringView NSDQAverage,
                                              QStringView NSDQChange) override;
    Q_INVOKABLE void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                            const QString& BuddyEmailAddress) override;
    Q_INVOKABLE void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                                  const QString& BuddyEmailAddress) override;
    Q_INVOKABLE void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                                   const QString& NewStatus, const QString& WhichNet) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyState(const QString& StateString) override;
    Q_INVOKABLE void FromZorSockRcvdBuddyInfo(const QString& InfoString) override;
    Q_INVOKABLE void FromZorSockRcvdMktURL(const QString& MktURL) override;
    Q_INVOKABLE void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText,
                                             QStringView SideLogoURL, QStringView SearchZorvanURL,
                                             QStringView N5, QStringView N6, QStringView N7,
                                             QStringView N8, QStringView N9, QStringView N10) override;
    Q_INVOKABLE void FromZorSockIdleTimeUpdate(int IdleTime) override;
    Q_INVOKABLE void FromZorSockInitializeComplete(const QString& IPAddress) override;
    Q_INVOKABLE void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                                QStringView ZorSockVersionNumber, QStringView AppName,
                                                QStringView DevelopersName) override;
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
    Q_INVOKABLE void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName,
                                               QStringView DaemonPort, QStringView IPAddress, QStringView X1,
                                               QStringView X2, QStringView X3, QStringView X4,
                                               QStringView X5, QStringView X6, QStringView X7,
                                               QStringView X8, QStringView X9) override;
    Q_INVOKABLE void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override;
    Q_INVOKABLE void FromZorSockRcvdGetProfile(const QString& EmailAddress) override;
    Q_INVOKABLE void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override;
    Q_INVOKABLE void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override;
    Q_INVOKABLE void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override;
    Q_INVOKABLE void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                                    QStringView FromIPAddress, QStringView IPToConnectTo,
                                                    QStringView ZorConnPortNumber,
                                                    QStringView ZorCodecPortNumber, QStringView HostNickName,
                                                    QStringView HostEmailAddress) override;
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
    Q_INVOKABLE void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                             QStringView BorderColorOuter, QStringView BackColor,
                                             QStringView WaitingColor, QStringView OfflineColor,
                                             QStringView OnlineColor, QStringView CaptionColor,
                                             QStringView CaptionText, QStringView CaptionBoldYN,
                                             QStringView CaptionFont, QStringView CaptionItalicYN,
                                             QStringView CaptionSize, QStringView CaptionUnderlineYN) override;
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
    void RcvdRequestToAddToContacts(QStringView RequestorsEmailAddress, QStringView RequestorsNickName,
                                    QStringView RequestorsFirstName, QStringView RequestorsLastName,
                                    QStringView RequestorsDateOfRequest, QStringView RequestorsTimeOfRequest,
                                    QStringView RequestorsReason);
    void RcvdMyRequestToAddWasAccepted(QStringView AcceptorsEmailAddress, QStringView AcceptorsNickName,
                                       QStringView AcceptorsFirstName, QStringView AcceptorsLastName,
                                       QStringView AcceptorsDateOfAcceptance,
                                       QStringView AcceptorsTimeOfAcceptance, QStringView AcceptorsNote);
    void RcvdMyRequestToAddWasDenied(QStringView DenyorsEmailAddress, QStringView DenyorsNickName,
                                     QStringView DenyorsFirstName, QStringView DenyorsLastName,
                                     QStringView DenyorsDateOfDenial, QStringView DenyorsTimeOfDenial,
                                     QStringView DenyorsNote);
    void RcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches, const QList<QStringList>& LookUpResultsArray);
    void RcvdMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                              QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                              QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                              QStringView SendersGoToURL, QStringView SendersNickName);
    void RcvdWirelessMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                      QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                      QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                      QStringView SendersGoToURL, QStringView SendersNickName,
                                      QStringView ReplyToAddress);
    void RcvdMessageFromAnonymous(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                  QStringView SendersLastName, QStringView SendersDateOfSend,
                                  QStringView SendersTimeofSend, QStringView SendersMessage,
                                  QStringView SendersGoToURL, QStringView SendersNickName);
    void RcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                          QStringView LastName, QStringView City, QStringView State, QStringView Country,
                          QStringView Age, QStringView Gender, QStringView Telephone,
                          QStringView HomePage, QStringView Comments, QStringView DateOfPresence,
                          QStringView TheAppName, QStringView TheDeveloper, QStringView TheDevHomePage);
    void BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus, const QString& NewStatus,
                            const QString& WhichNet);
    void RcvdStockData(QStringView DJIATime, QStringView DJIAAverage, QStringView DJIAChange,
                       QStringView SPXTime, QStringView SPXAverage, QStringView SPXChange,
                       QStringView NSDQTime, QStringView NSDQAverage, QStringView NSDQChange);
    void RcvdTextMsgFromSystem(const QStringList& MsgText);
    void RcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                      const QString& SendersEmailAddress, const QString& SendersFirstName,
                      const QString& SendersLastName);
    void RcvdMsgFromSystem(QStringView SendersEmailAddress, QStringView SendersFirstName,
                           QStringView SendersLastName, QStringView SendersDateOfMessage,
                           QStringView SendersTimeofMessage, QStringView SendersMessage,
                           QStringView SendersGoToURL);
    void RcvdBuddyState(const QString& StateString);
    void RcvdBuddyInfo(const QString& InfoString);
    void RcvdMktURL(const QString& MktURL);
    void RcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText, QStringView SideLogoURL,
                      QStringView SearchZorvanURL, QStringView N5, QStringView N6, QStringView N7,
                      QStringView N8, QStringView N9, QStringView N10);
    void IdleTimeUpdate(int IdleTime);
    void CheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                           const QString& BuddyEmailAddress);
    void InitializeComplete(const QString& IPAddress);
    void IPAddressUpdate(QStringView EmailAddress, QStringView IPAddress, QStringView ZorSockVersionNumber,
                         QStringView AppName, QStringView DevelopersName);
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
    void RcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                        QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                        QStringView X4, QStringView X5, QStringView X6, QStringView X7,
                        QStringView X8, QStringView X9);
    void RcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName);
    void RcvdGetProfile(const QString& EmailAddress);
    void RcvdAuthAdd(const QString& EmailAddress, const QString& NickName);
    void RcvdCaptureMe(int TheHwnd, const QString& TheUDPPortNo);
    void RcvdReleaseMe(int TheHwnd);
    void RcvdGenColor(QStringView BordersVisibleYN, QStringView BCInner, QStringView BCOuter,
                      QStringView BckColor, QStringView WaitColor, QStringView OffColor,
                      QStringView OnColor, QStringView CapColor, QStringView CaptionText,
                      QStringView CaptionBoldYN, QStringView CaptionFnt, QStringView CaptionItalicYN,
                      QStringView CaptionSize, QStringView CaptionUnderlineYN);
    void RcvdGenProps(const QString& MenuStyle, bool ShwChangeUser, bool BCastsEnabled, bool HasWlessDelivery,
                      bool ShowEmailSectInPreferences, bool ShowProfSection, bool UseMultiSendWndow,
                      bool ShowUserNameSrchOnly, const QString& UserNameSearchOnlyETrailer, bool ShowHdrGIF,
                      bool IncludeQuickPage, const QStringList& OtherProps);
    void RcvdRefreshGraphics(const QStringList& TheFiles);
    // OnlineIndicator is greater than 0, read as a number, when the contact is online.
    void RcvdSilentBuddyAdd(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                            const QString& LastName, const QString& OnlineIndicator);
    void RcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                             QStringView FromIPAddress, QStringView IPToConnectTo,
                             QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                             QStringView HostNickName, QStringView HostEmailAddress);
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
