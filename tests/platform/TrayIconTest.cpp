/*
 * Checks that the tray icon keeps its picture, tooltip and shown state, and that one user gesture
 * raises one event. The second test replays activation reports against a clock it moves by hand,
 * counts DblClick and RightButtonUp, and compares the counts with a table. No real time passes, so
 * the gaps between reports are exact.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include "platform/Clock.h"
#include "platform/TrayIcon.h"

using platform::TrayIcon;

TEST(TrayIconTest, KeepsWhatWasAskedOfItWithOrWithoutATray) {
    TrayIcon tray;
    EXPECT_FALSE(tray.Shown());
    QPixmap first(16, 16), second(16, 16);
    tray.SetToolTip("ZorMessenger <alice@x.test>");
    tray.Show(first);
    EXPECT_TRUE(tray.Shown());
    // The two pixmaps have the same size, so cacheKey, which copies of a pixmap share, is what
    // tells them apart.
    EXPECT_EQ(tray.Picture().cacheKey(), first.cacheKey());
    tray.Show(second);
    EXPECT_EQ(tray.Picture().cacheKey(), second.cacheKey());
    tray.Remove();
    EXPECT_FALSE(tray.Shown());
    EXPECT_EQ(tray.ToolTip(), "ZorMessenger <alice@x.test>");   // kept for when it comes back
}

TEST(TrayIconTest, OneOpeningPerGestureWhateverTheTrayReports) {
    using R = QSystemTrayIcon::ActivationReason;
    const int pause = QApplication::doubleClickInterval();
    struct Case {
        const char* name;
        QList<QPair<int, R>> steps;   // clock move before each report, the report
        int opens, menus;
    };
    // A report exactly one interval after the last opens again, so the limit itself counts as a
    // new gesture; right-button reports 10 ms apart are not merged.
    const Case cases[] = {
        {"a tray without double clicks", {{0, R::Trigger}}, 1, 0},
        {"a double click with its first press", {{0, R::Trigger}, {100, R::DoubleClick}}, 1, 0},
        {"a double click alone", {{0, R::DoubleClick}}, 1, 0},
        {"a click reported twice", {{0, R::Trigger}, {50, R::Trigger}}, 1, 0},
        {"two gestures", {{0, R::Trigger}, {pause, R::Trigger}}, 2, 0},
        {"the right button", {{0, R::Context}, {10, R::Context}}, 0, 2},
        {"the middle button", {{0, R::MiddleClick}}, 0, 0},
    };
    for (const Case& c : cases) {
        TrayIcon tray;
        int opens = 0, menus = 0;
        QObject::connect(&tray, &TrayIcon::DblClick, [&] { ++opens; });
        QObject::connect(&tray, &TrayIcon::RightButtonUp, [&] { ++menus; });
        for (const auto& [ms, reason] : c.steps) {
            platform::clock().advance(ms);
            tray.Activated(reason);
        }
        EXPECT_EQ(opens, c.opens) << c.name;
        EXPECT_EQ(menus, c.menus) << c.name;
        platform::clock().advance(pause);
    }
}
