// Arrivals: who is ignored or answered, whether a message shows at once or waits, rings, wireless and
// system messages, strangers and web visitors.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "ArrivalsFixture.h"
#include "EditionSkip.h"
#include "MessageFixture.h"
#include "MsgForm.h"
#include "PendingItem.h"
#include "ZorSockLink.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

namespace {

// A contact's record with its options: ignore, pop-up, play sound.
QString contact(const QString& state, const QString& email, bool ignore, bool popUp, bool sound,
                const QString& wireless = QString()) {
    // Index 22 is the last one written, so the list needs 23 entries. Those not set here stay
    // empty strings and still take their place in the joined record.
    QStringList f(23);
    f[0] = state;
    f[1] = email;
    f[4] = "bobby";
    f[5] = ignore ? "TRUE" : "False";
    f[6] = "Im Ignoring you";
    f[7] = popUp ? "TRUE" : "False";
    f[8] = sound ? "TRUE" : "False";
    f[9] = "bob.wav";
    f[22] = wireless;
    return BuddyRecord::Join(f, 2);
}

}  // namespace

// Calls the engine's receiver methods directly, with no socket in between, so what a message does
// depends only on the contact list, the own status, the host window and the stored log-on time
// that a test sets up first.
class IncomingTest : public ArrivalsFixture {
protected:
    void loggedOnSecondsAgo(int s) {
        // Counted back from the platform clock, not the system's, so the age stays exact when a
        // test moves that clock.
        store().save("ZorXKLD", "Settings", "LastLogonTime",
                     platform::clock().now().addSecs(-s).toString("MM/dd/yy HH:mm:ss"));
    }
    void arrive(const QString& from, const QString& text, const QString& url = QString()) {
        engine->ZorReceiver_RcvdMessageFromBuddy(from, u"Bob", u"Smith", u"7/04/2026", u"3:07 p", text, url, u"bobby");
    }
    // With an empty contact list there is no queue 0 to ask for, so the count is 0.
    int queued() const { return n() ? int(queue(0).size()) : 0; }
};

TEST_F(IncomingTest, TheRulesOfAContactsMessage) {
    // The first fields set the scene for one arrival; the last four (shown, queued, event, sounds)
    // are what must come of it.
    struct Case {
        const char* what;
        QString record;
        Presence own;
        bool hostShown;
        int secondsSinceLogOn;
        bool incomingOpen;
        bool shown, queued, event;
        int sounds;
    };
    // A log-on 25 s old lets the window open and one 10 s old does not, so the quiet period ends
    // somewhere between. The contact's sound option alone decides nothing: the first row has it
    // off and the hidden host still sounds once, the second has it on and the queued message is
    // silent. An ignored contact's message is neither shown nor queued, yet the host still gets
    // its event.
    const Case cases[] = {
        {"hidden host: sound and queue", contact("AVAIL", "bob@x.test", false, false, false), AVAIL, false, 60,
         false, false, true, true, 1},
        {"shown, no pop-up: queued silently", contact("AVAIL", "bob@x.test", false, false, true), AVAIL, true, 60,
         false, false, true, true, 0},
        {"shown, pop-up, quiet period over: shown", contact("AVAIL", "bob@x.test", false, true, true), AVAIL, true,
         25, false, true, false, true, 1},
        {"shown, pop-up, 10 s after log-on: queued", contact("AVAIL", "bob@x.test", false, true, false), AVAIL,
         true, 10, false, false, true, true, 0},
        {"another message open: queued", contact("AVAIL", "bob@x.test", false, true, false), AVAIL, true, 60, true,
         false, true, true, 0},
        {"away: queued", contact("AVAIL", "bob@x.test", false, true, false), AWAY, true, 60, false, false, true,
         true, 0},
        {"busy: queued", contact("OFFLINE", "bob@x.test", false, true, false), DND, true, 60, false, false, true,
         true, 0},
        {"ignored: neither", contact("AVAIL", "bob@x.test", true, true, true), AVAIL, true, 60, false, false, false,
         true, 0},
    };
    // The engine, the window log and the session live on from row to row, so each row sets all it
    // depends on before the message arrives.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setList({c.record});
        windows.shown.clear();
        // An incoming window left open by one row would make the next row queue its message, which
        // is the rule of the row "another message open".
        windows.closeStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
        if (c.incomingOpen) windows.openStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
        events->events.clear();
        played.clear();
        ZorSockLink::instance().session.myStatus = c.own;
        engine->setVisible(c.hostShown);
        loggedOnSecondsAgo(c.secondsSinceLogOn);
        arrive("bob@x.test", "hello");
        // The second edition shows a contact's message in a conversation, never in the incoming window.
        const QRegularExpression window(modZorSock::SecondEdition() ? "^MsgForm\\(" : "^IncomingMsgForm\\(");
        // The ^ in the pattern matters: without it "MsgForm(" would also match "IncomingMsgForm("
        // and "TrayMsgForm(".
        EXPECT_EQ(!windows.shown.filter(window).isEmpty(), c.shown);
        EXPECT_EQ(queued() == 1, c.queued);
        EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy").size(), c.event ? 1 : 0);
        EXPECT_EQ(played.size(), c.sounds);
        // Holds in each row, the ignored one included: the last sender is noted whether or not the
        // message is kept.
        EXPECT_EQ(engine->LastIncomingSenderName(), "bobby");
    }
}

