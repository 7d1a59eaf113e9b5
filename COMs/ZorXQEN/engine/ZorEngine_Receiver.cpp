// What the engine does with the server link's reports about the log-on, the registration and the own
// presence (the call-back object's events).
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <utility>

#include "EngineSettings.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace {

void saveReceiverSetting(const QString& key, const QString& value) {
    platform::settings().save(EngineStoreApp, EngineSettingsSection, key, value);
}

}  // namespace

// Needs ZorReceiver to exist, and should run once for each such object, as repeated connections
// would run every handler repeatedly. The Wire calls at the end attach the handlers for the other
// groups of events to the same object.
void ZorEngine::ConnectZorReceiver() {
    clsFromZorSock* r = ZorReceiver;
    // Direct connections: a handler runs inside the link's call, as the link expects.
    connect(r, &clsFromZorSock::MyStatusChanged, this, &ZorEngine::ZorReceiver_MyStatusChanged);
    connect(r, &clsFromZorSock::RcvdLogOnResponse, this, &ZorEngine::ZorReceiver_RcvdLogOnResponse);
    connect(r, &clsFromZorSock::RcvdRegisterResponse, this, &ZorEngine::ZorReceiver_RcvdRegisterResponse);
    connect(r, &clsFromZorSock::RcvdChangePasswordResponse, this,
            &ZorEngine::ZorReceiver_RcvdChangePasswordResponse);
    connect(r, &clsFromZorSock::RcvdGoOffLine, this, &ZorEngine::ZorReceiver_RcvdGoOffLine);
    connect(r, &clsFromZorSock::InitializeComplete, this, &ZorEngine::ZorReceiver_InitializeComplete);
    connect(r, &clsFromZorSock::RcvdCaptureMe, this, &ZorEngine::ZorReceiver_RcvdCaptureMe);
    connect(r, &clsFromZorSock::RcvdReleaseMe, this, &ZorEngine::ZorReceiver_RcvdReleaseMe);
    connect(r, &clsFromZorSock::RcvdUNKN, this, &ZorEngine::ZorReceiver_RcvdUNKN);
    connect(r, &clsFromZorSock::IdleTimeUpdate, this, &ZorEngine::ZorReceiver_IdleTimeUpdate);
    connect(r, &clsFromZorSock::RcvdPingReply, this, &ZorEngine::ZorReceiver_RcvdPingReply);
    connect(r, &clsFromZorSock::CheckEmailOutCome, this, &ZorEngine::ZorReceiver_CheckEmailOutCome);
    connect(r, &clsFromZorSock::SendOutcome, this, &ZorEngine::ZorReceiver_SendOutcome);
    WireIncoming();
    WireContactEvents();
    WireRelayEvents();
    WirePushEvents();
    WireOtherNetEvents();
    WireWebEvents();
    WireFileTransferEvents();
    WireContactWindowEvents();
    WireLookUpEvents();
}

void ZorEngine::BringParentToFront() {
    // Asks for the member's attention without taking the focus from what they are doing.
    windows().BringHostToFront(window());
}

// Keeps the engine's own presence, the tray and the contact list in step with the status the link
// reports. A new status that PresenceWord does not know is dropped whole, while an unknown
// previous one merely counts as OFFLINE.
void ZorEngine::ZorReceiver_MyStatusChanged(const QString& PreviousStatus, const QString& NewStatus) {
    const std::optional<Presence> now = PresenceWord(NewStatus);
    if (!now) return;
    const Presence previous = PresenceWord(PreviousStatus).value_or(OFFLINE);
    const QString toolTip = settings_.AppTitle + " <" + settings_.EmailAddress + ">";
    if (*now != OFFLINE) {
        // The host is told before setOwnPresence, so a handler that asks the engine for its
        // presence at this point still finds the former one. The new value is in the signal.
        emit MyStatusChanged(previous, *now);
        setOwnPresence(*now);
        if (UseTrayIcon()) {
            UpdateTrayIcon();
            SetTrayToolTip(toolTip);
        }
        ShowPresence(*now);
        return;
    }
    // Cleared before the signal below, so that a host handler already finds the engine logged off.
    session_.IsLoggedOn = false;
    emit MyStatusChanged(previous, OFFLINE);
    setOwnPresence(OFFLINE);
    if (UseTrayIcon()) {
        tmrFlashTray.stop();
        SetTrayImage(BuddyOffLineImage);
        SetTrayToolTip(toolTip);
    }
    ShowPresence(OFFLINE);
    SetBuddysOffline();
    // The names are emptied in place and removed after the loop, because taking entries out of the
    // list while walking it would invalidate the iteration. The contacts are arranged once, when
    // all nets have been dealt with.
    for (QString& net : session_.LoggedNets) {
        if (net.isEmpty()) continue;
        SetNetBuddysOffline(net);
        net.clear();
    }
    session_.LoggedNets.removeAll(QString());
    ArrangeBuddys();
    btnClientStatus->setText("Offline");
    // The link keeps itself alive only if the member did not ask to be offline. After a lost
    // connection UserChoseOffline is false and the keep-alive is turned on; after
    // ZorReceiver_RcvdGoOffLine it is true and the keep-alive goes off.
    ZorSocketSend().setKeepAlive(!session_.UserChoseOffline);
}

