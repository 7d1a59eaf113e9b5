/*
 * Drives the preferences window on a real engine and test server through its boxes and buttons,
 * then checks what reaches the settings store, the server and the recorded message boxes. A test
 * saves the settings it needs, logs on if the case calls for it, opens the window with
 * openPrefs(), changes it with type() and choose(), and applies with OKBtn_Click(). The window
 * deletes itself on closing, so the guarded pointer in the fixture tells an accepted change from a
 * refused one. What was stored is read back directly or seen in a newly opened window. Waits
 * inside the program are run by moving the platform clock.
 */
#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "EngineFixture.h"
#include "FakePop3Server.h"
#include "IcqBridge.h"
#include "KeepGrab.h"
#include "PrefForm.h"
#include "EditionSkip.h"

using ZorXQEN::PrefForm;

namespace {

// The preferences on an engine on the real link; Ann is registered and logged on.
class PrefFormTest : public EngineTest {
protected:
    // Turns null by itself when the window is deleted, so the hooks and tests can ask it whether
    // the window is still there.
    QPointer<PrefForm> form;

    void SetUp() override {
        EngineTest::SetUp();
        save("Registered", "True");
        save("Email Address", "ann@example.test");
        // The password is saved as a secret and not with save(), because the store keeps passwords
        // in protected form.
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "s3cret");
        save("NickName", "Ann");
        save("FirstName", "Ann");
        save("LastName", "Lee");
        save("NBuddys", "0");
        // The recording windows pass lines of the e-mail test on to the open form. With no form
        // open the line is dropped.
        windows.emailTestLine = [this](const QString& line) {
            if (form) form->AppendEmailTestLine(line);
        };
        windows.prefTabs = [this](const QStringList& keys) {
            if (form) form->Configure(keys);
        };
    }
    // The form was built on the engine's pointer, so it goes before the base fixture takes the
    // engine down. Deleting a null pointer does nothing, so a test may have closed it already.
    void TearDown() override {
        delete form.data();
        DialogsFixture::closeAll();
        EngineTest::TearDown();
    }
    // Opens the window as the program would: load the values, let the engine set the tabs where
    // the profile says so, then show. A window still open is thrown away without applying. The
    // reference is good only until the window closes or this is called again.
    PrefForm& openPrefs() {
        delete form.data();
        form = new PrefForm(engine.get());
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The form has to be known to the recording windows before the engine sets the tabs, as
        // that call comes back through them.
        windows.openAs(ZorXQENWindows::Kind::PrefForm, form);
        form->Form_Load();
        if (engine->profile().prefTabsFromEngine) engine->ConfigurePrefForm();
        form->show();
        return *form;
    }
    // What the member does: typing, choosing an item.
    static void type(QLineEdit* box, const QString& text) {
        // Selecting and deleting first makes the text replace what was there. With an empty text
        // the box ends up empty, which the server address cases rely on. Real key events make the
        // box report the edit as it does for a member.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // The item must exist; if it does not, the failed assertion leaves only this helper and the
    // test runs on.
    static void choose(QComboBox* box, const QString& item) {
        const int i = box->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        // Setting the index from code does not raise activated(), which Qt keeps for a choice by
        // the user, so it is sent by hand.
        emit box->activated(i);
    }
    // The whole section at once, to compare before and after and so catch a write to a setting
    // that the test did not think of.
    QList<QPair<QString, QString>> storedSettings() const { return store().allKeys("ZorXKLD", "Settings"); }
};

}  // namespace

