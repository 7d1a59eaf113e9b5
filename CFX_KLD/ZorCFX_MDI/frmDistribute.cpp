/*
 * Takes a dropped people list through review in a grid to an upload that groups the people and can
 * invite them by email. The dropped file is decoded, split into lines and fed to the grid by
 * GridFill; btnGO_Click then checks the boxes, asks for confirmation and calls submit, which turns
 * grid and boxes into a tagged text file and gives it to frmMDI to upload. The printout and the
 * upload both use the name ListFile, so sending_ holds printing back while the upload call runs.
 * Department names from the server arrive separately and are only listed for reference.
 */
#include "frmDistribute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>

#include "GridFill.h"
#include "PageControls.h"
#include "PrintFile.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/CfxList.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "modZorCfx.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/Win1252.h"
#include "platform/ZorSGrid.h"

using platform::twips;
using Icon = ZorCfxAppWindows::Icon;

// The combo box offers these names in this order. A null page marks a messenger with no page to
// link to; choosing it empties the link box, and btnGO_Click then insists on a link typed by hand.
const frmDistribute::MessengerType frmDistribute::MessengerTypes[4] = {
    {"ChatDeckPlain", "/ChatDeckPlain.htm"},
    {"ChatDeckCare", "/ChatDeckCare.htm"},
    {"ChatDeckWeb", "/ChatDeckWeb.htm"},
    {"Ombrix App.", nullptr},
};

namespace {

// A people list saved by a Windows editor is in its code page; one saved as UTF-8 is read as such.
QString fileText(const QByteArray& bytes) {
    // UTF-8 is tried first because it can fail: a lone byte E9, an accented e in Windows-1252,
    // followed by a comma is not valid UTF-8, so the whole file is read again through fromWire.
    // Plain ASCII comes out the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() returns a lazy object, and the conversion runs when it is assigned to a QString.
    // With auto here, hasError() would be asked before any byte had been decoded.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? platform::fromWire(bytes) : text;
}

// The file's lines, without their ends (CR LF, LF or CR); a last line end adds no empty line.
QStringList fileLines(const QString& text) {
    // CR LF must be the first alternative, or its two characters would count as two line ends.
    // "A", CR LF, "B", CR LF splits into "A", "B" and an empty string, which is then dropped; an
    // empty file gives no lines. Blank lines further up stay and become empty rows.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Sets the colours of all three palette groups on each call, so the box looks right whichever
// state it was in before.
void setGreyed(QWidget* box, bool greyed) {
    box->setEnabled(!greyed);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(192, 192, 192));
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    box->setPalette(palette);
}

}  // namespace

