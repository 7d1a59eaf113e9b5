#include "frmTrayMsg.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ZorEngine.h"

using platform::twips;

namespace ZorXQEN {

namespace {

constexpr int DesignWidth = 2520;
constexpr int NoticeHeight = 370;
constexpr int TrayMsgLabelLeft = 540;
constexpr int RightPastLabel = 645;   // the right line stands this far past the label's width
constexpr int Divider = 480;          // the line between the picture and the text
constexpr int MarginRight = 50;
constexpr int MarginBottom = 10;

// The picture's faces when the engine has no log-on pictures: a dot that changes colour.
QPixmap face(const QColor& fill) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::darkGray);
    g.setBrush(fill);
    g.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return p;
}

QRect workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

}  // namespace

frmTrayMsg::frmTrayMsg(ZorEngine* engine, QWidget* parent)
    // A notice's kind of window: no frame, no task-bar button, placed where it is put, never active.
    : Form(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      imgThe(new ClickLabel(this)),
      lblMsg(new ClickLabel(this)),
      engine_(engine),
      look_(engine) {
    // A notice comes up beside what the member is doing and leaves the keyboard where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle("ZorMessenger");
    resize(twips(DesignWidth), twips(405));
    place(imgThe, 120, 90, 240, 240);
    imgThe->setScaledContents(true);
    QFont arial("Arial");
    arial.setPointSizeF(9.75);
    lblMsg->setFont(arial);
    lblMsg->setTextFormat(Qt::PlainText);   // a sender's name is shown as it is, never as markup
    lblMsg->setAttribute(Qt::WA_TranslucentBackground);
    lblMsg->move(twips(TrayMsgLabelLeft), twips(60));
    lblMsg->setText("You have a message");
    for (ClickLabel* l : {imgThe, lblMsg}) connect(l, &ClickLabel::clicked, this, &frmTrayMsg::Form_Click);

    tmrRotate.setInterval(500);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmTrayMsg::tmrRotate_Timer);
    tmrHideMe.setSingleShot(true);
    tmrHideMe.setInterval(12000);
    connect(&tmrHideMe, &platform::Timer::timeout, this, &frmTrayMsg::tmrHideMe_Timer);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmTrayMsg::tmrOnTop_Timer);
}

void frmTrayMsg::Form_Load() {
    I1 = engine_ && !engine_->I1Image.isNull() ? engine_->I1Image : face(QColor(255, 200, 0));
    I2 = engine_ && !engine_->I2Image.isNull() ? engine_->I2Image : face(QColor(0, 160, 255));
    imgThe->setPixmap(I1);
    SetMyColor();
    // The frame follows the label as the notice is shown: measuring the text now, out of view, is work for no one.
    hide();
}

void frmTrayMsg::SetMyColor() {
    setBackColor(look_.BackColor());
    setForeColor(lblMsg, look_.CaptionForeColor());
}

void frmTrayMsg::ShowTrayMsgForm(const QString& TheCaption) {
    // A long name is cut so that the notice stays on the screen.
    const int room = workArea().width() - twips(TrayMsgLabelLeft + RightPastLabel + MarginRight);
    lblMsg->setText(QFontMetrics(lblMsg->font()).elidedText(TheCaption, Qt::ElideRight, std::max(room, 0)));
    lblMsg_Change();
    const QRect area = workArea();
    move(area.x() + area.width() - width() - twips(MarginRight),
         area.y() + area.height() - height() - twips(MarginBottom));
    show();
    tmrOnTop.start();
    HideTrayMsgFormIn6Sec();
    tmrRotate.start();
}

void frmTrayMsg::HideTrayMsgFormIn6Sec() {
    // Twelve seconds, whatever the name says.
    tmrHideMe.setInterval(12000);
    tmrHideMe.start();
}

void frmTrayMsg::HideNOW() {
    hide();
    tmrOnTop.stop();
    tmrHideMe.stop();
    tmrRotate.stop();   // nothing to turn while nothing shows
}

void frmTrayMsg::lblMsg_Change() {
    lblMsg->adjustSize();
    rightEdge_ = lblMsg->width() + twips(RightPastLabel);
    resize(rightEdge_ + twips(10), twips(NoticeHeight));
    update();
}

void frmTrayMsg::Form_Click() {
    HideNOW();
    if (engine_) engine_->TrayDblClick();
}

void frmTrayMsg::tmrRotate_Timer() {
    imgThe->setPixmap(imgThe->pixmap().cacheKey() == I1.cacheKey() ? I2 : I1);
}

void frmTrayMsg::tmrHideMe_Timer() {
    tmrRotate.stop();
    tmrHideMe.stop();
    hide();
}

void frmTrayMsg::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmTrayMsg::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    // Light from the top left: white top and left edges, grey bottom and right edges and divider.
    QPainter g(this);
    const int bottom = height() - 1;
    g.setPen(Qt::white);
    g.drawLine(0, 0, rightEdge_, 0);
    g.drawLine(0, 0, 0, bottom);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.drawLine(0, bottom, rightEdge_, bottom);
    g.drawLine(rightEdge_, 0, rightEdge_, bottom);
    g.drawLine(twips(Divider), 0, twips(Divider), bottom);
}

void frmTrayMsg::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the picture or the text has been handled there already and comes here unaccepted.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) Form_Click();
    Form::mouseReleaseEvent(event);
}

}  // namespace ZorXQEN
