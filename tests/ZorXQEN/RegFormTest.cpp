/*
 * Drives the registration wizard and its firewall test against fake servers, a fake SOCKS proxy
 * and a settable clock. The first fixture runs a started engine on the real link and passes the
 * server's answer on to the open wizard; its tests walk the steps, then look at the line sent, the
 * boxes shown and the settings stored. The second fixture needs no registration: it puts the
 * address of a fake server into the stored server list and presses the test button. Pauses and
 * time limits are checked by advancing the clock to one millisecond before the limit and then over
 * it.
 */
#include <QPointer>

#include "EditionSkip.h"
#include "DialogsFixture.h"
#include "EngineFixture.h"
#include "FakeSocksProxy.h"
#include "KeepGrab.h"
#include "RegForm.h"

using ZorXQEN::RegForm;

namespace {

// The wizard on an engine started on the real link, with a fresh store; the engine's report of the
// server's answer reaches the wizard as the desktop would pass it.
class RegFormTest : public EngineTest {
protected:
    // The wizard deletes itself when closed, and a QPointer then turns null by itself. Tests use
    // that to see that it has gone, and deleting a null pointer in the next opening or in TearDown
    // does nothing.
    QPointer<RegForm> form;

    void SetUp() override {
        EngineTest::SetUp();
        // The date shows up in the registration line: regNewLine expects 03/2026.
        platform::clock().setNow(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
        // The answer can come after the wizard has closed and deleted itself, hence the test of
        // the pointer before each use.
        windows.regOutcome = [this](bool success, const QString& caption, const QString& text) {
            if (form) form->ShowOutcome(success, caption, text);
        };
    }
    // The wizard was built on the engine's pointer, so it goes first, then the remaining dialogs,
    // and the engine's own teardown comes last.
    void TearDown() override {
        delete form.data();
        DialogsFixture::closeAll();
        EngineTest::TearDown();
    }
    // Replaces any wizard still open, so a reference from an earlier call must not be used
    // afterwards. Form_Load is called by hand and before show, so the stored settings are in the
    // boxes when the window appears.
    RegForm& openWizard() {
        delete form.data();
        form = new RegForm(engine.get());
        form->setAttribute(Qt::WA_DeleteOnClose);
        windows.openAs(ZorXQENWindows::Kind::RegForm, form);
        form->Form_Load();
        form->show();
        return *form;
    }
    // Ann's entries, each step passed with Next until the wizard stands on `step`.
    void fillAndGoTo(RegForm& f, int step) {
        // Steps 3 and 4 are the ones filled in here; the others are passed with what they already
        // hold. A step at or below the current one does nothing. Going to 5 passes four steps and
        // sends nothing yet, as it is Next on step 5 that registers.
        while (f.CurrentStep() < step) {
            if (f.CurrentStep() == 3) {
                f.EmailBox->setText("ann@example.test");
                f.ConfirmEmailBox->setText("ann@example.test");
                f.NickNameBox->setText("Ann");
                f.FirstNameBox->setText("Ann");
                f.LastNameBox->setText("Lee");
            } else if (f.CurrentStep() == 4) {
                f.PasswordBox->setText("s3cret");
                f.ConfirmPasswordBox->setText("s3cret");
            }
            const int before = f.CurrentStep();
            f.NextBtn_Click();
            // Ends the loop when a step refuses, which would otherwise repeat for ever, and prints
            // the boxes that tell why. ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(f.CurrentStep(), before + 1) << windows.shown.join("\n").toStdString();
        }
    }
    // The line expected for Ann's entries on an otherwise untouched wizard. The four ports are
    // read from the session at the time of the call, so it has to be called while the session that
    // sent the line still holds them.
    static QString regNewLine() {
        const auto& s = ZorSockLink::instance().session;
        return "REGNEW|Dev|ann@example.test|Ann|Ann|Lee|s3cret|127.0.0.2|" + QString::number(s.serverSocketPort) +
               "|" + QString::number(s.peerSocketPort) + "|" + QString::number(s.listenerPort) + "|" +
               QString::number(s.myUDPPort) + "|True||||United States||Age-NA|Gender-NA|||||03/2026|2.1|0||App||||||";
    }
    // Keys and values together, so that two snapshots differ when a setting is added, removed or
    // changed.
    QList<QPair<QString, QString>> storedSettings() const { return store().allKeys("ZorXKLD", "Settings"); }
};

}  // namespace

TEST_F(RegFormTest, AFreshMemberRegistersThroughTheStepsAndTheWizardClosesItself) {
    start();
    ASSERT_EQ(caption(), "Register");
    RegForm& f = openWizard();
    // There is no step before the first, so Back is hidden there.
    EXPECT_FALSE(f.BackBtn->isVisible());
    zortest::keepGrab(f, "engine_RegForm_step1");
    fillAndGoTo(f, 2);
    zortest::keepGrab(f, "engine_RegForm_step2");
    fillAndGoTo(f, 3);
    zortest::keepGrab(f, "engine_RegForm_step3");
    fillAndGoTo(f, 4);
    zortest::keepGrab(f, "engine_RegForm_step4");
    fillAndGoTo(f, 5);
    // The password s3cret has six characters and is shown as asterisks, so their number must
    // divide by six.
    EXPECT_EQ(f.lblPassword2->text().count('*') % 6, 0);
    zortest::keepGrab(f, "engine_RegForm_step5");
    // Both answers are arranged before Next is pressed, because the lines that call for them are
    // sent while the test is already waiting. The second is for the logon that follows an accepted
    // registration.
    server.answer("REGNEW", "REG|OK|Welcome|||\n");
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    platform::clock().advance(0);   // the clock stands still from here, so the pause is measured exactly
    f.NextBtn_Click();
    EXPECT_EQ(f.CurrentStep(), 6);
    EXPECT_FALSE(f.NextBtn->isEnabled());
    // The line goes out 1000 ms after Next: at 999 ms nothing may have been sent, and one more
    // millisecond releases it.
    platform::clock().advance(999);
    // Lets a line sent too early reach the server; without this the empty list would prove
    // nothing.
    platform::DoEvents();
    EXPECT_TRUE(server.linesOf("REGNEW").isEmpty());
    platform::clock().advance(1);
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    EXPECT_EQ(server.linesOf("REGNEW"), QStringList{regNewLine()});
    platform::clock().advance(500);
    EXPECT_EQ(f.SendCaption->text(), "R E G I S T E R I N G ...");
    zortest::keepGrab(f, "engine_RegForm_step6");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return f.SendCaption->text() == "REGISTRATAION SUCCESSFUL"; }, 3000));
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("REGISTRATION SUCCESSFUL"));
    EXPECT_TRUE(f.Text1->toPlainText().contains("CONGRATULATIONS"));
    EXPECT_FALSE(f.NextBtn->isVisible());
    EXPECT_FALSE(f.BackBtn->isVisible());
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // From here on the store is checked. An accepted registration sets Registered to True and
    // RegisterTRY to 0, whereas a refused one leaves RegisterTRY at 1.
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_EQ(setting("RegisterTRY"), "0");
    EXPECT_EQ(setting("Email Address"), "ann@example.test");
    EXPECT_EQ(setting("Age"), "Age-NA");
    EXPECT_EQ(setting("Gender"), "Gender-NA");
    EXPECT_EQ(setting("Country"), "United States");
    EXPECT_EQ(setting("AwayStatusTime"), "20");
    EXPECT_EQ(setting("PromptForPassword"), "False");
    // The password is readable through getSecret, while the plain setting of the same name must
    // not show it in clear.
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "s3cret");
    EXPECT_NE(setting("SUPswd"), "s3cret");

    // The closing countdown lasts twelve seconds: 11 are left after the first, the wizard is still
    // there after eleven, and the twelfth closes it.
    platform::clock().advance(1000);
    EXPECT_EQ(f.CancelBtn->text(), "Closing in 11 Sec.");
    platform::clock().advance(10000);
    EXPECT_TRUE(f.isVisible());
    platform::clock().advance(1000);
    // Closing only schedules the deletion, so pending events have to run before the pointer can
    // turn null.
    DialogsFixture::settle();
    EXPECT_TRUE(form.isNull());
}

