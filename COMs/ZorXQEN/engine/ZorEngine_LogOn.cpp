// The own presence as the member, the host and the server ask for it, and the registration.
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "EngineSettings.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"

// Turns requests for a presence into calls on the shared socket sender, shows a presence on the
// button, picture and tray, and carries a registration from checking to storing. The Go methods
// change the session's flags and timers first and then tell the sender; a log-on started by
// GoAvailable runs against tmrLogOn, which animates the picture and gives up after a fixed number
// of ticks. RegisterMe keeps the old identity and the pending store entries aside, so that a later
// call to StoreRegistration or RestoreIdentity can settle the matter. WireStart has to run before
// the two connected timers can have any effect.
void ZorEngine::WireStart() {
    tmrLogOn.setInterval(500);
    tmrFlashTray.setInterval(500);
    PendMsgTimer.setInterval(500);
    tmrLogOnOtherNets.setInterval(6000);
    tmrLogOnOtherNets.setSingleShot(true);
    connect(&tmrLogOn, &platform::Timer::timeout, this, &ZorEngine::tmrLogOn_Timer);
    connect(&tmrLogOnOtherNets, &platform::Timer::timeout, this, &ZorEngine::tmrLogOnOtherNets_Timer);
}

// Records the presence locally and nothing more: the sender is not told and no picture or caption
// changes. GoOffline and the log-on timeout therefore call the sender's setMyStatus as well.
void ZorEngine::setOwnPresence(Presence p) { MyStatus_ = p; }

const QPixmap& ZorEngine::PresencePicture(Presence p) const {
    switch (p) {
    case AVAIL: return BuddyOnlineImage;
    case AWAY: return AwayImage;
    case DND: return DNDImage;
    default: return BuddyOffLineImage;
    }
}

// These texts are also read back: AskForReason compares the button's text with "Available", "Away"
// and "D N D" to learn the current state. Changing a caption here without changing it there stops
// the message form from opening.
QString ZorEngine::PresenceCaption(Presence p) {
    switch (p) {
    case AVAIL: return "Available";
    case AWAY: return "Away";
    case DND: return "D N D";
    default: return "Offline";
    }
}

QString ZorEngine::TrayItemCaption(Presence p) {
    switch (p) {
    case AVAIL: return "Available";
    case AWAY: return "Away";
    case DND: return "Do Not Disturb";
    default: return "Offline";
    }
}

// Away and DND need a logged-on session and are dropped silently without one, leaving
// UserChoseOffline as it was. Available and Offline are passed on in either state. Unlike
// GoAvailable, this starts no log-on timer, and unlike AskForReason, it opens no message form.
void ZorEngine::ChangeMyStatus(Presence NewStatus) {
    switch (NewStatus) {
    case AVAIL:
        session_.UserChoseOffline = false;
        if (LinkIdleTimerOn()) ZorSocketSend().StartTheIdleTimer();
        ZorSocketSend().setMyStatus(AVAIL);
        break;
    case AWAY:
    case DND:
        if (!session_.IsLoggedOn) return;
        session_.UserChoseOffline = false;
        ZorSocketSend().setMyStatus(NewStatus);
        break;
    case OFFLINE:
        // The host's "offline" holds: the link must not log on again by itself.
        session_.UserChoseOffline = true;
        ZorSocketSend().setMyStatus(OFFLINE);
        break;
    }
}

void ZorEngine::GoAvailable() {
    session_.UserChoseOffline = false;
    // The sender's status is read before it is asked to change, so the test sees the state being
    // left. Only a start from offline needs the log-on animation and its timeout; coming back from
    // Away or DND skips both.
    if (ZorSocketSend().MyStatus() == OFFLINE) {
        btnClientStatus->setText("Log On");
        // The count goes back to zero before the timer starts, so that each attempt gets its full
        // 24 ticks rather than what an earlier one left over.
        session_.LogOnTicks = 0;
        tmrLogOn.start();
    }
    ZorSocketSend().setMyStatus(AVAIL);
}

void ZorEngine::AskForReason(Presence p) {
    if (!session_.IsLoggedOn) return;
    session_.UserChoseOffline = false;
    const QString shown = btnClientStatus->text();
    const bool away = p == AWAY;
    // The form is offered only when the button shows Available or the opposite kind of absence.
    // Asking for Away while it shows "D N D" opens the form with AwayMsg; asking again while it
    // already shows "Away" does not. The presence is sent in both cases.
    if (settings_.EnableAutoResp && (shown == "Available" || shown == (away ? "D N D" : "Away")))
        windows().ShowStatusForm(away ? "Set Away Message" : "Set DND Message",
                                          away ? settings_.AwayMsg : settings_.DNDMsg);
    ZorSocketSend().setMyStatus(p);
}

