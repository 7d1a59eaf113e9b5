// The owner, e-mail, wireless and automatic-buddies pages: what the server keeps about its owner and its mail,
// and the contacts every member gets.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "frmExWireless.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Form.h"
#include "platform/ZorSGrid.h"

using platform::Form;
using PageControls::caption;
using PageControls::textBox;
using PageControls::whenFocusLeaves;
using Icon = ZorCfxAppWindows::Icon;

namespace {

// Made by textBox and then masked, so callers place it, connect to it and read its text like any
// other line edit.
QLineEdit* maskedBox(QWidget* parent, int left, int top, int width) {
    QLineEdit* b = textBox(parent, left, top, width);
    PageControls::maskWithStars(b);
    return b;
}

// A box kept out of view: it holds a reply's value and is never typed in.
QLineEdit* hiddenBox(const QString& label, QWidget* parent, int top) {
    // A left of 10000 lies beyond everything else on the owner page, whose widest caption ends at
    // 240 + 6240 = 6480. With no caption beside it, the box gets its label as an accessible name.
    QLineEdit* b = textBox(parent, 10000, top, 3000);
    b->setAccessibleName(label);
    // Without this, Tab would move the focus to a box nobody can see.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The position and size are in the units Form::place takes, and a height left out gives the usual
// 375.
QPushButton* button(const QString& text, QWidget* parent, int left, int top, int width, int height = 375) {
    auto* b = new QPushButton(text, parent);
    Form::place(b, left, top, width, height);
    return b;
}

}  // namespace

// The pages are built inside frames that must already exist, and the wireless page also places
// chkEnableWireless, which must exist too.
void frmMain::createOwnerPages() {
    createOwnerPage();
    createEmailPages();
    createHintMatePage();
}

// ---------------------------------------------------------------- owner

void frmMain::createOwnerPage() {
    QFrame* f = frameInfo;
    caption("ZorX-Server Name", f, 240, 240, 4000);
    txtName = textBox(f, 240, 480, 4000);
    caption("Log-On Password", f, 240, 900, 4000);
    txtPassword = maskedBox(f, 240, 1140, 2520);
    caption("Email Address to Send Broadcast Confirmation and Daily Registrations", f, 240, 1560, 6240, 480)
        ->setWordWrap(true);
    txtNewRegEmail = textBox(f, 240, 2040, 4000);
    btnApplyInfo = button("Apply New Owner Settings", f, 240, 2580, 2700, 435);
    // Apply stays off until a change in one of the boxes connected below makes EnablebtnApplyInfo
    // find the required ones filled.
    btnApplyInfo->setEnabled(false);

    auto* getPassword = new QGroupBox("Get Password for 1 of your users", f);
    Form::place(getPassword, 240, 3360, 6000, 1440);
    caption("Email Address :", getPassword, 120, 420, 1560);
    txtEmail = textBox(getPassword, 1740, 390, 4080);
    btnGetIt = button("Get Password", getPassword, 1740, 840, 1680);

    // RcvdAffiliateSettings fills these boxes. All but txtAppName are read back by
    // btnApplyInfo_Click, so a detail the page does not show makes the round trip through its box.
    txtAppName = hiddenBox("Desktop Application Name / ID", f, 0);
    txtAddress = hiddenBox("Complete Address", f, 360);
    txtContactName = hiddenBox("Technical Contact Name", f, 720);
    txtEmailAddress = hiddenBox("Technical Contact Email Address", f, 1080);
    txtPhoneNumber = hiddenBox("Contact Phone Number", f, 1440);
    txtFaxNumber = hiddenBox("Contact Fax Number", f, 1800);
    txtHomePage = hiddenBox("Company Web Page Address", f, 2160);

    // textChanged also fires when code sets the text, so a reply that changes a box runs the same
    // check as typing does. txtEmail is left out because it belongs to the password request, and
    // txtAppName because Apply does not send it.
    for (QLineEdit* b : {txtName, txtPassword, txtNewRegEmail, txtAddress, txtContactName, txtEmailAddress,
                         txtPhoneNumber, txtFaxNumber, txtHomePage})
        connect(b, &QLineEdit::textChanged, this, &frmMain::EnablebtnApplyInfo);
    connect(btnApplyInfo, &QPushButton::clicked, this, &frmMain::btnApplyInfo_Click);
    connect(btnGetIt, &QPushButton::clicked, this, &frmMain::btnGetIt_Click);
    // Return passes 13, the one key code txtEmail_KeyUp acts on, so the key and the button take
    // the same path.
    connect(txtEmail, &QLineEdit::returnPressed, this, [this] { txtEmail_KeyUp(13); });
}

void frmMain::EnablebtnApplyInfo() {
    // Only the three boxes in view are required. A name and a mail address with an empty password
    // keep the button off, while empty hidden details do not.
    btnApplyInfo->setEnabled(!txtName->text().isEmpty() && !txtPassword->text().isEmpty() &&
                             !txtNewRegEmail->text().isEmpty());
}

void frmMain::btnApplyInfo_Click() {
    // Filling() holds while a reply is being put into the controls, and the handlers that send
    // give up then, so a reply's values do not go back as if the user had entered them.
    if (Filling()) return;
    // The details this page does not show go back as the owner reply gave them, so Apply keeps them.
    mdi_.ZorCfx1->SendAffiliateSettings(txtName->text(), txtAddress->text(), txtContactName->text(),
                                        txtEmailAddress->text(), txtPhoneNumber->text(), txtFaxNumber->text(),
                                        txtHomePage->text(), txtNewRegEmail->text(), true, txtPassword->text());
    // The main window's label takes the new name at once, without waiting for the server to report
    // it back.
    mdi_.lblName->setText("Zor-X Server: " + txtName->text());
    // Off again until a connected box changes, so a second click cannot send the same settings
    // twice.
    btnApplyInfo->setEnabled(false);
}

void frmMain::btnGetIt_Click() {
    if (Filling()) return;
    // An empty address ends the request quietly, with no note to the user.
    if (txtEmail->text().isEmpty()) return;
    mdi_.ZorCfx1->SendGetPassword(txtEmail->text());
}

void frmMain::txtEmail_KeyUp(int keyCode) {
    if (keyCode == 13) btnGetIt_Click();
}

void frmMain::RcvdAffiliateSettings(const QString& Name, const QString& Address, const QString& ContactName,
                                    const QString& ContacteMailAddress, const QString& PhoneNumber,
                                    const QString& FaxNumber, const QString& HomePage,
                                    const QString& RegEmailAddress) {
    // The application name and the password are not among the arguments: they are read from the
    // shared state, which must hold them before this runs.
    const auto& state = modZorCfx::state();
    txtAppName->setText(state.AdminAppName);
    txtName->setText(Name);
    mdi_.lblName->setText("ZorX-Server:  " + Name);
    txtContactName->setText(ContactName);
    txtEmailAddress->setText(ContacteMailAddress);
    txtPhoneNumber->setText(PhoneNumber);
    txtFaxNumber->setText(FaxNumber);
    txtHomePage->setText(HomePage);
    txtNewRegEmail->setText(RegEmailAddress);
    txtAddress->setText(Address);
    // The password goes in last. Each changed text reruns EnablebtnApplyInfo, and only from here
    // on does that check see all the new values together.
    txtPassword->setText(state.AdminPassword);
}

void frmMain::PromptForAffiliateInfo() {
    mdi_.SelectLine(32);
    mdi_.ZorCfx1->ShowMsgBox("Please Enter Your Company Information and Then Click the Apply Button");
}

// ---------------------------------------------------------------- e-mail and wireless

void frmMain::createEmailPages() {
    // Builds the controls of three frames: the mail server, wireless and invitations. The server
    // box, the three pool account boxes and both check boxes feed one record, sent by
    // SendEmailServerRecord. The test mail's boxes are separate and are read only when its button
    // is clicked.
    QFrame* f = frameEmailSettings;
    caption("Email Server IP Address:", f, 240, 240, 3600);
    txtEmailServer = textBox(f, 240, 480, 3600);
    btnCheckEmailServer = button("Check Email Server", f, 4020, 450, 2100);

    auto* test = new QGroupBox("Test Send an Email :", f);
    Form::place(test, 240, 1080, 6000, 4560);
    const char* const labels[] = {"To Email Address :", "From Name:", "From eMail Address :", "Subject : "};
    // Pointers to the members let the loop make each box and store it in its own field. Rows are
    // 420 apart and a caption sits 30 below its box's top: for i = 2 the caption is at 390 + 840 =
    // 1230 and the box at 360 + 840 = 1200.
    QLineEdit** boxes[] = {&e1, &e2, &e3, &e4};
    for (int i = 0; i < 4; ++i) {
        caption(labels[i], test, 120, 390 + 420 * i, 1860);
        *boxes[i] = textBox(test, 2040, 360 + 420 * i, 3780);
    }
    caption("Body of eMail :", test, 120, 2070, 1860);
    e5 = new QPlainTextEdit(test);
    Form::place(e5, 120, 2310, 5700, 1560);
    // Tab moves on to the Send button instead of putting a tab character into the body.
    e5->setTabChangesFocus(true);
    btnSendTestEmail = button("Send Test Email", test, 3960, 3990, 1860, 435);

    QFrame* w = frameWireless;
    // The check box is only placed here, not made, so it has to exist before the pages are
    // created.
    Form::place(chkEnableWireless, 240, 240, 3600, 315);
    caption("Email UserName (Pool Account)", w, 240, 780, 3600);
    txtEmailUserName = textBox(w, 240, 1020, 3600);
    caption("Email Password (Pool Account)", w, 240, 1440, 3600);
    txtEmailPassword = maskedBox(w, 240, 1680, 3600);
    caption("Email Trailer Address (Pool Acct)", w, 240, 2100, 3600);
    txtEmailTrailer = textBox(w, 240, 2340, 3600);
    // The link's target is just a word: QLabel opens no page by itself unless told to, but emits
    // linkActivated, and the handler ignores the target.
    lblWirelessExamples = new QLabel("<a href=\"examples\">Wireless Address Examples</a>", w);
    Form::place(lblWirelessExamples, 240, 2940, 3600, 255);
    lblWirelessExamples->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblWirelessExamples->setCursor(Qt::PointingHandCursor);

    chkAllowInvitations = new QCheckBox("Allow Email Invitations", frameInvite);
    Form::place(chkAllowInvitations, 240, 120, 3600, 315);

    connect(btnCheckEmailServer, &QPushButton::clicked, this, &frmMain::btnCheckEmailServer_Click);
    connect(btnSendTestEmail, &QPushButton::clicked, this, &frmMain::btnSendTestEmail_Click);
    // A box's value changing, by a click or by a reply, is its click (the reply's is not sent back).
    connect(chkEnableWireless, &QCheckBox::toggled, this, &frmMain::chkEnableWireless_Click);
    connect(chkAllowInvitations, &QCheckBox::toggled, this, &frmMain::chkAllowInvitations_Click);
    // The text boxes send when the focus leaves them rather than at each keystroke, so half-typed
    // values are not sent.
    whenFocusLeaves(txtEmailServer, [this] { txtEmailServer_LostFocus(); });
    whenFocusLeaves(txtEmailUserName, [this] { txtEmailUserName_LostFocus(); });
    whenFocusLeaves(txtEmailPassword, [this] { txtEmailPassword_LostFocus(); });
    whenFocusLeaves(txtEmailTrailer, [this] { txtEmailTrailer_LostFocus(); });
    connect(lblWirelessExamples, &QLabel::linkActivated, this, &frmMain::lblWirelessExamples_Click);
}

void frmMain::btnCheckEmailServer_Click() {
    if (Filling()) return;
    mdi_.ZorCfx1->SendCheckEmailServerConnection();
}

void frmMain::btnSendTestEmail_Click() {
    if (Filling()) return;
    // The order here is the order of the checks, and the first empty box ends the attempt. With
    // both the To address and the subject empty, only the To note appears.
    const std::pair<QString, const char*> checks[] = {
        {e1->text(), "Please specify To Email Address"},   {e2->text(), "Please specify From Name"},
        {e3->text(), "Please specify From Email Address"}, {e4->text(), "Please specify a Subject"},
        {e5->toPlainText(), "Please specify a body to the message"},
    };
    for (const auto& [text, message] : checks) {
        if (text.isEmpty()) {
            boxes_.ShowNote(message, "Send Error", Icon::Exclamation);
            return;
        }
    }
    // This test comes after the checks, so the user still gets the notes before the settings are
    // loaded, but no mail request goes out until they are.
    if (!modZorCfx::state().SettingsLoaded) return;
    // The body box's line ends are those of the desktop's text boxes, CR LF, which the line carries as one mark.
    const QString body = modZorCfxCtl::EncodeLineBreaks(e5->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    mdi_.ZorCfx1->SendTestEmail(e1->text(), e2->text(), e3->text(), e4->text(), body);
}

// Sends all six values as one record, whichever of them changed. With wireless on, the four text
// boxes must all be filled or nothing is sent, not even a changed invitation box. With wireless
// off, empty boxes go as they are. Example: ticking wireless while the trailer is empty sends
// nothing, and filling the trailer and leaving its box then sends the whole record.
void frmMain::SendEmailServerRecord() {
    // RcvdEmailServerSettings sets the check boxes before the text boxes, and each change of a
    // check box lands here. Without this guard a record mixing new ticks with old texts would go
    // back to the server.
    if (Filling()) return;
    const bool wireless = chkEnableWireless->isChecked();
    if (wireless) {
        for (const QLineEdit* b : {txtEmailServer, txtEmailUserName, txtEmailPassword, txtEmailTrailer})
            if (b->text().isEmpty()) return;
    }
    mdi_.ZorCfx1->SendEmailServerSettings(wireless, txtEmailServer->text(), txtEmailUserName->text(),
                                          txtEmailPassword->text(), txtEmailTrailer->text(),
                                          chkAllowInvitations->isChecked());
}

void frmMain::chkEnableWireless_Click() { SendEmailServerRecord(); }
void frmMain::chkAllowInvitations_Click() { SendEmailServerRecord(); }
// Nothing is compared with what was sent before, so leaving a box without changing it sends the
// record again.
void frmMain::txtEmailServer_LostFocus() { SendEmailServerRecord(); }
void frmMain::txtEmailUserName_LostFocus() { SendEmailServerRecord(); }
void frmMain::txtEmailPassword_LostFocus() { SendEmailServerRecord(); }
void frmMain::txtEmailTrailer_LostFocus() { SendEmailServerRecord(); }

void frmMain::lblWirelessExamples_Click() {
    if (!exWireless_) {
        // Made on the first click and then kept. Form_Load runs once, right after construction,
        // and later clicks only show the same window again.
        exWireless_ = new ZorXQEN::frmExWireless(this);   // a tool window of the settings window, gone with it
        exWireless_->Form_Load();
    }
    exWireless_->show();
    // Brings the window to the front when it was already open behind another.
    exWireless_->raise();
}

// Gives the pointer as it stands and makes no window, so a caller must be ready for null before
// the link has been used.
ZorXQEN::frmExWireless* frmMain::ExWirelessWindow() const { return exWireless_; }

// The caller must hold the fill guard: setChecked emits toggled when the value changes, and that
// leads straight to SendEmailServerRecord.
void frmMain::RcvdEmailServerSettings(bool WirelessEnabled, const QString& EmailServerIP,
                                      const QString& UserNameDumpAcct, const QString& PasswordDumpAcct,
                                      const QString& EmailTrailer, bool AllowInvitations) {
    chkAllowInvitations->setChecked(AllowInvitations);
    chkEnableWireless->setChecked(WirelessEnabled);
    txtEmailUserName->setText(UserNameDumpAcct);
    txtEmailPassword->setText(PasswordDumpAcct);
    txtEmailTrailer->setText(EmailTrailer);
    txtEmailServer->setText(EmailServerIP);
}

// ---------------------------------------------------------------- automatic buddies

void frmMain::createHintMatePage() {
    // The HintMate controls send as soon as they change or lose the focus. The two station boxes
    // above the grid are only a work area, so they have no handlers of their own and take effect
    // through Add and Delete.
    QFrame* f = frameHintMate;
    auto* hint = new QGroupBox(" Tips and Hint Buddy ", f);
    Form::place(hint, 240, 120, 6000, 1860);
    chkIncludeHintMate = new QCheckBox("Include HintMate", hint);
    Form::place(chkIncludeHintMate, 120, 300, 3000, 315);
    caption("HintMate Nick-Name :", hint, 120, 720, 2520);
    txtHintMateNickName = textBox(hint, 2700, 690, 3120);
    caption("HintMate Email Address :", hint, 120, 1140, 2520);
    txtHintMateEmail = textBox(hint, 2700, 1110, 3120);
    caption("(Can be non-existant eMail address)", hint, 2040, 1470, 3780)->setAlignment(Qt::AlignRight);

    auto* station = new QGroupBox(" Station Buddies ", f);
    Form::place(station, 240, 2100, 6000, 5640);
    caption("Registered Email Address :", station, 120, 330, 2520);
    txtCoName = textBox(station, 2700, 300, 3120);
    caption("NickName to Display :", station, 120, 750, 2520);
    txtCoGroup = textBox(station, 2700, 720, 3120);
    btnAddBuddy = button("Add Buddy", station, 2700, 1170, 1500);
    btnDeleteBuddy = button("Delete Buddy", station, 4320, 1170, 1500);
    auto* note = caption("To Delete, Dbl Click on Row, then click \"Delete Buddy\" Button.", station, 120, 1680, 5700);
    note->setWordWrap(true);
    ZorSGrid2 = new platform::ZorSGrid(station);
    Form::place(ZorSGrid2, 120, 2010, 5700, 3480);

    connect(chkIncludeHintMate, &QCheckBox::toggled, this, &frmMain::chkIncludeHintMate_Click);
    whenFocusLeaves(txtHintMateEmail, [this] { txtHintMateEmail_LostFocus(); });
    whenFocusLeaves(txtHintMateNickName, [this] { txtHintMateNickName_LostFocus(); });
    connect(btnAddBuddy, &QPushButton::clicked, this, &frmMain::btnAddBuddy_Click);
    connect(btnDeleteBuddy, &QPushButton::clicked, this, &frmMain::btnDeleteBuddy_Click);
    connect(ZorSGrid2, &platform::ZorSGrid::DblClick, this, &frmMain::ZorSGrid2_DblClick);
    // Must come after the grid is made, since it asks the grid for its columns.
    GiveGridColumns();
}

void frmMain::GiveGridColumns() {
    // The grid gets its columns once, with the page; the window's load finds them there.
    if (ZorSGrid2->Cols() > 0) return;
    // Widths are the grid's own unit, pixels: two columns of 150 fill the page's grid.
    ZorSGrid2->setRedraw(false);
    ZorSGrid2->setDefaultRowHeight(19);
    ZorSGrid2->AddColumn("Email", "Registered Email Address", Qt::AlignLeft, 0, 150);
    ZorSGrid2->AddColumn("Nick", "Display Nick Name", Qt::AlignLeft, 0, 150);
    ZorSGrid2->setEditable(true);
    ZorSGrid2->setRedraw(true);
}

// Copies the grid into the array that is sent, both counted from 1, with the address first and the
// nickname second.
void frmMain::FillStationBuddyArray() {
    // Cleared first so that rows since removed do not stay behind: after going from 3 buddies to
    // 2, the old row 3 would otherwise still be there.
    StationBuddyArray.clear();
    for (int i = 1; i <= ZorSGrid2->Rows(); ++i)
        StationBuddyArray.setRow(i, {ZorSGrid2->CellText(i, 1), ZorSGrid2->CellText(i, 2)});
}

// There is no message for a single buddy: the HintMate settings and the complete list go out
// together after each change.
void frmMain::SendStationBuddies() {
    if (Filling()) return;
    // Filled right before sending, so the row count and the array passed below describe the same
    // grid.
    FillStationBuddyArray();
    mdi_.ZorCfx1->SendZorHintMateSettings(chkIncludeHintMate->isChecked(), txtHintMateEmail->text().trimmed(),
                                          txtHintMateNickName->text().trimmed(), ZorSGrid2->Rows(),
                                          StationBuddyArray);
}

void frmMain::chkIncludeHintMate_Click() { SendStationBuddies(); }
void frmMain::txtHintMateEmail_LostFocus() { SendStationBuddies(); }
void frmMain::txtHintMateNickName_LostFocus() { SendStationBuddies(); }

// Finds the row holding this pair, counted from 1, or 0 when there is none. Both parts must match,
// without regard to case: "Sales" and "SALES" for one address are the same buddy, but "Sales" and
// "Support" for that address are two.
int frmMain::stationBuddyRow(const QString& email, const QString& nick) const {
    auto matches = [&](int row) {
        return ZorSGrid2->CellText(row, 1).compare(email, Qt::CaseInsensitive) == 0 &&
               ZorSGrid2->CellText(row, 2).compare(nick, Qt::CaseInsensitive) == 0;
    };
    // The last chosen row is passed as a hint for where the pair is likely to be. It does not
    // decide the result, since the row still has to match.
    return ZorSGrid2->FindRow(matches, selectedBuddyRow_);
}

void frmMain::btnAddBuddy_Click() {
    const QString email = txtCoName->text();
    const QString nick = txtCoGroup->text();
    if (email.isEmpty()) {
        boxes_.ShowNote("Please Enter A Registered Email Address", "Registered Email Address Please", Icon::Question);
        return;
    }
    if (nick.isEmpty()) {
        boxes_.ShowNote("Please Enter A Display Nick Name like Sales Dept. or X-Ray Room, etc.",
                        "Display Nick Name Please", Icon::Question);
        return;
    }
    // Runs after both empty checks, so the pair it looks for is complete.
    if (stationBuddyRow(email, nick) != 0) {
        boxes_.ShowNote("Already have this Registered Email Address and Display Nick Name", "Already Exists",
                        Icon::Exclamation);
        return;
    }
    const int row = ZorSGrid2->AddRow();
    ZorSGrid2->setCellText(row, 1, email);
    ZorSGrid2->setCellText(row, 2, nick);
    txtCoName->clear();
    txtCoGroup->clear();
    // The new row has to be in the grid by now, because the list sent is read from the grid and
    // not from the boxes.
    SendStationBuddies();
}

void frmMain::btnDeleteBuddy_Click() {
    const QString email = txtCoName->text();
    const QString nick = txtCoGroup->text();
    // The row deleted is the one the boxes name, so an edit of the boxes after choosing cannot delete another.
    if (email.isEmpty() || nick.isEmpty() || stationBuddyRow(email, nick) == 0) {
        boxes_.ShowNote("Dbl Click on Row to select Registered Email Address/Display Nick Name to delete",
                        "Make Selection First", Icon::Exclamation);
        return;
    }
    // The answer arrives in a callback, possibly after this window is gone. The QPointer is null
    // then, and the callback stops before touching a member.
    QPointer<frmMain> self(this);
    boxes_.Ask("Delete Registered Email Address/Display Nick Name ?", "Confirm Delete",
               [self, email, nick](bool yes) {
                   if (!yes || !self) return;
                   // The rows may have changed while the question was open: find the pair again.
                   const int row = self->stationBuddyRow(email, nick);
                   if (row == 0) return;
                   self->ZorSGrid2->RemoveRow(row);
                   // Removing a row moves the later ones up, row 3 becoming row 2, so the
                   // remembered number could point at another buddy.
                   self->selectedBuddyRow_ = 0;
                   self->txtCoName->clear();
                   self->txtCoGroup->clear();
                   self->SendStationBuddies();
               });
}

void frmMain::ZorSGrid2_DblClick(int row, int) {
    // A row number outside the grid's data is ignored, and the boxes and the earlier choice stay
    // as they were.
    if (row < 1 || row > ZorSGrid2->Rows()) return;
    // Kept only as the search hint for stationBuddyRow. Deleting goes by the text in the boxes.
    selectedBuddyRow_ = row;
    txtCoName->setText(ZorSGrid2->CellText(row, 1));
    txtCoGroup->setText(ZorSGrid2->CellText(row, 2));
}

// Replaces everything on the page with the reply, under the caller's fill guard. Without the
// guard, the check box changing below would send the list while the grid still holds the old rows.
void frmMain::RcvdZorHintMateInfo(bool IsEnabled, const QString& HintMateEmail, const QString& HintMateNickName,
                                  int NStationBuddys, const CfxRows& StationBudArray) {
    if (IsEnabled) {
        chkIncludeHintMate->setChecked(true);
        txtHintMateEmail->setText(HintMateEmail);
        txtHintMateNickName->setText(HintMateNickName);
    } else {
        // With HintMate off, the address and nickname in the reply are dropped and the boxes
        // emptied. The station buddies are filled in either case.
        chkIncludeHintMate->setChecked(false);
        txtHintMateEmail->clear();
        txtHintMateNickName->clear();
    }
    QList<QStringList> rows;
    // The array is read as field first, then row: buddy 2 is (1, 2) for the address and (2, 2) for
    // the nickname. A count of 0 gives no rows, and the grid ends up empty.
    for (int i = 1; i <= NStationBuddys; ++i) rows << QStringList{StationBudArray(1, i), StationBudArray(2, i)};
    // AppendRows adds to what is there, so the old rows have to go first.
    ZorSGrid2->ClearRows();
    ZorSGrid2->AppendRows(rows);
    // The remembered row belonged to the old list.
    selectedBuddyRow_ = 0;
}
