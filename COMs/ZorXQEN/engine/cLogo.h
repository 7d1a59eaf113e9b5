#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;

// The menus' side bar: the gradient strip of the link's logo painter, from the start colour at the bottom to
// the end colour at the top, with an optional icon from an image list at the bottom and a caption that reads
// upward above it. Unlike the message box's strip it keeps the box's own font size.
class cLogo {
public:
    cLogo();
    virtual ~cLogo() = default;

    void setDrawingObject(QLabel* box);
    quint32 StartColor() const { return startColor_; }
    void setStartColor(quint32 oleColor);
    quint32 EndColor() const { return endColor_; }
    void setEndColor(quint32 oleColor);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text) { caption_ = text; }
    // The image list the icon comes from; null means no icon. The list stays the caller's.
    void sethImageList(const QList<QPixmap>* images) { images_ = images; }
    // Which icon of the list; drawn only when above 0.
    void setIconIndex(int index) { iconIndex_ = index; }

    void Draw();

    // Paints the strip, icon and caption on an image the size of the box. font is the box's font, sized in
    // pixels for the image's vertical resolution.
    virtual void Paint(QImage& image, const QFont& font, const QColor& textColor) const;
    // The caption's font: the box's face, size, italic, underline and strike-out; bold or regular weight.
    static QFont CaptionFont(const QFont& boxFont, int dpiY, int pointsDivisor);
    // The icon to draw, or null when none is set or the index is outside the list.
    const QPixmap* Icon() const;

protected:
    QColor start_, end_;   // the colours translated, system colours resolved
    QString caption_;

private:
    QPointer<QLabel> box_;
    quint32 startColor_ = 0;
    quint32 endColor_;
    const QList<QPixmap>* images_ = nullptr;
    int iconIndex_ = 0;
};
