/*
 * Checks the colour strip with its upward caption in three stages. Bands() is tested as pure
 * arithmetic, giving rectangles and colours from a height and two end colours. Next come the
 * conversions from stored text to a number and from that number to a colour. The fixture then lets
 * the logo paint on a label and reads back single pixels, which also shows when a setter repaints
 * by itself and when Draw() is needed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>

#include "QtPrinters.h"

#include "clsFormLogo.h"
#include "platform/Form.h"

using Band = clsFormLogo::Band;

namespace {

// Drops the alpha byte, so that an opaque black pixel compares equal to 0.
QRgb rgb(const QColor& c) { return c.rgb() & RGB_MASK; }

}  // namespace

TEST(FormLogoBands, ThreeHundredPixelsGiveThreeHundredAndOneOnePixelBandsFromTheBottomUp) {
    const QColor black(0, 0, 0), red(255, 0, 0);
    const QVector<Band> bands = clsFormLogo::Bands(24, 300, black, red);
    ASSERT_EQ(bands.size(), 301);
    EXPECT_EQ(bands.first().rect, QRect(0, 299, 24, 1));
    EXPECT_EQ(bands[299].rect, QRect(0, 0, 24, 1));
    EXPECT_EQ(bands.last().rect, QRect(0, -1, 24, 1));   // past the top edge, clipped when painted
    // Adjacent tops must differ by exactly one, which rules out gaps and overlaps between the
    // checked ends.
    for (int i = 1; i < bands.size(); ++i) ASSERT_EQ(bands[i].rect.top(), bands[i - 1].rect.top() - 1) << i;

    // The colour changes after each band, so the first two share the start colour.
    EXPECT_EQ(bands[0].color, black);
    EXPECT_EQ(bands[1].color, black);
    EXPECT_EQ(bands[2].color, QColor(1, 0, 0));      // 255 x 1/300 = 0.85
    EXPECT_EQ(bands[11].color, QColor(8, 0, 0));     // 8.5: halves go to the even neighbour
    EXPECT_EQ(bands[31].color, QColor(26, 0, 0));    // 25.5
    EXPECT_EQ(bands[151].color, QColor(128, 0, 0));  // 127.5
    // Band i has the colour of step i - 1, so the last one is at 299/300: 255 x 299/300 = 254.15.
    // The end colour itself is not reached.
    EXPECT_EQ(bands.last().color, QColor(254, 0, 0));
}

TEST(FormLogoBands, FallingComponentsAndRoundingOnEachChannel) {
    const QVector<Band> bands = clsFormLogo::Bands(5, 4, QColor(200, 100, 0), QColor(0, 0, 255));
    // The second band repeats the start, and each later one moves by a quarter. Blue goes 0,
    // 63.75, 127.5, 191.25, which round to 0, 64, 128 and 191, while red and green fall.
    const QVector<QColor> expected{{200, 100, 0}, {200, 100, 0}, {150, 75, 64}, {100, 50, 128}, {50, 25, 191}};
    ASSERT_EQ(bands.size(), expected.size());
    for (int i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].color, expected[i]) << "band " << i;
        EXPECT_EQ(bands[i].rect, QRect(0, 3 - i, 5, 1)) << "band " << i;
    }
}

TEST(FormLogoBands, StepGrowsWithHeightAndTheBandsAlwaysReachTheTop) {
    // The step is height / 255 without its fraction, but at least 1, and the count is height /
    // step + 1. For 1000 that gives a step of 3 and 333 + 1 = 334 bands; 509 still has step 1, and
    // 510 is the first with step 2.
    const struct {
        int height, count, step;
    } cases[] = {
        {0, 1, 1},     // no height: a single band and nothing more
        {1, 2, 1},     {254, 255, 1}, {255, 256, 1}, {509, 510, 1},
        {510, 256, 2}, {600, 301, 2}, {601, 301, 2}, {1000, 334, 3},
    };
    for (const auto& c : cases) {
        const QVector<Band> bands = clsFormLogo::Bands(10, c.height, Qt::black, Qt::white);
        ASSERT_EQ(bands.size(), c.count) << "height " << c.height;
        EXPECT_EQ(bands.first().rect, QRect(0, c.height - c.step, 10, c.step)) << "height " << c.height;
        for (int i = 1; i < bands.size(); ++i)   // each band right above the one before
            ASSERT_EQ(bands[i].rect, bands[i - 1].rect.translated(0, -c.step)) << "height " << c.height;
        // Where the step doesn't divide the height the last band may stick out: for 601 its top is
        // 599 - 300 x 2 = -1.
        EXPECT_LE(bands.last().rect.top(), 0) << "height " << c.height;   // up to the top row
    }
}

TEST(FormLogoColours, NumbersAsTheSettingsHoldThem) {
    const struct {
        QString text;
        quint32 value;
    } cases[] = {
        {"0", 0},          {"255", 255},           {"&H800000", 0x800000}, {"&hff0000", 0xFF0000},
        {"&HFF00&", 0xFF00}, {" 16711680 ", 0xFF0000}, {"navy", 0},           {"", 0},
    };
    // Spaces around the number, either case of the &H prefix and a closing & are accepted. Text
    // that is no number, and empty text, count as 0, which is black.
    for (const auto& c : cases) EXPECT_EQ(platform::colorNumber(c.text), c.value) << c.text.toStdString();

    EXPECT_EQ(platform::oleColor(0x800000), QColor(0, 0, 128));     // 0x00BBGGRR
    EXPECT_EQ(platform::oleColor(0x0080FF), QColor(255, 128, 0));
    // With the top bit set the value is no colour but an index into the system colours, so the
    // expected value comes from the current palette and not from a constant.
    EXPECT_EQ(platform::oleColor(0x8000000F), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
}

class FormLogoTest : public ::testing::Test {
protected:
    // Declared before logo, so it is destroyed after it and outlives the object that draws on it.
    QLabel box;
    clsFormLogo logo;
    void SetUp() override { box.resize(20, 300); }
    QColor pixel(int x, int y) const { return box.pixmap().toImage().pixelColor(x, y); }
};

TEST_F(FormLogoTest, StartsBlackToButtonFaceAndPaintsOnlyWhenAColourChanges) {
    EXPECT_EQ(logo.StartColor(), 0u);
    EXPECT_EQ(logo.EndColor(), 0x8000000Fu);
    logo.setDrawingObject(&box);

    logo.setStartColor(0);   // the value it already has
    logo.setCaption("Zor");
    EXPECT_TRUE(box.pixmap().isNull());

    logo.setStartColor(0xFF0000);   // pure blue at the bottom
    ASSERT_FALSE(box.pixmap().isNull());
    EXPECT_EQ(pixel(5, 299), QColor(0, 0, 255));

    // Emptying the label first makes a repaint visible: if either setter painted for an unchanged
    // value, the pixmap would be back.
    box.clear();
    logo.setStartColor(0xFF0000);
    logo.setEndColor(0x8000000F);
    EXPECT_TRUE(box.pixmap().isNull());
    logo.setEndColor(0x800000);
    ASSERT_FALSE(box.pixmap().isNull());
}

TEST_F(FormLogoTest, DefaultStripRunsFromPureBlueAtTheBottomToNavyAtTheTop) {
    logo.setStartColor(0xFF0000);
    logo.setEndColor(0x800000);
    // Attached after the colours are set, so the setters had nothing to paint on and Draw() has to
    // be called.
    logo.setDrawingObject(&box);
    logo.Draw();
    const QImage image = box.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(20, 300));
    EXPECT_EQ(pixel(0, 299), QColor(0, 0, 255));
    // Blue falls by 127 over the whole way, and 255 - 127 x 298/300 = 128.85 rounds to 129.
    EXPECT_EQ(pixel(19, 0), QColor(0, 0, 129));   // the top row is 298/300 of the way to navy
    for (int y = 1; y < 300; ++y) ASSERT_LE(pixel(10, y - 1).blue(), pixel(10, y).blue()) << y;
    EXPECT_EQ(box.font().pointSize(), 14);   // the box keeps the caption's size
}

TEST_F(FormLogoTest, CaptionReadsUpwardFromSixteenPixelsAboveTheBottom) {
    logo.setCaption("Zor Messenger");
    logo.setEndColor(0);
    QImage image(20, 300, QImage::Format_RGB32);
    // Must be set before painting, as it decides how many pixels a size in points takes: 3780 dots
    // per metre x 0.0254 is about 96 per inch.
    image.setDotsPerMeterY(3780);   // 96 dpi
    logo.Paint(image, QFont(), Qt::white);   // black on black: only the caption shows

    // Grows to the smallest rectangle around all pixels that are not black.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (rgb(image.pixelColor(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.bottom(), 300 - 16);
    EXPECT_GT(ink.height(), 3 * ink.width());   // runs along the strip
    EXPECT_LE(ink.right(), 19);   // 14 points at 96 dpi is 19 pixels across
}

TEST_F(FormLogoTest, BoxWithoutHeightIsLeftAlone) {
    box.resize(20, 0);
    // Remembered to show that the caption's font size is not applied either when there is nothing
    // to draw on.
    const int points = box.font().pointSize();
    logo.setCaption("Zor");
    logo.setDrawingObject(&box);
    logo.Draw();
    EXPECT_TRUE(box.pixmap().isNull());
    EXPECT_EQ(box.font().pointSize(), points);
}