void ZorEngine::GoAway() { AskForReason(AWAY); }
void ZorEngine::GoDND() { AskForReason(DND); }

void ZorEngine::GoOffline() {
    // Set before the sender is told, so the choice is already on record while the status change is
    // handled. Both timers are stopped too, since a log-on still being counted would otherwise go
    // on animating and restart the tray flashing at its next tick.
    session_.UserChoseOffline = true;
    session_.LogOnTicks = 0;
    setOwnPresence(OFFLINE);
    tmrFlashTray.stop();
    tmrLogOn.stop();
    ZorSocketSend().setMyStatus(OFFLINE);
}

void ZorEngine::mnuTrayAvailable_Click() { GoAvailable(); }
void ZorEngine::mnuTrayAway_Click() { GoAway(); }
void ZorEngine::mnuTrayDND_Click() { GoDND(); }
void ZorEngine::mnuTrayOffline_Click() { GoOffline(); }

// Clicks matter only while the member is not registered: either the engine opens its own form or
// the host gets an event and can show one. The two list frames forward their clicks here, so the
// whole surface behaves alike.
void ZorEngine::UserControl_Click() {
    if (Registered()) return;
    if (AutomaticRegister()) windows().ShowRegForm();
    else emit ClickWithOutBeingRegistered();
}
void ZorEngine::BigFrame_Click() { UserControl_Click(); }
void ZorEngine::EnclosureFrame_Click() { UserControl_Click(); }

void ZorEngine::tmrLogOn_Timer() {
    ++session_.LogOnTicks;
    // Back to the first frame only from the second; from any other picture the second frame comes next.
    const bool showsSecond = ImgSys->pixmap().cacheKey() == I2Image.cacheKey();
    ImgSys->setPixmap(showsSecond ? I1Image : I2Image);
    StartTrayFlashing();
    // At 500 ms a tick, ticks 1 to 23 return here and the 24th falls through. The tray timer must
    // be stopped below this point, because StartTrayFlashing has just made sure that it runs.
    if (session_.LogOnTicks < 24) return;
    // Twelve seconds without an answer: give up.
    session_.LogOnTicks = 0;
    setOwnPresence(OFFLINE);
    ZorSocketSend().setMyStatus(OFFLINE);
    tmrFlashTray.stop();
    tmrLogOn.stop();
}

// Display only: neither MyStatus_ nor the sender is touched. The button text set here is what
// AskForReason later takes as the current state.
void ZorEngine::ShowPresence(Presence p) {
    ImgSys->setPixmap(PresencePicture(p));
    statusMenuTicked_ = int(p) + 2;   // items 2..5: AVAILABLE, AWAY, DND, OFFLINE
    trayItemTicked_ = TrayItemCaption(p);
    btnClientStatus->setText(PresenceCaption(p));
}

void ZorEngine::ReflectMyStatus() {
    // Asked for once, so that the picture, the menu ticks and the button text all show the same
    // presence.
    const Presence p = MyStatus();
    ShowPresence(p);
    UpdateTrayIcon();
}

// The unregistered look is set up in every case, but the form itself opens only with
// AutomaticRegister; otherwise a click on the control leads to the host's event.
void ZorEngine::ShowRegistrationForm() {
    if (UseTrayIcon()) SetTrayToolTip(settings_.AppTitle + " (No Presence Yet)");
    StartTrayFlashing();
    ImgSys->setPixmap(BuddyOffLineImage);
    btnClientStatus->setText("Register");
    if (AutomaticRegister()) windows().ShowRegForm();
}

void ZorEngine::UnRegister() {
    const QString text = QStringList{"Method : UNREGISTER",
                                     "",
                                     "This Method is For Developers Only",
                                     "You are about to UnRegister Yourself.",
                                     "This Should only be used for Design Purposes and Testing.",
                                     "Never use this Method in your real application.",
                                     "",
                                     "The Next Time " + profile().unRegisterProductName +
                                         " Launches, It Will Think It is NOT Registered",
                                     "and Will take you Through the Registration Process.",
                                     "For More Information, See the",
                                     "Documentation on the   AUTOMATIC REGISTER   Property."}
                             .join('\r');
    const bool forgetServers = profile().unRegisterForgetsServers;
    // The store is changed in the callback, whatever the answer, and not when UnRegister is
    // called. The flag is captured by value so that it stays valid even if the callback runs after
    // this method has returned. The settings in memory are not altered here.
    ShowMsgBox("OK", "DEVELOPERS ONLY   UNREGISTER", text, [forgetServers](MsgBoxAnswer) {
        platform::settings().save(EngineStoreApp, EngineSettingsSection, "Registered", "False");
        // The next start makes the lists again from the server address it is given.
        if (forgetServers)
            platform::settings().saveAll(EngineStoreApp, EngineSettingsSection,
                                         {{"GLOBAL_ZORVANTCP", ""}, {"GLOBAL_ZORVANUDP", ""}, {"NBuddys", "0"}});
    });
}

