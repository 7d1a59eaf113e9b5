/*
 * Builds a fixed-size window whose three options each bring one page into view, and turns what the
 * member types into people-list requests on the engine's socket sender. The pages and the fourth,
 * the members' page, are group boxes parked beyond the right edge; showFrame swaps one in and
 * records it in shown_, which also decides what Enter submits. A modify request goes in two steps:
 * the name and password are sent first, then ShowModify fills the members' page, whose Submit
 * sends the whole list. Form_Load must run after the constructor, as it sets the size, parks the
 * pages and loads the member's own list names. The engine is held weakly, so it is tested before
 * use.
 */
#include "frmAddList.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

#include "FieldArray.h"
#include "FormControls.h"
#include "ZorEngine.h"
#include "clsZorSocketSend.h"
#include "platform/SettingsStore.h"
#include "Module1.h"

namespace ZorXQEN {

namespace {
// Wider than the original figures, so that the options and the members' addresses read whole.
constexpr int AddListFormWidth = 5730;
// Room for a page placed at FrameTop: 2040 + 3555 = 5595, which leaves 465 of the height below it.
constexpr int AddListFormHeight = 6060;
constexpr int AddListFrameLeft = 360;
constexpr int FrameTop = 2040;
// Must stay greater than AddListFormWidth: at 6200 against a width of 5730, a parked frame lies
// wholly outside the window.
constexpr int ParkedLeft = 6200;
constexpr int AddListFrameWidth = 5175;
constexpr int AddListFrameHeight = 3555;

// The limit is enforced by the box itself as the member types or pastes, so the submit handlers
// test for empty text and not for length. A masked box still returns its real characters from
// text().
QLineEdit* limitedBox(QWidget* parent, int left, int top, int width, int length, bool masked) {
    QLineEdit* b = FormControls::box(parent, left, top, width);
    b->setMaxLength(length);
    if (masked) b->setEchoMode(QLineEdit::Password);
    return b;
}

}  // namespace

// Only builds and wires the controls. The four pages are created at ParkedLeft and the strip gets
// no geometry here; size, strip and data come with Form_Load and the resize it causes.
frmAddList::frmAddList(ZorEngine* engine, QWidget* parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine) {
    using namespace FormControls;
    setWindowTitle(" Add, Create or Modify a People List ");
    picLogo = new QLabel(this);

    Frame1 = frame(" Add, Create or Modify a People List ", this, AddListFrameLeft, 120, AddListFrameWidth, 1800);
    label("Please select an Option :", Frame1, 120, 300, 4800);
    // The first option wraps onto a second line.
    static const char* const options[] = {
        "Add a list of people to my contacts that has\nalready been created by someone else",
        "Create a list of people so others can add it", "Modify a list of people that already exists"};
    // The first option is 450 high because of its second line, so it ends at 600 + 450 = 1050,
    // just above the next one at 1110. A longer caption needs these figures moved as well.
    static const int tops[] = {600, 1110, 1410};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = option(options[i], Frame1, 120, tops[i], 4920);
        if (i == 0) place(o, 120, tops[i], 4920, 450);
        Opt.append(o);
        // Wired to clicked, which Qt does not emit for setChecked. Opt_Click can therefore check
        // its own button without calling itself again.
        connect(o, &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    // Fills the four places with null so that each page can set its button by index while it is
    // built. All four must be set before the connect loop near the end of the constructor.
    for (int i = 0; i < 4; ++i) btnClose.append(nullptr);

    frameAddList = frame(" Add People List to My Contact List ", this, ParkedLeft, FrameTop, AddListFrameWidth,
                         AddListFrameHeight);
    label("People list name :", frameAddList, 240, 360, 4680);
    txAddtPeopleList = limitedBox(frameAddList, 240, 630, 4680, NameLength, false);
    label("People list password :", frameAddList, 240, 1080, 4680);
    txtAddListPassword = limitedBox(frameAddList, 240, 1350, 2400, PasswordLength, true);
    btnClose[0] = button("&Close", frameAddList, 240, 3000, 1215);
    btnAddListName = button("&Submit", frameAddList, 3720, 3000, 1215);

    frameCreatePeopleList = frame(" Create a People List so Others can add it ", this, ParkedLeft, FrameTop,
                                  AddListFrameWidth, AddListFrameHeight);
    label("Give this People List a Name :", frameCreatePeopleList, 240, 300, 4680);
    txtPListName = limitedBox(frameCreatePeopleList, 240, 555, 4680, NameLength, false);
    label("Select a Password for this New People List :", frameCreatePeopleList, 240, 930, 4680);
    // Masked like the other two: the password of a list is as secret here as where it is typed again.
    txtPListPassword = limitedBox(frameCreatePeopleList, 240, 1185, 2400, PasswordLength, true);
    txtDescription = label("Brief description for this People List", frameCreatePeopleList, 240, 1560, 4680);
    Text1 = new QPlainTextEdit(frameCreatePeopleList);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box for the next control instead of being typed into the description.
    Text1->setTabChangesFocus(true);
    place(Text1, 240, 1815, 4680, 660);
    // Radio buttons with the same parent exclude each other. These two sit in
    // frameCreatePeopleList and so form a pair of their own, apart from the three options in
    // Frame1.
    optAnyOne = option("Anyone Can Join", frameCreatePeopleList, 240, 2535, 4680);
    Option1 = option("Only Those with Password Can Join", frameCreatePeopleList, 240, 2790, 4680);
    // One of the pair is checked from the start, so btnCreatePeopleList_Click can read optAnyOne
    // alone and take unchecked to mean Option1.
    optAnyOne->setChecked(true);
    btnClose[1] = button("&Close", frameCreatePeopleList, 240, 3120, 1215);
    btnCreatePeopleList = button("&Submit", frameCreatePeopleList, 3720, 3120, 1215);

    frameModify =
        frame(" Modify an Existing People List ", this, ParkedLeft, FrameTop, AddListFrameWidth, AddListFrameHeight);
    label("People list name :", frameModify, 240, 360, 4680);
    cmbModName = new QComboBox(frameModify);
    // Must come before lineEdit() is used, because a combo box that is not editable has no line
    // edit and returns null. NoInsert keeps names typed by hand from being added to the member's
    // own lists in the drop-down.
    cmbModName->setEditable(true);
    cmbModName->lineEdit()->setMaxLength(NameLength);
    cmbModName->setInsertPolicy(QComboBox::NoInsert);
    place(cmbModName, 240, 630, 4680, 315);
    label("People list password :", frameModify, 240, 1080, 4680);
    txtModPass = limitedBox(frameModify, 240, 1350, 2400, PasswordLength, true);
    btnClose[2] = button("&Close", frameModify, 240, 3000, 1215);
    btnModifyThisList = button("&Submit", frameModify, 3720, 3000, 1215);

    frameAddRemove =
        frame(" Modifying People List ", this, ParkedLeft, FrameTop, AddListFrameWidth, AddListFrameHeight);
    label("Currently Modifying People List :", frameAddRemove, 120, 270, 4920);
    lblListName = label(QString(), frameAddRemove, 120, 510, 4920);
    QFont bold = lblListName->font();
    bold.setBold(true);
    lblListName->setFont(bold);
    label("Currently On this People List", frameAddRemove, 120, 810, 3000);
    lstAddRemove = new QListWidget(frameAddRemove);
    place(lstAddRemove, 120, 1050, 3000, 1830);
    label("Email Address :", frameAddRemove, 3240, 810, 1815);
    txtEmail = limitedBox(frameAddRemove, 3240, 1050, 1815, EmailLength, false);
    btnAdd = button("<<  Add Person", frameAddRemove, 3240, 1440, 1815);
    btnRemove = button("Remove Person >>", frameAddRemove, 3240, 1920, 1815);
    btnModifyList = button("&Submit", frameAddRemove, 3840, 3000, 1215);

    // A hidden label serves as storage: ShowModify writes the password here and
    // btnModifyList_Click reads it back for the request.
    lblPasswordHOLD = new QLabel(this);
    lblPasswordHOLD->hide();
    // A child of the window, not of a page. It stands at 360 + 5175 - 1215 = 4320, flush with the
    // pages' right edge and within the area where a page is placed, so it can be seen only while
    // no page is in view.
    btnClose[3] = button("&Close", this, AddListFrameLeft + AddListFrameWidth - 1215, FrameTop + 120, 1215);

    setTabOrder(Opt[0], Opt[1]);
    setTabOrder(Opt[1], Opt[2]);
    setTabOrder(txAddtPeopleList, txtAddListPassword);
    setTabOrder(txtAddListPassword, btnAddListName);
    setTabOrder(btnAddListName, btnClose[0]);
    setTabOrder(txtPListName, txtPListPassword);
    setTabOrder(txtPListPassword, Text1);
    setTabOrder(Text1, optAnyOne);
    setTabOrder(optAnyOne, btnCreatePeopleList);
    setTabOrder(btnCreatePeopleList, btnClose[1]);
    setTabOrder(cmbModName, txtModPass);
    setTabOrder(txtModPass, btnModifyThisList);
    setTabOrder(btnModifyThisList, btnClose[2]);
    setTabOrder(lstAddRemove, txtEmail);
    setTabOrder(txtEmail, btnAdd);
    setTabOrder(btnAdd, btnRemove);
    setTabOrder(btnRemove, btnModifyList);

    // Each lambda holds its own copy of i, so one handler serves the four buttons.
    for (int i = 0; i < 4; ++i) connect(btnClose[i], &QPushButton::clicked, this, [this, i] { btnClose_Click(i); });
    connect(btnAddListName, &QPushButton::clicked, this, &frmAddList::btnAddListName_Click);
    connect(btnCreatePeopleList, &QPushButton::clicked, this, &frmAddList::btnCreatePeopleList_Click);
    connect(btnModifyThisList, &QPushButton::clicked, this, &frmAddList::btnModifyThisList_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmAddList::btnAdd_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmAddList::btnRemove_Click);
    connect(btnModifyList, &QPushButton::clicked, this, &frmAddList::btnModifyList_Click);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmAddList::Text1_Change);
}

// Call once for a window: the names are appended to the combo box without clearing it, so a second
// call would list them twice.
void frmAddList::Form_Load() {
    if (engine_) {
        const EngineSettings& s = engine_->settings();
        logo_.setStartColor(platform::colorNumber(s.EndColor));
        logo_.setEndColor(platform::colorNumber(s.StartColor));
        logo_.setCaption(s.SideLogoText);
    }
    // The logo needs its label before the size is set, since a resize of the window ends in
    // logo_.Draw().
    logo_.setDrawingObject(picLogo);
    hideFrames();
    setFixedFormSize(AddListFormWidth, AddListFormHeight);
    if (engine_) {
        engine_->PlaceForm(this, "BOT");
        engine_->ZorSocketSend().PListGetMine();
    }
    // The member's own lists, as the server last gave them: the count, then the names.
    const FieldArray mine = FieldArray::split(platform::settings().get("ZorXKLD", "Settings", "MyPLists"), u'|');
    // The stored count is not relied on alone: it is held between 0 and the number of fields after
    // it, and text that is no number counts as 0. With "3|Work|Family" the count says 3 but only
    // two names follow, so n is 2 and the loop takes fields 2 and 3. Empty settings give n = 0 and
    // an empty box.
    const int n = qBound(0, mine.view(1).toInt(), qMax(mine.count() - 1, 0));
    for (int i = 2; i <= n + 1; ++i) cmbModName->addItem(mine(i));
    if (n > 0) cmbModName->setCurrentIndex(0);
    else cmbModName->setCurrentText(QString());
}

// The strip is 345 wide and takes the full height of the window, which keeps it clear of the
// frames starting at 360. The geometry is set before Draw so that the logo is drawn at the new
// size.
void frmAddList::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    picLogo->setGeometry(0, 0, platform::twips(345), height());
    logo_.Draw();
}

