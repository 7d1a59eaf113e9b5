/*
 * Checks the conversion between QString and the Windows-1252 bytes used on the wire, in both
 * directions. Every byte value has a character of its own, so bytes survive the trip to text and
 * back, while characters without a byte become question marks.
 */
#include <gtest/gtest.h>

#include "platform/Win1252.h"

using platform::fromWire;
using platform::toWire;

TEST(Win1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));

    const QString text = fromWire(all);

    // One character for each byte, the zero byte included, so no byte ends the text or joins with
    // its neighbour.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWire(text), all);
}

TEST(Win1252, SpecialCharactersOfTheCodePage) {
    const QString chars = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    // These are the 27 defined bytes from 0x80 to 0x9F: 32 values less the five undefined ones
    // tested below.
    const QByteArray bytes("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                           "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    EXPECT_EQ(toWire(chars), bytes);
    EXPECT_EQ(fromWire(bytes), chars);

    // The five bytes the code page leaves undefined stand for the C1 control of the same number.
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    const QString controls = QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D);
    EXPECT_EQ(fromWire(undefined), controls);
    EXPECT_EQ(toWire(controls), undefined);

    // From 0xA0 upwards the byte equals the code point, as with é, which is U+00E9 and goes out as
    // 0xE9.
    EXPECT_EQ(toWire(QString::fromUtf8("café ÿ ©")), QByteArray("caf\xE9 \xFF \xA9"));
    EXPECT_EQ(fromWire(QByteArray("na\xEFve \xA0")), QString::fromUtf8("naïve \u00A0"));
}

TEST(Win1252, LineSeparatorsPassUnchanged) {
    const QByteArray line("BUDDYMSG|a@b|hello\r\nworld|||\n");
    EXPECT_EQ(toWire(QString::fromLatin1(line)), line);
    EXPECT_EQ(fromWire(line), QString::fromLatin1(line));
}

TEST(Win1252, CharactersItCannotCarryGoOutAsQuestionMarks) {
    struct Case { QString text; QByteArray wire; };
    const Case cases[] = {
        {QString::fromUtf8("日本"), "??"},
        {QString::fromUtf8("Ω≈ a"), "?? a"},
        {QString::fromUtf8("hi 😀!"), "hi ?!"},            // one character outside the BMP, one '?'
        {QString(QChar(0x80)) + QChar(0x9F), "??"},         // C1 controls that have letters on those bytes
        {QString(QChar(0xD800)) + "x", "?x"},               // a lone surrogate
    };
    // For example, the emoji text is six UTF-16 units, but its surrogate pair gives a single
    // question mark, so five bytes go out.
    for (const Case& c : cases) EXPECT_EQ(toWire(c.text), c.wire) << c.wire.constData();
}
