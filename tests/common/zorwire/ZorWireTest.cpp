/*
 * Checks the helpers for the text lines on the wire: cutting a line into fields, joining fields,
 * making free text fit into one field, and reading numbers and ports. Field positions count from
 * 1, and a position the line lacks reads as empty text. The number readers take the number a text
 * starts with and hold whole numbers within the range of their result type.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "QtPrinters.h"

#include "ZorWire.h"

TEST(SplitToArray, CutsAtEachBarAndIgnoresTheTextAfterTheLast) {
    using namespace ZorWire;
    // Each bar ends one field, so there are as many fields as bars: "A|B|||\n" has four, while
    // "one|two" has one bar and loses "two".
    const struct {
        QString text;
        QStringList fields;
    } cases[] = {
        {"A|B|||\n", {"A", "B", "", ""}},   // a closed line: two empty fields, no line feed
        {"a|b|c|||", {"a", "b", "c", "", ""}},
        {"one|two", {"one"}},
        {"no separator", {}},
        {"|x||", {"", "x", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitToArray(c.text).items(), c.fields) << c.text.toStdString();
}

TEST(SplitToArray, EverySplitIsFreshAndAMissingFieldReadsEmpty) {
    using namespace ZorWire;
    FieldArray f = SplitToArray("ONE|TWO|THREE|FOUR|||\n");
    // The second line has three fields, X and two empty ones, so position 3 is an empty field and
    // position 4 lies beyond the end.
    f = SplitToArray("X|||\n");
    EXPECT_EQ(f(1), "X");
    EXPECT_EQ(f(3), "");
    EXPECT_EQ(f(4), "");   // nothing left over from the longer line
    EXPECT_EQ(f(0), "");
    EXPECT_EQ(f(100), "");
    f = SplitToArray("no bar at all");
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(f(1), "");
}

TEST(SplitToArray, AVeryLongRecordIsSplitWhole) {
    using namespace ZorWire;
    // A single field of 40000 characters must come out uncut, and the field behind it must still
    // be found.
    const QString big(40000, QLatin1Char('x'));
    const FieldArray f = SplitToArray(big + "|tail|||");
    EXPECT_EQ(f(1).size(), 40000);
    EXPECT_EQ(f(2), "tail");
}

TEST(JoinFields, PutsOneBarBetweenTheFirstNItemsAndNoneAfterTheLast) {
    using namespace ZorWire;
    const FieldArray items(QStringList{"LOGON", "dev", "me@x.org", "d"});
    EXPECT_EQ(JoinFields(3, items), "LOGON|dev|me@x.org");
    EXPECT_EQ(JoinFields(1, items), "LOGON");
    EXPECT_EQ(JoinFields(0, items), "LOGON");                   // below 2: the first item alone
    EXPECT_EQ(JoinFields(6, items), "LOGON|dev|me@x.org|d||");   // missing items are empty
    // The number asked for decides the bars, not the items at hand: two missing items still have
    // one bar between them.
    EXPECT_EQ(JoinFields(2, FieldArray()), "|");
}

TEST(TextHelpers, LineBreaksBecomeOneBlankEach) {
    using namespace ZorWire;
    // Each break character is replaced on its own, so CR LF leaves two blanks and the text keeps
    // its length.
    EXPECT_EQ(StripLineBreaks("a\r\nb"), "a  b");
    EXPECT_EQ(StripLineBreaks("a\nb\rc"), "a b c");
    EXPECT_EQ(StripLineBreaks("plain"), "plain");
}

TEST(TextHelpers, FreeTextNeverSplitsAFieldOrEndsTheLine) {
    using namespace ZorWire;
    const QString text = FieldText("a|b\r\nc");
    EXPECT_EQ(text, QString("a\u00A6b  c"));
    // X, the text, Y and two empty fields make 5. A bar left in the text would make 6.
    EXPECT_EQ(SplitToArray("X|" + text + "|Y|||").count(), 5);
}

TEST(Numbers, TextsFromOutsideNeverOverflow) {
    using namespace ZorWire;
    // Fractions are cut towards zero, so -7.5 gives -7. A number too large stops at the limit of
    // the type: 5000000000 is INT_MAX as an int but stays whole in 64 bits. Texts without a number
    // give 0, and so do "inf" and "nan".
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
    using namespace ZorWire;
    // Chosen where two ways of reading could part: lone signs, leading zeros, lengths of 9 and 10
    // or 15 and 16 digits, the edges of an int, and one below the smallest 64-bit number.
    const QString texts[] = {"0",  "7",   "-0",   "+42",  "007", "-2147483648", "2147483648", "-9223372036854775809",
                             "123456789012345", "999999999999999", "1234567890123456", "-", "+", "12-3",
                             "999999999", "000000001", "1234567890", "12345678a"};
    for (const QString& text : texts) {
        const double plain = Val(text), long_way = Val(" " + text);
        EXPECT_EQ(plain, long_way) << text.toStdString();
        // 0.0 and -0.0 compare equal, so the check above would miss a lost sign.
        EXPECT_EQ(std::signbit(plain), std::signbit(long_way)) << text.toStdString();
        EXPECT_EQ(WholeNumber(text), WholeNumber(" " + text)) << text.toStdString();
        EXPECT_EQ(WholeNumber64(text), WholeNumber64(" " + text)) << text.toStdString();
    }
    EXPECT_EQ(Val(u"-2147483648"), -2147483648.0);
    EXPECT_EQ(WholeNumber(u"2147483648"), INT_MAX);
}

// The port comes in as a double, so a fraction is refused and not cut: 80.5 is no port. The range
// includes both 1 and 65535.
TEST(Numbers, APortIsWholeAndInRange) {
    using namespace ZorWire;
    const struct {
        double port;
        bool valid;
    } cases[] = {{1, true}, {1961, true}, {65535, true}, {0, false}, {65536, false}, {-1, false}, {80.5, false}};
    for (const auto& c : cases) EXPECT_EQ(ValidPort(c.port), c.valid) << c.port;
}
