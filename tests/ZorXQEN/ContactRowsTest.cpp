// The mouse on the contact rows: double-clicks, the right button, the half-second hold and the drop.
#include <gtest/gtest.h>

#include <QLabel>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "ArrivalsFixture.h"
#include "EditionSkip.h"
#include "PendingItem.h"
#include "RowMouse.h"
#include "platform/Clock.h"
#include "platform/Drag.h"

// A drag the engine starts reaches the hook set here, so a test can read what was dragged without
// a real drag and drop session. The hold runs on the platform clock, which the tests move by hand;
// no test waits half a second.
class ContactRowsTest : public ArrivalsFixture {
protected:
    QStringList dragged;
    void SetUp() override {
        ArrivalsFixture::SetUp();
        platform::setStartDragHook(
            [this](QWidget*, const QString& format, const QString& text) { dragged << format + ":" + text; });
    }
    // The hook holds a pointer to this test, so it is taken out first; left in, a later drag would
    // write into a test object that is gone.
    void TearDown() override {
        platform::setStartDragHook({});
        ArrivalsFixture::TearDown();
    }
    // Every item comes from bob and differs only in its text, so the text is what tells two queued
    // items apart.
    static QString item(const QString& text) {
        return PendingItem::Make({"BUDDYMSG", "bob@x.test", "Bob", "Smith", "d", "t", text, "", "bobby"});
    }
    // Bob with his details for the host's events.
    static QString bob(const QString& state) {
        QStringList f = BuddyRecord(rec(state, "bob@x.test", "bobby", "False", "555@pager.test")).range(1, 23);
        f[2] = "Bob";
        f[3] = "Smith";
        f[13] = "10.0.0.9";
        f[14] = "2.1";
        f[15] = "App";
        f[16] = "Dev";
        return BuddyRecord::Join(f, 2);
    }
};

TEST_F(ContactRowsTest, TheRightButtonTellsTheHostOrOpensTheMenuOfAWaitingContact) {
    setList({bob("AWAY"), rec("AUTH", "wait@x.test", "wait")});
    // Rows are looked up by address after the list is set; the order given to setList need not be
    // the order of the rows.
    const int b = engine->FindBuddy("bob@x.test"), w = engine->FindBuddy("wait@x.test");
    engine->Buddy_MouseUp(b, 1, 0, 10, 20);   // the left button counts for nothing here
    // The event carries the contact's state as a number, 1 for AWAY here and 0 for AVAIL in the
    // tests below, and ends with the mouse position exactly as passed in.
    engine->BuddyStat_MouseUp(b, 2, 0, 30, 45);
    EXPECT_EQ(events->eventsNamed("BuddyRightClick"),
              QStringList{"BuddyRightClick(bob@x.test,Bob,Smith,bobby,1,10.0.0.9,2.1,App,Dev,30,45)"});
    // Emptied so that the next check speaks for the waiting contact alone and not for bob's event.
    events->events.clear();
    engine->Buddy_MouseUp(w, 2, 0, 30, 45);
    EXPECT_TRUE(events->eventsNamed("BuddyRightClick").isEmpty());
}

