// The users page: every end user the server has registered, sorted and printed here, and the keywords of one of
// them set in the keyword window. Also the server's answer about the all-users web page.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <utility>

#include "FieldArray.h"
#include "GridFill.h"
#include "PrintFile.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorWire.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "frmSetKeywords.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/ZorSGrid.h"
#include "platform/ZorSGridRows.h"

using platform::Form;

namespace {

// The users reply's fields: 4 address, 5 first name, 6 last name, 7 nickname, 8 password, 9 date, 10 keywords.
enum ReplyField { ReplyEmail = 4, ReplyFirst, ReplyLast, ReplyNick, ReplyPassword, ReplyDate, ReplyKeywords };
// The grid's columns.
enum UsersColumn { ColEmail = 1, ColNick, ColFirst, ColLast, ColPassword, ColDate, ColKeywords };

QString keywordsOrNone(const QString& keywords) { return keywords.isEmpty() ? QStringLiteral("None") : keywords; }

// "mm/dd/yy hh:mm a/p": 05/01/24 09:05 a
QString asOfText(const QDateTime& t) {
    const int hour12 = t.time().hour() % 12 == 0 ? 12 : t.time().hour() % 12;
    return t.toString(QStringLiteral("MM/dd/yy ")) + QStringLiteral("%1:%2 %3")
                                                          .arg(hour12, 2, 10, QLatin1Char('0'))
                                                          .arg(t.time().minute(), 2, 10, QLatin1Char('0'))
                                                          .arg(t.time().hour() < 12 ? 'a' : 'p');
}

// A users reply's row as the grid keeps it, made as the line comes: the password is left out there, so no user's
// password is kept, and the row goes into the grid as it is.
CfxRows::Row usersGridRow(const FieldArray& u, platform::ZorSGridRows::Maker& maker) {
    static const QString mask = QString::fromLatin1(frmMain::PasswordMask);
    const QStringView keywords = u.view(ReplyKeywords);
    return maker.make({{u.view(ReplyEmail)},
                       {u.view(ReplyNick)},
                       {u.view(ReplyFirst)},
                       {u.view(ReplyLast)},
                       {mask},
                       {u.view(ReplyDate)},
                       {keywords.isEmpty() ? QStringView(u"None") : keywords}});
}

}  // namespace

void frmMain::createUsersPage() {
    QFrame* f = frameUserMaint;
    // The frame's own caption, which the page list clears when it shows the page.
    f->setWindowTitle(QStringLiteral(" User Maintenance "));
    auto* page = new QGroupBox(f);
    Form::place(page, 60, 60, 6435, 7815);

    btnRefresh = new QPushButton("&Retreive All End Users", page);
    Form::place(btnRefresh, 120, 300, 2400, 375);

    // The dark-blue strip: "Print", the fill's progress and the note, in white.
    picUsersStrip = new QLabel(page);
    Form::place(picUsersStrip, 120, 780, 6195, 600);
    picUsersStrip->setAutoFillBackground(true);
    QPalette blue = picUsersStrip->palette();
    blue.setColor(QPalette::Window, platform::oleColor(0x800000));
    picUsersStrip->setPalette(blue);
    btnPrintUsers = new QPushButton("Print", picUsersStrip);
    Form::place(btnPrintUsers, 60, 60, 780, 300);
    lblGettingUsers = new QLabel(picUsersStrip);
    Form::place(lblGettingUsers, 960, 90, 5160, 255);
    lblUsersNote =
        new QLabel("Click Column Header to Sort           Dbl Click Row to Set KeyWords", picUsersStrip);
    Form::place(lblUsersNote, 60, 360, 6060, 225);
    for (QLabel* text : {lblGettingUsers, lblUsersNote}) Form::setForeColor(text, Qt::white);
    QFont small = lblUsersNote->font();
    small.setPointSizeF(7.5);
    lblUsersNote->setFont(small);

    ZorSGrid1 = new platform::ZorSGrid(page);
    Form::place(ZorSGrid1, 120, 1440, 6195, 6255);
    UsersFill = new GridFill(ZorSGrid1, this);

    connect(btnRefresh, &QPushButton::clicked, this, &frmMain::btnRefresh_Click);
    connect(btnPrintUsers, &QPushButton::clicked, this, &frmMain::btnPrintUsers_Click);
    connect(ZorSGrid1, &platform::ZorSGrid::HeaderClick, this, &frmMain::ZorSGrid1_HeaderClick);
    connect(ZorSGrid1, &platform::ZorSGrid::DblClick, this, &frmMain::ZorSGrid1_DblClick);

    // The replies of this page, each filling under the guard as the main window's replies do.
    mdi_.ZorCfx1->setRowForm(u"USERS", usersGridRow);
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdAllUsers, this, [this](const QString& number, const CfxRows& users) {
        FillGuard guard(*this);
        RcvdAllUsers(number, users);
    });
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdUserPageSettings, this, [this](bool isEnabled, const CfxList&) {
        FillGuard guard(*this);
        RcvdUserPageSettings(isEnabled);
    });
}

