/*
 * Builds the broadcasting page and moves its values between the controls, the ZorCfx control and
 * the settings store. Send only opens the window shown before sending; SendIt and ViewIt read the
 * controls afresh at the moment they are called. Profiles are "|"-separated records numbered from
 * 1 without gaps, and NProfiles mirrors the stored count. The File menu is rebuilt on each showing
 * and turns the chosen item into a window, a clearing of the page or a profile number. The history
 * reply comes separately from its request and fills the history window in steps, so the window is
 * tested again before its final title is set.
 */
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "FieldArray.h"
#include "GridFill.h"
#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorWire.h"
#include "frmDeleteProfile.h"
#include "frmFilter.h"
#include "frmHistory.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "frmSaveProfile.h"
#include "frmViewBeforeSending.h"
#include "modZorCfx.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/ZorSGrid.h"
#include "platform/ZorSGridRows.h"
#include "platform/cPSave.h"

using platform::Form;

namespace {

// One section holds the count under NProfiles and the records under BCP1, BCP2 and so on; the
// reading and writing methods must share both names.
const QString ProfileApp = QStringLiteral("Vantra");
const QString ProfileSection = QStringLiteral("Settings");
const QColor MenuStripColor(0, 0, 128);

// The index of a priority is the same in the captions, the stored words and the option buttons, so
// the arrays must stay in step. The captions are for the eye only; the spaced letters never reach
// a record.
const char* const PriorityCaptions[3] = {"H I G H", "M E D I U M", "L O W"};
// These words are the stored form: BCastProfileRecord writes them and ShowProfileValues matches
// them exactly, so a changed spelling would leave older records without a priority match.
const char* const PriorityWords[3] = {"HIGH", "MEDIUM", "LOW"};
const char* const StyleCaptions[2] = {"All Text", "Send to Web"};
const char* const JustifyCaptions[3] = {"Left Justify", "Center Justify", "Right Justify"};
// Index into the priority arrays, used as the page's starting choice and as the answer when no
// option is checked.
constexpr int PriorityLow = 2;

// The profile menu keeps its items under this name between showings.
const QString SaveMenuName = QStringLiteral("BCastProfiles");
// Items before the first profile in the menu: a profile's number is its item number less these.
constexpr int ItemsBeforeProfiles = 4;

// Numbers start at 1, so the third profile is kept under "BCP3".
QString profileKey(int n) { return QStringLiteral("BCP") + QString::number(n); }

// A "|" typed into a stored text would split the record's fields; it is kept as a broken bar instead.
QString recordText(const QString& text) {
    // The change is one way: a name typed as "a|b" comes back from the record with the broken bar
    // in it. One character replaces one, so lengths stay the same.
    QString out = text;
    return out.replace(u'|', QChar(0x00A6));
}

// Field n (from 1) of a "|"-separated record; empty when the record has fewer.
QString field(const QStringList& fields, int n) { return n >= 1 && n <= fields.size() ? fields[n - 1] : QString(); }

// The message box holds its lines with a bare line feed; the line and the records carry CR LF.
QString withCRLF(const QString& text) {
    QString out = text;
    // Existing CR LF pairs are folded to a line feed first; without that step the second
    // replacement would turn them into CR CR LF. A mixed text such as "a CRLF b LF c" ends with CR
    // LF at both breaks.
    return out.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

// The menu's pictures: 0 save, 1 a stored profile, 2 delete, 3 clear.
QList<QIcon> profileMenuIcons() {
    // The position in this list is the picture number that CreateSaveMenu passes with its items,
    // so a new picture belongs at the end.
    QList<QIcon> icons;
    for (int which = 0; which < 4; ++which) {
        QPixmap pm(16, 16);
        // A new pixmap has undefined contents, so it is made transparent before anything is drawn
        // on it.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        switch (which) {
        case 0:   // a disk
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(2, 2, 12, 12));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5, 3, 6, 4));
            break;
        case 1:   // a page
            p.setBrush(QColor(250, 245, 220));
            p.drawRect(QRectF(3, 1, 10, 14));
            p.drawLine(QPointF(5, 5), QPointF(11, 5));
            p.drawLine(QPointF(5, 8), QPointF(11, 8));
            break;
        case 2:   // a red cross
            p.setPen(QPen(QColor(200, 30, 30), 2.5));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        default:  // an eraser
            p.setBrush(QColor(240, 150, 170));
            p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(9, 3), QPointF(14, 8), QPointF(7, 15)}));
            break;
        }
        icons << QIcon(pm);
    }
    return icons;
}

