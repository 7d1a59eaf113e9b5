/*
 * Builds and runs the window for writing an e-mail to one given address. Fill() supplies the
 * address and perhaps a subject, and Form_Load() applies colours, size and position. Send goes
 * through btnReply_Click(), which settles a missing subject, and then askedSubject(), which
 * insists on a text, hands the mail to the engine's socket sender and closes the window. The
 * question about the subject is answered in a callback, so the window can be gone by then.
 */
#include "frmSendJettoMail.h"

#include <QKeyEvent>

#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"

namespace ZorXQEN {

namespace {
// Same units as the place() calls below. The controls end at 6840 (480 + 6360, 1440 + 5400, 5640 +
// 1200), which leaves 165 at the right, so a new width means moving them too.
constexpr int SendJettoMailFormWidth = 7005;
constexpr int SendJettoMailFormHeight = 6570;
}  // namespace

frmSendJettoMail::frmSendJettoMail(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine), look_(engine) {
    setWindowTitle("Send Jetto Email");
    picLogo = new ClickLabel(this);
    Frame1 = new QGroupBox(" TO :", this);
    auto* emailLabel = new QLabel("Email :", Frame1);
    EmailBox = new QLabel(Frame1);
    // Without this QLabel guesses the format, and an address that looks like markup would be
    // rendered instead of shown.
    EmailBox->setTextFormat(Qt::PlainText);
    QFont underlined = EmailBox->font();
    underlined.setUnderline(true);
    EmailBox->setFont(underlined);
    lblSubject = new QLabel("Subject :", this);
    txtSubject = new QLineEdit(this);
    txtEmail = new QPlainTextEdit(this);
    txtEmail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEmail->setTabChangesFocus(true);
    lblNote = new QLabel("Note: If the recipient replys to this Email, it will return directly to your Messenger", this);
    lblNote->setWordWrap(true);
    btnClose = new QPushButton("&Cancel", this);
    btnReply = new QPushButton("&Send", this);

    place(picLogo, 0, 0, 350, SendJettoMailFormHeight);
    imgEnvelope = new QLabel(Frame1);
    imgEnvelope->setPixmap(ZorEngine::EnvelopePicture(32));
    place(imgEnvelope, 5760, 150, 480, 480);
    place(Frame1, 480, 60, 6360, 735);
    place(emailLabel, 120, 330, 720, 255);
    // Ends at 5640, short of the envelope picture that starts at 5760 in the same frame.
    place(EmailBox, 840, 330, 4800, 255);
    place(lblSubject, 480, 975, 900, 255);
    place(txtSubject, 1440, 930, 5400, 315);
    place(txtEmail, 480, 1380, 6360, 3480);
    place(lblNote, 480, 4950, 6360, 420);
    place(btnClose, 480, 5520, 1200, 375);
    place(btnReply, 5640, 5520, 1200, 375);
    setTabOrder(txtSubject, txtEmail);
    setTabOrder(txtEmail, btnReply);
    setTabOrder(btnReply, btnClose);

    connect(btnReply, &QPushButton::clicked, this, &frmSendJettoMail::btnReply_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSendJettoMail::btnClose_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmSendJettoMail::picLogo_Click);
}

void frmSendJettoMail::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(SendJettoMailFormWidth, SendJettoMailFormHeight);
    centreOnScreen();
}

void frmSendJettoMail::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(lblSubject),
                       static_cast<QWidget*>(lblNote)})
        setForeColor(w, fore);
    // Searching the frame also reaches the "Email :" caption, which has no field of its own.
    for (QLabel* l : Frame1->findChildren<QLabel*>()) setForeColor(l, fore);
}

// An empty subject leaves the subject box as it was. The focus goes to the first thing still to be
// written: the subject when its box is empty, otherwise the text.
void frmSendJettoMail::Fill(const QString& address, const QString& subject) {
    EmailBox->setText(address);
    if (!subject.isEmpty()) txtSubject->setText(subject);
    setWindowTitle("Send Jetto Email to " + address);
    (txtSubject->text().isEmpty() ? static_cast<QWidget*>(txtSubject) : txtEmail)->setFocus();
}

void frmSendJettoMail::btnReply_Click() {
    if (!txtSubject->text().isEmpty()) {
        askedSubject();
        return;
    }
    if (!engine_) return;
    // The answer acts on this window only while it is still open.
    engine_->ShowMsgBox("Y/N", "Send without Subject ?", "No Subject", [self = QPointer(this)](MsgBoxAnswer a) {
        // A closed window can still exist as a hidden object, so the pointer check alone would not
        // be enough.
        if (self && self->isVisible() && a == MsgBoxAnswer::Yes) self->askedSubject();
    });
}

// Reached directly when there is a subject, or from the Yes answer when there is none. An empty
// text stops here with the window still open, so nothing typed is lost.
void frmSendJettoMail::askedSubject() {
    if (!engine_) return;
    if (txtEmail->toPlainText().isEmpty()) {
        engine_->ShowMsgBox("OK", "Please enter your message.", "No Message Included");
        return;
    }
    const EngineSettings& s = engine_->settings();
    engine_->ZorSocketSend().SendJettoEmail(EmailBox->text(), ZorWire::StripLineBreaks(txtEmail->toPlainText()),
                                            txtSubject->text(), s.NickName, s.FirstName, s.LastName);
    close();
}

void frmSendJettoMail::btnClose_Click() { close(); }

void frmSendJettoMail::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmSendJettoMail::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnClose_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter in the subject goes on to the text; a button with the focus is pressed. Nothing sends by itself.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else if (focusWidget() == txtSubject) txtEmail->setFocus();
        // Enter is used up here even when neither case applied, so the base class does not see it.
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