// Acts on two outcomes and ignores other words. Success records the log-on, shows the member as
// available and starts the follow-up work; failure drops the connection, turns the note into a
// reason for the host and may ask the member to register or retype the password.
void ZorEngine::ZorReceiver_RcvdLogOnResponse(const QString& Outcome, const QString& Note) {
    if (profile().repliesBringHostToFront) BringParentToFront();
    if (Outcome == "ZOR_LOGON_SUCCESS") {
        const QDateTime now = platform::clock().now();
        saveReceiverSetting("Registered", "True");
        saveReceiverSetting("LastLogonTime", now.toString("MM/dd/yy HH:mm:ss"));
        // A user changed for this run only keeps the stored identity as it is.
        if (!session_.RunOnlyIdentity)
            platform::settings().saveSecret(EngineStoreApp, EngineSettingsSection, "SUPswd", settings_.SUPswd);
        tmrLogOn.stop();
        tmrFlashTray.stop();
        if (UseTrayIcon()) {
            SetTrayImage(BuddyOnlineImage);
            SetTrayToolTip(settings_.AppTitle + " <" + settings_.EmailAddress + ">");
        }
        setOwnPresence(AVAIL);
        ReflectMyStatus();
        RequestBuddyInfo();
        session_.LogOnTicks = 0;
        session_.IsLoggedOn = true;
        session_.LastLogonTime = now.toString("MM/dd/yy HH:mm:ss");
        // IsLoggedOn and LastLogonTime are set before this signal, so that a host handler sees a
        // finished log-on. The idle timer and the log-on to the other nets start only after the
        // host has heard.
        emit RcvdLogOnResponse(Zor_Success, Zor_OK_For_LogOn);
        if (LinkIdleTimerOn()) ZorSocketSend().StartTheIdleTimer();
        tmrLogOnOtherNets.start();
        return;
    }
    if (Outcome != "ZOR_LOGON_FAIL") return;
    ZorSocketSend().DisconnectFromServer();
    // Stays in force for a note that matches none of the texts below. Three of them must match
    // exactly; the missing address is searched for within the note, so text around it does no
    // harm.
    ZorLogOnReason reason = Zor_Unknown_Error_For_LogOn;
    if (Note == "ERR:No Route To Network") reason = Zor_No_Route_To_Network_For_LogOn;
    else if (Note == "ERR:Connection Timed Out") reason = Zor_Connection_Timed_Out_For_LogOn;
    else if (Note.contains("ERR:Email Address Does Not Exist")) reason = Zor_Cant_Logon_Must_Register_First_For_LogOn;
    else if (Note == "ERR:Password Incorrect") reason = Zor_Cant_Logon_Your_Password_Incorrect_For_LogOn;
    tmrLogOn.stop();
    emit RcvdLogOnResponse(Zor_Fail, reason);
    ZorSocketSend().setMyStatus(OFFLINE);
    // After the link has reported the offline, which would turn the keep-alive back on: a silent re-log-on
    // with a password the server has just refused must not go out while the member is asked for a new one.
    ZorSocketSend().setKeepAlive(false);
    // Without automatic registration the engine opens no window of its own here, and the signal
    // above is all the host gets to act on.
    if (!AutomaticRegister()) return;
    if (reason == Zor_Cant_Logon_Must_Register_First_For_LogOn) {
        windows().ShowRegForm();
    } else if (reason == Zor_Cant_Logon_Your_Password_Incorrect_For_LogOn) {
        ShowMsgBox("OK", "Password Incorrect", "Cannot Log On\rYour Password is Incorrect",
                   [self = QPointer<ZorEngine>(this)](MsgBoxAnswer) {
                       // The engine may have stopped while the box was open.
                       if (!self || !self->Running()) return;
                       // Together these two flags make EntryChecksPass ask for the password again.
                       // They are set only once the box is answered, just before the password form
                       // opens.
                       self->session_.PasswordAccepted = false;
                       self->settings_.PromptForPassword = true;
                       self->windows().ShowPswdForm();
                   });
    }
}

