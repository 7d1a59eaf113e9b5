/*
 * Displays a received message and passes its details on when the user replies or forwards.
 * Form_Load sets colours, size and the Forward button, and Fill copies one message into the
 * controls and decides which of them show. The labels then serve as the store: replyFill reads
 * name and address back from them, and the Reply and Forward handlers adjust that result, give it
 * to the engine's message window and close this one. Fill belongs after Form_Load, because the
 * colouring there would replace the black that Fill gives a sender without an address.
 */
#include "IncomingMsgForm.h"

#include <QKeyEvent>

#include "BuddyRecord.h"
#include "ZorEngine.h"

namespace ZorXQEN {

namespace {
constexpr int IncomingMsgFormWidth = 6465;
constexpr int IncomingMsgFormHeight = 4035;
}  // namespace

IncomingMsgForm::IncomingMsgForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Window), engine_(engine), look_(engine) {
    setWindowTitle("Message Incoming");
    picLogo = new ClickLabel(this);
    Frame1 = new QGroupBox(" FROM : ", this);
    auto* nameLabel = new QLabel("Name :", Frame1);
    auto* emailLabel = new QLabel("Email :", Frame1);
    auto* dateLabel = new QLabel("Date :", Frame1);
    auto* timeLabel = new QLabel("Time :", Frame1);
    NameBox = new QLabel(Frame1);
    EmailBox = new ClickLabel(Frame1);
    DateBox = new QLabel(Frame1);
    TimeBox = new QLabel(Frame1);
    // These labels show text that came with the message. Plain format keeps QLabel from detecting
    // tags in a name and rendering them.
    for (QLabel* l : {NameBox, static_cast<QLabel*>(EmailBox), DateBox, TimeBox}) l->setTextFormat(Qt::PlainText);
    Label1_5 = new QLabel("Message :", this);
    IncomingBox = new QPlainTextEdit(this);
    IncomingBox->setReadOnly(true);
    URLCaption = new QLabel("URL :  http://", this);
    URLBox = new ClickLabel(this);
    URLBox->setTextFormat(Qt::PlainText);
    URLBox->setText("Check Out This URL");
    SendBtn = new QPushButton("&Reply", this);
    CancelBtn = new QPushButton("&Close", this);
    ForwardBtn = new QPushButton("&Forward", this);
    lblIfYouReply =
        new QLabel("If you reply to this message, it will go directly to the wireless device of the sender.", this);
    lblIfYouReply->setWordWrap(true);
    imgPhone = new QLabel(QStringLiteral("\u260e"), this);
    lblIfYouReply->hide();
    imgPhone->hide();

    place(picLogo, 0, 0, 345, IncomingMsgFormHeight);
    // Controls made with Frame1 as parent are placed relative to the frame; the others are placed
    // relative to the window.
    place(Frame1, 480, 60, 5760, 975);
    place(nameLabel, 120, 240, 600, 255);
    place(NameBox, 720, 240, 2400, 255);
    place(emailLabel, 120, 600, 600, 255);
    place(EmailBox, 720, 600, 2400, 255);
    place(dateLabel, 3240, 240, 600, 255);
    place(DateBox, 3840, 240, 1800, 255);
    place(timeLabel, 3240, 600, 600, 255);
    place(TimeBox, 3840, 600, 1800, 255);
    place(Label1_5, 480, 1110, 4000, 255);
    place(IncomingBox, 480, 1380, 5760, 1215);
    place(URLCaption, 480, 2670, 1200, 255);
    place(URLBox, 1680, 2670, 4560, 255);
    // The phone picture and its hint share the strip around 2640 with the URL caption and link.
    // The two pairs overlap, so Fill shows at most one of them.
    place(imgPhone, 480, 2640, 300, 300);
    place(lblIfYouReply, 840, 2640, 5400, 420);
    place(SendBtn, 480, 3120, 1200, 375);
    place(ForwardBtn, 1800, 3120, 1200, 375);
    // The right edge, 5040 + 1200 = 6240, lines up with that of the frame and the message box, 480
    // + 5760.
    place(CancelBtn, 5040, 3120, 1200, 375);
    QFont underlined = EmailBox->font();
    underlined.setUnderline(true);
    EmailBox->setFont(underlined);
    URLBox->setFont(underlined);
    setTabOrder(SendBtn, ForwardBtn);
    setTabOrder(ForwardBtn, CancelBtn);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(200);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &IncomingMsgForm::tmrOnTop_Timer);
    connect(SendBtn, &QPushButton::clicked, this, &IncomingMsgForm::SendBtn_Click);
    connect(ForwardBtn, &QPushButton::clicked, this, &IncomingMsgForm::ForwardBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &IncomingMsgForm::CancelBtn_Click);
    connect(EmailBox, &ClickLabel::clicked, this, &IncomingMsgForm::EmailBox_Click);
    connect(URLBox, &ClickLabel::clicked, this, &IncomingMsgForm::URLBox_Click);
    connect(picLogo, &ClickLabel::clicked, this, &IncomingMsgForm::picLogo_Click);
}

void IncomingMsgForm::Form_Load() {
    SetMyColor();
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    // Forwarding needs at least two contacts, online and offline together; with one contact or no
    // engine the button is disabled. The count is taken once, at load.
    ForwardBtn->setEnabled(engine_ && engine_->contacts().OnlineCount() + engine_->contacts().OfflineCount() > 1);
    setFixedFormSize(IncomingMsgFormWidth, IncomingMsgFormHeight);
}

