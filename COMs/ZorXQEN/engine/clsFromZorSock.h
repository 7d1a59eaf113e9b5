/*
 * Turns the server link's callbacks into Qt signals, so that handlers can be connected without
 * implementing the interface themselves. Control runs from the link's virtual call into an
 * override here, on into the signal and its directly connected handlers, and back to the link once
 * they return. Most overrides forward their arguments in order and unread. The exceptions explain
 * an event that fails to arrive: the paging and chat relays ask the current edition first, the
 * log-in relay passes one network name, and the two window-handle relays need a text that
 * converts. The silent-add relay spreads a list over separate arguments.
 */
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "EditionProfile.h"
#include "ZorSockCallBack.h"

// The engine's receiving end of the server link. The server link calls these members through the
// interface it declares; each one raises its event at once, so the engine's handler runs inside the
// server link's call. Each event is written once below: the event, then the member that raises it. Lists
// are 1-based on the wire: index 0 here is position 1. A table is one QStringList per row, index 0 being
// row 1 and, inside a row, column 1. The class keeps no state. The records of a received line reach the
// handlers as views, valid only inside the handler (connect them directly, and copy what is kept).
class clsFromZorSock : public QObject, public ZorSockCallBack {
    Q_OBJECT
public:
    // QObject has to stay the first base class, as Qt's meta-object compiler requires with
    // multiple inheritance. A parent given here deletes this object with itself, so the server
    // link must not call through its interface pointer after that.
    explicit clsFromZorSock(QObject* parent = nullptr);