TEST_F(ContactRowsTest, ADoubleClickShowsTheOldestItemFirstElseTellsTheHost) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    setList({bob("AVAIL")});
    // Two items need two clicks with the window closed in between: the first click leaves one in
    // the queue, the click on the open window leaves it there, and the last one empties it.
    setQueue(0, {item("first"), item("second")});
    engine->Buddy_DblClick(0);
    EXPECT_EQ(windows.shown.filter("IncomingMsgForm").value(0).contains("first"), true);
    EXPECT_EQ(queue(0).size(), 1);
    // With the incoming-message window open, nothing happens.
    engine->Buddy_DblClick(0);
    EXPECT_EQ(queue(0).size(), 1);
    windows.closeStandIn(ZorXQENWindows::Kind::IncomingMsgForm);
    // The icon takes from the same queue as the caption, so the second item comes out here.
    engine->BuddyStat_DblClick(0);
    EXPECT_TRUE(queue(0).isEmpty());
    // As long as an item is waiting or its window is open, the host hears nothing of the clicks.
    EXPECT_TRUE(events->events.filter("DblClick").isEmpty());

    // With the queue empty and the window still open from the last item, both parts do report to
    // the host, under different event names but with the same details.
    engine->Buddy_DblClick(0);
    engine->BuddyStat_DblClick(0);
    EXPECT_EQ(events->events.filter("DblClick"),
              (QStringList{"BuddyCaptionDblClick(bob@x.test,Bob,Smith,bobby,0,10.0.0.9,2.1,App,Dev,555@pager.test)",
                           "BuddyIconDblClick(bob@x.test,Bob,Smith,bobby,0,10.0.0.9,2.1,App,Dev,555@pager.test)"}));
}

TEST_F(ContactRowsTest, ADoubleClickOnAWaitingContactAsksAgain) {
    setList({rec("AUTH", "wait@x.test", "wait")});
    // Offline too: the request panel comes from the last step then.
    engine->Buddy_DblClick(0);
    EXPECT_EQ(windows.shown, QStringList{"AuthReqForm(2,wait,wait@x.test,)"});
    EXPECT_TRUE(events->events.filter("DblClick").isEmpty());
}

TEST_F(ContactRowsTest, AContactOfANetworkNotLoggedOnAsksToLogOn) {
    // The tag in front of the address, "[MSN]" here, picks the network that the question names.
    engine->session().NetNames = {{"ICQ", "ICQ"}, {"MSN", "MSN"}};
    setList({rec("OFFLINE", "[MSN] 1234", "pal")});
    // Set before the click, because the question, its answer and the windows that follow all
    // happen inside that one call.
    windows.questionAnswer = MsgBoxAnswer::Yes;
    engine->Buddy_DblClick(0);
    // Stops the test here if too few windows were shown, as the next line reads the first of them
    // by index.
    ASSERT_GE(windows.shown.size(), 2);
    EXPECT_EQ(windows.shown[0],
              "MsgBox(Y/N,Can't Send Message,Can't send message on the MSN\rnetwork, because you are not logged on "
              "to it.\r\rDo you want to log on to the MSN\rnetwork now ?)");
    // No ICQ entries stored: the member is sent to enter them.
    EXPECT_EQ(windows.shown.mid(1), (QStringList{"MsgBox(OK,UserID/Password Please,You must enter a UserID and "
                                                 "Password\rto log on to this network.)",
                                                 "PrefForm(OTHERNETS)"}));
    EXPECT_TRUE(events->events.filter("DblClick").isEmpty());
}