// picPeopleDrop is built from picPeople, so the class must declare picPeople first: members are
// initialised in declaration order, whatever the order of this list.
frmDistribute::frmDistribute(frmMDI& mdi, QWidget* parent)
    : platform::Form(parent),
      picPeople(new QLabel("Drag and drop the People List file here to begin the review", this)),
      picPeopleDrop(picPeople, [this](const QString& path) { picPeople_OLEDragDrop(path); }),
      mdi_(mdi) {
    using namespace PageControls;
    setWindowTitle("Distribute Messengers");
    setFixedSize(twips(6690), twips(8370));
    const QFont small = useSmallType(this);
    QFont bold = small;
    bold.setBold(true);
    const auto step = [this, &bold](const QString& text, int top) {
        QLabel* heading = caption(text, this, 120, top, 6400);
        heading->setFont(bold);
        return heading;
    };

    step("1. Input and review the People List", 90);
    place(picPeople, 120, 360, 3480, 660);
    picPeople->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picPeople->setAlignment(Qt::AlignCenter);
    picPeople->setWordWrap(true);
    Label3[1] = caption("Click Here", this, 3780, 450, 1000);
    lookLikeLink(Label3[1]);
    Label3[0] = caption("to see an example People List file.", this, 3780, 690, 2880);
    // The index is captured by value, since the handlers run long after the loop has ended.
    for (int i = 0; i < 2; ++i) whenClicked(Label3[i], [this, i] { Label3_Click(i); });

    step("2. Verify that the list is OK: ", 1110);
    lblMany = caption("0", this, 3000, 1110, 900);
    btnPrint = new QPushButton("Print", this);
    btnPrint->setToolTip("Print");
    place(btnPrint, 4440, 1050, 840, 330);
    Command1 = new QPushButton("Clear", this);
    place(Command1, 5400, 1050, 1080, 330);
    ZorSGrid1 = new platform::ZorSGrid(this);
    place(ZorSGrid1, 120, 1440, 6360, 1500);
    Fill = new GridFill(ZorSGrid1, this);

    step("3. Select Dept. Name, Messenger type, Download link, and Auto Add", 3030);
    caption("Department Name:", this, 120, 3360, 1680);
    txtDeptName = textBox(this, 1800, 3330, 1920);
    caption("Which Messenger :", this, 120, 3735, 1680);
    cmbMessengerType = new QComboBox(this);
    cmbMessengerType->setEditable(true);
    cmbMessengerType->setInsertPolicy(QComboBox::NoInsert);   // a type typed in is used, not added to the list
    place(cmbMessengerType, 1800, 3705, 1920, 315);
    caption("Download Link :", this, 120, 4110, 1500);
    txtLink = textBox(this, 1800, 4080, 1920);
    caption("Dept. Names Already in Use", this, 3840, 3360, 2640);
    lstDeptNames = new QListWidget(this);
    place(lstDeptNames, 3840, 3600, 2640, 795);
    chkAutoAdd = checkBox("Auto Add", this, 120, 4515, 1200);
    QLabel* autoAddNote = caption("(Each Person in this people list should be automatically added to each other's "
                                  "contact list).",
                                  this, 1380, 4470, 5100, 390);
    autoAddNote->setWordWrap(true);

    step("4. Draft the Invitation Email that will be emailed to these people", 4950);
    caption("From Name:", this, 120, 5280, 1500);
    txtFromName = textBox(this, 1980, 5250, 4500);
    caption("From eMail Address :", this, 120, 5640, 1860);
    txtFromEmailAddress = textBox(this, 1980, 5610, 4500);
    caption("Subject : ", this, 120, 6000, 1500);
    txtSubject = textBox(this, 1980, 5970, 4500);
    caption("Body of eMail :", this, 120, 6360, 1500);
    txtBody = new QPlainTextEdit(this);
    txtBody->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBody->setTabChangesFocus(true);   // Tab goes on to the next box, as in the one-line boxes
    place(txtBody, 1980, 6330, 4500, 1020);

    step("5. Group These People and/or Send Invitation Emails", 7440);
    chkDoNotInvite = checkBox("Do Not Send Invitation Emails", this, 120, 7770, 3600);
    btnGO = new QPushButton("Go !!", this);
    place(btnGO, 4800, 7680, 1680, 420);

    // Runs once all the widgets exist, because it fills or resets the combo box, the text boxes
    // and the grid.
    Form_Load();

    connect(Command1, &QPushButton::clicked, this, &frmDistribute::Command1_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmDistribute::btnPrint_Click);
    // activated reports the user's own choice, not changes made by code, so setting the combo box
    // from Form_Load does not touch the link.
    connect(cmbMessengerType, &QComboBox::activated, this, &frmDistribute::cmbMessengerType_Click);
    whenClicked(this, {std::pair{chkDoNotInvite, &frmDistribute::chkDoNotInvite_Click}});
    connect(btnGO, &QPushButton::clicked, this, &frmDistribute::btnGO_Click);
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdPeopleListGroups, this, &frmDistribute::ZorCfx1_RcvdPeopleListGroups);
}

void frmDistribute::Form_Load() {
    cmbMessengerType->clear();
    for (const MessengerType& type : MessengerTypes) cmbMessengerType->addItem(type.Name);
    // Adding the first item to an empty combo box selects it. Index -1 and an empty text undo
    // that, so btnGO_Click can tell that no type has been chosen.
    cmbMessengerType->setCurrentIndex(-1);
    cmbMessengerType->setEditText(QString());
    txtDeptName->clear();
    txtLink->clear();
    chkAutoAdd->setChecked(false);

    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(19);
    for (const char* header : {"First", "Last", "Email", "Forced NickName"})
        ZorSGrid1->AddColumn(header, header, Qt::AlignLeft, -1, 90);
    ZorSGrid1->setRedraw(true);
    for (QWidget* box : std::initializer_list<QWidget*>{txtFromName, txtFromEmailAddress, txtSubject, txtBody})
        setGreyed(box, false);
}

void frmDistribute::picPeople_OLEDragDrop(const QString& path) {
    // The old list goes before the file is opened, so an unreadable file leaves an empty grid and
    // a count of 0, not the previous people under a new drop.
    Fill->Clear();
    lblMany->setText("0");
    QFile file(path);
    QByteArray bytes;
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        bytes = file.readAll();
        // readAll() returns whatever it got and signals no failure itself, so a read that broke
        // off shows only in error().
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        mdi_.Boxes().ShowNote("File Read/Input Error\n\nSee Example Person List File", "File Input Error",
                              Icon::Exclamation);
        return;
    }
    const QStringList lines = fileLines(fileText(bytes));
    // Rows count from 1 and the string list from 0, hence i - 1. The lines are captured by value
    // because the fill may outlive this method. The count is taken from the grid in the last
    // callback, so the label shows 0 until then.
    Fill->Start(
        int(lines.size()),
        [lines](int i) {
            // The fields are first name, last name, email and forced nickname, in the order of the
            // grid's columns; anything after the fourth is dropped.
            const CfxList fields = modZorCfx::SplitAtComma(lines[i - 1]);
            return QStringList{fields[1], fields[2], fields[3], fields[4]};
        },
        {}, [this] { lblMany->setText(QString::number(ZorSGrid1->Rows())); });
}