TEST_F(IncomingTest, RingsRingOnlyForAContactWhoMayDisturb) {
    struct Case {
        const char* what;
        QString record;
        Presence own;
        bool rings;
    };
    // In the last row the list holds only carol while the ring comes from bob, which makes bob the
    // stranger.
    const Case cases[] = {
        {"a contact, available", contact("AVAIL", "bob@x.test", false, false, false), AVAIL, true},
        {"an ignored contact", contact("AVAIL", "bob@x.test", true, false, false), AVAIL, false},
        {"while away", contact("AVAIL", "bob@x.test", false, false, false), AWAY, false},
        {"while busy", contact("AVAIL", "bob@x.test", false, false, false), DND, false},
        {"a stranger", contact("AVAIL", "carol@x.test", false, false, false), AVAIL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setList({c.record});
        // The stranger's ring may end up here, and the check below reads the first item, so
        // nothing may be left from an earlier row.
        engine->contacts().AnonQueue.clear();
        windows.shown.clear();
        events->events.clear();
        played.clear();
        ZorSockLink::instance().session.myStatus = c.own;
        // The ring mark travels in the place of the message's URL; the text is an ordinary one.
        arrive("bob@x.test", "ring ring", "INCOMING_RING");
        EXPECT_EQ(windows.shown.filter("frmRing").size(), c.rings ? 1 : 0);
        EXPECT_EQ(played.filter("Phone.wav").size(), c.rings ? 1 : 0);
        if (c.rings) {
            EXPECT_EQ(windows.shown.filter("frmRing").value(0), "frmRing(IN,bob@x.test,bobby,ring ring)");
            // The filter matches part of a name, so it rules out both the buddy and the anonymous
            // message event: a ring that rang is not also reported as a message.
            EXPECT_TRUE(events->events.filter("RcvdMessage").isEmpty());
            continue;
        }
        // Not rung: the message rules keep it as a message, without its ring mark.
        const QStringList q = n() && key(0) == "bob@x.test" ? queue(0) : engine->contacts().AnonQueue;
        // An ignored contact's message is not queued at all, and first() needs a list that is not
        // empty. For the stranger key(0) is carol, so the anonymous queue is the one looked at.
        if (!q.isEmpty()) {
            EXPECT_TRUE(PendingItem::Field(PendingItem::Split(q.first()), 8).isEmpty());
        }
    }
}

TEST_F(IncomingTest, StrangersWirelessAndSystemMessages) {
    setList({contact("AVAIL", "bob@x.test", false, true, false, "555@pager.test")});
    // This sender is not in the list, so the message goes to the anonymous queue and label, the
    // last sender gets the prefix "Unknown: ", and the host hears the anonymous event.
    engine->ZorReceiver_RcvdMessageFromBuddy(u"[Email] a@b.c", u"", u"", u"d", u"t", u"mail", u"", u"");
    EXPECT_EQ(engine->contacts().AnonQueue.size(), 1);
    EXPECT_EQ(engine->lblAnon->text(), "[Email] a@b.c");
    EXPECT_EQ(engine->LastIncomingSenderName(), "Unknown: [Email] a@b.c");
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromAnonymous").size(), 1);

    // Wireless without wireless delivery: nothing at all.
    engine->setHasWirelessDelivery(false);
    events->events.clear();
    // The literal is split because a hex escape takes every hex digit that follows: "\x06b" would
    // be the single character 0x6B, the letter k.
    engine->ZorReceiver_RcvdWirelessMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"d", u"t", u"a\x06" u"b",
                                                     u"555@pager.test", u"bobby", u"evil@elsewhere.test");
    EXPECT_TRUE(events->events.isEmpty());
    EXPECT_EQ(queued(), 0);
    // The second edition drops a contact's wireless message also with delivery on (the edition rows).
    if (!modZorSock::SecondEdition()) {
        engine->setHasWirelessDelivery(true);
        engine->ZorReceiver_RcvdWirelessMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"d", u"t", u"a\x06" u"b",
                                                         u"555@pager.test", u"bobby", u"evil@elsewhere.test");
        ASSERT_EQ(queued(), 1);   // the host is hidden
        const QStringList item = PendingItem::Split(queue(0).first());
        // The character 0x06 inside the text has become a line break by the time the item is
        // queued.
        EXPECT_EQ(PendingItem::Field(item, 7), "a\r\nb");
        EXPECT_EQ(PendingItem::Field(item, 10), "evil@elsewhere.test");
    }

    // The system: shown 40 s after the log-on, queued 10 s after it.
    loggedOnSecondsAgo(40);
    windows.shown.clear();
    engine->ZorReceiver_RcvdMsgFromSystem(u"ops@x.test", u"Op", u"S", u"d", u"t", u"maintenance", u"");
    EXPECT_EQ(windows.shown.filter("IncomingMsgForm").size(), 1);
    // With this window still open the next message could be queued for that reason; closed, only
    // the 10 s since the log-on can hold it back.
    windows.closeStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
    loggedOnSecondsAgo(10);
    engine->ZorReceiver_RcvdMsgFromSystem(u"ops@x.test", u"Op", u"S", u"d", u"t", u"maintenance", u"");
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);
    // Both system messages raise their event, the one shown and the one queued.
    EXPECT_EQ(events->eventsNamed("RcvdMsgFromSystem").size(), 2);

    // A web visitor waits on the anonymous line.
    engine->ZorReceiver_RcvdWebIMRequest("[WEB:4321]", "Visitor");
    // The e-mail stranger from the start of the test is still waiting, so the visitor makes two.
    EXPECT_EQ(engine->contacts().AnonQueue.size(), 2);
    EXPECT_EQ(events->eventsNamed("RcvdWebIMRequest"), QStringList{"RcvdWebIMRequest([WEB:4321],Visitor)"});
    // A server box shows at once; a system text does nothing.
    windows.shown.clear();
    engine->ZorReceiver_RcvdMsgBox("Notice", "Hello all");
    engine->ZorReceiver_RcvdTextMsgFromSystem({"x"});
    // Comparing the whole list also proves that the system text opened no window.
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Notice,Hello all)"});
}

