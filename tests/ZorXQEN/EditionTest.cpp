#include <QPointer>
#include <QTest>

#include "AddPersonForm.h"
#include "AuthReqForm.h"
#include "DialogsFixture.h"
#include "EditionProfile.h"
#include "KeepGrab.h"
#include "MsgForm.h"
#include "PrefForm.h"
#include "ProfileDataForm.h"
#include "RegForm.h"
#include "clsZorSocketSend.h"
#include "frmBCast.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "EngineFixture.h"
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

// Start, registration and log-on.

// Pushed settings, appearance, layout, status and menus.

// Preferences and the other windows.
namespace {

// The engine's real windows on the desktop, on an engine whose every feature a window asks about is turned on.
class WindowEditionTest : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        for (void (ZorEngine::*turnOn)(bool) :
             {&ZorEngine::setUseNimbaraZipCodes, &ZorEngine::setHasWirelessDelivery, &ZorEngine::setIdleTimerOn,
              &ZorEngine::setShowAgeInREG, &ZorEngine::setHasChatButton, &ZorEngine::setHasZorVoiceIncluded,
              &ZorEngine::setShowProfileInPreferences, &ZorEngine::setHasPeopleList, &ZorEngine::setAllowAddBuddys,
              &ZorEngine::setAllowSearchOtherUsers})
            (engine.get()->*turnOn)(true);
        engine->setUseMultiSendWindow(false);
        engine->setOtherNETS("ICQ");
        engine->setProfileKeywordsCaption("Words :");
        engine->imgMain = QPixmap(4, 4);
        platform::settings().save("ZorXKLD", "Settings", "SearchURLText", "Find Friends");
        platform::settings().save("ZorXKLD", "Settings", "MyIPAddress", "10.9.8.7");
    }
public:   // for the rows of the table
    ZorXQEN::PrefForm& trayPrefs() {
        engine->mnuTrayPref_Click();
        return *desktop.prefForm();
    }
    template <typename W>
    W& loaded() {
        auto* w = new W(engine.get());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Form_Load();
        w->show();
        return *w;
    }
    ZorXQEN::DesktopXQENWindows& seam() { return desktop; }
    ZorXQEN::MsgForm& conversation() {
        auto* m = new ZorXQEN::MsgForm(engine.get());
        m->setAttribute(Qt::WA_DeleteOnClose);
        ZorXQENWindows::MsgFormFill fill;
        fill.slot = 1;
        fill.name = "bobby";
        fill.email = "bob@x.test";
        m->Fill(fill);
        m->Form_Load();
        m->show();
        return *m;
    }
    static QString shown(const QWidget* w) { return w->isHidden() ? "hidden" : "shown"; }
};

}  // namespace

