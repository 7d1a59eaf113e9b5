/*
 * Asks the member to confirm a new registration and, on YES, records it in the settings and has
 * the engine shut the program down. The constructor lays out the controls; Form_Load then applies
 * the engine's look, centres the window and starts a one-shot timer that makes it topmost. NO and
 * Escape just close the window and leave the settings alone.
 */
#include "frmChangeEmailAddress.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "ZorEngine.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

frmChangeEmailAddress::frmChangeEmailAddress(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Label1(new QLabel("Notice :", this)),
      Label2(new QLabel("To change your email address, you must re-register with a new email address and a new "
                        "password. If you proceed, this program will be shut down and when you launch it again, it "
                        "will take you thru the registration process again and you can then enter your new email "
                        "address and other information.",
                        this)),
      Label3(new QLabel("Proceed to Re-Register ?", this)),
      NOBtn(new QPushButton("&NO", this)),
      YESBtn(new QPushButton("&YES", this)),
      look_(engine), engine_(engine) {
    setWindowTitle("Change Email Address");
    setFixedFormSize(5400, 3150);
    // Uses height(), so the form's size must already be set.
    picLogo->setGeometry(0, 0, twips(350), height());
    place(Label1, 480, 120, 4700, 255);
    place(Label2, 480, 420, 4700, 1260);
    Label2->setWordWrap(true);
    place(Label3, 480, 1800, 4700, 255);
    place(NOBtn, 2400, 2160, 1215, 435);
    place(YESBtn, 3840, 2160, 1215, 435);
    // The safe answer is the one Enter gives.
    NOBtn->setDefault(true);
    setTabOrder(NOBtn, YESBtn);

    connect(picLogo, &ClickLabel::clicked, this, &frmChangeEmailAddress::picLogo_Click);
    connect(NOBtn, &QPushButton::clicked, this, &frmChangeEmailAddress::NOBtn_Click);
    connect(YESBtn, &QPushButton::clicked, this, &frmChangeEmailAddress::YESBtn_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmChangeEmailAddress::tmrOnTop_Timer);
}

void frmChangeEmailAddress::Form_Load() {
    setBackColor(look_.BackColor());
    for (QLabel* l : {Label1, Label2, Label3}) setForeColor(l, look_.CaptionForeColor());
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    centreOnScreen();
    NOBtn->setFocus();
    tmrOnTop.start();
}

void frmChangeEmailAddress::NOBtn_Click() { close(); }

// The settings are written first and hold even without an engine; in that case the window closes
// and no shutdown follows. The current NBuddys value is copied to NBuddys_OLD, or "0" when none is
// stored.
void frmChangeEmailAddress::YESBtn_Click() {
    auto& store = platform::settings();
    store.save("ZorXKLD", "Settings", "Registered", "False");
    store.save("ZorXKLD", "Settings", "NBuddys_OLD", store.get("ZorXKLD", "Settings", "NBuddys", "0"));
    // engine_ is still read after this, so closing must not destroy the object at once. Qt's own
    // delete-on-close keeps to that, as it deletes later from the event loop.
    close();
    if (!engine_) return;
    // The cast gives null for no window or for one that is not a widget, and then there is nothing
    // to close.
    if (auto* pref = qobject_cast<QWidget*>(engine_->windows().Open(ZorXQENWindows::Kind::PrefForm))) pref->close();
    engine_->windows().ShowSystemBox("Critical", "Re-Start",
                                     "Click OK to ShutDown.\r\nThen re-start and follow the registration process.\r\n",
                                     [engine = engine_](MsgBoxAnswer) {
                                         if (engine) engine->ShutDownParent();
                                     });
}

void frmChangeEmailAddress::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmChangeEmailAddress::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmChangeEmailAddress::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

// Stops the timer, so a window closed within its first 100 ms is not made topmost afterwards.
void frmChangeEmailAddress::closeEvent(QCloseEvent* event) {
    tmrOnTop.stop();
    event->accept();
}

}  // namespace ZorXQEN