TEST_F(IncomingTest, AnOpenConversationTakesTheMessageEvenWhileAway) {
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition also tells the host of it";
    engine->setUseMultiSendWindow(true);
    setList({contact("AVAIL", "bob@x.test", false, true, false)});
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ZorSockLink::instance().session.myStatus = AWAY;
    // Opening the conversation was logged too; cleared, the list holds only what the message
    // causes.
    windows.shown.clear();
    arrive("BOB@x.test", "in the window");
    EXPECT_EQ(windows.shown, QStringList{"PostToMsgForm(1,in the window,bobby)"});
    EXPECT_EQ(queued(), 0);
    EXPECT_TRUE(events->eventsNamed("RcvdMessageFromBuddy").isEmpty());
}

TEST_F(MessageTest, AMessageForAMinimisedHostBlinksAndWaitsForTheTray) {
    SKIP_WITHOUT("single-recipient message windows");
    logOnWithBob();
    engine->setUseTrayIcon(true);
    engine->setPopUpNotify(true);
    // Two separate pixmaps have different cache keys, which is how the tray pictures are told
    // apart below.
    engine->MsgImage = QPixmap(3, 3);
    engine->MsgBlinkImage = QPixmap(4, 4);
    engine->showMinimized();
    zortest::FakePeer sender;
    ASSERT_TRUE(sender.connectTo("127.0.0.1", ZorSockLink::instance().session.listenerPort));
    const QString port = QString::number(peer.listenerPort());
    // The line comes in over a real connection to the engine's listener, and names the other
    // peer's port as bob's.
    sender.write(("BUDDYMSG|Hello there|bob@x.test|Bob|Smith|127.0.0.1|" + port +
                  "|7/04/2026|3:07 p||alice@x.test|bobby|||\n").toUtf8());
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdMessageFromBuddy").isEmpty(); }, 3000));
    EXPECT_EQ(hostEventsNamed("RcvdMessageFromBuddy"),
              QStringList{"RcvdMessageFromBuddy(bob@x.test,Bob,Smith,7/04/2026,3:07 p,Hello there,,bobby)"});
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
    EXPECT_TRUE(server.linesOf("BUDDYINFO").contains("BUDDYINFO|bob@x.test|alice@x.test|pw|||"));

    QList<qint64> trays;
    for (int i = 0; i < 4; ++i) {
        // Each half second on the clock swaps the picture, so four steps give message, blink,
        // message, blink.
        platform::clock().advance(500);
        trays << trayPicture();
    }
    const qint64 a = engine->MsgImage.cacheKey(), b = engine->MsgBlinkImage.cacheKey();
    EXPECT_EQ(trays, (QList<qint64>{a, b, a, b}));
    // One notice for the message, not one for each blink.
    EXPECT_EQ(windows.shown.filter("TrayMsgForm"), QStringList{"TrayMsgForm(You have a message from bobby)"});

    engine->TrayDblClick();
    EXPECT_EQ(windows.shown.filter("IncomingMsgForm").value(0),
              "IncomingMsgForm(bobby,bob@x.test,7/04/2026,3:07 p,Hello there,)");
    windows.closeStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
    // Nothing is pending any more, so within one more blink interval the timer has stopped and the
    // tray is back to its online picture.
    platform::clock().advance(500);
    EXPECT_FALSE(engine->PendMsgTimer.isActive());
    EXPECT_EQ(trayPicture(), engine->BuddyOnlineImage.cacheKey());
}

