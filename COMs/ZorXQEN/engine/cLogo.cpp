/*
 * Paints a vertical logo strip into a label: gradient bands, then an optional icon near the
 * bottom, then a caption turned to read upward. Draw builds an image of the label's size and
 * resolution, has Paint fill it and hands the result over as a pixmap. Changing a colour redraws
 * at once when a label is set, while a new caption, icon or label shows only at the next Draw.
 */
#include "cLogo.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "clsFormLogo.h"
#include "platform/Form.h"

namespace {
constexpr quint32 ButtonFace = 0x8000000F;
constexpr int LogoIconSize = 16;
}  // namespace

cLogo::cLogo() : start_(platform::oleColor(0)), end_(platform::oleColor(ButtonFace)), endColor_(ButtonFace) {}

void cLogo::setDrawingObject(QLabel* box) { box_ = box; }

void cLogo::setStartColor(quint32 oleColor) {
    startColor_ = oleColor;
    start_ = platform::oleColor(oleColor);
    if (box_) Draw();
}

void cLogo::setEndColor(quint32 oleColor) {
    endColor_ = oleColor;
    end_ = platform::oleColor(oleColor);
    if (box_) Draw();
}

const QPixmap* cLogo::Icon() const {
    // Index 0 counts as no icon, so a list of three pictures can show only those at 1 and 2.
    if (!images_ || iconIndex_ <= 0 || iconIndex_ >= images_->size()) return nullptr;
    return &images_->at(iconIndex_);
}

QFont cLogo::CaptionFont(const QFont& boxFont, int dpiY, int pointsDivisor) {
    QFont f = boxFont;
    // A font sized in pixels reports no point size, hence the fallback: 8.25 points at 96 dpi over
    // 72 gives 11 pixels.
    const double points = boxFont.pointSizeF() > 0 ? boxFont.pointSizeF() : 8.25;
    // A multiply-divide to the nearest whole pixel.
    f.setPixelSize(std::max(1, int(std::lround(points * dpiY / pointsDivisor))));
    f.setWeight(boxFont.bold() ? QFont::Bold : QFont::Normal);
    return f;
}

void cLogo::Paint(QImage& image, const QFont& font, const QColor& textColor) const {
    if (image.isNull()) return;
    const int W = image.width(), H = image.height();
    QPainter p(&image);
    for (const clsFormLogo::Band& b : clsFormLogo::Bands(W, H, start_, end_)) p.fillRect(b.rect, b.color);

    // With H at 100 the icon covers rows 82 to 97 and the caption starts at 80; without an icon it
    // starts at 98.
    int captionY = H - 2;
    if (const QPixmap* icon = Icon()) {
        p.drawPixmap((W - LogoIconSize) / 2, H - 18, *icon);   // its mask keeps the strip around it
        captionY = H - 20;
    }
    if (caption_.isEmpty()) return;
    const QFont f = CaptionFont(font, image.logicalDpiY(), 72);
    p.setFont(f);
    p.setPen(textColor);
    p.translate(0, captionY);
    p.rotate(-90);   // reads upward from its start
    p.drawText(QPointF(0, QFontMetricsF(f).ascent()), caption_);
}

void cLogo::Draw() {
    QLabel* box = box_;
    if (!box) return;
    const int W = box->width(), H = box->height();
    if (W <= 0 || H <= 0) return;
    QImage image(W, H, QImage::Format_RGB32);
    // Paint sizes the caption from the image's own resolution, so this must be set before it runs.
    image.setDotsPerMeterY(int(std::lround(box->logicalDpiY() / 0.0254)));
    image.setDotsPerMeterX(int(std::lround(box->logicalDpiX() / 0.0254)));
    image.fill(box->palette().color(QPalette::Window));
    Paint(image, box->font(), box->palette().color(QPalette::WindowText));
    box->setPixmap(QPixmap::fromImage(image));
    box->update();
}
