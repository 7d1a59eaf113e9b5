/*
 * Shows fixed examples of wireless e-mail addresses beside a coloured strip. The constructor sets
 * the design's colours and fills Picture1 with the rich text that ExamplesText makes from the
 * Examples table. An opener with colours of its own calls SetMyColor afterwards to replace them,
 * and Form_Load centres the window and starts the timer whose handler calls makeTopmost.
 */
#include "frmExWireless.h"

#include <QKeyEvent>

using platform::twips;

namespace ZorXQEN {

namespace {

// Each kind of device: what it is, the form of its address, and one example of that form.
struct Example {
    const char* device;
    const char* form;
    const char* example;
};
// ExamplesText walks this table, so a new row appears in the window with no other change. The
// texts go into rich text without escaping, so a < or & in a row would be read as markup.
constexpr Example Examples[] = {
    {"Mobile phone, text messages", "10-digit phone number @ the carrier's text-message domain",
     "5551234567@txt.carrier-one.example"},
    {"Mobile phone, picture messages", "10-digit phone number @ the carrier's picture-message domain",
     "5551234567@pix.carrier-one.example"},
    {"Phone with its own mailbox", "mailbox name @ the carrier's mail domain", "jsmith@mobile.carrier-two.example"},
    {"Two-way pager", "pager number @ the paging company's domain", "5557654321@page.paging-co.example"},
    {"Alpha pager with a PIN", "PIN @ the paging company's domain", "1234567@alpha.paging-co.example"},
};

}  // namespace

frmExWireless::frmExWireless(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new QLabel(this)),
      Label4(new QLabel(this)),
      Picture1(new QLabel(this)) {
    setWindowTitle("Wireless Address Examples");
    // The window deletes itself when it closes, so it must be created with new, and the opener's
    // pointer must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(6225), twips(8610));

    // The design's colours: a navy strip on the left and the examples on white.
    picLogo->setGeometry(0, 0, twips(350), height());
    picLogo->setAutoFillBackground(true);
    QPalette navy = picLogo->palette();
    // An OLE colour holds blue in its high byte: 0x800000 is blue 128 with no red or green.
    navy.setColor(QPalette::Window, platform::oleColor(0x800000));
    picLogo->setPalette(navy);
    picLogo->setCursor(Qt::PointingHandCursor);

    place(Label4, 420, 60, 5760, 570);
    Label4->setText("If you are offline, you can still receive instant messages and news alerts to your wireless "
                    "device. You can change your wireless address at any time by updating your profile.");
    Label4->setWordWrap(true);
    QFont note("Arial");
    note.setPointSizeF(8.25);
    Label4->setFont(note);

    // The bottom edge falls at 660 + 7995 = 8655 against a window height of 8610, the right edge
    // at 6255 against 6225.
    place(Picture1, 360, 660, 5895, 7995);   // as designed, a little past the client area
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setMargin(8);
    Picture1->setWordWrap(true);
    Picture1->setTextFormat(Qt::RichText);
    Picture1->setText(ExamplesText());

    // Single shot, so each Form_Load leads to one makeTopmost call, 200 ms later.
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmExWireless::tmrOnTop_Timer);
}

QString frmExWireless::ExamplesText() {
    QString html = "<p><b>Examples of Wireless Email Addresses</b></p>";
    for (const Example& e : Examples)
        html += QString("<p><b>%1</b><br>%2<br><tt>%3</tt></p>").arg(e.device, e.form, e.example);
    html += "<p>Your carrier or paging company can tell you the exact address of your device.</p>";
    return html;
}

void frmExWireless::SetMyColor(const QColor& backColor, const QColor& captionForeColor, const QPixmap& sideLogo,
                               const QColor& stripColor) {
    setBackColor(backColor);
    setForeColor(Label4, captionForeColor);
    // The new colour shows because the constructor turned on autoFillBackground for the strip; it
    // stays visible wherever the picture does not cover it.
    QPalette strip = picLogo->palette();
    strip.setColor(QPalette::Window, stripColor);
    picLogo->setPalette(strip);
    picLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picLogo->setPixmap(sideLogo);
}

void frmExWireless::Form_Load() {
    centreOnScreen();
    tmrOnTop.start();
}

void frmExWireless::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmExWireless::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        // Keeps a key that closed the window from reaching the base handler as well.
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
