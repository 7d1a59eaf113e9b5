/*
 * Asks the member whether to talk to a web visitor and sends the answer. Fill() must come before a
 * button is pressed, since both answers go to the address it stores. Accept replies and then opens
 * a message window for the visitor; Decline just replies. Both close the window, even when the
 * engine is gone and nothing could be sent.
 */
#include "frmWebReq.h"

#include "DialogKeys.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"

namespace ZorXQEN {

namespace {
// The text and Accept both end at 5760 (480 + 5280, 4545 + 1215), 135 short of this width.
constexpr int WebReqFormWidth = 5895;
constexpr int WebReqFormHeight = 3075;
}  // namespace

frmWebReq::frmWebReq(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picLogo(new ClickLabel(this)),
      lblWebNick(new QLabel(this)),
      lblRequest(new QLabel("This person is requesting to instant message with you. He/She is located on the Web "
                            "and not using the standard Messenger. Do you accept the request ?",
                            this)),
      DeclineBtn(new QPushButton("&Decline", this)),
      AcceptBtn(new QPushButton("&Accept", this)),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Web Instant Message Session");
    auto* nameLabel = new QLabel("Person's Name :", this);
    nameLabel->setObjectName("lblNameCaption");
    lblWebNick->setTextFormat(Qt::PlainText);   // a visitor's nick is shown as it is
    lblRequest->setWordWrap(true);
    place(picLogo, 0, 0, 350, WebReqFormHeight);
    place(nameLabel, 480, 240, 1680, 255);
    place(lblWebNick, 2160, 240, 3600, 255);
    place(lblRequest, 480, 720, 5280, 1095);
    place(DeclineBtn, 480, 2040, 1215, 375);
    place(AcceptBtn, 4545, 2040, 1215, 375);
    // Accept comes first in the tab order although Decline is created first and stands at the
    // left.
    setTabOrder(AcceptBtn, DeclineBtn);
    picLogo->setFocusPolicy(Qt::NoFocus);
    connect(AcceptBtn, &QPushButton::clicked, this, &frmWebReq::AcceptBtn_Click);
    connect(DeclineBtn, &QPushButton::clicked, this, &frmWebReq::DeclineBtn_Click);
    connect(picLogo, &ClickLabel::clicked, this, &frmWebReq::picLogo_Click);
}

void frmWebReq::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    setFixedFormSize(WebReqFormWidth, WebReqFormHeight);
    centreOnScreen();
}

void frmWebReq::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    // The search also finds the name caption, which has no field. The side strip is a label too,
    // but PaintStrip() gives it its own look, so it is left out.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo) setForeColor(l, fore);
}

// The nick is displayed, while the address is kept out of sight for the reply.
void frmWebReq::Fill(const QString& nick, const QString& address) {
    lblWebNick->setText(nick);
    lblWebEmailHOLD = address;
}

void frmWebReq::AcceptBtn_Click() {
    if (engine_) {
        // The reply goes out before the message window is opened, so the acceptance is handed over
        // ahead of anything the member writes there.
        engine_->ZorSocketSend().SendWebRequestReply(lblWebEmailHOLD, true);
        engine_->ShowSendMessageForm(lblWebEmailHOLD, lblWebNick->text(), QString());
    }
    close();
}

void frmWebReq::DeclineBtn_Click() {
    if (engine_) engine_->ZorSocketSend().SendWebRequestReply(lblWebEmailHOLD, false);
    close();
}

void frmWebReq::picLogo_Click() { look_.OpenSideLogoURL(); }

void frmWebReq::keyPressEvent(QKeyEvent* event) {
    // Escape closes without an answer, as the window's own close button does.
    if (!DialogKeys(this, event)) Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
