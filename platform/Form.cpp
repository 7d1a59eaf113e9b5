#include "platform/Form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>
#include <array>

namespace platform {

namespace {

// The fixed single frame and caption of a classic dialog at 96 dpi: the system's outer sizes
// include them, Qt sizes the inside.
constexpr int FrameWidth = 3;
constexpr int CaptionHeight = 19;

struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// System colour indexes 0..24 as the nearest roles of the palette.
constexpr std::array<SystemColor, 25> systemColors{{
    {QPalette::Active, QPalette::Mid},              // scroll bar
    {QPalette::Active, QPalette::Window},           // desktop
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Inactive, QPalette::Highlight},      // inactive caption
    {QPalette::Active, QPalette::Window},           // menu bar
    {QPalette::Active, QPalette::Base},             // window background
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Window},           // active border
    {QPalette::Inactive, QPalette::Window},         // inactive border
    {QPalette::Active, QPalette::Dark},             // application workspace
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlight text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Inactive, QPalette::HighlightedText},// inactive caption text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // dark shadow
    {QPalette::Active, QPalette::Midlight},         // light
    {QPalette::Active, QPalette::ToolTipText},      // tip text
    {QPalette::Active, QPalette::ToolTipBase},      // tip background
}};

}  // namespace

QColor oleColor(quint32 value) {
    if ((value & 0xFF000000u) == 0x80000000u) {
        const quint32 index = value & 0xFFu;
        if (index >= systemColors.size()) return QColor(Qt::black);
        const SystemColor& c = systemColors[index];
        return QGuiApplication::palette().color(c.group, c.role);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::optional<quint32> colorNumberIfAny(const QString& text) {
    QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith("&H", Qt::CaseInsensitive)) {
        t = t.mid(2);
        if (t.endsWith(u'&')) t.chop(1);
        const quint32 v = t.toUInt(&ok, 16);
        return ok ? std::optional(v) : std::nullopt;
    }
    const qint64 v = t.toLongLong(&ok);   // a system colour may be stored as a negative number
    return ok ? std::optional(quint32(v)) : std::nullopt;
}

quint32 colorNumber(const QString& text) { return colorNumberIfAny(text).value_or(0); }

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void Form::setFixedFormSize(int widthTwips, int heightTwips) {
    setFixedSize(twips(widthTwips) - 2 * FrameWidth, twips(heightTwips) - 2 * FrameWidth - CaptionHeight);
}

void Form::place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void Form::centreOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    move(s->availableGeometry().center() - rect().center());
}

void Form::makeTopmost() {
    if (windowFlags() & Qt::WindowStaysOnTopHint) return;
    const Qt::WindowFlags flags = windowFlags() | Qt::WindowStaysOnTopHint;
    if (QWindow* native = windowHandle(); native && isVisible()) {
        // Changing a shown widget's flags would make its native window anew (it vanishes and opens again);
        // the window system is told through the native window the widget already has.
        overrideWindowFlags(flags);
        native->setFlags(flags);
        raise();
        return;
    }
    setWindowFlags(flags);   // nothing on the screen yet: the flag goes with the window when it is shown
}

void Form::setBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::setForeColor(QWidget* control, const QColor& color) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    control->setPalette(p);
}

}  // namespace platform