TEST_F(RegFormTest, ARefusedRegistrationShowsTheReasonAndGoesAgainWhenTheWizardOpensNextTime) {
    start();
    RegForm& f = openWizard();
    fillAndGoTo(f, 5);
    server.answer("REGNEW", "REG|FAILED|ERR:The Email Address you are trying to register already exists|||\n");
    f.NextBtn_Click();
    // Passes the one-second pause between Next and the sending of the line.
    platform::clock().advance(1000);
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return f.SendCaption->text() == "REGISTRATAION FAILED"; }, 3000));
    EXPECT_TRUE(f.Text1->toPlainText().startsWith("REGISTRATION FAILED"));
    EXPECT_TRUE(f.Text1->toPlainText().endsWith("REASON:  ERR:The Email Address you are trying to register already "
                                                "exists"));
    // After a refusal Back stays available, so the entries can be corrected; after a success it is
    // hidden.
    EXPECT_TRUE(f.BackBtn->isVisible());
    EXPECT_EQ(setting("RegisterTRY"), "1");
    EXPECT_NE(setting("Registered"), "True");

    // Opened again: the registration that was never accepted goes again on its own.
    server.clearReceived();
    // With no answer arranged, the second attempt stays at its text about trying to register and
    // is not refused again at once.
    server.clearAnswers();
    platform::clock().advance(0);
    RegForm& again = openWizard();
    // The repeat waits 3500 ms after the wizard opens, not the 1000 ms that follow Next, and needs
    // no click.
    platform::clock().advance(3499);
    platform::DoEvents();
    EXPECT_TRUE(server.linesOf("REGNEW").isEmpty());
    // The wizard opens directly at its last step instead of the first.
    EXPECT_EQ(again.CurrentStep(), RegForm::Steps);
    platform::clock().advance(1);
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    // Nothing was typed into the new wizard, so an identical line shows that the entries of the
    // refused attempt were kept.
    EXPECT_EQ(server.linesOf("REGNEW"), QStringList{regNewLine()});
    EXPECT_TRUE(again.Text1->toPlainText().startsWith("Trying to Register with Server at IP address "));
}

