/*
 * Serves the steps of a contact request with one window: an incoming request, the member's own
 * request, and the denial or acceptance that comes back. The constructor builds a panel for each,
 * and Fill chooses one through ShowPanel and writes the data into it. The buttons then read the
 * address and names back out of the labels and pass them to the engine's socket sender, so Fill
 * has to run before a button is used. Form_Load applies size and colours and starts the timer that
 * brings the window to the front.
 */
#include "AuthReqForm.h"

#include <QKeyEvent>
#include <tuple>
#include <utility>

#include "EditionProfile.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"

namespace ZorXQEN {

namespace {
constexpr int AuthReqFormWidth = 4350;
constexpr int AuthReqFormHeight = 3915;
constexpr int AuthReqPanelLeft = 360;
constexpr int AuthReqPanelTop = -120;      // the panel's own top edge stays out of sight
// Panels not in use are parked this far down, in twips, in addition to being hidden.
constexpr int AuthReqOutOfView = 30000;
constexpr int AuthReqPanelWidth = 3840;
constexpr int AuthReqPanelHeight = 3660;
constexpr int AuthReqButtonTop = 3030;

QPlainTextEdit* textBox(QWidget* parent, bool readOnly, int top, int height) {
    auto* b = new QPlainTextEdit(parent);
    b->setReadOnly(readOnly);
    // Tab leaves the box instead of typing a tab character, so the keyboard can reach the buttons.
    b->setTabChangesFocus(true);
    b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::Form::place(b, 120, top, 3600, height);
    return b;
}

QLabel* plainLabel(const QString& text, QWidget* parent, int left, int top, int width, int height = 255) {
    auto* l = new QLabel(text, parent);
    // Names and addresses of other people are shown in these labels, and plain text displays any
    // markup in them as ordinary characters.
    l->setTextFormat(Qt::PlainText);
    platform::Form::place(l, left, top, width, height);
    return l;
}

QPushButton* bottomButton(const QString& text, QWidget* parent, int left, int width) {
    auto* b = new QPushButton(text, parent);
    platform::Form::place(b, left, AuthReqButtonTop, width, 375);
    return b;
}

// The name and e-mail lines of a panel; returns the two boxes.
std::pair<QLabel*, QLabel*> nameAndEmail(QWidget* panel) {
    plainLabel("Name :", panel, 240, 600, 720);
    plainLabel("Email :", panel, 240, 870, 720);
    return {plainLabel(QString(), panel, 960, 600, 2760), plainLabel(QString(), panel, 960, 870, 2760)};
}

}  // namespace

AuthReqForm::AuthReqForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    setWindowTitle("Add To Your Contact List ?");
    picLogo = new ClickLabel(this);
    // Takes index 0 so that the real panels are numbered from 1, matching the panel number in a
    // fill. The loops in SetMyColor and ShowPanel start at 1 to pass over it.
    Panel.append(new QFrame(this));   // the spare
    Panel[0]->hide();

    // makePanel appends to Panel, so the order of these calls fixes the numbers: incoming request
    // 1, own request 2, denial 3, acceptance 4. Moving a call would make Fill write to one panel
    // and show another.
    QFrame* p1 = makePanel("Requesting Person :");
    std::tie(NameBox, EmailBox) = nameAndEmail(p1);
    plainLabel("This person is requesting that he/she can add you to his/her contact list for the following reason :",
               p1, 120, 1200, 3600, 690)
        ->setWordWrap(true);
    plainLabel("Reason :", p1, 120, 1920, 1200);
    ReasonBox = textBox(p1, true, 2175, 720);
    AcceptBtn = bottomButton("&Accept", p1, 120, 1080);
    DeclineBtn = bottomButton("&Decline", p1, 1320, 1080);
    Command3 = bottomButton("Get Profile", p1, 2520, 1200);

    QFrame* p2 = makePanel("Add this Person to My List :");
    std::tie(AddNameBox, AddEmailBox) = nameAndEmail(p2);
    plainLabel("Submit this request to the above person so you can add him/her to your contact list for the following "
          "reason :",
          p2, 120, 1200, 3600, 690)
        ->setWordWrap(true);
    plainLabel("Reason :", p2, 120, 1920, 1200);
    AddReasonBox = textBox(p2, false, 2175, 720);
    SubmitBtn = bottomButton("&Submit", p2, 2520, 1200);

