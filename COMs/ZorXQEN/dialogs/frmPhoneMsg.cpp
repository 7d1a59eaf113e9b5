/*
 * Shows a yellow note with the date, caller and text of a message, and empties its entry in the
 * engine's PhoneMsgs when it closes. The opener fills the labels, lblMyID included, and runs
 * Form_Load, which sets colour and size and starts the timer but gives no position. The slot
 * number in lblMyID is the link back: closeEvent reads it to find the entry.
 */
#include "frmPhoneMsg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "FormControls.h"
#include "MessageSlots.h"
#include "ZorEngine.h"

namespace ZorXQEN {

namespace {
constexpr int PhoneMsgFormWidth = 4500;
constexpr int PhoneMsgFormHeight = 2400;
// OLE colours keep red in the lowest byte and blue in the third, the reverse of the usual RGB
// order; oleColor converts them.
constexpr quint32 Yellow = 0x0000FFFF;
constexpr quint32 DarkBlue = 0x00C00000;
}  // namespace

frmPhoneMsg::frmPhoneMsg(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine) {
    setWindowTitle(" Phone Message");
    imgPhone = new QLabel(this);
    imgPhone->setPixmap(PhonePicture(32));
    place(imgPhone, 120, 120, 540, 540);
    QLabel* dateCaption = FormControls::label("Date :", this, 780, 120, 720);
    QLabel* fromCaption = FormControls::label("From :", this, 780, 420, 720);
    lblDate = FormControls::label(QString(), this, 1500, 120, 2880);
    lblFrom = FormControls::label(QString(), this, 1500, 420, 2880);
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    place(Line1, 120, 780, 4200, 30);
    lblMsg = FormControls::label(QString(), this, 120, 900, 4200, 1020);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMyID = FormControls::label(QString(), this, 0, 30000, 600);
    lblMyID->hide();
    QFont font("Arial", 9);
    font.setBold(true);
    for (QLabel* l : {dateCaption, fromCaption, lblDate, lblFrom, lblMsg}) {
        l->setTextFormat(Qt::PlainText);
        l->setFont(font);
        setForeColor(l, platform::oleColor(DarkBlue));
    }
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmPhoneMsg::tmrOnTop_Timer);
}

QPixmap frmPhoneMsg::PhonePicture(int size, double angle) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // The origin moves to the centre before the turn, so the phone tilts in place. At size 32 the
    // font is 24 pixels high and the text box runs from -16 to 16.
    g.translate(size / 2.0, size / 2.0);
    g.rotate(angle);
    QFont f = g.font();
    f.setPixelSize(size * 3 / 4);
    g.setFont(f);
    g.setPen(QColor(0x20, 0x20, 0x20));
    g.drawText(QRectF(-size / 2.0, -size / 2.0, size, size), Qt::AlignCenter, QStringLiteral("\u260e"));
    return p;
}

void frmPhoneMsg::Form_Load() {
    setBackColor(platform::oleColor(Yellow));
    setFixedFormSize(PhoneMsgFormWidth, PhoneMsgFormHeight);
    tmrOnTop.start();
}

void frmPhoneMsg::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmPhoneMsg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

void frmPhoneMsg::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    // A refused close leaves the note on the desktop, so its slot must stay taken.
    if (!event->isAccepted() || !engine_) return;
    bool ok = false;
    const int slot = lblMyID->text().toInt(&ok);
    QStringList& notes = engine_->messageSlots().PhoneMsgs;
    // Slots count from 1, so slot 1 is notes[0]. Clearing the text instead of removing the entry
    // keeps the other slots' numbers valid; an empty or non-numeric label changes nothing.
    if (ok && slot >= 1 && slot <= notes.size()) notes[slot - 1].clear();
}

}  // namespace ZorXQEN
