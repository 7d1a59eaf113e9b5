#include "clsFromZorSock.h"

#include "platform/ParseVal.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A window handle as the engine takes it: a 32-bit number, Val of the text rounded half to even.
// Nothing when it does not fit.
std::optional<int> HandleFromText(const QString& text) {
    const std::optional<double> v = platform::ParseVal(text);
    if (!v) return std::nullopt;
    const double rounded = std::nearbyint(*v);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace

clsFromZorSock::clsFromZorSock(QObject* parent) : QObject(parent) {}

void clsFromZorSock::FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {
    emit MyStatusChanged(PreviousStatus, NewStatus);
}

void clsFromZorSock::FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName,
                                                 QStringView FirstName, QStringView LastName,
                                                 QStringView City, QStringView State, QStringView Country,
                                                 QStringView Age, QStringView Gender,
                                                 QStringView Telephone, QStringView HomePage,
                                                 QStringView Comments, QStringView DateOfPresence,
                                                 QStringView TheAppName, QStringView TheDeveloper,
                                                 QStringView TheDevHmPg) {
    emit RcvdBuddyProfile(EmailAddress, NickName, FirstName, LastName, City, State, Country, Age, Gender, Telephone,
                          HomePage, Comments, DateOfPresence, TheAppName, TheDeveloper, TheDevHmPg);
}

void clsFromZorSock::FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                             const QString& SendersEmailAddress, const QString& SendersFirstName,
                                             const QString& SendersLastName) {
    emit RcvdContacts(NumberOfContacts, ContactsArray, SendersEmailAddress, SendersFirstName, SendersLastName);
}

void clsFromZorSock::FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) {
    emit RcvdLogOnResponse(Outcome, Note);
}

void clsFromZorSock::FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                                  const QList<QStringList>& LookUpResultsArray) {
    emit RcvdLookUpResults(LookUpNoMatch, TotalNumberOfMatches, LookUpResultsArray);
}

void clsFromZorSock::FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress,
                                                         QStringView AnonymousFirstName,
                                                         QStringView AnonymousLastName,
                                                         QStringView AnonymousDateOfMessage,
                                                         QStringView AnonymousTimeOfMessage,
                                                         QStringView AnonymousMessage,
                                                         QStringView AnonymousURL,
                                                         QStringView AnonymousNickName) {
    emit RcvdMessageFromAnonymous(AnonymousEmailAddress, AnonymousFirstName, AnonymousLastName,
                                  AnonymousDateOfMessage, AnonymousTimeOfMessage, AnonymousMessage, AnonymousURL,
                                  AnonymousNickName);
}

void clsFromZorSock::FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                     QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                     QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                     QStringView BuddyURL, QStringView BuddyNickName) {
    emit RcvdMessageFromBuddy(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                              BuddyTimeOfMessage, BuddyMessage, BuddyURL, BuddyNickName);
}

void clsFromZorSock::FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress,
                                                             QStringView BuddyFirstName,
                                                             QStringView BuddyLastName,
                                                             QStringView BuddyDateOfMessage,
                                                             QStringView BuddyTimeOfMessage,
                                                             QStringView BuddyMessage, QStringView BuddyURL,
                                                             QStringView BuddyNickName,
                                                             QStringView ReplyToAddress) {
    emit RcvdWirelessMessageFromBuddy(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                                      BuddyTimeOfMessage, BuddyMessage, BuddyURL, BuddyNickName, ReplyToAddress);
}

void clsFromZorSock::FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                  QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                  QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                  QStringView BuddyURL) {
    emit RcvdMsgFromSystem(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage, BuddyTimeOfMessage,
                           BuddyMessage, BuddyURL);
}

void clsFromZorSock::FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) {
    emit RcvdRegisterResponse(Outcome, Note);
}