void ZorEngine::SendToServerTCP(const QString& StringToServer) { ZorSocketSend().SendToServerTCP(StringToServer); }

void ZorEngine::RegisterMe(const QString& MyEmailAddress, const QString& MyNick, const QString& MyPassWord,
                           const QString& MyFirstName, const QString& MyLastName, bool AuthorizationToAdd,
                           bool BehindFireWall, const QString& MyCity, const QString& MyState,
                           const QString& MyCountry, const QString& MyZIP, const QString& MyAge,
                           ZorEngine::Gender MyGender, const QString& MyTelephone, const QString& MyHomePage,
                           const QString& MyComments) {
    // A call in any other presence ends without an event, so the host gets no response to wait
    // for.
    if (MyStatus() != OFFLINE) return;
    const auto breaks = [](const QString& t) { return t.contains('|') || t.contains('\r') || t.contains('\n'); };
    // A check of shape only: "a@b" is refused for want of a dot. Separators and line breaks are
    // refused rather than removed, here and for the nick and password, so the member never
    // registers under something other than what was typed.
    if (MyEmailAddress.isEmpty() || !MyEmailAddress.contains('@') || !MyEmailAddress.contains('.') ||
        breaks(MyEmailAddress)) {
        emit RcvdRegisterResponse(Zor_Fail, Zor_Not_Vaild_EmailAddress_For_Register);
        return;
    }
    if (MyNick.isEmpty() || MyPassWord.isEmpty() || breaks(MyNick) || breaks(MyPassWord)) {
        emit RcvdRegisterResponse(Zor_Fail, Zor_Unknown_Error_For_Register);
        return;
    }
    // Free text goes into the stored profile and the registration line: it must not split either.
    using ZorWire::FieldText;
    // City and state share one field from here on: "Austin" and "TX" become "Austin, TX", both in
    // the store and in the registration call.
    const QString city = FieldText(MyCity) + ", " + FieldText(MyState);

    // The settings as they were, the mirrors as the new identity: LoadSettings reads the store, so it runs
    // first, and the store takes the new identity only when the server accepts it.
    LoadSettings();
    // A registered member keeps logging on as themselves if the server refuses the new identity.
    restoreIdentity_ = Registered();
    // The values are matched to the fields of IdentityInUse by position, and most are strings, so
    // a swapped pair would compile and restore the wrong data. Keep this list, the struct and
    // RestoreIdentity in step. It must stay after LoadSettings and before the assignments below,
    // or it would not hold the stored identity.
    identityBefore_ = {settings_.EmailAddress, settings_.NickName, MyNickName_, settings_.SUPswd, settings_.FirstName, settings_.LastName, settings_.City,
                       settings_.Country, settings_.ZIP, settings_.Age, settings_.Gender, settings_.Homepage, settings_.Phone, settings_.Comments,
                       settings_.AuthReq, settings_.FireWall, settings_.PromptForPassword};
    settings_.EmailAddress = MyEmailAddress;
    settings_.NickName = MyNick;
    MyNickName_ = MyNick;
    settings_.SUPswd = MyPassWord;
    settings_.FirstName = FieldText(MyFirstName);
    settings_.LastName = FieldText(MyLastName);
    settings_.City = city;
    settings_.Country = FieldText(MyCountry);
    settings_.ZIP = FieldText(MyZIP);
    settings_.Age = FieldText(MyAge);
    settings_.Gender = QString::number(int(MyGender));
    settings_.Homepage = FieldText(MyHomePage);
    settings_.Phone = FieldText(MyTelephone);
    settings_.Comments = FieldText(ZorWire::StripLineBreaks(MyComments));
    settings_.AuthReq = AuthorizationToAdd;
    settings_.FireWall = BehindFireWall;
    settings_.PromptForPassword = false;
    session_.DeveloperName = DeveloperName();

    const auto yes = [](bool b) { return QString(b ? "True" : "False"); };
    // Entries wait here as text under their store keys until StoreRegistration writes them. The
    // passwords are left out on purpose of this list, as they go through saveSecret instead. The
    // proxy and SOCKS values are those LoadSettings has just read, not arguments of this call.
    pendingRegistration_ = {
        {"Email Address", settings_.EmailAddress},
        {"FirstName", settings_.FirstName},
        {"LastName", settings_.LastName},
        {"NickName", settings_.NickName},
        {"City", settings_.City},
        {"Country", settings_.Country},
        {"ZIP", settings_.ZIP},
        {"Age", settings_.Age},
        {"Gender", settings_.Gender},
        {"Homepage", settings_.Homepage},
        {"Phone", settings_.Phone},
        {"Comments", settings_.Comments},
        {"AuthReq", yes(settings_.AuthReq)},
        {"Install Date", platform::clock().now().toString("MM/yyyy")},
        {"NewUser", "1"},
        {"PromptForPassword", "False"},
        {"FireWall", yes(settings_.FireWall)},
        {"FireWallType", QString::number(settings_.FireWallType)},
        {"ProxyServerName", settings_.ProxyServerName},
        {"ProxyServerPort", settings_.ProxyServerPort},
        {"SocksChoice", QString::number(settings_.SocksChoice)},
        {"SocksUserID", settings_.SocksUserID},
        {"SocksUserName", settings_.SocksUserName},
        {"SocksUserPass", yes(settings_.SocksUserPass)},
    };
    pendingSocksPassword_ = settings_.SocksPassword;

    // The profile's name, when it has one, is used for setting up the link only; the Register call
    // below still gets session_.DeveloperName.
    const QString linkDeveloper = profile().registrationDeveloperName.isEmpty() ? session_.DeveloperName
                                                                                 : profile().registrationDeveloperName;
    ZorSocketSend().InitializeZorSock(settings_.EmailAddress, linkDeveloper, settings_.NickName, settings_.FirstName, settings_.LastName,
                                      settings_.SUPswd, settings_.FireWall, 0, QStringList(), settings_.AuthReq, 15, AppName(),
                                      LinkIdleTimerOn(), LinkDeveloperHomePage(), EmailInvitationHTMLLink(),
                                      EmailInvitationNote(), true);
    // Raised before Register is called, so that it is already set should an answer be handled
    // while that call is running.
    session_.RegisterPending = true;
    // The comments are cut to 254 characters for sending only. A text of 300 characters goes out
    // as its first 254, while the pending entries keep all 300.
    ZorSocketSend().Register(session_.DeveloperName, settings_.EmailAddress, settings_.NickName, settings_.FirstName, settings_.LastName, settings_.SUPswd,
                             settings_.AuthReq, settings_.FireWall, settings_.City, QString(), settings_.Country, settings_.ZIP, settings_.Age, settings_.Gender, settings_.Phone,
                             settings_.Homepage, QString(), settings_.Comments.left(254), QString(), QString(), QString());
}

