// The notification-area icon: the picture and tool tip of each state, the flashing of the log-on, the message
// pictures, the tray window that owns the icon and turns its gestures into the engine's calls.
#include <gtest/gtest.h>

#include <QLabel>

#include "DesktopXQENWindows.h"
#include "EditionSkip.h"
#include "MessageFixture.h"
#include "PendingItem.h"
#include "TrayForm.h"
#include "platform/Clock.h"
#include "platform/Wait.h"

namespace {

const QString AliceTip = "ZorMessenger <alice@x.test>";

QString authItem(const QString& from) {
    return PendingItem::Make({"AUTHADD", from, "nick", "First", "Last", "7/04/2026", "3:07 p", "please"});
}

}  // namespace

class TrayStatesTest : public MessageTest {
protected:
    // The engine's own desktop windows in place of the fake (the engine keeps them; the stop still reaches them).
    ZorXQEN::DesktopXQENWindows& useDesktop() {
        // With no windows set, the engine falls back to its own desktop windows. The cast is to a
        // reference, so another type would throw here instead of giving a null pointer.
        engine->setWindows(nullptr);
        return dynamic_cast<ZorXQEN::DesktopXQENWindows&>(engine->windows());
    }
    // Moves the clock in steps of 500 ms and notes the picture's cache key after each, giving one
    // entry per step in order of time.
    QList<qint64> trayOverTicks(int ticks) {
        QList<qint64> seen;
        for (int i = 0; i < ticks; ++i) {
            platform::clock().advance(500);
            seen << trayPicture();
        }
        return seen;
    }
};