void clsFromZorSock::FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                                           QStringView RequestorsNickName,
                                                           QStringView RequestorsFirstName,
                                                           QStringView RequestorsLastName,
                                                           QStringView RequestorsDateOfRequest,
                                                           QStringView RequestorsTimeOfRequest,
                                                           QStringView RequestorsReasonNote) {
    emit RcvdRequestToAddToContacts(RequestorsEmailAddress, RequestorsNickName, RequestorsFirstName,
                                    RequestorsLastName, RequestorsDateOfRequest, RequestorsTimeOfRequest,
                                    RequestorsReasonNote);
}

void clsFromZorSock::FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                                   QStringView AcceptorsNickName,
                                                                   QStringView AcceptorsFirstName,
                                                                   QStringView AcceptorsLastName,
                                                                   QStringView AcceptorsDateOfAcceptance,
                                                                   QStringView AcceptorsTimeOfAcceptance,
                                                                   QStringView AcceptorsReasonNote) {
    emit RcvdMyRequestToAddWasAccepted(AcceptorsEmailAddress, AcceptorsNickName, AcceptorsFirstName,
                                       AcceptorsLastName, AcceptorsDateOfAcceptance, AcceptorsTimeOfAcceptance,
                                       AcceptorsReasonNote);
}

void clsFromZorSock::FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                                 QStringView DenyorsNickName,
                                                                 QStringView DenyorsFirstName,
                                                                 QStringView DenyorsLastName,
                                                                 QStringView DenyorsDateOfDenial,
                                                                 QStringView DenyorsTimeOfDenial,
                                                                 QStringView DenyorsReasonNote) {
    emit RcvdMyRequestToAddWasDenied(DenyorsEmailAddress, DenyorsNickName, DenyorsFirstName, DenyorsLastName,
                                     DenyorsDateOfDenial, DenyorsTimeOfDenial, DenyorsReasonNote);
}

void clsFromZorSock::FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage,
                                              QStringView DJIAChange, QStringView SPXTime,
                                              QStringView SPXAverage, QStringView SPXChange,
                                              QStringView NSDQTime, QStringView NSDQAverage,
                                              QStringView NSDQChange) {
    emit RcvdStockData(DJIATime, DJIAAverage, DJIAChange, SPXTime, SPXAverage, SPXChange, NSDQTime, NSDQAverage,
                       NSDQChange);
}

void clsFromZorSock::FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                            const QString& BuddyEmailAddress) {
    emit SendOutcome(MsgType, Outcome, Note, BuddyEmailAddress);
}

void clsFromZorSock::FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome,
                                                  const QString& Note, const QString& BuddyEmailAddress) {
    emit CheckEmailOutCome(MsgType, Outcome, Note, BuddyEmailAddress);
}

void clsFromZorSock::FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                                   const QString& NewStatus, const QString& WhichNet) {
    emit BuddyStatusChanged(BuddyEmailAddress, PreviousStatus, NewStatus, WhichNet);
}

void clsFromZorSock::FromZorSockRcvdBuddyState(const QString& StateString) { emit RcvdBuddyState(StateString); }

void clsFromZorSock::FromZorSockRcvdBuddyInfo(const QString& InfoString) { emit RcvdBuddyInfo(InfoString); }

void clsFromZorSock::FromZorSockRcvdMktURL(const QString& MktURL) { emit RcvdMktURL(MktURL); }

void clsFromZorSock::FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText,
                                             QStringView SideLogoURL, QStringView SearchZorvanURL,
                                             QStringView N5, QStringView N6, QStringView N7,
                                             QStringView N8, QStringView N9, QStringView N10) {
    emit RcvdOwnerURL(OwnerURL, SideLogoText, SideLogoURL, SearchZorvanURL, N5, N6, N7, N8, N9, N10);
}

void clsFromZorSock::FromZorSockIdleTimeUpdate(int IdleTime) { emit IdleTimeUpdate(IdleTime); }

void clsFromZorSock::FromZorSockInitializeComplete(const QString& IPAddress) { emit InitializeComplete(IPAddress); }

