/*
 * Builds a small frameless window of colour swatches and passes the clicked colour to one
 * ColorBox. SetControl stores that box, places the window and shows it; a swatch click, the close
 * button or Escape then clears the stored box and closes the window, so a further choice needs
 * another SetControl. Because the box is held in a QPointer, one destroyed while the picker is
 * open reads as null, and a swatch click then just closes the window.
 */
#include "frmColors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <array>

namespace {

// Rows of the palette as colour values (blue, green, red); two swatches of the last row share a colour.
constexpr std::array<quint32, frmColors::SwatchCount> Swatches{
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080,
    0x000000, 0x000040, 0x404080, 0x004040, 0x004040, 0x404000, 0x400000, 0x400040,
};

}  // namespace

// An index outside 0 to 47 gives 0, which is also the black swatch's value, so the result alone
// does not reveal a bad index.
quint32 frmColors::SwatchColor(int index) { return index >= 0 && index < SwatchCount ? Swatches[index] : 0; }

frmColors::frmColors(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblCaption(new QLabel("Choose Color", this)),
      btnClose(new QPushButton("X", this)) {
    setWindowTitle("Choose Color");
    setFixedSize(platform::twips(2400), platform::twips(2115));
    setAutoFillBackground(true);

    place(lblCaption, 0, 0, 2400, 300);
    lblCaption->setAutoFillBackground(true);
    QPalette strip = lblCaption->palette();
    strip.setColor(QPalette::Window, platform::oleColor(0x800000));
    strip.setColor(QPalette::WindowText, Qt::white);
    lblCaption->setPalette(strip);
    lblCaption->setIndent(platform::twips(60));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);

    place(btnClose, 2130, 30, 240, 240);
    btnClose->setToolTip("Close");
    btnClose->setFocusPolicy(Qt::NoFocus);
    connect(btnClose, &QPushButton::clicked, this, &frmColors::btnClose_Click);

    for (int i = 0; i < SwatchCount; ++i) {
        picColor[i] = new ColorBox(this);
        picColor[i]->setFocusPolicy(Qt::NoFocus);
        picColor[i]->setColor(Swatches[i]);
        // Swatch 10 is column 2 of row 1, so it goes to left 600, top 600 (twips). The step is 300
        // but the size is 320, so neighbours overlap by 20 and leave no gap.
        place(picColor[i], (i % 8) * 300, 300 + (i / 8) * 300, 320, 320);
        connect(picColor[i], &ColorBox::Click, this, [this, i] { picColor_Click(i); });
    }
}

void frmColors::SetControl(ColorBox* target, int x, int y, const QString& caption) {
    target_ = target;
    lblCaption->setText(caption);
    QPoint at(platform::twips(x), platform::twips(y));
    // Kept whole on the screen when the box sits near its edge.
    if (const QScreen* s = QGuiApplication::screenAt(at) ? QGuiApplication::screenAt(at)
                                                         : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1: an area from 0 to 1919 and a
        // window 160 wide allow x up to 1760. The inner max keeps std::clamp's bounds in order
        // when the window is wider than the area.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    }
    move(at);
    show();
    raise();
    activateWindow();   // the picker was asked for: Escape reaches it
}

void frmColors::picColor_Click(int Index) {
    // Copied first, since the member is cleared before the window closes. The index is checked
    // only after that, so a bad one still closes the picker.
    QPointer<ColorBox> target = target_;
    target_ = nullptr;
    close();
    if (!target || Index < 0 || Index >= SwatchCount) return;
    target->setColor(Swatches[Index]);
    target->GiveFocus();   // which sends the colour
}

void frmColors::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) btnClose_Click();
    else Form::keyPressEvent(event);
}

void frmColors::btnClose_Click() {
    target_ = nullptr;
    close();
}