// Asks the server about the whole list in one request, with the addresses joined by commas.
// Contacts without an address are left out, and if none remains nothing is sent.
void ZorEngine::RequestBuddyInfo() {
    QStringList addresses;
    for (const ContactList::Contact& c : contacts_.contacts()) {
        const QString address = c.record(BuddyRecord::Email);
        if (!address.isEmpty()) addresses << address;
    }
    if (addresses.isEmpty()) return;
    ZorSocketSend().GetBuddyInfo(addresses.join(','));
}

// Finishes a registration that was sent. Success makes the new identity the stored one and goes on
// to log on; failure brings the former identity back. Either way the host gets a signal, and
// whether a form or a box shows the result depends on RegForm and AutomaticRegister.
void ZorEngine::ZorReceiver_RcvdRegisterResponse(const QString& Outcome, const QString& Note) {
    if (Outcome != "ZOR_REGISTER_SUCCESS" && Outcome != "ZOR_REGISTER_FAIL") return;
    // Only the answer to a registration sent acts, and only once: any other would store an identity,
    // take the member offline and open a box for every line the server cares to send.
    if (!session_.RegisterPending) return;
    session_.RegisterPending = false;
    if (profile().repliesBringHostToFront) BringParentToFront();
    if (Outcome == "ZOR_REGISTER_SUCCESS") {
        // Goes out before StoreRegistration, so a host handler that runs directly is called while
        // the new identity is not yet stored.
        emit RcvdRegisterResponse(Zor_Success, Zor_OK_For_Register);
        StoreRegistration();
        // From here on there is nothing to go back to: the copy of the former identity is dropped,
        // so that a later restore cannot undo the registration just stored.
        restoreIdentity_ = false;
        identityBefore_ = {};
        saveReceiverSetting("Registered", "True");
        saveReceiverSetting("RegisterTRY", "0");
        NotifyCookieReader();
        Registered_ = true;
        MyNickName_ = settings_.NickName;
        setMyEmailAddress(settings_.EmailAddress);
        ZorSocketSend().setMyStatus(OFFLINE);
        setOwnPresence(OFFLINE);
        // Logs on after the registration. With no first address in the contact list it calls the
        // link's LogOn directly, otherwise it goes through GOZor. The guarded pointer matters
        // because the box below may be answered after the engine has stopped or gone.
        const auto goOn = [self = QPointer<ZorEngine>(this)] {
            if (!self || !self->Running()) return;
            if (self->contacts_.BuddyEmailList().value(0).isEmpty())
                self->ZorSocketSend().LogOn(self->contacts_.BuddyEmailList(),
                                            self->profile().registrationLogOnWithKrellspin && self->HasKrellspin());
            else
                self->GOZor();
        };
        // An open registration form shows the result itself, and the log-on follows at once
        // through the call at the end of this branch.
        if (windows().IsOpen(ZorXQENWindows::Kind::RegForm)) {
            session_.RegCloseSeconds = 12;
            RegFormShowsOutcome(
                true, "REGISTRATAION SUCCESSFUL",
                "REGISTRATION SUCCESSFUL\r\n\r\nCONGRATULATIONS\r\nDouble Click on the blinking icon to see your first "
                "incoming message\r\n\r\nThis window will close automatically in 10 seconds\r\n");
            tmrFlashTray.stop();
            if (UseTrayIcon()) SetTrayImage(BuddyOnlineImage);
        } else if (AutomaticRegister()) {
            // Here the log-on waits for the member's answer. The return below keeps the direct
            // call to goOn from starting it a second time.
            ShowMsgBox("OK", "REGISTRATION SUCCESSFUL",
                                "REGISTRATAION SUCCESSFUL\rYour now ready to ZOR. Click on the Add Contacts Button to "
                                "Add People to your List.",
                                [goOn](MsgBoxAnswer) { goOn(); });
            return;
        }
        goOn();
        return;
    }
    if (Outcome != "ZOR_REGISTER_FAIL") return;
    // The identity asked for is not stored: a registered one stays as it was.
    pendingRegistration_.clear();
    pendingSocksPassword_.clear();
    // Comes before the failure signal further down, so that the host, when it hears of the
    // failure, finds the former identity in place again.
    RestoreIdentity();
    ZorSocketSend().setMyStatus(OFFLINE);
    setOwnPresence(OFFLINE);
    ReflectMyStatus();
    btnClientStatus->setText("Register");
    // Two results are worked out from the note: the reason goes to the host, the text into a box.
    // The registration form shows neither, but the server's note as it came. A note that matches
    // nothing keeps these defaults.
    ZorRegisterReason reason = Zor_Unknown_Error_For_Register;
    QString text = "There Was an Unknown Error While Trying To Register, Please Try Again ...";
    if (Note.contains("ERR:The Email Address you are trying to register")) {
        reason = Zor_Cant_Register_Because_EmailAddress_Exists_And_The_Password_Incorrect_For_Register;
        text = "The Email Address you are trying to register already exists\ror You Did Not Provide the Correct "
               "Password";
    } else if (Note == "ERR:Connection Timed Out") {
        reason = Zor_Connection_Timed_Out_For_Register;
        text = "Connection To Server Timed Out, Please Try Again";
    } else if (Note == "ERR:No Route To Network") {
        reason = Zor_No_Route_To_Network_For_Register;
        text = "Looks Like You Are Not Connected To The Internet\rPlease Check Your Internet Connection and Try Again";
    } else if (Note.contains("Not Valid Email")) {
        reason = Zor_Not_Vaild_EmailAddress_For_Register;
        text = "Email Address Invalid. All Email Address Must Have a @ Sign and a . Sign\rCheck Your Email Address "
               "and Try Again";
    }
    emit RcvdRegisterResponse(Zor_Fail, reason);
    if (windows().IsOpen(ZorXQENWindows::Kind::RegForm)) {
        RegFormShowsOutcome(false, "REGISTRATAION FAILED", "REGISTRATION FAILED\r\nREASON:  " + Note);
        // With the form open, the box is added only when automatic registration is off. With the
        // form closed it is the other way round: the box appears only when automatic registration
        // is on.
        if (!AutomaticRegister()) ShowMsgBox("OK", "REGISTRATION FAILED", text);
    } else if (AutomaticRegister()) {
        ShowMsgBox("OK", "REGISTRATION FAILED", text);
    }
}

