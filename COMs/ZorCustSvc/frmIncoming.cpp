/*
 * Presents one visitor's request for help, rings until it is answered, and gives it up when the
 * count runs out. Form_Load resets the count and starts the bell, while ShowRequest fills in the
 * request and starts the count-down, so the load has to come first. Accepting sends a line to the
 * server through the control and opens the waiting window; rejecting just closes. Each of these
 * paths reaches closeEvent and Form_Unload, which stops the timers and gives the request slot back
 * under the visitor key kept in a hidden label.
 */
#include "frmIncoming.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QPainter>
#include <QPainterPath>

#include "ZorCS.h"
#include "modZorCS.h"
#include "platform/Clock.h"

namespace {

constexpr int StartCount = 60;

// A bell swung to one side or the other.
QPixmap bellPicture(bool right) {
    QPixmap pic(32, 32);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the top of the bell before the turn, so the bell swings from its crown
    // and not about the middle of the picture. The coordinates below are relative to that point;
    // the clapper, drawn under the same turn, swings along.
    p.translate(16, 4);
    p.rotate(right ? 18 : -18);
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(250, 200, 30));
    QPainterPath bell;
    bell.moveTo(-3, 2);
    bell.cubicTo(-9, 6, -8, 16, -12, 20);
    bell.lineTo(12, 20);
    bell.cubicTo(8, 16, 9, 6, 3, 2);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawEllipse(QPointF(0, 23), 3, 3);
    return pic;
}

QLabel* boxed(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Box);
    return l;
}

}  // namespace

frmIncoming::frmIncoming(QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new QLabel(this)),
      Frame1(new QGroupBox(" FROM : ", this)),
      imgBell(new QLabel(Frame1)),
      imgBell1(bellPicture(false)),
      imgBell2(bellPicture(true)),
      lblCount(new QLabel("60", Frame1)),
      lblName(boxed(Frame1)),
      lblForCompany(boxed(Frame1)),
      lblForGroup(boxed(Frame1)),
      lblDate(boxed(Frame1)),
      lblTime(boxed(Frame1)),
      Label3(new QLabel("Please Accept or Reject this Customer Service Request", this)),
      btnReject(new QPushButton("&Reject", this)),
      btnAccept(new QPushButton("&Accept", this)),
      lblReturnEmail(new QLabel(this)) {
    setWindowTitle("Incoming Customer Service Request");
    // It opens on a line from the server: it must not take the keyboard from what the member is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window's inside has this size: its buttons reach down almost to the bottom edge.
    setFixedSize(platform::twips(6405), platform::twips(2940));
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    QFont bold = arial;
    bold.setBold(true);
    QFont large("Arial");
    large.setPointSizeF(11.25);

    modZorCS::PlaceSideStrip(picLogo);
    picLogo->setCursor(Qt::PointingHandCursor);

    place(Frame1, 360, 0, 5955, 1215);
    Frame1->setFont(arial);
    place(imgBell, 120, 300, 480, 480);
    imgBell->setAlignment(Qt::AlignCenter);
    imgBell->setPixmap(imgBell1);
    place(lblCount, 180, 780, 435, 195);
    lblCount->setFont(bold);
    lblCount->setAlignment(Qt::AlignCenter);

    // Each caption reaches up to its value's box.
    const struct {
        const char* text;
        int left, top, width;
    } captions[5] = {{"Name :", 780, 300, 960}, {"For Co. :", 780, 540, 960}, {"For Grp. :", 780, 780, 960},
                     {"Date :", 4080, 300, 540}, {"Time :", 4080, 540, 540}};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(captions[i].text, Frame1);
        place(Label1[i], captions[i].left, captions[i].top, captions[i].width, 255);
    }
    place(lblName, 1740, 300, 2145, 255);
    lblName->setAlignment(Qt::AlignCenter);
    place(lblForCompany, 1740, 540, 2145, 255);
    place(lblForGroup, 1740, 780, 2145, 255);
    place(lblDate, 4620, 300, 1245, 255);
    place(lblTime, 4620, 540, 1245, 255);
    // Names and groups arrive from outside. Plain text keeps a QLabel from taking tags in them for
    // rich text.
    for (QLabel* l : {lblName, lblForCompany, lblForGroup, lblDate, lblTime}) l->setTextFormat(Qt::PlainText);
    lblDate->setAlignment(Qt::AlignCenter);
    lblTime->setAlignment(Qt::AlignCenter);

    place(Label3, 600, 1500, 5700, 600);
    Label3->setFont(large);
    Label3->setWordWrap(true);   // a wider stand-in for Arial takes two lines
    place(btnReject, 3300, 2220, 1455, 555);
    place(btnAccept, 4860, 2220, 1455, 555);
    btnAccept->setDefault(true);
    connect(btnReject, &QPushButton::clicked, this, &frmIncoming::btnReject_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmIncoming::btnAccept_Click);
    // Escape answers as the window's cancelling button would.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &frmIncoming::btnReject_Click);
    // This label is storage, not display: it lies beyond the window's width of 6405 and is hidden.
    // Accepting and unloading both read the visitor key back from it.
    place(lblReturnEmail, 20000, 0, 1200, 255);
    lblReturnEmail->hide();

    // The bell changes sides every half second, so a full swing takes one second. This timer and
    // tmrOnTop start with the load, tmrIncoming only with a request.
    Timer1.setInterval(500);
    connect(&Timer1, &platform::Timer::timeout, this, &frmIncoming::Timer1_Timer);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmIncoming::tmrOnTop_Timer);
    tmrIncoming.setInterval(2000);
    connect(&tmrIncoming, &platform::Timer::timeout, this, &frmIncoming::tmrIncoming_Timer);
}

