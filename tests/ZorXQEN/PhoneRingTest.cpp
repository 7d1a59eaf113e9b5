// A phone call rung on alice's desktop and sent from it: the ring window's two faces, its answers, the
// "NO RESPONSE" after 30 seconds, the notes left on the desktop and the calls that wait for one ringing.
#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include "DesktopXQENWindows.h"
#include "DialogsFixture.h"
#include "EditionSkip.h"
#include "frmPhoneMsg.h"
#include "frmRing.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "MsgForm.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

using ZorXQEN::frmPhoneMsg;
using ZorXQEN::frmRing;

// Runs the calls against a real desktop instead of the recording windows the base fixture brings.
// A call comes in straight through the engine's receiving side, while what alice sends back is
// read from the lines the test server received. Time moves only as a test moves the clock, so each
// answer's time stamp can be foretold.
class PhoneRingTest : public MessageTest {
protected:
    // The engine is given only a plain pointer to this desktop, so it has to be pointed elsewhere
    // before the desktop is destroyed.
    std::unique_ptr<ZorXQEN::DesktopXQENWindows> desktop;
    // Paths of the waves played since SetUp. Nothing clears the list within a test, so rings()
    // counts from the start of the test and not from the last call.
    QStringList played;

    // The desktop is handed to the engine before the log-on, so windows opened during it already
    // land there. The lines of the log-on are dropped afterwards, which lets the tests expect an
    // empty list until alice answers.
    void SetUp() override {
        MessageTest::SetUp();
        save("AppPath", QDir::tempPath() + "/");
        platform::setPlayWaveHook([this](const QString& p) { played << p; });
        desktop = std::make_unique<ZorXQEN::DesktopXQENWindows>(*engine);
        engine->setWindows(desktop.get());
        startAndLogOn();
        server.clearReceived();
        // The wall time ran on while the log-on waited; the calls' times count from the whole minute again.
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    }
    // The order matters: windows close while their desktop still lives, then the engine goes back
    // to the fixture's own windows, and only then is the desktop destroyed. The wave hook captures
    // this fixture and must be gone before it is.
    void TearDown() override {
        DialogsFixture::closeAll();
        engine->setWindows(&windows);
        desktop.reset();
        platform::setPlayWaveHook({});
        MessageTest::TearDown();
    }

    // Hands the engine a message as if it had just been received; the kind INCOMING_RING is what
    // makes it a call. The sending time stays 15:07:00 wherever the clock stands, so times in
    // answers and notes come from alice's clock. With no other call ringing, the window is up when
    // this returns.
    void ringFromBob(const QString& text) {
        engine->ZorReceiver_RcvdMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"07/04/26", u"15:07:00", text,
                                                 u"INCOMING_RING", u"bobby");
    }
    // Null when no call is ringing. Ask again after settle(), since an ended ring's window is gone
    // and the next call has another one.
    frmRing* ringing() const { return desktop->ringForm(true); }
    int rings() const { return int(played.filter("Phone.wav").size()); }
    // The message line of alice's as the server gets it, with her text, kind, recipient and the clock's time.
    static QString fromAlice(const QString& text, const QString& kind, const QString& to, const QString& time) {
        // Counted from 0, the text is field 1, the time field 8, the kind field 9 and the
        // recipient field 10. The port is read from the running session, as it is not fixed by the
        // test.
        return "BUDDYMSG|" + text + "|alice@x.test|Alice|Lee|127.0.0.2|" +
               QString::number(ZorSockLink::instance().session.listenerPort) + "|07/04/26|" + time + "|" + kind +
               "|" + to + "|alice|||";
    }
    // Moves the clock in one jump and then lets pending events run, so that lines go out and
    // windows react. A single jump of 30 has to carry a countdown to its end just as six jumps of
    // 5 do.
    void seconds(int s) {
        platform::clock().advance(s * 1000);
        platform::DoEvents();
    }
};

