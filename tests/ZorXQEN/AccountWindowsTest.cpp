/*
 * Tests the windows that change a member's password, address or user, on an engine whose link
 * talks to a scripted server. A test fills in the boxes, calls the button's handler, reads the
 * line the server received and sends the answer; message boxes and close requests are recorded in
 * windows.shown. The recurring question is where a change ends up: in the running engine, in the
 * stored settings, or in both. The last test opens the windows through the desktop seam instead
 * and needs no log-on.
 */
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "EditionSkip.h"
#include "DialogsFixture.h"
#include "EngineFixture.h"
#include "KeepGrab.h"
#include "NewPasswordForm.h"
#include "frmChangeEmailAddress.h"
#include "frmChangeUser.h"
#include "frmExWireless.h"

using ZorXQEN::NewPasswordForm;
using ZorXQEN::frmChangeEmailAddress;
using ZorXQEN::frmChangeUser;

namespace {

// The account windows on an engine on the real link: Ann is registered with two contacts.
class AccountWindowsTest : public EngineTest {
protected:
    // The base class comes first, as the values below go into the store it prepares. NBuddys has
    // to agree with the number of Buddy entries written, here Buddy0 for Bob and Buddy1 for Dee.
    void SetUp() override {
        EngineTest::SetUp();
        save("Registered", "True");
        save("Email Address", "ann@example.test");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "s3cret");
        save("NickName", "Ann");
        save("NBuddys", "2");
        int i = 0;
        for (const char* address : {"bob@example.test", "dee@example.test"})
            save("Buddy" + QString::number(i++),
                 QString("AVAIL|%1|B|L|N|False||True|True|n.wav|False|c.wav|||\n").arg(address));
    }
    // The windows go first because they were built on the engine, which must still exist while
    // they close.
    void TearDown() override {
        DialogsFixture::closeAll();
        EngineTest::TearDown();
    }
    // A window of the kind, made for the engine and known to the seam as the open one.
    template <typename W>
    W* open(ZorXQENWindows::Kind kind) {
        // The window deletes itself when closed, so nobody else may delete it. The tests keep it
        // in a QPointer, which turns null at that moment and so shows that it really went. It is
        // made known to the seam before Form_Load runs.
        auto* w = new W(engine.get());
        w->setAttribute(Qt::WA_DeleteOnClose);
        windows.openAs(kind, w);
        w->Form_Load();
        w->show();
        return w;
    }
    // Returns the password in clear. setting("SUPswd") reads the same key without undoing the
    // protection, and a test below compares the two.
    QString storedPassword() const { return store().getSecret("ZorXKLD", "Settings", "SUPswd"); }
};

}  // namespace