void frmDistribute::Label3_Click(int Index) {
    // Both labels report clicks, but only label 1, the one drawn as a link, opens the example.
    if (Index != 1) return;
    // The shipped example is read only beside the program: the user gets a copy of it in the program's folder the
    // first time, and from then on sees that copy as it is, changes and all.
    const QString shipped = QDir(platform::installFolder()).filePath(ExampleFile);
    const QString copy = QDir(platform::programFolder()).filePath(ExampleFile);
    if (!QFile::exists(copy)) {
        if (!QFile::copy(shipped, copy)) return;
        // A copied file takes over the permissions of its source, so a copy of a read-only example
        // could not be edited without this.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    platform::OpenProgramFile(copy);
}

void frmDistribute::Command1_Click() {
    Fill->Clear();
    lblMany->setText("0");
}

void frmDistribute::btnPrint_Click() {
    if (sending_) {
        // The print would write over the list while it goes up.
        mdi_.Boxes().ShowNote(QString(ListFile) + " was not printed: the people list is still being uploaded.",
                              "Print", Icon::Exclamation);
        return;
    }
    QStringList lines;
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        QStringList cells;
        // An empty cell keeps its place: "Ann", "Lee", nothing and "Annie" print as "Ann, Lee, ,
        // Annie".
        for (int column = 1; column <= 4; ++column) cells << ZorSGrid1->CellText(row, column);
        lines << cells.join(", ");
    }
    PrintFile::WriteAndOpen(mdi_.Boxes(), ListFile, lines);
}

void frmDistribute::cmbMessengerType_Click() {
    const QString chosen = cmbMessengerType->currentText();
    for (const MessengerType& type : MessengerTypes) {
        // The match is exact, letter case included. A type typed in that is not in the table ends
        // the loop with the link as it was.
        if (chosen != type.Name) continue;
        if (!type.Page) {
            txtLink->clear();
            return;
        }
        const QString port = modZorCfx::WebPort();
        // Port 80 is the default for HTTP and is left out; with 8080, ":8080" goes between the
        // address and the page.
        txtLink->setText("http://" + modZorCfx::state().RemoteIPAddress + (port == "80" ? QString() : ":" + port) +
                         type.Page);
        return;
    }
}

void frmDistribute::chkDoNotInvite_Click() {
    // The greyed boxes keep their text, so clearing the tick brings the draft back.
    // PeopleListLines still writes that text to the file, with SendInvitations at 0.
    const bool off = chkDoNotInvite->isChecked();
    for (QWidget* box : std::initializer_list<QWidget*>{txtFromName, txtFromEmailAddress, txtSubject, txtBody})
        setGreyed(box, off);
}

void frmDistribute::btnGO_Click() {
    const auto refuse = [this](const QString& text, const QString& title) {
        mdi_.Boxes().ShowNote(text, title, Icon::Information);
    };
    // The checks stop at the first gap, so the user sees one note at a time. The email server,
    // people, department, type and link are required even when no invitations go out; only the
    // four email boxes are exempt then.
    if (mdi_.Main->txtEmailServer->text().isEmpty())
        return refuse("No Email Server Specified\nSee Email Server Settings", "No Email Server Specified");
    if (ZorSGrid1->Rows() == 0) return refuse("No People in List", "No People in List");
    if (txtDeptName->text().isEmpty())
        return refuse("No Department Specified.\nPlease associated this people list with a Department Name.",
                      "No Dept. Specified");
    if (cmbMessengerType->currentText().isEmpty())
        return refuse("No Messenger Type Specified.\nPlease specify which Messenger these people should download.",
                      "No Messenger Type Specified");
    if (txtLink->text().isEmpty())
        return refuse("No Download Link Specified.\nPlease specify a download link to include in the invitation "
                      "email.\n\nTo use the Zor-X Server as an FTP server,\nsee Help Link Distribute Messengers.",
                      "No Download Link Specified");
    if (!chkDoNotInvite->isChecked()) {
        if (txtFromName->text().isEmpty())
            return refuse("No From Name Specified.\nPlease specify who this invitation email is from.",
                          "No From Name Specified");
        if (txtFromEmailAddress->text().isEmpty())
            return refuse("No From Email Address Specified.\nPlease specify who this invitation email is from.",
                          "No From Email Address Specified");
        if (txtSubject->text().isEmpty())
            return refuse("No Subject Specified.\nPlease specify a subject for this invitation email.",
                          "No Subject Specified");
        if (txtBody->toPlainText().isEmpty())
            return refuse("No Email Body Specified.\nPlease specify an Email Body for this invitation email.",
                          "No Email Body Specified");
    }

    // The answers arrive in callbacks, when this window may already be gone. The QPointer is then
    // null, and it is tested again before each use.
    const QPointer<frmDistribute> self(this);
    const auto confirm = [self] {
        if (!self) return;
        self->mdi_.Boxes().Ask("Submit Inviation Emails for Batch Sending ?", "Submit ?", [self](bool yes) {
            if (yes && self) self->submit();
        });
    };
    // With Auto Add ticked there is one question, without it two, and only a yes to both reaches
    // submit. The lambda below copies confirm, which as a local is gone by the time the first
    // answer comes.
    if (chkAutoAdd->isChecked()) return confirm();
    mdi_.Boxes().Ask("Proceed without Auto Add Feature for this People List ?\nIf you proceed, invitation emails "
                     "will be sent to\nthe people on this list, but they will not be\nautomatically added to each "
                     "other's contact lists.",
                     "Submit ?", [confirm](bool yes) {
                         if (yes) confirm();
                     });
}