    // Two slots each, null until answerPanel fills them by index.
    DateBox = {nullptr, nullptr};
    TimeBox = {nullptr, nullptr};
    // Builds the panel for an answer. The widgets go back through references to the members, while
    // the date and time labels are stored under index.
    const auto answerPanel = [this](const QString& heading, const QString& text, const QString& boxCaption, int index,
                                    QLabel*& name, QLabel*& email, QPlainTextEdit*& box, QPushButton*& ok) {
        QFrame* p = makePanel(heading);
        std::tie(name, email) = nameAndEmail(p);
        plainLabel("Date :", p, 240, 1140, 720);
        DateBox[index] = plainLabel(QString(), p, 960, 1140, 1200);
        plainLabel("Time :", p, 2280, 1140, 600);
        TimeBox[index] = plainLabel(QString(), p, 2880, 1140, 840);
        plainLabel(text, p, 120, 1410, 3600, 690)->setWordWrap(true);
        plainLabel(boxCaption, p, 120, 2120, 1200);
        box = textBox(p, true, 2370, 560);
        ok = bottomButton("&OK", p, 2520, 1200);
    };
    answerPanel("Person Denied Your Request :",
                "This Person has denied your request to add him/her to your contact list for the following reason :",
                "Reason :", 1, Label5, Label4, Text1, Command1);
    // The date and time slots run against the panel order: this panel is number 4 but uses slot 0,
    // and the denial, number 3, uses slot 1. Fill depends on the same pairing.
    answerPanel("Person Accepted Your Request :",
                "This Person has Accepted your request. This Contact is now on your list.", "Comments :", 0, Label6,
                Label7, Text2, Command2);

    // These labels stay hidden and serve as storage: Fill puts the names in, and the Accept,
    // Decline and Submit handlers read them back.
    FirstNameBox = plainLabel("FirstNameBox", this, 0, AuthReqOutOfView, 1200);
    LastNameBox = plainLabel("LastNameBox", this, 0, AuthReqOutOfView, 1200);
    NickNameBox = plainLabel("NickNameBox", this, 0, AuthReqOutOfView, 1200);
    for (QLabel* l : {FirstNameBox, LastNameBox, NickNameBox}) l->hide();

    setTabOrder(AcceptBtn, DeclineBtn);
    setTabOrder(DeclineBtn, Command3);
    setTabOrder(Command3, ReasonBox);
    setTabOrder(AddReasonBox, SubmitBtn);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(250);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &AuthReqForm::tmrOnTop_Timer);
    connect(picLogo, &ClickLabel::clicked, this, &AuthReqForm::picLogo_Click);
    connect(AcceptBtn, &QPushButton::clicked, this, &AuthReqForm::AcceptBtn_Click);
    connect(DeclineBtn, &QPushButton::clicked, this, &AuthReqForm::DeclineBtn_Click);
    connect(Command3, &QPushButton::clicked, this, &AuthReqForm::Command3_Click);
    connect(SubmitBtn, &QPushButton::clicked, this, &AuthReqForm::SubmitBtn_Click);
    connect(Command1, &QPushButton::clicked, this, &AuthReqForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &AuthReqForm::Command2_Click);
}

// Makes an empty panel with a bold heading, hidden and out of view, and appends it to Panel. Its
// number is therefore its position in the sequence of calls.
QFrame* AuthReqForm::makePanel(const QString& heading) {
    auto* p = new QFrame(this);
    p->setFrameShape(QFrame::NoFrame);
    p->setAutoFillBackground(true);
    place(p, AuthReqPanelLeft, AuthReqOutOfView, AuthReqPanelWidth, AuthReqPanelHeight);
    QLabel* h = plainLabel(heading, p, 120, 240, 3600);
    QFont bold = h->font();
    bold.setBold(true);
    h->setFont(bold);
    p->hide();
    Panel.append(p);
    return p;
}

void AuthReqForm::Form_Load() {
    // The profile button needs the edition, a live engine and the engine's own setting to agree.
    // The order matters, since engine_ must be tested before it is asked.
    Command3->setVisible(EditionProfile::current().authOffersProfile && engine_ &&
                         engine_->ShowProfileInPreferences());
    SetMyColor();
    setFixedFormSize(AuthReqFormWidth, AuthReqFormHeight);
    place(picLogo, 0, 0, 345, AuthReqFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    centreOnScreen();
    tmrOnTop.start();
}

void AuthReqForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (int i = 1; i < Panel.size(); ++i) {
        QPalette p = Panel[i]->palette();
        p.setColor(QPalette::Window, back);
        Panel[i]->setPalette(p);
        for (QLabel* l : Panel[i]->findChildren<QLabel*>()) setForeColor(l, fore);
    }
}

// Shows one panel and parks the rest. The number is kept in shown_, which tells keyPressEvent what
// button Enter stands for when no button has the focus.
void AuthReqForm::ShowPanel(int index) {
    shown_ = index;
    for (int i = 1; i < Panel.size(); ++i) {
        const bool shown = i == index;
        Panel[i]->move(platform::twips(AuthReqPanelLeft), platform::twips(shown ? AuthReqPanelTop : AuthReqOutOfView));
        Panel[i]->setVisible(shown);
    }
}

