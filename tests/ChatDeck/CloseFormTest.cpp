/*
 * Presses the main window's close button and checks both ways it can go: asking first in a
 * separate form, or ending the program at once, as the stored ShowCloseWindow value decides. An
 * ending is seen through the fixture's ends counter, which the window's end callback raises.
 */
#include <QTest>

#include "HostFixture.h"
#include "KeepGrab.h"

namespace {

using CloseFormTest = HostTest;

TEST_F(CloseFormTest, AsksUnlessTheMemberTurnedTheQuestionOff) {
    // Only the word false, in any of the letter cases tried, turns the question off. An empty or
    // absent value still asks.
    const struct {
        const char* stored;   // nullptr: none stored
        bool asks;
    } cases[] = {{nullptr, true}, {"True", true}, {"", true}, {"FALSE", false}, {"false", false}, {"False", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        ends = 0;
        if (c.stored) saveHost("ShowCloseWindow", c.stored);
        frmMain& m = start(HostEdition::Plain);
        m.btnClose_Click();
        EXPECT_EQ(bool(m.CloseForm), c.asks);
        EXPECT_EQ(m.isVisible(), c.asks);
        if (m.CloseForm) {
            EXPECT_EQ(m.CloseForm->windowTitle(), "Close Messenger ?");
            zortest::keepGrab(*m.CloseForm, "frmClose");
            m.CloseForm->btnDoNotClose_Click();
        }
        // The clock moves on before the count is read, so that a delayed ending would be counted
        // too.
        platform::clock().advance(250);
        EXPECT_EQ(ends, c.asks ? 0 : 1);
        EXPECT_TRUE(m.CloseForm.isNull() || !m.CloseForm->isVisible());
        forget();
    }
}

TEST_F(CloseFormTest, TheCheckBoxTurnsTheQuestionOffAndOnAgain) {
    frmMain& m = start(HostEdition::Plain);
    m.btnClose_Click();
    ASSERT_TRUE(m.CloseForm);
    QTest::mouseClick(m.CloseForm->chkDontShow, Qt::LeftButton);
    EXPECT_EQ(hostSetting("ShowCloseWindow"), "False");
    QTest::mouseClick(m.CloseForm->chkDontShow, Qt::LeftButton);
    EXPECT_EQ(hostSetting("ShowCloseWindow"), "True");
}

TEST_F(CloseFormTest, EnterAndEscapeKeepTheMessengerRunning) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmMain& m = start(HostEdition::Plain);
        m.btnClose_Click();
        ASSERT_TRUE(m.CloseForm);
        // The guarded pointer turns null if the key press deletes the form, so a hidden form and a
        // deleted one both pass.
        QPointer<frmClose> form = m.CloseForm;
        form->btnDoNotClose->setFocus();
        QTest::keyClick(form.data(), key);
        EXPECT_TRUE(form.isNull() || !form->isVisible()) << key;
        platform::clock().advance(250);
        EXPECT_EQ(ends, 0);
        forget();
    }
}

}  // namespace