// The page's notes in a smaller print, as they fill their boxes.
void smallPrint(QLabel* note) {
    QFont f = note->font();
    // The size is taken from the label's own font, so the notes follow the font in use instead of
    // a fixed size.
    f.setPointSizeF(f.pointSizeF() * 0.8);
    note->setFont(f);
}

// Two is the least width, not a limit: 7 gives "07" and 123 stays "123".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// Makes the page's controls and connects their events; it must run before the methods that read or
// fill them. The time-to-live lists are made empty here and get their entries from
// FillTimeToLiveLists.
void frmMain::createBroadcastPage() {
    QFrame* page = frameBroadcast;
    page->setWindowTitle(QStringLiteral(" Broadcasting "));
    using namespace PageControls;

    // The page's toolbar: a dark strip of buttons, each with its label under it.
    picMenu = new QFrame(page);
    // A child widget does not paint its palette's window colour by itself; without this the strip
    // would show the page's background.
    picMenu->setAutoFillBackground(true);
    QPalette pal = picMenu->palette();
    pal.setColor(QPalette::Window, MenuStripColor);
    pal.setColor(QPalette::WindowText, Qt::white);
    picMenu->setPalette(pal);
    Form::place(picMenu, 0, 0, 6555, 660);
    // Each entry holds the address of a member pointer, so the loop below can create the button
    // and store it in the member in one pass.
    struct Button {
        QPushButton** button;
        const char* caption;
        const char* tip;
        void (frmMain::*click)();
    };
    const Button buttons[] = {
        {&btnSave, "File", "Save broadcast profile", &frmMain::btnSave_Click},
        {&btnViewIt, "View", "View broadcast before sending", &frmMain::btnViewIt_Click},
        {&btnSendIt, "Send", "Send Broadcast", &frmMain::btnSendIt_Click},
        {&btnHistory, "Hist", "Retrieve Broadcasts from Server", &frmMain::btnHistory_Click},
    };
    // A step of 960 with buttons 840 wide leaves a gap of 120: the buttons start at 120, 1080,
    // 2040 and 3000.
    int left = 120;
    for (const Button& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), picMenu);
        (*b.button)->setToolTip(QString::fromLatin1(b.tip));
        Form::place(*b.button, left, 120, 840, 420);
        connect(*b.button, &QPushButton::clicked, this, b.click);
        left += 960;
    }

    auto* priorityFrame = new QGroupBox(QStringLiteral(" Priority"), page);
    Form::place(priorityFrame, 120, 720, 2055, 2160);
    optionGroup(optBroadCastPriority, PriorityCaptions, priorityFrame, 120, 270, 1800, 285, PriorityLow);
    smallPrint(noteBox(QStringLiteral("End User can block Low and Medium, but High is always delivered."),
                       priorityFrame, 120, 1140, 1815, 930));

    auto* styleFrame = new QGroupBox(QStringLiteral("Style "), page);
    Form::place(styleFrame, 2280, 720, 1935, 2160);
    optionGroup(optStyle, StyleCaptions, styleFrame, 120, 270, 1695, 285, 0);
    smallPrint(noteBox(QStringLiteral("Click View to see how broadcast will look to end user."), styleFrame, 120,
                       1140, 1695, 930));

    auto* ttlFrame = new QGroupBox(QStringLiteral(" Time To Live "), page);
    Form::place(ttlFrame, 4320, 720, 2115, 2160);
    // Addresses of the members again, so the loop both creates the boxes and assigns them. The
    // order Days, Hrs, Mins must match the captions beside it.
    QComboBox** lists[] = {&cmbDays, &cmbHrs, &cmbMins};
    const char* const listCaptions[] = {"Days", "Hrs", "Mins"};
    // The boxes are editable, so a stored or cleared value can be put in as text with setEditText
    // whether or not the list has such an entry.
    for (int i = 0; i < 3; ++i) {
        caption(QString::fromLatin1(listCaptions[i]), ttlFrame, 120 + i * 660, 300, 600);
        *lists[i] = new QComboBox(ttlFrame);
        (*lists[i])->setEditable(true);
        Form::place(*lists[i], 120 + i * 660, 570, 615, 315);
    }
    smallPrint(noteBox(QStringLiteral("Specifies time duration to store on Server. 0,0,0 means deliver only to users "
                                      "currently online. 0,24,0 means deliver to all online now Plus every log-on in "
                                      "next 24 hrs."),
                       page, 120, 2940, 6315, 720));

    constexpr int boxLeft = 2160;
    constexpr int boxWidth = 4275;
    caption(QStringLiteral("Subject :"), page, 120, 3780, 2040);
    txtSubject = textBox(page, boxLeft, 3750, boxWidth);
    // These limits are enforced by the line edits themselves; the plain text box for the message
    // has no such property and needs the handler further down.
    txtSubject->setMaxLength(254);
    caption(QStringLiteral("From Name :"), page, 120, 4155, 2040);
    txtFromName = textBox(page, boxLeft, 4125, boxWidth);
    txtFromName->setMaxLength(64);
    caption(QStringLiteral("Return Email :"), page, 120, 4530, 2040);
    txtReturnEmail = textBox(page, boxLeft, 4500, boxWidth);
    txtReturnEmail->setMaxLength(64);
    caption(QStringLiteral("Text Msg :"), page, 120, 4905, 2040);
    txtBCastMessage = new QPlainTextEdit(page);
    txtBCastMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Form::place(txtBCastMessage, boxLeft, 4875, boxWidth, 1125);
    // The box takes no more than its limit, typed or pasted.
    connect(txtBCastMessage, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = txtBCastMessage->toPlainText();
        // A text exactly at the limit is left alone, so ordinary typing does not rewrite the box
        // or move the cursor.
        if (text.size() <= MessageLimit) return;
        // setPlainText would raise textChanged again and enter this handler a second time; the
        // block lasts until the handler returns.
        QSignalBlocker block(txtBCastMessage);
        // The excess is cut from the end of the whole text, even when the typing or pasting was in
        // the middle.
        txtBCastMessage->setPlainText(text.left(MessageLimit));
        // Replacing the text puts the cursor back at the start, so it is moved to the end where
        // typing can go on.
        txtBCastMessage->moveCursor(QTextCursor::End);
    });
    // The group makes just these three exclusive and gives each its index as id. The page owns the
    // group.
    auto* justifyGroup = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i) {
        optJustify[i] = new QRadioButton(QString::fromLatin1(JustifyCaptions[i]), page);
        placeOption(optJustify[i], 120 + i * 2160, 6045, 2040);
        justifyGroup->addButton(optJustify[i], i);
    }
    optJustify[0]->setChecked(true);
    caption(QStringLiteral("More Info HTML Link :"), page, 120, 6405, 2040);
    txtMoreInfoHTMLLink = textBox(page, boxLeft, 6375, boxWidth);
    txtMoreInfoHTMLLink->setMaxLength(96);
    caption(QStringLiteral("A full web address, starting with http://"), page, boxLeft, 6705, boxWidth);

    auto* filterFrame = new QGroupBox(QStringLiteral(" Filter "), page);
    Form::place(filterFrame, 120, 7005, 6315, 915);
    Command4 = new QPushButton(QStringLiteral("Filter"), filterFrame);
    Form::place(Command4, 120, 330, 1200, 420);
    caption(QStringLiteral("Select only targeted end users."), filterFrame, 1440, 390, 4000);
    connect(Command4, &QPushButton::clicked, this, &frmMain::Command4_Click);

    // The tab order follows the page from top to bottom and comes to the toolbar last. An option
    // group is entered through its first button.
    QWidget* order[] = {optBroadCastPriority[0], optStyle[0], cmbDays, cmbHrs, cmbMins, txtSubject, txtFromName,
                        txtReturnEmail, txtBCastMessage, optJustify[0], txtMoreInfoHTMLLink, Command4,
                        btnSave, btnViewIt, btnSendIt, btnHistory};
    // setTabOrder links one pair at a time, so each control is chained to the one before it and
    // the loop starts at 1.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // Tab would otherwise put a tab character into the message and the keyboard could not leave
    // the box.
    txtBCastMessage->setTabChangesFocus(true);
}