TEST_F(AccountWindowsTest, ChangePasswordRefusesBadEntriesSendsAndClosesOnTheAnswer) {
    startAndLogOn();
    QPointer<NewPasswordForm> f = open<NewPasswordForm>(ZorXQENWindows::Kind::NewPasswordForm);
    EXPECT_EQ(f->NewPasswordBox->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->ConfirmPasswordBox->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->CurrentPasswordMenu()->actions().value(0)->text(), "Current Password: ******");
    // The height without the waiting note. A greater height later means that the note has been
    // opened.
    const int closedHeight = f->height();
    const struct {
        QString password, confirm, box;
    } refusals[] = {
        {"", "", "MsgBox(OK,Cannot Use Blank Password,Please Enter New Password. Cannot use Blank Password.)"},
        {"n3w", "", "MsgBox(OK,Cannot Use Blank Password,Please Enter New Password. Cannot use Blank Password.)"},
        {"", "n3w", "MsgBox(OK,Cannot Use Blank Password,Please Enter New Password. Cannot use Blank Password.)"},
        {"n3w", "n3W", "MsgBox(OK,Passwords Do Not Match,Passwords Do Not Match)"},
    };
    // A blank in either box is reported before a difference between them: "n3w" with an empty
    // confirmation gets the blank message. The comparison minds capitals, so "n3w" and "n3W" do
    // not match. After each refusal NewPassword must still be empty, as no change is under way.
    for (const auto& r : refusals) {
        windows.shown.clear();
        f->NewPasswordBox->setText(r.password);
        f->ConfirmPasswordBox->setText(r.confirm);
        f->ApplyBtn_Click();
        EXPECT_EQ(windows.shown, QStringList{r.box}) << r.password.toStdString() << "/" << r.confirm.toStdString();
        EXPECT_TRUE(engine->session().NewPassword.isEmpty());
        EXPECT_EQ(f->height(), closedHeight);
    }

    // The server says the old password is wrong: the window stays with its note, nothing is stored.
    f->NewPasswordBox->setText("n3w");
    // Both boxes agree now, so the request goes out with the old password before the new one.
    f->ConfirmPasswordBox->setText("n3w");
    f->ApplyBtn_Click();
    EXPECT_GT(f->height(), closedHeight);   // the waiting note in view
    zortest::keepGrab(f, "engine_NewPasswordForm");
    ASSERT_TRUE(server.waitForLine("CHNGPSWD"));
    EXPECT_EQ(server.linesOf("CHNGPSWD"), QStringList{"CHNGPSWD|ann@example.test|s3cret|n3w|||"});
    // The list is emptied before the answer is sent, so the wait below cannot be satisfied by an
    // earlier box.
    windows.shown.clear();
    server.sendTCP("CHNGPSWD|NOMATCH_OLDPASSWORD|s3cret|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Problem with Password Change,Your Old Password is Not "
                                         "Correct\rYour Password was not Changed)"});
    // The pointer is tested before the window is asked, since a wrongly closed window would have
    // made it null.
    EXPECT_TRUE(f && f->isVisible());
    EXPECT_EQ(storedPassword(), "s3cret");

    // Sent again and accepted: the window closes and the new password is stored protected.
    server.clearReceived();
    // The boxes still hold "n3w", so no retyping is needed. The lines received were cleared first;
    // otherwise the wait would find the first CHNGPSWD and end too early.
    f->ApplyBtn_Click();
    ASSERT_TRUE(server.waitForLine("CHNGPSWD"));
    windows.shown.clear();
    server.sendTCP("CHNGPSWD|OK|n3w|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.shown.contains("CloseNewPasswordForm"); }, 3000));
    // Closing only schedules the deletion; events have to run before the pointer can turn null.
    DialogsFixture::settle();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(storedPassword(), "n3w");
    // The plain read must not show the password, while the engine's settings in memory hold it in
    // clear.
    EXPECT_NE(setting("SUPswd"), "n3w");
    EXPECT_EQ(engine->settings().SUPswd, "n3w");
}

// Both buttons are tried in turn. "No" must leave no trace, which is why NBuddys_OLD is looked for
// before "Yes" is pressed on a second window.
TEST_F(AccountWindowsTest, ChangeOfEmailMarksTheAccountUnregisteredKeepsTheCountAndShutsDown) {
    QPointer<frmChangeEmailAddress> no = open<frmChangeEmailAddress>(ZorXQENWindows::Kind::frmChangeEmailAddress);
    no->NOBtn_Click();
    DialogsFixture::settle();
    EXPECT_TRUE(no.isNull());
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_FALSE(store().contains("ZorXKLD", "Settings", "NBuddys_OLD"));

    // It lives on the stack and has no delete-on-close, so it can still be asked after closing
    // whether it is visible.
    QWidget pref;   // an open preferences window closes with it
    pref.show();
    windows.openAs(ZorXQENWindows::Kind::PrefForm, &pref);
    QPointer<frmChangeEmailAddress> f = open<frmChangeEmailAddress>(ZorXQENWindows::Kind::frmChangeEmailAddress);
    zortest::keepGrab(f, "engine_frmChangeEmailAddress");
    platform::clock().advance(100);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    windows.shown.clear();
    // "Yes" copies the contact count to NBuddys_OLD and leaves NBuddys alone, so both read "2".
    // The account counts as unregistered from here on, and the host is asked once to exit.
    f->YESBtn_Click();
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_EQ(setting("NBuddys_OLD"), "2");
    EXPECT_EQ(setting("NBuddys"), "2");
    EXPECT_FALSE(pref.isVisible());
    EXPECT_EQ(windows.shown, QStringList{"SystemBox(Critical,Re-Start,Click OK to ShutDown.\r\nThen re-start and "
                                         "follow the registration process.\r\n)"});
    EXPECT_EQ(hostEventsNamed("UserWantsToExit").size(), 1);
    DialogsFixture::settle();
    EXPECT_TRUE(f.isNull());
}

