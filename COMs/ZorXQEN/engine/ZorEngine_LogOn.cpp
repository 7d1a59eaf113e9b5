// The own presence as the member, the host and the server ask for it, and the registration.
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "ZorXQENWindows.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"

namespace {

const QString App = "ZorXKLD";
const QString Section = "Settings";

}  // namespace

void ZorEngine::WireStart() {
    tmrLogOn.setInterval(500);
    tmrFlashTray.setInterval(500);
    PendMsgTimer.setInterval(500);
    tmrLogOnOtherNets.setInterval(6000);
    tmrLogOnOtherNets.setSingleShot(true);
    connect(&tmrLogOn, &platform::Timer::timeout, this, &ZorEngine::tmrLogOn_Timer);
    connect(&tmrLogOnOtherNets, &platform::Timer::timeout, this, &ZorEngine::tmrLogOnOtherNets_Timer);
}

void ZorEngine::setOwnPresence(Presence p) { MyStatus_ = p; }

const QPixmap& ZorEngine::PresencePicture(Presence p) const {
    switch (p) {
    case AVAIL: return BuddyOnlineImage;
    case AWAY: return AwayImage;
    case DND: return DNDImage;
    default: return BuddyOffLineImage;
    }
}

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

void ZorEngine::ChangeMyStatus(Presence NewStatus) {
    auto& s = Module1::state();
    switch (NewStatus) {
    case AVAIL:
        s.UserChoseOffline = false;
        if (IdleTimerOn()) ZorSocketSend().StartTheIdleTimer();
        ZorSocketSend().setMyStatus(AVAIL);
        break;
    case AWAY:
    case DND:
        if (!s.IsLoggedOn) return;
        s.UserChoseOffline = false;
        ZorSocketSend().setMyStatus(NewStatus);
        break;
    case OFFLINE:
        // The host's "offline" holds: the link must not log on again by itself.
        s.UserChoseOffline = true;
        ZorSocketSend().setMyStatus(OFFLINE);
        break;
    }
}

void ZorEngine::GoAvailable() {
    auto& s = Module1::state();
    s.UserChoseOffline = false;
    if (ZorSocketSend().MyStatus() == OFFLINE) {
        btnClientStatus->setText("Log On");
        s.LogOnTicks = 0;
        tmrLogOn.start();
    }
    ZorSocketSend().setMyStatus(AVAIL);
}

void ZorEngine::AskForReason(Presence p) {
    auto& s = Module1::state();
    if (!s.IsLoggedOn) return;
    s.UserChoseOffline = false;
    const QString shown = btnClientStatus->text();
    const bool away = p == AWAY;
    if (s.EnableAutoResp && (shown == "Available" || shown == (away ? "D N D" : "Away")))
        Module1::windows().ShowStatusForm(away ? "Set Away Message" : "Set DND Message",
                                          away ? s.AwayMsg : s.DNDMsg);
    ZorSocketSend().setMyStatus(p);
}

void ZorEngine::GoAway() { AskForReason(AWAY); }
void ZorEngine::GoDND() { AskForReason(DND); }

void ZorEngine::GoOffline() {
    auto& s = Module1::state();
    s.UserChoseOffline = true;
    s.LogOnTicks = 0;
    setOwnPresence(OFFLINE);
    tmrFlashTray.stop();
    tmrLogOn.stop();
    ZorSocketSend().setMyStatus(OFFLINE);
}

void ZorEngine::mnuTrayAvailable_Click() { GoAvailable(); }
void ZorEngine::mnuTrayAway_Click() { GoAway(); }
void ZorEngine::mnuTrayDND_Click() { GoDND(); }
void ZorEngine::mnuTrayOffline_Click() { GoOffline(); }

void ZorEngine::UserControl_Click() {
    if (Registered()) return;
    if (AutomaticRegister()) Module1::windows().ShowRegForm();
    else emit ClickWithOutBeingRegistered();
}
void ZorEngine::BigFrame_Click() { UserControl_Click(); }
void ZorEngine::EnclosureFrame_Click() { UserControl_Click(); }