// Follows one call through its whole countdown, looking just before the end as well as after it,
// so an answer sent too early would show.
TEST_F(PhoneRingTest, AnUnansweredCallAnswersNoResponseAfterThirtySecondsAndLeavesANote) {
    ringFromBob("Bob on Line 1");
    frmRing* f = ringing();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Phone Call For You");
    EXPECT_TRUE(f->frameIncoming->isVisible());
    EXPECT_FALSE(f->frameOutGoing->isVisible());
    EXPECT_EQ(f->FromNameBox->text(), "bobby");
    EXPECT_EQ(f->FromEmailBox->text(), "bob@x.test");
    EXPECT_EQ(f->lblInText->text(), "Bob on Line 1");
    EXPECT_EQ(f->lblCountDown->text(), "30");
    // The first ring sounds as the window opens, before any time has passed.
    EXPECT_EQ(rings(), 1);
    zortest::keepGrab(f, "engine_frmRing_incoming");
    for (const char* left : {"25", "20", "15", "10", "5"}) {
        seconds(5);
        EXPECT_EQ(f->lblCountDown->text(), left);
    }
    // One ring at the start and one for each of the five steps so far make 6. The step to zero
    // adds the seventh.
    EXPECT_EQ(rings(), 6);
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
    EXPECT_TRUE(engine->messageSlots().PhoneMsgs[0].isEmpty());
    seconds(5);
    EXPECT_EQ(rings(), 7);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    // The clock started at 15:07:00, so 30 seconds later the answer carries 15:07:30. Its kind is
    // empty, unlike that of a call, and the text is compared letter for letter.
    EXPECT_EQ(server.linesOf("BUDDYMSG"),
              QStringList{fromAlice("NO RESPONSE  --->  RE: Bob on Line 1   (Messsage was left on desktop)", "",
                                    "bob@x.test", "15:07:30")});
    DialogsFixture::settle();
    EXPECT_FALSE(ringing());
    EXPECT_EQ(engine->messageSlots().PhoneMsgs[0], "IN_USE");
    // Note numbers start at 1 while PhoneMsgs is indexed from 0, so note 1 is the window for
    // PhoneMsgs[0].
    frmPhoneMsg* note = desktop->phoneMsg(1);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->windowTitle(), " Phone Message");
    EXPECT_EQ(note->lblDate->text(), "07/04/26 15:07:30");
    EXPECT_EQ(note->lblFrom->text(), "bobby");
    EXPECT_EQ(note->lblMsg->text(), "Bob on Line 1");
    platform::clock().advance(100);
    EXPECT_TRUE(note->windowFlags() & Qt::WindowStaysOnTopHint);
    zortest::keepGrab(note, "engine_frmPhoneMsg");
    // Closing the note frees its slot.
    note->close();
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 1);
}

// With no text to quote, the answer has no "RE:" part, and slot 1 is still free afterwards.
TEST_F(PhoneRingTest, ACallWithoutTextIsAnsweredButLeavesNoNote) {
    ringFromBob("");
    seconds(30);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    EXPECT_EQ(server.linesOf("BUDDYMSG"),
              QStringList{fromAlice("NO RESPONSE   (Messsage was left on desktop)", "", "bob@x.test", "15:07:30")});
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 1);
    EXPECT_FALSE(desktop->phoneMsg(1));
}

TEST_F(PhoneRingTest, EachAnswerSendsItsTextAndEndsTheRing) {
    struct Answer {
        int option;
        QString text;
    };
    // The option is the index into OptReply. Index 4 sends no text of its own and has its own
    // test.
    const Answer answers[] = {
        {0, "RE: Bob on Line 1 --->   Take a Message, I'll Call Back Later"},
        {1, "RE: Bob on Line 1 --->   I'll Get It, Put it on Hold"},
        {2, "RE: Bob on Line 1 --->   Say I'm Gone for Day"},
        {3, "RE: Bob on Line 1 --->   Say You Haven't Seen Me or You Do Not Know Where I Am"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.option);
        // Lines are counted anew for each answer; without this the second pass would find two.
        server.clearReceived();
        ringFromBob("Bob on Line 1");
        ASSERT_TRUE(ringing());
        seconds(2);
        // Read just before the click, because every pass starts later than the one before: 2
        // seconds go by before the answer and 40 after it.
        const QString time = platform::clock().now().toString("HH:mm:ss");
        ringing()->OptReply[a.option]->click();
        ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
        EXPECT_EQ(server.linesOf("BUDDYMSG"), QStringList{fromAlice(a.text, "", "bob@x.test", time)});
        DialogsFixture::settle();
        EXPECT_FALSE(ringing());
        // Answered: nothing more goes and no note is left.
        seconds(40);
        // The call is now 42 seconds old, well past its 30, so a countdown still running would
        // have added a second line.
        EXPECT_EQ(server.linesOf("BUDDYMSG").size(), 1);
        EXPECT_EQ(engine->FirstAvailPhoneMSG(), 1);
    }
}

