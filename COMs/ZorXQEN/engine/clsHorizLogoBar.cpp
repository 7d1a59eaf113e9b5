#include "clsHorizLogoBar.h"

#include <QPainter>

#include "clsFormLogo.h"

namespace {
constexpr int LogoBarIconSize = 16;
}

QVector<clsHorizLogoBar::Stripe> clsHorizLogoBar::Stripes(int width, int height, const QColor& start,
                                                          const QColor& end) {
    // The vertical strip's bands turned on their side: its bottom becomes the right edge.
    QVector<Stripe> stripes;
    for (const clsFormLogo::Band& b : clsFormLogo::Bands(height, width, start, end))
        stripes.append({QRect(b.rect.y(), b.rect.x(), b.rect.height(), b.rect.width()), b.color});
    return stripes;
}

void clsHorizLogoBar::Paint(QImage& image, const QFont& font, const QColor& textColor) const {
    if (image.isNull()) return;
    const int W = image.width(), H = image.height();
    QPainter p(&image);
    for (const Stripe& b : Stripes(W, H, start_, end_)) p.fillRect(b.rect, b.color);
    // The icon sits at the left end, centred across the bar.
    if (const QPixmap* icon = Icon()) p.drawPixmap(2, (H - LogoBarIconSize) / 2, *icon);
    if (caption_.isEmpty()) return;
    const QFont f = CaptionFont(font, image.logicalDpiY(), 64);
    p.setFont(f);
    p.setPen(textColor);
    p.drawText(QPointF(0, 4 + QFontMetricsF(f).ascent()), caption_);
}
