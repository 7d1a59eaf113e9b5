// The message window's sends and their outcomes: a success closes the window, a failed direct send goes once
// more through the server with what was typed, and an outcome acts only on the send of the window that made it.
#include <gtest/gtest.h>

#include <QListWidget>

#include "EditionSkip.h"
#include "MessageFixture.h"
#include "MsgForm.h"

namespace {

// A message window filled as the engine last asked for one.
struct OpenMsgForm {
    // The recorded fill goes in first, then Form_Load runs on it, and show() comes last, so a test
    // starts with a filled, visible window. The later isVisible() checks need that visible start,
    // or a window that never opened would count as closed.
    explicit OpenMsgForm(ZorEngine* engine, const ZorXQENWindows::MsgFormFill& fill) : form(engine) {
        form.Fill(fill);
        form.Form_Load();
        form.show();
    }
    // Held by value, so the window goes away at the end of the test body, before the fixture's
    // engine and fake peers are torn down.
    ZorXQEN::MsgForm form;
};

}  // namespace

// Follows one direct send from the click to the outcome: the line must reach bob's own listener,
// and the success must then close the window.
TEST_F(MessageTest, AMessageReachesThePeerAndTheWindowCloses) {
    SKIP_WITHOUT("single-recipient message windows");
    logOnWithBob();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ASSERT_EQ(windows.msgForms.size(), 1);
    // Slot 0 stands for the standard window, which the fixture gets by saving UseMSend as False.
    // Conversation windows are numbered from 1.
    EXPECT_EQ(windows.shown.last(), "MsgForm(0,Send Message to bobby,bobby,bob@x.test)");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBox->setPlainText("hi bob");
    w.form.SendBtn_Click();
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG"));
    // The whole line can be compared because the fixture pins the clock: 4 July 2026 at 15:07
    // gives "7/04/2026|3:07 p" inside me(). The empty field after the time comes before the
    // recipient.
    EXPECT_EQ(peer.linesOf("BUDDYMSG"), QStringList{"BUDDYMSG|hi bob|" + me() + "||bob@x.test|alice|||"});
    // The line arriving does not close the window by itself. The outcome still has to travel back
    // through the event loop, so events are pumped for up to three seconds.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !w.form.isVisible(); }, 3000));
    EXPECT_EQ(w.form.PendingSends(), 0);
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
}

TEST_F(MessageTest, APeerThatIsGoneGetsTheLineOnceThroughTheServer) {
    logOnWithBob();
    // Stopped only after bob was placed, so the contact table still holds his port and the engine
    // tries the direct way first.
    peer.stopListening();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBox->setPlainText("two\nlines");
    w.form.SendBtn_Click();
    ASSERT_TRUE(server.waitForLine("BUDDYMSG", 20000));
    // Another 20 seconds on the fake clock give a late timer of the same send its chance to act.
    // The count below must stay at one, or bob would read the message twice.
    platform::clock().advance(20000);
    platform::DoEvents();
    EXPECT_EQ(server.linesOf("BUDDYMSG").size(), 1);
    // For a single recipient the line break becomes a space, so "two\nlines" travels as "two
    // lines".
    EXPECT_TRUE(server.linesOf("BUDDYMSG").value(0).startsWith("BUDDYMSG|two lines|"));
}

// Carol is not in the contact list, so there is no address to connect to. The message goes to the
// server at once, together with a question about where she is.
TEST_F(MessageTest, AnAddressTheLinkCannotResolveGoesThroughTheServerAndIsAskedAbout) {
    SKIP_WITHOUT("single-recipient message windows");
    logOnWithBob();
    engine->ShowSendMessageForm("carol@x.test", "", "");
    // With an empty nick the address takes its place in both the title and the name.
    EXPECT_EQ(windows.shown.last(), "MsgForm(0,Send Message to carol@x.test,carol@x.test,carol@x.test)");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBox->setPlainText("hello carol");
    w.form.SendBtn_Click();
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
    // Read without a wait of its own: the message must already have arrived by the time the
    // BUDDYINFO question has.
    EXPECT_EQ(server.linesOf("BUDDYMSG"), QStringList{"BUDDYMSG|hello carol|" + me() + "||carol@x.test|alice|||"});
    EXPECT_EQ(server.linesOf("BUDDYINFO"), QStringList{"BUDDYINFO|carol@x.test|alice@x.test|pw|||"});
    server.sendTCP("");   // nothing more: the server's success closes the window
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !w.form.isVisible(); }, 3000));
}