TEST_F(PrefFormTest, TabsAreDrivenByKey) {
    engine->session().NetNames = {{"ICQ", "ICQ"}};
    PrefForm& f = openPrefs();
    EXPECT_EQ(f.TabKeys(), (QStringList{"CONTACTS", "BROADCASTS", "PROFILE", "OTHERNETS", "CONNECTION", "EMAIL"}));
    EXPECT_EQ(f.SelectedKey(), "CONTACTS");
    EXPECT_TRUE(f.Panel[0]->isVisible());
    const struct {
        // The panel numbers do not follow the order of the tabs: BROADCASTS is the second tab but
        // shows panel 5. CONTACTS comes last because it is selected at the start, so coming back
        // to it is a real change.
        QString key;
        int panel;
    } pages[] = {{"BROADCASTS", 5}, {"PROFILE", 1}, {"OTHERNETS", 6}, {"CONNECTION", 2}, {"EMAIL", 3}, {"CONTACTS", 0}};
    for (const auto& p : pages) {
        f.SelectTab(p.key);
        EXPECT_EQ(f.SelectedKey(), p.key);
        // Looks at seven panels every time, so a page that leaves the previous one visible fails.
        // Panel 4 belongs to none of these pages and has to stay hidden throughout.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Panel[i]->isVisible(), i == p.panel) << p.key.toStdString() << i;
        zortest::keepGrab(f, "engine_PrefForm_" + p.key);
    }
    // An unknown key leaves the selection where it was.
    f.SelectTab("NOSUCHPAGE");
    EXPECT_EQ(f.SelectedKey(), "CONTACTS");
    f.AddTab("PROFILE");
    f.AddTab("NOSUCHPAGE");
    // Neither a tab that is already there nor an unknown key adds one, so the count stays at 6.
    EXPECT_EQ(f.TabKeys().size(), 6);
    // Looking through the pages is no change, so there is nothing to apply yet.
    EXPECT_FALSE(f.OKBtn->isEnabled());
}

