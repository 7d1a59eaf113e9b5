/*
 * Dresses the question box of AnsweringBox with a side strip, an icon and the engine's colours.
 * setMessage hands over the question and wraps the answer function, then Form_Load lays the box
 * out; the strip follows later height changes.
 */
#include "frmMsgBox.h"

#include <QStyle>

#include "WindowLook.h"

using platform::twips;

namespace ZorXQEN {

namespace {

constexpr int MsgBoxFormWidth = 5280;
constexpr int LogoWidth = 350;

}  // namespace

frmMsgBox::frmMsgBox(ZorEngine* engine, QWidget* parent)
    : AnsweringBox(parent), picLogo(new QLabel(this)), Image1(new QLabel(this)), look_(engine) {
    setFixedFormSize(MsgBoxFormWidth, 1485);
    picLogo->setGeometry(0, 0, twips(LogoWidth), height());

    place(Image1, 480, 120, 480, 480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(twips(480)));

    place(lblMsg, 1080, 120, 4035, 255);
    place(btnOK, 3720, 485, 1455, 435);
    place(btnYES, 3720, 485, 1455, 435);
    place(btnNO, 2160, 485, 1455, 435);
}

void frmMsgBox::setMessage(const QString& mode, const QString& caption, const QString& text,
                           MsgBoxAnswered answered) {
    setQuestion(mode, caption, text);
    if (!answered) return;
    // The flag is read when the answer arrives, so forgetAnswer works at any time before that.
    // Capturing this instead could reach a member already destroyed.
    whenAnswered([forgotten = forgotten_, answered = std::move(answered)](MsgBoxAnswer a) {
        if (!*forgotten) answered(a);
    });
}

void frmMsgBox::Form_Load() {
    setBackColor(look_.BackColor());
    setForeColor(lblMsg, look_.CaptionForeColor());
    stripColor_ = look_.ReadStartColor();
    loadQuestion(MsgBoxFormWidth);
    Form_Resize();
    centreOnScreen();
}

void frmMsgBox::Form_Resize() {
    picLogo->resize(picLogo->width(), height());
    WindowLook::PaintStrip(picLogo, stripColor_);
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    AnsweringBox::resizeEvent(event);
    // Resizes before loading are skipped, since the strip colour is still the default then.
    if (loaded()) Form_Resize();
}

}  // namespace ZorXQEN
