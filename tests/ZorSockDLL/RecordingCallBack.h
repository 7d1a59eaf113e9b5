#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

#include "ZorSockCallBack.h"

// Stands in for the engine's call-back object: records every call the server link makes, as
// "Member(arg1,arg2,...)"; a list is written as its items joined by ";", a table as its rows joined by "/".
class RecordingCallBack : public QObject, public ZorSockCallBack {
    Q_OBJECT
public:
    QStringList calls;
    QStringList callsTo(const QString& member) const {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(member + "(")) out << c;
        return out;
    }
    void clear() { calls.clear(); }

    // The mail check's and the paging exchange's reports, four texts each. A test may act on a report
    // while the exchange goes on (the hook runs inside the report, before the exchange's next wait).
    QList<QStringList> mailReports, pageReports;
    std::function<void(const QStringList&)> onMailReport, onPageReport;

    void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override {
        add("FromZorSockMyStatusChanged", PreviousStatus, NewStatus);
    }
    void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                     QStringView LastName, QStringView City, QStringView State,
                                     QStringView Country, QStringView Age, QStringView Gender,
                                     QStringView Telephone, QStringView HomePage, QStringView Comments,
                                     QStringView DateOfPresence, QStringView TheAppName,
                                     QStringView TheDeveloper, QStringView TheDevHmPg) override {
        add("FromZorSockRcvdBuddyProfile", EmailAddress, NickName, FirstName, LastName, City, State, Country, Age,
                                           Gender, Telephone, HomePage, Comments, DateOfPresence, TheAppName,
                                           TheDeveloper, TheDevHmPg);
    }
    void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                 const QString& SendersEmailAddress, const QString& SendersFirstName,
                                 const QString& SendersLastName) override {
        add("FromZorSockRcvdContacts", NumberOfContacts, ContactsArray, SendersEmailAddress, SendersFirstName,
                                       SendersLastName);
    }
    void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override {
        add("FromZorSockRcvdLogOnResponse", Outcome, Note);
    }
    void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                      const QList<QStringList>& LookUpResultsArray) override {
        add("FromZorSockRcvdLookUpResults", LookUpNoMatch, TotalNumberOfMatches, LookUpResultsArray);
    }
    void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress, QStringView AnonymousFirstName,
                                             QStringView AnonymousLastName, QStringView AnonymousDateOfMessage,
                                             QStringView AnonymousTimeOfMessage, QStringView AnonymousMessage,
                                             QStringView AnonymousURL, QStringView AnonymousNickName) override {
        add("FromZorSockRcvdMessageFromAnonymous", AnonymousEmailAddress, AnonymousFirstName, AnonymousLastName,
                                                   AnonymousDateOfMessage, AnonymousTimeOfMessage, AnonymousMessage,
                                                   AnonymousURL, AnonymousNickName);
    }
    void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                         QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                         QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                         QStringView BuddyURL, QStringView BuddyNickName) override {
        add("FromZorSockRcvdMessageFromBuddy", BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                                               BuddyTimeOfMessage, BuddyMessage, BuddyURL, BuddyNickName);
    }
    void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                 QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                 QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                 QStringView BuddyURL, QStringView BuddyNickName,
                                                 QStringView ReplyToAddress) override {
        add("FromZorSockRcvdWirelessMessageFromBuddy", BuddyEmailAddress, BuddyFirstName, BuddyLastName,
                                                       BuddyDateOfMessage, BuddyTimeOfMessage, BuddyMessage, BuddyURL,
                                                       BuddyNickName, ReplyToAddress);
    }
    void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                      QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                      QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                      QStringView BuddyURL) override {
        add("FromZorSockRcvdMsgFromSystem", BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                                            BuddyTimeOfMessage, BuddyMessage, BuddyURL);
    }
    void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override {
        add("FromZorSockRcvdRegisterResponse", Outcome, Note);
    }
    void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress,
                                               QStringView RequestorsNickName, QStringView RequestorsFirstName,
                                               QStringView RequestorsLastName,
                                               QStringView RequestorsDateOfRequest,
                                               QStringView RequestorsTimeOfRequest,
                                               QStringView RequestorsReasonNote) override {
        add("FromZorSockRcvdRequestToAddToContacts", RequestorsEmailAddress, RequestorsNickName, RequestorsFirstName,
                                                     RequestorsLastName, RequestorsDateOfRequest,
                                                     RequestorsTimeOfRequest, RequestorsReasonNote);
    }
    void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                       QStringView AcceptorsNickName,
                                                       QStringView AcceptorsFirstName,
                                                       QStringView AcceptorsLastName,
                                                       QStringView AcceptorsDateOfAcceptance,
                                                       QStringView AcceptorsTimeOfAcceptance,
                                                       QStringView AcceptorsReasonNote) override {
        add("FromZorSockRcvdRequestToAddToContactsAccepted", AcceptorsEmailAddress, AcceptorsNickName,
                                                             AcceptorsFirstName, AcceptorsLastName,
                                                             AcceptorsDateOfAcceptance, AcceptorsTimeOfAcceptance,
                                                             AcceptorsReasonNote);
    }
    void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress,
                                                     QStringView DenyorsNickName, QStringView DenyorsFirstName,
                                                     QStringView DenyorsLastName,
                                                     QStringView DenyorsDateOfDenial,
                                                     QStringView DenyorsTimeOfDenial,
                                                     QStringView DenyorsReasonNote) override {
        add("FromZorSockRcvdRequestToAddToContactsDenied", DenyorsEmailAddress, DenyorsNickName, DenyorsFirstName,
                                                           DenyorsLastName, DenyorsDateOfDenial, DenyorsTimeOfDenial,
                                                           DenyorsReasonNote);
    }
    void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage, QStringView DJIAChange,
                                  QStringView SPXTime, QStringView SPXAverage, QStringView SPXChange,
                                  QStringView NSDQTime, QStringView NSDQAverage, QStringView NSDQChange) override {
        add("FromZorSockRcvdStockData", DJIATime, DJIAAverage, DJIAChange, SPXTime, SPXAverage, SPXChange, NSDQTime,
                                        NSDQAverage, NSDQChange);
    }
    void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                const QString& BuddyEmailAddress) override {
        add("FromZorSockSendOutcome", MsgType, Outcome, Note, BuddyEmailAddress);
    }
    void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                      const QString& BuddyEmailAddress) override {
        add("FromZorSockCheckEmailOutCome", MsgType, Outcome, Note, BuddyEmailAddress);
        const QStringList report{MsgType, Outcome, Note, BuddyEmailAddress};
        mailReports << report;
        if (onMailReport) onMailReport(report);
    }
    void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                       const QString& NewStatus, const QString& WhichNet) override {
        add("FromZorSockBuddyStatusChanged", BuddyEmailAddress, PreviousStatus, NewStatus, WhichNet);
    }
    void FromZorSockRcvdBuddyState(const QString& StateString) override {
        add("FromZorSockRcvdBuddyState", StateString);
    }
    void FromZorSockRcvdBuddyInfo(const QString& InfoString) override {
        add("FromZorSockRcvdBuddyInfo", InfoString);
    }
    void FromZorSockRcvdMktURL(const QString& MktURL) override {
        add("FromZorSockRcvdMktURL", MktURL);
    }
    void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText, QStringView SideLogoURL,
                                 QStringView SearchZorvanURL, QStringView N5, QStringView N6,
                                 QStringView N7, QStringView N8, QStringView N9, QStringView N10) override {
        add("FromZorSockRcvdOwnerURL", OwnerURL, SideLogoText, SideLogoURL, SearchZorvanURL, N5, N6, N7, N8, N9, N10);
    }
    void FromZorSockIdleTimeUpdate(int IdleTime) override {
        add("FromZorSockIdleTimeUpdate", IdleTime);
    }
    void FromZorSockInitializeComplete(const QString& IPAddress) override {
        add("FromZorSockInitializeComplete", IPAddress);
    }
    void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                    QStringView ZorSockVersionNumber, QStringView AppName,
                                    QStringView DevelopersName) override {
        add("FromZorSockIPAddressUpdate", EmailAddress, IPAddress, ZorSockVersionNumber, AppName, DevelopersName);
    }
    void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) override {
        add("FromZorSockRcvdChangePasswordResponse", Result, Note);
    }
    void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                   const QStringList& ZorStringArray) override {
        add("FromZorSockRcvdZorStrings", FromBuddyEmailAddress, FromBuddyNickName, ZorStringArray);
    }
    void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) override {
        add("FromZorSockRcvdGoToURL", TheURL, ThePassword);
    }
    void FromZorSockRcvdGoOffline() override {
        add("FromZorSockRcvdGoOffline");
    }
    void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) override {
        add("FromZorSockRcvdTextMsgFromSystem", MsgText);
    }
    void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                         const QString& BuddyEmailAddress) override {
        add("FromZorSockRcvdAlphaPageOutcome", MsgType, Outcome, Note, BuddyEmailAddress);
        const QStringList report{MsgType, Outcome, Note, BuddyEmailAddress};
        pageReports << report;
        if (onPageReport) onPageReport(report);
    }
    void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) override {
        add("FromZorSockRcvdPageProviders", PageProviders);
    }
    void FromZorSockRcvdPingReply() override {
        add("FromZorSockRcvdPingReply");
    }
    void FromZorSockRcvdGenParams(const QStringList& GenParamArray) override {
        add("FromZorSockRcvdGenParams", GenParamArray);
    }
    void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                   QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                   QStringView X4, QStringView X5, QStringView X6, QStringView X7,
                                   QStringView X8, QStringView X9) override {
        add("FromZorSockRcvdChatInvite", EmailAddress, NickName, DaemonPort, IPAddress, X1, X2, X3, X4, X5, X6, X7,
                                         X8, X9);
    }
    void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override {
        add("FromZorSockRcvdShowSendMsgForm", EmailAddress, NickName);
    }
    void FromZorSockRcvdGetProfile(const QString& EmailAddress) override {
        add("FromZorSockRcvdGetProfile", EmailAddress);
    }
    void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override {
        add("FromZorSockRcvdAuthAdd", EmailAddress, NickName);
    }
    void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override {
        add("FromZorSockRcvdCaptureMe", TheHwnd, TheUDPPortNo);
    }
    void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override {
        add("FromZorSockRcvdReleaseMe", TheHwnd);
    }
    void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                        QStringView FromIPAddress, QStringView IPToConnectTo,
                                        QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                        QStringView HostNickName, QStringView HostEmailAddress) override {
        add("FromZorSockRcvdVoiceChatInvite", FromNickName, FromEmailAddress, FromIPAddress, IPToConnectTo,
                                              ZorConnPortNumber, ZorCodecPortNumber, HostNickName, HostEmailAddress);
    }
    void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) override {
        add("FromZorSockRcvdSlntBdyAdd", BuddyArray);
    }
    void FromZorSockRcvdBroadCast(const QString& TheBCast) override {
        add("FromZorSockRcvdBroadCast", TheBCast);
    }
    void FromZorSockRcvdClientSettings(const QString& TheSettings) override {
        add("FromZorSockRcvdClientSettings", TheSettings);
    }
    void FromZorSockRcvdFTPPutRequest(const QString& Text) override {
        add("FromZorSockRcvdFTPPutRequest", Text);
    }
    void FromZorSockRcvdFTPAcceptRequest(const QString& Text) override {
        add("FromZorSockRcvdFTPAcceptRequest", Text);
    }
    void FromZorSockFTPTransferStarted(const QString& TheLocalFile) override {
        add("FromZorSockFTPTransferStarted", TheLocalFile);
    }
    void FromZorSockFTPFinished(const QString& TheLocalFile) override {
        add("FromZorSockFTPFinished", TheLocalFile);
    }
    void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes) override {
        add("FromZorSockFTPTransferring", TheLocalFile, TotalBytes, TheFileTotalBytes);
    }
    void FromZorSockRcvdWhoList(const QString& Text) override {
        add("FromZorSockRcvdWhoList", Text);
    }
    void FromZorSockRcvdCallInfo(const QString& Text) override {
        add("FromZorSockRcvdCallInfo", Text);
    }
    void FromZorSockRcvdCallState(const QString& Text) override {
        add("FromZorSockRcvdCallState", Text);
    }
    void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) override {
        add("FromZorSockLoggedInOtherNet", WhichNet, IsLoggedIn);
    }
    void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) override {
        add("FromZorSockLoggedOFFOtherNet", WhichNet);
    }
    void FromZorSockLogInError(const QString& WhichNet) override {
        add("FromZorSockLogInError", WhichNet);
    }
    void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) override {
        add("FromZorSockRcvdMsgBox", TheTitle, TheContent);
    }
    void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                     const QString& ThePListCreatorEmailAddress, const QList<QStringList>& TheOnList) override {
        add("FromZorSockRcvdPListOKToMOD", ThePListName, ThePListPassword, ThePListCreatorEmailAddress, TheOnList);
    }
    void FromZorSockRcvdUNKN(const QString& Text) override {
        add("FromZorSockRcvdUNKN", Text);
    }
    void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) override {
        add("FromZorSockRcvdRefreshGraphics", TheFiles);
    }
    void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                 QStringView BorderColorOuter, QStringView BackColor,
                                 QStringView WaitingColor, QStringView OfflineColor, QStringView OnlineColor,
                                 QStringView CaptionColor, QStringView CaptionText,
                                 QStringView CaptionBoldYN, QStringView CaptionFont,
                                 QStringView CaptionItalicYN, QStringView CaptionSize,
                                 QStringView CaptionUnderlineYN) override {
        add("FromZorSockRcvdGenColor", BordersVisibleYN, BorderColorInner, BorderColorOuter, BackColor, WaitingColor,
                                       OfflineColor, OnlineColor, CaptionColor, CaptionText, CaptionBoldYN,
                                       CaptionFont, CaptionItalicYN, CaptionSize, CaptionUnderlineYN);
    }
    void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                 bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                 bool ShowProfileSection, bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                                 const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                 bool IncludeQuickPage, const QStringList& OtherProps) override {
        add("FromZorSockRcvdGenProps", MenuStyle, ShowChangeUser, BroadcastsEnabled, HasWirelessDelivery,
                                       ShowEmailSectionInPreferences, ShowProfileSection, UseMultiSendWindow,
                                       ShowUserNameSearchOnly, UserNameSearchOnlyEmailTrailer, ShowHeaderGIF,
                                       IncludeQuickPage, OtherProps);
    }
    void FromZorsockRcvdAllowInvites(bool YesAllow) override {
        add("FromZorsockRcvdAllowInvites", YesAllow);
    }
    void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) override {
        add("FromZorSockRcvdWirelessEnabled", IsWlsEnabled);
    }
    void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) override {
        add("FromZorSockRcvdWebIMRequest", FromWebNickEmail, FromWebNickName);
    }

private:
    static QString text(const QString& s) { return s; }
    static QString text(QStringView s) { return s.toString(); }
    static QString text(const char* s) { return QString::fromUtf8(s); }
    static QString text(bool b) { return b ? "True" : "False"; }
    static QString text(qint64 n) { return QString::number(n); }
    static QString text(int n) { return QString::number(n); }
    static QString text(const QStringList& l) { return l.join(";"); }
    static QString text(const QList<QStringList>& t) {
        QStringList rows;
        for (const QStringList& r : t) rows << r.join(";");
        return rows.join("/");
    }
    template <typename... A>
    void add(const QString& member, const A&... args) {
        calls << member + "(" + QStringList{text(args)...}.join(",") + ")";
    }
};