TEST_F(PrefFormTest, EveryPageRoundTripsThroughApplyAndReopening) {
    engine->setIdleTimerOn(true);
    engine->setUseNimbaraZipCodes(true);
    startAndLogOn();
    // Each row names a setting, makes one change as a member would, and gives the text expected in
    // the store. The last function reads the control back, to compare the window before the
    // change, after it and when opened again. The rows share one store, so each starts from what
    // the earlier ones applied.
    const struct {
        const char* key;
        std::function<void(PrefForm&)> change;
        QString stored;
        std::function<QString(PrefForm&)> shown;
    } rows[] = {
        {"AuthReq", [](PrefForm& f) { f.SSOption5->click(); }, "False",
         [](PrefForm& f) { return QString(f.SSOption5->isChecked() ? "5" : "4"); }},
        {"EnableAutoResp", [](PrefForm& f) { f.SSCheck8->click(); }, "False",
         [](PrefForm& f) { return QString::number(f.SSCheck8->isChecked()); }},
        {"AwayMsg", [](PrefForm& f) { type(f.Text2, "out"); }, "out", [](PrefForm& f) { return f.Text2->text(); }},
        {"DNDMsg", [](PrefForm& f) { type(f.Text3, "busy"); }, "busy", [](PrefForm& f) { return f.Text3->text(); }},
        {"PopUpNotify", [](PrefForm& f) { f.chkShowNotifyWhenInTray->click(); }, "False",
         [](PrefForm& f) { return QString::number(f.chkShowNotifyWhenInTray->isChecked()); }},
        {"AlwaysOnTop", [](PrefForm& f) { f.chkAlwaysOnTop->click(); }, "True",
         [](PrefForm& f) { return QString::number(f.chkAlwaysOnTop->isChecked()); }},
        {"UseMSend", [](PrefForm& f) { f.chkUseMultiSendWindow->click(); }, "False",
         [](PrefForm& f) { return QString::number(f.chkUseMultiSendWindow->isChecked()); }},
        {"AwayStatusTime", [](PrefForm& f) { choose(f.Combo3, "0=OFF"); }, "0",
         [](PrefForm& f) { return f.Combo3->currentText(); }},
        {"BroadCastPriority", [](PrefForm& f) { f.optBroadCastPriority[2]->click(); }, "2",
         [](PrefForm& f) { return QString::number(f.optBroadCastPriority[2]->isChecked()); }},
        {"BroadCastAcceptance", [](PrefForm& f) { f.optBroadCastAcceptance[1]->click(); }, "1",
         [](PrefForm& f) { return QString::number(f.optBroadCastAcceptance[1]->isChecked()); }},
        {"PlaySiren", [](PrefForm& f) { f.chkPlaySiren->click(); }, "False",
         [](PrefForm& f) { return QString::number(f.chkPlaySiren->isChecked()); }},
        {"EZIP1", [](PrefForm& f) { type(f.txtZIP[0], "12345"); }, "12345",
         [](PrefForm& f) { return f.txtZIP[0]->text(); }},
        {"NickName", [](PrefForm& f) { type(f.NickNameBox, "Annie"); }, "Annie",
         [](PrefForm& f) { return f.NickNameBox->text(); }},
        {"Country", [](PrefForm& f) { choose(f.CountryBox, "Liechtenstein"); }, "Liechtenstein",
         [](PrefForm& f) { return f.CountryBox->currentText(); }},
        {"Age", [](PrefForm& f) { choose(f.cmbAge, "36-45"); }, "36-45",
         [](PrefForm& f) { return f.cmbAge->currentText(); }},
        {"Gender", [](PrefForm& f) { choose(f.GenderBox, "Male"); }, "Male",
         [](PrefForm& f) { return f.GenderBox->currentText(); }},
        {"PromptForPassword", [](PrefForm& f) { f.SSCheck28->click(); }, "True",
         [](PrefForm& f) { return QString::number(f.SSCheck28->isChecked()); }},
        {"FireWall", [](PrefForm& f) {
             // The firewall is switched on before its kind is chosen, and the rows below do the
             // same. The kind chosen here is applied without a proxy name being typed.
             f.FireWallYesOpt->click();
             f.FireWallOpt[0]->click();
         },
         "True", [](PrefForm& f) { return QString::number(f.FireWallYesOpt->isChecked()); }},
        {"ProxyServerName", [](PrefForm& f) {
             f.FireWallYesOpt->click();
             f.FireWallOpt[3]->click();
             type(f.ProxyServerBox, "proxy.example.test");
         },
         "proxy.example.test", [](PrefForm& f) { return f.ProxyServerBox->text(); }},
        {"SocksChoice", [](PrefForm& f) {
             f.FireWallYesOpt->click();
             f.FireWallOpt[2]->click();
             type(f.ProxyServerBox, "proxy");
             f.SocksOpt[1]->click();
             // Clicked only when it is set, since a click on an unset one would turn it on.
             if (f.SocksUserPassOpt->isChecked()) f.SocksUserPassOpt->click();
         },
         "1", [](PrefForm& f) { return QString::number(f.SocksOpt[1]->isChecked()); }},
        {"MailCheckInterval", [](PrefForm& f) { choose(f.cboMailCheckInterval, "10"); }, "10",
         [](PrefForm& f) { return f.cboMailCheckInterval->currentText(); }},
        {"POP3UserName", [](PrefForm& f) { type(f.txtEmailUserNameBox, "ann"); }, "ann",
         [](PrefForm& f) { return f.txtEmailUserNameBox->text(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        // Where the second edition has a fixed value, its row is in the edition table.
        if (modZorSock::SecondEdition() && (QString(r.key) == u"AlwaysOnTop" || QString(r.key) == u"UseMSend"))
            continue;
        PrefForm& f = openPrefs();
        // Taken from the control and not from the store, so a change that had no effect on the
        // window fails below instead of passing unnoticed.
        const QString before = r.shown(f);
        r.change(f);
        EXPECT_TRUE(f.OKBtn->isEnabled());
        const QString changed = r.shown(f);
        EXPECT_NE(changed, before);
        f.OKBtn_Click();
        DialogsFixture::settle();
        // An accepted change closes and deletes the window. The reference f is dead from here on,
        // and the checks below use a new window.
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(setting(r.key), r.stored);
        PrefForm& again = openPrefs();
        EXPECT_EQ(r.shown(again), changed);
        // Filling the window from the store must not count as a change.
        EXPECT_FALSE(again.OKBtn->isEnabled());
    }
    // Passwords are stored protected.
    PrefForm& f = openPrefs();
    type(f.txtEmailPasswordBox, "m@il");
    f.OKBtn_Click();
    // Reading it as a secret gives the password back, while the plain setting under the same name
    // must not show it.
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "POP3Password"), "m@il");
    EXPECT_NE(setting("POP3Password"), "m@il");
}

TEST_F(PrefFormTest, AProfileChangeIsSentOnlyWhileAvailableAndARefusedApplyChangesNothing) {
    SKIP_WITHOUT("refusal of a profile change while away");
    startAndLogOn();
    engine->setHasWirelessDelivery(true);
    // Mixes profile fields with two settings that are not part of the profile, the always-on-top
    // box and the away text. A refusal has to hold back those as well, not just what would go to
    // the server.
    const auto changeProfile = [](PrefForm& f) {
        type(f.NickNameBox, "Annie");
        type(f.CityBox, "Springfield");
        choose(f.cmbAge, "26-35");
        choose(f.GenderBox, "Female");
        f.CommentsBox->setPlainText("kw1, kw2");
        type(f.PhoneBox, "555-1234");
        type(f.txtWireLessEmail, "ann@pager.example");
        f.chkAlwaysOnTop->click();
        type(f.Text2, "gone");
    };

    // Away: refused, and nothing anywhere has changed.
    server.answer("STATE", "");
    engine->ZorSocketSend().setMyStatus(AWAY);
    // The new status takes effect only as events run, so it is waited for before the window is
    // opened.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->ZorSocketSend().MyStatus() == AWAY; }, 3000));
    // Taken after the change of status, so anything stored by that change is not blamed on the
    // window.
    const auto before = storedSettings();
    const QString awayBefore = engine->settings().AwayMsg;
    PrefForm& f = openPrefs();
    changeProfile(f);
    windows.shown.clear();
    server.clearReceived();
    f.OKBtn_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Cannot Change Profile,Cannot change your Profile at this time.\r"
                                         "You must be Logged On and Available to change your Profile.)"});
    // The refused window stays open with what was typed, so the member loses nothing.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(engine->settings().AwayMsg, awayBefore);
    // The settings held in memory are checked along with the store, as either could have been
    // changed alone.
    EXPECT_EQ(engine->settings().NickName, "Ann");
    f.close();

    // Available: the profile goes to the server and into the store.
    engine->ZorSocketSend().setMyStatus(AVAIL);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->ZorSocketSend().MyStatus() == AVAIL; }, 3000));
    PrefForm& g = openPrefs();
    changeProfile(g);
    events->events.clear();
    g.OKBtn_Click();
    ASSERT_TRUE(server.waitForLine("PROFILEUPDATE"));
    // The line is compared whole, so the order of the fields and the empty ones between them count
    // too. The comma in the comments is plain text and separates nothing.
    EXPECT_EQ(server.linesOf("PROFILEUPDATE"),
              QStringList{"PROFILEUPDATE|ann@example.test|Annie|Ann|Lee|Springfield|United States|26-35|Female||kw1, "
                          "kw2|555-1234||||ann@pager.example|1|||"});
    EXPECT_EQ(setting("NickName"), "Annie");
    EXPECT_EQ(setting("AwayMsg"), "gone");
    // The host program is told once for the whole change, not once for every setting.
    EXPECT_EQ(hostEventsNamed("UserPreferenceSettings").size(), 1);
}

