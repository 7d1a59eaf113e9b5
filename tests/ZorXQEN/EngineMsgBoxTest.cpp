/*
 * Checks the engine's message box: its texts, size and buttons, and above all that a question gets
 * exactly one answer. ShowMsgBox takes a callback and returns while the box is still open, so the
 * fixture finds the new window among the desktop's open boxes, and the callback files its answer
 * in a shared list. A box may end by a button, by closing, by the engine's stop or by deletion;
 * each way leads to the same callback, and the tests compare the list in the order the answers
 * came.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "DialogsFixture.h"
#include "ZorXQEN/frmMsgBox.h"
#include "platform/Clock.h"
#include "KeepGrab.h"

using MsgBox = ZorXQEN::frmMsgBox;

namespace {

QString name(MsgBoxAnswer a) { return a == MsgBoxAnswer::OK ? "OK" : a == MsgBoxAnswer::Yes ? "Yes" : "No"; }

class EngineMsgBoxTest : public DialogsFixture {
protected:
    QStringList answers;   // "question:answer", in the order the answers came
    // The question is captured by value because the answer may come long after this call has
    // returned. The prefix tells apart the answers of boxes that are open at the same time.
    MsgBoxAnswered recordAs(const QString& question) {
        return [this, question](MsgBoxAnswer a) { answers << question + ":" + name(a); };
    }
    // Relies on the newest box being the last of the open ones, and returns null when none is
    // open.
    MsgBox* ask(const QString& mode, const QString& caption, const QString& text, const QString& question) {
        engine->ShowMsgBox(mode, caption, text, recordAs(question));
        const QList<MsgBox*> open = desktop.openBoxes();
        return open.isEmpty() ? nullptr : open.last();
    }
};

}  // namespace

TEST_F(EngineMsgBoxTest, ShowsTheTextsAndOnlyTheButtonsOfItsMode) {
    const struct {
        const char* mode;
        bool ok, yes, no;
    } cases[] = {{"OK", true, false, false}, {"Y/N", false, true, true}};
    for (const auto& c : cases) {
        MsgBox* box = ask(c.mode, "Password Incorrect", "Cannot Log On\rYour <b>Password</b> is Incorrect", "q");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Password Incorrect");
        EXPECT_EQ(box->lblMsg->text(), "Cannot Log On\rYour <b>Password</b> is Incorrect");
        EXPECT_EQ(box->lblMsg->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->btnOK->isVisible(), c.ok) << c.mode;
        EXPECT_EQ(box->btnYES->isVisible(), c.yes) << c.mode;
        EXPECT_EQ(box->btnNO->isVisible(), c.no) << c.mode;
        box->close();
    }
}

TEST_F(EngineMsgBoxTest, GrowsOneLineForEveryTwentyEightCharacters) {
    // 100 characters: 1485 + 3 x 255 twips high, the label 4 x 255, the buttons 1000 above the bottom.
    MsgBox* box = ask("OK", "t", QString(100, u'x'), "q");
    ASSERT_NE(box, nullptr);
    MsgBox* shortBox = ask("OK", "t", QString(27, u'x'), "r");
    ASSERT_NE(shortBox, nullptr);
    // 100 / 28 gives 3 whole steps, so this box is 765 twips taller than the one of 27 characters,
    // which has no step and a label of one line. Comparing two boxes keeps the window's fixed part
    // out of the sum.
    EXPECT_EQ(box->height() - shortBox->height(), platform::twips(3 * 255));
    EXPECT_EQ(box->lblMsg->height(), platform::twips(4 * 255));
    EXPECT_EQ(shortBox->lblMsg->height(), platform::twips(255));
    EXPECT_EQ(box->btnOK->y() - shortBox->btnOK->y(), platform::twips(3 * 255));
}

TEST_F(EngineMsgBoxTest, EachButtonGivesItsOwnAnswerOnce) {
    MsgBox* yn = ask("Y/N", "Quit", "Are you sure you want to quit now ?", "quit");
    ASSERT_NE(yn, nullptr);
    yn->btnNO_Click();
    // The pointer is used again after the first answer, so an answered box may not be deleted on
    // the spot, only later.
    yn->btnYES_Click();   // a late second press changes nothing
    MsgBox* yes = ask("Y/N", "Quit", "Are you sure you want to quit now ?", "again");
    yes->btnYES_Click();
    MsgBox* ok = ask("OK", "Done", "Buddy Refresh Complete.", "done");
    ok->btnOK_Click();
    EXPECT_EQ(answers, (QStringList{"quit:No", "again:Yes", "done:OK"}));
    EXPECT_TRUE(desktop.openBoxes().isEmpty());
}

TEST_F(EngineMsgBoxTest, TwoQuestionsOpenAtOnceAreAnsweredInEitherOrderEachWithItsOwnAnswer) {
    // Both orders are run because a callback shared between the boxes could pass in one order and
    // mix up the answers in the other.
    for (bool firstFirst : {true, false}) {
        answers.clear();
        MsgBox* first = ask("Y/N", "Proceed to Change User ?", "Proceed ?", "first");
        MsgBox* second = ask("OK", "Password Incorrect", "Cannot Log On", "second");
        ASSERT_NE(first, second);
        EXPECT_EQ(desktop.openBoxes().size(), 2);
        // The second box did not touch the first.
        EXPECT_EQ(first->windowTitle(), "Proceed to Change User ?");
        EXPECT_TRUE(first->btnYES->isVisible());
        if (firstFirst) {
            first->btnYES_Click();
            second->btnOK_Click();
            EXPECT_EQ(answers, (QStringList{"first:Yes", "second:OK"}));
        } else {
            second->btnOK_Click();
            EXPECT_TRUE(answers == QStringList{"second:OK"});   // the question still open is not answered
            first->btnNO_Click();
            EXPECT_EQ(answers, (QStringList{"second:OK", "first:No"}));
        }
    }
}

// Closing counts as declining: a question gets No, so closing it does not start what was asked,
// while a note has only its OK to give.
TEST_F(EngineMsgBoxTest, ClosedWithoutAButtonAnswersNoToAQuestionElseOK) {
    ask("Y/N", "Quit", "Quit ?", "question")->close();
    ask("OK", "Note", "Noted.", "note")->close();
    EXPECT_EQ(answers, (QStringList{"question:No", "note:OK"}));
}

TEST_F(EngineMsgBoxTest, BoxesStillOpenWhenTheEngineStopsAnswerAsIfClosed) {
    ask("Y/N", "Quit", "Quit ?", "question");
    ask("OK", "Note", "Noted.", "note");
    desktop.CloseMsgBoxes();
    EXPECT_EQ(answers, (QStringList{"question:No", "note:OK"}));
    EXPECT_TRUE(desktop.openBoxes().isEmpty());
}

TEST_F(EngineMsgBoxTest, ABoxFreedUnansweredStillAnswers) {
    // Deleting a widget sends it no close event, so the answer has to be delivered during
    // destruction; otherwise the caller's callback would not run at all.
    delete ask("Y/N", "Quit", "Quit ?", "question");
    EXPECT_EQ(answers, QStringList{"question:No"});
}

TEST_F(EngineMsgBoxTest, AnAnswerThatAsksAgainOpensANewBox) {
    engine->ShowMsgBox("Y/N", "Refresh Buddys", "Proceed ?", [this](MsgBoxAnswer a) {
        answers << "refresh:" + name(a);
        engine->ShowMsgBox("OK", "Refresh Complete", "Buddy Refresh Complete.", recordAs("complete"));
    });
    desktop.openBoxes().first()->btnYES_Click();
    // The second box is created while the first is still handling its click; the count of 1 shows
    // that the answered box no longer counts as open.
    ASSERT_EQ(desktop.openBoxes().size(), 1);
    EXPECT_EQ(desktop.openBoxes().first()->windowTitle(), "Refresh Complete");
    desktop.openBoxes().first()->btnOK_Click();
    EXPECT_EQ(answers, (QStringList{"refresh:Yes", "complete:OK"}));
}

TEST_F(EngineMsgBoxTest, EnterPressesTheFocusedButtonAndEscapeClosesTheBox) {
    MsgBox* yn = ask("Y/N", "Quit", "Quit ?", "enter");
    // Return gives Yes here, so the Yes button has the focus when the box opens. Escape below acts
    // as closing, which for an OK box answers OK.
    QTest::keyClick(yn, Qt::Key_Return);
    MsgBox* ok = ask("OK", "Note", "Noted.", "escape");
    QTest::keyClick(ok, Qt::Key_Escape);
    EXPECT_EQ(answers, (QStringList{"enter:Yes", "escape:OK"}));
}

TEST_F(EngineMsgBoxTest, BecomesTopmostOnceAfterATenthOfASecond) {
    MsgBox* box = ask("OK", "Note", "Noted.", "q");
    EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    // The clock is moved by hand, so the 100 ms pass at once; the timer is inactive afterwards and
    // does not raise the box again.
    platform::clock().advance(100);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(box->tmrOnTop.isActive());
    zortest::keepGrab(box, "engine_frmMsgBox");
}