void ZorEngine::RegFormShowsOutcome(bool success, const QString& caption, const QString& text) {
    windows().ShowRegOutcome(success, caption, text);
}

// An unknown result returns before the pending password is touched, so the change stays open for a
// later proper answer.
void ZorEngine::ZorReceiver_RcvdChangePasswordResponse(const QString& Result, const QString& Note) {
    if (Result != "OK" && Result != "NOMATCH_OLDPASSWORD" && Result != "NOMATCH_EMAIL") return;
    // Only the answer to a change sent acts, and only once: one nobody asked for opens no box and stores
    // nothing.
    if (session_.NewPassword.isEmpty()) return;
    // Takes the password and empties the pending field in one step. A repeated answer then meets
    // the check above and stops, while this call still has the text for its box.
    const QString asked = std::exchange(session_.NewPassword, QString());
    if (Result == "OK") {
        ShowMsgBox("OK", "Password Change Successful", "Your Password was Successfully changed",
                   [self = QPointer<ZorEngine>(this), asked](MsgBoxAnswer) {
                       // The new password takes effect only here, after the box is answered; until
                       // then settings_ holds the old one. Only the engine's existence is checked,
                       // not Running(), so the password is also kept if the engine has stopped
                       // meanwhile.
                       if (!self) return;
                       if (self->windows().IsOpen(ZorXQENWindows::Kind::NewPasswordForm))
                           self->windows().CloseNewPasswordForm();
                       self->settings_.SUPswd = asked;
                       // A user changed for this run only keeps the stored identity as it is.
                       if (!self->session_.RunOnlyIdentity)
                           platform::settings().saveSecret(EngineStoreApp, EngineSettingsSection, "SUPswd", asked);
                   });
    } else if (Result == "NOMATCH_OLDPASSWORD") {
        ShowMsgBox("OK", "Problem with Password Change",
                            "Your Old Password is Not Correct\rYour Password was not Changed");
    } else if (Result == "NOMATCH_EMAIL") {
        ShowMsgBox("OK", "Problem with Password Change",
                            "Cant Locate your Email Address in System Database\rYour Password was not Changed");
    }
}

