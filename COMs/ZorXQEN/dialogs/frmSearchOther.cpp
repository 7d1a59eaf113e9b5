/*
 * Lets the user pick another messaging network, look a person up by address or ICQ number, and
 * turn the person found into a contact request. Selecting a list entry sets key_, which decides
 * whether the search boxes or the log-on offer are in view. Next checks the input, locks the
 * boxes, starts the animation and a 15-second time-out, and hands the search to the engine;
 * ShowSearchResults takes an answer, unlocks the boxes and grows the window to show the grid.
 * Form_Load has to follow the constructor, since it fills the list and builds the grid's columns.
 * The engine is held weakly, so it is tested before use.
 */
#include "EngineSettings.h"
#include "frmSearchOther.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "FormControls.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"

namespace ZorXQEN {

namespace {
constexpr int SearchOtherFormWidth = 6930;
constexpr int SearchOtherFrameWidth = 3795;
constexpr int SearchOtherFrameHeight = 2955;
// A y position, in twips, that puts frameNotLoggedOn out of sight: frameNet is 2955 + 420 = 3375
// high and clips its children, so a child at 5000 lies below what it shows.
constexpr int Parked = 5000;
constexpr int SearchOtherDogStep = 500;

// The network pictures, one colour and the code's first letter each.
QPixmap netPicture(const QColor& color, QChar letter) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(color);
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 30, 30);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(18);
    g.setFont(f);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(letter));
    return p;
}

// The searching animation's runner: two strides each way.
QPixmap searchOtherDogPicture(bool right, bool stride) {
    QPixmap p(32, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The shapes below face right. For the left run x becomes 32 - x, so the head at 21 to 30
    // lands at 2 to 11 and one set of shapes serves both ways.
    if (!right) g.setTransform(QTransform(-1, 0, 0, 1, 32, 0));
    g.setBrush(QColor(128, 80, 32));
    g.setPen(Qt::NoPen);
    g.drawEllipse(6, 8, 18, 9);    // body
    g.drawEllipse(21, 4, 9, 8);    // head
    g.setPen(QPen(QColor(128, 80, 32), 2));
    // The feet stand at x 6 and 24 in the long stride and at 9 and 21 in the short one, so
    // alternating the two pictures looks like running.
    const int spread = stride ? 4 : 1;
    g.drawLine(10, 16, 10 - spread, 23);
    g.drawLine(20, 16, 20 + spread, 23);
    g.drawLine(6, 11, 1, stride ? 6 : 10);   // tail
    return p;
}

const QString SearchOtherNets = "OtherNets";

}  // namespace