// Here start() runs without a logon, so the send fails on the spot. The failure must end in a
// single box and not start another try through the server.
TEST_F(MessageTest, NotLoggedOnGivesOneBoxAndNoLoop) {
    start();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBox->setPlainText("anyone?");
    // Set before the click, because the click raises the box. While the box stays unanswered, the
    // engine has to carry on without asking again.
    windows.holdAnswers = true;
    w.form.SendBtn_Click();
    platform::DoEvents();
    EXPECT_EQ(windows.shown.filter("Message Not Sent").size(), 1);
    EXPECT_TRUE(w.form.isVisible());                    // the draft survives
    EXPECT_EQ(w.form.SendBox->toPlainText(), "anyone?");
    EXPECT_TRUE(w.form.SendBtn->isEnabled());
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
}

// Nothing is typed before the click, so the window must refuse with a box and leave no send
// pending that would wait for an outcome.
TEST_F(MessageTest, EmptyTextAndLinkAreRefused) {
    logOnWithBob();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBtn_Click();
    EXPECT_EQ(windows.shown.last(), "MsgBox(OK,Cant Send Empty Message,Cant Send Empty Message)");
    EXPECT_EQ(w.form.PendingSends(), 0);
}

// Outcomes are handed straight to the engine while the window holds an unsent draft. A wrongly
// matched success would close the window, and a wrongly matched failure would send something
// through the server.
TEST_F(MessageTest, AnOutcomeOfAnotherSendLeavesTheWindowAlone) {
    logOnWithBob();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.SendBox->setPlainText("draft");
    // An automatic reply's outcome: no window sent it.
    engine->ZorReceiver_SendOutcome("BUDDY_MSG_DIRECT", "ZOR_SEND_OK",
                                    "BUDDYMSG|I'm away|" + me() + "||bob@x.test|alice|||", "");
    // The failure names bob, the very address this window writes to, so the address alone must not
    // be enough to claim an outcome.
    engine->ZorReceiver_SendOutcome("BUDDY_MSG_DIRECT", "ZOR_SEND_FAIL", "ERR:Connection Timed Out", "bob@x.test");
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(w.form.SendBox->toPlainText(), "draft");
    EXPECT_TRUE(server.linesOf("BUDDYMSG").isEmpty());
}

TEST_F(MessageTest, ThreeTickedRecipientsGoTwoSecondsApartAndTheWindowClosesAfterTheThird) {
    // These override or extend the fixture's list of one and must be saved before logOnWithBob()
    // starts the engine.
    save("NBuddys", "3");
    save("Buddy1", "OFFLINE|carol@x.test|Carol|Jones|cj|False||True|True|n.wav|False|c.wav|||\n");
    save("Buddy2", "OFFLINE|dan@x.test|Dan|Ray|dan|False||True|True|n.wav|False|c.wav|||\n");
    logOnWithBob();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    w.form.OtherBtn_Click();
    EXPECT_EQ(w.form.NameBox->text(), "Multi-Msg");
    for (int i = 0; i < w.form.OtherListBox->count(); ++i) w.form.OtherListBox->item(i)->setCheckState(Qt::Checked);
    w.form.SendBox->setPlainText("to all\nof you");
    w.form.SendBtn_Click();
    // Where each line arrived, step by step: bob is placed at the peer, carol and dan go through the server.
    const auto arrived = [&] {
        // Peer lines are listed before server lines whatever their real order. That fits here
        // because bob, the only one placed at the peer, is also the first to be served. Counting
        // BUDDYMSG as field 0, the recipient is field 10.
        QStringList where;
        for (const QString& l : peer.linesOf("BUDDYMSG")) where << "peer:" + l.section('|', 10, 10);
        for (const QString& l : server.linesOf("BUDDYMSG")) where << "server:" + l.section('|', 10, 10);
        return where;
    };
    const QStringList expected{"peer:bob@x.test", "server:carol@x.test", "server:dan@x.test"};
    QStringList captions;
    for (int i = 0; i < 3; ++i) {
        captions << w.form.SendCaption->text();
        // The condition is never true, so this pumps events for the full 100 ms and a line sent
        // too early would show up in the next check.
        platform::DoEventsUntil([] { return false; }, 100);   // what is on its way arrives
        EXPECT_EQ(arrived(), expected.mid(0, i)) << "before step " << i + 1;   // none goes before its step
        // Sends are paced by the fake clock, so each two-second jump releases one recipient. With
        // i = 1, only bob's line is there before the jump, and bob's and carol's after it.
        platform::clock().advance(2000);
        EXPECT_TRUE(platform::DoEventsUntil([&] { return arrived().size() > i; }, 3000));
        EXPECT_EQ(arrived(), expected.mid(0, i + 1)) << "after step " << i + 1;
    }
    EXPECT_EQ(captions.size(), 3);
    ASSERT_TRUE(server.waitForLine("BUDDYMSG", 3000, 2));   // carol and dan are not placed: the server carries them
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG"));
    // Several recipients get the text as typed.
    EXPECT_TRUE(peer.linesOf("BUDDYMSG").value(0).startsWith("BUDDYMSG|to all\r\nof you|"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !w.form.isVisible(); }, 3000));
}

