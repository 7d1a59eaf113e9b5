/*
 * Builds the change-password window, compares the two typed entries and hands the result to the
 * engine's socket link. The constructor lays out the controls and connects their signals;
 * Form_Load then applies the engine's colours and puts the window back to its closed height. The
 * Apply button and the Enter key meet in ApplyBtn_Click, which leaves the window open after
 * sending. The engine is held in a QPointer, so the steps here that use it directly test it first.
 */
#include "NewPasswordForm.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include "ZorEngine.h"
#include "clsZorSocketSend.h"

using platform::twips;

namespace ZorXQEN {

NewPasswordForm::NewPasswordForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Label1(new QLabel("New Password", this)),
      Label2(new QLabel("Confirm :", this)),
      NewPasswordBox(new QLineEdit(this)),
      ConfirmPasswordBox(new QLineEdit(this)),
      ApplyBtn(new QPushButton("&Apply", this)),
      Image1(new ClickLabel(this)),
      lblWaiting(new QLabel("Waiting for Response ... One Moment Please ...", this)),
      look_(engine), engine_(engine) {
    setWindowTitle("Change Password");
    setFixedFormSize(4500, ClosedHeight);
    // The strip is made as tall as the waiting height, so it still reaches the bottom when
    // ApplyBtn_Click grows the form from 2145 to 2655 twips.
    picLogo->setGeometry(0, 0, twips(350), twips(WaitingHeight));
    place(Label1, 480, 180, 1500, 255);
    place(NewPasswordBox, 2040, 150, 2160, 315);
    place(Label2, 480, 600, 1500, 255);
    place(ConfirmPasswordBox, 2040, 570, 2160, 315);
    for (QLineEdit* box : {NewPasswordBox, ConfirmPasswordBox}) box->setEchoMode(QLineEdit::Password);
    place(Image1, 480, 1020, 480, 480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(twips(480)));
    place(ApplyBtn, 2985, 1020, 1215, 435);
    ApplyBtn->setDefault(true);
    place(lblWaiting, 480, 1740, 3720, 255);
    setTabOrder(NewPasswordBox, ConfirmPasswordBox);
    setTabOrder(ConfirmPasswordBox, ApplyBtn);

    connect(picLogo, &ClickLabel::clicked, this, &NewPasswordForm::picLogo_Click);
    connect(Image1, &ClickLabel::rightClicked, this, &NewPasswordForm::Image1_RightClick);
    connect(ApplyBtn, &QPushButton::clicked, this, &NewPasswordForm::ApplyBtn_Click);
}

void NewPasswordForm::Form_Load() {
    setBackColor(look_.BackColor());
    setForeColor(Label1, look_.CaptionForeColor());
    setForeColor(Label2, look_.CaptionForeColor());
    setFixedFormSize(4500, ClosedHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    centreOnScreen();
    NewPasswordBox->setFocus();
}

void NewPasswordForm::ApplyBtn_Click() {
    if (!engine_) return;
    const QString password = NewPasswordBox->text();
    // The blank test runs before the comparison, because two empty boxes would otherwise count as
    // a match.
    if (password.isEmpty() || ConfirmPasswordBox->text().isEmpty()) {
        engine_->ShowMsgBox("OK", "Cannot Use Blank Password", "Please Enter New Password. Cannot use Blank Password.");
        return;
    }
    if (password != ConfirmPasswordBox->text()) {
        engine_->ShowMsgBox("OK", "Passwords Do Not Match", "Passwords Do Not Match");
        return;
    }
    // The waiting note comes into view; the engine's answer handler closes the window.
    setFixedFormSize(4500, WaitingHeight);
    // The new password goes into the session while SUPswd stays as it is, since SUPswd is sent
    // along as the current password.
    engine_->session().NewPassword = password;
    engine_->ZorSocketSend().ChangePassword(engine_->settings().SUPswd, password);
}

QMenu* NewPasswordForm::CurrentPasswordMenu() {
    // Only the length of the current password is passed on, not its text; without an engine the
    // length is 0.
    return WindowLook::CurrentPasswordMenu(this, engine_ ? engine_->settings().SUPswd.size() : 0);
}

void NewPasswordForm::Image1_RightClick(const QPoint& globalPos) { CurrentPasswordMenu()->popup(globalPos); }

void NewPasswordForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void NewPasswordForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ApplyBtn_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