TEST_F(RegFormTest, EachStepRefusesWhatIsMissingAndStaysWhereItIs) {
    const QString fw = "MsgBox(OK,Firewall Settings Incomplete,";
    // Each case names the step to stand on, a change that spoils one of its entries, and the box
    // that must appear. The two address cases keep the checks apart: the first has no @ but both
    // boxes agree, the second differs only in the case of one letter. So do the ZIP codes: 1234 is
    // too short, while 12a45 has five characters but not five digits.
    const struct {
        int step;
        std::function<void(RegForm&)> change;
        QString box;
    } cases[] = {
        {2, [](RegForm& f) { f.FireWallYesOpt->setChecked(true); f.FireWallOpt[3]->click(); f.ProxyServerBox->clear(); },
         fw + "Please enter DNS Name or IP Address \rof the Firewall server.)"},
        {2, [](RegForm& f) {
             f.FireWallYesOpt->setChecked(true);
             f.FireWallOpt[1]->click();
             // The server's name is filled in so that its own check passes and the missing port is
             // what gets reported.
             f.ProxyServerBox->setText("proxy");
             f.ProxyServerPortBox->clear();
         },
         fw + "Please enter port number \rof the Firewall server.)"},
        {2, [](RegForm& f) {
             f.FireWallYesOpt->setChecked(true);
             f.FireWallOpt[2]->click();
             f.ProxyServerBox->setText("proxy");
             // Choice 1 is SOCKS 5, the kind that can ask for a user name and password; leaving
             // the name empty is then refused.
             f.SocksOpt[1]->click();
             f.SocksUserPassOpt->setChecked(true);
             f.SocksUserNameBox->clear();
         },
         fw + "If using a SOCKS-5 Firewall and \rauthentication is required, then you must input \ra username and "
              "password for authentication.)"},
        {3, [](RegForm& f) { f.EmailBox->setText("annexample.test"); f.ConfirmEmailBox->setText("annexample.test"); },
         "SystemBox(Question,Email Address Please,Please Enter Valid Email Address)"},
        {3, [](RegForm& f) { f.EmailBox->setText("Ann@example.test"); f.ConfirmEmailBox->setText("ann@example.test"); },
         "SystemBox(Question,Email Addresses Do Not Match,Please Check Email Address \rThey Do Not Match)"},
        {3, [](RegForm& f) { f.NickNameBox->clear(); },
         "SystemBox(Question,Nick Name Please,Please enter a Nick Name to identify yourself)"},
        {3, [](RegForm& f) { f.LastNameBox->clear(); },
         "SystemBox(Question,First and Last Names Please,If you do not enter a First name or Last name, \rOther "
         "people will not be able to locate you.\rPlease Enter First and Last Names ...)"},
        {4, [](RegForm& f) { f.PasswordBox->clear(); }, "SystemBox(Question,Password Please,Please Enter Password)"},
        {4, [](RegForm& f) { f.ConfirmPasswordBox->setText("other"); },
         "SystemBox(Question,Passwords do not Match,Passwords do not match. Please enter Password.)"},
        {5, [](RegForm& f) { f.txtZIP[1]->setText("1234"); },
         "SystemBox(Information,Use 5 Digit Zip Codes,U.S. Zip Codes Must be 5 Digits)"},
        {5, [](RegForm& f) { f.txtZIP[0]->setText("12a45"); },
         "SystemBox(Information,Use Numbers Only,U.S. Zip Codes use digits 0-9 Only)"},
    };
    // Set before any wizard opens, for the two ZIP code cases on step 5.
    engine->setUseNimbaraZipCodes(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        if (c.step == 5 && modZorSock::SecondEdition()) continue;   // no weather-alert ZIP codes to check
        RegForm& f = openWizard();
        fillAndGoTo(f, c.step);
        // The entries a step checks are filled in as it is passed; they are filled here to be spoilt.
        if (c.step == 3) {
            f.EmailBox->setText("ann@example.test");
            f.ConfirmEmailBox->setText("ann@example.test");
            f.NickNameBox->setText("Ann");
            f.FirstNameBox->setText("Ann");
            f.LastNameBox->setText("Lee");
        } else if (c.step == 4) {
            f.PasswordBox->setText("s3cret");
            f.ConfirmPasswordBox->setText("s3cret");
        }
        // The spoiling comes after the filling, otherwise the good entries would overwrite it.
        c.change(f);
        // Boxes shown on the way to this step do not count. The list below must hold exactly one,
        // so a step that complains twice fails too.
        windows.shown.clear();
        f.NextBtn_Click();
        EXPECT_EQ(windows.shown, QStringList{c.box});
        EXPECT_EQ(f.CurrentStep(), c.step);
    }
    // A registration sent by mistake gets the chance to arrive before the server's list is
    // checked.
    platform::DoEvents();
    EXPECT_TRUE(server.linesOf("REGNEW").isEmpty());
}

