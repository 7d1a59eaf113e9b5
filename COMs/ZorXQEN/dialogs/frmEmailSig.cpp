/*
 * Builds a small fixed-size window with a link, a tick box and a Close button, and puts it in the
 * top left corner of the primary screen. The constructor only creates, places and connects the
 * controls; Form_Load then applies colours, size and position, and has to be run by whoever opens
 * the window. Label3Tag has to be set from outside before the link is clicked, because it is read
 * at that moment. Colours, the side strip and page opening go through look_, while the tick box
 * writes straight to the settings store.
 */
#include "frmEmailSig.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "ZorEngine.h"
#include "platform/SettingsStore.h"

namespace ZorXQEN {

namespace {
constexpr int EmailSigFormWidth = 5325;
constexpr int EmailSigFormHeight = 3240;
}  // namespace

frmEmailSig::frmEmailSig(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine), look_(engine) {
    setWindowTitle("Your Contact Addresses");
    picLogo = new ClickLabel(this);
    Label1 = new QLabel("You now have 3 new addresses that people can use to contact you through your Messenger. "
                        "Click below to see your new addresses :",
                        this);
    Label1->setWordWrap(true);
    Label3 = new ClickLabel(this);
    Label3->setText("My IM Addresses");
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setFocusPolicy(Qt::StrongFocus);   // the link is reached with Tab and opened with Enter
    chkNoShow = new QCheckBox("Do Not Show Me This Again", this);
    Command1 = new QPushButton("&Close", this);

    place(picLogo, 0, 0, 350, EmailSigFormHeight);
    imgEnvelope = new QLabel(this);
    imgEnvelope->setPixmap(ZorEngine::EnvelopePicture(32));
    place(imgEnvelope, 4440, 1140, 480, 480);
    place(Label1, 480, 120, 4680, 900);
    place(Label3, 480, 1140, 2400, 255);
    place(chkNoShow, 480, 1620, 3600, 255);
    place(Command1, 3960, 2160, 1200, 375);
    setTabOrder(Label3, chkNoShow);
    setTabOrder(chkNoShow, Command1);

    connect(Label3, &ClickLabel::clicked, this, &frmEmailSig::Label3_Click);
    // The clicked signal comes from the member's own action and not from setChecked, so ticking
    // the box from code would not write the setting.
    connect(chkNoShow, &QCheckBox::clicked, this, &frmEmailSig::chkNoShow_Click);
    connect(Command1, &QPushButton::clicked, this, &frmEmailSig::Command1_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmEmailSig::picLogo_Click);
}

void frmEmailSig::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(EmailSigFormWidth, EmailSigFormHeight);
    // The available area leaves out the taskbar, so the window's corner is not covered by it; with
    // no screen at all the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
    Command1->setFocus();
}

void frmEmailSig::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label3), static_cast<QWidget*>(chkNoShow)})
        setForeColor(w, fore);
}

void frmEmailSig::Label3_Click() { look_.ToURL(Label3Tag); }

void frmEmailSig::chkNoShow_Click() {
    // Unticked again, the window shows again at the next start.
    platform::settings().save("ZorXKLD", "Settings", "NoShowESig", chkNoShow->isChecked() ? "1" : "0");
}

void frmEmailSig::Command1_Click() { close(); }

void frmEmailSig::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmEmailSig::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Command1_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter follows the link only while the link has the focus. Anywhere else, the tick box
        // included, it closes the window, so Space is the key that ticks the box.
        if (focusWidget() == Label3) Label3_Click();
        else Command1_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
