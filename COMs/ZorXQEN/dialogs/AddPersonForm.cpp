/*
 * Runs a directory search through a few pages that share one window: the member picks a kind of
 * search, watches a running dog while the request is out, and gets an invitation page if
 * ShowNoMatch is called. Form_Load must run first, since it decides whether the options page or
 * the page for a missing feature appears. NextBtn_Click checks the input, swaps the pages, starts
 * SearchTimer and then sends the request. The timer doubles as the state of the search, because
 * Searching() reads whether it is active. Which buttons are hidden tells the Enter key what to do.
 */
#include "AddPersonForm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <functional>

#include "EditionProfile.h"
#include "FormControls.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace ZorXQEN {

namespace {

constexpr int AddPersonFormWidth = 4455;
constexpr int AddPersonFormHeight = 5970;
constexpr int PageLeft = 360;
constexpr int PageTop = -120;   // the page's own top edge stays out of sight
constexpr int AddPersonPageWidth = 3975;
constexpr int AddPersonPageHeight = 4515;
// Taller than the other pages because FrameNoMatch starts at 240 and is 4440 high, so it ends at
// 4680 and would be cut off by a page of 4515.
constexpr int NoMatchPageHeight = 5535;
constexpr int AddPersonButtonTop = 4920;
// Twips covered in one tick of SearchTimer; the bounds set in NextBtn_Click lie 3000 apart, so a
// run from one side to the other takes six steps.
constexpr int AddPersonDogStep = 500;
constexpr int DogTop = 1200;
constexpr int DogSize = 480;

// The running dog, drawn here: facing right or left, its legs apart or together.
QPixmap addPersonDogPicture(bool right, bool legsApart) {
    // The picture is drawn at the pixel size of the label that shows it, so the dog needs no
    // scaling later.
    const int s = platform::twips(DogSize);
    QPixmap p(s, s);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (!right) {
        // Mirrors the drawing instead of repeating it: a point at x lands at s - x, so the head,
        // drawn from 20 to 29 units, ends up between 3 and 12. The translation is needed because
        // the flip alone would put everything left of the picture.
        g.translate(s, 0);
        g.scale(-1, 1);
    }
    const QColor coat(0x8b, 0x5a, 0x2b);
    g.setPen(QPen(coat.darker(), 2));
    g.setBrush(coat);
    // The shapes are laid out on a grid of 32 units, so they keep their proportions at whatever
    // pixel size twips() gives.
    const double u = s / 32.0;
    g.drawEllipse(QRectF(5 * u, 12 * u, 18 * u, 9 * u));     // body
    g.drawEllipse(QRectF(20 * u, 6 * u, 9 * u, 8 * u));      // head
    g.drawLine(QPointF(5 * u, 14 * u), QPointF(1 * u, 9 * u));   // tail
    const double spread = legsApart ? 4 * u : 1 * u;
    // Draws a pair of legs at the rear and another at the front. With the legs apart the feet of
    // the rear pair stand at 4 and 13 units, with the legs together at 7 and 10, and swapping the
    // two pictures looks like running.
    for (const double x : {8 * u, 19 * u}) {
        g.drawLine(QPointF(x, 20 * u), QPointF(x - spread, 28 * u));
        g.drawLine(QPointF(x + 1 * u, 20 * u), QPointF(x + 1 * u + spread, 28 * u));
    }
    return p;
}

QLabel* wrappedLabel(QWidget* parent, int left, int top, int width, int height) {
    QLabel* l = FormControls::label(QString(), parent, left, top, width, height);
    l->setWordWrap(true);
    // The search caption and the invitation texts contain what the member typed, and plain text
    // keeps any markup in it from being interpreted.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QFrame* page(QWidget* parent) {
    auto* p = new QFrame(parent);
    p->setFrameShape(QFrame::NoFrame);
    p->setAutoFillBackground(true);
    // A page starts hidden and far below the window; whoever shows it must also move it to
    // PageTop.
    platform::Form::place(p, PageLeft, AddPersonForm::OutOfView, AddPersonPageWidth, AddPersonPageHeight);
    p->hide();
    return p;
}

}  // namespace