// Offers 00 to 30 days, 00 to 23 hours and 00 to 59 minutes. The lists are emptied first, so a
// second call does not double the entries.
void frmMain::FillTimeToLiveLists() {
    const std::pair<QComboBox*, int> lists[] = {{cmbDays, 30}, {cmbHrs, 23}, {cmbMins, 59}};
    for (const auto& [list, last] : lists) {
        list->clear();
        // Two digits for each entry, because a stored time to live is read back by character
        // position.
        for (int i = 0; i <= last; ++i) list->addItem(twoDigits(i));
        list->setCurrentIndex(0);
    }
}

// Until this has run, SaveMenu is null and both CreateSaveMenu and ShowSaveMenu return without a
// menu. A second call keeps the first object.
void frmMain::CreateMenuObject(QWidget* owner) {
    if (SaveMenu) return;
    // The pictures are held by the main window and drawn once, only when its list is still empty.
    if (mdi_.ilsIcons.isEmpty()) mdi_.ilsIcons = profileMenuIcons();
    SaveMenu = new platform::cPSave(owner);
}

// ---- Sending and previewing

QString frmMain::timeToLive() const {
    // Takes the text as it stands in the boxes, typed or chosen: 0 days, 24 hours, 0 minutes typed
    // with two digits gives "00:24:00".
    return cmbDays->currentText() + u':' + cmbHrs->currentText() + u':' + cmbMins->currentText();
}