void AuthReqForm::Fill(const ZorXQENWindows::AuthReqFill& fill) {
    // The buttons send these: every fill sets all three, so a caption of the design never goes out as a name.
    FirstNameBox->setText(fill.first);
    LastNameBox->setText(fill.last);
    NickNameBox->setText(fill.nick);
    // A number outside 1 to 4 falls back to the incoming request: 0 and 7 both give panel 1. The
    // switch works on the corrected value, so its default case means panel 4.
    const int panel = fill.panel >= 1 && fill.panel <= 4 ? fill.panel : 1;
    ShowPanel(panel);
    switch (panel) {
    case 1:
        NameBox->setText(fill.name);
        EmailBox->setText(fill.email);
        ReasonBox->setPlainText(fill.text);
        AcceptBtn->setFocus();
        break;
    case 2:
        AddNameBox->setText(fill.name);
        AddEmailBox->setText(fill.email);
        // The panel is reused, so a reason written for an earlier person is cleared before it can
        // go out with this request.
        AddReasonBox->clear();
        AddReasonBox->setFocus();
        break;
    case 3:
        Label5->setText(fill.name);
        Label4->setText(fill.email);
        DateBox[1]->setText(fill.date);
        TimeBox[1]->setText(fill.time);
        Text1->setPlainText(fill.text);
        Command1->setFocus();
        break;
    default:
        Label6->setText(fill.name);
        Label7->setText(fill.email);
        DateBox[0]->setText(fill.date);
        TimeBox[0]->setText(fill.time);
        Text2->setPlainText(fill.text);
        Command2->setFocus();
        break;
    }
}

void AuthReqForm::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void AuthReqForm::picLogo_Click() { look_.OpenSideLogoURL(); }

// Sends the address from the visible panel together with the hidden names. If the engine has gone,
// nothing is sent and the window still closes.
void AuthReqForm::AcceptBtn_Click() {
    if (engine_)
        engine_->ZorSocketSend().IAcceptRequestToAdd(EmailBox->text(), FirstNameBox->text(), LastNameBox->text(),
                                                     NickNameBox->text(), QString());
    close();
}

void AuthReqForm::DeclineBtn_Click() {
    if (engine_)
        engine_->ZorSocketSend().IDenyRequestToAdd(EmailBox->text(), FirstNameBox->text(), LastNameBox->text(),
                                                   NickNameBox->text(), QString());
    close();
}

void AuthReqForm::Command3_Click() {
    // The window stays open: the member can still accept or decline once the profile has come.
    if (engine_) engine_->GetPersonalProfile(EmailBox->text().trimmed());
}

void AuthReqForm::SubmitBtn_Click() {
    if (!engine_) {
        close();
        return;
    }
    const QString reason = ZorWire::StripLineBreaks(AddReasonBox->toPlainText());
    const QString address = AddEmailBox->text(), first = FirstNameBox->text(), last = LastNameBox->text(),
                  nick = NickNameBox->text();
    // Addresses that are ICQ numbers take a longer path: a list entry, the request and a message
    // box. Other addresses just have their request sent, with an empty network name.
    if (Module1::IsICQNumber(address)) {
        // An ICQ contact waits on the list at once; the bridge tells nothing when the request has gone.
        const QString number = Module1::StripNetTag(address);
        // The tag is added to the nick only if it is missing, so "bob" becomes "[ICQ] bob" and
        // "[ICQ] bob" stays as it is. A number 12345 is listed as "[ICQ] 12345", but the request
        // below carries the bare number and names the network separately.
        engine_->AddBuddy("AUTH", "[ICQ] " + number, nick.startsWith(u"[ICQ]") ? nick : "[ICQ] " + nick, first, last,
                          false, "ICQ");
        engine_->ZorSocketSend().RequestToAddToContacts(number, first, last, nick, reason, "ICQ");
        const QString name = AddNameBox->text();
        engine_->ShowMsgBox("OK", "Request to add submitted",
                            "Your request to add " + name + " has been\rsubmitted. You will be notified shortly.\r"
                            "To resubmit this request, double click on " + name + "'s name\rin your contact list.");
    } else {
        engine_->ZorSocketSend().RequestToAddToContacts(address, first, last, nick, reason, QString());
    }
    close();
}

void AuthReqForm::Command1_Click() { close(); }
void AuthReqForm::Command2_Click() { close(); }

void AuthReqForm::keyPressEvent(QKeyEvent* event) {
    // Escape just closes the window; this handler sends neither an acceptance nor a refusal.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the bottomButton that has the focus, else the panel's only bottomButton; an incoming request is
        // never answered by a stray Enter.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else if (shown_ == 2) SubmitBtn->click();
        else if (shown_ == 3) Command1->click();
        else if (shown_ == 4) Command2->click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