void IncomingMsgForm::SetMyColor() {
    setBackColor(look_.BackColor());
    const QColor fore = look_.CaptionForeColor();
    // EmailBox is a QLabel by inheritance, so this search reaches it along with the plain labels
    // in the frame.
    for (QLabel* l : Frame1->findChildren<QLabel*>()) setForeColor(l, fore);
    // The casts give the braced list a single element type, which the loop needs since the
    // controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Label1_5),
                       static_cast<QWidget*>(URLCaption), static_cast<QWidget*>(lblIfYouReply),
                       static_cast<QWidget*>(IncomingBox)})
        setForeColor(w, fore);
}

void IncomingMsgForm::Fill(const ZorXQENWindows::IncomingMsgFill& fill) {
    setWindowTitle(fill.caption.isEmpty() ? "Message Incoming" : fill.caption);
    Label1_5->setText(fill.msgLabel.isEmpty() ? "Message :" : fill.msgLabel);
    NameBox->setText(fill.name);
    EmailBox->setText(fill.email);
    QFont f = EmailBox->font();
    // The underline marks an address that can be clicked. It changes the look only: EmailBox_Click
    // makes its own test for an @ sign.
    f.setUnderline(fill.emailIsAddress);
    EmailBox->setFont(f);
    if (!fill.emailIsAddress) setForeColor(EmailBox, Qt::black);
    DateBox->setText(fill.date);
    TimeBox->setText(fill.time);
    IncomingBox->setPlainText(fill.message);
    // SendBtn_Click later reads this to choose between a wireless and an ordinary reply, so an
    // empty value matters and must replace an earlier one.
    ReplyToWirelessAddressBox = fill.replyAddress;
    const bool link = !fill.link.isEmpty();
    URLBox->setText(link ? fill.link : "Check Out This URL");
    // The wireless hint wins: a message with both a link and the hint shows the hint and hides the
    // link.
    URLBox->setVisible(link && !fill.wirelessHint);
    URLCaption->setVisible(link && !fill.wirelessHint);
    lblIfYouReply->setVisible(fill.wirelessHint);
    imgPhone->setVisible(fill.wirelessHint);
    SendBtn->setVisible(fill.reply);
    ForwardBtn->setVisible(fill.forward);
}

// Collects what both Reply and Forward need: the sender, and the contacts that could be chosen
// instead. Without an engine, or with fewer than two contacts, only the sender is filled in and
// the list of others stays empty.
ZorXQENWindows::MsgFormFill IncomingMsgForm::replyFill() const {
    ZorXQENWindows::MsgFormFill fill;
    // The hold copies keep the sender even after ForwardBtn_Click overwrites name and email.
    fill.name = fill.nameHold = NameBox->text();
    fill.email = fill.emailHold = EmailBox->text();
    if (!engine_) return fill;
    const ContactList& list = engine_->contacts();
    fill.otherEnabled = list.OnlineCount() + list.OfflineCount() > 1;
    if (!fill.otherEnabled) return fill;
    for (const ContactList::Contact& c : list.contacts()) {
        if (c.record.text().startsWith(u"AUTH")) continue;
        // An entry reads as nickname, space, then the trimmed address in angle brackets. ownEntry
        // is built from the same string, so it matches its item in others exactly.
        const QString entry = c.record(BuddyRecord::NickName) + " <" + c.record(BuddyRecord::Email).trimmed() + ">";
        fill.others << entry;
        if (c.record(BuddyRecord::Email) == fill.email) fill.ownEntry = entry;
    }
    return fill;
}

void IncomingMsgForm::SendBtn_Click() {
    if (!engine_) return;
    ZorXQENWindows::MsgFormFill fill = replyFill();
    // A wireless reply goes to one device address, so the other contacts and the sender's own
    // entry are dropped. The caption then names the sender, where an ordinary reply shows the
    // email text.
    if (!ReplyToWirelessAddressBox.isEmpty()) {
        fill.wirelessReply = ReplyToWirelessAddressBox;
        fill.caption = "Send Wireless Message to " + fill.name;
        fill.others.clear();
        fill.ownEntry.clear();
    } else {
        fill.caption = "Send Message to " + fill.email;
    }
    engine_->windows().ShowMsgForm(fill);
    close();
}

void IncomingMsgForm::ForwardBtn_Click() {
    if (!engine_) return;
    ZorXQENWindows::MsgFormFill fill = replyFill();
    // A forwarded message is not aimed at its sender, so no entry is preselected and "Multi-Msg"
    // takes the place of name and address. The message text goes along, which a reply does not do.
    fill.ownEntry.clear();
    fill.name = fill.email = "Multi-Msg";
    fill.caption = "Send Message to Selected Contacts";
    fill.forward = true;
    fill.text = IncomingBox->toPlainText();
    engine_->windows().ShowMsgForm(fill);
    close();
}

void IncomingMsgForm::CancelBtn_Click() { close(); }

void IncomingMsgForm::EmailBox_Click() {
    if (EmailBox->text().contains(u'@')) look_.ToURL("mailto:" + EmailBox->text());
}

void IncomingMsgForm::URLBox_Click() {
    // A link without a scheme is a web address.
    QString link = URLBox->text();
    // A mailto link has no "://", so it needs its own test, in any letter case; otherwise it would
    // get the http prefix. A plain host/page text does get it.
    if (!link.contains(QStringLiteral("://")) && !link.startsWith(u"mailto:", Qt::CaseInsensitive))
        link = "http://" + link;
    look_.ToURL(link);
}

void IncomingMsgForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void IncomingMsgForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void IncomingMsgForm::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The window is raised 200 ms after each showing, once the show event has been dealt with.
    tmrOnTop.start();
}

void IncomingMsgForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
