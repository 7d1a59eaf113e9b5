/*
 * One window with two faces: the outgoing one writes a phone call alert to a contact, the incoming
 * one rings, counts down and offers replies. Fill chooses the face and, for an incoming call,
 * starts the shaking picture and the countdown. A reply, the "Other" choice and a countdown that
 * runs out each finish by closing the window. closeEvent is therefore the common end: it stops the
 * timers and tells the engine once that an incoming ring is over.
 */
#include "frmRing.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "FormControls.h"
#include "ZorEngine.h"
#include "frmPhoneMsg.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"

namespace ZorXQEN {

namespace {
constexpr int RingFormWidth = 5300;
constexpr int RingFormHeight = 3500;
constexpr int FaceLeft = 360;
constexpr int FaceWidth = 4800;
constexpr int FaceHeight = 3100;
constexpr int PicturePixels = 32;
// Must agree with the interval of tmrCountDown, 5000 ms, or the number shown would not be seconds.
constexpr int Tick = 5;   // seconds the countdown goes down on each tick

const char* const ReplyCaptions[frmRing::Replies] = {"Take a Message", "I'll Get It, Put it on Hold",
                                                     "Say I'm Gone for Day", "You Haven't Seen Me", "Other"};
// One text fewer than the captions: the last choice, "Other", has no ready answer. The order must
// match the captions, since one index serves both.
const char* const ReplyTexts[frmRing::Replies - 1] = {"Take a Message, I'll Call Back Later",
                                                      "I'll Get It, Put it on Hold", "Say I'm Gone for Day",
                                                      "Say You Haven't Seen Me or You Do Not Know Where I Am"};

QLabel* textLabel(QWidget* parent, int left, int top, int width, int height = 255) {
    QLabel* l = FormControls::label(QString(), parent, left, top, width, height);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

frmRing::frmRing(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Send Phone Call Alert");
    picLogo = new ClickLabel(this);
    // The phone's picture still, and the five tilts it shakes through while it rings.
    const double tilts[] = {-16, -8, 0, 8, 16};
    // Index 0 is the still picture and 1 to 5 are the tilts; tmrImgRotate_Timer relies on this
    // order.
    imgPh.append(frmPhoneMsg::PhonePicture(PicturePixels));
    for (double t : tilts) imgPh.append(frmPhoneMsg::PhonePicture(PicturePixels, t));

    frameOutGoing = new QFrame(this);
    // The outgoing face needs its picture only here, so a local takes it. The incoming one goes to
    // the member imgPh0, which the timer redraws.
    QLabel* phone = nullptr;
    personFrame(frameOutGoing, " TO :", phone, ToNameBox, ToEMailBox);
    phone->setPixmap(imgPh[0]);
    FormControls::label("Who's Calling and What Line Number ?", frameOutGoing, 60, 900, 4680);
    txtInText = new QPlainTextEdit(frameOutGoing);
    txtInText->setTabChangesFocus(true);
    place(txtInText, 60, 1170, 4680, 1290);
    btnSend = new QPushButton("&Send", frameOutGoing);
    place(btnSend, 3540, 2610, 1200, 375);
    // Lets eventFilter see Enter before the text box turns it into a line break.
    txtInText->installEventFilter(this);

    frameIncoming = new QFrame(this);
    personFrame(frameIncoming, " FROM : ", imgPh0, FromNameBox, FromEmailBox);
    imgPh0->setPixmap(imgPh[0]);
    FormControls::label("Phone Call For You :", frameIncoming, 60, 870, 3000);
    lblCountDown = textLabel(frameIncoming, 4140, 870, 600);
    lblCountDown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInText = textLabel(frameIncoming, 60, 1110, 4680, 450);
    lblInText->setWordWrap(true);
    lblInText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = lblInText->font();
    bold.setBold(true);
    lblInText->setFont(bold);
    lblCountDown->setFont(bold);
    FormControls::label("Select a Response :", frameIncoming, 60, 1590, 3000);
    for (int i = 0; i < Replies; ++i) {
        QRadioButton* o = FormControls::option(ReplyCaptions[i], frameIncoming, 240, 1830 + i * 255, 4440);
        OptReply.append(o);
        // The index is captured by value, as each button needs its own. clicked comes from the
        // member's action and not from setChecked, so code that sets a button sends no reply.
        connect(o, &QRadioButton::clicked, this, [this, i] { OptReply_Click(i); });
    }
    // The faces lie on top of each other; Fill makes exactly one of them visible.
    for (QFrame* face : {frameOutGoing, frameIncoming}) {
        face->setFrameShape(QFrame::NoFrame);
        place(face, FaceLeft, 0, FaceWidth, FaceHeight);
    }
    frameIncoming->hide();

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    tmrImgRotate.setInterval(100);
    tmrCountDown.setInterval(5000);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmRing::tmrOnTop_Timer);
    connect(&tmrImgRotate, &platform::Timer::timeout, this, &frmRing::tmrImgRotate_Timer);
    connect(&tmrCountDown, &platform::Timer::timeout, this, &frmRing::tmrCountDown_Timer);
    connect(btnSend, &QPushButton::clicked, this, &frmRing::btnSend_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmRing::picLogo_Click);
}

// Builds the group both faces share. The labels come back through the reference parameters, so
// each face can keep them in its own members.
QGroupBox* frmRing::personFrame(QFrame* face, const QString& caption, QLabel*& picture, QLabel*& name,
                                QLabel*& email) {
    QGroupBox* g = FormControls::frame(caption, face, 60, 0, 4680, 800);
    picture = new QLabel(g);
    place(picture, 180, 240, 480, 480);
    FormControls::label("Name :", g, 900, 240, 720);
    FormControls::label("Email :", g, 900, 510, 720);
    name = textLabel(g, 1620, 240, 2940);
    email = textLabel(g, 1620, 510, 2940);
    return g;
}

void frmRing::Form_Load() {
    SetMyColor();
    setFixedFormSize(RingFormWidth, RingFormHeight);
    place(picLogo, 0, 0, 345, RingFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    // Has to be set before the first tick of tmrCountDown, which Fill starts, because that tick
    // subtracts from it at once.
    countdown_ = RingSeconds;
    rotation_ = 0;
    lblCountDown->setText(QString::number(countdown_));
    centreOnScreen();
    tmrOnTop.start();
}

void frmRing::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (QFrame* face : {frameOutGoing, frameIncoming}) {
        QPalette p = face->palette();
        p.setColor(QPalette::Window, back);
        face->setPalette(p);
        // A frame does not fill its background by itself; without this the palette colour set
        // above would not show.
        face->setAutoFillBackground(true);
        for (QGroupBox* g : face->findChildren<QGroupBox*>()) setForeColor(g, fore);
        for (QLabel* l : face->findChildren<QLabel*>()) setForeColor(l, fore);
    }
    for (QRadioButton* o : OptReply) setForeColor(o, fore);
}

// An outgoing alert takes no text here, as the member writes it, and returns before the timers
// start. Only an incoming call rings and runs out.
void frmRing::Fill(bool incoming, const QString& address, const QString& name, const QString& text) {
    incoming_ = incoming;
    frameOutGoing->setVisible(!incoming);
    frameIncoming->setVisible(incoming);
    if (!incoming) {
        setWindowTitle("Send Phone Call Alert");
        ToEMailBox->setText(address);
        ToNameBox->setText(name);
        txtInText->setFocus();
        return;
    }
    setWindowTitle("Phone Call For You");
    FromEmailBox->setText(address);
    FromNameBox->setText(name);
    lblInText->setText(text);
    tmrImgRotate.start();
    tmrCountDown.start();
}

QString frmRing::ReplyText(int index, const QString& T) {
    return "RE: " + T + " --->   " + ReplyTexts[qBound(0, index, Replies - 2)];
}

QString frmRing::NoResponseText(const QString& T) {
    // Without a text there is nothing to refer to, so the "RE:" part is left out.
    if (T.isEmpty()) return QStringLiteral("NO RESPONSE") + "   (Messsage was left on desktop)";
    return "NO RESPONSE  --->  RE: " + T + "   (Messsage was left on desktop)";
}

void frmRing::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmRing::tmrImgRotate_Timer() {
    // Ticks one to five show pictures 1 to 5 and the sixth changes nothing, so the last tilt stays
    // for 200 ms. The still picture is seen only before the first tick.
    ++rotation_;
    if (rotation_ >= 6) {
        rotation_ = 0;   // the picture stays a tick: a cycle of six
        return;
    }
    imgPh0->setPixmap(imgPh[rotation_]);
}

void frmRing::tmrCountDown_Timer() {
    // From 10 the first tick shows 5 and the second shows 0 and ends the call. The sound plays on
    // each tick, the last one included. The test below is for zero or less, so a start value that
    // is no multiple of Tick still ends.
    countdown_ -= Tick;
    lblCountDown->setText(QString::number(countdown_));
    platform::PlayAppSound(platform::settings().get("ZorXKLD", "Settings", "AppPath"), "Phone.wav");
    if (countdown_ > 0) return;
    // Both timers stop before anything is sent, so the expiry cannot run a second time.
    tmrCountDown.stop();
    tmrImgRotate.stop();
    if (engine_) {
        // Copies of the labels, used for the notice to the caller and for the message left on the
        // desktop.
        const QString caller = FromEmailBox->text(), text = lblInText->text();
        // Only a contact hears back by itself: a caller taken off the list meanwhile learns nothing of the member.
        if (engine_->FindBuddy(caller) >= 0)
            engine_->SendToServerTCP(engine_->PhoneRingRecord(NoResponseText(text), QString(), caller));
        // A message is left whether or not the caller is a contact, but only when there is a text
        // to keep.
        if (!text.isEmpty()) engine_->LeavePhoneMsg(FromNameBox->text(), text);
    }
    close();
}

void frmRing::btnSend_Click() {
    // The "INCOMING_RING" argument marks a new call; the answers sent from this window pass an
    // empty one there. The button sends an empty text too, whereas Enter needs some text.
    if (engine_)
        engine_->SendToServerTCP(
            engine_->PhoneRingRecord(txtInText->toPlainText(), "INCOMING_RING", ToEMailBox->text()));
    close();
}

void frmRing::txtInText_KeyUp(int KeyCode) {
    if (KeyCode == 13 && !txtInText->toPlainText().isEmpty()) btnSend_Click();
}

void frmRing::answer(const QString& text) {
    if (engine_) engine_->SendToServerTCP(engine_->PhoneRingRecord(text, QString(), FromEmailBox->text()));
    close();
}

void frmRing::OptReply_Click(int Index) {
    // A reply makes sense only on the incoming face, and the index must name one of the choices.
    if (!incoming_ || Index < 0 || Index >= Replies) return;
    if (Index < Replies - 1) {
        answer(ReplyText(Index, lblInText->text()));
        return;
    }
    // "Other": the member writes the answer in the message window.
    if (engine_) engine_->ShowSendMessageForm(FromEmailBox->text(), FromNameBox->text(), QString());
    close();
}

void frmRing::picLogo_Click() { look_.OpenSideLogoURL(); }

bool frmRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInText && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Enter sends rather than breaking the line (a break would travel as blanks anyway).
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier)
            return true;
    }
    if (watched == txtInText && event->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Sending can close the window, and an empty text does nothing; in both cases the
            // release is used up here.
            txtInText_KeyUp(13);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmRing::keyPressEvent(QKeyEvent* event) {
    // Closes without sending an answer, also on the incoming face; the engine still hears that the
    // ring has ended.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

void frmRing::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    // If the close was refused, the window stays and must go on ringing, so the timers are left
    // alone.
    if (!event->isAccepted()) return;
    tmrCountDown.stop();
    tmrImgRotate.stop();
    tmrOnTop.stop();
    // The next call waiting rings once this one has ended, whichever way it ended.
    if (incoming_ && !ended_ && engine_) {
        // Set before the call, so that another close event, even one caused by RingEnded itself,
        // does not report the same ring twice. An outgoing alert reports nothing, as it was not a
        // ring.
        ended_ = true;
        engine_->RingEnded();
    }
}

}  // namespace ZorXQEN