TEST_F(MessageTest, ApplicationStringsGoToThePeerAndTheirOutcomeIsRaised) {
    logOnWithBob();
    engine->SendZorStrings(ZorEngine::TCP, false, "bob@x.test", {"a", "b"});
    ASSERT_TRUE(peer.waitForLine("ZORSTRING"));
    // The sender's address and nick come first, then the strings "a" and "b". Unlike a message
    // line, it does not name the recipient.
    EXPECT_EQ(peer.linesOf("ZORSTRING"), QStringList{"ZORSTRING|alice@x.test|alice|a|b||||"});
    // The host event follows the outcome, not the delivery, so it needs a wait of its own after
    // the peer has the line.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("OutComeForSendZorStrings").isEmpty(); }, 3000));
    EXPECT_EQ(hostEventsNamed("OutComeForSendZorStrings"),
              QStringList{"OutComeForSendZorStrings(bob@x.test,bobby,0,1)"});
}

TEST_F(MessageTest, AConversationLineFailingDirectGoesThroughTheServerAsTyped) {
    // Saved before the logon so that the engine opens a conversation window, which takes slot 1,
    // instead of the standard one.
    save("UseMSend", "True");
    logOnWithBob();
    peer.stopListening();
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ASSERT_EQ(windows.msgForms.size(), 1);
    EXPECT_EQ(windows.msgForms.last().slot, 1);
    // Returns the slot number and not just yes or no, and the address is matched without regard to
    // case.
    EXPECT_EQ(engine->IsMSendOpen("BOB@x.test"), 1);
    OpenMsgForm w(engine.get(), windows.msgForms.last());
    EXPECT_TRUE(w.form.txtDialog->toPlainText().startsWith("IM Session with bobby <bob@x.test> at 07/04/26 03:07 pm"));
    w.form.txtSend->setPlainText("see you");
    w.form.btnMSend_Click();
    // The typing box is emptied at the click, before the direct attempt has failed. The retry
    // through the server must therefore work from a kept copy of the text.
    EXPECT_TRUE(w.form.txtSend->toPlainText().isEmpty());
    ASSERT_TRUE(server.waitForLine("BUDDYMSG", 20000));
    EXPECT_TRUE(server.linesOf("BUDDYMSG").value(0).startsWith("BUDDYMSG|see you|"));
    w.form.close();
    // Closing the window gives its slot back to the engine, and 0 means that no conversation is
    // open for the address.
    EXPECT_EQ(engine->IsMSendOpen("bob@x.test"), 0);
}

TEST_F(MessageTest, SlotsReuseTheLowestAndAllTakenGivesABox) {
    engine->setUseMultiSendWindow(true);
    // An empty address must not match the slots that are still free.
    EXPECT_EQ(engine->IsMSendOpen(""), 0);
    for (int i = 1; i <= 100; ++i) engine->ShowSendMessageForm("u" + QString::number(i) + "@x.test", "", "");
    EXPECT_EQ(engine->IsMSendOpen("u100@x.test"), 100);
    engine->ShowSendMessageForm("U7@x.test", "", "");
    EXPECT_EQ(windows.shown.last(), "MsgForm(7)");   // the open one comes back
    // Cleared so that the comparison below covers everything shown: the box alone, with no window
    // beside it.
    windows.shown.clear();
    engine->ShowSendMessageForm("late@x.test", "", "");
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Too Many Conversations,You have 100 conversation windows open\r"
                                         "Please close some of them first)"});
    // Frees slot 7 despite the different capitals. It is then the one free slot, so the next
    // conversation gets 7 and not 101.
    engine->ClearMSend("u7@X.test");
    engine->ShowSendMessageForm("late@x.test", "", "");
    EXPECT_EQ(engine->IsMSendOpen("late@x.test"), 7);
}