TEST_F(PhoneRingTest, OtherOpensTheMessageWindowForTheCallerAndSendsNothing) {
    SKIP_WITHOUT("single-recipient message windows");
    ringFromBob("Bob on Line 1");
    ringing()->OptReply_Click(4);
    DialogsFixture::settle();
    EXPECT_FALSE(ringing());
    ZorXQEN::MsgForm* m = desktop->msgForm(0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->EmailBoxHold, "bob@x.test");
    // Long enough for the 30 seconds to run out, which shows that choosing this option also
    // stopped the countdown.
    seconds(40);
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 1);
}

TEST_F(PhoneRingTest, ASecondCallWaitsForTheFirstAndEachLeavesItsOwnNote) {
    ringFromBob("Bob on Line 1");
    seconds(10);
    ringFromBob("Bob again on Line 2");
    frmRing* first = ringing();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lblInText->text(), "Bob on Line 1");
    // 30 less the 10 already gone: the second call neither replaces the text nor starts the count
    // again.
    EXPECT_EQ(first->lblCountDown->text(), "20");
    seconds(20);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    DialogsFixture::settle();
    frmRing* second = ringing();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->lblInText->text(), "Bob again on Line 2");
    // The waiting call gets its full 30 seconds from the moment its own window opens. The first
    // ended at 15:07:30, so this one ends at 15:08:00.
    EXPECT_EQ(second->lblCountDown->text(), "30");
    seconds(30);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG", 3000, 2));
    EXPECT_EQ(server.linesOf("BUDDYMSG").value(1),
              fromAlice("NO RESPONSE  --->  RE: Bob again on Line 2   (Messsage was left on desktop)", "",
                        "bob@x.test", "15:08:00"));
    // The first note is still open and holds slot 1, so the second call's note goes to slot 2.
    ASSERT_TRUE(desktop->phoneMsg(1) && desktop->phoneMsg(2));
    EXPECT_EQ(desktop->phoneMsg(1)->lblMsg->text(), "Bob on Line 1");
    EXPECT_EQ(desktop->phoneMsg(2)->lblMsg->text(), "Bob again on Line 2");
    EXPECT_TRUE(engine->contacts().RingQueue.isEmpty());
    // The first note closed, its slot takes the next one.
    desktop->phoneMsg(1)->close();
    DialogsFixture::settle();
    ringFromBob("Bob on Line 3");
    seconds(30);
    ASSERT_TRUE(desktop->phoneMsg(1));
    EXPECT_EQ(desktop->phoneMsg(1)->lblMsg->text(), "Bob on Line 3");
}

TEST_F(PhoneRingTest, ClosingTheRingEndsItWithoutAnswerAndTheNextCallRings) {
    ringFromBob("Bob on Line 1");
    ringFromBob("Bob again on Line 2");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the ring window, so the test does not depend on which window has
    // the focus.
    QCoreApplication::sendEvent(ringing(), &escape);
    DialogsFixture::settle();
    ASSERT_TRUE(ringing());
    EXPECT_EQ(ringing()->lblInText->text(), "Bob again on Line 2");
    seconds(30);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    // One line in all: the call closed with Escape sent nothing, and only the second ran out its
    // time.
    EXPECT_EQ(server.linesOf("BUDDYMSG").size(), 1);
    EXPECT_TRUE(server.linesOf("BUDDYMSG").value(0).contains("RE: Bob again on Line 2"));
}

TEST_F(PhoneRingTest, WithEveryNoteSlotTakenTheCallerHearsBackAndNoNoteIsWrittenOver) {
    engine->messageSlots().PhoneMsgs.fill("IN_USE");
    ringFromBob("Bob on Line 1");
    seconds(30);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    // 0 means that no slot is free. It must not be taken for a slot number, which is why slot 0 is
    // looked at below as well.
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 0);
    for (int slot : {0, 1, 100}) EXPECT_FALSE(desktop->phoneMsg(slot));
}