void clsFromZorSock::FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                                QStringView ZorSockVersionNumber, QStringView AppName,
                                                QStringView DevelopersName) {
    emit IPAddressUpdate(EmailAddress, IPAddress, ZorSockVersionNumber, AppName, DevelopersName);
}

void clsFromZorSock::FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) {
    emit RcvdChangePasswordResponse(Result, Note);
}

void clsFromZorSock::FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress,
                                               const QString& FromBuddyNickName,
                                               const QStringList& ZorStringArray) {
    emit RcvdZorStrings(FromBuddyEmailAddress, FromBuddyNickName, ZorStringArray);
}

void clsFromZorSock::FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) {
    emit RcvdGoToURL(TheURL, ThePassword);
}

void clsFromZorSock::FromZorSockRcvdGoOffline() { emit RcvdGoOffLine(); }

void clsFromZorSock::FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) {
    emit RcvdTextMsgFromSystem(MsgText);
}

void clsFromZorSock::FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome,
                                                     const QString& Note, const QString& BuddyEmailAddress) {
    emit RcvdAlphaPageOutcome(MsgType, Outcome, Note, BuddyEmailAddress);
}

void clsFromZorSock::FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) {
    emit RcvdPageProviders(PageProviders);
}

void clsFromZorSock::FromZorSockRcvdPingReply() { emit RcvdPingReply(); }

void clsFromZorSock::FromZorSockRcvdGenParams(const QStringList& GenParamArray) { emit RcvdGenParams(GenParamArray); }

void clsFromZorSock::FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName,
                                               QStringView DaemonPort, QStringView IPAddress,
                                               QStringView X1, QStringView X2, QStringView X3,
                                               QStringView X4, QStringView X5, QStringView X6,
                                               QStringView X7, QStringView X8, QStringView X9) {
    emit RcvdChatInvite(EmailAddress, NickName, DaemonPort, IPAddress, X1, X2, X3, X4, X5, X6, X7, X8, X9);
}

void clsFromZorSock::FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) {
    emit RcvdShowSendMsgForm(EmailAddress, NickName);
}

void clsFromZorSock::FromZorSockRcvdGetProfile(const QString& EmailAddress) { emit RcvdGetProfile(EmailAddress); }

void clsFromZorSock::FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) {
    emit RcvdAuthAdd(EmailAddress, NickName);
}

// A handle that will not fit a 32-bit number is not a handle: nothing is raised.
void clsFromZorSock::FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) {
    if (const std::optional<int> hwnd = HandleFromText(TheHwnd)) emit RcvdCaptureMe(*hwnd, TheUDPPortNo);
}

void clsFromZorSock::FromZorSockRcvdReleaseMe(const QString& TheHwnd) {
    if (const std::optional<int> hwnd = HandleFromText(TheHwnd)) emit RcvdReleaseMe(*hwnd);
}

void clsFromZorSock::FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                                    QStringView FromIPAddress, QStringView IPToConnectTo,
                                                    QStringView ZorConnPortNumber,
                                                    QStringView ZorCodecPortNumber, QStringView HostNickName,
                                                    QStringView HostEmailAddress) {
    emit RcvdVoiceChatInvite(FromNickName, FromEmailAddress, FromIPAddress, IPToConnectTo, ZorConnPortNumber,
                             ZorCodecPortNumber, HostNickName, HostEmailAddress);
}

// Positions 1-5 only; a shorter list reads its missing positions as empty.
void clsFromZorSock::FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) {
    emit RcvdSilentBuddyAdd(BuddyArray.value(0), BuddyArray.value(1), BuddyArray.value(2), BuddyArray.value(3),
                            BuddyArray.value(4));
}

void clsFromZorSock::FromZorSockRcvdBroadCast(const QString& TheBCast) { emit RcvdBCast(TheBCast); }

void clsFromZorSock::FromZorSockRcvdClientSettings(const QString& TheSettings) { emit RcvdClientSettings(TheSettings); }

