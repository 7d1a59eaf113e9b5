/*
 * Takes the log-on page through success, refusal, missing input and an unreachable server, and
 * checks what goes out, what is stored and which controls open up. pressLogOn fills the boxes and
 * clicks; a LOGON reply then starts tmrDisAbleApplyButtons, and after a success settings count as
 * loaded only when that timer ends. The tests move the platform clock by hand to reach that
 * moment. Window, modZorCfx state and settings store are checked side by side, since a log-on
 * changes all three.
 */
#include "CfxAppFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "KeepGrab.h"
#include "ZorCFX_MDI/LinkLabel.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/ZorHTML.h"

namespace {

// The value as it lies in the store; for the password this differs from what getSecret returns.
QString stored(const QString& key) { return platform::settings().get("Vantra", "Settings", key); }

class LogOnTest : public CfxAppTest {
protected:
    void SetUp() override {
        CfxAppTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check start
        // would still run.
        if (IsSkipped()) return;
        ASSERT_TRUE(start());
    }
    // Also runs after the test that has already unloaded the window itself.
    void TearDown() override { mdi->MDIForm_Unload(); }

    // Fills the page and presses "Log On"; the server answers nothing by itself.
    void pressLogOn(const QString& password, const QString& address = CfxAppTest::DefaultServerIP) {
        // Setting the text already stores the address, before the button is pressed.
        main->txtRemoteIP->setText(address);
        main->txtLogOnPassword->setText(password);
        main->btnLogOn_Click();
    }
    // Waits a little for lines that should not come.
    void settle() { zortest::waitFor([] { return false; }, 150); }
};

}  // namespace

TEST_F(LogOnTest, LogOnOpensThePagesAndNothingButTheLogOnGoesOut) {
    pressLogOn("Secret");
    ASSERT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|secret|127.0.0.21|||");
    EXPECT_TRUE(linkWindows->waitingUp);
    // Stays false through the reply as well, until the timer ends further down.
    EXPECT_FALSE(mdi->ZorCfx1->IsInitialized());

    server.sendTCP("LOGON|SUCCESS|||\n");
    // The page hides once the success reply has been handled, so the checks below need no waits of
    // their own.
    ASSERT_TRUE(zortest::waitFor([this] { return main->frameLogOn->isHidden(); }));
    EXPECT_FALSE(linkWindows->waitingUp);
    EXPECT_FALSE(mdi->ZorCfx1->WaitForReply());
    EXPECT_TRUE(mdi->List1->isEnabled());
    for (QToolButton* b : {mdi->Command2, mdi->Command1, mdi->btnBCast, mdi->btnSendIt, mdi->Command3,
                           mdi->btnConnect})
        EXPECT_TRUE(b->isEnabled()) << b->toolTip().toStdString();
    // These two stay off even after a successful log-on.
    EXPECT_FALSE(mdi->Command5->isEnabled());
    EXPECT_FALSE(mdi->Command6->isEnabled());
    EXPECT_TRUE(mdi->picSidebar->isHidden());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mdi->lblURL[i]->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(mdi->ZorBrowse1->LocationURL(), "http://127.0.0.21:1957/SystemHelp/logonsuccessful.htm");
    EXPECT_EQ(modZorCfx::state().AdminPassword, "Secret");
    // Remembered protected, never in clear.
    EXPECT_EQ(platform::settings().getSecret("Vantra", "Settings", "Password"), "Secret");
    EXPECT_NE(stored("Password"), "Secret");

    // Settings the server pushes now fill the pages and send nothing back.
    server.sendTCP("GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|N||||\n");
    server.sendTCP("AFFINFO|DV-ZOR||Acme IM|1 Main St|Jo|jo@acme.com|555|556|http://acme.com|owner@acme.com|Y|N|N|N|\n");
    settle();
    // The pushed settings have been read, but the flag waits for the timer, not for the data.
    EXPECT_FALSE(modZorCfx::state().SettingsLoaded);
    // The clock has run on meanwhile: move it to just before the 3 s are up.
    platform::clock().advance(main->tmrDisAbleApplyButtons.remainingTime() - 1);
    EXPECT_FALSE(modZorCfx::state().SettingsLoaded);
    EXPECT_FALSE(mdi->ZorCfx1->IsInitialized());
    // The last millisecond. If 2850 ms were left, the step above took 2849 and this one takes the
    // final 1, so the change is pinned to the exact end.
    platform::clock().advance(1);
    EXPECT_TRUE(modZorCfx::state().SettingsLoaded);
    EXPECT_TRUE(mdi->ZorCfx1->IsInitialized());

    server.sendTCP("GENCOLOR|1|0|8421504|16777215|32768|8421504|16711680|0|Friends|Y|ARIAL|N|10|N||||\n");
    settle();
    // Holds after the flag is set too: filling the pages from the second push is not mistaken for
    // a user's change, and the log-on remains the only line received.
    EXPECT_EQ(server.lines(), QStringList{"LOGON|DV-ZOR|secret|127.0.0.21|||"});

    mdi->show();
    mdi->SelectLine(32);
    zortest::keepGrab(mdi.get(), "ZorCfx_main");
}