// Builds the controls, placed in twips, and wires their signals. The network list, the colours and
// the grid's columns wait for Form_Load.
frmSearchOther::frmSearchOther(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine), look_(engine) {
    using namespace FormControls;
    setWindowTitle("Search Other Networks");
    picLogo = new ClickLabel(this);
    label("Other Messaging Networks", this, 480, 120, 2400);
    lstNets = new QListWidget(this);
    place(lstNets, 480, 390, 2280, 2850);

    frameNet = frame(QString(), this, 2880, 120, SearchOtherFrameWidth + 60, SearchOtherFrameHeight + 420);
    // In the same order as the codes in lstNets_Click (ICQ, YHO, MSN, PWW). The two are matched by
    // index, so a change to one needs the same change to the other.
    NetPictures = {netPicture(QColor(0, 128, 0), u'I'), netPicture(QColor(128, 0, 128), u'Y'),
                   netPicture(QColor(0, 64, 192), u'M'), netPicture(QColor(192, 96, 0), u'P')};
    imgNet = new QLabel(frameNet);
    place(imgNet, 3240, 0, 480, 480);

    frameICQ = frame(" Search ICQ Network ", frameNet, 0, 360, SearchOtherFrameWidth, SearchOtherFrameHeight);
    optEmail = option("Search by Email Address", frameICQ, 240, 360, 3300);
    label("Email Address :", frameICQ, 480, 720, 1800);
    txtEmail = box(frameICQ, 480, 990, 3000);
    optUIN = option("Search by ICQ UIN", frameICQ, 240, 1500, 3300);
    label("ICQ UIN :", frameICQ, 480, 1860, 1800);
    txtUIN = box(frameICQ, 480, 2130, 1800);
    // setChecked does not emit clicked, so optEmail_Click does not run here; Form_Load disables
    // txtUIN to agree with this choice.
    optEmail->setChecked(true);

    // Occupies the same place as frameICQ, so one has to be hidden while the other shows.
    frameMSN = frame(" Search MSN Network ", frameNet, 0, 360, SearchOtherFrameWidth, SearchOtherFrameHeight);
    frameMSN->hide();

    frameNotLoggedOn =
        frame(" Can't Search if Not Logged On ", frameNet, 0, Parked, SearchOtherFrameWidth, SearchOtherFrameHeight);
    // The frame is moved over the search boxes; without a filled background they would show
    // through it.
    frameNotLoggedOn->setAutoFillBackground(true);
    label("You are not currently logged on to ", frameNotLoggedOn, 240, 480, 3300);
    lblNetName = label("ICQ", frameNotLoggedOn, 240, 780, 3300);
    QFont bold = lblNetName->font();
    bold.setBold(true);
    lblNetName->setFont(bold);
    label("Do you want to try and log on now ?", frameNotLoggedOn, 240, 1260, 3300);
    btnLogOn = button("&Yes Log-On Now", frameNotLoggedOn, 240, 1800, 1800);

    // A child of the window and not of frameNet, so the animation and its caption stay enabled
    // while enableSearch(false) disables everything in frameNet.
    frameSearching = new QFrame(this);
    frameSearching->setAutoFillBackground(true);
    place(frameSearching, 2880, 2760, SearchOtherFrameWidth + 60, 720);
    Dog = {searchOtherDogPicture(true, false), searchOtherDogPicture(true, true), searchOtherDogPicture(false, false),
           searchOtherDogPicture(false, true)};
    DogImage = new QLabel(frameSearching);
    DogImage->setPixmap(Dog[0]);
    place(DogImage, 240, 60, 480, 360);
    SearchCaption = label(QString(), frameSearching, 240, 420, SearchOtherFrameWidth - 240);
    frameSearching->hide();

    btnSearchAgain = button("&Search Again", this, 2880, 3660, 1215);
    btnNext = button("&Next", this, 4200, 3660, 1215);
    btnClose = button("&Close", this, 5520, 3660, 1215);
    lblDoubleClick = label("Double Click on Row To Add To Contacts", this, 480, 4500, 6240);
    ZorSGrid1 = new platform::ZorSGrid(this);
    // Starts at 4800, below ShortHeight (4755), so the rows come into view when setHeight gives
    // the form TallHeight (6675).
    place(ZorSGrid1, 480, 4800, 6240, 1380);

    setTabOrder(lstNets, optEmail);
    setTabOrder(optEmail, txtEmail);
    setTabOrder(txtEmail, optUIN);
    setTabOrder(optUIN, txtUIN);
    setTabOrder(txtUIN, btnLogOn);
    setTabOrder(btnLogOn, btnSearchAgain);
    setTabOrder(btnSearchAgain, btnNext);
    setTabOrder(btnNext, btnClose);
    setTabOrder(btnClose, ZorSGrid1);
    // Enter pressed in one of these three reaches eventFilter first, which starts the search.
    for (QObject* o : {static_cast<QObject*>(txtEmail), static_cast<QObject*>(txtUIN),
                       static_cast<QObject*>(optEmail)})
        o->installEventFilter(this);

    SearchTimer.setInterval(200);
    tmrSearchTime.setInterval(15000);
    tmrSearchTime.setSingleShot(true);
    Timer1.setInterval(1000);
    tmrOnTop.setInterval(200);
    tmrOnTop.setSingleShot(true);
    connect(&SearchTimer, &platform::Timer::timeout, this, &frmSearchOther::SearchTimer_Timer);
    connect(&tmrSearchTime, &platform::Timer::timeout, this, &frmSearchOther::tmrSearchTime_Timer);
    connect(&Timer1, &platform::Timer::timeout, this, &frmSearchOther::Timer1_Timer);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmSearchOther::tmrOnTop_Timer);
    // The row number is dropped because lstNets_Click reads the current item itself. The signal
    // also comes from keyboard moves and from setCurrentRow in Form_Load, not just from the mouse.
    connect(lstNets, &QListWidget::currentRowChanged, this, [this](int) { lstNets_Click(); });
    connect(optEmail, &QRadioButton::clicked, this, &frmSearchOther::optEmail_Click);
    connect(optUIN, &QRadioButton::clicked, this, &frmSearchOther::optUIN_Click);
    connect(btnNext, &QPushButton::clicked, this, &frmSearchOther::btnNext_Click);
    connect(btnLogOn, &QPushButton::clicked, this, &frmSearchOther::btnLogOn_Click);
    connect(btnSearchAgain, &QPushButton::clicked, this, &frmSearchOther::btnSearchAgain_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSearchOther::btnClose_Click);
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, [this](int row, int) { ZorSGrid1_DblClick(row); });
    connect(picLogo, &ClickLabel::clicked, this, &frmSearchOther::picLogo_Click);
}