// Parks the four pages and clears shown_, leaving the options and their close button in view. Text
// already typed in a page is kept, so the member finds it again on going back to that option.
void frmAddList::hideFrames() {
    for (QGroupBox* f : {frameAddList, frameCreatePeopleList, frameModify, frameAddRemove}) {
        f->setAutoFillBackground(true);   // a frame in view covers the options' close button
        f->hide();
        place(f, ParkedLeft, FrameTop, AddListFrameWidth, AddListFrameHeight);
    }
    shown_ = nullptr;
}

// Keeps at most one page in view by hiding them all first. shown_ is set last because hideFrames
// resets it to null, and raise() puts the page above btnClose[3], which shares its area.
void frmAddList::showFrame(QGroupBox* frame) {
    hideFrames();
    place(frame, AddListFrameLeft, FrameTop, AddListFrameWidth, AddListFrameHeight);
    frame->show();
    frame->raise();
    shown_ = frame;
}

// The index picks the page and the control that gets the focus, so the two arrays must keep the
// order of Opt. Values outside 0 to 2 are ignored. Checking the button matters for calls made from
// code, where no click has done it.
void frmAddList::Opt_Click(int index) {
    if (index < 0 || index > 2) return;
    QGroupBox* const frames[] = {frameAddList, frameCreatePeopleList, frameModify};
    QWidget* const first[] = {txAddtPeopleList, txtPListName, cmbModName};
    Opt[index]->setChecked(true);
    showFrame(frames[index]);
    first[index]->setFocus();
}

