/*
 * Drives the password form through its Next button, the Enter key and Escape, then looks at the
 * stored settings and at the engine. The fixture's desktop opens the form while the engine's start
 * waits for an answer. Next stores the trimmed password and the tick, marks the password as
 * accepted and lets the start go on. Closing the form another way stores nothing and accepts the
 * password only if the typed text, trimmed, equals the stored one.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "DialogsFixture.h"
#include "PswdForm.h"
#include "platform/SettingsStore.h"
#include "KeepGrab.h"

using ZorXQEN::PswdForm;

namespace {

class PswdFormTest : public DialogsFixture {
protected:
    PswdForm& show() {
        // The form has to be opened first, as the next line dereferences the desktop's pointer to
        // it.
        desktop.ShowPswdForm();
        return *desktop.pswdForm();
    }
    static QString stored(const char* key) { return platform::settings().get("ZorXKLD", "Settings", key); }
    static QString storedSecret() { return platform::settings().getSecret("ZorXKLD", "Settings", "SUPswd"); }
};

}  // namespace

TEST_F(PswdFormTest, AnEmptyBoxIsRefusedAndNothingMoves) {
    PswdForm& f = show();
    f.NextBtn_Click();
    // The message box is a child of the form, which is how it can be found here.
    auto* box = f.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Password Please");
    EXPECT_EQ(box->text(), "Please enter Password.");
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(engine->session().PasswordAccepted);
    EXPECT_FALSE(engine->session().ResumeStart);
    EXPECT_EQ(stored("PromptForPassword"), "");
}

TEST_F(PswdFormTest, NextKeepsTheTrimmedPasswordProtectedAndTheTick) {
    const struct {
        bool ticked;
        const char* prompt;
    } cases[] = {{true, "True"}, {false, "False"}};
    for (const auto& c : cases) {
        PswdForm& f = show();
        // The blanks at both ends go, but the bar inside stays: "pw|1" is what gets stored.
        f.PasswordBox->setText("  pw|1 ");
        f.chkPrompt->setChecked(c.ticked);
        f.NextBtn_Click();
        EXPECT_FALSE(f.isVisible());
        settle();
        EXPECT_EQ(stored("PromptForPassword"), c.prompt);
        EXPECT_EQ(storedSecret(), "pw|1");
        EXPECT_NE(stored("SUPswd"), "pw|1");   // never in the clear
        EXPECT_EQ(engine->settings().SUPswd, "pw|1");
        EXPECT_TRUE(engine->session().PasswordAccepted);
        EXPECT_NE(engine->ZorReceiver, nullptr);   // the engine's start resumed where it asked
        EXPECT_FALSE(engine->session().ResumeStart);
        // Stops the engine so that the second case again begins with one that is not running.
        engine->StopZor();
    }
}

TEST_F(PswdFormTest, ReleasingEnterInThePasswordBoxActsAsNext) {
    PswdForm& f = show();
    f.PasswordBox->setText("secret");
    // keyClick sends the press and the release, and it is the release that counts.
    QTest::keyClick(f.PasswordBox, Qt::Key_Return);
    EXPECT_NE(engine->ZorReceiver, nullptr);
    EXPECT_EQ(storedSecret(), "secret");
}

TEST_F(PswdFormTest, ClosedOtherwiseTheStartGoesOnOnlyWithTheStoredPassword) {
    platform::settings().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{" pw1 ", true}, {"pw2", false}, {"", false}};
    for (const auto& c : cases) {
        PswdForm& f = show();
        // The first case ends with the password accepted, so this also checks that opening the
        // form again clears the mark.
        EXPECT_FALSE(engine->session().PasswordAccepted);
        f.PasswordBox->setText(c.typed);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(engine->session().PasswordAccepted, c.accepted) << c.typed;
        EXPECT_FALSE(engine->session().ResumeStart);
        settle();
    }
    // Not even the wrong "pw2" may replace the stored password when the form is closed this way.
    EXPECT_EQ(storedSecret(), "pw1");
}

TEST_F(PswdFormTest, ThePicturesMenuShowsThePasswordOnlyMasked) {
    engine->settings().SUPswd = "hunter2";
    PswdForm& f = show();
    QMenu* menu = f.CurrentPasswordMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "Current Password: *******");
    zortest::keepGrab(f, "engine_PswdForm");
}
