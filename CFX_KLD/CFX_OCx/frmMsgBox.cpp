/*
 * Builds a small fixed-size window with an icon, a text label and one button, which closes on a
 * click or on Enter or Escape. The constructor only lays out the controls and makes the
 * connections. Form_Load must be called as well: it centres the window and starts the timer whose
 * first tick calls makeTopmost.
 */
#include "frmMsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace ZorCfxCtl {

frmMsgBox::frmMsgBox(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)),
      lblCaption(new QLabel(this)),
      Command1(new QPushButton("&OK", this)) {
    setWindowTitle("Message from Server");
    setFixedFormSize(4500, 2325);
    place(Image1, 120, 120, 240, 240);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    place(lblCaption, 780, 120, 3600, 1455);
    lblCaption->setTextFormat(Qt::PlainText);   // server text is shown as it is, never as markup
    lblCaption->setWordWrap(true);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Command1, 3000, 1440, 1215, 375);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    Command1->setFont(arial);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmMsgBox::Command1_Click);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmMsgBox::tmrOnTop_Timer);
}

void frmMsgBox::Form_Load() {
    centreOnScreen();
    tmrOnTop.start();
}

// Stopping the timer first makes this one step for each Form_Load instead of one repeated every
// 100 ms.
void frmMsgBox::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmMsgBox::Command1_Click() { close(); }

// Other keys go on to Form, so its own key handling still works.
void frmMsgBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        Command1_Click();
    else
        Form::keyPressEvent(event);
}

}  // namespace ZorCfxCtl