// The result is the option's index, 0 for High to 2 for Low, and serves both as index into
// PriorityWords and as the value cast to ZorCfx::Priority.
int frmMain::selectedPriority() const {
    for (int i = 0; i < 3; ++i)
        if (optBroadCastPriority[i]->isChecked()) return i;
    return PriorityLow;
}

int frmMain::selectedJustify() const {
    for (int i = 0; i < 3; ++i)
        if (optJustify[i]->isChecked()) return i;
    return 0;
}

// Sends what the page holds now, so edits made after the Send button was clicked are included. The
// filter texts count only while the filter window is open; otherwise both go out empty.
void frmMain::SendIt() {
    const auto& state = modZorCfx::state();
    QString trailer;
    QString keywords;
    if (FilterOpen && Filter) {
        trailer = Filter->txtEmail->text().trimmed();
        keywords = Filter->txtKeyword->text().trimmed();
    }
    // The option indexes are cast straight to the control's enumerations, so the order of the
    // buttons and of the enumerators must agree.
    mdi_.ZorCfx1->SendBroadcast(state.AdminAppName, state.AdminAppName, QString(), trailer, keywords,
                                ZorCfx::Priority(selectedPriority()),
                                optStyle[0]->isChecked() ? ZorCfx::AllText : ZorCfx::SENDWEB, timeToLive(),
                                txtSubject->text(), txtFromName->text(), txtReturnEmail->text(),
                                withCRLF(txtBCastMessage->toPlainText()), ZorCfx::TextJustify(selectedJustify()),
                                txtMoreInfoHTMLLink->text(), QString(), QString(), QString(), state.AdminPassword);
}