AddPersonForm::AddPersonForm(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      look_(engine) {
    using namespace FormControls;
    setWindowTitle(" Add Person To Your Contact List");
    picLogo = new ClickLabel(this);
    picLogo->setFocusPolicy(Qt::NoFocus);
    const QPixmap searchPicture = style()->standardPixmap(QStyle::SP_FileDialogContentsView);

    Panel1 = page(this);
    // Makes one search option with its picture and returns the radio button. The picture goes back
    // through the reference, so the caller's member is set by the same call.
    const auto optionRow = [&](const QString& text, int top, ClickLabel*& picture) {
        picture = new ClickLabel(Panel1);
        picture->setPixmap(searchPicture);
        picture->setAlignment(Qt::AlignCenter);
        place(picture, 120, top - 30, 300, 300);
        return option(text, Panel1, 480, top, 3360);
    };
    optEmail = optionRow("Search by Email Address", 240, imgEmail);
    label("Email Address  :", Panel1, 480, 540, 1800);
    EmailBox = box(Panel1, 480, 780, 3360);
    optName = optionRow("Search by Name", 1200, imgName);
    label("First Name :", Panel1, 480, 1530, 1080);
    FirstNameBox = box(Panel1, 1560, 1500, 2280);
    label("Last Name :", Panel1, 480, 1890, 1080);
    LastNameBox = box(Panel1, 1560, 1860, 2280);
    optNick = optionRow("Search by Nick Name", 2310, imgNick);
    label("Nick Name :", Panel1, 480, 2640, 1080);
    NickNameBox = box(Panel1, 1560, 2610, 2280);
    FramePList = new QFrame(Panel1);
    place(FramePList, 120, 3030, 3735, 630);
    optPList = option("Search by People List Description", FramePList, 0, 0, 3600);
    // This button is alone in its frame, outside the group of the three search options. Without
    // auto-exclusion a second click can clear it again.
    optPList->setAutoExclusive(false);
    txtPList = box(FramePList, 360, 300, 3360);
    txtPList->setMaxLength(254);
    btnAddList = button("Add / Create a People List", Panel1, 120, 3720, 2400);
    btnSearchOther = button("Search", Panel1, 2640, 3720, 1215);
    imgSearchZorvan = new ClickLabel(Panel1);
    imgSearchZorvan->setPixmap(style()->standardPixmap(QStyle::SP_DirLinkIcon));
    place(imgSearchZorvan, 120, 4140, 255, 255);
    lblSearchZorvan = new ClickLabel(Panel1);
    lblSearchZorvan->setText("Search User Groups");
    QFont link = lblSearchZorvan->font();
    link.setUnderline(true);
    lblSearchZorvan->setFont(link);
    lblSearchZorvan->setCursor(Qt::PointingHandCursor);
    place(lblSearchZorvan, 480, 4140, 3360, 255);

    Panel2 = page(this);
    FrameSearch = new QFrame(Panel2);
    place(FrameSearch, 0, 240, AddPersonPageWidth, 3000);
    SearchCaption = wrappedLabel(FrameSearch, 240, 240, 3480, 720);
    QFont bold = SearchCaption->font();
    bold.setBold(true);
    SearchCaption->setFont(bold);
    DogImage = new QLabel(FrameSearch);
    place(DogImage, 240, DogTop, DogSize, DogSize);
    FrameNoMatch = FormControls::frame("       No Matches Found  ", Panel2, 120, 240, 3735, 4440);
    label("Email Addr :", FrameNoMatch, 120, 360, 1200);
    UsersEmailBox = box(FrameNoMatch, 1320, 330, 2295);
    label("Do the Following  (Please Check) :", FrameNoMatch, 120, 780, 3500);
    EmailCheck = FormControls::check(QString(), FrameNoMatch, 120, 1110, 300);
    lblEmailCheck = wrappedLabel(FrameNoMatch, 420, 1080, 3195, 480);
    AuthCheck = FormControls::check(QString(), FrameNoMatch, 120, 1710, 300);
    lblAuthCheck = wrappedLabel(FrameNoMatch, 420, 1680, 3195, 720);
    label("Include This Note in the Email :", FrameNoMatch, 120, 2520, 3500);
    ReqBox = new QPlainTextEdit(FrameNoMatch);
    ReqBox->setTabChangesFocus(true);
    place(ReqBox, 120, 2790, 3495, 1500);
    FrameNoMatch->hide();

    FrameUnavail = page(this);
    auto* warning = new QLabel(FrameUnavail);
    warning->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxInformation));
    place(warning, 240, 720, 480, 480);
    wrappedLabel(FrameUnavail, 840, 840, 3000, 480)->setText("This feature not currently available");
    btnUnavailCancel = button("&Cancel", FrameUnavail, 1440, 3720, 1095);

    // The buttons are created after the pages and so stack above them. That matters during a
    // search and on the page of no matches, where Panel2 reaches behind the button in use.
    NextBtn = button("&Next", this, 1200, AddPersonButtonTop, 1095);
    CancelBtn = button("&Cancel", this, 2460, AddPersonButtonTop, 1095);
    // OKBtn shares its place with CancelBtn, so the two must not be shown together there;
    // ShowNoMatch hides one as it shows the other.
    OKBtn = button("&OK", this, 2460, AddPersonButtonTop, 1095);
    OKBtn->hide();

    Dog1 = addPersonDogPicture(true, true);
    Dog2 = addPersonDogPicture(true, false);
    Dog3 = addPersonDogPicture(false, true);
    Dog4 = addPersonDogPicture(false, false);
    DogImage->setPixmap(Dog1);

    // There are two separate tab chains, one for the options page ending in Next and Cancel, and
    // one for the page of no matches ending in OK.
    setTabOrder(optEmail, EmailBox);
    setTabOrder(EmailBox, optName);
    setTabOrder(optName, FirstNameBox);
    setTabOrder(FirstNameBox, LastNameBox);
    setTabOrder(LastNameBox, optNick);
    setTabOrder(optNick, NickNameBox);
    setTabOrder(NickNameBox, NextBtn);
    setTabOrder(NextBtn, CancelBtn);
    setTabOrder(UsersEmailBox, EmailCheck);
    setTabOrder(EmailCheck, AuthCheck);
    setTabOrder(AuthCheck, ReqBox);
    setTabOrder(ReqBox, OKBtn);

    SearchTimer.setInterval(200);
    connect(&SearchTimer, &platform::Timer::timeout, this, &AddPersonForm::SearchTimer_Timer);
    connect(optEmail, &QRadioButton::clicked, this, &AddPersonForm::optEmail_Click);
    connect(optName, &QRadioButton::clicked, this, &AddPersonForm::optName_Click);
    connect(optNick, &QRadioButton::clicked, this, &AddPersonForm::optNick_Click);
    // The pictures lead to the same handlers as the radio buttons, which is why those handlers
    // check the button themselves.
    connect(imgEmail, &ClickLabel::clicked, this, &AddPersonForm::optEmail_Click);
    connect(imgName, &ClickLabel::clicked, this, &AddPersonForm::optName_Click);
    connect(imgNick, &ClickLabel::clicked, this, &AddPersonForm::optNick_Click);
    for (QLineEdit* b : {EmailBox, FirstNameBox, LastNameBox, NickNameBox}) {
        connect(b, &QLineEdit::returnPressed, this, &AddPersonForm::NextBtn_Click);
        // The filter is what lets eventFilter see these boxes gain the focus; a box left out of
        // this loop would not have its text selected.
        b->installEventFilter(this);
    }
    connect(UsersEmailBox, &QLineEdit::returnPressed, this, &AddPersonForm::OKBtn_Click);
    connect(NextBtn, &QPushButton::clicked, this, &AddPersonForm::NextBtn_Click);
    connect(CancelBtn, &QPushButton::clicked, this, &AddPersonForm::CancelBtn_Click);
    connect(btnUnavailCancel, &QPushButton::clicked, this, &AddPersonForm::CancelBtn_Click);
    connect(OKBtn, &QPushButton::clicked, this, &AddPersonForm::OKBtn_Click);
    connect(btnAddList, &QPushButton::clicked, this, &AddPersonForm::btnAddList_Click);
    connect(btnSearchOther, &QPushButton::clicked, this, &AddPersonForm::btnSearchOther_Click);
    connect(lblSearchZorvan, &ClickLabel::clicked, this, &AddPersonForm::lblSearchZorvan_Click);
    connect(imgSearchZorvan, &ClickLabel::clicked, this, [this] {
        // The directory's own search page, where the server has named one.
        if (engine_ && !engine_->settings().SearchZorvanURL.isEmpty()) look_.ToURL(engine_->settings().SearchZorvanURL);
    });
    connect(picLogo, &ClickLabel::clicked, this, &AddPersonForm::picLogo_Click);
}