TEST_F(LogOnTest, EnterInThePasswordBoxLogsOn) {
    main->txtRemoteIP->setText(ServerIP);
    main->txtLogOnPassword->setText("Secret");
    // The log-on goes when the key is let go; the release of an Enter pressed elsewhere (one that closed a box)
    // does nothing.
    QTest::keyPress(main->txtLogOnPassword, Qt::Key_Return);
    settle();
    EXPECT_EQ(server.acceptedCount(), 0);
    QTest::keyRelease(main->txtLogOnPassword, Qt::Key_Return);
    EXPECT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|secret|127.0.0.21|||");
    // A release without its own press, as when the press closed a box elsewhere.
    QTest::keyRelease(main->txtLogOnPassword, Qt::Key_Return);
    settle();
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);   // one key, one log-on
    // The keypad's Enter is a different key code in Qt from Return, so it is tried separately.
    QTest::keyClick(main->txtLogOnPassword, Qt::Key_Enter, Qt::KeypadModifier);
    // The 2 asks for the second LOGON line; the first one is still in the server's list.
    EXPECT_EQ(lineAt("LOGON", 2), "LOGON|DV-ZOR|secret|127.0.0.21|||");
    main->txtLogOnPassword_KeyUp(65);   // any other key does nothing
    // Code 13 is the carriage return; calling the handler directly needs no press before it.
    main->txtLogOnPassword_KeyUp(13);
    EXPECT_EQ(lineAt("LOGON", 3), "LOGON|DV-ZOR|secret|127.0.0.21|||");
}

TEST_F(LogOnTest, PasswordGoesInSmallLettersButIsKeptAsTyped) {
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    pressLogOn("MiXed Case ");
    // Read before the reply is handled. The line sent below keeps the trailing blank, and after
    // the success the state has it again: 11 characters typed, 10 held for now, 11 at the end.
    EXPECT_EQ(modZorCfx::state().AdminPassword, "MiXed Case");   // trimmed until the reply
    EXPECT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|mixed case |127.0.0.21|||");
    ASSERT_TRUE(zortest::waitFor([this] { return main->frameLogOn->isHidden(); }));
    EXPECT_EQ(modZorCfx::state().AdminPassword, "MiXed Case ");
    EXPECT_EQ(platform::settings().getSecret("Vantra", "Settings", "Password"), "MiXed Case ");
}