// Without an engine nothing is shown, and the handlers that call this still return without
// sending.
void frmAddList::box(const QString& title, const QString& text) {
    if (engine_) engine_->ShowMsgBox("OK", title, text);
}

// Checks the trimmed name first and then the password, so one message appears at a time, and
// spaces alone count as empty. After the request is sent the window stays open with its text in
// place.
void frmAddList::btnAddListName_Click() {
    const QString name = txAddtPeopleList->text().trimmed();
    const QString password = txtAddListPassword->text().trimmed();
    if (name.isEmpty()) {
        box("Please Specify People List Name",
            "Please specify the name of the people list\ryou would like to add to your contact list.");
        return;
    }
    if (password.isEmpty()) {
        box("Please Specify People List Password",
            "Please specify a password for this People List.\rYou need the password to add a People List\rto your "
            "contact list.");
        return;
    }
    if (engine_) engine_->ZorSocketSend().PListAdd(name, password);
}

// A password is required even when anyone may join; the choice travels separately as "1" for
// optAnyOne and "0" for Option1. The description may be empty. The window stays open after
// sending.
void frmAddList::btnCreatePeopleList_Click() {
    const QString name = txtPListName->text().trimmed();
    const QString password = txtPListPassword->text().trimmed();
    if (name.isEmpty()) {
        box("Please Specify People List Name", "Please specify the name of the people list\ryou would like to create");
        return;
    }
    if (password.isEmpty()) {
        box("Please Specify People List Password", "Please specify a password for this People List");
        return;
    }
    if (engine_)
        engine_->ZorSocketSend().PListCreate(name, password, Module1::CrLfToSpaces(Text1->toPlainText()),
                                             optAnyOne->isChecked() ? "1" : "0");
}

