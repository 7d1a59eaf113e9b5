/*
 * Logs the current user off and another one on without restarting the program. NextBtn_Click asks
 * for confirmation, Proceed checks the boxes, shows the progress frame and disconnects, and after
 * a pause LogOnAs puts the new identity into the engine's settings and logs on. changing_ keeps a
 * second change from starting while one runs. These steps are spread over callbacks, so each one
 * tests again that the engine is still there.
 */
#include "frmChangeUser.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "EditionProfile.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/Timer.h"

using platform::twips;

namespace ZorXQEN {

namespace {
// A top position far below the window's height of 4200, which keeps the progress frame out of
// sight until Proceed moves it to 0.
constexpr int ChangeUserOutOfView = 30000;
}

// C++ initialises members in the order the class declares them, not in the order written here.
// Frame1 and FrameProgress must therefore be declared before the controls that take them as
// parent.
frmChangeUser::frmChangeUser(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      lblCurrent(new QLabel("Current User is :", this)),
      lblCurrentEmail(new QLabel(this)),
      lblPasswordCaption(new QLabel("Password :", this)),
      lblCurrentPassword(new QLabel(this)),
      Frame1(new QGroupBox(" Enter New Registered User Information ", this)),
      Label1(new QLabel("New Registered Email Address :", Frame1)),
      Label2(new QLabel("Registered Password :", Frame1)),
      Label3(new QLabel("NickName to Use :", Frame1)),
      txtEmail(new QLineEdit(Frame1)),
      txtPassword(new QLineEdit(Frame1)),
      txtNickName(new QLineEdit(Frame1)),
      lblNewUser(new ClickLabel(this)),
      CancelBtn(new QPushButton("&Cancel", this)),
      NextBtn(new QPushButton("&Next", this)),
      FrameProgress(new QFrame(this)),
      lblAttempting(new QLabel("Attempting LogOn as ", FrameProgress)),
      lblNewEmail(new QLabel(FrameProgress)),
      imgRotate(new QLabel(FrameProgress)),
      lblCount(new QLabel("0", FrameProgress)),
      look_(engine), engine_(engine) {
    setWindowTitle("Change Current User");
    setFixedFormSize(6000, 4200);
    picLogo->setGeometry(0, 0, twips(350), height());
    place(lblCurrent, 480, 180, 1700, 255);
    place(lblCurrentEmail, 2220, 180, 3600, 255);
    place(lblPasswordCaption, 480, 480, 1700, 255);
    place(lblCurrentPassword, 2220, 480, 3600, 255);
    place(Frame1, 480, 840, 5340, 1860);
    place(Label1, 120, 360, 2640, 255);
    place(txtEmail, 2760, 330, 2460, 315);
    place(Label2, 120, 780, 2640, 255);
    place(txtPassword, 2760, 750, 2460, 315);
    txtPassword->setEchoMode(QLineEdit::Password);
    place(Label3, 120, 1200, 2640, 255);
    place(txtNickName, 2760, 1170, 2460, 315);
    place(lblNewUser, 480, 2820, 5340, 255);
    lblNewUser->setText("<u>Click Here to Register a Completely New User</u>");
    lblNewUser->setCursor(Qt::PointingHandCursor);
    place(CancelBtn, 3120, 3240, 1215, 435);
    place(NextBtn, 4560, 3240, 1215, 435);
    NextBtn->setDefault(true);
    // The progress frame covers the window beside the strip while the change runs.
    place(FrameProgress, 360, ChangeUserOutOfView, 5640, 3900);
    // Without a filled background the controls underneath would show through the progress frame.
    // Form_Load gives it the window's colour.
    FrameProgress->setAutoFillBackground(true);
    place(lblAttempting, 240, 1200, 5160, 255);
    place(lblNewEmail, 240, 1560, 5160, 255);
    place(imgRotate, 240, 2040, 480, 480);
    place(lblCount, 960, 2160, 1200, 255);
    setTabOrder(txtEmail, txtPassword);
    setTabOrder(txtPassword, txtNickName);
    setTabOrder(txtNickName, NextBtn);
    setTabOrder(NextBtn, CancelBtn);

    connect(picLogo, &ClickLabel::clicked, this, &frmChangeUser::picLogo_Click);
    connect(lblNewUser, &ClickLabel::clicked, this, &frmChangeUser::lblNewUser_Click);
    connect(txtEmail, &QLineEdit::textChanged, this, &frmChangeUser::txtEmail_Change);
    connect(NextBtn, &QPushButton::clicked, this, &frmChangeUser::NextBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &frmChangeUser::CancelBtn_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(250);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmChangeUser::tmrOnTop_Timer);
    // Not a single shot like tmrOnTop: it repeats every half second until the window closes.
    tmrRotate.setInterval(500);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmChangeUser::tmrRotate_Timer);
}

// The two frames get the back colour through their own palettes, as they paint their own areas.
// The current password appears only as stars, one for each character of SUPswd; without an engine
// both user labels stay empty.
void frmChangeUser::Form_Load() {
    setBackColor(look_.BackColor());
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(FrameProgress)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, look_.BackColor());
        w->setPalette(p);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblCurrent), static_cast<QWidget*>(lblCurrentEmail),
                       static_cast<QWidget*>(lblPasswordCaption), static_cast<QWidget*>(lblCurrentPassword),
                       static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(lblNewUser),
                       static_cast<QWidget*>(lblAttempting), static_cast<QWidget*>(lblNewEmail),
                       static_cast<QWidget*>(lblCount)})
        setForeColor(w, look_.CaptionForeColor());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    if (engine_) {
        lblCurrentEmail->setText(engine_->settings().EmailAddress);
        lblCurrentPassword->setText(QString(engine_->settings().SUPswd.size(), u'*'));
        imgRotate->setPixmap(engine_->I1Image);
    }
    centreOnScreen();
    txtEmail->setFocus();
    tmrOnTop.start();
}