void clsFromZorSock::FromZorSockRcvdFTPPutRequest(const QString& Text) { emit RcvdFTPPutRequest(Text); }

void clsFromZorSock::FromZorSockRcvdFTPAcceptRequest(const QString& Text) { emit RcvdFTPAcceptRequest(Text); }

void clsFromZorSock::FromZorSockFTPTransferStarted(const QString& TheLocalFile) {
    emit FTPTransferStarted(TheLocalFile);
}

void clsFromZorSock::FromZorSockFTPFinished(const QString& TheLocalFile) { emit FTPFinished(TheLocalFile); }

void clsFromZorSock::FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) {
    emit FTPTransferring(TheLocalFile, TotalBytes, TheFileTotalBytes);
}

void clsFromZorSock::FromZorSockRcvdWhoList(const QString& Text) { emit RcvdWhoList(Text); }

void clsFromZorSock::FromZorSockRcvdCallInfo(const QString& Text) { emit RcvdCallInfo(Text); }

void clsFromZorSock::FromZorSockRcvdCallState(const QString& Text) { emit RcvdCallState(Text); }

// The engine knows only the ICQ bridge.
void clsFromZorSock::FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) {
    if (WhichNet == QLatin1String("ICQ")) emit LoggedINOtherNet(QStringLiteral("ICQ"), IsLoggedIn);
}

void clsFromZorSock::FromZorSockLoggedOFFOtherNet(const QString& WhichNet) { emit LoggedOFFOtherNet(WhichNet); }

void clsFromZorSock::FromZorSockLogInError(const QString& WhichNet) { emit LogInError(WhichNet); }

void clsFromZorSock::FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) {
    emit RcvdMsgBox(TheTitle, TheContent);
}

void clsFromZorSock::FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                                 const QString& ThePListCreatorEmailAddress,
                                                 const QList<QStringList>& TheOnList) {
    emit RcvdPListOKToMOD(ThePListName, ThePListPassword, ThePListCreatorEmailAddress, TheOnList);
}

void clsFromZorSock::FromZorSockRcvdUNKN(const QString& Text) { emit RcvdUNKN(Text); }

void clsFromZorSock::FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) { emit RcvdRefreshGraphics(TheFiles); }

void clsFromZorSock::FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                             QStringView BorderColorOuter, QStringView BackColor,
                                             QStringView WaitingColor, QStringView OfflineColor,
                                             QStringView OnlineColor, QStringView CaptionColor,
                                             QStringView CaptionText, QStringView CaptionBoldYN,
                                             QStringView CaptionFont, QStringView CaptionItalicYN,
                                             QStringView CaptionSize, QStringView CaptionUnderlineYN) {
    emit RcvdGenColor(BordersVisibleYN, BorderColorInner, BorderColorOuter, BackColor, WaitingColor, OfflineColor,
                      OnlineColor, CaptionColor, CaptionText, CaptionBoldYN, CaptionFont, CaptionItalicYN,
                      CaptionSize, CaptionUnderlineYN);
}

void clsFromZorSock::FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                             bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                             bool ShowProfileSection, bool UseMultiSendWindow,
                                             bool ShowUserNameSearchOnly,
                                             const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                             bool IncludeQuickPage, const QStringList& OtherProps) {
    emit RcvdGenProps(MenuStyle, ShowChangeUser, BroadcastsEnabled, HasWirelessDelivery,
                      ShowEmailSectionInPreferences, ShowProfileSection, UseMultiSendWindow, ShowUserNameSearchOnly,
                      UserNameSearchOnlyEmailTrailer, ShowHeaderGIF, IncludeQuickPage, OtherProps);
}

void clsFromZorSock::FromZorsockRcvdAllowInvites(bool YesAllow) { emit RcvdAllowInvites(YesAllow); }

void clsFromZorSock::FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) { emit RcvdWirelessEnabled(IsWlsEnabled); }

void clsFromZorSock::FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) {
    emit RcvdWebIMRequest(FromWebNickEmail, FromWebNickName);
}
