/*
 * Drives platform::Timer and platform::singleShot by advancing the shared platform::clock, and
 * compares the log of firings, names with times, against an exact list. A test connects its timers
 * to the log, starts them, then advances; handlers run inside advance and may start, stop or
 * delete timers, which changes what fires later in that same call. The last two tests let real
 * time pass, so they check bounds or counts where exact times can't be known.
 */
#include <gtest/gtest.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/Wait.h"

using platform::Timer;

namespace {

qint64 elapsed() { return platform::clock().elapsedMs(); }

struct Firing {
    QString name;
    qint64 at;      // ms after the test's start
    bool operator==(const Firing&) const = default;
};

// GoogleTest finds this by argument lookup and prints a failed comparison as, say, t@100.
void PrintTo(const Firing& f, std::ostream* os) { *os << f.name.toStdString() << "@" << f.at; }

// Each test starts on a still clock that only moves by advance() until the event loop waits, so every
// due time below is exact. Each firing is logged with the clock as its handler saw it.
class TimerTest : public ::testing::Test {
protected:
    // The clock is shared and keeps its reading between tests, so times are taken relative to this
    // start.
    void SetUp() override { t0 = elapsed(); }

    void log(const QString& name) { fired.push_back({name, elapsed() - t0}); }
    void logs(Timer& t, const QString& name) {
        // The timer is its own context, so the connection goes when the timer does.
        QObject::connect(&t, &Timer::timeout, &t, [this, name] { log(name); });
    }

    qint64 t0 = 0;
    std::vector<Firing> fired;
};

}  // namespace

TEST_F(TimerTest, FiresAtItsDueTimeAndNotBefore) {
    for (const int interval : {1, 250, 60000}) {
        SCOPED_TRACE(interval);
        fired.clear();
        // Earlier rounds have moved the clock, so the start is taken anew for each interval.
        t0 = elapsed();
        Timer t;
        t.setSingleShot(true);
        logs(t, "t");
        t.start(interval);
        EXPECT_TRUE(t.isActive());
        EXPECT_EQ(t.remainingTime(), interval);

        platform::clock().advance(interval - 1);
        EXPECT_TRUE(fired.empty());
        EXPECT_EQ(t.remainingTime(), 1);

        platform::clock().advance(1);
        EXPECT_EQ(fired, (std::vector<Firing>{{"t", interval}}));
        EXPECT_FALSE(t.isActive());
        // An inactive timer reports -1, which can't be mistaken for 0, due now.
        EXPECT_EQ(t.remainingTime(), -1);
    }
}