// Keeps the progress frame's label equal to the box, so the address is already there when the
// frame is moved into view.
void frmChangeUser::txtEmail_Change() { lblNewEmail->setText(txtEmail->text()); }

// Nothing is checked yet apart from the engine and changing_; the boxes are examined in Proceed
// after a Yes. Any other answer closes the window. The callback holds a weak pointer, since the
// window may be gone before the member answers.
void frmChangeUser::NextBtn_Click() {
    if (!engine_ || changing_) return;
    const QString text = "The Current User will be Logged-Off, \r\nand the New User " + txtEmail->text() +
                         " will be logged on.\r\nProceed ?";
    engine_->ShowMsgBox("Y/N", "Proceed to Change User ?", text, [self = QPointer<frmChangeUser>(this)](MsgBoxAnswer a) {
        if (!self) return;
        if (a == MsgBoxAnswer::Yes) self->Proceed();
        else self->close();
    });
}

// The guard is repeated because the engine may have gone, or a change begun, while the question
// was open. Each failed check shows one message and returns before anything is touched, so the
// member can correct the box and press Next again.
void frmChangeUser::Proceed() {
    if (!engine_ || changing_) return;
    // What the boxes hold as the member answers.
    const QString address = txtEmail->text();
    // Taken unchanged, without trimming, so spaces at either end count as part of the password.
    const QString password = txtPassword->text();
    const QString nick = txtNickName->text();
    if (!Module1::IsValidEmail(address, engine_->settings().EmailAddress)) {
        engine_->ShowMsgBox("OK", "Email Address Please", "Please Enter Valid Email Address\rWhich Includes An @ Symbol");
        return;
    }
    if (password.isEmpty()) {
        engine_->ShowMsgBox("OK", "Password Please", "Please enter a password.");
        return;
    }
    if (nick.isEmpty()) {
        engine_->ShowMsgBox("OK", "NickName Please", "Please enter a Nickname for yourself.");
        return;
    }
    // From here the change is under way. The button is disabled and the progress frame covers the
    // boxes, so the input can't be altered by hand.
    changing_ = true;
    NextBtn->setEnabled(false);
    place(FrameProgress, 360, 0, 5640, 3900);
    FrameProgress->raise();
    tmrRotate.start();
    EngineSession& session = engine_->session();
    session.UserChoseOffline = true;
    session.LogOnTicks = 0;
    engine_->ZorSocketSend().setMyStatus(OFFLINE);
    engine_->ZorSocketSend().DisconnectFromServer();
    // The log-on runs from a timer, which lets the event loop work on the disconnect in the
    // meantime. The three values are captured by copy, so LogOnAs uses exactly what was checked
    // above.
    platform::singleShot(LogOffPause, this, [this, address, password, nick] { LogOnAs(address, password, nick); });
}

// Runs after the pause, when the engine may have been destroyed or stopped; then nothing is
// changed. Otherwise the order matters: the settings take the new identity, InitializeZorSock
// passes it to the link, and only then does LogOn use it.
void frmChangeUser::LogOnAs(const QString& address, const QString& password, const QString& nick) {
    if (!engine_ || !engine_->Running()) return;
    // The new identity lasts for this run: nothing of it is stored.
    engine_->session().RunOnlyIdentity = true;
    EngineSettings& s = engine_->settings();
    s.EmailAddress = address;
    s.NickName = nick;
    // Depends on the edition: where the flag is off, the engine's own address is left as it was
    // and only the settings carry the new one.
    if (EditionProfile::current().changeUserSetsEngineAddress) engine_->setMyEmailAddress(address);
    s.SUPswd = password;
    // The light setting-up: only the address, password and nick name change in the link.
    engine_->ZorSocketSend().InitializeZorSock(address, QString(), nick, QString(), QString(), password, false, 1,
                                               QStringList(), false, 1, QString(), false, QString(), QString(),
                                               QString(), false);
    engine_->ZorSocketSend().LogOn(QStringList(), false);
    close();
}

void frmChangeUser::CancelBtn_Click() { close(); }

// Leads to the window for registering again. Without an engine this one simply closes.
void frmChangeUser::lblNewUser_Click() {
    if (engine_) engine_->windows().ShowChangeEmailAddress();
    close();
}

void frmChangeUser::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmChangeUser::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

// Two ticks make a second, so the count changes on even ticks only: tick 6 shows 3. Odd ticks show
// I2Image and even ones I1Image; Form_Load starts with I1Image, so the first tick already swaps
// the picture.
void frmChangeUser::tmrRotate_Timer() {
    ++ticks_;
    if (ticks_ % 2 == 0) lblCount->setText(QString::number(ticks_ / 2));
    if (engine_) imgRotate->setPixmap(ticks_ % 2 ? engine_->I2Image : engine_->I1Image);
}

void frmChangeUser::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

// Both timers are stopped here, so a closed window neither goes topmost nor keeps counting.
void frmChangeUser::closeEvent(QCloseEvent* event) {
    tmrOnTop.stop();
    tmrRotate.stop();
    event->accept();
}

}  // namespace ZorXQEN