TEST_F(PhoneRingTest, ACallerTakenOffTheListMeanwhileHearsNothingBack) {
    ringFromBob("Bob on Line 1");
    seconds(10);
    engine->RemoveBuddyRow("bob@x.test");
    // FindBuddy gives a negative index for an address not on the list. This makes sure that bob is
    // really gone before the countdown ends.
    ASSERT_LT(engine->FindBuddy("bob@x.test"), 0);
    seconds(20);
    // Gives a line that was wrongly sent the chance to go out before the test claims there is
    // none.
    platform::DoEvents();
    DialogsFixture::settle();
    EXPECT_FALSE(ringing());
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
    ASSERT_TRUE(desktop->phoneMsg(1));   // the member still learns of the call
}

// The message line is split at "|", so a typed bar could pass for a field border. The typed text
// holds bars and a line break to show that neither reaches the line as such.
TEST_F(PhoneRingTest, ThePhoneButtonSendsACallThatCannotForgeItsFields) {
    SKIP_WITHOUT("single-recipient message windows");
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ZorXQEN::MsgForm* m = desktop->msgForm(0);
    ASSERT_TRUE(m);
    m->btnPhone_Click();
    DialogsFixture::settle();
    // The message window hands its recipient over to the ring window and closes.
    EXPECT_FALSE(desktop->msgForm(0));
    frmRing* f = desktop->ringForm(false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Send Phone Call Alert");
    EXPECT_TRUE(f->frameOutGoing->isVisible());
    EXPECT_FALSE(f->frameIncoming->isVisible());
    EXPECT_EQ(f->ToEMailBox->text(), "bob@x.test");
    EXPECT_EQ(f->ToNameBox->text(), "bobby");
    // Enter in an empty box sends nothing.
    QTest::keyClick(f->txtInText, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    f->txtInText->setPlainText("Ann on\nLine 2|x||INCOMING_RING");
    zortest::keepGrab(f, "engine_frmRing_outgoing");
    // A call arriving meanwhile rings in a window of its own and takes nothing of what is typed.
    ringFromBob("Bob on Line 1");
    ASSERT_TRUE(ringing());
    EXPECT_NE(ringing(), f);
    EXPECT_EQ(f->txtInText->toPlainText(), "Ann on\nLine 2|x||INCOMING_RING");
    QTest::keyClick(f->txtInText, Qt::Key_Return);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    const QString line = server.linesOf("BUDDYMSG").value(0);
    // The line break has become a blank and each "|" the broken bar 0xA6, so the typed "2|x||"
    // goes out as one piece of text.
    EXPECT_EQ(line, fromAlice(QString("Ann on Line 2") + QChar(0xA6) + "x" + QChar(0xA6) + QChar(0xA6) + "INCOMING_RING",
                              "INCOMING_RING", "bob@x.test", "15:07:00"));
    // Had the three typed bars gone through, later fields would have moved up by three and field 9
    // would hold the port.
    EXPECT_EQ(line.split('|').value(9), "INCOMING_RING");
    DialogsFixture::settle();
    EXPECT_FALSE(desktop->ringForm(false));
    // Sending closes only the outgoing window; bob's call keeps ringing in its own.
    EXPECT_TRUE(ringing());
}

TEST_F(PhoneRingTest, TheRingingPhoneShakesThroughFivePicturesAndRestsOneTick) {
    ringFromBob("Bob on Line 1");
    frmRing* f = ringing();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->tmrImgRotate.isActive());
    QList<qint64> shown;
    // A round is six ticks of 100 ms. Ticks 1 to 5 show pictures 1 to 5, tick 6 changes nothing,
    // and ticks 7 to 11 show 1 to 5 again, which is why the second round is found at i + 5.
    for (int tick = 0; tick < 12; ++tick) {
        platform::clock().advance(100);
        // Copies of a pixmap share its cache key, so equal keys prove that it is the same picture
        // without comparing pixels.
        shown << f->imgPh0->pixmap().cacheKey();
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(shown[i - 1], f->imgPh[i].cacheKey());
        EXPECT_EQ(shown[i + 5], f->imgPh[i].cacheKey());
    }
    EXPECT_EQ(shown[5], shown[4]);   // the sixth tick keeps the picture
}
