/*
 * Asks for the log-on password and lets the engine go on with its start. Form_Load withdraws the
 * session's PasswordAccepted flag; "&Next" stores the password, closes the window, sets the flag
 * again and calls GOZor. When the window is closed another way, closeEvent sets the flag by
 * comparing the box with the stored password. The member next_ tells these two ways apart.
 */
#include "PswdForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>

#include "WindowLook.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

PswdForm::PswdForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Label1(new QLabel("Log-On Password :", this)),
      PasswordBox(new QLineEdit(this)),
      chkPrompt(new QCheckBox("Ask for Password before Log-On", this)),
      NextBtn(new QPushButton("&Next", this)),
      Image1(new ClickLabel(this)),
      look_(engine), engine_(engine) {
    setWindowTitle("Enter Password");
    setFixedFormSize(4395, 1950);
    picLogo->setGeometry(0, 0, twips(350), height());
    place(Label1, 480, 180, 1740, 255);
    place(PasswordBox, 2280, 150, 1860, 315);
    PasswordBox->setEchoMode(QLineEdit::Password);
    place(chkPrompt, 480, 600, 3660, 255);
    chkPrompt->setChecked(true);
    place(Image1, 480, 960, 480, 480);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(twips(480)));
    place(NextBtn, 2880, 960, 1215, 435);
    setTabOrder(PasswordBox, chkPrompt);
    setTabOrder(chkPrompt, NextBtn);
    // Brings the box's key releases to eventFilter, which is how Enter in the box reaches
    // NextBtn_Click.
    PasswordBox->installEventFilter(this);

    connect(picLogo, &ClickLabel::clicked, this, &PswdForm::picLogo_Click);
    connect(Image1, &ClickLabel::rightClicked, this, &PswdForm::Image1_RightClick);
    connect(NextBtn, &QPushButton::clicked, this, &PswdForm::NextBtn_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &PswdForm::tmrOnTop_Timer);
}

// Meant to run when the window is about to be used: it colours and places the window and starts
// the timer that makes it topmost 100 ms later.
void PswdForm::Form_Load() {
    setBackColor(look_.BackColor());
    setForeColor(Label1, look_.CaptionForeColor());
    setForeColor(chkPrompt, look_.CaptionForeColor());
    // Clears what an earlier log-on left, so the flag is true afterwards only if this window sets
    // it.
    if (engine_) engine_->session().PasswordAccepted = false;
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    look_.Place(this, "BOT");
    PasswordBox->setFocus();
    tmrOnTop.start();
}

void PswdForm::NextBtn_Click() {
    if (next_) return;   // a key released after the window closed
    if (PasswordBox->text().isEmpty()) {
        // The system's own box: the member only has to type something.
        auto* box = new QMessageBox(QMessageBox::Information, "Password Please", "Please enter Password.",
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->show();
        return;
    }
    auto& store = platform::settings();
    store.save("ZorXKLD", "Settings", "PromptForPassword", chkPrompt->isChecked() ? "True" : "False");
    const QString password = PasswordBox->text().trimmed();
    store.saveSecret("ZorXKLD", "Settings", "SUPswd", password);
    // Has to be set before close(), because closeEvent reads it to decide whether to compare the
    // passwords. It also makes a second call return at the top.
    next_ = true;
    close();
    if (!engine_) return;
    engine_->session().PasswordAccepted = true;
    // Both session flags and the password must be in place before GOZor, which takes up the start
    // from them.
    engine_->session().ResumeStart = true;
    engine_->settings().SUPswd = password;
    engine_->GOZor();   // resumes the start where it asked
}

void PswdForm::PasswordBox_KeyUp(int keyCode) {
    if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) NextBtn_Click();
}

QMenu* PswdForm::CurrentPasswordMenu() {
    // Only the number of characters is handed on, not the password; without an engine it is 0.
    return WindowLook::CurrentPasswordMenu(this, engine_ ? engine_->settings().SUPswd.size() : 0);
}

void PswdForm::Image1_RightClick(const QPoint& globalPos) { CurrentPasswordMenu()->popup(globalPos); }

void PswdForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void PswdForm::tmrOnTop_Timer() {
    // Nothing is left to stop when the single shot has fired; the call matters if the method is
    // run directly.
    tmrOnTop.stop();
    makeTopmost();
}

bool PswdForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PasswordBox && event->type() == QEvent::KeyRelease) {
        // Key releases of the box end here, whichever key it was. Typing is not affected, as a
        // line edit takes its text from key presses.
        PasswordBox_KeyUp(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    return Form::eventFilter(watched, event);
}

void PswdForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // In the password box Enter acts when it is released (PasswordBox_KeyUp).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != PasswordBox) {
        NextBtn_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void PswdForm::closeEvent(QCloseEvent* event) {
    // A window closed within the first 100 ms must not be made topmost afterwards.
    tmrOnTop.stop();
    if (!next_) {
        // Closed without "&Next": the password counts as given only when it is the one stored.
        const QString stored = platform::settings().getSecret("ZorXKLD", "Settings", "SUPswd");
        if (engine_) engine_->session().PasswordAccepted = stored == PasswordBox->text().trimmed();
    }
    event->accept();
}

}  // namespace ZorXQEN
