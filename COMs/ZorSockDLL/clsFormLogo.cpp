/*
 * Builds a vertical gradient from solid bands, paints it with a turned caption into an image and
 * sets that image as a label's pixmap. Draw() takes size, font and resolution from the label and
 * calls Paint(), which fills what Bands() returns. A changed colour redraws at once when a label
 * is set, while a new label or caption shows only after the next Draw().
 */
#include "clsFormLogo.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "platform/Form.h"

namespace {

constexpr quint32 ButtonFace = 0x8000000F;
constexpr int CaptionPoints = 14;

// Halves go to the even neighbour, as the system rounds.
int roundEven(double v) { return int(std::nearbyint(v)); }

}  // namespace

// Members are initialised in the order they are declared, so startColor_ and endColor_ must stay
// declared before start_ and end_, which read them.
clsFormLogo::clsFormLogo()
    : endColor_(ButtonFace), start_(platform::oleColor(startColor_)), end_(platform::oleColor(endColor_)) {}

void clsFormLogo::setDrawingObject(QLabel* box) { box_ = box; }

void clsFormLogo::setStartColor(quint32 oleColor) {
    if (oleColor == startColor_) return;
    startColor_ = oleColor;
    start_ = platform::oleColor(oleColor);
    if (box_) Draw();
}

void clsFormLogo::setEndColor(quint32 oleColor) {
    if (oleColor == endColor_) return;
    endColor_ = oleColor;
    end_ = platform::oleColor(oleColor);
    if (box_) Draw();
}

QVector<clsFormLogo::Band> clsFormLogo::Bands(int width, int height, const QColor& start, const QColor& end) {
    QVector<Band> bands;
    if (height < 0) return bands;
    // Height 600 gives steps of 2 pixels; below 510 the step is 1, and max() keeps it from being
    // 0, which would never end the loop.
    const int step = std::max(1, height / 255);
    const int sr = start.red(), sg = start.green(), sb = start.blue();
    const int dr = end.red() - sr, dg = end.green() - sg, db = end.blue() - sb;
    QColor current = start;
    int bottom = height;
    bands.reserve(height / step + 1);
    // Runs down to 0 inclusive: height 100 gives 101 bands, the first at y = 99 and the last at y
    // = -1, above the edge.
    for (int o = height; o >= 0; o -= step) {
        bands.append({QRect(0, bottom - step, width, step), current});
        bottom -= step;
        if (height == 0) break;   // no height to spread the colours over: one band
        const double part = double(height - o) / height;
        current = QColor(roundEven(sr + dr * part), roundEven(sg + dg * part), roundEven(sb + db * part));
    }
    return bands;
}

void clsFormLogo::Paint(QImage& image, const QFont& font, const QColor& textColor) const {
    if (image.isNull()) return;
    const int H = image.height();
    QPainter p(&image);
    for (const Band& b : Bands(image.width(), H, start_, end_)) p.fillRect(b.rect, b.color);
    if (caption_.isEmpty()) return;

    // The face, italic, underline and strike-out of the box's font; regular weight.
    QFont upright = font;
    upright.setBold(false);
    // Adding 36, half of 72, rounds to the nearest pixel: at 96 dpi (1344 + 36) / 72 is 19.
    upright.setPixelSize((CaptionPoints * image.logicalDpiY() + 36) / 72);
    p.setFont(upright);
    p.setPen(textColor);
    // The text starts 16 pixels above the bottom and runs upward from there.
    p.translate(0, H - 16);
    // After the turn x runs up the strip and y to the right, so a baseline at the ascent puts the
    // tops of the letters on the left edge.
    p.rotate(-90);
    p.drawText(QPointF(0, QFontMetricsF(upright).ascent()), caption_);
}

void clsFormLogo::Draw() {
    QLabel* box = box_;
    if (!box) return;
    const int W = box->width(), H = box->height();
    if (W <= 0 || H <= 0) return;   // nothing to paint and nothing to refresh

    QFont f = box->font();
    f.setPointSize(CaptionPoints);   // the box keeps the caption's size
    box->setFont(f);

    QImage image(W, H, QImage::Format_RGB32);
    const int dpiY = box->logicalDpiY();
    // Paint() reads this back as the image's dpi to size the caption; 96 dpi is stored as 3780
    // dots per metre.
    image.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
    image.setDotsPerMeterX(int(std::lround(box->logicalDpiX() / 0.0254)));
    image.fill(box->palette().color(QPalette::Window));
    Paint(image, f, box->palette().color(QPalette::WindowText));
    box->setPixmap(QPixmap::fromImage(image));
    box->update();
}