void frmSearchOther::Form_Load() {
    searchStarted_ = false;
    resultReceived_ = false;
    // Parked before the first row is selected further down, because that selection may bring the
    // frame into view.
    frameNotLoggedOn->move(0, platform::twips(Parked));
    txtUIN->setEnabled(false);
    setBackColor(look_.BackColor());
    // The labels that carry pictures are left out; the others take the caption colour of the
    // current look.
    for (QLabel* l : findChildren<QLabel*>())
        if (l != DogImage && l != imgNet && l != picLogo) setForeColor(l, look_.CaptionForeColor());
    setHeight(ShortHeight);
    place(picLogo, 0, 0, 345, TallHeight);
    WindowLook::PaintStrip(picLogo, look_.ReadStartColor(), look_.SideLogoBar());
    if (engine_) {
        const QVector<EngineSession::NetName> nets = engine_->session().NetNames;
        for (const EngineSession::NetName& n : nets) lstNets->addItem("[" + n.code + "]   :   " + n.name);
    }
    if (lstNets->count() > 0) lstNets->setCurrentRow(0);   // runs the selection
    SetUpGrid("ICQ");
    centreOnScreen();
    tmrOnTop.start();
}

// Keeps heightTwips_ in step with the real size. btnNext_Click reads it to tell whether results
// are in view, so resize the form through here.
void frmSearchOther::setHeight(int twips) {
    heightTwips_ = twips;
    setFixedFormSize(SearchOtherFormWidth, twips);
}

