/*
 * Checks the window that asks for an away or do-not-disturb reason and accepts it by itself after
 * five seconds. The caption decides which setting is loaded and stored, so the tests set it before
 * anything else happens. Time is moved by hand on the platform clock, and the result is read from
 * the button's text, the window's visibility and the saved settings.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "DialogsFixture.h"
#include "StatusForm.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "KeepGrab.h"

using ZorXQEN::StatusForm;

namespace {

class StatusFormTest : public DialogsFixture {
protected:
    // The desktop keeps one form, so a reference from an earlier call still points at the window
    // that a later call fills.
    StatusForm& show(const QString& caption, const QString& reason) {
        desktop.ShowStatusForm(caption, reason);
        return *desktop.statusForm();
    }
    // Reads the saved settings, while engine->settings() is the engine's copy in memory; accepting
    // has to change both.
    static QString stored(const char* key) { return platform::settings().get("ZorXKLD", "Settings", key); }
};

}  // namespace

TEST_F(StatusFormTest, AcceptsTheShownReasonAfterFiveSecondsCountingDown) {
    const struct {
        const char* caption;
        const char* key;
    } cases[] = {{"Set Away Message", "AwayMsg"}, {"Set DND Message", "DNDMsg"}};
    for (const auto& c : cases) {
        StatusForm& f = show(c.caption, "Back at three");
        EXPECT_EQ(f.OKMatchBtn->text(), "5");
        platform::clock().advance(1000);
        EXPECT_EQ(f.OKMatchBtn->text(), "4");
        // 1000 + 3999 is one millisecond short of five seconds, so nothing may be stored yet.
        platform::clock().advance(3999);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(stored(c.key), "");
        platform::clock().advance(1);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(stored(c.key), "Back at three");
        settle();
    }
    EXPECT_EQ(engine->settings().AwayMsg, "Back at three");
    EXPECT_EQ(engine->settings().DNDMsg, "Back at three");
}

TEST_F(StatusFormTest, LoadsTheKeptReasonForItsCaption) {
    engine->settings().AwayMsg = "Out to lunch";
    engine->settings().DNDMsg = "In a meeting";
    StatusForm away(engine.get());
    away.setWindowTitle("Set Away Message");
    // The caption is set first because loading picks the reason by it.
    away.Form_Load();
    EXPECT_EQ(away.ReasonBox->toPlainText(), "Out to lunch");
    StatusForm dnd(engine.get());
    dnd.setWindowTitle("Set DND Message");
    dnd.Form_Load();
    EXPECT_EQ(dnd.ReasonBox->toPlainText(), "In a meeting");
}

TEST_F(StatusFormTest, GoingIntoTheReasonBoxStopsTheCountdown) {
    StatusForm& f = show("Set Away Message", "Back soon");
    platform::clock().advance(2000);
    f.ReasonBox_GotFocus();
    EXPECT_EQ(f.OKMatchBtn->text(), "");
    EXPECT_EQ(f.ReasonBox->textCursor().selectedText(), "Back soon");
    // Far beyond five seconds, so a countdown that still ran would have closed the window.
    platform::clock().advance(60000);
    EXPECT_TRUE(f.isVisible());
    f.ReasonBox->setPlainText("Gone fishing");
    f.OKMatchBtn_Click();
    EXPECT_EQ(stored("AwayMsg"), "Gone fishing");
}

TEST_F(StatusFormTest, ClickingTheBackgroundOnlyBlanksTheButton) {
    StatusForm& f = show("Set DND Message", "Busy");
    f.Form_Click();
    EXPECT_EQ(f.OKMatchBtn->text(), "");
    // The countdown went on behind the blank button and stored the text.
    platform::clock().advance(5000);
    EXPECT_EQ(stored("DNDMsg"), "Busy");
}

TEST_F(StatusFormTest, EscapeClosesWithoutKeepingTheText) {
    StatusForm& f = show("Set Away Message", "Typed but dropped");
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    platform::clock().advance(10000);
    EXPECT_EQ(stored("AwayMsg"), "");
}

TEST_F(StatusFormTest, OneWindowTakesTheLatestRequest) {
    StatusForm& away = show("Set Away Message", "Away text");
    platform::clock().advance(2000);
    StatusForm& dnd = show("Set DND Message", "DND text");
    EXPECT_EQ(&away, &dnd);
    EXPECT_EQ(dnd.windowTitle(), "Set DND Message");
    zortest::keepGrab(dnd, "engine_StatusForm");
    // The second request does not restart the countdown: 2000 ms before it and 3000 ms after it
    // make the five seconds. The first text is dropped.
    platform::clock().advance(3000);
    EXPECT_EQ(stored("DNDMsg"), "DND text");
    EXPECT_EQ(stored("AwayMsg"), "");
}
