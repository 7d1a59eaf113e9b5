/*
 * Shows one received e-mail read-only, with its sender, date and time, and offers a reply. Fill
 * puts the message in and Form_Load gives the window its colours, size and focus; neither calls
 * the other, so the opener runs both. Replying passes the address shown in EmailBox to the engine
 * and closes the window, so that label is both display and data. The Reply button, a click on the
 * address and Enter outside a button end in btnReply_Click.
 */
#include "frmIncomingEmail.h"

#include <QKeyEvent>

#include "ZorEngine.h"

namespace ZorXQEN {

namespace {
constexpr int IncomingEmailFormWidth = 6990;
constexpr int IncomingEmailFormHeight = 6540;
}  // namespace

frmIncomingEmail::frmIncomingEmail(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinimizeButtonHint),
      engine_(engine), look_(engine) {
    setWindowTitle("Incoming Email");
    picLogo = new ClickLabel(this);
    Frame1 = new QGroupBox(" FROM :", this);
    auto* emailLabel = new QLabel("Email :", Frame1);
    auto* dateLabel = new QLabel("Date :", Frame1);
    auto* timeLabel = new QLabel("Time :", Frame1);
    EmailBox = new ClickLabel(Frame1);
    DateBox = new QLabel(Frame1);
    TimeBox = new QLabel(Frame1);
    // Sender, date and time are handed in from outside. A QLabel left to detect the format would
    // render text that looks like markup, so the three are pinned to plain text.
    for (QLabel* l : {static_cast<QLabel*>(EmailBox), DateBox, TimeBox}) l->setTextFormat(Qt::PlainText);
    QFont underlined = EmailBox->font();
    underlined.setUnderline(true);
    EmailBox->setFont(underlined);
    EmailBox->setCursor(Qt::PointingHandCursor);
    txtEmail = new QPlainTextEdit(this);
    txtEmail->setReadOnly(true);
    txtEmail->setTabChangesFocus(true);
    btnClose = new QPushButton("&Close", this);
    btnReply = new QPushButton("&Reply", this);

    place(picLogo, 0, 0, 350, IncomingEmailFormHeight);
    imgEnvelope = new QLabel(Frame1);
    imgEnvelope->setPixmap(ZorEngine::EnvelopePicture(32));
    place(imgEnvelope, 5760, 240, 480, 480);
    place(Frame1, 480, 60, 6360, 1095);
    place(emailLabel, 120, 300, 720, 255);
    place(EmailBox, 840, 300, 4800, 255);
    place(dateLabel, 120, 690, 720, 255);
    place(DateBox, 840, 690, 2160, 255);
    place(timeLabel, 3240, 690, 720, 255);
    place(TimeBox, 3960, 690, 1680, 255);
    place(txtEmail, 480, 1320, 6360, 4020);
    place(btnClose, 480, 5520, 1200, 375);
    place(btnReply, 5640, 5520, 1200, 375);
    setTabOrder(txtEmail, btnReply);
    setTabOrder(btnReply, btnClose);

    connect(btnReply, &QPushButton::clicked, this, &frmIncomingEmail::btnReply_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmIncomingEmail::btnClose_Click);
    connect(EmailBox, &ClickLabel::clicked, this, &frmIncomingEmail::EmailBox_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmIncomingEmail::picLogo_Click);
}

void frmIncomingEmail::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(IncomingEmailFormWidth, IncomingEmailFormHeight);
    centreOnScreen();
    // Reply starts with the focus, so Enter straight after opening answers the message.
    btnReply->setFocus();
}

void frmIncomingEmail::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    setForeColor(Frame1, fore);
    // The search also finds the three captions, which have no member of their own.
    for (QLabel* l : Frame1->findChildren<QLabel*>()) setForeColor(l, fore);
}

void frmIncomingEmail::Fill(const QString& sender, const QString& text, const QString& date, const QString& time) {
    setWindowTitle("Incoming Email From " + sender);
    EmailBox->setText(sender);
    // Markup in the mail is shown as written, because the text is not parsed as HTML.
    txtEmail->setPlainText(text);
    DateBox->setText(date);
    TimeBox->setText(time);
}

void frmIncomingEmail::btnReply_Click() {
    // engine_ becomes null when the engine is destroyed; Reply then merely closes the window.
    if (engine_) engine_->ShowSendJettoEmailForm(EmailBox->text());
    close();
}

void frmIncomingEmail::btnClose_Click() { close(); }

void frmIncomingEmail::EmailBox_Click() { btnReply_Click(); }

void frmIncomingEmail::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmIncomingEmail::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnClose_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button gets the key as its own click, so Enter on Close closes. With the focus
        // elsewhere Enter means Reply.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else btnReply_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