TEST_F(MessageTest, AwayAnswersOnceInFiveMinutesAndAnOpenDraftSurvives) {
    SKIP_WITHOUT("single-recipient message windows");
    logOnWithBob();
    // bob is available for the away answer.
    engine->contacts().setRecord(0, "AVAIL|bob@x.test|Bob|Smith|bobby|False|Im Ignoring you|True|True|n.wav|False|"
                                    "c.wav|||\n");
    engine->ChangeMyStatus(AWAY);
    // The status change completes in the event loop; a message handled before that would not find
    // the user away.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->ZorSocketSend().MyStatus() == AWAY; }, 3000));
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ZorXQEN::MsgForm form(engine.get());
    form.Fill(windows.msgForms.last());
    form.show();
    form.SendBox->setPlainText("my draft");
    // Both messages arrive at the same clock time, so the second falls inside the five minutes of
    // the first answer.
    for (int i = 0; i < 2; ++i)
        engine->ZorReceiver_RcvdMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"7/04/2026", u"3:07 p", u"hi",
                                                 u"", u"bobby");
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG"));
    // Gives a wrongly sent second answer the chance to arrive before the lines are counted.
    platform::DoEvents();
    EXPECT_EQ(peer.linesOf("BUDDYMSG"),
              QStringList{"BUDDYMSG|I'm away from my PC at the moment ...|" + me() + "||bob@x.test|alice|||"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.SendBox->toPlainText(), "my draft");
    // 5 * 60 * 1000 is 300000 ms, exactly five minutes after the first answer: at the limit itself
    // an answer is due again.
    platform::clock().advance(5 * 60 * 1000);
    engine->ZorReceiver_RcvdMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"7/04/2026", u"3:07 p", u"again",
                                             u"", u"bobby");
    // The first answer is still among the peer's lines, so the wait is for two in all.
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG", 3000, 2));
}