void AddPersonForm::Form_Load() {
    SetMyColor();
    setFixedFormSize(AddPersonFormWidth, AddPersonFormHeight);
    place(picLogo, 0, 0, 345, AddPersonFormHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    look_.Place(this, "BOT");

    // engine_ is a QPointer and turns null if the engine is destroyed, so it is tested before use
    // here and in the handlers. The early return leaves Panel1 hidden, which also makes
    // NextBtn_Click do nothing.
    if (!engine_ || !engine_->AllowAddBuddys()) {
        Panel1->hide();
        FrameUnavail->move(platform::twips(PageLeft), platform::twips(PageTop));
        FrameUnavail->show();
        NextBtn->hide();
        CancelBtn->hide();
        setWindowTitle("This Feature Not Available");
        btnUnavailCancel->setFocus();
        return;
    }
    const EditionProfile& edition = EditionProfile::current();
    // An edition that offers no other networks gives an empty string, and so does an engine that
    // names none; either way the button below is hidden.
    const QString nets = edition.offersOtherNets ? engine_->OtherNETS() : QString();
    btnSearchOther->setText("Search " + nets);
    btnSearchOther->setVisible(!nets.isEmpty());
    const bool lists = edition.peopleListsOffered && engine_->HasPeopleList();
    FramePList->setVisible(lists);
    btnAddList->setVisible(lists);
    if (edition.searchLinkFromSetting)
        lblSearchZorvan->setText(platform::settings().get("ZorXKLD", "Settings", "SearchURLText", "Search Groups"));
    lblSearchZorvan->setVisible(engine_->AllowSearchOtherUsers());
    imgSearchZorvan->setVisible(engine_->AllowSearchOtherUsers());
    Panel1->move(platform::twips(PageLeft), platform::twips(PageTop));
    Panel1->show();
    optEmail->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to grey the boxes of the
    // other options and put the cursor in EmailBox.
    optEmail_Click();
}

void AddPersonForm::SetMyColor() {
    const QColor back = look_.BackColor(), fore = look_.CaptionForeColor();
    setBackColor(back);
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                       static_cast<QWidget*>(FrameUnavail), static_cast<QWidget*>(FramePList),
                       static_cast<QWidget*>(FrameSearch), static_cast<QWidget*>(FrameNoMatch)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    // The search goes through all levels of children, so captions that have no member of their own
    // are coloured too. The strip, the dog and the link are left with the colours they have.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != picLogo && l != DogImage && l != lblSearchZorvan) setForeColor(l, fore);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(optEmail), static_cast<QAbstractButton*>(optName),
                               static_cast<QAbstractButton*>(optNick), static_cast<QAbstractButton*>(optPList),
                               static_cast<QAbstractButton*>(EmailCheck), static_cast<QAbstractButton*>(AuthCheck)})
        setForeColor(b, fore);
    setForeColor(FrameNoMatch, fore);
}

