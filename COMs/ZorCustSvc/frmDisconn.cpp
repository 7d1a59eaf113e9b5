/*
 * Tells the representative that a visitor has ended the session, showing the name and the moment
 * of the notice, and leaves the screen by itself if nobody answers. ShowName only fills the texts
 * and shows the window; the shared DisconnShown flag, the control's colours and the ten-second
 * timer come from Form_Load. The timer, the OK button and Escape all end in close(), whose
 * closeEvent runs Form_Unload to stop the timer and clear the flag.
 */
#include "frmDisconn.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QStyle>

#include "modZorCS.h"
#include "platform/Clock.h"

frmDisconn::frmDisconn(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new QLabel(this)),
      imgIcon(new QLabel(this)),
      lblName(new QLabel(this)),
      Label1(new QLabel("Terminated the Customer Service Session", this)),
      Line1(new QFrame(this)),
      lblDate(new QLabel(this)),
      lblTime(new QLabel(this)),
      btnOK(new QPushButton("&OK", this)) {
    setWindowTitle("Disconnected");
    // It opens on a line from the server: it must not take the keyboard from what the member is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window's inside has this size: its buttons reach down almost to the bottom edge.
    setFixedSize(platform::twips(4365), platform::twips(2220));
    QFont bold("Arial");
    bold.setPointSizeF(9.75);
    bold.setBold(true);

    modZorCS::PlaceSideStrip(picLogo);
    place(imgIcon, 480, 180, 480, 480);
    imgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    place(lblName, 1380, 240, 2325, 255);
    place(Label1, 1380, 540, 2325, 735);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    place(Line1, 480, 1320, 3720, 30);
    Line1->setFrameShape(QFrame::HLine);
    place(lblDate, 480, 1560, 1185, 255);
    place(lblTime, 480, 1800, 1185, 255);
    // The format is fixed because a QLabel otherwise guesses it from the text, and a name holding
    // tags would be drawn as rich text.
    for (QLabel* l : {lblName, lblDate, lblTime}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setTextFormat(Qt::PlainText);
    }
    place(btnOK, 2700, 1620, 1515, 435);
    btnOK->setFont(bold);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmDisconn::btnOK_Click);
    // Escape answers as the window's cancelling button would.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &frmDisconn::btnOK_Click);

    Timer1.setInterval(10000);
    connect(&Timer1, &platform::Timer::timeout, this, &frmDisconn::Timer1_Timer);
}

frmDisconn::~frmDisconn() { Form_Unload(); }

void frmDisconn::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    modZorCS::state().DisconnShown = true;
    // The colours are read on each load, so a change made while the window is open shows the next
    // time it loads.
    const QColor back = modZorCS::ControlBackColor(), fore = modZorCS::ControlForeColor();
    setBackColor(back);
    for (QLabel* l : {lblName, lblDate, lblTime, Label1}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, fore);
        l->setPalette(p);
        l->setAutoFillBackground(true);
    }
    modZorCS::PaintSideLogo(picLogo);
    centreOnScreen();
    // ShowName does not restart this timer: a second name set 7 seconds after the load stays for 3
    // seconds.
    Timer1.start();
}

void frmDisconn::Form_Unload() {
    Timer1.stop();
    // Both closeEvent and the destructor come here, so the flag is cleared only by a window whose
    // load had set it.
    if (loaded_) modZorCS::state().DisconnShown = false;
    loaded_ = false;
}

void frmDisconn::ShowName(const QString& name) {
    // The clock is read once for both texts, so that a notice at midnight cannot pair the old date
    // with the new time.
    const QDateTime now = platform::clock().now();
    lblDate->setText(now.toString("MM/dd/yy"));
    lblTime->setText(now.toString("HH:mm:ss"));
    lblName->setText(name);
    show();
}

void frmDisconn::Timer1_Timer() { close(); }

void frmDisconn::btnOK_Click() { close(); }

void frmDisconn::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