void frmMain::GiveUsersGridColumns() {
    // The columns come once; the window's load finds them there when it runs again.
    if (ZorSGrid1->Cols() > 0) return;
    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(19);
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Email", 120},    {"Nick Name", 80}, {"First Name", 80}, {"Last Name", 80},
                   {"Password", 60},  {"Reg. Date", 60}, {"KeyWords", 80}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, Qt::AlignLeft, -1, c.width);
    ZorSGrid1->setRedraw(true);
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(ColNick, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
}

void frmMain::ClearUsersGrid() {
    UsersFill->Clear();
}

void frmMain::btnRefresh_Click() {
    ClearUsersGrid();
    mdi_.ZorCfx1->SendGetAllUsers();
}

void frmMain::RcvdAllUsers(const QString& NumberOfUsers, const CfxRows& UserArray) {
    if (NumberOfUsers.trimmed() == u"0") {
        mdi_.ZorCfx1->ShowMsgBox("There are 0 End Users in the Server Database.");
        return;
    }
    // Only the rows that arrived, in their order, and never more than the number the reply gives. The rows came
    // as the grid keeps them (usersGridRow): the grid takes each over.
    auto numbers = std::make_shared<QList<int>>(UserArray.rowsUpTo(ZorWire::WholeNumber(NumberOfUsers)));
    const int count = int(numbers->size());
    auto rowInto = [rows = UserArray, numbers](int i, platform::ZorSGridRows& out) mutable {
        out.addRow(rows.takeRow(numbers->at(i - 1)));
    };
    auto progress = [this](int done, int total) { lblGettingUsers->setText(GridFill::ProgressText(done, total)); };
    auto finished = [this, count] {
        mdi_.ZorCfx1->ShowMsgBox("All End User Retrieval Complete.");
        lblGettingUsers->setText(QString::number(count) + " End Users as of " +
                                 asOfText(platform::clock().now()));
        ZorSGrid1->Refresh();
    };
    UsersFill->StartRows(count, std::move(rowInto), progress, finished);
}

void frmMain::ZorSGrid1_HeaderClick(int column) {
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(column, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->Refresh();
}

void frmMain::ZorSGrid1_DblClick(int row, int column) {
    if (row < 1 || row > ZorSGrid1->Rows()) return;
    if (!SetKeywords) SetKeywords = new frmSetKeywords(mdi_, mdi_.window());
    SetKeywords->ShowFor(ZorSGrid1->CellText(row, ColEmail), ZorSGrid1->CellText(row, ColNick),
                         ZorSGrid1->CellText(row, ColKeywords), row, column);
}

int frmMain::UsersGridRow(const QString& email, int hint) const {
    auto holds = [&](int row) { return ZorSGrid1->CellText(row, ColEmail).compare(email, Qt::CaseInsensitive) == 0; };
    return ZorSGrid1->FindRow(holds, hint);
}

void frmMain::btnPrintUsers_Click() {
    QStringList lines{"Last, First, Email, NickName, Password, InstallDate, KeyWords", QString(), QString()};
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
        lines << QStringList{cell(ColLast),     cell(ColFirst),      cell(ColEmail),
                             cell(ColNick),     QString(PasswordMask), cell(ColDate),
                             keywordsOrNone(cell(ColKeywords))}
                     .join(',');
    }
    PrintFile::WriteAndOpen(mdi_.Boxes(), "Users.txt", lines);
}

void frmMain::RcvdUserPageSettings(bool IsEnabled) {
    chkIncludeClientSearchURL->setChecked(IsEnabled);
    // As a click on the box shows and hides its controls; the guard keeps it from sending.
    chkIncludeClientSearchURL_Click();
}