// Makes the boxes follow the radio buttons: with the name option chosen, both name boxes are
// enabled and white while the address and nick boxes are disabled and grey. It reads the buttons'
// state, so the choice must be set before the call.
void AddPersonForm::enableBoxes() {
    const auto enable = [](QLineEdit* b, bool on) {
        b->setEnabled(on);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, on ? QColor(Qt::white) : platform::oleColor(WindowLook::ButtonGrey));
        b->setPalette(p);
    };
    enable(EmailBox, optEmail->isChecked());
    enable(FirstNameBox, optName->isChecked());
    enable(LastNameBox, optName->isChecked());
    enable(NickNameBox, optNick->isChecked());
}

void AddPersonForm::optEmail_Click() {
    optEmail->setChecked(true);
    enableBoxes();
    EmailBox->setFocus();
}

void AddPersonForm::optName_Click() {
    optName->setChecked(true);
    enableBoxes();
    // The cursor goes to the last name because that is the one a search by name insists on; the
    // first name may stay empty.
    LastNameBox->setFocus();
}

void AddPersonForm::optNick_Click() {
    optNick->setChecked(true);
    enableBoxes();
    NickNameBox->setFocus();
}

void AddPersonForm::showBox(const QString& title, const QString& text) {
    if (engine_) engine_->ShowMsgBox("OK", title, text);
}

// Returns either an empty list or exactly two strings, title and text, which addressPasses relies
// on when it indexes them. An empty address and "ann" are each refused with their own text, while
// "ann@host" gives the empty list. The test asks for no more than an @ somewhere.
QStringList AddPersonForm::AddressRefusal(const QString& address) {
    if (address.isEmpty()) return {"Email Address Please", "Please Enter Valid Email Address"};
    if (!address.contains(u'@'))
        return {"Email Address Please", "Please Enter Valid Email Address\rWhich Includes An @ Symbol"};
    return {};
}