TEST_F(LogOnTest, AFailedLogOnShowsItsHelpPageAndKeepsTheLogOnPage) {
    server.answer("LOGON", "LOGON|FAILED|||\n");
    pressLogOn("wrong");
    // The page does not hide after a refusal, so the running timer is the sign that the reply was
    // handled.
    ASSERT_TRUE(zortest::waitFor([this] { return main->tmrDisAbleApplyButtons.isActive(); }));
    EXPECT_EQ(mdi->ZorBrowse1->LocationURL(), "http://127.0.0.21:1957/SystemHelp/logonfailed.htm");
    // The password is stored only after a success; a refused one leaves no entry.
    EXPECT_FALSE(platform::settings().contains("Vantra", "Settings", "Password"));
    EXPECT_TRUE(main->frameLogOn->isVisibleTo(main));
    EXPECT_FALSE(mdi->List1->isEnabled());
    EXPECT_FALSE(mdi->Command2->isEnabled());
    EXPECT_TRUE(mdi->picSidebar->isVisibleTo(mdi.get()));
    EXPECT_FALSE(linkWindows->waitingUp);

    // Another try may follow at once.
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    // Pressed without waiting for the timer that the refusal started.
    pressLogOn("right");
    ASSERT_TRUE(zortest::waitFor([this] { return main->frameLogOn->isHidden(); }));
    EXPECT_EQ(platform::settings().getSecret("Vantra", "Settings", "Password"), "right");
}

TEST_F(LogOnTest, EmptyBoxesAreAskedForAndNothingIsSent) {
    pressLogOn("", ServerIP);
    EXPECT_EQ(linkWindows->shown, QStringList{"Message(Password Please)"});
    // An address of blanks counts as empty.
    pressLogOn("Secret", "   ");
    // Messages add up in order, so the second click brought only the one about the address.
    EXPECT_EQ(linkWindows->shown,
              QStringList({"Message(Password Please)", "Message(ZorX-Server IP Address Please)"}));
    settle();
    EXPECT_EQ(server.acceptedCount(), 0);
    // "Secret" was typed for the second click, yet it is not taken over while the address is
    // missing.
    EXPECT_TRUE(modZorCfx::state().AdminPassword.isEmpty());
}

TEST_F(LogOnTest, AnUnreachableServerIsReportedAndTheLogOnPageStays) {
    // Nothing listens on this address.
    pressLogOn("Secret", "127.0.0.22");
    ASSERT_TRUE(zortest::waitFor([this] { return linkWindows->count("UnableToConnect") == 1; }));
    EXPECT_FALSE(linkWindows->waitingUp);
    EXPECT_TRUE(main->frameLogOn->isVisibleTo(main));
    // The timer belongs to a reply, and none came.
    EXPECT_FALSE(main->tmrDisAbleApplyButtons.isActive());
}

TEST_F(LogOnTest, TheAddressIsTrimmedOnceAndRemembered) {
    main->txtRemoteIP->setText("  127.0.0.21 ");
    // No button was pressed yet: the change of text alone updates the state and the store.
    EXPECT_EQ(modZorCfx::state().RemoteIPAddress, "127.0.0.21");
    EXPECT_EQ(stored("RemoteIP"), "127.0.0.21");
    EXPECT_EQ(stored("RemotePort"), "1959");
    main->txtLogOnPassword->setText("Secret");
    main->btnLogOn_Click();
    EXPECT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|secret|127.0.0.21|||");

    // The next start puts it back into the box.
    mdi->MDIForm_Unload();
    // A second main window on the same settings store, created after the first has been unloaded.
    frmMDI again(boxes, linkWindows);
    ASSERT_TRUE(again.MDIForm_Load(BigScreen));
    EXPECT_EQ(again.Main->txtRemoteIP->text(), "127.0.0.21");
    EXPECT_TRUE(again.Main->txtLogOnPassword->text().isEmpty());
    // TearDown unloads only mdi, so this window has to be unloaded here.
    again.MDIForm_Unload();
}

TEST_F(LogOnTest, TheApplicationNameIsStoredButTheLogOnNameStays) {
    EXPECT_EQ(main->txtLogOnAppName->text(), "DV-ZOR");
    main->txtLogOnAppName->setText(" other ");
    // Typing stores the name trimmed and in capitals.
    EXPECT_EQ(stored("AppName"), "OTHER");
    EXPECT_EQ(modZorCfx::state().AdminAppName, "DV-ZOR");
    pressLogOn("Secret");
    EXPECT_EQ(lineAt("LOGON"), "LOGON|DV-ZOR|secret|127.0.0.21|||");
    // The log-on stores the box again, trimmed but with its letters as typed, so "OTHER" becomes
    // "other".
    EXPECT_EQ(stored("AppName"), "other");
}

