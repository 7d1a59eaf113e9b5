#pragma once
#include <QVector>

#include "cLogo.h"
#include "clsFormLogo.h"

// The logo bar lying on its side: vertical stripes from the start colour at the right edge to the end colour
// at the left, and a caption that reads across from the top left.
class clsHorizLogoBar : public cLogo {
public:
    void Paint(QImage& image, const QFont& font, const QColor& textColor) const override;
    // The stripes of a bar width by height pixels, right edge first; they may reach past the left edge.
    static QVector<clsFormLogo::Band> Stripes(int width, int height, const QColor& start, const QColor& end);
};