// Passes the same content as SendIt but leaves the filter texts empty and uses a fixed time to
// live, so neither the filter window nor the time lists affect the preview.
void frmMain::ViewIt() {
    const auto& state = modZorCfx::state();
    mdi_.ZorCfx1->ViewBroadcast(state.AdminAppName, state.AdminAppName, QString(), QString(), QString(),
                                ZorCfx::Priority(selectedPriority()),
                                optStyle[0]->isChecked() ? ZorCfx::AllText : ZorCfx::SENDWEB,
                                QStringLiteral("00:00:00:"), txtSubject->text(), txtFromName->text(),
                                txtReturnEmail->text(), withCRLF(txtBCastMessage->toPlainText()),
                                ZorCfx::TextJustify(selectedJustify()), txtMoreInfoHTMLLink->text(), QString(),
                                QString(), QString(), state.AdminPassword);
}

// Only an entirely empty subject is turned away. Nothing is sent here: the window that opens is
// given this form to work with.
void frmMain::btnSendIt_Click() {
    if (txtSubject->text().isEmpty()) {
        boxes_.ShowNote(QStringLiteral("Please Enter Subject of the Broadcast."), QStringLiteral("Please Enter Subject"),
                        ZorCfxAppWindows::Icon::Exclamation);
        return;
    }
    // Made at the first use and shown again afterwards; as a child of this form it is destroyed
    // with it.
    if (!ViewBeforeSending) ViewBeforeSending = new frmViewBeforeSending(*this, this);
    ViewBeforeSending->show();
    ViewBeforeSending->raise();
}

void frmMain::btnViewIt_Click() { ViewIt(); }

// The window is kept between clicks, and SendIt reads its two text boxes directly.
void frmMain::Command4_Click() {
    if (!Filter) Filter = new frmFilter(*this, boxes_, this);
    Filter->show();
    Filter->raise();
}

// ---- Profiles

void frmMain::btnSave_Click() { mdi_.ShowSaveMenu(); }

// Fields count from 1 as ShowProfileValues reads them: 2 is the name, 3 the priority, 4 the style,
// 5 the time to live, 9 the message and 10 the link. A new field must not be put in before these,
// or stored profiles would be read one place off.
QString frmMain::BCastProfileRecord(const QString& Name) const {
    const QStringList fields = {
        QStringLiteral("BCProfile"),
        recordText(Name),
        QString::fromLatin1(PriorityWords[selectedPriority()]),
        optStyle[0]->isChecked() ? QStringLiteral("ALLTEXT") : QStringLiteral("SENDWEB"),
        recordText(timeToLive()),
        recordText(txtSubject->text()),
        recordText(txtFromName->text()),
        recordText(txtReturnEmail->text()),
        recordText(withCRLF(txtBCastMessage->toPlainText())),
        recordText(txtMoreInfoHTMLLink->text()),
        QString(),
        QString(),
    };
    // The closing bars only add empty fields and the line feed falls into the last one, so the
    // numbered fields are read without it.
    return fields.join(u'|') + QStringLiteral("||||\n");
}

// Appends after the last profile: with 3 stored, this writes BCP4 and a count of 4. A name already
// in use is not looked for; profiles are told apart by number. At MaxProfiles nothing is written.
void frmMain::SaveBCastProfile(const QString& Name) {
    if (NProfiles >= MaxProfiles) return;
    const QString record = BCastProfileRecord(Name);
    // The count and the record in one write: a program killed half-way leaves both or neither.
    if (platform::settings().saveAll(ProfileApp, ProfileSection,
                                     {{QStringLiteral("NProfiles"), QString::number(NProfiles + 1)},
                                      {profileKey(NProfiles + 1), record}}))
        ++NProfiles;
}