TEST_F(PrefFormTest, TheServerAddressIsCheckedAndOnlyAChangeShutsDown) {
    const QString shown = server.host();
    // The first two cases are the present address, once with blanks around it, and must change
    // nothing. The refused ones are empty or blank, hold characters no host name has, have a part
    // above 255, or have three parts instead of four. The last two are a new name and a new
    // address.
    const struct {
        QString typed;
        bool refused, shutsDown;
    } cases[] = {
        {shown, false, false},
        {"  " + shown + " ", false, false},
        {"", true, false},
        {"   ", true, false},
        {"bad host!", true, false},
        {"300.1.2.3", true, false},
        {"1.2.3", true, false},
        {"zor.example.test", false, true},
        {"10.0.0.7", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString listBefore = setting("GLOBAL_ZORVANTCP");
        PrefForm& f = openPrefs();
        EXPECT_EQ(f.txtServerIP->text(), shown);
        type(f.txtServerIP, c.typed);
        windows.shown.clear();
        events->events.clear();
        f.OKBtn_Click();
        DialogsFixture::settle();
        // Still open means refused; in the other cases the window has closed, whether or not the
        // address changed.
        EXPECT_EQ(bool(form), c.refused);
        EXPECT_EQ(hostEventsNamed("UserWantsToExit").size(), c.shutsDown ? 1 : 0);
        if (c.shutsDown) {
            // The address is stored without the blanks around it, in a list that now holds this
            // single entry.
            EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|" + c.typed.trimmed() + "|1961|||\n");
            // Puts the old list back, so the next case opens on the original address again, as the
            // check at the start of the loop expects.
            save("GLOBAL_ZORVANTCP", listBefore);
        } else {
            EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), listBefore);
        }
        if (c.refused) {
            EXPECT_TRUE(windows.shown.value(0).startsWith("SystemBox(Critical,Server IP Address,"));
        }
    }
}