TEST_F(RegFormTest, OpeningAndCancellingWritesNothingAndShowsWhatWasStored) {
    save("Age", "26-35");
    save("Gender", "Not Specified");   // a word of the preferences' list: shown as stored
    save("Country", "ustralia");       // an earlier version's spelling
    save("AwayStatusTime", "5");
    save("FireWall", "True");
    save("FireWallType", "2");
    save("SocksChoice", "1");
    start();
    // Taken after the engine has started, so that settings written by the start are not blamed on
    // the wizard.
    const auto before = storedSettings();
    RegForm& f = openWizard();
    EXPECT_EQ(f.cmbAge->currentText(), "26-35");
    EXPECT_EQ(f.GenderBox->currentText(), "Not Specified");
    EXPECT_EQ(f.CountryBox->currentText(), "Australia");
    EXPECT_TRUE(f.FireWallYesOpt->isChecked());
    // The stored numbers are indexes into the option buttons: type 2 selects FireWallOpt[2] and
    // choice 1 selects SocksOpt[1].
    EXPECT_TRUE(f.FireWallOpt[2]->isChecked());
    EXPECT_TRUE(f.SocksOpt[1]->isChecked());
    // An entry that is typed but never passed with Next; it must not turn up in the store after
    // cancelling.
    f.EmailBox->setText("x@example.test");
    windows.shown.clear();
    f.CancelBtn_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(Y/N,Quit Registration ?,Are you sure you want to cancel the "
                                         "registration ?)"});
    DialogsFixture::settle();
    EXPECT_TRUE(form.isNull());
    // Cancelling the registration also tells the host, once, that the user wants to leave.
    EXPECT_EQ(hostEventsNamed("UserWantsToExit").size(), 1);
    EXPECT_EQ(storedSettings(), before);

    // Passing a step keeps a time chosen in the preferences.
    RegForm& g = openWizard();
    g.NextBtn_Click();
    // A fresh store gets 20 here, as the first test shows; a value already present, such as 5, is
    // kept.
    EXPECT_EQ(setting("AwayStatusTime"), "5");
    EXPECT_EQ(setting("Gender"), "Not Specified");
}

// The firewall test through a SOCKS proxy to a server on port 1961 of the test's own loopback address.
class RegFormFirewallTest : public DialogsFixture {
protected:
    zortest::FakeServer target;
    zortest::FakeSocksProxy proxy;
    FakeXQENWindows windows;
    static constexpr const char* Host = "127.0.0.123";

    void SetUp() override {
        DialogsFixture::SetUp();
        engine->setWindows(&windows);
        // The firewall test takes its target from this stored list, so the entry is written before
        // a form is made. The host and port are those the proxy is later asked to reach.
        platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP",
                                  ServerList::Make("GLOBAL_ZORVANTCP", {{Host, 1961}}));
    }
};