// Builds the upload's text line by line: the email draft, then the settings, then the people. An
// empty body still gives one empty line between its tags.
QStringList frmDistribute::PeopleListLines() const {
    QStringList lines{"<FromName>" + txtFromName->text() + "</FromName>",
                      "<FromEmail>" + txtFromEmailAddress->text() + "</FromEmail>",
                      "<Subject>" + txtSubject->text() + "</Subject>", "<Body>"};
    // The body as typed, each of its lines closed like the file's own.
    lines << txtBody->toPlainText().split(u'\n');
    // The department name is put in capitals only here; the box keeps what was typed.
    // SendInvitations is the reverse of the check box: a tick on "Do Not Send" writes 0.
    lines << "</Body>" << "<DeptName>" + txtDeptName->text().toUpper() + "</DeptName>"
          << "<MessengerType>" + cmbMessengerType->currentText() + "</MessengerType>"
          << "<DownloadLink>" + txtLink->text() + "</DownloadLink>"
          << "<AutoAdd>" + QString(chkAutoAdd->isChecked() ? "1" : "0") + "</AutoAdd>"
          << "<SendInvitations>" + QString(chkDoNotInvite->isChecked() ? "0" : "1") + "</SendInvitations>"
          << "<PList>";
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row)
        lines << ZorSGrid1->CellText(row, 1) + "," + ZorSGrid1->CellText(row, 2) + "," +
                     ZorSGrid1->CellText(row, 3) + "," + ZorSGrid1->CellText(row, 4);
    // The closing tag is repeated so that this line has four comma-separated fields, like the
    // people's rows above it.
    lines << "</PList>,</PList>,</PList>,</PList>";
    return lines;
}

QString frmDistribute::UploadPath() { return QDir(platform::programFolder()).filePath(ListFile); }

// Reads the boxes and the grid only now, after the questions, so the file holds what they show at
// this moment.
void frmDistribute::submit() {
    if (mdi_.Uploading()) {
        // The file going up now is left as it is; this list waits for another "Go !!".
        mdi_.Boxes().ShowNote(QString(ListFile) + " was not uploaded: another upload is still under way.",
                              "Upload failed", Icon::Critical);
        return;
    }
    QByteArray bytes;
    // Each line is converted to the wire encoding and closed with CR LF, the last one included.
    for (const QString& line : PeopleListLines()) bytes += platform::toWire(line) + "\r\n";
    // The list holds the people's addresses: the file is the user's own, like the print files.
    const QString path = PrintFile::WriteBytes(ListFile, bytes);
    // An empty path means the file was not written. Going on would upload nothing, or an older
    // file of the same name.
    if (path.isEmpty()) {
        mdi_.Boxes().ShowNote(UploadPath() + " could not be written; nothing was uploaded.", "Upload failed",
                              Icon::Critical);
        return;
    }
    // Up only for the length of the UploadFile call: a click on Print handled during it finds the
    // flag set and leaves the file alone.
    sending_ = true;
    mdi_.UploadFile(path);   // a failure is shown by the upload itself
    sending_ = false;
}

void frmDistribute::ZorCfx1_RcvdPeopleListGroups(int NGroups, const CfxList& Grps) {
    // The names go after those already listed; nothing takes an entry out.
    for (int i = 1; i <= NGroups; ++i) lstDeptNames->addItem(Grps[i]);
}