TEST_F(TrayStatesTest, TheLogOnFlashesUntilTheWelcomeThenEachPresenceHasItsPicture) {
    ZorXQEN::DesktopXQENWindows& desktop = useDesktop();
    engine->settings().EnableAutoResp = false;   // no reason asked on the way
    engine->GOZor();
    platform::clock().advance(500);
    EXPECT_EQ(trayPicture(), engine->I1Image.cacheKey());   // the tray window is there with the first frame
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The timer has to be running before the clock moves on, or the step below would pass without
    // the animation.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->tmrLogOn.isActive(); }, 3000));
    platform::clock().advance(500);   // the log-on animation's first step sets the flashing going
    ASSERT_TRUE(engine->tmrFlashTray.isActive());
    const qint64 i1 = engine->I1Image.cacheKey(), i2 = engine->I2Image.cacheKey();
    // The flashing may stand at either frame by now, so each tick is compared with the picture
    // before it and not with a fixed sequence.
    qint64 before = trayPicture();
    for (qint64 now : trayOverTicks(4)) {
        EXPECT_EQ(now, before == i1 ? i2 : i1);
        before = now;
    }

    server.sendTCP("LOGON|OK|Welcome|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_FALSE(engine->tmrFlashTray.isActive());
    EXPECT_EQ(trayPicture(), engine->BuddyOnlineImage.cacheKey());
    EXPECT_EQ(engine->Tray().toolTip, AliceTip);

    // One row per presence: the menu handler that chooses it and the engine's picture expected for
    // it, both as member pointers so that a single loop can run them all.
    struct Step {
        const char* name;
        void (ZorEngine::*choose)();
        const QPixmap ZorEngine::*picture;
    };
    const Step steps[] = {
        {"away", &ZorEngine::mnuTrayAway_Click, &ZorEngine::BuddyAwayImage},
        {"busy", &ZorEngine::mnuTrayDND_Click, &ZorEngine::BuddyDNDImage},
        {"available", &ZorEngine::mnuTrayAvailable_Click, &ZorEngine::BuddyOnlineImage},
        {"offline", &ZorEngine::mnuTrayOffline_Click, &ZorEngine::BuddyOffLineImage},
    };
    for (const Step& s : steps) {
        (engine.get()->*s.choose)();
        // The picture is waited for, as it need not have changed when the handler returns.
        ASSERT_TRUE(platform::DoEventsUntil(
            [&] { return trayPicture() == (engine.get()->*s.picture).cacheKey(); }, 3000)) << s.name;
        EXPECT_EQ(engine->Tray().toolTip, AliceTip) << s.name;
        // The tray itself shows what the engine asked for.
        ASSERT_NE(desktop.trayForm(), nullptr);
        EXPECT_TRUE(desktop.trayForm()->Tray.Shown()) << s.name;
        // The engine's record of the tray and the real icon are two things; both must hold the
        // same picture and tip.
        EXPECT_EQ(desktop.trayForm()->Tray.Picture().cacheKey(), trayPicture()) << s.name;
        EXPECT_EQ(desktop.trayForm()->Tray.ToolTip(), AliceTip) << s.name;
    }
    EXPECT_FALSE(engine->tmrFlashTray.isActive());
}

// From a picture that is neither frame, the first tick gives I1 and the next I2, so the flashing
// needs no preparation by its caller.
TEST_F(TrayStatesTest, FlashingFromAnyOtherPictureShowsTheFirstFrameFirst) {
    engine->SetTrayImage(engine->BuddyOffLineImage);
    engine->tmrFlashTray_Timer();
    EXPECT_EQ(trayPicture(), engine->I1Image.cacheKey());
    engine->tmrFlashTray_Timer();
    EXPECT_EQ(trayPicture(), engine->I2Image.cacheKey());
}

TEST_F(TrayStatesTest, WaitingMessagesTurnTheTrayWhileTheHostIsHidden) {
    SKIP_WITHOUT("single incoming-message window for contacts");
    logOnWithBob();
    ZorXQEN::DesktopXQENWindows& desktop = useDesktop();
    // Two pixmaps made here have different cache keys, whereas null pixmaps would both give 0 and
    // the turning could not be seen.
    engine->MsgImage = QPixmap(3, 3);
    engine->MsgBlinkImage = QPixmap(4, 4);
    engine->QueuePendingItem(PendingItem::Make({"BUDDYMSG", "bob@x.test", "Bob", "Smith", "7/04/2026", "3:07 p",
                                                "Hello", "", "bobby"}),
                             "bob@x.test");
    const qint64 a = engine->MsgImage.cacheKey(), b = engine->MsgBlinkImage.cacheKey();
    QList<qint64> onTray;
    for (int i = 0; i < 4; ++i) {
        platform::clock().advance(500);
        onTray << desktop.trayForm()->Tray.Picture().cacheKey();
    }
    EXPECT_EQ(onTray, (QList<qint64>{a, b, a, b}));

    // A double click on the icon shows the message; the presence picture comes back.
    desktop.trayForm()->Tray.Activated(QSystemTrayIcon::DoubleClick);
    ASSERT_NE(desktop.Open(ZorXQENWindows::Kind::IncomingMsgForm), nullptr);
    qobject_cast<QWidget*>(desktop.Open(ZorXQENWindows::Kind::IncomingMsgForm))->close();
    // One more tick after the window is closed; by then the icon has to be back at the presence
    // picture.
    platform::clock().advance(500);
    EXPECT_EQ(desktop.trayForm()->Tray.Picture().cacheKey(), engine->BuddyOnlineImage.cacheKey());
}

TEST_F(TrayStatesTest, WithoutTheTraySwitchNothingReachesTheTrayButTheSystemPictureFollows) {
    ZorXQEN::DesktopXQENWindows& desktop = useDesktop();
    engine->setUseTrayIcon(false);
    start();
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // Long enough for several flashes, none of which may reach the tray.
    platform::clock().advance(2000);   // the log-on flashes
    server.sendTCP("LOGON|OK|Welcome|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_EQ(imgSys(), engine->BuddyOnlineImage.cacheKey());
    engine->mnuTrayAway_Click();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AWAY; }, 3000));
    EXPECT_EQ(imgSys(), engine->AwayImage.cacheKey());
    // Calling the timer's handler by hand shows that the switch holds there too, and not just
    // because the timer is idle.
    engine->tmrFlashTray_Timer();

    EXPECT_FALSE(engine->Tray().shown);
    EXPECT_TRUE(engine->Tray().toolTip.isEmpty());
    // Either there is no tray window at all or it has no icon; both satisfy the switch.
    EXPECT_TRUE(desktop.trayForm() == nullptr || !desktop.trayForm()->Tray.Shown());
}