// Sends only the request to modify; no list is changed yet. The name may be picked from the
// drop-down or typed, as currentText covers both. The members' page opens when ShowModify is
// called.
void frmAddList::btnModifyThisList_Click() {
    const QString name = cmbModName->currentText().trimmed();
    const QString password = txtModPass->text().trimmed();
    if (name.isEmpty()) {
        box("Please Specify People List Name",
            "Please specify the name of the People List\ryou would like to modify.\rYou must be the owner of the "
            "People List to modify it.");
        return;
    }
    if (password.isEmpty()) {
        box("Please Specify People List Password",
            "Please specify a password for this People List.\rYou need the password and be the owner of the People "
            "List\rto modify it.");
        return;
    }
    if (engine_) engine_->ZorSocketSend().PListAskToMod(name, password);
}

// Replaces what an earlier call left on the page. The name and password are put into labels
// because btnModifyList_Click sends those, so later edits in the page where they were asked for
// cannot change which list is submitted.
void frmAddList::ShowModify(const QString& listName, const QString& listPassword, const QStringList& entries) {
    showFrame(frameAddRemove);
    place(frameAddRemove, AddListFrameLeft, FrameTop, AddListFrameWidth, AddListFrameHeight);
    lstAddRemove->clear();
    lstAddRemove->addItems(entries);
    lblListName->setText(listName);
    lblPasswordHOLD->setText(listPassword);
    txtEmail->setFocus();
}

