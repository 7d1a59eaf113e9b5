/*
 * Shows one stored message and lets the member delete it. Fill() splits the record into the boxes
 * but also keeps it whole, because deletion finds a message by comparing entire records. Delete
 * asks first; on Yes the callback removes the record from the history, has the list window drop
 * its row, and closes this window. Form_Load() sets the look and starts a short timer that raises
 * the window to topmost.
 */
#include "frmViewOldMsgs.h"

#include "DialogKeys.h"
#include "MsgHistory.h"
#include "ZorEngine.h"
#include "frmPrevMsgs.h"

namespace ZorXQEN {

namespace {
// The text box and OK both end at 6375 (360 + 6015, 5160 + 1215), 120 short of this width.
constexpr int ViewOldMsgsFormWidth = 6495;
constexpr int ViewOldMsgsFormHeight = 5415;
}  // namespace

// Members are initialised in the order the class declares them. Frame1 has to stay declared ahead
// of the label and boxes that take it as their parent, or they would be given an unset pointer.
frmViewOldMsgs::frmViewOldMsgs(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      Frame1(new QGroupBox(" FROM : ", this)),
      lblDirection(new QLabel("Incoming Message", Frame1)),
      EmailBox(new QLineEdit(Frame1)),
      DateBox(new QLineEdit(Frame1)),
      TimeBox(new QLineEdit(Frame1)),
      txtMsg(new QPlainTextEdit(this)),
      OKBtn(new QPushButton("&OK", this)),
      btnDelete(new QPushButton("Delete This Message", this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Old Message");
    auto* emailLabel = new QLabel("Email :", Frame1);
    auto* dateLabel = new QLabel("Date :", Frame1);
    auto* timeLabel = new QLabel("Time :", Frame1);
    // Read-only rather than disabled, so the member can still select and copy the contents.
    for (QLineEdit* box : {EmailBox, DateBox, TimeBox}) box->setReadOnly(true);
    txtMsg->setReadOnly(true);
    txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMsg->setTabChangesFocus(true);

    place(picLogo, 0, 0, 255, ViewOldMsgsFormHeight);
    place(Frame1, 360, 60, 6015, 1455);
    place(lblDirection, 120, 270, 2400, 255);
    place(emailLabel, 120, 600, 720, 255);
    place(EmailBox, 840, 570, 5040, 315);
    place(dateLabel, 120, 1020, 720, 255);
    place(DateBox, 840, 990, 1800, 315);
    place(timeLabel, 2880, 1020, 720, 255);
    place(TimeBox, 3600, 990, 1800, 315);
    place(txtMsg, 360, 1620, 6015, 2880);
    place(btnDelete, 360, 4620, 2175, 375);
    place(OKBtn, 5160, 4620, 1215, 375);
    setTabOrder(OKBtn, btnDelete);
    setTabOrder(btnDelete, txtMsg);
    picLogo->setFocusPolicy(Qt::NoFocus);

    connect(OKBtn, &QPushButton::clicked, this, &frmViewOldMsgs::OKBtn_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmViewOldMsgs::btnDelete_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmViewOldMsgs::picLogo_Click);
    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmViewOldMsgs::tmrOnTop_Timer);
}

void frmViewOldMsgs::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(ViewOldMsgsFormWidth, ViewOldMsgsFormHeight);
    centreOnScreen();
    // Starting on OK keeps a stray press of the space bar away from Delete.
    OKBtn->setFocus();
    tmrOnTop.start();
}

void frmViewOldMsgs::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    setForeColor(Frame1, fore);
    for (QLabel* l : Frame1->findChildren<QLabel*>()) setForeColor(l, fore);
    for (QLineEdit* box : {EmailBox, DateBox, TimeBox}) setForeColor(box, fore);
}

// Fields are separated by bars: direction, address, date, time, text. "TO|Ann|1 May|10:15|Hello"
// gives an outgoing message to Ann; a first field other than exactly "TO" counts as incoming.
// value() returns an empty string for a missing field, so a short record leaves boxes blank
// instead of failing.
void frmViewOldMsgs::Fill(const QString& record, int row) {
    txtTheMessageString = record;
    listRow_ = row;
    const QStringList f = record.split(u'|');
    const bool sent = f.value(0) == u"TO";
    Frame1->setTitle(sent ? " TO : " : " FROM : ");
    lblDirection->setText(sent ? "Outgoing Message" : "Incoming Message");
    EmailBox->setText(f.value(1));
    DateBox->setText(f.value(2));
    TimeBox->setText(f.value(3));
    txtMsg->setPlainText(f.value(4));
}

// Static, so the answer to the delete question can still call it after this window has been
// destroyed.
bool frmViewOldMsgs::DeleteBuddyMessage(const QString& record) { return MsgHistory::Delete(record); }

void frmViewOldMsgs::btnDelete_Click() {
    if (!engine_) return;
    const QString message = txtMsg->toPlainText();
    const QString text = "Delete this Message ?\r" + DateBox->text() + " " + TimeBox->text() + "\r" +
                         message.left(message.size() - 1) + " ...";
    // The answer deletes the record shown when it was asked, whatever the window shows by then.
    engine_->ShowMsgBox("Y/N", "Delete 1 Message", text,
                        [self = QPointer(this), engine = engine_, record = txtTheMessageString,
                         row = listRow_](MsgBoxAnswer a) {
                            // The captured engine is a guarded pointer of its own, so it turns
                            // null if the engine goes away while the question is open. Any answer
                            // but Yes leaves the message and the window as they are.
                            if (a != MsgBoxAnswer::Yes || !engine) return;
                            if (DeleteBuddyMessage(record)) {
                                engine->ShowMsgBox("OK", "Message was Deleted", "Message was Deleted");
                                // The cast gives null when there is no such window or it is of
                                // another type; the history is already changed by then, and just
                                // the row update is skipped.
                                if (auto* list = qobject_cast<frmPrevMsgs*>(
                                        engine->windows().Open(ZorXQENWindows::Kind::frmPrevMsgs)))
                                    list->RemoveRecordRow(record, row);
                            } else {
                                // Nothing was deleted: the list keeps the row.
                                engine->ShowMsgBox("OK", "Message not found", "Message not found");
                            }
                            // Runs after a successful deletion and after "not found" alike, unless
                            // the window is already gone.
                            if (self) self->close();
                        });
}

void frmViewOldMsgs::OKBtn_Click() { close(); }

void frmViewOldMsgs::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmViewOldMsgs::tmrOnTop_Timer() { makeTopmost(); }

void frmViewOldMsgs::keyPressEvent(QKeyEvent* event) {
    // Keys that DialogKeys does not take go on to the base class.
    if (!DialogKeys(this, event, [this] { OKBtn_Click(); })) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