// Gives the number of usable profiles, counted from BCP1 up to the first gap. A count that is
// absent or not a number reads as 0, and one above MaxProfiles is cut to it.
int frmMain::StoredProfileCount() {
    const platform::SettingsStore::Section stored = platform::settings().section(ProfileApp, ProfileSection);
    // Never more than the records there are: a count written by hand or by an older version could name records
    // that never were.
    const int count = std::clamp(stored.get(QStringLiteral("NProfiles")).toInt(), 0, MaxProfiles);
    // With a stored count of 5 and records 1, 2 and 4 the walk stops at 2, since record 3 is
    // absent.
    int present = 0;
    while (present < count && stored.contains(profileKey(present + 1))) ++present;
    return present;
}

// The names come in number order, so list position 0 is profile 1; the menu and the delete window
// both get this order.
QStringList frmMain::ProfileNames() const {
    const platform::SettingsStore::Section stored = platform::settings().section(ProfileApp, ProfileSection);
    QStringList names;
    for (int i = 1; i <= NProfiles; ++i)
        names << field(stored.get(profileKey(i), QStringLiteral("Unknown")).split(u'|'), 2);
    return names;
}

// Builds the menu from nothing, so it follows profiles added or deleted since the last showing,
// and stores it for ShowSaveMenu to restore.
void frmMain::CreateSaveMenu() {
    if (!SaveMenu) return;
    platform::cPSave& menu = *SaveMenu;
    menu.Clear();
    menu.SetImageList(mdi_.ilsIcons);
    if (mdi_.picSidebar)
        menu.SetSideStrip(mdi_.picSidebar->palette().color(QPalette::Window), platform::twips(300));
    menu.AddItem(QStringLiteral("Save Broadcast Profile"), QStringLiteral("SAVE"), 0);
    // Offered only when there is a profile to delete. With it, the fixed items are Save, Delete,
    // Clear and the heading, the four that ItemsBeforeProfiles counts.
    if (NProfiles > 0) menu.AddItem(QStringLiteral("Delete a Profile"), QStringLiteral("DELETE"), 2);
    menu.AddItem(QStringLiteral("Clear Input Boxes"), QStringLiteral("CLEAR"), 3);
    menu.AddItem(QStringLiteral("-Existing Profiles"));
    if (NProfiles > 0) {
        // Profiles get an empty key; that is how ShowSaveMenu tells them from the commands, and
        // the item's position then gives the number.
        for (const QString& name : ProfileNames()) menu.AddItem(name, QString(), 1);
    } else {
        // This item has no branch of its own in ShowSaveMenu. It stands fourth, as Delete is
        // absent, so it yields number 0, which ShowProfileValues refuses.
        menu.AddItem(QStringLiteral("No Saved Profiles"), QStringLiteral("NO"));
    }
    menu.Store(SaveMenuName);
}

// Rebuilds, shows and acts on the menu in one call. The rebuild goes through the main window,
// which hands it back to CreateSaveMenu here.
void frmMain::ShowSaveMenu() {
    mdi_.CreateSaveMenu();
    if (!SaveMenu) return;
    platform::cPSave& menu = *SaveMenu;
    menu.Restore(SaveMenuName);
    // Under the page's "File" button.
    const QPoint at = btnSave->mapToGlobal(QPoint(0, btnSave->height()));
    const int chosen = menu.Show(at);
    // Item numbers start at 1; zero or less means that nothing was chosen.
    if (chosen <= 0) return;
    const QString key = menu.ItemKey(chosen);
    if (key == u"SAVE") {
        // A new window for each choice; it receives this form, the captions and an empty name box
        // before it is shown.
        auto* w = new frmSaveProfile(*this, this);
        w->setWindowTitle(QStringLiteral("Save Broadcast Profile"));
        w->lblCaption->setText(QStringLiteral("Enter Name of Broadcast Profile to Save As"));
        w->lblType->setText(QStringLiteral("BCP"));
        w->txtProfile->clear();
        w->show();
    } else if (key == u"DELETE") {
        auto* w = new frmDeleteProfile(*this, boxes_, this);
        // Added in profile order, so a row's position plus 1 is the profile's number.
        w->List1->addItems(ProfileNames());
        w->show();
    } else if (key == u"CLEAR") {
        ClearInputBoxes();
    } else {
        // The first profile is item 5 and so gives 1; item 7 gives profile 3.
        mdi_.ShowProfileValues(chosen - ItemsBeforeProfiles);
    }
    menu.Store(SaveMenuName);
}