TEST_F(LogOnTest, ThePasswordLabelRevealsNothing) {
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    pressLogOn("Secret");
    ASSERT_TRUE(zortest::waitFor([this] { return main->frameLogOn->isHidden(); }));
    // The success hid the page; it is shown again so that the label can be double-clicked.
    main->frameLogOn->show();
    QTest::mouseDClick(main->Label34, Qt::LeftButton);
    EXPECT_TRUE(boxes->notes.isEmpty());
    EXPECT_TRUE(linkWindows->shown.filter("Message(").isEmpty());
    EXPECT_TRUE(main->txtLogOnPassword->echoMode() == QLineEdit::Password);
    // Six stars for the six letters of "Secret".
    EXPECT_EQ(main->txtLogOnPassword->displayText(), "******");
}

TEST_F(LogOnTest, TheLogoOpensTheHomePage) {
    QStringList opened;
    platform::setOpenURLHook([&opened](const QString& a) { opened << a; });
    main->picMainLogoKLD_Click();
    // The hook refers to the local list, so it must go before the test ends.
    platform::setOpenURLHook({});
    EXPECT_EQ(opened, QStringList{frmMain::MakersHomePage});
}

TEST_F(LogOnTest, TheFixtureLogsOn) {
    logOn();
    EXPECT_TRUE(mdi->List1->isEnabled());
    // Becomes true only when the timer after the reply has ended, so logOn returns with that wait
    // already behind it.
    EXPECT_TRUE(mdi->ZorCfx1->IsInitialized());
    EXPECT_EQ(modZorCfx::state().AdminPassword, "Secret");
}

TEST_F(LogOnTest, OwnerApplyIsDisabledAtLoadAndThreeSecondsAfterTheReply) {
    QPushButton* apply = main->btnApplyInfo;
    // Switched on first, so that the check below shows Form_Load switching it off.
    apply->setEnabled(true);
    main->Form_Load();
    EXPECT_FALSE(apply->isEnabled());

    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    pressLogOn("Secret");
    ASSERT_TRUE(zortest::waitFor([this] { return main->tmrDisAbleApplyButtons.isActive(); }));
    apply->setEnabled(true);   // as the owner details arriving now would
    platform::clock().advance(main->tmrDisAbleApplyButtons.remainingTime() - 1);
    // One millisecond before the end the button is still as the test left it.
    EXPECT_TRUE(apply->isEnabled());
    platform::clock().advance(1);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(main->tmrDisAbleApplyButtons.isActive());
}

TEST_F(LogOnTest, NothingIsSentWhileAReplyFillsThePages) {
    main->txtRemoteIP->setText(ServerIP);
    main->txtLogOnPassword->setText("Secret");
    {
        // While the guard lives the click neither connects nor asks for anything. The braces end
        // it before the wait, so a send that was merely put off would show up there.
        frmMain::FillGuard guard(*main);
        main->btnLogOn_Click();
    }
    settle();
    EXPECT_EQ(server.acceptedCount(), 0);
    EXPECT_TRUE(linkWindows->shown.isEmpty());
}

TEST_F(LogOnTest, TabGoesFromThePasswordToTheAddressToTheButton) {
    // The next control that Tab stops at.
    auto next = [](QWidget* w) {
        // The focus chain also holds labels and disabled boxes, which Tab passes over. It is a
        // ring, so the loop ends as long as one control in it can take the focus.
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
        return w;
    };
    EXPECT_EQ(next(main->txtLogOnPassword), main->txtRemoteIP);
    EXPECT_EQ(next(main->txtRemoteIP), main->btnLogOn);
    EXPECT_EQ(next(main->btnLogOn), main->picMainLogoKLD);
    // The name box and the port box are left out of the order in different ways: one takes no
    // focus at all, the other is disabled.
    EXPECT_EQ(main->txtLogOnAppName->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(main->txtRemotePort->isEnabled());
}
