#include "frmMsgBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QStyle>

#include "WindowLook.h"

using platform::twips;

namespace ZorXQEN {

namespace {

constexpr int FormWidth = 5280;
constexpr int LogoWidth = 350;

struct Sizes {
    int formHeight, buttonTop, labelHeight;
};

// Heights in twips for a message of the given length: one more line for every 28 characters.
Sizes sizesFor(qsizetype length) {
    const int lines = int(length / 28);
    const int formHeight = 1485 + 255 * lines;
    return {formHeight, formHeight - 1000, 255 * (lines + 1)};
}

}  // namespace

frmMsgBox::frmMsgBox(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      picLogo(new QLabel(this)),
      Image1(new QLabel(this)),
      lblMsg(new QLabel(this)),
      btnOK(new QPushButton("&OK", this)),
      btnYES(new QPushButton("&YES", this)),
      btnNO(new QPushButton("&NO", this)) {
    setFixedFormSize(FormWidth, 1485);
    picLogo->setGeometry(0, 0, twips(LogoWidth), height());

    place(Image1, 480, 120, 480, 480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(twips(480)));

    place(lblMsg, 1080, 120, 4035, 255);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    lblMsg->setFont(arial);
    lblMsg->setTextFormat(Qt::PlainText);   // texts from the server are shown, never interpreted
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    place(btnOK, 3720, 485, 1455, 435);
    place(btnYES, 3720, 485, 1455, 435);
    place(btnNO, 2160, 485, 1455, 435);
    connect(btnOK, &QPushButton::clicked, this, &frmMsgBox::btnOK_Click);
    connect(btnYES, &QPushButton::clicked, this, &frmMsgBox::btnYES_Click);
    connect(btnNO, &QPushButton::clicked, this, &frmMsgBox::btnNO_Click);
    // Tab goes from the answer that does something to the one that does not.
    setTabOrder(btnYES, btnNO);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmMsgBox::tmrOnTop_Timer);
}

frmMsgBox::~frmMsgBox() {
    // A box that goes away unanswered (the engine stopped under it) must not leave its question open.
    if (loaded_) answerClosed();
}

void frmMsgBox::setMessage(const QString& mode, const QString& caption, const QString& text,
                           MsgBoxAnswered answered) {
    mode_ = mode;
    caption_ = caption;
    text_ = text;
    answered_ = std::move(answered);
}

void frmMsgBox::Form_Load() {
    setBackColor(WindowLook::BackColor());
    setForeColor(lblMsg, WindowLook::CaptionForeColor());
    stripColor_ = WindowLook::ReadStartColor();

    const bool ok = mode_ == "OK", yn = mode_ == "Y/N";
    btnOK->setVisible(!yn);
    btnYES->setVisible(!ok);
    btnNO->setVisible(!ok);
    (yn ? btnYES : btnOK)->setFocus();

    setWindowTitle(caption_);
    lblMsg->setText(text_);
    const Sizes sz = sizesFor(text_.size());
    setFixedFormSize(FormWidth, sz.formHeight);
    for (QPushButton* b : {btnOK, btnYES, btnNO}) b->move(b->x(), twips(sz.buttonTop));
    lblMsg->resize(lblMsg->width(), twips(sz.labelHeight));
    loaded_ = true;
    Form_Resize();
    centreOnScreen();
    tmrOnTop.start();
}

void frmMsgBox::Form_Resize() {
    picLogo->resize(picLogo->width(), height());
    WindowLook::PaintStrip(picLogo, stripColor_);
}

void frmMsgBox::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (loaded_) Form_Resize();
}

void frmMsgBox::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmMsgBox::btnOK_Click() { answer(MsgBoxAnswer::OK); }
void frmMsgBox::btnYES_Click() { answer(MsgBoxAnswer::Yes); }
void frmMsgBox::btnNO_Click() { answer(MsgBoxAnswer::No); }

void frmMsgBox::answer(MsgBoxAnswer a) {
    if (done_) return;
    done_ = true;
    close();   // first, so that a handler that asks again sees this box gone
    tell(a);
}

void frmMsgBox::answerClosed() {
    if (done_) return;
    done_ = true;
    tell(mode_ == "Y/N" ? MsgBoxAnswer::No : MsgBoxAnswer::OK);
}

void frmMsgBox::tell(MsgBoxAnswer a) {
    // Taken out first: the function may free this box.
    if (MsgBoxAnswered f = std::exchange(answered_, {})) f(a);
}

void frmMsgBox::closeEvent(QCloseEvent* event) {
    tmrOnTop.stop();
    event->accept();
    if (loaded_ && !done_) answerClosed();
}

void frmMsgBox::keyPressEvent(QKeyEvent* event) {
    // Escape answers as closing the box does; Enter presses the default button.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isVisible()) focused->click();
        else (mode_ == "Y/N" ? btnYES : btnOK)->click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