// Columns count from 1 in the order they are added. For ICQ that gives address 1, UIN 2, nick 3,
// first name 4 and last name 5, and ZorSGrid1_DblClick reads its cells by these numbers.
void frmSearchOther::SetUpGrid(const QString& net) {
    if (ZorSGrid1->Cols() > 0) return;   // built once, at the load
    ZorSGrid1->AddColumn("Email Address", "Email Address", Qt::AlignLeft, -1, 128);
    if (net == u"ICQ") ZorSGrid1->AddColumn("ICQ UIN", "UIN", Qt::AlignLeft, -1, 64);
    for (const char* c : {"Nick Name", "First Name", "Last Name"}) ZorSGrid1->AddColumn(c, c, Qt::AlignLeft, -1, 64);
    ZorSGrid1->AddSortKey(1, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
}

void frmSearchOther::lstNets_Click() {
    const QListWidgetItem* item = lstNets->currentItem();
    // The list reports a change to "no row" too, and then the previous key_ stays.
    if (!item) return;
    const QString entry = item->text();
    // An entry reads "[ICQ]   :   Name", so the three characters from index 1 are the code.
    key_ = entry.mid(1, 3).toUpper();
    frameNet->setTitle("       " + entry + " ");
    if (key_ == u"ICQ") {
        for (QGroupBox* f : {frameICQ, frameMSN}) place(f, 0, 360, SearchOtherFrameWidth, SearchOtherFrameHeight);
        frameICQ->show();
        frameMSN->hide();
    }
    static const QString order[] = {"ICQ", "YHO", "MSN", "PWW"};
    // A code that is not among the four leaves the picture as it was.
    for (int i = 0; i < 4; ++i)
        if (key_ == order[i]) imgNet->setPixmap(NetPictures[i]);
    // Enabled first, because ShowNotLoggedOnNow disables it again for a network that is not logged
    // on. In the other order Next would stay usable there.
    btnNext->setEnabled(true);
    // With the engine gone the network counts as not logged on.
    const bool loggedIn = engine_ && engine_->session().IsNetLoggedIn(key_);
    if (!loggedIn) ShowNotLoggedOnNow();
    // A network that is logged on is searched, not offered a log-on.
    else frameNotLoggedOn->move(0, platform::twips(Parked));
}

void frmSearchOther::ShowNotLoggedOnNow() {
    const QString entry = lstNets->currentItem() ? lstNets->currentItem()->text() : QString();
    // Finds the separator and skips its four characters: in "[ICQ]   :   Name" the colon is at 8
    // and the name starts at 12. Without a separator the label keeps its earlier text.
    const int at = entry.indexOf(":   ");
    if (at >= 0) lblNetName->setText(entry.mid(at + 4));
    // Covers the search frames, which sit at the same 360. raise() is needed because they are
    // siblings in frameNet and could otherwise be drawn on top.
    frameNotLoggedOn->move(0, platform::twips(360));
    frameNotLoggedOn->raise();
    btnNext->setEnabled(false);
}

// Enables the box of the chosen search alone and puts the cursor in it; optUIN_Click is its mirror
// image.
void frmSearchOther::optEmail_Click() {
    txtEmail->setEnabled(true);
    txtUIN->setEnabled(false);
    txtEmail->setFocus();
}

void frmSearchOther::optUIN_Click() {
    txtUIN->setEnabled(true);
    txtEmail->setEnabled(false);
    txtUIN->setFocus();
}

void frmSearchOther::removeRows() {
    // Removes from the last row down, so the numbers of the rows still to go do not shift.
    for (int r = ZorSGrid1->Rows(); r >= 1; --r) ZorSGrid1->RemoveRow(r);
}

// Locks or unlocks the input during a search. Disabling frameNet also disables the boxes, the
// options and the log-on button inside it.
void frmSearchOther::enableSearch(bool on) {
    btnNext->setEnabled(on);
    frameNet->setEnabled(on);
}

void frmSearchOther::btnNext_Click() {
    // eventFilter calls this directly on Enter, past the button, so the disabled state has to be
    // checked here too. It stops a second search during a running one and a search on a network
    // that is not logged on.
    if (!btnNext->isEnabled()) return;
    // Taller than ShortHeight means earlier results are in view; they are cleared even if the
    // input below is then refused.
    if (heightTwips_ > ShortHeight) {
        setHeight(ShortHeight);
        removeRows();
    }
    QString text;
    if (optUIN->isChecked()) {
        text = txtUIN->text().trimmed();
        // The empty test stands apart from the digit test, so an empty box is refused whatever
        // IsAllDigits makes of empty text.
        if (text.isEmpty() || !Module1::IsAllDigits(text)) {
            if (engine_) engine_->ShowMsgBox("OK", "Invalid UIN", "ICQ UIN must be numerals 0-9");
            return;
        }
    } else {
        text = txtEmail->text().trimmed();
        if (text.isEmpty()) {
            if (engine_) engine_->ShowMsgBox("OK", "Email Address Please", "Please Enter Valid Email Address");
            return;
        }
        // The "@" is the one check made on an address; its form is not examined further.
        if (!text.contains(u'@')) {
            if (engine_)
                engine_->ShowMsgBox("OK", "Email Address Please",
                                    "Please Enter Valid Email Address\rWhich Includes An @ Symbol");
            return;
        }
    }
    enableSearch(false);
    frameSearching->show();
    frameSearching->raise();
    // The picture is 480 wide, so at the right bound it ends at 3120 + 480 = 3600, inside the 3855
    // of frameSearching. A turn mark of 200, just below the start at 240, makes the first step go
    // right.
    leftBound_ = 240;
    rightBound_ = 3120;
    turnMark_ = 200;
    dogLeft_ = leftBound_;
    DogImage->setPixmap(Dog[0]);
    DogImage->move(platform::twips(dogLeft_), DogImage->y());
    SearchCaption->setText("Searching for " + text);
    tmrSearchTime.start();
    SearchTimer.start();
    searchStarted_ = true;
    // A number search passes the number where the address goes.
    if (engine_) engine_->ZorSocketSend().LookUpByEmailAddress(text, "ICQ");
}

// turnMark_ holds the direction: below dogLeft_ means running right, otherwise left. After each
// step it is set one step behind the runner, which keeps the direction; at a bound it is set
// beyond the bound, which reverses it. From 240 the runner goes 740, 1240, 1740, 2240, 2740; the
// next step, 3240, is cut to 3120 and the mark becomes 3620, so the following tick goes left to
// 2620.
void frmSearchOther::SearchTimer_Timer() {
    if (dogLeft_ > turnMark_) {
        dogLeft_ += SearchOtherDogStep;
        if (dogLeft_ > rightBound_) {
            dogLeft_ = rightBound_;
            turnMark_ = rightBound_ + SearchOtherDogStep;
        } else {
            turnMark_ = dogLeft_ - SearchOtherDogStep;
        }
    } else {
        dogLeft_ -= SearchOtherDogStep;
        if (dogLeft_ < leftBound_) {
            dogLeft_ = leftBound_;
            turnMark_ = leftBound_ - 200;
        } else {
            turnMark_ = dogLeft_ + SearchOtherDogStep;
        }
    }
    DogImage->move(platform::twips(dogLeft_), DogImage->y());
    dogFrame_ = !dogFrame_;
    // Worked out after the mark has moved, so at a bound the runner already faces the way it will
    // go next. Dog holds the right-facing pair at 0 and 1 and the left-facing pair at 2 and 3.
    const bool right = dogLeft_ > turnMark_;
    DogImage->setPixmap(Dog[(right ? 0 : 2) + (dogFrame_ ? 1 : 0)]);
}

// Ends the animation alone; the time-out timer and the locked boxes are left to the caller.
void frmSearchOther::stopSearching() {
    frameSearching->hide();
    SearchTimer.stop();
}

void frmSearchOther::tmrSearchTime_Timer() {
    tmrSearchTime.stop();
    if (resultReceived_) return;
    // The boxes are unlocked and the animation ended before the message goes up, so the window is
    // ready for another try.
    enableSearch(true);
    stopSearching();
    if (engine_) engine_->ShowMsgBox("OK", "No Response", "No Response to your Search Request");
}

// Adds one row per call, so several people found arrive as several calls and gather in the grid
// until removeRows.
void frmSearchOther::ShowSearchResults(const QString& email, const QString& uin, const QString& nick,
                                       const QString& first, const QString& last) {
    setHeight(TallHeight);
    resultReceived_ = true;
    enableSearch(true);
    stopSearching();
    const int row = ZorSGrid1->AddRow();
    const QStringList values{email, uin, nick, first, last};
    const bool icq = ZorSGrid1->ColumnIndex("ICQ UIN") > 0;
    int column = 1;
    for (int i = 0; i < values.size(); ++i) {
        // Without a UIN column the number is skipped and the later values move up: nick goes to
        // column 2 instead of 3. column therefore advances apart from i.
        if (i == 1 && !icq) continue;
        ZorSGrid1->setCellText(row, column++, values[i]);
    }
    ZorSGrid1->Refresh();
}

void frmSearchOther::ZorSGrid1_DblClick(int row) {
    // Rows count from 1, so a double click that gives a row outside 1 to Rows() is ignored.
    if (row < 1 || row > ZorSGrid1->Rows() || !engine_) return;
    const auto cell = [&](int c) { return ZorSGrid1->CellText(row, c); };
    // A user's own number, as kept in the settings, cannot become a contact.
    if (key_ == u"ICQ" && cell(2) == platform::settings().get("ZorICQ", "ICQ", "MyUIN")) {
        engine_->ShowMsgBox("OK", "Cant Add Self", "Cannot Add Yourself on ICQ Network");
        return;
    }
    ZorXQENWindows::AuthReqFill fill;
    fill.panel = 2;
    // The network code goes in front of the number, as in "[ICQ] 12345".
    fill.email = "[" + key_ + "] " + cell(2);
    // The nick serves as the name only when a first name is there as well; otherwise the number in
    // column 2 stands in.
    fill.name = !cell(3).isEmpty() && !cell(4).isEmpty() ? cell(3) : cell(2);
    fill.first = cell(4);
    fill.last = cell(5);
    fill.nick = cell(3);
    engine_->windows().ShowAuthReqForm(fill);
    // The window stays for one second after the request form is asked for, then Timer1_Timer
    // closes it.
    Timer1.start();
}

void frmSearchOther::Timer1_Timer() {
    Timer1.stop();
    close();
}

void frmSearchOther::btnLogOn_Click() {
    if (key_ != u"ICQ") return;
    QPointer<ZorEngine> engine = engine_;
    const platform::SettingsStore& store = platform::settings();
    // The keys are formed from the network code, as in "ICQUserID" and "ICQPass". The password is
    // read through getSecret, and both must be non-empty for a log-on to be tried.
    const bool credentials = !store.get(EngineStoreApp, SearchOtherNets, key_ + "UserID").isEmpty() &&
                             !store.getSecret(EngineStoreApp, SearchOtherNets, key_ + "Pass").isEmpty();
    if (!credentials) {
        // This window closes right after asking, so the lambda captures its own weak engine
        // pointer instead of this, and tests it again when the answer comes.
        if (engine)
            engine->ShowMsgBox("OK", "UserID/Password Please",
                               "You must enter a UserID and Password\rto log on to this network.",
                               [engine](MsgBoxAnswer) {
                                   if (engine && engine->Running()) engine->windows().ShowPrefForm("OTHERNETS");
                               });
        close();
        return;
    }
    hide();
    // A second's pause before the log-on; the engine carries it out after this window has gone.
    const QString net = key_;
    // The lambda holds copies of the engine pointer and the network code, since key_ may be gone
    // with the window when the second is up.
    if (engine)
        platform::singleShot(1000, engine, [engine, net] {
            if (engine && engine->Running()) engine->LogOnOtherNet(net, true);
        });
    close();
}

void frmSearchOther::btnSearchAgain_Click() {
    // A search under way ends here: its boxes can be typed into again and its time-out is not shown.
    stopSearching();
    tmrSearchTime.stop();
    setHeight(ShortHeight);
    removeRows();
    txtEmail->clear();
    txtUIN->clear();
    enableSearch(true);
}

// Before a first search the window closes at once. After one it asks whether to search again, and
// closes unless the answer is Yes.
void frmSearchOther::btnClose_Click() {
    stopSearching();
    if (!searchStarted_ || !engine_) {
        close();
        return;
    }
    // The answer arrives through a callback, and the window may have been destroyed by then; the
    // weak pointer lets the callback notice.
    QPointer<frmSearchOther> self = this;
    engine_->ShowMsgBox("Y/N", "Another Search ?", "Do you want to search again ?", [self](MsgBoxAnswer a) {
        if (!self) return;
        if (a != MsgBoxAnswer::Yes) {
            self->close();
            return;
        }
        self->setHeight(ShortHeight);
        self->removeRows();
        self->enableSearch(true);
        self->optEmail->setChecked(true);
        // Called by hand because setChecked does not emit clicked; without it the UIN box could
        // stay enabled beside the e-mail option.
        self->optEmail_Click();
    });
}

void frmSearchOther::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmSearchOther::picLogo_Click() { look_.OpenSideLogoURL(); }

bool frmSearchOther::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even if btnNext_Click refuses to search, so Enter does nothing
            // else in these controls.
            btnNext_Click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmSearchOther::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the same way out as the Close button, including the question about another
        // search.
        btnClose_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