TEST_F(TimerTest, SingleShotFiresOnceARepeatingTimerOncePerInterval) {
    struct Case { bool singleShot; std::vector<Firing> expected; bool activeAfter; };
    const Case cases[] = {
        {true, {{"t", 100}}, false},
        {false, {{"t", 100}, {"t", 200}, {"t", 300}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.singleShot);
        fired.clear();
        t0 = elapsed();
        Timer t;
        t.setSingleShot(c.singleShot);
        EXPECT_EQ(t.isSingleShot(), c.singleShot);
        t.setInterval(100);
        EXPECT_EQ(t.interval(), 100);
        EXPECT_FALSE(t.isActive());
        logs(t, "t");
        t.start();

        // Ends between two firings: the repeating timer has fired at 100, 200 and 300 and is next
        // due at 400, hence 50 remaining.
        platform::clock().advance(350);

        EXPECT_EQ(fired, c.expected);
        EXPECT_EQ(elapsed() - t0, 350);
        EXPECT_EQ(t.isActive(), c.activeAfter);
        EXPECT_EQ(t.remainingTime(), c.activeAfter ? 50 : -1);
    }
}

TEST_F(TimerTest, TimersFireInDueOrderAndTiesInTheOrderStarted) {
    Timer late, early, tieFirst, tieSecond;
    // Started out of due order, so the result can't come from start order alone; only the two at
    // 200 fall back on it.
    const struct { Timer* timer; const char* name; int ms; } starts[] = {
        {&late, "late", 300}, {&early, "early", 100}, {&tieFirst, "tieFirst", 200}, {&tieSecond, "tieSecond", 200}};
    for (const auto& s : starts) {
        s.timer->setSingleShot(true);
        logs(*s.timer, s.name);
        s.timer->start(s.ms);
    }

    platform::clock().advance(1000);

    EXPECT_EQ(fired, (std::vector<Firing>{{"early", 100}, {"tieFirst", 200}, {"tieSecond", 200}, {"late", 300}}));
    EXPECT_EQ(elapsed() - t0, 1000);
}

TEST_F(TimerTest, SetNowFiresNothing) {
    Timer t;
    logs(t, "t");
    t.start(100);

    // Setting the date a day ahead leaves the timer's 100 ms still to run, as the advance below
    // shows.
    platform::clock().setNow(platform::clock().now().addDays(1));
    EXPECT_TRUE(fired.empty());

    platform::clock().advance(100);
    EXPECT_EQ(fired, (std::vector<Firing>{{"t", 100}}));
}

TEST_F(TimerTest, AHandlerRestartingTimersMovesWhatFiresLaterInTheSameAdvance) {
    Timer first, second;
    first.setSingleShot(true);
    second.setSingleShot(true);
    logs(first, "first");
    logs(second, "second");
    int firstRuns = 0;
    // Restarting itself from its own handler, and a timer started there, count from the handler's time.
    QObject::connect(&first, &Timer::timeout, &first, [&] {
        // Only the first run restarts: at 100, first becomes due at 100 + 250 = 350 and second at
        // 100 + 20 = 120, both within the advance to 400.
        if (++firstRuns == 1) {
            first.start(250);
            second.start(20);
        }
    });
    first.start(100);

    platform::clock().advance(400);

    EXPECT_EQ(fired, (std::vector<Firing>{{"first", 100}, {"second", 120}, {"first", 350}}));
}

TEST_F(TimerTest, ARestartFromAnotherHandlerPutsTheDueTimeOff) {
    Timer watchdog, activity;
    watchdog.setSingleShot(true);
    logs(watchdog, "watchdog");
    logs(activity, "activity");
    // start() without an argument reuses the 150 given below. The due time moves from 150 to 250,
    // 350 and then 450, as activity fires at 100, 200 and 300.
    QObject::connect(&activity, &Timer::timeout, &activity, [&] { watchdog.start(); });
    watchdog.start(150);
    activity.start(100);

    platform::clock().advance(320);
    EXPECT_EQ(fired, (std::vector<Firing>{{"activity", 100}, {"activity", 200}, {"activity", 300}}));

    activity.stop();
    // Goes from 320 to 470, past the watchdog's 450 now that nothing puts it off.
    platform::clock().advance(150);
    EXPECT_EQ(fired.back(), (Firing{"watchdog", 450}));
}

TEST_F(TimerTest, StoppingInAHandlerKeepsALaterTimerFromFiring) {
    Timer stopper, victim, selfStopping;
    logs(stopper, "stopper");
    logs(victim, "victim");
    logs(selfStopping, "self");
    stopper.setSingleShot(true);
    QObject::connect(&stopper, &Timer::timeout, &stopper, [&] { victim.stop(); });
    int selfRuns = 0;
    QObject::connect(&selfStopping, &Timer::timeout, &selfStopping, [&] {
        // A repeating timer stopped in its own second run, at 120, must not be rearmed for 180
        // when the handler returns.
        if (++selfRuns == 2) selfStopping.stop();
    });
    victim.start(200);
    stopper.start(150);
    selfStopping.start(60);

    platform::clock().advance(1000);

    EXPECT_EQ(fired, (std::vector<Firing>{{"self", 60}, {"self", 120}, {"stopper", 150}}));
    EXPECT_FALSE(victim.isActive());
    EXPECT_FALSE(selfStopping.isActive());
}

TEST_F(TimerTest, DeletingTheOwnerInAHandlerTakesItsTimersAway) {
    auto* owner = new QObject;
    QPointer<QObject> alive(owner);
    auto* killer = new Timer(owner);    // deletes its own owner, and so itself, while it fires
    auto* sibling = new Timer(owner);
    Timer outsider;
    logs(*killer, "killer");
    logs(*sibling, "sibling");
    logs(outsider, "outsider");
    // Connected after logs, so the firing is logged before the delete. Owner is captured by value,
    // as the timer and its connections go while this handler runs.
    QObject::connect(killer, &Timer::timeout, killer, [owner] { delete owner; });
    sibling->start(100);
    killer->start(150);
    outsider.start(300);

    platform::clock().advance(700);

    EXPECT_FALSE(alive);
    // The sibling would have been due again at 200 but went with the owner at 150. The outsider
    // repeats at 600; its next, 900, lies past the advance.
    EXPECT_EQ(fired, (std::vector<Firing>{{"sibling", 100}, {"killer", 150}, {"outsider", 300}, {"outsider", 600}}));
}

TEST_F(TimerTest, ATimerDestroyedWhileRunningIsGone) {
    auto t = std::make_unique<Timer>();
    logs(*t, "t");
    t->start(100);
    platform::clock().advance(100);
    // The timer repeats, so without this it would fire again from 200 on.
    t.reset();

    platform::clock().advance(1000);

    EXPECT_EQ(fired, (std::vector<Firing>{{"t", 100}}));
}

TEST_F(TimerTest, SingleShotCallsOnceUnlessItsContextDiedFirst) {
    auto alive = std::make_unique<QObject>();
    auto diesBefore = std::make_unique<QObject>();
    auto diesInAHandler = std::make_unique<QObject>();
    platform::singleShot(100, alive.get(), [&] { log("alive"); });
    platform::singleShot(100, diesBefore.get(), [&] { log("diesBefore"); });
    // Runs at 50 and destroys the context of the call due at 80, while the advance is under way.
    platform::singleShot(50, alive.get(), [&] { diesInAHandler.reset(); });
    platform::singleShot(80, diesInAHandler.get(), [&] { log("diesInAHandler"); });
    // With no context to die, nothing cancels this call.
    platform::singleShot(120, nullptr, [&] { log("noContext"); });
    diesBefore.reset();

    // Passes 50 and 80, so an empty log here shows the call whose context died at 50 was dropped.
    platform::clock().advance(99);
    EXPECT_TRUE(fired.empty());
    platform::clock().advance(1000);

    EXPECT_EQ(fired, (std::vector<Firing>{{"alive", 100}, {"noContext", 120}}));
    // Fired calls leave nothing behind on their context.
    EXPECT_TRUE(alive->findChildren<Timer*>().isEmpty());
}

TEST_F(TimerTest, AWaitInAHandlerDuringAnAdvanceRunsOnRealTime) {
    Timer waits, after;
    waits.setSingleShot(true);
    after.setSingleShot(true);
    logs(after, "after");
    qint64 waitEndedAt = 0;
    QObject::connect(&waits, &Timer::timeout, &waits, [&] {
        // The wait starts at 100 on the clock and lasts at least 20 ms, so it ends at 120 or
        // later; the upper bound leaves room for a slow machine.
        platform::Pause(20);
        waitEndedAt = elapsed() - t0;
    });
    waits.start(100);
    after.start(500);

    platform::clock().advance(1000);

    EXPECT_GE(waitEndedAt, 120);
    EXPECT_LT(waitEndedAt, 500);
    EXPECT_EQ(fired, (std::vector<Firing>{{"after", 500}}));
    // The time spent waiting counts towards the 1000, not on top of it.
    EXPECT_EQ(elapsed() - t0, 1000);
}

TEST_F(TimerTest, FiresOnRealTimeInAnEventLoop) {
    Timer once, repeating;
    once.setSingleShot(true);
    int onceRuns = 0, repeatingRuns = 0;
    QObject::connect(&once, &Timer::timeout, &once, [&] { ++onceRuns; });
    QObject::connect(&repeating, &Timer::timeout, &repeating, [&] { ++repeatingRuns; });
    once.start(5);
    repeating.start(5);

    // The 60000 is only a limit; the wait ends once both counts are reached. Three repeats give
    // the single shot time to fire wrongly a second time.
    EXPECT_TRUE(platform::DoEventsUntil([&] { return onceRuns == 1 && repeatingRuns >= 3; }, 60000));
    EXPECT_EQ(onceRuns, 1);
    EXPECT_FALSE(once.isActive());
    EXPECT_TRUE(repeating.isActive());
}