void ZorEngine::tmrLogOn_Timer() {
    auto& s = Module1::state();
    ++s.LogOnTicks;
    // Back to the first frame only from the second; from any other picture the second frame comes next.
    const bool showsSecond = ImgSys->pixmap().cacheKey() == I2Image.cacheKey();
    ImgSys->setPixmap(showsSecond ? I1Image : I2Image);
    StartTrayFlashing();
    if (s.LogOnTicks < 24) return;
    // Twelve seconds without an answer: give up.
    s.LogOnTicks = 0;
    setOwnPresence(OFFLINE);
    ZorSocketSend().setMyStatus(OFFLINE);
    tmrFlashTray.stop();
    tmrLogOn.stop();
}

void ZorEngine::ShowPresence(Presence p) {
    ImgSys->setPixmap(PresencePicture(p));
    statusMenuTicked_ = int(p) + 2;   // items 2..5: AVAILABLE, AWAY, DND, OFFLINE
    trayItemTicked_ = TrayItemCaption(p);
    btnClientStatus->setText(PresenceCaption(p));
}

void ZorEngine::ReflectMyStatus() {
    const Presence p = MyStatus();
    ShowPresence(p);
    if (UseTrayIcon()) SetTrayImage(PresencePicture(p));
}

void ZorEngine::ShowRegistrationForm() {
    if (UseTrayIcon()) SetTrayToolTip(Module1::state().AppTitle + " (No Presence Yet)");
    StartTrayFlashing();
    ImgSys->setPixmap(BuddyOffLineImage);
    btnClientStatus->setText("Register");
    if (AutomaticRegister()) Module1::windows().ShowRegForm();
}

void ZorEngine::UnRegister() {
    const QString text = QStringList{"Method : UNREGISTER",
                                     "",
                                     "This Method is For Developers Only",
                                     "You are about to UnRegister Yourself.",
                                     "This Should only be used for Design Purposes and Testing.",
                                     "Never use this Method in your real application.",
                                     "",
                                     "The Next Time Zorvan Launches, It Will Think It is NOT Registered",
                                     "and Will take you Through the Registration Process.",
                                     "For More Information, See the",
                                     "Documentation on the   AUTOMATIC REGISTER   Property."}
                             .join('\r');
    Module1::ShowMsgBox("OK", "DEVELOPERS ONLY   UNREGISTER", text, [](MsgBoxAnswer) {
        platform::settings().save(App, Section, "Registered", "False");
    });
}

void ZorEngine::SendToServerTCP(const QString& StringToServer) { ZorSocketSend().SendToServerTCP(StringToServer); }

