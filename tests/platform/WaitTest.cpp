/*
 * Checks the waiting functions that keep the event loop running: DoEventsUntil returns true when
 * its condition holds and false when its deadline passes. Timers set flags or move the shared
 * clock while a wait runs, also from a wait nested in another wait's handler. Deadlines follow
 * platform::clock(), so a clock jump can end an hour's wait at once.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/Wait.h"

using platform::DoEventsUntil;

// Each test's timers belong to a local context object, so none fires into a later test.
namespace {
// In milliseconds. It is far longer than a test runs, so a wait this long that ends has ended by
// its flag or by a clock jump.
constexpr qint64 kHour = 3600 * 1000;
}

TEST(Wait, AFlagSetByATimerEndsTheWaitEarly) {
    QObject context;
    bool flag = false;
    QTimer::singleShot(10, &context, [&] { flag = true; });
    const qint64 start = platform::clock().elapsedMs();

    EXPECT_TRUE(DoEventsUntil([&] { return flag; }, kHour));
    EXPECT_LT(platform::clock().elapsedMs() - start, kHour);
}

TEST(Wait, TheDeadlineEndsTheWaitAndItSleepsMeanwhile) {
    int checks = 0;
    const qint64 start = platform::clock().elapsedMs();

    EXPECT_FALSE(DoEventsUntil([&] { ++checks; return false; }, 50));

    EXPECT_GE(platform::clock().elapsedMs() - start, 50);
    // A spinning loop would ask thousands of times; a sleeping one asks once per wake-up.
    EXPECT_LT(checks, 10);
}

TEST(Wait, PauseRunsHandlersAndLastsItsTime) {
    QObject context;
    bool ran = false;
    // Even a zero-delay timer fires only once events are handled, so ran proves that Pause ran the
    // loop.
    QTimer::singleShot(0, &context, [&] { ran = true; });
    const qint64 start = platform::clock().elapsedMs();

    platform::Pause(30);

    EXPECT_TRUE(ran);
    EXPECT_GE(platform::clock().elapsedMs() - start, 30);
}

TEST(Wait, DoEventsHandlesWhatIsPendingWithoutWaiting) {
    QObject context;
    bool ran = false;
    QMetaObject::invokeMethod(&context, [&] { ran = true; }, Qt::QueuedConnection);

    platform::DoEvents();

    EXPECT_TRUE(ran);
}

TEST(Wait, MovingTheClockPastTheDeadlineEndsTheWaitAtOnce) {
    QObject context;
    // The watchdog only ends the wait if the jump did not; its firing fails the test.
    bool watchdog = false;
    // The jump is 3,600,001 ms against a wait of 3,600,000 ms, so the deadline is passed by at
    // least 1 ms.
    QTimer::singleShot(0, &context, [] { platform::clock().advance(kHour + 1); });
    QTimer::singleShot(10000, &context, [&] { watchdog = true; });

    EXPECT_FALSE(DoEventsUntil([&] { return watchdog; }, kHour));
    EXPECT_FALSE(watchdog);
}

TEST(Wait, AWaitInsideAHandlerInsideAWaitEndsOnItsOwnFlag) {
    QObject context;
    bool inner = false;
    bool innerResult = false;
    bool innerEnded = false;
    QTimer::singleShot(0, &context, [&] {
        QTimer::singleShot(5, &context, [&] { inner = true; });
        // This wait runs inside the outer one's event handling, so the outer condition cannot be
        // seen as true before this call returns.
        innerResult = DoEventsUntil([&] { return inner; }, kHour);
        innerEnded = true;
    });

    EXPECT_TRUE(DoEventsUntil([&] { return innerEnded; }, kHour));
    EXPECT_TRUE(innerResult);
}

TEST(Wait, AClockJumpInsideANestedWaitEndsBothWaits) {
    QObject context;
    bool watchdog = false;
    bool innerResult = true;
    QTimer::singleShot(0, &context, [&] {
        // The inner deadline was set slightly later than the outer one; a jump of two hours passes
        // both.
        QTimer::singleShot(5, &context, [] { platform::clock().advance(2 * kHour); });
        innerResult = DoEventsUntil([&] { return watchdog; }, kHour);
    });
    QTimer::singleShot(10000, &context, [&] { watchdog = true; });

    EXPECT_FALSE(DoEventsUntil([&] { return watchdog; }, kHour));
    EXPECT_FALSE(innerResult);
    EXPECT_FALSE(watchdog);
}

TEST(Wait, AnInnerDeadlineLeavesTheOuterWaitRunning) {
    QObject context;
    bool outerFlag = false;
    // Starts as true so that the false expected below must come from the inner wait.
    bool innerResult = true;
    QTimer::singleShot(0, &context, [&] {
        innerResult = DoEventsUntil([] { return false; }, 20);
        // Started only after the inner wait has timed out, so the outer wait must still be
        // handling events for this flag to be set.
        QTimer::singleShot(5, &context, [&] { outerFlag = true; });
    });

    EXPECT_TRUE(DoEventsUntil([&] { return outerFlag; }, kHour));
    EXPECT_FALSE(innerResult);
}