    // The strings here are QString, not views, so a handler may keep them by plain copy, which
    // shares the text. The old status comes before the new one; both have the same type, so a
    // handler that swaps them still compiles.
    Q_SIGNAL void MyStatusChanged(const QString& PreviousStatus, const QString& NewStatus);
    void FromZorSockMyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) override {
        emit MyStatusChanged(PreviousStatus, NewStatus);
    }

    // The sixteen fields stand in the same order as the members of ProfileFill, which the profile
    // window is filled from. All are views, so a handler that fills such a record has to convert
    // each to a QString before it returns.
    Q_SIGNAL void RcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                   QStringView LastName, QStringView City, QStringView State, QStringView Country,
                                   QStringView Age, QStringView Gender, QStringView Telephone,
                                   QStringView HomePage, QStringView Comments, QStringView DateOfPresence,
                                   QStringView TheAppName, QStringView TheDeveloper, QStringView TheDevHomePage);
    // A field added to the profile has to be added at the same position in the interface, in this
    // override, in the signal and in the emit below. The compiler catches a wrong count but not a
    // wrong order, since the types are all alike.
    void FromZorSockRcvdBuddyProfile(QStringView EmailAddress, QStringView NickName, QStringView FirstName,
                                     QStringView LastName, QStringView City, QStringView State,
                                     QStringView Country, QStringView Age, QStringView Gender,
                                     QStringView Telephone, QStringView HomePage, QStringView Comments,
                                     QStringView DateOfPresence, QStringView TheAppName,
                                     QStringView TheDeveloper, QStringView TheDevHmPg) override {
        emit RcvdBuddyProfile(EmailAddress, NickName, FirstName, LastName, City, State, Country, Age, Gender,
                              Telephone, HomePage, Comments, DateOfPresence, TheAppName, TheDeveloper, TheDevHmPg);
    }

    // The count travels beside the table and is forwarded without being compared with the number
    // of rows. The first contact is row 0 of the table, and its first column is cell 0 of that
    // row.
    Q_SIGNAL void RcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                               const QString& SendersEmailAddress, const QString& SendersFirstName,
                               const QString& SendersLastName);
    void FromZorSockRcvdContacts(int NumberOfContacts, const QList<QStringList>& ContactsArray,
                                 const QString& SendersEmailAddress, const QString& SendersFirstName,
                                 const QString& SendersLastName) override {
        // The emit returns only after the directly connected handlers have run, so the table
        // reference stays good for them without a copy.
        emit RcvdContacts(NumberOfContacts, ContactsArray, SendersEmailAddress, SendersFirstName, SendersLastName);
    }

    // Outcome and Note are forwarded as text without being interpreted. A refused log-on raises
    // this event just as an accepted one does, so the handler has to read Outcome before it acts.
    Q_SIGNAL void RcvdLogOnResponse(const QString& Outcome, const QString& Note);
    void FromZorSockRcvdLogOnResponse(const QString& Outcome, const QString& Note) override {
        emit RcvdLogOnResponse(Outcome, Note);
    }

    // Raised for an empty search too: LookUpNoMatch tells that case apart. The total is a number
    // of its own, and nothing here ties it to the number of rows in the table.
    Q_SIGNAL void RcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                    const QList<QStringList>& LookUpResultsArray);
    void FromZorSockRcvdLookUpResults(bool LookUpNoMatch, int TotalNumberOfMatches,
                                      const QList<QStringList>& LookUpResultsArray) override {
        emit RcvdLookUpResults(LookUpNoMatch, TotalNumberOfMatches, LookUpResultsArray);
    }

    // In the message events the nickname comes last, after the link, while in the contact-request
    // events it comes second, after the address. A handler copied from one group to the other
    // compiles but shows the wrong fields.
    Q_SIGNAL void RcvdMessageFromAnonymous(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                           QStringView SendersLastName, QStringView SendersDateOfSend,
                                           QStringView SendersTimeofSend, QStringView SendersMessage,
                                           QStringView SendersGoToURL, QStringView SendersNickName);
    // The parameter names differ from those of the signal, but the emit matches them by position:
    // address, first name, last name, date, time, message, link, nickname.
    void FromZorSockRcvdMessageFromAnonymous(QStringView AnonymousEmailAddress, QStringView AnonymousFirstName,
                                             QStringView AnonymousLastName, QStringView AnonymousDateOfMessage,
                                             QStringView AnonymousTimeOfMessage, QStringView AnonymousMessage,
                                             QStringView AnonymousURL, QStringView AnonymousNickName) override {
        emit RcvdMessageFromAnonymous(AnonymousEmailAddress, AnonymousFirstName, AnonymousLastName,
                                      AnonymousDateOfMessage, AnonymousTimeOfMessage, AnonymousMessage,
                                      AnonymousURL, AnonymousNickName);
    }

    // Has the same eight view parameters as the anonymous message event. Connecting a handler to
    // the wrong one of the two therefore gives no compile error, and only the signal's name tells
    // where the message came from.
    Q_SIGNAL void RcvdMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                       QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                       QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                       QStringView SendersGoToURL, QStringView SendersNickName);
    void FromZorSockRcvdMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                         QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                         QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                         QStringView BuddyURL, QStringView BuddyNickName) override {
        // The date and time go out as the text the link supplied. No conversion between time zones
        // happens here, although the signal's parameters are named as local times.
        emit RcvdMessageFromBuddy(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                                  BuddyTimeOfMessage, BuddyMessage, BuddyURL, BuddyNickName);
    }

    // The first eight parameters match the ordinary contact message, and the reply address is
    // added as the ninth. A handler for the ordinary message can be connected here as well, since
    // Qt lets a slot take fewer arguments, but it would then never see the reply address.
    Q_SIGNAL void RcvdWirelessMessageFromBuddy(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                               QStringView SendersLastName, QStringView SendersLocalDateOfSend,
                                               QStringView SendersLocalTimeofSend, QStringView SendersMessage,
                                               QStringView SendersGoToURL, QStringView SendersNickName,
                                               QStringView ReplyToAddress);
    void FromZorSockRcvdWirelessMessageFromBuddy(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                                 QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                                 QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                                 QStringView BuddyURL, QStringView BuddyNickName,
                                                 QStringView ReplyToAddress) override {
        emit RcvdWirelessMessageFromBuddy(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                                          BuddyTimeOfMessage, BuddyMessage, BuddyURL, BuddyNickName, ReplyToAddress);
    }

    // Seven fields, one fewer than the contact message: there is no nickname. The parameters keep
    // the order of the other message events up to the link, so shared handler code can use the
    // same positions.
    Q_SIGNAL void RcvdMsgFromSystem(QStringView SendersEmailAddress, QStringView SendersFirstName,
                                    QStringView SendersLastName, QStringView SendersDateOfMessage,
                                    QStringView SendersTimeofMessage, QStringView SendersMessage,
                                    QStringView SendersGoToURL);
    void FromZorSockRcvdMsgFromSystem(QStringView BuddyEmailAddress, QStringView BuddyFirstName,
                                      QStringView BuddyLastName, QStringView BuddyDateOfMessage,
                                      QStringView BuddyTimeOfMessage, QStringView BuddyMessage,
                                      QStringView BuddyURL) override {
        emit RcvdMsgFromSystem(BuddyEmailAddress, BuddyFirstName, BuddyLastName, BuddyDateOfMessage,
                               BuddyTimeOfMessage, BuddyMessage, BuddyURL);
    }

    Q_SIGNAL void RcvdRegisterResponse(const QString& Outcome, const QString& Note);
    void FromZorSockRcvdRegisterResponse(const QString& Outcome, const QString& Note) override {
        emit RcvdRegisterResponse(Outcome, Note);
    }

    // The address and three name fields come first, then date, time and reason. AuthReqFill holds
    // the same information, with the nickname likewise ahead of the first name.
    Q_SIGNAL void RcvdRequestToAddToContacts(QStringView RequestorsEmailAddress, QStringView RequestorsNickName,
                                             QStringView RequestorsFirstName, QStringView RequestorsLastName,
                                             QStringView RequestorsDateOfRequest,
                                             QStringView RequestorsTimeOfRequest, QStringView RequestorsReason);
    void FromZorSockRcvdRequestToAddToContacts(QStringView RequestorsEmailAddress, QStringView RequestorsNickName,
                                               QStringView RequestorsFirstName, QStringView RequestorsLastName,
                                               QStringView RequestorsDateOfRequest,
                                               QStringView RequestorsTimeOfRequest,
                                               QStringView RequestorsReasonNote) override {
        // Raising the event sends no answer to the requestor. Whatever reply is due has to come
        // from the handler or from what it starts.
        emit RcvdRequestToAddToContacts(RequestorsEmailAddress, RequestorsNickName, RequestorsFirstName,
                                        RequestorsLastName, RequestorsDateOfRequest, RequestorsTimeOfRequest,
                                        RequestorsReasonNote);
    }

    // The signal is named from the member's side, the callback from the request's side: this is
    // the answer to a request the member made, not one to be answered. AuthReqFill shows such an
    // acceptance as panel 4.
    Q_SIGNAL void RcvdMyRequestToAddWasAccepted(QStringView AcceptorsEmailAddress, QStringView AcceptorsNickName,
                                                QStringView AcceptorsFirstName, QStringView AcceptorsLastName,
                                                QStringView AcceptorsDateOfAcceptance,
                                                QStringView AcceptorsTimeOfAcceptance, QStringView AcceptorsNote);
    void FromZorSockRcvdRequestToAddToContactsAccepted(QStringView AcceptorsEmailAddress,
                                                       QStringView AcceptorsNickName,
                                                       QStringView AcceptorsFirstName,
                                                       QStringView AcceptorsLastName,
                                                       QStringView AcceptorsDateOfAcceptance,
                                                       QStringView AcceptorsTimeOfAcceptance,
                                                       QStringView AcceptorsReasonNote) override {
        // AcceptorsReasonNote goes out as AcceptorsNote. It is the last argument, after the time,
        // just as the reason is in the incoming request.
        emit RcvdMyRequestToAddWasAccepted(AcceptorsEmailAddress, AcceptorsNickName, AcceptorsFirstName,
                                           AcceptorsLastName, AcceptorsDateOfAcceptance, AcceptorsTimeOfAcceptance,
                                           AcceptorsReasonNote);
    }

    // Takes the same seven fields as the acceptance, so the two signals accept the same handler
    // signature. A handler serving both cannot tell them apart from its arguments, which is why
    // they need separate connections. AuthReqFill shows a denial as panel 3.
    Q_SIGNAL void RcvdMyRequestToAddWasDenied(QStringView DenyorsEmailAddress, QStringView DenyorsNickName,
                                              QStringView DenyorsFirstName, QStringView DenyorsLastName,
                                              QStringView DenyorsDateOfDenial, QStringView DenyorsTimeOfDenial,
                                              QStringView DenyorsNote);
    void FromZorSockRcvdRequestToAddToContactsDenied(QStringView DenyorsEmailAddress, QStringView DenyorsNickName,
                                                     QStringView DenyorsFirstName, QStringView DenyorsLastName,
                                                     QStringView DenyorsDateOfDenial,
                                                     QStringView DenyorsTimeOfDenial,
                                                     QStringView DenyorsReasonNote) override {
        emit RcvdMyRequestToAddWasDenied(DenyorsEmailAddress, DenyorsNickName, DenyorsFirstName, DenyorsLastName,
                                         DenyorsDateOfDenial, DenyorsTimeOfDenial, DenyorsReasonNote);
    }

    // Three groups of three in a fixed rhythm: time, average, change, first for DJIA, then SPX,
    // then NSDQ. The SPX average is therefore the fifth argument. The values stay text, so a
    // handler that calculates with them has to parse them and cope with an empty one.
    Q_SIGNAL void RcvdStockData(QStringView DJIATime, QStringView DJIAAverage, QStringView DJIAChange,
                                QStringView SPXTime, QStringView SPXAverage, QStringView SPXChange,
                                QStringView NSDQTime, QStringView NSDQAverage, QStringView NSDQChange);
    void FromZorSockRcvdStockData(QStringView DJIATime, QStringView DJIAAverage, QStringView DJIAChange,
                                  QStringView SPXTime, QStringView SPXAverage, QStringView SPXChange,
                                  QStringView NSDQTime, QStringView NSDQAverage, QStringView NSDQChange) override {
        emit RcvdStockData(DJIATime, DJIAAverage, DJIAChange, SPXTime, SPXAverage, SPXChange, NSDQTime,
                           NSDQAverage, NSDQChange);
    }

    // MsgType says which kind of sending the outcome belongs to, so one handler serves several
    // kinds and has to branch on it. The contact's address comes last, unlike the events that
    // begin with an address.
    Q_SIGNAL void SendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                              const QString& BuddyEmailAddress);
    void FromZorSockSendOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                const QString& BuddyEmailAddress) override {
        emit SendOutcome(MsgType, Outcome, Note, BuddyEmailAddress);
    }

    // Shares its four string parameters with SendOutcome but is a separate event: an outcome
    // raised here does not reach handlers connected only to SendOutcome.
    Q_SIGNAL void CheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                    const QString& BuddyEmailAddress);
    void FromZorSockCheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                      const QString& BuddyEmailAddress) override {
        emit CheckEmailOutCome(MsgType, Outcome, Note, BuddyEmailAddress);
    }

    // The contact's address comes before the two statuses, whereas MyStatusChanged starts with the
    // previous status. WhichNet is forwarded unfiltered, so a handler has to tell the networks
    // apart itself.
    Q_SIGNAL void BuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                     const QString& NewStatus, const QString& WhichNet);
    void FromZorSockBuddyStatusChanged(const QString& BuddyEmailAddress, const QString& PreviousStatus,
                                       const QString& NewStatus, const QString& WhichNet) override {
        emit BuddyStatusChanged(BuddyEmailAddress, PreviousStatus, NewStatus, WhichNet);
    }

    // The state arrives as one string and is not split here. The handler does the parsing, and an
    // empty string raises the event like any other.
    Q_SIGNAL void RcvdBuddyState(const QString& StateString);
    void FromZorSockRcvdBuddyState(const QString& StateString) override { emit RcvdBuddyState(StateString); }

    // Like the state event, this carries one unsplit string. The two have the same signature, so a
    // handler expecting one layout could be connected to the other without any compile error.
    Q_SIGNAL void RcvdBuddyInfo(const QString& InfoString);
    void FromZorSockRcvdBuddyInfo(const QString& InfoString) override { emit RcvdBuddyInfo(InfoString); }

    Q_SIGNAL void RcvdMktURL(const QString& MktURL);
    void FromZorSockRcvdMktURL(const QString& MktURL) override { emit RcvdMktURL(MktURL); }

    // Ten views, passed by position. N5 to N10 go out unread, and dropping one of them would shift
    // the later ones for the handlers. A handler may take only the leading arguments it needs.
    Q_SIGNAL void RcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText, QStringView SideLogoURL,
                               QStringView SearchZorvanURL, QStringView N5, QStringView N6, QStringView N7,
                               QStringView N8, QStringView N9, QStringView N10);
    void FromZorSockRcvdOwnerURL(QStringView OwnerURL, QStringView SideLogoText, QStringView SideLogoURL,
                                 QStringView SearchZorvanURL, QStringView N5, QStringView N6, QStringView N7,
                                 QStringView N8, QStringView N9, QStringView N10) override {
        emit RcvdOwnerURL(OwnerURL, SideLogoText, SideLogoURL, SearchZorvanURL, N5, N6, N7, N8, N9, N10);
    }

    // The number is forwarded as it came, without a range check or a change of unit.
    Q_SIGNAL void IdleTimeUpdate(int IdleTime);
    void FromZorSockIdleTimeUpdate(int IdleTime) override { emit IdleTimeUpdate(IdleTime); }

    // Raised as a report from the link, not as the result of a call made here. The engine has to
    // connect its handler before the link can finish initialising, because a signal without a
    // connection is simply lost.
    Q_SIGNAL void InitializeComplete(const QString& IPAddress);
    void FromZorSockInitializeComplete(const QString& IPAddress) override { emit InitializeComplete(IPAddress); }

    // The version number is text here, so comparing it as a string orders \"10\" before \"9\". A
    // handler that needs an order has to parse it first.
    Q_SIGNAL void IPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                  QStringView ZorSockVersionNumber, QStringView AppName,
                                  QStringView DevelopersName);
    void FromZorSockIPAddressUpdate(QStringView EmailAddress, QStringView IPAddress,
                                    QStringView ZorSockVersionNumber, QStringView AppName,
                                    QStringView DevelopersName) override {
        emit IPAddressUpdate(EmailAddress, IPAddress, ZorSockVersionNumber, AppName, DevelopersName);
    }

    // The result is raised whether the change succeeded or not. NewPasswordForm stays as it is
    // until a handler closes it, since this class touches no window.
    Q_SIGNAL void RcvdChangePasswordResponse(const QString& Result, const QString& Note);
    void FromZorSockRcvdChangePasswordResponse(const QString& Result, const QString& Note) override {
        emit RcvdChangePasswordResponse(Result, Note);
    }

    // The list is passed whole, whatever its length. Position 1 of the sender's array is index 0
    // here, and a handler has to check the size before it reads a fixed position.
    Q_SIGNAL void RcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                 const QStringList& ZorStringArray);
    void FromZorSockRcvdZorStrings(const QString& FromBuddyEmailAddress, const QString& FromBuddyNickName,
                                   const QStringList& ZorStringArray) override {
        emit RcvdZorStrings(FromBuddyEmailAddress, FromBuddyNickName, ZorStringArray);
    }

    // The address and the password are separate arguments, and this relay neither joins them nor
    // opens anything. What happens with the page is up to the handler.
    Q_SIGNAL void RcvdGoToURL(const QString& TheURL, const QString& ThePassword);
    void FromZorSockRcvdGoToURL(const QString& TheURL, const QString& ThePassword) override {
        emit RcvdGoToURL(TheURL, ThePassword);
    }

    // The signal spells OffLine with a capital L and the callback Offline without one. A
    // connection needs the signal's spelling, while the override has to keep the interface's.
    Q_SIGNAL void RcvdGoOffLine();
    void FromZorSockRcvdGoOffline() override { emit RcvdGoOffLine(); }

    // The text comes as a list of strings, unlike RcvdMsgFromSystem, which carries one message
    // with its sender and date. The entries are not joined here, and an empty list is raised too.
    Q_SIGNAL void RcvdTextMsgFromSystem(const QStringList& MsgText);
    void FromZorSockRcvdTextMsgFromSystem(const QStringList& MsgText) override { emit RcvdTextMsgFromSystem(MsgText); }

    // This event can be missing by design, so no handler should wait for it to finish a page: the
    // relay below raises it only in editions that report page outcomes.
    Q_SIGNAL void RcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                       const QString& BuddyEmailAddress);
    void FromZorSockRcvdAlphaPageOutcome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                         const QString& BuddyEmailAddress) override {
        // The edition is asked at each call and nothing is remembered, so an outcome that arrives
        // while the setting is off is dropped and is not raised later.
        if (!EditionProfile::current().pageOutcomes) return;
        emit RcvdAlphaPageOutcome(MsgType, Outcome, Note, BuddyEmailAddress);
    }

    // A table of providers, one row each, forwarded as received. An empty table still raises the
    // event, which lets a handler clear a list it filled earlier.
    Q_SIGNAL void RcvdPageProviders(const QList<QStringList>& PageProviders);
    void FromZorSockRcvdPageProviders(const QList<QStringList>& PageProviders) override {
        emit RcvdPageProviders(PageProviders);
    }

    // Carries no data, so a handler that measures a delay or matches a reply to its ping has to
    // remember when it asked.
    Q_SIGNAL void RcvdPingReply();
    void FromZorSockRcvdPingReply() override { emit RcvdPingReply(); }

    // The meaning of an entry depends on its position in the list, and no length check is made
    // here. Reading with value() instead of at() gives an empty string for a missing position.
    Q_SIGNAL void RcvdGenParams(const QStringList& GenParamArray);
    void FromZorSockRcvdGenParams(const QStringList& GenParamArray) override { emit RcvdGenParams(GenParamArray); }

    // Thirteen views: four named fields and X1 to X9, which are forwarded unread. The port is
    // text, so a handler needs to parse it before opening a connection.
    Q_SIGNAL void RcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                 QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                 QStringView X4, QStringView X5, QStringView X6, QStringView X7, QStringView X8,
                                 QStringView X9);
    void FromZorSockRcvdChatInvite(QStringView EmailAddress, QStringView NickName, QStringView DaemonPort,
                                   QStringView IPAddress, QStringView X1, QStringView X2, QStringView X3,
                                   QStringView X4, QStringView X5, QStringView X6, QStringView X7,
                                   QStringView X8, QStringView X9) override {
        // Without chat in the edition the invitation ends here: no event is raised, and the server
        // link gets no sign of it, since the override returns nothing.
        if (!EditionProfile::current().chat) return;
        emit RcvdChatInvite(EmailAddress, NickName, DaemonPort, IPAddress, X1, X2, X3, X4, X5, X6, X7, X8, X9);
    }

    // Only asks for the message window; opening it is the handler's work. The address comes before
    // the nickname, as in the other events that carry this pair.
    Q_SIGNAL void RcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName);
    void FromZorSockRcvdShowSendMsgForm(const QString& EmailAddress, const QString& NickName) override {
        emit RcvdShowSendMsgForm(EmailAddress, NickName);
    }

    // Carries an address only, in contrast to RcvdBuddyProfile, which delivers the profile's
    // fields. The two are separate events, and nothing here links one to the other.
    Q_SIGNAL void RcvdGetProfile(const QString& EmailAddress);
    void FromZorSockRcvdGetProfile(const QString& EmailAddress) override { emit RcvdGetProfile(EmailAddress); }

    // Has the same two string parameters as RcvdShowSendMsgForm, so only the signal's name
    // separates adding a contact from opening a message window.
    Q_SIGNAL void RcvdAuthAdd(const QString& EmailAddress, const QString& NickName);
    void FromZorSockRcvdAuthAdd(const QString& EmailAddress, const QString& NickName) override {
        emit RcvdAuthAdd(EmailAddress, NickName);
    }

    // The window handle goes out as a 32-bit number; a text that does not fit one is no handle: nothing is raised.
    Q_SIGNAL void RcvdCaptureMe(int TheHwnd, const QString& TheUDPPortNo);
    // A text of 131844 goes out as that number, while 3000000000 is above 2147483647 and raises
    // nothing. The port stays text and is not checked, so a bad port does not hold the event back.
    void FromZorSockRcvdCaptureMe(const QString& TheHwnd, const QString& TheUDPPortNo) override {
        if (const std::optional<int> hwnd = HandleFromText(TheHwnd)) emit RcvdCaptureMe(*hwnd, TheUDPPortNo);
    }

    Q_SIGNAL void RcvdReleaseMe(int TheHwnd);
    // Uses the same conversion as the capture event, so the same text gives the same number in
    // both. A handler can therefore match a release to its capture by that number; changing the
    // rounding or range in only one of them would break the pairing.
    void FromZorSockRcvdReleaseMe(const QString& TheHwnd) override {
        if (const std::optional<int> hwnd = HandleFromText(TheHwnd)) emit RcvdReleaseMe(*hwnd);
    }

    // Two people are named: the sender in the first three fields and the host in the last two,
    // each with the nickname ahead of the address. Most other events put the address first. Unlike
    // the text chat invitation, this one is raised in every edition.
    Q_SIGNAL void RcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                      QStringView FromIPAddress, QStringView IPToConnectTo,
                                      QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                      QStringView HostNickName, QStringView HostEmailAddress);
    void FromZorSockRcvdVoiceChatInvite(QStringView FromNickName, QStringView FromEmailAddress,
                                        QStringView FromIPAddress, QStringView IPToConnectTo,
                                        QStringView ZorConnPortNumber, QStringView ZorCodecPortNumber,
                                        QStringView HostNickName, QStringView HostEmailAddress) override {
        emit RcvdVoiceChatInvite(FromNickName, FromEmailAddress, FromIPAddress, IPToConnectTo, ZorConnPortNumber,
                                 ZorCodecPortNumber, HostNickName, HostEmailAddress);
    }

    // Positions 1-5 of the list; a shorter list reads its missing positions as empty. OnlineIndicator is
    // greater than 0, read as a number, when the contact is online.
    Q_SIGNAL void RcvdSilentBuddyAdd(const QString& EmailAddress, const QString& NickName, const QString& FirstName,
                                     const QString& LastName, const QString& OnlineIndicator);
    // A list of three entries gives an empty LastName and OnlineIndicator, and an empty list still
    // raises the event with five empty strings. Entries after the fifth are ignored. value() is
    // what allows this; at() requires the index to exist.
    void FromZorSockRcvdSlntBdyAdd(const QStringList& BuddyArray) override {
        emit RcvdSilentBuddyAdd(BuddyArray.value(0), BuddyArray.value(1), BuddyArray.value(2), BuddyArray.value(3),
                                BuddyArray.value(4));
    }

    // The broadcast is one unparsed string. A handler has to take it apart before it can fill the
    // separate fields of a BCastFill, such as the subject or the counter's start.
    Q_SIGNAL void RcvdBCast(const QString& strBCast);
    void FromZorSockRcvdBroadCast(const QString& TheBCast) override { emit RcvdBCast(TheBCast); }

    // The settings come as a single string, unlike RcvdGenProps, which delivers its switches as
    // separate typed arguments.
    Q_SIGNAL void RcvdClientSettings(const QString& TheSettings);
    void FromZorSockRcvdClientSettings(const QString& TheSettings) override { emit RcvdClientSettings(TheSettings); }

    // The request is only announced: no transfer starts here and no file is opened. The details
    // are still packed in one string for the handler to split.
    Q_SIGNAL void RcvdFTPPutRequest(const QString& Text);
    void FromZorSockRcvdFTPPutRequest(const QString& Text) override { emit RcvdFTPPutRequest(Text); }

    // Matches the put request in form, one packed string, but is an event of its own. Keeping them
    // apart lets a handler know which side of the exchange it is on without looking into the text.
    Q_SIGNAL void RcvdFTPAcceptRequest(const QString& Text);
    void FromZorSockRcvdFTPAcceptRequest(const QString& Text) override { emit RcvdFTPAcceptRequest(Text); }

    // The local file name is the only key that connects the start, progress and finish events of
    // this group, so a handler following several files has to look them up by it.
    Q_SIGNAL void FTPTransferStarted(const QString& TheLocalFile);
    void FromZorSockFTPTransferStarted(const QString& TheLocalFile) override { emit FTPTransferStarted(TheLocalFile); }

    Q_SIGNAL void FTPFinished(const QString& TheLocalFile);
    void FromZorSockFTPFinished(const QString& TheLocalFile) override { emit FTPFinished(TheLocalFile); }

    // The counts are 64-bit because a file may be larger than 2147483647 bytes; storing them in an
    // int would cut them off. They stand side by side with the same type, so their order matters.
    // A handler that works out a percentage has to allow for a total of zero.
    Q_SIGNAL void FTPTransferring(const QString& TheLocalFile, qint64 TotalBytes, qint64 TheFileTotalBytes);
    void FromZorSockFTPTransferring(const QString& TheLocalFile, qint64 TotalBytes,
                                    qint64 TheFileTotalBytes) override {
        emit FTPTransferring(TheLocalFile, TotalBytes, TheFileTotalBytes);
    }

    // The server-side events are separate from the FTPTransferStarted group, so a handler has to
    // connect to both groups to follow both directions.
    Q_SIGNAL void FTPServerTransferStarted(const QString& TheFileName);
    void FromZorSockFTPServerTransferStarted(const QString& TheFileName) override {
        emit FTPServerTransferStarted(TheFileName);
    }

    // The argument is the stored name, whereas the start event carries a file name. This relay
    // does not translate between them, so a handler should not rely on the two texts being equal.
    Q_SIGNAL void FTPServerTransferFinished(const QString& TheStoredName);
    void FromZorSockFTPServerTransferFinished(const QString& TheStoredName) override {
        emit FTPServerTransferFinished(TheStoredName);
    }

    // Names no file, so it cannot be used to mark one particular transfer as finished.
    // FTPServerTransferFinished is the event that does that.
    Q_SIGNAL void FTPServerStopped();
    void FromZorSockFTPServerStopped() override { emit FTPServerStopped(); }

    // Carries the same file and counts as FTPTransferring, with the sender's address in front. The
    // extra leading argument shifts the others by one, so the two cannot share a handler.
    Q_SIGNAL void RcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile, qint64 TotalBytes,
                                 qint64 TheFileTotalBytes);
    void FromZorSockRcvdFTPInTrans(const QString& FromEmailAddress, const QString& TheLocalFile, qint64 TotalBytes,
                                   qint64 TheFileTotalBytes) override {
        emit RcvdFTPInTrans(FromEmailAddress, TheLocalFile, TotalBytes, TheFileTotalBytes);
    }

    // One packed string; the relay does not split it into people. AddWhoListEntry takes a count
    // line and one entry, so the text has to be divided before it can be shown there.
    Q_SIGNAL void RcvdWhoList(const QString& Text);
    void FromZorSockRcvdWhoList(const QString& Text) override { emit RcvdWhoList(Text); }

    // Forwarded unsplit, in the same form as the call state below, but through its own signal, so
    // information about a call and a change of its state can be handled separately.
    Q_SIGNAL void RcvdCallInfo(const QString& Text);
    void FromZorSockRcvdCallInfo(const QString& Text) override { emit RcvdCallInfo(Text); }

    // No call state is kept here. If two states arrive in a row, the event is raised twice, even
    // when the text is the same.
    Q_SIGNAL void RcvdCallState(const QString& Text);
    void FromZorSockRcvdCallState(const QString& Text) override { emit RcvdCallState(Text); }

    // The engine knows only the ICQ bridge.
    Q_SIGNAL void LoggedINOtherNet(const QString& WhichNet, bool IsLoggedIn);
    void FromZorSockLoggedInOtherNet(const QString& WhichNet, bool IsLoggedIn) override {
        // The comparison is exact and case-sensitive: \"icq\" raises nothing. The event is raised
        // for a false IsLoggedIn as well, so a handler has to test the flag and not take the event
        // itself as a success.
        if (WhichNet == QLatin1String("ICQ")) emit LoggedINOtherNet(QStringLiteral("ICQ"), IsLoggedIn);
    }

    // Not filtered by network, unlike the log-in event. A handler can receive a name here for
    // which no log-in event was ever raised and has to check WhichNet itself.
    Q_SIGNAL void LoggedOFFOtherNet(const QString& WhichNet);
    void FromZorSockLoggedOFFOtherNet(const QString& WhichNet) override { emit LoggedOFFOtherNet(WhichNet); }

    // Also unfiltered, and without a reason for the error. It is a different signal from a log-in
    // event with a false flag, so a handler waiting for the end of a log-on attempt has to watch
    // both.
    Q_SIGNAL void LogInError(const QString& WhichNet);
    void FromZorSockLogInError(const QString& WhichNet) override { emit LogInError(WhichNet); }

    // The title comes before the content, in the same order as the caption and text of ShowMsgBox.
    // That function also needs a mode, which this event does not supply, so the handler chooses
    // it.
    Q_SIGNAL void RcvdMsgBox(const QString& TheTitle, const QString& TheContent);
    void FromZorSockRcvdMsgBox(const QString& TheTitle, const QString& TheContent) override {
        emit RcvdMsgBox(TheTitle, TheContent);
    }

    // The name, password and creator's address come as plain strings, the members as a table with
    // one row each. FillAddListModify wants one \"nick <address>\" string a member instead, so the
    // rows have to be joined before they are shown.
    Q_SIGNAL void RcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                   const QString& ThePListCreatorEmailAddress, const QList<QStringList>& TheOnList);
    void FromZorSockRcvdPListOKToMOD(const QString& ThePListName, const QString& ThePListPassword,
                                     const QString& ThePListCreatorEmailAddress,
                                     const QList<QStringList>& TheOnList) override {
        emit RcvdPListOKToMOD(ThePListName, ThePListPassword, ThePListCreatorEmailAddress, TheOnList);
    }

    // Forwarded as raw text without any interpretation, even when it is empty.
    Q_SIGNAL void RcvdUNKN(const QString& Text);
    void FromZorSockRcvdUNKN(const QString& Text) override { emit RcvdUNKN(Text); }

    // The list holds file names only; nothing is loaded here. A handler that replaces pictures has
    // to do so before the event returns if later events are to find the new ones.
    Q_SIGNAL void RcvdRefreshGraphics(const QStringList& TheFiles);
    void FromZorSockRcvdRefreshGraphics(const QStringList& TheFiles) override { emit RcvdRefreshGraphics(TheFiles); }

    // Fourteen views, with several names shortened against the override: BCInner is
    // BorderColorInner and CaptionFnt is CaptionFont. Colours, the caption's size and the
    // yes-or-no values are all text, so the handler converts them and decides what an empty or
    // unreadable one means.
    Q_SIGNAL void RcvdGenColor(QStringView BordersVisibleYN, QStringView BCInner, QStringView BCOuter,
                               QStringView BckColor, QStringView WaitColor, QStringView OffColor, QStringView OnColor,
                               QStringView CapColor, QStringView CaptionText, QStringView CaptionBoldYN,
                               QStringView CaptionFnt, QStringView CaptionItalicYN, QStringView CaptionSize,
                               QStringView CaptionUnderlineYN);
    void FromZorSockRcvdGenColor(QStringView BordersVisibleYN, QStringView BorderColorInner,
                                 QStringView BorderColorOuter, QStringView BackColor, QStringView WaitingColor,
                                 QStringView OfflineColor, QStringView OnlineColor, QStringView CaptionColor,
                                 QStringView CaptionText, QStringView CaptionBoldYN, QStringView CaptionFont,
                                 QStringView CaptionItalicYN, QStringView CaptionSize,
                                 QStringView CaptionUnderlineYN) override {
        // The caption's settings run text, bold, font, italic, size, underline. The yes-or-no
        // fields alternate with other values, so a slip of one position would read a font name as
        // a switch.
        emit RcvdGenColor(BordersVisibleYN, BorderColorInner, BorderColorOuter, BackColor, WaitingColor,
                          OfflineColor, OnlineColor, CaptionColor, CaptionText, CaptionBoldYN, CaptionFont,
                          CaptionItalicYN, CaptionSize, CaptionUnderlineYN);
    }

    // Seven bool parameters stand in a row after MenuStyle, so two swapped switches compile
    // without a warning. Check a new one by its position in the override, the signal and the emit
    // together.
    Q_SIGNAL void RcvdGenProps(const QString& MenuStyle, bool ShwChangeUser, bool BCastsEnabled,
                               bool HasWlessDelivery, bool ShowEmailSectInPreferences, bool ShowProfSection,
                               bool UseMultiSendWndow, bool ShowUserNameSrchOnly,
                               const QString& UserNameSearchOnlyETrailer, bool ShowHdrGIF, bool IncludeQuickPage,
                               const QStringList& OtherProps);
    void FromZorSockRcvdGenProps(const QString& MenuStyle, bool ShowChangeUser, bool BroadcastsEnabled,
                                 bool HasWirelessDelivery, bool ShowEmailSectionInPreferences,
                                 bool ShowProfileSection, bool UseMultiSendWindow, bool ShowUserNameSearchOnly,
                                 const QString& UserNameSearchOnlyEmailTrailer, bool ShowHeaderGIF,
                                 bool IncludeQuickPage, const QStringList& OtherProps) override {
        // OtherProps goes last and is passed whole, so more properties can travel in it without
        // changing this signature. A handler has to check its length before reading a position.
        emit RcvdGenProps(MenuStyle, ShowChangeUser, BroadcastsEnabled, HasWirelessDelivery,
                          ShowEmailSectionInPreferences, ShowProfileSection, UseMultiSendWindow,
                          ShowUserNameSearchOnly, UserNameSearchOnlyEmailTrailer, ShowHeaderGIF, IncludeQuickPage,
                          OtherProps);
    }

    Q_SIGNAL void RcvdAllowInvites(bool YesAllow);
    // The override's name has a small s in Zorsock, unlike its neighbours. It has to match the
    // interface exactly; with the override keyword a respelling here alone is a compile error, not
    // a silently uncalled method.
    void FromZorsockRcvdAllowInvites(bool YesAllow) override { emit RcvdAllowInvites(YesAllow); }

    // Raised for both values, so the handler has to turn the wireless features off on false as
    // well as on with true. Nothing is stored here for a later question.
    Q_SIGNAL void RcvdWirelessEnabled(bool IsWlsEnabled);
    void FromZorSockRcvdWirelessEnabled(bool IsWlsEnabled) override { emit RcvdWirelessEnabled(IsWlsEnabled); }

    // The visitor's address comes before the nickname, while ShowWebReq takes the nickname first.
    // A handler that passes them on has to swap them, and both are strings, so the compiler will
    // not notice if it forgets.
    Q_SIGNAL void RcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName);
    void FromZorSockRcvdWebIMRequest(const QString& FromWebNickEmail, const QString& FromWebNickName) override {
        emit RcvdWebIMRequest(FromWebNickEmail, FromWebNickName);
    }

private:
    // Val of the text, rounded half to even, when it fits a 32-bit number.
    static std::optional<int> HandleFromText(const QString& text);
};
