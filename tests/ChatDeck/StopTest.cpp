/*
 * Takes a main window through its ways of stopping and checks what is left behind: the stored
 * placement, IsRunning, the LOGOFF line at the server and the count in `ends`. Pauses run on the
 * platform clock, so a test moves through them with advance() and no pause runs out by itself. The
 * close button and closing the window stop in two steps, while the engine's exit stops at once. A
 * later start must then read the stored placement back.
 */
#include "HostFixture.h"

namespace {

using StopTest = HostTest;

TEST_F(StopTest, TheClosePauseSavesThePlacementSaysGoodbyeAndEnds) {
    frmMain& m = startLoggedOn(HostEdition::Plain);
    m.move(40, 60);
    saveHost("ShowCloseWindow", "FALSE");
    m.btnClose_Click();
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(setting("IsRunning"), "True");   // the first pause is still running
    platform::clock().advance(100);
    EXPECT_EQ(setting("IsRunning"), "False");
    // The placement is stored in twips, 15 to a pixel: top 60 * 15 = 900 and left 40 * 15 = 600.
    EXPECT_EQ(hostSetting("MainTop"), "900");
    EXPECT_EQ(hostSetting("MainLeft"), "600");
    EXPECT_EQ(hostSetting("MainWidth"), QString::number(m.width() * 15));
    EXPECT_EQ(hostSetting("MainHeight"), QString::number(m.height() * 15));
    EXPECT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_EQ(ends, 0);
    platform::clock().advance(150);
    EXPECT_EQ(ends, 1);
}

TEST_F(StopTest, EveryWayOutStopsTheSameWay) {
    const struct {
        const char* why;
        std::function<void(frmMain&)> leave;
        bool paused;
    } ways[] = {
        {"the engine's exit", [](frmMain& m) { emit m.ZorEngine1->UserWantsToExit(); }, false},
        {"closing the window", [](frmMain& m) { m.close(); }, true},
        {"the confirmation's close", [](frmMain& m) {
             m.btnClose_Click();
             ASSERT_TRUE(m.CloseForm);
             m.CloseForm->btnCloseProgram_Click();
         }, true},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.why);
        ends = 0;
        server.clearReceived();
        frmMain& m = startLoggedOn(HostEdition::Plain);
        w.leave(m);
        // 250 covers both pauses of a close, 100 + 150; the engine's exit must have ended without
        // the clock moving.
        if (w.paused) platform::clock().advance(250);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(setting("IsRunning"), "False");
        EXPECT_FALSE(hostSetting("MainHeight").isEmpty());
        EXPECT_TRUE(server.waitForLine("LOGOFF"));
        // Nothing more happens once it has ended.
        m.TerminateMe();
        platform::clock().advance(1000);
        EXPECT_EQ(ends, 1);
        forget();
        server.dropConnections();
    }
}

TEST_F(StopTest, TheEnginesExitDuringTheClosePauseStopsOnce) {
    frmMain& m = startLoggedOn(HostEdition::Plain);
    saveHost("ShowCloseWindow", "False");
    m.btnClose_Click();
    emit m.ZorEngine1->UserWantsToExit();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(server.waitForLine("LOGOFF"));
    // Replaces the stored top, so that a second save by the close pause still pending would put a
    // number over the marker.
    saveHost("MainTop", "marker");
    platform::clock().advance(1000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hostSetting("MainTop"), "marker");   // nothing of the stop ran twice
}

TEST_F(StopTest, AStopPlacementBringsTheNextStartBackThere) {
    frmMain& m = start(HostEdition::Plain);
    m.setGeometry(100, 120, m.width(), 400);
    m.StopNow();
    forget();
    frmMain& again = start(HostEdition::Plain);
    EXPECT_EQ(again.geometry(), QRect(100, 120, again.width(), 400));
}

}  // namespace