// The restore logs on again with a contact count of 0 and waits for the server to send the list.
// Here the server accepts the log-on but sends no contacts, so the old count has to come back.
TEST_F(PrefFormTest, RestoreContactsAsksTheServerAndGivesTheCountBackWhenNothingArrives) {
    PrefForm& f = openPrefs();
    f.Command6_Click();
    // Before the log-on there is only a notice with OK, not the question asked further down.
    EXPECT_TRUE(windows.shown.value(0).startsWith("MsgBox(OK,Refresh Lost Buddys,"));
    f.close();

    save("NBuddys", "2");
    save("Buddy0", "AVAIL|bob@example.test|B|L|N|False||True|True|n.wav|False|c.wav|||\n");
    save("Buddy1", "AVAIL|dee@example.test|D|L|N|False||True|True|n.wav|False|c.wav|||\n");
    startAndLogOn();
    server.clearReceived();
    // The answer for the second log-on is a bare OK.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    windows.shown.clear();
    PrefForm& g = openPrefs();
    g.Command6_Click();
    EXPECT_EQ(windows.shown.value(0), "MsgBox(Y/N,Refresh Buddys,This will refresh lost or previous Contacts from "
                                      "your contact list.\rProceed ?)");
    EXPECT_TRUE(windows.shown.value(1).startsWith("MsgBox(OK,Refresh Requested,Buddy Refresh Requested."));
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("ann@example.test", "s3cret", 0)});
    // While the wait runs the stored count is 0, although the two contacts' own entries are still
    // meant to be found afterwards.
    EXPECT_EQ(setting("NBuddys"), "0");
    platform::clock().advance(PrefForm::RestoreWaitMs);
    // Nothing came within the wait, so the count is 2 again, and the list in memory still has both
    // contacts.
    EXPECT_EQ(setting("NBuddys"), "2");
    EXPECT_EQ(engine->contacts().count(), 2);
}

