/*
 * Checks a day:hour:minute:second counter by advancing the platform clock by hand, so that every
 * step is exact. The formatter is tested alone on raw second counts; the counter is then given a
 * start value, started, stopped and read back as text or as a total.
 */
#include "platform/ZorTimeCountUp.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

TEST(ZorTimeCountUp, FormatsDaysHoursMinutesAndSeconds) {
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {{0, "00:00:00:00"},        {59, "00:00:00:59"},    {61, "00:00:01:01"},
                 {3600 * 23 + 5, "00:23:00:05"}, {86400, "01:00:00:00"}, {86400 * 123 + 1, "123:00:00:01"},
                 {-5, "00:00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(platform::ZorTimeCountUp::Format(c.seconds), c.text) << c.seconds;
}

TEST(ZorTimeCountUp, CountsUpFromItsStartOnlyOnceStarted) {
    platform::ZorTimeCountUp counter;
    counter.SetStartTime(0, 1, 59, 58);
    EXPECT_EQ(counter.text(), "00:01:59:58");
    platform::clock().advance(5000);
    EXPECT_EQ(counter.text(), "00:01:59:58");   // not started yet

    counter.Start();
    // 999 ms is one short of a whole second, so the text must not move until the next millisecond.
    platform::clock().advance(999);
    EXPECT_EQ(counter.text(), "00:01:59:58");
    platform::clock().advance(1);
    EXPECT_EQ(counter.text(), "00:01:59:59");
    platform::clock().advance(1000);
    EXPECT_EQ(counter.text(), "00:02:00:00");

    counter.Stop();
    platform::clock().advance(3000);
    EXPECT_EQ(counter.TotalSeconds(), 2 * 3600);
}

TEST(ZorTimeCountUp, PartsBeyondTheirRangeCarryAndNegativePartsCountAsNothing) {
    platform::ZorTimeCountUp counter;
    // 90 seconds leave 30 and carry a minute, 91 minutes leave 31 and carry an hour, 26 hours
    // leave 2 and carry a day.
    counter.SetStartTime(1, 25, 90, 90);
    EXPECT_EQ(counter.text(), "02:02:31:30");
    counter.SetStartTime(-1, -2, 3, -4);
    EXPECT_EQ(counter.text(), "00:00:03:00");
}

}  // namespace
