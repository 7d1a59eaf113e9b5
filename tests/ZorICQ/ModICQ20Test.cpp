#include <gtest/gtest.h>

#include "modICQ20.h"

TEST(ModICQ20, TextAndHexConvertBothWays) {
    using namespace modICQ20;
    EXPECT_EQ(TextToHex("abc"), "616263");
    EXPECT_EQ(TextToHex(QByteArray("\x00\xFE\xFF", 3)), "00FEFF");
    EXPECT_EQ(TextToHex(QByteArray()), "");
    EXPECT_EQ(HexToText("616263"), "abc");
    EXPECT_EQ(HexToText("6162F"), "ab");                 // a last odd digit is dropped
    EXPECT_EQ(HexToText("fEfF"), QByteArray("\xFE\xFF"));  // either case reads
    EXPECT_EQ(HexToText(TextToHex(QByteArray("\x01\x80\xA0", 3))), QByteArray("\x01\x80\xA0", 3));
}

TEST(ModICQ20, HexPairToCharTakesExactlyTwoDigits) {
    using namespace modICQ20;
    EXPECT_EQ(HexPairToChar("4"), "-99");
    EXPECT_EQ(HexPairToChar("414"), "-99");
    EXPECT_EQ(HexPairToChar("ff"), QByteArray("\xFF"));
    EXPECT_EQ(HexPairToChar("G1"), QByteArray("\x01"));     // a character that is no digit counts 0
    EXPECT_EQ(CharToHexPair(0x0A), "0A");
}

TEST(ModICQ20, LittleEndianHex) {
    using namespace modICQ20;
    struct Case { const char* value; int width; const char* hex; };
    const Case cases[] = {
        {"4000", 2, "A00F"}, {"4000", 4, "A00F0000"}, {"1", 2, "0100"}, {"255", 1, "FF"}, {"192", 1, "C0"},
        {"5", 3, ""},        {"", 4, "00000000"},     {"abc", 2, "0000"}, {"4294967295", 4, "FFFFFFFF"},
        {"65536", 2, "0000"},   // too wide for two bytes: only what fits
    };
    for (const Case& c : cases) EXPECT_EQ(ToLittleEndianHex(QString(c.value), c.width), c.hex) << c.value << "/" << c.width;

    EXPECT_EQ(FromLittleEndianHex("ABC"), -99);
    EXPECT_EQ(FromLittleEndianHex("0100"), 1);
    EXPECT_EQ(FromLittleEndianHex("A00F"), 4000);
    EXPECT_EQ(FromLittleEndianHex("a00f0000"), 4000);
    EXPECT_EQ(FromLittleEndianHex("AABBCC"), 0xCCBBAA);
    EXPECT_EQ(FromLittleEndianHex("FFFFFFFF"), 4294967295LL);
    EXPECT_EQ(FromLittleEndianHex(""), -99);
}

// Lengths, UINs and ports come from other machines: whatever they send, a number read is never negative.
TEST(ModICQ20, NumberAtReadsFieldsOfReceivedBytes) {
    using namespace modICQ20;
    const QByteArray d("\xA0\x0F\x00\x00\xFF\xFF\xFF\xFF\x05", 9);
    struct Case { qsizetype offset, size; qint64 value; };
    const Case cases[] = {
        {0, 4, 4000},         {0, 2, 4000},  {0, 1, 0xA0},   {8, 1, 5},
        {4, 2, 65535},        // a full two-byte length is large, not -1
        {4, 4, 4294967295LL}, {5, 4, 0x05FFFFFF},
        {6, 4, 0},            // past the end
        {9, 1, 0},            {-1, 2, 0},    {0, 0, 0},      {0, 5, 0},   {0, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberAt(d, c.offset, c.size), c.value) << c.offset << "/" << c.size;
    EXPECT_EQ(NumberAt(QByteArray(), 0, 2), 0);
}

TEST(ModICQ20, AddressesAndNumbers) {
    using namespace modICQ20;
    EXPECT_EQ(IPToHex("192.0.2.200"), "C00002C8");
    EXPECT_EQ(HexToIP("C00002C8"), "192.0.2.200");
    EXPECT_EQ(HexToIP("7F000001"), "127.0.0.1");
    EXPECT_EQ(HexToIP("7F00"), "");
    EXPECT_EQ(IPToHex("10.1"), "0A010000");   // missing octets count 0
    EXPECT_EQ(HexToUIN("A00F0000"), "4000");
}

TEST(ModICQ20, SplittersFillFieldsClosedBySeparators) {
    using namespace modICQ20;
    FieldTable f = NewFieldTable();
    SplitFields("Ann|4000|||", f);
    EXPECT_EQ(f.at(1), "Ann");
    EXPECT_EQ(f.at(2), "4000");
    EXPECT_EQ(f.at(3), "");
    EXPECT_EQ(f.at(4), "");

    SplitFields("Bob|tail", f);   // text after the last separator forms no field
    EXPECT_EQ(f.at(1), "Bob");
    EXPECT_EQ(f.at(2), "4000");   // entries above the last field written keep what they held

    FieldTable g = NewFieldTable();
    SplitAtFF(QString("x") + QChar(0xFF) + "y" + QChar(0xFF), g);
    EXPECT_EQ(g.at(1), "x");
    EXPECT_EQ(g.at(2), "y");

    FieldTable many = NewFieldTable();   // more fields than the table holds stop at its end
    SplitFields(QString("|").repeated(FieldTableSize + 50), many);
    EXPECT_EQ(many.size(), FieldTableSize + 1);
}
