/*
 * Checks the clock of the program, which keeps a wall time and an elapsed time that a test can
 * move by hand. advance moves both, setNow fixes the wall time alone, and reset takes both back to
 * real time. All callers share one clock, so elapsed time is measured from a reading taken within
 * the test.
 */
#include <gtest/gtest.h>
#include <functional>

#include "platform/Clock.h"
#include "platform/Wait.h"


// The month has no leading zero but the day has two digits. Hours run from 1 to 12, so 0:05 is
// "12:05 a" and 15:07 is "3:07 p". Seconds are dropped, not rounded: 23:59:59 stays "11:59 p".
TEST(ClockText, DateAndTimeAsTheSystemWritesThem) {
    struct Case { QDate date; QTime time; const char* dateText; const char* timeText; };
    const Case cases[] = {
        {QDate(2026, 7, 4), QTime(0, 5), "7/04/2026", "12:05 a"},
        {QDate(2026, 7, 4), QTime(15, 7), "7/04/2026", "3:07 p"},
        {QDate(2026, 1, 31), QTime(12, 0), "1/31/2026", "12:00 p"},
        {QDate(1999, 12, 31), QTime(23, 59, 59), "12/31/1999", "11:59 p"},
        {QDate(2000, 2, 29), QTime(1, 0), "2/29/2000", "1:00 a"},
        {QDate(2024, 10, 9), QTime(11, 30), "10/09/2024", "11:30 a"},
    };
    for (const Case& c : cases) {
        const QDateTime t(c.date, c.time);
        EXPECT_EQ(platform::dateText(t), c.dateText) << c.dateText;
        EXPECT_EQ(platform::timeText(t), c.timeText) << c.timeText;
    }
}

TEST(Clock, AdvanceMovesWallAndElapsedTimeAndTellsWaits) {
    int jumped = 0;
    const auto counting = QObject::connect(&platform::clock(), &platform::Clock::jumped, [&] { ++jumped; });
    const QDateTime wallBefore = platform::clock().now();
    const qint64 elapsedBefore = platform::clock().elapsedMs();

    platform::clock().advance(3 * 3600 * 1000);

    EXPECT_EQ(jumped, 1);
    // The lambda holds a reference to a local variable and the clock outlives this test, so a
    // later jump must not reach it.
    QObject::disconnect(counting);
    EXPECT_GE(platform::clock().elapsedMs() - elapsedBefore, 3 * 3600 * 1000);
    // The extra hour leaves room for real time passing meanwhile, yet a move counted twice would
    // give 6 hours and fail.
    EXPECT_LT(platform::clock().elapsedMs() - elapsedBefore, 4 * 3600 * 1000);
    EXPECT_GE(wallBefore.msecsTo(platform::clock().now()), 3 * 3600 * 1000);
    EXPECT_LT(wallBefore.msecsTo(platform::clock().now()), 4 * 3600 * 1000);
}

TEST(Clock, SetNowFixesTheWallTimeWhichThenRunsOn) {
    int jumped = 0;
    const auto counting = QObject::connect(&platform::clock(), &platform::Clock::jumped, [&] { ++jumped; });
    const qint64 elapsedBefore = platform::clock().elapsedMs();
    const QDateTime fixed(QDate(2026, 7, 4), QTime(15, 7));

    platform::clock().setNow(fixed);

    EXPECT_EQ(jumped, 1);
    QObject::disconnect(counting);
    const QDateTime now = platform::clock().now();
    // The time runs on from the fixed moment, so it is compared by range. The date can be compared
    // exactly, as 15:07 is far from midnight.
    EXPECT_GE(fixed.msecsTo(now), 0);
    EXPECT_LT(fixed.msecsTo(now), 60 * 1000);
    EXPECT_EQ(platform::dateText(now), "7/04/2026");
    // Fixing the wall time does not move the waits' time.
    EXPECT_LT(platform::clock().elapsedMs() - elapsedBefore, 3600 * 1000);
}

TEST(Clock, ResetGoesBackToTheRealClock) {
    // Read before the day is added: had reset left that move in place, the difference at the end
    // would be 24 hours and not under one.
    const qint64 elapsedBefore = platform::clock().elapsedMs();
    platform::clock().advance(24 * 3600 * 1000);
    platform::clock().setNow(QDateTime(QDate(1999, 1, 1), QTime(8, 0)));

    platform::clock().reset();

    EXPECT_LT(std::abs(QDateTime::currentDateTime().msecsTo(platform::clock().now())), 60 * 1000);
    EXPECT_LT(platform::clock().elapsedMs() - elapsedBefore, 3600 * 1000);
}

TEST(Clock, AfterAMoveOrAResetItStandsStillUntilTheProgramWaits) {
    // From the second round on, the Pause of the round before has let the clock run. A move of 0
    // ms and a reset must therefore each bring it to a stand again.
    const std::function<void()> moves[] = {
        [] { platform::clock().advance(1000); },
        [] { platform::clock().advance(0); },
        [] { platform::clock().reset(); },
    };
    for (const auto& move : moves) {
        move();
        const qint64 still = platform::clock().elapsedMs();
        // Real time passing between a test's lines cannot make a timer due.
        for (int i = 0; i < 1000; ++i) platform::DoEvents();
        EXPECT_EQ(platform::clock().elapsedMs(), still);

        // Unlike DoEvents, Pause is a wait and sets the clock going: at least its 20 ms must show
        // in the elapsed time.
        platform::Pause(20);

        EXPECT_GE(platform::clock().elapsedMs() - still, 20);
        EXPECT_LT(platform::clock().elapsedMs() - still, 3600 * 1000);
    }
}
