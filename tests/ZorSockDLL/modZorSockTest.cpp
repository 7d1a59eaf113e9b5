#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "QtPrinters.h"

#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"

using namespace modZorSock;

TEST(SplitToArray, ClosedLineGivesTwoEmptyFieldsAndDropsTheLineFeed) {
    const FieldArray f = SplitToArray("A|B|||\n");
    ASSERT_EQ(f.count(), 4);
    EXPECT_EQ(f(1), "A");
    EXPECT_EQ(f(2), "B");
    EXPECT_EQ(f(3), "");
    EXPECT_EQ(f(4), "");
    EXPECT_EQ(f(5), "");   // beyond the line reads as empty
}

TEST(SplitToArray, ShorterLineLeavesNoTraceOfThePreviousOne) {
    FieldArray f = SplitToArray("ONE|TWO|THREE|FOUR|||\n");
    f = SplitToArray("X|||\n");
    EXPECT_EQ(f(1), "X");
    EXPECT_EQ(f(3), "");
    EXPECT_EQ(f(4), "");
    f = SplitToArray("no bar at all");
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(f(1), "");
}

TEST(SplitCommas, Cases) {
    const struct {
        QString text;
        QStringList items;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"whole", {"whole"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommas(c.text).items(), c.items) << c.text.toStdString();
}

TEST(JoinFields, JoinsTheFirstNElements) {
    const FieldArray items(QStringList{"LOGON", "dev", "me@x.org"});
    EXPECT_EQ(JoinFields(1, items), "LOGON");
    EXPECT_EQ(JoinFields(3, items), "LOGON|dev|me@x.org");
    EXPECT_EQ(JoinFields(4, items), "LOGON|dev|me@x.org|");   // missing elements are empty
}

TEST(TextHelpers, LineBreaksAndBars) {
    EXPECT_EQ(StripLineBreaks("a\r\nb"), "a  b");
    EXPECT_EQ(frmZorSock::FormatString("x\ny\nz"), "x\r\ny\r\nz");
    EXPECT_EQ(frmZorSock::FormatString("x\r\ny"), "x\r\r\ny");
    EXPECT_EQ(frmZorSock::FormatString(""), "");
    // Free text cannot split the receiver's fields or end its line.
    EXPECT_EQ(FieldText("a|b\r\nc"), QString("a\u00A6b  c"));
    EXPECT_EQ(MessageText("one|two\nthree\r\nfour\n"), QString("one\u00A6two\r\nthree\r\nfour\r\n"));
}

TEST(TextHelpers, MaskFieldHidesOnlyThatField) {
    EXPECT_EQ(MaskField("LOGON|a|secret|b|||\n", 3), "LOGON|a|********|b|||\n");
    EXPECT_EQ(MaskField("LOGON|a|||\n", 9), "LOGON|a|||\n");   // no such field: unchanged
}

TEST(DateAndTime, TakenFromTheClock) {
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    EXPECT_EQ(NowDate(), "7/04/2026");
    EXPECT_EQ(NowTime(), "3:07 p");
    platform::clock().setNow(QDateTime(QDate(2026, 12, 31), QTime(0, 5)));
    EXPECT_EQ(NowDate(), "12/31/2026");
    EXPECT_EQ(NowTime(), "12:05 a");
}

TEST(Numbers, TextsFromOutsideNeverOverflow) {
    const struct {
        QString text;
        int whole;
        qint64 whole64;
    } cases[] = {
        {"1961", 1961, 1961},     {" 42 ", 42, 42},       {"3.9", 3, 3},
        {"-7.5", -7, -7},         {"", 0, 0},             {"port", 0, 0},
        {"1e300", INT_MAX, LLONG_MAX}, {"-1e300", INT_MIN, LLONG_MIN}, {"5000000000", INT_MAX, 5000000000LL},
        {"inf", 0, 0},            {"nan", 0, 0},
        {"1961abc", 1961, 1961},  {" 1 9 6 1", 1961, 1961}, {"&H10", 16, 16},   // the number a text starts with
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumber(c.text), c.whole) << c.text.toStdString();
        EXPECT_EQ(WholeNumber64(c.text), c.whole64) << c.text.toStdString();
    }
}

// Plain digits are read by a shorter way than other numbers; a blank in front sends the same text the long
// way, and both must give the same number, down to the sign of a zero.
TEST(Numbers, PlainDigitsReadAsAnyOtherNumber) {
    const QString texts[] = {"0",  "7",   "-0",   "+42",  "007", "-2147483648", "2147483648", "-9223372036854775809",
                             "123456789012345", "999999999999999", "1234567890123456", "-", "+", "12-3"};
    for (const QString& text : texts) {
        const double plain = Val(text), long_way = Val(" " + text);
        EXPECT_EQ(plain, long_way) << text.toStdString();
        EXPECT_EQ(std::signbit(plain), std::signbit(long_way)) << text.toStdString();
        EXPECT_EQ(WholeNumber(text), WholeNumber(" " + text)) << text.toStdString();
        EXPECT_EQ(WholeNumber64(text), WholeNumber64(" " + text)) << text.toStdString();
    }
    EXPECT_EQ(Val(u"-2147483648"), -2147483648.0);
    EXPECT_EQ(WholeNumber(u"2147483648"), INT_MAX);
}
