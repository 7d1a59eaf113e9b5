/*
 * Builds a small fixed-size window with a header picture, a link, a logo and an OK button, then
 * dresses it in the look held by look_. The constructor makes and places the widgets and wires
 * their clicks; Form_Load, which runs afterwards, supplies the colours, the link text and the
 * picture. Clicks on the strip, the header and the link go to the side-logo address, while the
 * bottom logo goes to a fixed page.
 */
#include "AboutForm.h"

#include <QDir>
#include <QKeyEvent>

#include "EditionProfile.h"
#include "WindowLook.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

// Members are initialised in the order the header declares them, so Frame1 must stay declared
// ahead of picHeader and lblHTMLLink, which take it as their parent.
AboutForm::AboutForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Frame1(new QFrame(this)),
      picHeader(new ClickLabel(Frame1)),
      lblHTMLLink(new ClickLabel(Frame1)),
      imgLogo(new ClickLabel(this)),
      OKBtn(new QPushButton("&OK", this)),
      look_(engine) {
    setWindowTitle("About");
    setFixedFormSize(4560, 3885);
    // height() is read at this moment, so the form's size has to be set first for the strip to run
    // its full length.
    picLogo->setGeometry(0, 0, twips(350), height());
    place(Frame1, 420, 0, 4020, 2160);
    place(picHeader, 60, 120, 3900, 1500);
    picHeader->setAlignment(Qt::AlignCenter);
    place(lblHTMLLink, 60, 1740, 3900, 285);
    lblHTMLLink->setAlignment(Qt::AlignCenter);
    lblHTMLLink->setTextFormat(Qt::PlainText);
    lblHTMLLink->setCursor(Qt::PointingHandCursor);
    QFont underlined = lblHTMLLink->font();
    underlined.setUnderline(true);
    lblHTMLLink->setFont(underlined);
    place(imgLogo, 480, 2280, 2400, 900);
    imgLogo->setText("ZorMessenger");
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setCursor(Qt::PointingHandCursor);
    place(OKBtn, 3000, 2760, 1335, 435);

    connect(picLogo, &ClickLabel::clicked, this, &AboutForm::picLogo_Click);
    connect(picHeader, &ClickLabel::clicked, this, &AboutForm::picHeader_Click);
    connect(lblHTMLLink, &ClickLabel::clicked, this, &AboutForm::lblHTMLLink_Click);
    connect(imgLogo, &ClickLabel::clicked, this, &AboutForm::imgLogo_Click);
    connect(OKBtn, &QPushButton::clicked, this, &AboutForm::OKBtn_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(500);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &AboutForm::tmrOnTop_Timer);
}

void AboutForm::Form_Load() {
    // The window and its frame are white unless the engine says otherwise; the button stays grey.
    setBackColor(look_.BackColor());
    Frame1->setAutoFillBackground(true);
    // Copies the form's palette, so it has to follow setBackColor or the frame would keep the old
    // background.
    Frame1->setPalette(palette());
    QPalette grey = OKBtn->palette();
    grey.setColor(QPalette::Button, platform::oleColor(WindowLook::ButtonGrey));
    OKBtn->setPalette(grey);

    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    lblHTMLLink->setText(look_.SideLogoURL());
    setForeColor(lblHTMLLink, look_.CaptionForeColor());
    Frame1->move(twips(420), 0);
    Frame1->setVisible(true);

    // A missing picture leaves its place empty.
    auto& store = platform::settings();
    const QString folder = EditionProfile::current().pushedFilesInPlace
                               ? modZorSock::PushedFilesFolder() + "/"
                               : store.get("ZorXKLD", "Settings", "AppPath", QDir::currentPath() + "/");
    // The folder and the file name are joined as they stand, so a stored AppPath must end in a
    // slash.
    const QString file = folder + store.get("ZorXKLD", "Graphics", "File_ABOUT", "headergif.gif");
    const QPixmap header(file);
    if (!header.isNull())
        picHeader->setPixmap(header.scaled(picHeader->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    centreOnScreen();
    OKBtn->setFocus();
    tmrOnTop.start();
}

void AboutForm::picLogo_Click() { look_.OpenSideLogoURL(); }
void AboutForm::picHeader_Click() { look_.OpenSideLogoURL(); }
void AboutForm::lblHTMLLink_Click() { look_.OpenSideLogoURL(); }
void AboutForm::imgLogo_Click() { look_.ToURL(ProductHomePage); }
void AboutForm::OKBtn_Click() { close(); }

void AboutForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void AboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OKBtn_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