// A change of user passes through a question, a log-off, a pause and a new log-on. The test moves
// the clock through the pause by hand and checks the state on either side of it.
TEST_F(AccountWindowsTest, ChangeOfUserRefusesBadEntriesAndLogsTheNewUserOnForThisRunOnly) {
    startAndLogOn();
    QPointer<frmChangeUser> f = open<frmChangeUser>(ZorXQENWindows::Kind::frmChangeUser);
    EXPECT_EQ(f->lblCurrentEmail->text(), "ann@example.test");
    EXPECT_EQ(f->lblCurrentPassword->text(), "******");
    EXPECT_EQ(f->txtPassword->echoMode(), QLineEdit::Password);
    const QString proceed = "MsgBox(Y/N,Proceed to Change User ?,The Current User will be Logged-Off, \r\nand the "
                            "New User %1 will be logged on.\r\nProceed ?)";
    const QString badEmail = "MsgBox(OK,Email Address Please,Please Enter Valid Email Address\rWhich Includes An @ "
                             "Symbol)";
    const struct {
        QString email, password, nick, box;
    } refusals[] = {
        {"cy.example.test", "pw2", "Cy", badEmail},
        {"Cy@example.test", "pw2", "Cy", badEmail},    // small letters only
        {"ann@example.test", "pw2", "Cy", badEmail},   // the user in use
        {"cy@example.test", "", "Cy", "MsgBox(OK,Password Please,Please enter a password.)"},
        {"cy@example.test", "pw2", "", "MsgBox(OK,NickName Please,Please enter a Nickname for yourself.)"},
    };
    // The question is put before the entries are checked, so each refusal shows two boxes: the
    // question with the address as typed, then the complaint. The status must stay AVAIL, since a
    // refused entry may not log the present user off.
    for (const auto& r : refusals) {
        windows.shown.clear();
        f->txtEmail->setText(r.email);
        f->txtPassword->setText(r.password);
        f->txtNickName->setText(r.nick);
        f->NextBtn_Click();
        EXPECT_EQ(windows.shown, (QStringList{proceed.arg(r.email), r.box})) << r.email.toStdString();
        EXPECT_EQ(engine->MyStatus(), AVAIL);
    }

    // "No" closes the window and changes nothing.
    windows.questionAnswer = MsgBoxAnswer::No;
    f->NextBtn_Click();
    DialogsFixture::settle();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(engine->MyStatus(), AVAIL);
    windows.questionAnswer = MsgBoxAnswer::Yes;

    // The first window was deleted on "No", so a new one is opened and its boxes start afresh.
    f = open<frmChangeUser>(ZorXQENWindows::Kind::frmChangeUser);
    f->txtEmail->setText("cy@example.test");
    EXPECT_EQ(f->lblNewEmail->text(), "cy@example.test");
    f->txtPassword->setText("pw2");
    f->txtNickName->setText("Cy");
    server.clearReceived();
    // The answer is arranged before the click, so the server has it ready whenever the new LOGON
    // comes.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    f->NextBtn_Click();
    // The old user goes offline first, and the progress frame has moved to the top of the window
    // by then.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == OFFLINE; }, 3000));
    EXPECT_EQ(f->FrameProgress->y(), 0);
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());   // not before the pause
    platform::clock().advance(1000);
    // After one second the counter has left "0", which shows that the pause is running and visible
    // to the user.
    EXPECT_NE(f->lblCount->text(), "0");
    zortest::keepGrab(f, "engine_frmChangeUser");
    // The whole pause is added to the second already gone, so it is over however much of it was
    // left.
    platform::clock().advance(frmChangeUser::LogOffPause);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The link announces the contact count it has stored, the old user's.
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("cy@example.test", "pw2", 2)});
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    DialogsFixture::settle();
    EXPECT_TRUE(f.isNull());
    // The second edition's engine has no such property to set.
    if (!modZorSock::SecondEdition()) {
        EXPECT_EQ(engine->MyEmailAddress(), "cy@example.test");
    }
    // The store still describes Ann, so the next start brings her back.
    EXPECT_EQ(setting("Email Address"), "ann@example.test");
    EXPECT_EQ(setting("NickName"), "Ann");
    EXPECT_EQ(storedPassword(), "s3cret");

    // A password change of the run's user is not stored either.
    engine->session().NewPassword = "pw3";
    // NewPassword was set by hand above, in place of the password window. The server's OK must
    // then change the password in memory to "pw3" and leave Ann's "s3cret" in the store.
    windows.shown.clear();
    server.sendTCP("CHNGPSWD|OK|pw3|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));
    EXPECT_EQ(engine->settings().SUPswd, "pw3");
    EXPECT_EQ(storedPassword(), "s3cret");
}