TEST_F(WindowEditionTest, WindowsTakeTheirEditionsFixedValues) {
    const struct {
        const char* behaviour;
        std::function<QString(WindowEditionTest&)> seen;
        QString first, second;
    } rows[] = {
        {"preferences: Always On Top with nothing stored",
         [](WindowEditionTest& t) { return QString::number(t.trayPrefs().chkAlwaysOnTop->isChecked()); }, "0", "1"},
        {"preferences: weather-alert ZIP codes",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameNBZips); }, "shown", "hidden"},
        {"preferences: wireless delivery",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameWirelessDeliv); }, "shown", "hidden"},
        {"preferences: wireless address", [](WindowEditionTest& t) { return shown(t.trayPrefs().fraWireless); },
         "shown", "hidden"},
        {"preferences: wireless icons", [](WindowEditionTest& t) { return shown(t.trayPrefs().chkShowWireless); },
         "shown", "hidden"},
        {"preferences: away after idle minutes", [](WindowEditionTest& t) { return shown(t.trayPrefs().Combo3); },
         "shown", "hidden"},
        {"preferences: multiple message windows",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameMultiWindows); }, "shown", "hidden"},
        {"preferences: multiple windows box with the engine's flag off",
         [](WindowEditionTest& t) { return QString::number(t.trayPrefs().chkUseMultiSendWindow->isChecked()); }, "0",
         "1"},
        {"preferences: server address", [](WindowEditionTest& t) { return shown(t.trayPrefs().txtServerIP); },
         "shown", "hidden"},
        {"preferences: own IP address", [](WindowEditionTest& t) { return t.trayPrefs().lblIPAddress->text(); }, "",
         "10.9.8.7"},
        {"preferences: own IP address before the link stored one",
         [](WindowEditionTest& t) {
             platform::settings().deleteKey("ZorXKLD", "Settings", "MyIPAddress");
             return t.trayPrefs().lblIPAddress->text();
         },
         "", "127.0.0.1"},
        {"preferences: keywords caption", [](WindowEditionTest& t) { return t.trayPrefs().lblKeywords->text(); },
         "Words :", "Subject Keywords for News Alerts from Provider (seperate keywords with comma) :"},
        {"preferences: stock ticker from the tray, the host has none",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().chkShowStocks); }, "hidden", "shown"},
        {"message window: Chat",
         [](WindowEditionTest& t) { return QString::number(t.conversation().btnChat->isEnabled()); }, "1", "0"},
        {"message window: Tele Call", [](WindowEditionTest& t) { return shown(t.conversation().btnVoiceInvite); },
         "shown", "hidden"},
        {"message window: layout of a contact's window with multiple windows off",
         [](WindowEditionTest& t) { return QString(t.conversation().Standard() ? "standard" : "conversation"); },
         "standard", "conversation"},
        {"message window: tool strip holds e-mail",
         [](WindowEditionTest& t) {
             ZorXQEN::MsgForm& m = t.conversation();
             return QString::number(m.btnEmail->parent() == m.picControls);
         },
         "1", "0"},
        {"message window: Esc",
         [](WindowEditionTest& t) {
             QPointer<ZorXQEN::MsgForm> m = &t.conversation();
             m->SetWindow(false);
             zortest::keepGrab(m.data(), "engine_MsgForm_edition");
             QTest::keyClick(m->txtSend, Qt::Key_Escape);
             if (m) QTest::keyClick(m->txtDialog, Qt::Key_Escape);
             if (m) QTest::keyClick(m.data(), Qt::Key_Escape);
             settle();
             return QString(m && m->isVisible() ? "open" : "closed");
         },
         "closed", "open"},
        {"registration: age", [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::RegForm>().cmbAge); },
         "shown", "hidden"},
        {"registration: wireless frame",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::RegForm>().fraWireless); }, "shown", "hidden"},
        {"registration: keywords caption",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::RegForm>().lblKeywords->text(); }, "Words :",
         "Subject Keywords for News Alerts from Provider (seperate keywords with comma) :"},
        {"registration: step font",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::RegForm>().StepLabel[1]->font().family(); },
         "Verdana", "MS Sans Serif"},
        {"registration: a four-digit ZIP code at step 5",
         [](WindowEditionTest& t) {
             ZorXQEN::RegForm& r = t.loaded<ZorXQEN::RegForm>();
             r.txtZIP[0]->setText("1234");
             return QString(r.CheckStep5() ? "passes" : "refused");
         },
         "refused", "passes"},
        {"authorisation: Get Profile",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AuthReqForm>().Command3); }, "shown", "hidden"},
        {"profile: picture",
         [](WindowEditionTest& t) {
             return QString::number(!t.loaded<ZorXQEN::ProfileDataForm>().Image1->pixmap().isNull());
         },
         "1", "0"},
        {"contact search: other networks",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AddPersonForm>().btnSearchOther); }, "shown",
         "hidden"},
        {"contact search: people lists",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AddPersonForm>().btnAddList); }, "shown",
         "hidden"},
        {"contact search: link caption",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::AddPersonForm>().lblSearchZorvan->text(); },
         "Find Friends", "Search User Groups"},
        {"news alert: weather mark",
         [](WindowEditionTest& t) {
             ZorXQENWindows::BCastFill b;
             b.priority = "HIGH";
             b.subject = "Storm";
             b.text = "Stay in";
             t.seam().ShowBCast(b);
             auto* w = qobject_cast<ZorXQEN::frmBCast*>(t.seam().Open(ZorXQENWindows::Kind::frmBCast));
             return w ? shown(w->imgNB) : QString("no window");
         },
         "shown", "hidden"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_EQ(r.seen(*this), thisEdition(r.first, r.second));
        closeAll();
    }
}

TEST_F(WindowEditionTest, TheHostsPreferencesOfferTheEnginesPagesWithoutTickerOrPlayer) {
    platform::settings().save("ZorXKLD", "Settings", "ShowStockTicker", "True");
    engine->setBroadcastsEnabled(true);
    engine->setShowEmailSectionInPreferences(true);
    engine->ShowPreferencesForm();
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    QStringList captions;
    for (int i = 0; i < f->tabPref->count(); ++i) captions << f->tabPref->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Contacts", "News Alerts", "Profile", "Network", "Email"}));
    EXPECT_EQ(f->SelectedKey(), "CONTACTS");
    EXPECT_TRUE(f->Panel[0]->isVisible());
    EXPECT_TRUE(f->chkShowStocks->isHidden());
    EXPECT_TRUE(f->chkShowMPlayer->isHidden());
    // Their unticking is a change of the member's (the first edition unticks them unseen, for a host without them).
    EXPECT_EQ(f->OKBtn->isEnabled(), thisEdition(false, true));
    zortest::keepGrab(f, "engine_PrefForm_host");
    // Opened again while open: one tab per page still.
    engine->ShowPreferencesForm();
    EXPECT_EQ(f->tabPref->count(), 5);
    f->OKBtn_Click();
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "ShowStockTicker"), "False");
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "UseMSend"),
              thisEdition(QString("False"), QString("True")));
}

