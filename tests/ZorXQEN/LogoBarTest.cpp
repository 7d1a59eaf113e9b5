/*
 * Paints the upright and the lying logo bar into images in memory and checks single pixels, along
 * with the icon choice, the caption font and the stripe geometry behind them. Colours go in as
 * numbers with red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue. The gradient starts
 * at the bottom of the upright bar and at the right of the lying one. Paint needs just an image,
 * while Draw and the repaint on a colour change work on the box given through setDrawingObject.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "QtPrinters.h"
#include "cLogo.h"
#include "clsHorizLogoBar.h"

namespace {

// The vertical resolution is fixed at 96 dots an inch (3780 a metre), so a size in points does not
// depend on the screen. White fill makes unpainted pixels show.
QImage paintedOn(const cLogo& bar, int w, int h, const QFont& font = QFont("Sans", 10)) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterY(int(96 / 0.0254 + 0.5));
    image.fill(Qt::white);
    bar.Paint(image, font, Qt::black);
    return image;
}

}  // namespace

// The bar is handed the list's address, so the list is declared first and outlives it. Three
// pixmaps have indices 0 to 2, which puts 3 past the end.
TEST(LogoBarTest, TheIconIsDrawnOnlyWithAListAndAnIndexAboveZero) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QList<QPixmap> images{red, red, red};
    cLogo bar;
    bar.setStartColor(0x00FF00);   // green at the bottom
    bar.setEndColor(0x00FF00);
    EXPECT_EQ(bar.Icon(), nullptr);
    bar.sethImageList(&images);
    EXPECT_EQ(bar.Icon(), nullptr);   // index 0 draws nothing
    EXPECT_EQ(paintedOn(bar, 30, 100).pixelColor(15, 90), QColor(0, 255, 0));
    bar.setIconIndex(1);
    ASSERT_NE(bar.Icon(), nullptr);
    // x = (30 - 16) / 2, y = 100 - 18
    const QImage withIcon = paintedOn(bar, 30, 100);
    EXPECT_EQ(withIcon.pixelColor(7, 82), QColor(Qt::red));
    EXPECT_EQ(withIcon.pixelColor(6, 82), QColor(0, 255, 0));
    bar.setIconIndex(3);   // past the list: no icon, no failure
    EXPECT_EQ(bar.Icon(), nullptr);
    bar.sethImageList(nullptr);
    bar.setIconIndex(1);
    EXPECT_EQ(bar.Icon(), nullptr);
}

// The size is set in pixels, from points times resolution over the last argument; 13.5 rounds up
// to 14.
TEST(LogoBarTest, CaptionFontKeepsTheBoxSizeAndWeight) {
    QFont bold("Sans", 9);
    bold.setBold(true);
    bold.setItalic(true);
    const QFont f = cLogo::CaptionFont(bold, 96, 72);
    EXPECT_EQ(f.weight(), QFont::Bold);
    EXPECT_TRUE(f.italic());
    EXPECT_EQ(f.pixelSize(), 12);   // 9 x 96 / 72
    EXPECT_EQ(cLogo::CaptionFont(QFont("Sans", 9), 96, 72).weight(), QFont::Normal);
    EXPECT_EQ(cLogo::CaptionFont(bold, 96, 64).pixelSize(), 14);   // the lying bar: 9 x 96 / 64 = 13.5

    QLabel box;
    box.resize(20, 120);
    box.setFont(bold);
    cLogo bar;
    bar.setDrawingObject(&box);
    bar.setCaption("Menu");
    bar.Draw();
    EXPECT_EQ(box.font().pointSize(), 9);   // drawing leaves the box's font alone
}

// Draw is not called here: the pixmap read from the label comes from the setters alone.
TEST(LogoBarTest, SettingAColourRepaintsABarThatHasABox) {
    QLabel box;
    box.resize(20, 60);
    cLogo bar;
    bar.setDrawingObject(&box);
    bar.setStartColor(0x0000FF);   // red, bottom
    bar.setEndColor(0x0000FF);
    EXPECT_EQ(box.pixmap().toImage().pixelColor(10, 30), QColor(Qt::red));
    bar.setEndColor(0xFF0000);     // blue at the top
    const QImage image = box.pixmap().toImage();
    EXPECT_EQ(image.pixelColor(10, 59), QColor(Qt::red));
    EXPECT_GT(image.pixelColor(10, 0).blue(), 240);   // the last band nearly reaches the end colour
    EXPECT_LT(image.pixelColor(10, 0).red(), 15);
}

TEST(LogoBarTest, TheLyingBarRunsFromTheStartColourAtTheRightToTheEndColourAtTheLeft) {
    clsHorizLogoBar bar;
    bar.setStartColor(0x0000FF);   // red
    bar.setEndColor(0xFF0000);     // blue
    const QImage image = paintedOn(bar, 600, 20);
    EXPECT_EQ(image.pixelColor(599, 10), QColor(Qt::red));
    EXPECT_GT(image.pixelColor(0, 10).blue(), 240);
    EXPECT_LT(image.pixelColor(0, 10).red(), 15);
    // The geometry is checked without painting. 600 / 255 = 2.35 is cut to 2, so the first stripe
    // covers x 598 and 599.
    const auto stripes = clsHorizLogoBar::Stripes(600, 20, Qt::red, Qt::blue);
    ASSERT_FALSE(stripes.isEmpty());
    EXPECT_EQ(stripes.first().rect, QRect(598, 0, 2, 20));   // 600 / 255 = 2 pixels a stripe, right edge first
    EXPECT_EQ(stripes.first().color, QColor(Qt::red));
}