TEST_F(RegFormFirewallTest, SocksProxiesAreTriedAndOtherKindsAreNot) {
    // The port is fixed by the list entry, so another program holding it makes the test impossible
    // to run rather than wrong.
    if (!target.listenOn(Host, 1961)) GTEST_SKIP() << "port 1961 of " << Host << " is taken on this machine";
    // The demand concerns the SOCKS 5 cases; the SOCKS 4 case below succeeds without a name or
    // password.
    proxy.requireCredentials("fw", "pw");
    const QString success = "SystemBox(Information,Firewall Success,It Works !! You successfully traversed\ryour "
                            "firewall. Click Next to finish\rthe registration process.)";
    const QString failure = "SystemBox(Critical,Firewall Failure,It Failed !! Cannot get around your firewall.\r"
                            "Please consult you network administrator\rfor proper firewall settings.\r\rThis "
                            "registration process is doomed.)";
    // The type is an index into FireWallOpt, where 2 is SOCKS and 3 is HTTP; socks picks version 4
    // with 0 and version 5 with 1. The last number says how many requests the case adds at the
    // proxy: wrong credentials still count as one, while HTTP never gets that far.
    const struct {
        const char* why;
        int type, socks;
        QString user, password;
        QString box;
        int requests;
    } cases[] = {
        {"SOCKS 4", 2, 0, "", "", success, 1},
        {"SOCKS 5 with its credentials", 2, 1, "fw", "pw", success, 1},
        {"SOCKS 5 with wrong credentials", 2, 1, "fw", "nope", failure, 1},
        {"HTTP", 3, 0, "", "", "SystemBox(Information,Firewall Test,The firewall test is for SOCKS proxies only.\r"
                               "HTTP, HTTPS and FTP tunnelling settings cannot be tested here.)", 0},
    };
    // The proxy keeps its requests over all cases, so a running total is compared: 1, 2, 3 and
    // again 3.
    int requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // This form lives on the stack and must not be given the delete-on-close attribute that
        // openWizard sets, since it is destroyed at the end of each round anyway.
        RegForm f(engine.get());
        f.Form_Load();
        f.FireWallYesOpt->setChecked(true);
        f.FireWallOpt[c.type]->click();
        f.SocksOpt[c.socks]->click();
        f.SocksUserPassOpt->setChecked(!c.user.isEmpty());
        f.ProxyServerBox->setText(proxy.host());
        f.ProxyServerPortBox->setText(QString::number(proxy.port()));
        f.SocksUserNameBox->setText(c.user);
        f.SocksPasswordBox->setText(c.password);
        windows.shown.clear();
        f.btnTest_Click();
        // The test runs over real sockets and ends with a box, so the box is what is waited for;
        // the button must be usable again by then.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 5000));
        EXPECT_EQ(windows.shown, QStringList{c.box});
        EXPECT_TRUE(f.btnTest->isEnabled());
        requests += c.requests;
        EXPECT_EQ(proxy.requests().size(), requests);
        if (c.box == success) {
            // The proxy must have been asked for the server in the stored list, not for some other
            // address.
            EXPECT_EQ(proxy.requests().last().host, Host);
            EXPECT_EQ(proxy.requests().last().port, 1961);
        }
        f.close();
    }
}

TEST_F(RegFormFirewallTest, AProxyThatNeverAnswersFailsAfterFifteenSeconds) {
    zortest::FakeServer silent;   // accepts and says nothing, as a proxy that hangs
    RegForm f(engine.get());
    f.Form_Load();
    f.FireWallYesOpt->setChecked(true);
    f.FireWallOpt[2]->click();
    f.SocksOpt[0]->click();
    f.ProxyServerBox->setText(silent.host());
    f.ProxyServerPortBox->setText(QString::number(silent.tcpPort()));
    f.btnTest_Click();
    EXPECT_EQ(f.lblTest->text(), "Testing... 15 secs");
    EXPECT_FALSE(f.btnTest->isEnabled());
    // The limit is 15 seconds: no box at 14999 ms, and the failure with the next millisecond.
    platform::clock().advance(14999);
    EXPECT_TRUE(windows.shown.isEmpty());
    platform::clock().advance(1);
    // (The engine's contact-addresses window comes at the same moment, 15 s after it was made.)
    const QStringList boxes = windows.shown.filter("Box(");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("SystemBox(Critical,Firewall Failure,"));
    // A timed-out test also has to release the button, or no second try would be possible.
    EXPECT_TRUE(f.btnTest->isEnabled());
}