TEST_F(PrefFormTest, CheckNowReportsIntoTheTestBox) {
    zortest::FakePop3Server pop3{"ann", "mailpw", 2};
    // The test server has a port of its own, so the port is put into the settings before the
    // window is opened.
    save("POP3Port", QString::number(pop3.port()));
    startAndLogOn();
    PrefForm& f = openPrefs();
    f.SelectTab("EMAIL");
    type(f.txtPOP3ServerName, "127.0.0.1");
    type(f.txtEmailUserNameBox, "ann");
    type(f.txtEmailPasswordBox, "mailpw");
    f.Command1_Click();
    EXPECT_TRUE(f.txtEmailTestBox->toPlainText().startsWith("Connecting ..."));
    // The mail check talks over a real connection, so events are run for up to 5 seconds of
    // waiting. On a failure the box and the messages shown are printed.
    ASSERT_TRUE(platform::DoEventsUntil(
        [&] { return f.txtEmailTestBox->toPlainText().contains("CHECK_EMAIL ZOR_SEND_OK"); }, 5000))
        << f.txtEmailTestBox->toPlainText().toStdString() << windows.shown.join("\n").toStdString();
    EXPECT_TRUE(f.txtEmailTestBox->toPlainText().contains("+OK"));
    // The server's replies are shown in the box, but the password sent to it must not be.
    EXPECT_FALSE(f.txtEmailTestBox->toPlainText().contains("mailpw"));
    zortest::keepGrab(f, "engine_PrefForm_EMAIL_checked");
    platform::clock().advance(10000);

    f.Command4_Click();
    EXPECT_TRUE(f.txtEmailTestBox->toPlainText().isEmpty());
    type(f.txtEmailPasswordBox, "wrong");
    windows.shown.clear();
    f.Command1_Click();
    // A failed log-in ends in a message box, which is the last thing to wait for. The test box
    // must by then hold the failure mark too.
    ASSERT_TRUE(platform::DoEventsUntil(
        [&] { return !windows.shown.filter("Problem Checking Email").isEmpty(); }, 5000));
    EXPECT_TRUE(f.txtEmailTestBox->toPlainText().contains("  >  ZOR_SEND_FAIL  >  "));
}

namespace {
// An ICQ bridge that records what the link asks of it.
class RecordingBridge : public NullIcqBridge {
public:
    QStringList asked;
    void setMyPassword(const QString& password) override { asked << "setMyPassword(" + password + ")"; }
    // Notes the number as it stands at this moment, so the record also proves that it was set
    // before the log-on was asked for.
    void LogOnICQ() override { asked << "LogOnICQ(" + MyUIN() + ")"; }
};
}  // namespace

TEST_F(PrefFormTest, AfterApplyAndCloseTheOtherNetworksLogOnAsTheirEntriesSay) {
    SKIP_WITHOUT("other networks");
    startAndLogOn();
    engine->session().NetNames = {{"ICQ", "ICQ"}};
    auto* bridge = new RecordingBridge;
    // The link's window takes ownership here. The plain pointer is kept only to read the record
    // and is good as long as the window keeps the bridge.
    ZorSockLink::instance().window()->AttachICQ(std::unique_ptr<IcqBridge>(bridge));
    PrefForm& f = openPrefs();
    f.SelectTab("OTHERNETS");
    EXPECT_FALSE(f.chkLogOnAtStart->isChecked());   // nothing stored: not at start
    EXPECT_FALSE(store().contains("ZorXKLD", "OtherNets", "ICQLOASU"));   // looking writes nothing
    f.chkLogOnAtStart->click();
    type(f.txtUIN, "777");
    type(f.txtOtherPass, "icqpw");
    // This page stores its entries as they are made: the values are in the store although OK has
    // not been pressed.
    EXPECT_EQ(store().get("ZorXKLD", "OtherNets", "ICQLOASU"), "True");
    EXPECT_EQ(store().get("ZorXKLD", "OtherNets", "ICQUserID"), "777");
    EXPECT_EQ(store().getSecret("ZorXKLD", "OtherNets", "ICQPass"), "icqpw");
    EXPECT_NE(store().get("ZorXKLD", "OtherNets", "ICQPass"), "icqpw");
    zortest::keepGrab(f, "engine_PrefForm_OTHERNETS_filled");
    platform::clock().advance(0);   // the clock stands still from here, so the pause is measured exactly
    f.OKBtn_Click();
    // The log-on follows one second after the window closes. At 999 ms nothing may have been
    // asked, and one more millisecond sets it off.
    platform::clock().advance(999);
    EXPECT_TRUE(bridge->asked.isEmpty());
    platform::clock().advance(1);
    EXPECT_TRUE(bridge->asked.contains("setMyPassword(icqpw)")) << bridge->asked.join(",").toStdString();
    EXPECT_TRUE(bridge->asked.contains("LogOnICQ(777)")) << bridge->asked.join(",").toStdString();
    EXPECT_TRUE(windows.shown.contains("LoggingOtherNet(ICQ,False)"));
}