TEST_F(ContactRowsTest, AHeldCaptionIsDraggedAndItsDropNamesTheContact) {
    SKIP_WITHOUT("dragging of contacts");
    // Holding a caption starts a drag only with this setting on; the end of the test turns it off
    // to show that.
    engine->setUseBuddyDropTarget(true);
    setList({bob("AWAY"), rec("OFFLINE", "zed@x.test", "zed"), rec("AUTH", "wait@x.test", "wait")});
    const int b = engine->FindBuddy("bob@x.test");

    // A normal click: no drag.
    engine->Buddy_MouseDown(b, 1, 0, 0, 0);
    // 200 and 300 make the full half second since the press, so a hold still running would have
    // started a drag by then. The click in between is what ends it.
    platform::clock().advance(200);
    engine->Buddy_Click(b);
    platform::clock().advance(300);
    EXPECT_TRUE(dragged.isEmpty());

    // Held for half a second: dragged, even when the rows move meanwhile.
    engine->Buddy_MouseDown(b, 1, 0, 0, 0);
    platform::clock().advance(499);
    EXPECT_TRUE(dragged.isEmpty());
    // Zed coming on line can shift the rows under a hold that has 1 ms left, so the number in b
    // may no longer be bob's. The drag must therefore find its contact by address.
    engine->UpdateBuddyStatus("zed@x.test", "OFFLINE", "AVAIL", "");
    platform::clock().advance(1);
    EXPECT_EQ(dragged, QStringList{"application/x-zor-contact:bob@x.test"});
    EXPECT_EQ(list().MenuBuddyEmail, "bob@x.test");
    // Compared with a fresh lookup and not with b, since the row remembered for the drop has to be
    // the one bob is in now.
    EXPECT_EQ(list().MenuBuddyIndex, engine->FindBuddy("bob@x.test"));
    // The call passes no source and no contact, so the event can only name bob from what the hold
    // left in the engine.
    engine->imgDrop_DragDrop(nullptr, 0, 0);
    EXPECT_EQ(events->eventsNamed("BuddyWasDropped"), QStringList{"BuddyWasDropped(bob@x.test,bobby,1,10.0.0.9,App)"});

    // A waiting contact, and any contact without the drop target, is never dragged.
    dragged.clear();
    engine->Buddy_MouseDown(engine->FindBuddy("wait@x.test"), 1, 0, 0, 0);
    platform::clock().advance(600);
    // Zed is on line by now and not waiting for an answer, so the setting alone keeps him from
    // being dragged.
    engine->setUseBuddyDropTarget(false);
    engine->Buddy_MouseDown(engine->FindBuddy("zed@x.test"), 1, 0, 0, 0);
    platform::clock().advance(600);
    EXPECT_TRUE(dragged.isEmpty());
}

// Sends real Qt mouse and drag events to the row's parts, where the tests above call the engine's
// handlers directly; this covers the wiring between widget and handler.
TEST_F(ContactRowsTest, TheRowsAnswerTheMouse) {
    SKIP_WITHOUT("dragging of contacts");
    setList({bob("AVAIL")});
    engine->show();
    ContactRow::Part* caption = engine->Buddy[0];
    // The position is in pixels, while the host gets 60 and 75: fifteen units to the pixel.
    const QPointF at(4, 5);
    // Qt lists the button as held during its press and no longer at its release, so the last
    // argument differs between the two.
    const auto press = [&] { mouseOnPart(caption, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton); };
    const auto release = [&] { mouseOnPart(caption, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton); };
    press();
    release();
    EXPECT_EQ(events->eventsNamed("BuddyRightClick"),
              QStringList{"BuddyRightClick(bob@x.test,Bob,Smith,bobby,0,10.0.0.9,2.1,App,Dev,60,75)"});
    mouseOnPart(engine->BuddyStat[0], QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(events->events.filter("BuddyIconDblClick").size(), 1);

    // With the drop target: a right-click let go at once starts no drag; a held one does, and its drop is
    // taken by the drop target alone.
    engine->setUseBuddyDropTarget(true);
    press();
    release();
    // Well past the half second, so a hold that the release had failed to stop would show up in
    // the list.
    platform::clock().advance(600);
    EXPECT_TRUE(dragged.isEmpty());
    press();
    platform::clock().advance(500);
    EXPECT_EQ(dragged.size(), 1);
    // A widget tells Qt at the enter event whether it takes the data, so the enter is sent before
    // the drop, as in a real drag.
    const auto dropOn = [this](QMimeData& data) {
        QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(engine->imgDrop, &enter);
        QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(engine->imgDrop, &drop);
    };
    QMimeData other;
    // The right address but as plain text: the format decides whether a drop counts, not what the
    // data says.
    other.setText("bob@x.test");
    dropOn(other);
    EXPECT_TRUE(events->eventsNamed("BuddyWasDropped").isEmpty());
    QMimeData ours;
    // The same format the drag hook reported, so a drop made from it is accepted.
    ours.setData("application/x-zor-contact", "bob@x.test");
    dropOn(ours);
    EXPECT_EQ(events->eventsNamed("BuddyWasDropped"), QStringList{"BuddyWasDropped(bob@x.test,bobby,0,10.0.0.9,App)"});
}