// Works once per registration attempt, and only if the member was registered when it began.
// Otherwise there is no earlier identity to return to and the settings keep the values that were
// asked for.
void ZorEngine::RestoreIdentity() {
    if (!restoreIdentity_) return;
    restoreIdentity_ = false;
    const IdentityInUse& b = identityBefore_;
    settings_.EmailAddress = b.EmailAddress;
    settings_.NickName = b.NickName;
    MyNickName_ = b.MyNickName;
    settings_.SUPswd = b.SUPswd;
    settings_.FirstName = b.FirstName;
    settings_.LastName = b.LastName;
    settings_.City = b.City;
    settings_.Country = b.Country;
    settings_.ZIP = b.ZIP;
    settings_.Age = b.Age;
    settings_.Gender = b.Gender;
    settings_.Homepage = b.Homepage;
    settings_.Phone = b.Phone;
    settings_.Comments = b.Comments;
    settings_.AuthReq = b.AuthReq;
    settings_.FireWall = b.FireWall;
    settings_.PromptForPassword = b.PromptForPassword;
    // Emptied only after the last copy, since b refers to this same object. It also drops the kept
    // copy of the old password.
    identityBefore_ = {};
    // The link was set up for the refused identity: the next log-on must speak for the member in use.
    InitializeZorSock(false);
}

void ZorEngine::StoreRegistration() {
    // The identity a registration asked for, stored once the server has accepted it.
    if (pendingRegistration_.isEmpty()) return;
    auto& store = platform::settings();
    store.saveAll(EngineStoreApp, EngineSettingsSection, pendingRegistration_);
    // The password is read from the live settings, not from the pending entries. This must
    // therefore run while they still hold the new identity; after RestoreIdentity it would store
    // the old password beside the new address.
    store.saveSecret(EngineStoreApp, EngineSettingsSection, "SUPswd", settings_.SUPswd);
    store.saveSecret(EngineStoreApp, EngineSettingsSection, "SocksPassword", pendingSocksPassword_);
    // Emptying the entries makes a second call return at the top, so an acceptance is written
    // once.
    pendingRegistration_.clear();
    pendingSocksPassword_.clear();
}

// The check lets callers ask repeatedly: tmrLogOn_Timer does so on every tick, and a flashing
// period already under way is left undisturbed.
void ZorEngine::StartTrayFlashing() {
    if (!tmrFlashTray.isActive()) tmrFlashTray.start();
}