void ZorEngine::RegisterMe(const QString& MyEmailAddress, const QString& MyNick, const QString& MyPassWord,
                           const QString& MyFirstName, const QString& MyLastName, bool AuthorizationToAdd,
                           bool BehindFireWall, const QString& MyCity, const QString& MyState,
                           const QString& MyCountry, const QString& MyZIP, const QString& MyAge,
                           ZorEngine::Gender MyGender, const QString& MyTelephone, const QString& MyHomePage,
                           const QString& MyComments) {
    if (MyStatus() != OFFLINE) return;
    const auto breaks = [](const QString& t) { return t.contains('|') || t.contains('\r') || t.contains('\n'); };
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
    const QString city = FieldText(MyCity) + ", " + FieldText(MyState);

    // The settings as they were, the mirrors as the new identity: LoadSettings reads the store, so it runs
    // first, and the store takes the new identity only when the server accepts it.
    LoadSettings();
    auto& s = Module1::state();
    // A registered member keeps logging on as themselves if the server refuses the new identity.
    restoreIdentity_ = Registered();
    identityBefore_ = {s.EmailAddress, s.NickName, MyNickName_, s.SUPswd, s.FirstName, s.LastName, s.City,
                       s.Country, s.ZIP, s.Age, s.Gender, s.Homepage, s.Phone, s.Comments,
                       s.AuthReq, s.FireWall, s.PromptForPassword};
    s.EmailAddress = MyEmailAddress;
    s.NickName = MyNick;
    MyNickName_ = MyNick;
    s.SUPswd = MyPassWord;
    s.FirstName = FieldText(MyFirstName);
    s.LastName = FieldText(MyLastName);
    s.City = city;
    s.Country = FieldText(MyCountry);
    s.ZIP = FieldText(MyZIP);
    s.Age = FieldText(MyAge);
    s.Gender = QString::number(int(MyGender));
    s.Homepage = FieldText(MyHomePage);
    s.Phone = FieldText(MyTelephone);
    s.Comments = FieldText(ZorWire::StripLineBreaks(MyComments));
    s.AuthReq = AuthorizationToAdd;
    s.FireWall = BehindFireWall;
    s.PromptForPassword = false;
    s.DeveloperName = DeveloperName();

    const auto yes = [](bool b) { return QString(b ? "True" : "False"); };
    pendingRegistration_ = {
        {"Email Address", s.EmailAddress},
        {"FirstName", s.FirstName},
        {"LastName", s.LastName},
        {"NickName", s.NickName},
        {"City", s.City},
        {"Country", s.Country},
        {"ZIP", s.ZIP},
        {"Age", s.Age},
        {"Gender", s.Gender},
        {"Homepage", s.Homepage},
        {"Phone", s.Phone},
        {"Comments", s.Comments},
        {"AuthReq", yes(s.AuthReq)},
        {"Install Date", platform::clock().now().toString("MM/yyyy")},
        {"NewUser", "1"},
        {"PromptForPassword", "False"},
        {"FireWall", yes(s.FireWall)},
        {"FireWallType", QString::number(s.FireWallType)},
        {"ProxyServerName", s.ProxyServerName},
        {"ProxyServerPort", s.ProxyServerPort},
        {"SocksChoice", QString::number(s.SocksChoice)},
        {"SocksUserID", s.SocksUserID},
        {"SocksUserName", s.SocksUserName},
        {"SocksUserPass", yes(s.SocksUserPass)},
    };
    pendingSocksPassword_ = s.SocksPassword;

    ZorSocketSend().InitializeZorSock(s.EmailAddress, s.DeveloperName, s.NickName, s.FirstName, s.LastName,
                                      s.SUPswd, s.FireWall, 0, QStringList(), s.AuthReq, 15, AppName(),
                                      IdleTimerOn(), DeveloperHomePage(), EmailInvitationHTMLLink(),
                                      EmailInvitationNote(), true);
    ZorSocketSend().Register(s.DeveloperName, s.EmailAddress, s.NickName, s.FirstName, s.LastName, s.SUPswd,
                             s.AuthReq, s.FireWall, s.City, QString(), s.Country, s.ZIP, s.Age, s.Gender, s.Phone,
                             s.Homepage, QString(), s.Comments.left(254), QString(), QString(), QString());
}

void ZorEngine::RestoreIdentity() {
    if (!restoreIdentity_) return;
    restoreIdentity_ = false;
    auto& s = Module1::state();
    const IdentityInUse& b = identityBefore_;
    s.EmailAddress = b.EmailAddress;
    s.NickName = b.NickName;
    MyNickName_ = b.MyNickName;
    s.SUPswd = b.SUPswd;
    s.FirstName = b.FirstName;
    s.LastName = b.LastName;
    s.City = b.City;
    s.Country = b.Country;
    s.ZIP = b.ZIP;
    s.Age = b.Age;
    s.Gender = b.Gender;
    s.Homepage = b.Homepage;
    s.Phone = b.Phone;
    s.Comments = b.Comments;
    s.AuthReq = b.AuthReq;
    s.FireWall = b.FireWall;
    s.PromptForPassword = b.PromptForPassword;
    identityBefore_ = {};
    // The link was set up for the refused identity: the next log-on must speak for the member in use.
    InitializeZorSock(false);
}

void ZorEngine::StoreRegistration() {
    // The identity a registration asked for, stored once the server has accepted it.
    if (pendingRegistration_.isEmpty()) return;
    auto& store = platform::settings();
    store.saveAll(App, Section, pendingRegistration_);
    store.saveSecret(App, Section, "SUPswd", Module1::state().SUPswd);
    store.saveSecret(App, Section, "SocksPassword", pendingSocksPassword_);
    pendingRegistration_.clear();
    pendingSocksPassword_.clear();
}

void ZorEngine::StartTrayFlashing() {
    if (!tmrFlashTray.isActive()) tmrFlashTray.start();
}
