#pragma once
#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// The system gives window figures in twips: 15 to a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;
inline int twips(int value) { return qRound(double(value) / TwipsPerPixel); }

// A colour number of the system: 0x00BBGGRR, or a system colour (0x800000nn, nn its index) taken
// from the application's palette.
QColor oleColor(quint32 value);
// A colour number as the settings store holds it: decimal ("255") or hexadecimal with the "&H"
// prefix ("&H800000", also with a trailing "&"). Text that is not a number reads as 0.
quint32 colorNumber(const QString& text);
// The same reading, with nothing for text that is not a number (for a caller that keeps its colour then).
std::optional<quint32> colorNumberIfAny(const QString& text);

// A top-level window placed with the system's twip figures.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The outer size of a window with a fixed frame and a caption, as the figures give it; the
    // window keeps that size.
    void setFixedFormSize(int widthTwips, int heightTwips);
    static void place(QWidget* control, int left, int top, int width, int height);
    void centreOnScreen();
    // Keeps the window above others without moving or resizing it; a shown window stays the same native window.
    void makeTopmost();
    void setBackColor(const QColor& color);
    static void setForeColor(QWidget* control, const QColor& color);
};

}  // namespace platform