TEST_F(TrayStatesTest, TheStopTakesTheIconAwayForGood) {
    startAndLogOn();
    ZorXQEN::DesktopXQENWindows& desktop = useDesktop();
    // Puts an icon on the new desktop windows first, as the stop would otherwise have nothing to
    // take away.
    engine->SetTrayImage(engine->BuddyOnlineImage);
    ASSERT_TRUE(desktop.trayForm()->Tray.Shown());
    engine->StopZor();
    EXPECT_FALSE(engine->Tray().shown);
    EXPECT_FALSE(desktop.trayForm()->Tray.Shown());
    // Gives timers left over from the session time to fire; none of them may bring the icon back.
    platform::clock().advance(5000);
    EXPECT_FALSE(engine->Tray().shown);
    EXPECT_FALSE(desktop.trayForm()->Tray.Shown());
}

// ---- The tray window on its own.

TEST_F(TrayStatesTest, TheToolTipShowsItsFirst63Characters) {
    ZorXQEN::TrayForm form(engine.get());
    for (int length : {0, 27, 62, 63, 64, 200}) {
        // "ZorMessenger <" and ">" take 15 characters, so length - 15 letters fill the tip up: 27
        // gives 12 letters. For 0 the 15 characters are cut away by left(). At 64 the closing
        // bracket is the character that is lost.
        const QString tip = QString("ZorMessenger <%1>").arg(QString(std::max(length - 15, 0), 'a')).left(length);
        form.SetTrayToolTip(tip);
        EXPECT_EQ(form.Tray.ToolTip(), tip.left(63)) << length;
    }
}

TEST_F(TrayStatesTest, ATipBeforeAnyPictureAddsTheIconThatThePictureThenChanges) {
    ZorXQEN::TrayForm form(engine.get());
    // No picture has been set yet, and the tip alone must already make the icon appear; the
    // picture that follows goes onto the same icon.
    form.SetTrayToolTip(AliceTip);
    EXPECT_TRUE(form.Tray.Shown());
    form.SetTrayImage(engine->I1Image);
    EXPECT_TRUE(form.Tray.Shown());
    EXPECT_EQ(form.Tray.Picture().cacheKey(), engine->I1Image.cacheKey());
    form.SetTrayToolTip("ZorMessenger (No Presence Yet)");   // at once, on the icon shown
    EXPECT_EQ(form.Tray.ToolTip(), "ZorMessenger (No Presence Yet)");
    form.DeleteTrayImage();
    EXPECT_FALSE(form.Tray.Shown());
}

TEST_F(TrayStatesTest, TheIconsGesturesAreTheEnginesTrayCalls) {
    ZorXQEN::TrayForm form(engine.get());
    // A value planted to be cleared: the engine empties it when its tray double click runs, which
    // shows that the gesture got through.
    engine->LastTrayNoticeSender = "bobby";
    form.Tray.Activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(engine->LastTrayNoticeSender.isEmpty());   // the engine's tray double click ran

    form.Tray.Activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(windows.shown.filter("TrayMenu").isEmpty()) << "not registered yet";
    startAndLogOn();
    ASSERT_TRUE(engine->Registered());
    form.Tray.Activated(QSystemTrayIcon::Context);
    EXPECT_EQ(windows.shown.filter("TrayMenu"), QStringList{"TrayMenu"});
}

// The first double click opens the request form for the first item, and the fake window sends a
// second double click from within that call. It is ignored, so one form is shown and one item
// stays queued. Without the guard the nested call would take the second item as well.
TEST_F(TrayStatesTest, AGestureWhileTheLastOneIsStillAnsweredDoesNothing) {
    ZorXQEN::TrayForm form(engine.get());
    engine->contacts().SysQueue << authItem("c@x.test") << authItem("d@x.test");
    int nested = 0;
    windows.authReqForm = [&](const ZorXQENWindows::AuthReqFill&) {
        // The counter lets the nested gesture happen once, so the callback cannot go on calling
        // itself.
        if (nested++ == 0) form.Tray_DblClick();   // the window that opens lets another gesture through
    };
    form.Tray_DblClick();
    EXPECT_EQ(windows.shown.filter("AuthReqForm").size(), 1);
    EXPECT_EQ(engine->contacts().SysQueue.size(), 1);
    form.Tray_DblClick();   // the guard is down again
    EXPECT_TRUE(engine->contacts().SysQueue.isEmpty());
}