// The desktop seam opens one of each and hands the shared examples window the engine's colours.
class AccountDesktopTest : public DialogsFixture {};

TEST_F(AccountDesktopTest, EachWindowOpensOnceAndTheExamplesTakeTheEnginesColours) {
    // Colours are in OLE order, blue before green before red: 0x00FFEECC is red CC, green EE, blue
    // FF. They are set before the windows open, and oleColor turns them into Qt's form for the
    // comparison.
    engine->setBackColor(0x00FFEECC);
    engine->setCaptionForeColor(0x00000080);
    using K = ZorXQENWindows::Kind;
    const struct {
        K kind;
        std::function<void()> show;
    } cases[] = {
        {K::NewPasswordForm, [&] { desktop.ShowNewPasswordForm(); }},
        {K::frmChangeUser, [&] { desktop.ShowChangeUser(); }},
        {K::frmChangeEmailAddress, [&] { desktop.ShowChangeEmailAddress(); }},
        {K::frmExWireless, [&] { desktop.ShowExWireless(); }},
        {K::frmPrevBCasts, [&] { desktop.ShowPrevBCasts(); }},
    };
    // Each window is asked for twice. The same object must come back the second time, or two
    // windows of a kind could be open together.
    for (const auto& c : cases) {
        c.show();
        QObject* first = desktop.Open(c.kind);
        ASSERT_NE(first, nullptr);
        c.show();
        EXPECT_EQ(desktop.Open(c.kind), first);
    }
    auto* examples = qobject_cast<ZorXQEN::frmExWireless*>(desktop.Open(K::frmExWireless));
    ASSERT_NE(examples, nullptr);
    EXPECT_EQ(examples->palette().color(QPalette::Window), platform::oleColor(0x00FFEECC));
    EXPECT_EQ(examples->Label4->palette().color(QPalette::WindowText), platform::oleColor(0x00000080));
    zortest::keepGrab(examples, "engine_frmExWireless_colours");
    // Events must run after the close before the seam is asked; the window has to be forgotten by
    // then, so that it can be opened again.
    desktop.CloseNewPasswordForm();
    settle();
    EXPECT_FALSE(desktop.IsOpen(K::NewPasswordForm));
}
