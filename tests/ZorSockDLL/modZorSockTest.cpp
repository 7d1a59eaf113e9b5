/*
 * Checks the text, masking and date helpers with fixed inputs and expected outputs, with no server
 * involved. The date test sets the platform clock first, so its results do not depend on when it
 * runs.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"

// There is one item more than there are commas. So "a,b," ends with an empty item, and an empty
// text gives one empty item, not an empty list.
TEST(SplitCommas, Cases) {
    using namespace modZorSock;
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

TEST(TextHelpers, LineBreaksAndBars) {
    using namespace modZorSock;
    EXPECT_EQ(frmZorSock::FormatString("x\ny\nz"), "x\r\ny\r\nz");
    // FormatString puts a carriage return before each line feed without looking at what precedes
    // it, so a text that already has "\r\n" gets a second one. MessageText below leaves such a
    // pair as it is.
    EXPECT_EQ(frmZorSock::FormatString("x\r\ny"), "x\r\r\ny");
    EXPECT_EQ(frmZorSock::FormatString(""), "");
    // A message cannot split the receiver's fields, and its line feeds cannot end its line.
    EXPECT_EQ(MessageText("one|two\nthree\r\nfour\n"), QString("one\u00A6two\r\nthree\r\nfour\r\n"));
}

// Fields count from 1 with the word as the first, so 3 is "secret". Six letters become eight
// stars, so the mask does not give the length away.
TEST(TextHelpers, MaskFieldHidesOnlyThatField) {
    using namespace modZorSock;
    EXPECT_EQ(MaskField("LOGON|a|secret|b|||\n", 3), "LOGON|a|********|b|||\n");
    EXPECT_EQ(MaskField("LOGON|a|||\n", 9), "LOGON|a|||\n");   // no such field: unchanged
}

// The month has no leading zero while the day has one: "7/04/2026". Hours run from 1 to 12, so
// five past midnight is "12:05 a".
TEST(DateAndTime, TakenFromTheClock) {
    using namespace modZorSock;
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    EXPECT_EQ(NowDate(), "7/04/2026");
    EXPECT_EQ(NowTime(), "3:07 p");
    platform::clock().setNow(QDateTime(QDate(2026, 12, 31), QTime(0, 5)));
    EXPECT_EQ(NowDate(), "12/31/2026");
    EXPECT_EQ(NowTime(), "12:05 a");
}