void ZorEngine::ZorReceiver_RcvdGoOffLine() {
    // Must be set before GoOffLineSilent. Should the link report OFFLINE during that call,
    // ZorReceiver_MyStatusChanged reads this flag and leaves the keep-alive off instead of turning
    // it on.
    session_.UserChoseOffline = true;
    session_.LogOnTicks = 0;
    setOwnPresence(OFFLINE);
    tmrFlashTray.stop();
    ReflectMyStatus();
    tmrLogOn.stop();
    ZorSocketSend().GoOffLineSilent();
}

void ZorEngine::ZorReceiver_InitializeComplete(const QString& IPAddress) {
    MyIPAddress_ = IPAddress;
    session_.MyIPAddress = IPAddress;
}

void ZorEngine::ZorReceiver_RcvdCaptureMe(int, const QString&) { emit UserWantsToExit(); }
void ZorEngine::ZorReceiver_RcvdReleaseMe(int TheHwnd) {
    if (profile().releaseRequests) emit RcvdReleaseMe(TheHwnd);
}
void ZorEngine::ZorReceiver_RcvdUNKN(const QString& Text) { emit RcvdUNKN(Text); }
void ZorEngine::ZorReceiver_IdleTimeUpdate(int) {}
void ZorEngine::ZorReceiver_RcvdPingReply() {}

void ZorEngine::ZorReceiver_CheckEmailOutCome(const QString& MsgType, const QString& Outcome, const QString& Note,
                                              const QString&) {
    // The preferences' test box shows each report of a check while the window is open.
    if (windows().IsOpen(ZorXQENWindows::Kind::PrefForm)) {
        // A failed check adds a box to the line in the window. Both appear only while the
        // preferences are open, so checks that fail at other times do not interrupt the member.
        if (Outcome == "ZOR_SEND_FAIL") {
            windows().ShowEmailTestLine(MsgType + "  >  " + Outcome + "  >  " + Note);
            ShowMsgBox("OK", "Problem Checking Email", Outcome + "\r" + Note);
        } else {
            windows().ShowEmailTestLine(MsgType + " " + Outcome + " " + Note);
        }
    }
    MailCheckOutcome(MsgType, Outcome);   // a failure changes nothing there
}

void ZorEngine::SetBuddysOffline() {
    // Waiting contacts stay waiting; everyone else shows offline until the server says otherwise.
    for (int i = 0; i < contacts_.count(); ++i) {
        const BuddyRecord& r = contacts_.at(i).record;
        if (r.text().isEmpty() || r.view(BuddyRecord::State) == u"AUTH") continue;
        // Skips the work of taking the record apart and joining it again. The comparison further
        // down does the same for the store: a record that comes out unchanged is not set again.
        if (BuddyRecord::IsLoadedOffline(r.text())) continue;   // already as it would be written
        // The list counts from 0 and the record's fields from 1, so fields[0] is field 1. Only
        // that field is replaced; the others are joined again as they were.
        QStringList fields = r.range(1, BuddyRecord::MaxFields);
        fields[0] = "OFFLINE";
        const QString offline = ZorWire::Line(fields);
        if (offline != r.text()) contacts_.setRecord(i, offline);
    }
}
