/*
 * Drives the upload and waiting windows by moving the test clock and reads their pictures,
 * colours, flags and timers after each step. Each window is given a reference to a bool, which
 * Form_Load sets and closing clears, so the bool is declared first and outlives its window.
 * Carrier colours are set before Form_Load and show in the palettes once it has run.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "frmUploading.h"
#include "frmWaitingForReply.h"
#include "platform/Clock.h"
#include "KeepGrab.h"

TEST(UploadingWindow, RotatesFourPicturesWhileShownAndKeepsItsCarriersFlag) {
    bool shown = false;
    frmUploading w(shown);
    w.Form_Load();
    w.show();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.windowTitle(), "Uploading");
    EXPECT_EQ(w.shownPicture(), 0);
    // One picture for each 100 ms: from 0 the index runs 1, 2, 3, wraps to 0 and ends at 1.
    const int expected[] = {1, 2, 3, 0, 1};
    for (int i : expected) {
        platform::clock().advance(100);
        EXPECT_EQ(w.shownPicture(), i);
    }
    // Equal cache keys mean the same pixmap data, so the label really holds img[1] and not just an
    // index that says so.
    EXPECT_EQ(w.imgSrch->pixmap().cacheKey(), w.img[1].cacheKey());

    // Closing stops the rotation; opening again goes on from the picture last shown.
    w.close();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(w.tmrRotate.isActive());
    // Five periods pass while the window is closed. A timer still running would have moved the
    // picture from 1 to 2, since (1 + 5) % 4 is 2.
    platform::clock().advance(500);
    EXPECT_EQ(w.shownPicture(), 1);
    w.Form_Load();
    w.show();
    EXPECT_TRUE(shown);
    platform::clock().advance(100);
    EXPECT_EQ(w.shownPicture(), 2);
}

TEST(UploadingWindow, TakesTheCarriersColoursOnlyWhenGiven) {
    bool shown = false;
    frmUploading plain(shown);
    // Read before Form_Load, so that a load which changed the background without being given
    // colours would show.
    const QColor design = plain.palette().color(QPalette::Window);
    plain.Form_Load();
    EXPECT_EQ(plain.palette().color(QPalette::Window), design);

    bool otherShown = false;
    frmUploading coloured(otherShown);
    coloured.setCarrierColors(QColor(0, 0, 128), QColor(255, 255, 0));
    coloured.Form_Load();
    EXPECT_EQ(coloured.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(coloured.Label1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(otherShown);   // each carrier's flag is its own
    plain.close();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(otherShown);
}

TEST(ProgressWindows, GoOnTopOnceAfterTheirLoadWithoutMoving) {
    bool upShown = false, waitShown = false;
    frmUploading up(upShown);
    frmWaitingForReply wait(waitShown);
    up.Form_Load();
    up.show();
    wait.Form_Load();
    wait.show();
    const QRect upAt = up.geometry(), waitAt = wait.geometry();
    // Both windows have been loaded by now and the step is due 100 ms after that: 99 ms must leave
    // both flags off, and one more millisecond sets both.
    platform::clock().advance(99);
    EXPECT_FALSE(up.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    for (platform::Form* w : {static_cast<platform::Form*>(&up), static_cast<platform::Form*>(&wait)}) {
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(w->isVisible());
    }
    // A timer that is no longer active after firing shows that going on top happens once for a
    // load, not again and again.
    EXPECT_FALSE(up.tmrOnTop.isActive());
    EXPECT_FALSE(wait.tmrOnTop.isActive());
    EXPECT_EQ(up.geometry(), upAt);
    EXPECT_EQ(wait.geometry(), waitAt);
}

TEST(WaitingWindow, AlternatesItsTwoPicturesUntilItsCarrierClosesIt) {
    bool shown = false;
    frmWaitingForReply w(shown);
    w.setCarrierColors(QColor(10, 20, 30), QColor(200, 100, 50));
    w.Form_Load();
    w.show();
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.windowTitle(), "Waiting for Reply from Server");
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(200, 100, 50));
    EXPECT_EQ(w.Label2->palette().color(QPalette::WindowText), QColor(200, 100, 50));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(10, 20, 30));
    // Each picture stays for 500 ms: I2 shows after the first period and the other one returns
    // after the second.
    EXPECT_FALSE(w.showsI2());
    platform::clock().advance(500);
    EXPECT_TRUE(w.showsI2());
    EXPECT_EQ(w.img->pixmap().cacheKey(), w.I2.cacheKey());
    platform::clock().advance(500);
    EXPECT_FALSE(w.showsI2());

    // A second request while it is shown reuses it as it is; nothing closes it but its carrier or the user.
    w.Form_Load();
    // A minute is 120 periods of the picture timer, so a time-out of up to that length would have
    // closed the window here.
    platform::clock().advance(60000);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(shown);
    w.close();
    EXPECT_FALSE(shown);
    EXPECT_FALSE(w.Timer1.isActive());
}

TEST(WaitingWindow, WithoutCarrierColoursKeepsItsNavyTexts) {
    bool shown = false;
    frmWaitingForReply w(shown);
    w.Form_Load();
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(w.Label1->autoFillBackground());
    zortest::keepGrab(w, "frmWaitingForReply");
    bool up = false;
    frmUploading u(up);
    u.setCarrierColors(QColor(0, 0, 0), QColor(255, 0, 0));
    u.Form_Load();
    zortest::keepGrab(u, "frmUploading");
}
