#pragma once
#include <QColor>
#include <QRect>
#include <QVector>

#include "cLogo.h"

// The logo bar lying on its side: vertical stripes from the start colour at the right edge to the end colour
// at the left, and a caption that reads across from the top left.
class clsHorizLogoBar : public cLogo {
public:
    struct Stripe {
        QRect rect;
        QColor color;
    };

    void Paint(QImage& image, const QFont& font, const QColor& textColor) const override;
    // The stripes of a bar width by height pixels, right edge first; they may reach past the left edge.
    static QVector<Stripe> Stripes(int width, int height, const QColor& start, const QColor& end);
};
