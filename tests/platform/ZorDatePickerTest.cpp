/*
 * Checks the date picker's text form, its starting day and its calendar. The second test sets the
 * platform clock, so the expected days do not depend on when it runs.
 */
#include "platform/ZorDatePicker.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>

#include "platform/Clock.h"

namespace {

TEST(ZorDatePicker, GivesItsDateAsMonthTwoDigitDayAndYear) {
    platform::ZorDatePicker picker;
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(2024, 6, 1), "6/01/2024"}, {QDate(2024, 12, 31), "12/31/2024"}, {QDate(2000, 2, 29), "2/29/2000"}};
    for (const auto& c : cases) {
        picker.setValue(c.date);
        EXPECT_EQ(picker.ValueText(), c.text);
        EXPECT_EQ(picker.text(), c.text);   // shown as it is given
    }
}

TEST(ZorDatePicker, StartsOnThePresentDayOfTheClockAndDropsACalendar) {
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(23, 59)));
    platform::ZorDatePicker picker;
    EXPECT_EQ(picker.Value(), QDate(2026, 7, 4));
    EXPECT_TRUE(picker.calendarPopup());

    // A day chosen in the calendar becomes the picker's date.
    picker.calendarWidget()->setSelectedDate(QDate(2026, 7, 9));
    // Selecting a date in code does not raise clicked, so the test emits it by hand.
    emit picker.calendarWidget()->clicked(QDate(2026, 7, 9));
    EXPECT_EQ(picker.ValueText(), "7/09/2026");

    platform::clock().setNow(QDateTime(QDate(2027, 1, 2), QTime(0, 1)));
    picker.SetToday();
    EXPECT_EQ(picker.ValueText(), "1/02/2027");
    // The picker reads the same clock, so a time left set would carry over into later tests.
    platform::clock().reset();
}

}  // namespace