// Puts each option group on its first choice, which makes the priority High, while a newly built
// page starts at Low.
void frmMain::ClearInputBoxes() {
    optBroadCastPriority[0]->setChecked(true);
    optStyle[0]->setChecked(true);
    // Only the text changes, not the selected entry; timeToLive reads the text, so that is enough.
    for (QComboBox* list : {cmbDays, cmbHrs, cmbMins}) list->setEditText(QStringLiteral("00"));
    for (QLineEdit* box : {txtSubject, txtFromName, txtReturnEmail, txtMoreInfoHTMLLink}) box->clear();
    txtBCastMessage->clear();
    optJustify[0]->setChecked(true);
}

// Fills the page from record n and sends nothing. A short record gives empty fields, and a
// priority or style word that is not recognised leaves the present option as it is.
void frmMain::ShowProfileValues(int n) {
    if (NProfiles <= 0 || n < 1) return;
    const QStringList fields = platform::settings().get(ProfileApp, ProfileSection, profileKey(n)).split(u'|');
    for (int i = 0; i < 3; ++i)
        if (field(fields, 3) == QLatin1String(PriorityWords[i])) optBroadCastPriority[i]->setChecked(true);
    if (field(fields, 4) == u"ALLTEXT") optStyle[0]->setChecked(true);
    if (field(fields, 4) == u"SENDWEB") optStyle[1]->setChecked(true);
    // The time to live is read at its two-digit places, as the page stores it ("00:24:00").
    const QString ttl = field(fields, 5);
    // For "00:24:00" this takes places 0-1, 3-4 and the last two: 00, 24 and 00.
    cmbDays->setEditText(ttl.mid(0, 2));
    cmbHrs->setEditText(ttl.mid(3, 2));
    cmbMins->setEditText(ttl.right(2));
    txtSubject->setText(field(fields, 6));
    txtFromName->setText(field(fields, 7));
    txtReturnEmail->setText(field(fields, 8));
    // The reverse of withCRLF, so that a message saved and loaded again has the same line breaks
    // in the box.
    txtBCastMessage->setPlainText(QString(field(fields, 9)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtMoreInfoHTMLLink->setText(field(fields, 10));
}

// Deleting 2 of 4 writes record 3 as BCP2, record 4 as BCP3 and a count of 3, then removes BCP4.
// Deleting the last one moves nothing and writes just the count.
void frmMain::DeleteBCastProfile(int n) {
    auto& store = platform::settings();
    // The count is taken from the store again, so n is checked against the records really there
    // and not against an older member value.
    NProfiles = StoredProfileCount();
    if (n < 1 || n > NProfiles) return;
    // The later records move down one number, so that profiles 1 to the count stay without a gap; the count and
    // every record moved go in one write.
    const platform::SettingsStore::Section stored = store.section(ProfileApp, ProfileSection);
    QList<QPair<QString, QString>> moved;
    for (int i = n + 1; i <= NProfiles; ++i) moved.append({profileKey(i - 1), stored.get(profileKey(i))});
    moved.append({QStringLiteral("NProfiles"), QString::number(NProfiles - 1)});
    // If the write fails, the member count stays as it was and no record is removed.
    if (!store.saveAll(ProfileApp, ProfileSection, moved)) return;
    // The record left behind past the count goes too; killed before this, it is past the count and unseen.
    store.deleteKey(ProfileApp, ProfileSection, profileKey(NProfiles));
    // Lowered last: the key deleted above must still be built from the old count, or the last live
    // record would go.
    --NProfiles;
}

// ---- History

void frmMain::btnHistory_Click() {
    // The answer comes through a callback, and the form may be gone by then; the guarded pointer
    // turns null in that case and nothing is done.
    boxes_.Ask(QStringLiteral("Retrieve broadcast history from server ?"), QStringLiteral("Retrieve Broadcast History"),
               [self = QPointer<frmMain>(this)](bool yes) {
                   if (!yes || !self) return;
                   self->mdi_.ZorCfx1->SendGetBCastHist();
                   if (!self->History || !self->History->HistoryOpen) {
                       self->History = new frmHistory(self->boxes_, self);
                   } else {
                       // A new request starts the list again.
                       self->History->Fill->Clear();
                   }
                   self->History->show();
                   self->History->raise();
               });
}

// Takes the reply to SendGetBCastHist. A count of "0" brings a message only; with rows, a history
// window that is no longer open means the reply is dropped.
void frmMain::RcvdBCastHistory(const QString& NumberOfBCasts, const CfxRows& BCastArray) {
    if (NumberOfBCasts == u"0") {
        mdi_.ZorCfx1->ShowMsgBox(QStringLiteral("You have not Issued any Broadcasts to your users."));
        return;
    }
    if (!History || !History->HistoryOpen) return;
    // The row numbers found, not the announced count, set how many rows the grid gets, so both the
    // size and the indexes below come from this list.
    const QList<int> numbers = BCastArray.rowsUpTo(ZorWire::WholeNumber(NumberOfBCasts));
    const int count = int(numbers.size());
    // The callbacks outlive this call, so they hold a guarded pointer to this very window and do
    // not follow History to a later one.
    QPointer<frmHistory> window = History;
    // Three callbacks: one adds row i, one shows progress in the title, one finishes. The first
    // holds the rows itself, as the argument may not live until the last row is added.
    window->Fill->StartRows(
        count,
        [rows = BCastArray, numbers](int i, platform::ZorSGridRows& out) mutable {
            // Columns from 1, cells from 0; the reply's row goes once it is in the grid.
            const CfxRows::Row b = rows.takeRow(numbers[i - 1]);
            // Only the first letter is shown, in upper case: "High" becomes "H".
            const QString priority = b.cell(4).left(1).toString().toUpper();
            // The order is the grid's, not the reply's: cells 2 and 1 are exchanged, and cells 5
            // and 6 share one column in the form x<y>.
            out.addRow({{b.cell(2)}, {b.cell(1)}, {priority}, {b.cell(3)}, {b.cell(5), u"<", b.cell(6), u">"},
                        {b.cell(7)}});
        },
        [window](int done, int all) {
            if (window) window->setWindowTitle(GridFill::ProgressText(done, all));
        },
        [this, window, NumberOfBCasts] {
            mdi_.ZorCfx1->ShowMsgBox(QStringLiteral("BroadCast History Retrieval Complete."));
            // The user may have closed the window while the rows were loading, so it is tested
            // again before its title and grid are touched.
            if (!window || !window->HistoryOpen) return;
            const QDateTime now = platform::clock().now();
            const int hour = now.time().hour();
            // Twelve-hour form with 0 shown as 12: 00:05 gives "12:05 a", 12:30 gives "12:30 p"
            // and 13:05 gives "01:05 p".
            const QString when = now.toString(QStringLiteral("MM/dd/yy ")) + twoDigits(hour % 12 == 0 ? 12 : hour % 12) +
                                 now.toString(QStringLiteral(":mm ")) + (hour < 12 ? u'a' : u'p');
            window->setWindowTitle(NumberOfBCasts + QStringLiteral(" Broadcasts Issued as of ") + when);
            window->ZorSGrid1->Refresh();
        });
}

// ---- The profile menu as the main window's

void frmMDI::CreateSaveMenu() { Main->CreateSaveMenu(); }

// The File button comes here and is led back to the form, which builds the menu through
// CreateSaveMenu above.
void frmMDI::ShowSaveMenu() { Main->ShowSaveMenu(); }

// Takes the profile number, not the menu's item number; the caller has already subtracted the
// fixed items.
void frmMDI::ShowProfileValues(int n) { Main->ShowProfileValues(n); }