TEST_F(WindowEditionTest, PagesTheEngineDoesNotOfferHaveNoTabAndTheirOpenersShowContacts) {
    engine->setBroadcastsEnabled(false);
    engine->setShowProfileInPreferences(false);
    engine->setShowEmailSectionInPreferences(false);
    engine->mnuCheckEmail_Click();
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TabKeys(), (QStringList{"CONTACTS", "CONNECTION"}));
    EXPECT_EQ(f->SelectedKey(), "CONTACTS");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f->Panel[i]->isVisible(), i == 0) << i;
    f->SelectTab("CONNECTION");
    engine->mnuTrayPref_Click();
    EXPECT_EQ(f->SelectedKey(), "CONNECTION");
    EXPECT_TRUE(f->Panel[2]->isVisible());
}

namespace {

// The preferences on an engine on the real link, for changes of the member's profile in each status.
class ProfileChangeEditionTest : public EngineTest {
protected:
    QPointer<ZorXQEN::PrefForm> form;
    void SetUp() override {
        EngineTest::SetUp();
        registeredAlice();
        windows.prefTabs = [this](const QStringList& keys) {
            if (form) form->Configure(keys);
        };
    }
    void TearDown() override {
        delete form.data();
        DialogsFixture::closeAll();
        EngineTest::TearDown();
    }
    ZorXQEN::PrefForm& openPrefs() {
        delete form.data();
        form = new ZorXQEN::PrefForm(engine.get());
        form->setAttribute(Qt::WA_DeleteOnClose);
        windows.openAs(ZorXQENWindows::Kind::PrefForm, form);
        form->Form_Load();
        engine->ConfigurePrefForm();
        form->show();
        return *form;
    }
};

}  // namespace

TEST_F(ProfileChangeEditionTest, AProfileChangeIsRefusedOfflineAndSentAsTheEditionAllows) {
    const QString refusal = "MsgBox(OK,Cannot Change Profile,Cannot change your Profile at this time.\r"
                            "You must be Logged On and Available to change your Profile.)";
    // "kept": the window takes the change, but nothing reaches the server.
    const struct {
        const char* status;
        Presence set;   // the own status before Apply, once logged on
        bool logOn;
        QString first, second;
    } rows[] = {
        {"never logged on", AVAIL, false, "kept", "refused"},
        {"AWAY", AWAY, true, "refused", "sent"},
        {"DND", DND, true, "refused", "sent"},
        {"AVAIL", AVAIL, true, "sent", "sent"},
        {"OFFLINE after logging on", OFFLINE, true, "refused", "refused"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        if (r.logOn && !engine->session().IsLoggedOn) startAndLogOn();
        if (r.logOn) {
            server.answer("STATE", "");
            engine->ZorSocketSend().setMyStatus(r.set);
            ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->ZorSocketSend().MyStatus() == r.set; }, 3000));
        }
        const QString nickBefore = setting("NickName"), engineNickBefore = engine->settings().NickName;
        const QString nick = "alice-" + QString(r.status).section(' ', 0, 0);
        ZorXQEN::PrefForm& f = openPrefs();
        f.NickNameBox->setFocus();
        f.NickNameBox->selectAll();
        QTest::keyClicks(f.NickNameBox, nick);
        windows.shown.clear();
        server.clearReceived();
        f.OKBtn_Click();
        const QString expected = thisEdition(r.first, r.second);
        if (expected == u"refused") {
            EXPECT_EQ(windows.shown, QStringList{refusal});
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(setting("NickName"), nickBefore);
            EXPECT_EQ(engine->settings().NickName, engineNickBefore);
            continue;
        }
        EXPECT_TRUE(windows.shown.filter("Cannot Change Profile").isEmpty());
        EXPECT_EQ(setting("NickName"), nick);
        if (expected == u"sent") {
            ASSERT_TRUE(server.waitForLine("PROFILEUPDATE"));
            EXPECT_TRUE(server.linesOf("PROFILEUPDATE").value(0).contains("|" + nick + "|"));
        } else {
            EXPECT_TRUE(server.linesOf("PROFILEUPDATE").isEmpty());
        }
    }
}

TEST_F(ProfileChangeEditionTest, RestoreContactsLogsOnWithKrellspinAsTheEditionSays) {
    engine->setHasKrellspin(true);
    startAndLogOn();
    server.clearReceived();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    openPrefs().Command6_Click();
    ASSERT_TRUE(server.waitForLine("LOGON"));
    const bool withoutKrellspin = server.linesOf("LOGON").value(0) == logOnLine("alice@x.test", "pw", 0);
    EXPECT_EQ(withoutKrellspin, thisEdition(false, true)) << server.linesOf("LOGON").value(0).toStdString();
}

// Contacts, messages, the tray, and the features the edition does not have.
