/*
 * Builds the invitation window, checks the address typed in it and hands the invitation to the
 * engine's sender. The constructor makes and connects the controls, but Form_Load must run
 * afterwards to give the window its size, colours and place. OKBtn_Click is the one way to send:
 * the button and Enter in the address box both lead there, and a refused address leaves the window
 * open for correction.
 */
#include "SendInviteForm.h"

#include <QKeyEvent>

#include "AddPersonForm.h"
#include "FormControls.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"

namespace ZorXQEN {

namespace {
// Both sizes are in twips, 1440 to the inch: 4455 by 4215 comes to 297 by 281 pixels at 96 dpi.
constexpr int SendInviteFormWidth = 4455;
constexpr int SendInviteFormHeight = 4215;
}  // namespace

SendInviteForm::SendInviteForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Send Invitation Email");
    picLogo = new ClickLabel(this);
    picLogo->setFocusPolicy(Qt::NoFocus);
    Label1 = FormControls::label("Enter the Email Address of the person you would like to invite to join ", this,
                                 480, 240, 3720, 480);
    Label1->setWordWrap(true);
    FormControls::label("Email Address  :", this, 480, 840, 1800);
    EmailBox = FormControls::box(this, 480, 1080, 3720);
    FormControls::label("Include This Note in the Email :", this, 480, 1500, 3720);
    ReqBox = new QPlainTextEdit(this);
    // Without this, Tab in the note would insert a tab character instead of moving on to the check
    // box.
    ReqBox->setTabChangesFocus(true);
    place(ReqBox, 480, 1740, 3720, 1080);
    chkNotify = FormControls::check("Notify Me When Person Registers", this, 480, 2940, 3720);
    chkNotify->setChecked(true);
    OKBtn = FormControls::button("&OK", this, 3000, 3360, 1200);
    OKBtn->setDefault(true);
    setTabOrder(EmailBox, ReqBox);
    setTabOrder(ReqBox, chkNotify);
    setTabOrder(chkNotify, OKBtn);
    connect(OKBtn, &QPushButton::clicked, this, &SendInviteForm::OKBtn_Click);
    connect(EmailBox, &QLineEdit::returnPressed, this, &SendInviteForm::OKBtn_Click);
    connect(picLogo, &ClickLabel::clicked, this, &SendInviteForm::picLogo_Click);
}

void SendInviteForm::Form_Load() {
    SetMyColor();
    setFixedFormSize(SendInviteFormWidth, SendInviteFormHeight);
    // The strip gets its geometry before it is painted, because PaintStrip makes an image of the
    // label's size and returns at once when a side is zero.
    place(picLogo, 0, 0, 345, SendInviteFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    look_.Place(this, "BOT");
    EmailBox->setFocus();
}

void SendInviteForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    // The labels are searched for because two of them have no member to reach them by. The strip
    // is left out, as it shows a picture and not text.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo) setForeColor(l, fore);
    setForeColor(chkNotify, fore);
    // The button plain grey and the boxes in the system's window colour with black text, whatever the engine's.
    QPalette button = OKBtn->palette();
    button.setColor(QPalette::Button, platform::oleColor(WindowLook::ButtonGrey));
    OKBtn->setPalette(button);
    for (QWidget* b : {static_cast<QWidget*>(EmailBox), static_cast<QWidget*>(ReqBox)}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Base, platform::oleColor(0x80000005));
        p.setColor(QPalette::Text, Qt::black);
        b->setPalette(p);
    }
}

void SendInviteForm::showBox(const QString& title, const QString& text) {
    if (engine_) engine_->ShowMsgBox("OK", title, text);
}

void SendInviteForm::OKBtn_Click() {
    if (!engine_) return;
    const QString address = EmailBox->text().trimmed();
    // AddressRefusal answers with an empty list for an acceptable address, otherwise with the
    // box's title first and its text second.
    if (const QStringList refusal = AddPersonForm::AddressRefusal(address); !refusal.isEmpty())
        return showBox(refusal[0], refusal[1]);
    // Ignoring case keeps a member's own address from passing because of a different capital
    // letter.
    if (address.compare(engine_->settings().EmailAddress, Qt::CaseInsensitive) == 0)
        return showBox("Cant Invite Self", "Cant Invite Self ...");
    clsZorSocketSend& send = engine_->ZorSocketSend();
    // The note can hold several lines, since Enter in its box starts a new one, so it goes through
    // StripLineBreaks before sending.
    send.SendInvitationEmail(address, ZorWire::StripLineBreaks(ReqBox->toPlainText()));
    // The watch uses the same trimmed address as the invitation, and is added only after both
    // checks above have let it pass.
    if (chkNotify->isChecked()) send.AddFutureWatchEmail(address);
    close();
}

void SendInviteForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void SendInviteForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