frmIncoming::~frmIncoming() { Form_Unload(); }

void frmIncoming::Form_Load() {
    // A second load of an open window must not run on, or the count would jump back to 60 in the
    // middle of a request.
    if (loaded_) return;
    loaded_ = true;
    modZorCS::PaintSideLogo(picLogo);
    const QColor back = modZorCS::ControlBackColor(), fore = modZorCS::ControlForeColor();
    setBackColor(back);
    QList<QLabel*> labels{lblCount, lblName, lblForCompany, lblForGroup, lblDate, lblTime, Label3};
    for (QLabel* l : Label1) labels << l;
    for (QWidget* w : labels) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, fore);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    QPalette frame = Frame1->palette();
    frame.setColor(QPalette::Window, back);
    frame.setColor(QPalette::WindowText, fore);
    Frame1->setPalette(frame);
    count_ = StartCount;
    lblCount->setText(QString::number(count_));
    Timer1.start();
    tmrOnTop.start();
}

void frmIncoming::Form_Unload() {
    Timer1.stop();
    tmrOnTop.stop();
    tmrIncoming.stop();
    // The slot is found by the key, so the label must still hold the key of the request being
    // closed. The loaded_ test frees it once per load, although closeEvent and the destructor both
    // come here; a window that never loaded frees nothing.
    if (loaded_) modZorCS::FreeRequestSlot(lblReturnEmail->text());
    loaded_ = false;
}

// Serves a new request and a repeated one alike: the texts, the date and the time are overwritten
// in both cases. The count itself is not touched here, so a new request depends on Form_Load
// having set it to 60.
void frmIncoming::ShowRequest(const IncomingRequest& request) {
    lblName->setText(request.FromName);
    lblForCompany->setText(request.ForCompany);
    lblForGroup->setText(request.ForGroup);
    const QDateTime now = platform::clock().now();
    lblDate->setText(now.toString("MM/dd/yy"));
    lblTime->setText(now.toString("HH:mm:ss"));
    lblReturnEmail->setText(request.Key);
    // A repeated request rings again but keeps the count where it is.
    if (!tmrIncoming.isActive()) tmrIncoming.start();
    PlayAlert();
    show();
}

void frmIncoming::PlayAlert() { modZorCS::PlayWave(modZorCS::DingDingPath()); }

void frmIncoming::Timer1_Timer() {
    secondBell_ = !secondBell_;
    imgBell->setPixmap(secondBell_ ? imgBell2 : imgBell1);
}

// Works once per load: 200 ms after loading it stops itself and then puts the window on top.
void frmIncoming::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

// The step of 2 matches the timer's 2000 ms, so the label shows seconds left; change one and the
// other must follow. From 60, the thirtieth tick reaches 0 after a minute and closes the window,
// and closing stops this timer through Form_Unload. Each tick also rings, the last one included.
void frmIncoming::tmrIncoming_Timer() {
    count_ -= 2;
    lblCount->setText(QString::number(count_));
    if (count_ <= 0) {
        count_ = 0;
        close();   // unanswered here
    }
    PlayAlert();
}

// The accept line carries the visitor key and name as the labels hold them, so it is built before
// the window closes and its slot is given up.
void frmIncoming::btnAccept_Click() {
    if (ZorCS* control = modZorCS::state().TheControl) {
        control->Send2ServerTCP(modZorCS::AcceptLine(modZorCS::MyEmailAddress(), lblReturnEmail->text(),
                                                     lblName->text(), modZorCS::MyNickName()));
    }
    modZorCS::windows().ShowWaitingForReply();
    close();
}

// No line goes to the server from here. Escape comes here as well, and a count that runs out
// closes in the same way.
void frmIncoming::btnReject_Click() { close(); }

void frmIncoming::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
