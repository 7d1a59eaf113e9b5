#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

class QLabel;

// Paints a vertical gradient strip, from the start colour at the bottom to the end colour at the
// top, with an optional caption that reads upward. The box keeps the picture until it is drawn again.
class clsFormLogo {
public:
    struct Band {
        QRect rect;
        QColor color;
    };

    clsFormLogo();

    void setDrawingObject(QLabel* box);
    quint32 StartColor() const { return startColor_; }
    void setStartColor(quint32 oleColor);
    quint32 EndColor() const { return endColor_; }
    void setEndColor(quint32 oleColor);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text) { caption_ = text; }

    void Draw();

    // The bands of a strip width by height pixels, bottom first, in the order they are filled.
    // Bands may reach past the top edge; they are clipped when painted.
    static QVector<Band> Bands(int width, int height, const QColor& start, const QColor& end);
    // Paints the strip and the caption on an image the size of the box. The caption's font is
    // font at 14 points, sized in pixels for the image's vertical resolution.
    void Paint(QImage& image, const QFont& font, const QColor& textColor) const;

private:
    QPointer<QLabel> box_;
    quint32 startColor_ = 0;
    quint32 endColor_;
    QColor start_, end_;   // the colours translated, system colours resolved
    QString caption_;
};