bool AddPersonForm::addressPasses(const QString& address) {
    const QStringList refusal = AddressRefusal(address);
    if (refusal.isEmpty()) return true;
    showBox(refusal[0], refusal[1]);
    return false;
}

void AddPersonForm::NextBtn_Click() {
    // Return in one of the boxes arrives here as well as a click on Next, so the options page has
    // to be the current one. Once a search has hidden Panel1, further calls do nothing.
    if (!engine_ || Panel1->isHidden()) return;
    QString searched;
    // Holds the request until the window is ready for it. Each branch fills it after its own
    // checks, so refused input returns with the options page untouched and nothing sent.
    std::function<void(clsZorSocketSend&)> search;
    if (optName->isChecked()) {
        const QString first = FirstNameBox->text().trimmed(), last = LastNameBox->text().trimmed();
        if (last.isEmpty()) return showBox("Last Name Please", "Please Enter Last Name");
        searched = first + ' ' + last;
        // Copies are captured because first and last go out of scope before the request runs.
        // LookUpByName takes the last name first: "Ann" and "Lee" are shown as "Ann Lee" but
        // passed as "Lee", "Ann".
        search = [first, last](clsZorSocketSend& s) { s.LookUpByName(last, first); };
    } else if (optNick->isChecked()) {
        const QString nick = NickNameBox->text().trimmed();
        if (nick.isEmpty()) return showBox("Nick Name Please", "Please Enter Nick Name");
        searched = nick;
        search = [nick](clsZorSocketSend& s) { s.LookUpByNick(nick); };
    } else {
        const QString address = EmailBox->text().trimmed();
        if (!addressPasses(address)) return;
        searched = address;
        search = [address](clsZorSocketSend& s) { s.LookUpByEmailAddress(address, QString()); };
    }

    Panel1->move(platform::twips(7800), platform::twips(OutOfView));
    Panel1->hide();
    // Sets the size as well as the place, because ShowNoMatch may have left the page at its taller
    // height.
    place(Panel2, PageLeft, PageTop, AddPersonPageWidth, AddPersonPageHeight);
    Panel2->show();
    FrameSearch->show();
    FrameNoMatch->hide();
    OKBtn->hide();
    NextBtn->hide();
    // Cancel moves up onto the search page and is the one button left, so the member can give up
    // while waiting.
    CancelBtn->move(platform::twips(2460), platform::twips(3880));
    CancelBtn->setFocus();
    // mark_ lies behind the dog, and the side it is on gives the direction: 240 is greater than
    // 200, so the dog starts out running right. These values must be reset for each search, or the
    // dog would carry on from where the last one stopped.
    dogLeft_ = leftBound_ = 240;
    rightBound_ = 3240;
    mark_ = 200;
    dogStep_ = false;
    placeDog();
    DogImage->setPixmap(Dog1);
    SearchTimer.start();
    SearchCaption->setText("Searching for " + searched);
    engine_->settings().LookUpText = searched;
    // The request goes last, so that the page, the timer and LookUpText are already in place when
    // an answer comes.
    search(engine_->ZorSocketSend());
}

void AddPersonForm::placeDog() { place(DogImage, dogLeft_, DogTop, DogSize, DogSize); }

// Moves the dog one step and drags mark_ along behind it. From 240 the dog reaches 3240 in six
// ticks with mark_ at 2740; the seventh would give 3740, so it is held at 3240 and mark_ jumps to
// 3740, which turns it left. At the left edge mark_ becomes 40 and it turns right again. A full
// round takes 14 ticks, or 2.8 seconds.
void AddPersonForm::SearchTimer_Timer() {
    if (dogLeft_ > mark_) {
        dogLeft_ += AddPersonDogStep;
        if (dogLeft_ > rightBound_) {
            dogLeft_ = rightBound_;
            mark_ = rightBound_ + AddPersonDogStep;
        } else {
            mark_ = dogLeft_ - AddPersonDogStep;
        }
    } else {
        dogLeft_ -= AddPersonDogStep;
        if (dogLeft_ < leftBound_) {
            dogLeft_ = leftBound_;
            mark_ = leftBound_ - 200;
        } else {
            mark_ = dogLeft_ + AddPersonDogStep;
        }
    }
    placeDog();
    dogStep_ = !dogStep_;
    // The direction is read after the move, so the dog already faces the other way on the tick in
    // which it turns.
    if (DogRunsRight()) DogImage->setPixmap(dogStep_ ? Dog2 : Dog1);
    else DogImage->setPixmap(dogStep_ ? Dog4 : Dog3);
}