// Asks only for an "@" somewhere in the trimmed text, and does not look for an address already on
// the list. A refused text stays in the box to be corrected. Adding changes the page alone; the
// server gets it on Submit.
void frmAddList::btnAdd_Click() {
    const QString address = txtEmail->text().trimmed();
    if (!address.contains(u'@')) {
        box("Cant Add Person", "Cant Add This Person.\rNot Valid Email Address.");
        return;
    }
    lstAddRemove->addItem(address);
    txtEmail->clear();
}

void frmAddList::btnRemove_Click() {
    const int row = lstAddRemove->currentRow();
    // A list can have a current row that is not selected, so both are tested: an entry is removed
    // only when the member sees it highlighted. An empty list has row -1.
    if (row < 0 || !lstAddRemove->currentItem()->isSelected()) return;
    // takeItem hands ownership of the item to the caller, so it must be deleted here or it would
    // leak.
    delete lstAddRemove->takeItem(row);
}

// Searches for the last "<", so a nick that has one itself does no harm. For "Bo <xyz>" the size
// is 8 and open is 3, so mid(4, 3) gives "xyz". "Bo <>" gives an empty string, which
// btnModifyList_Click drops.
QString frmAddList::EntryAddress(const QString& entry) {
    const QString t = entry.trimmed();
    const qsizetype open = t.lastIndexOf(u'<');
    if (open >= 0 && t.endsWith(u'>')) return t.mid(open + 1, t.size() - open - 2).trimmed();
    return t;
}

// Sends the complete membership, not the changes made: each entry is cut down to its address and
// the results are joined with commas. The window closes afterwards, unlike after the other three
// requests; with an empty list it stays open.
void frmAddList::btnModifyList_Click() {
    QStringList addresses;
    for (int i = 0; i < lstAddRemove->count(); ++i) {
        const QString a = EntryAddress(lstAddRemove->item(i)->text());
        if (!a.isEmpty()) addresses << a;
    }
    // The server keeps a list with at least one person on it; an empty one is not sent.
    if (addresses.isEmpty()) {
        box("Empty People List", "A People List must have at least one person on it.");
        return;
    }
    if (engine_) engine_->ZorSocketSend().PListMOD(lblListName->text(), lblPasswordHOLD->text(), addresses.join(u','));
    close();
}

// Cuts the end of the text, wherever the typing took place. A character typed at position 10 of a
// full box makes 255 characters; the last one is dropped, the new one stays and the cursor returns
// to 11.
void frmAddList::Text1_Change() {
    const QString text = Text1->toPlainText();
    if (text.size() <= DescriptionLength) return;
    // As a box with a length limit: what goes past it is not taken.
    QTextCursor c = Text1->textCursor();
    const int at = c.position();
    // setPlainText would emit textChanged and enter this handler again, so the box's signals are
    // held back until the function returns. It also moves the cursor to the start, which is why
    // the position was saved before.
    QSignalBlocker quiet(Text1);
    Text1->setPlainText(text.left(DescriptionLength));
    c = Text1->textCursor();
    c.setPosition(qMin(at, DescriptionLength));
    Text1->setTextCursor(c);
}

// Each of the four buttons closes the whole window, not just its page, so the index is not needed.
void frmAddList::btnClose_Click(int /*index*/) { close(); }

void frmAddList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Text1 takes Enter for itself as a new line, so a description can be typed without submitting
    // the page. With only the options in view, Enter does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter submits the frame in view; in the members' page it adds the address typed.
        if (shown_ == frameAddList) btnAddListName_Click();
        else if (shown_ == frameCreatePeopleList) btnCreatePeopleList_Click();
        else if (shown_ == frameModify) btnModifyThisList_Click();
        else if (shown_ == frameAddRemove && focusWidget() == txtEmail) btnAdd_Click();
        else if (shown_ == frameAddRemove) btnModifyList_Click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace ZorXQEN