void AddPersonForm::ShowNoMatch(const QString& searched) {
    // Stopping the timer ends the search as far as Searching() is concerned, besides halting the
    // dog.
    SearchTimer.stop();
    FrameSearch->hide();
    FrameNoMatch->show();
    OKBtn->move(platform::twips(2460), platform::twips(AddPersonButtonTop));
    OKBtn->show();
    CancelBtn->hide();
    NextBtn->hide();
    Panel1->move(platform::twips(PageLeft), platform::twips(OutOfView));
    Panel1->hide();
    place(Panel2, PageLeft, PageTop, AddPersonPageWidth, NoMatchPageHeight);
    Panel2->show();
    // The text searched for is only a suggestion here: the member can change it, and OKBtn_Click
    // reads the box again and checks it.
    UsersEmailBox->setText(searched);
    EmailCheck->setChecked(true);
    lblEmailCheck->setText("Email " + searched + " and tell him/her to get the application");
    AuthCheck->setChecked(true);
    lblAuthCheck->setText("When " + searched + " registers, ask him/her to put me on his/her contact list");
    setWindowTitle("Lookup Returned No Matches");
    OKBtn->setDefault(true);
    ReqBox->setFocus();
}

void AddPersonForm::OKBtn_Click() {
    // The button's own hidden flag is tested, which does not depend on whether the window itself
    // is on screen.
    if (OKBtn->isHidden()) return;
    const bool invite = EmailCheck->isChecked(), watch = AuthCheck->isChecked();
    // With both boxes cleared there is nothing to send, so the address is not checked and the
    // window simply closes. With either one ticked, a refused address keeps the window open for
    // correction.
    if (engine_ && (invite || watch)) {
        const QString address = UsersEmailBox->text().trimmed();
        if (!addressPasses(address)) return;
        clsZorSocketSend& send = engine_->ZorSocketSend();
        if (invite) send.SendInvitationEmail(address, ZorWire::StripLineBreaks(ReqBox->toPlainText()));
        if (watch) send.AddFutureWatchEmail(address);
    }
    SearchTimer.stop();
    close();
}

void AddPersonForm::CancelBtn_Click() {
    // The timer must stop even though the window is closing, since Searching() would otherwise go
    // on reporting a search the member has given up.
    SearchTimer.stop();
    close();
}

void AddPersonForm::btnAddList_Click() {
    if (engine_) engine_->windows().ShowAddList();
    close();
}

void AddPersonForm::btnSearchOther_Click() {
    if (engine_) engine_->windows().ShowSearchOther();
    close();
}

void AddPersonForm::lblSearchZorvan_Click() {
    if (!engine_) return;
    // The comparison ignores case, and a missing setting counts as not registered. In that case
    // the click has no effect and the window stays open; otherwise it closes, even when there is
    // no page to open.
    if (platform::settings().get("ZorXKLD", "Settings", "Registered", "False").toUpper() != u"TRUE") return;
    if (const QString page = engine_->AllUsersPageURL(); !page.isEmpty()) look_.ToURL(page);
    close();
}

void AddPersonForm::picLogo_Click() { look_.OpenSideLogoURL(); }

void AddPersonForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        CancelBtn_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!OKBtn->isHidden()) OKBtn_Click();
        else if (!NextBtn->isHidden()) NextBtn_Click();
        // Enter is swallowed even when both buttons are hidden, as during a search or on the page
        // for a missing feature, so it does nothing there.
        return;
    default:
        Form::keyPressEvent(event);
    }
}

bool AddPersonForm::eventFilter(QObject* watched, QEvent* event) {
    // Entering a box selects what it holds, so that typing replaces it.
    if (event->type() == QEvent::FocusIn)
        if (auto* b = qobject_cast<QLineEdit*>(watched)) b->selectAll();
    // The event is passed on rather than consumed, because the box still has to handle its own
    // gain of focus.
    return Form::eventFilter(watched, event);
}

}  // namespace ZorXQEN
