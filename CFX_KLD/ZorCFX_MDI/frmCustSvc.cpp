/*
 * Edits a grid of company and group pairs that mirrors the server's list, and shows the default
 * picture that a dropped file replaces. The server's list arrives through a signal and goes into
 * the grid by way of GridFill; adding or deleting a pair changes the grid first and then sends the
 * whole grid back through sendGroups. Both edits cancel a running fill before they touch the rows.
 * The two text boxes name the pair to work on, and selectedRow_ only helps rowOf choose between
 * equal rows.
 */
#include "frmCustSvc.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "GridFill.h"
#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "frmMDI.h"
#include "platform/FileDrop.h"
#include "platform/SettingsStore.h"
#include "platform/ZorSGrid.h"

namespace {

using Icon = ZorCfxAppWindows::Icon;

// The default picture: staged as "WebIMGrphx." + the dropped file's ending, named by the setting once uploaded.
const frmMDI::UploadKind DefaultPicture{"WebIMGrphx", 500000, false, "WebIMGrphx"};

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// Picture2 needs Frame1, the text boxes need Frame2, and fill_ needs ZorSGrid2. Reordering the
// declarations could pass on a pointer that is not yet set.
frmCustSvc::frmCustSvc(frmMDI& mdi, QWidget* parent)
    : platform::Form(parent),
      Frame1(new QGroupBox(" Default Customer Service Graphic  ", this)),
      Picture2(new QLabel(Frame1)),
      Frame2(new QGroupBox(" Add Customer Service Groups", this)),
      txtCoName(PageControls::textBox(Frame2, 1920, 360, 2340)),
      txtCoGroup(PageControls::textBox(Frame2, 1920, 780, 2340)),
      btnAddGroup(new QPushButton("Add New Group", Frame2)),
      btnDelete(new QPushButton("Delete Group", Frame2)),
      ZorSGrid2(new platform::ZorSGrid(Frame2)),
      mdi_(mdi),
      fill_(new GridFill(ZorSGrid2, this)) {
    setWindowTitle("Customer Service ");
    setFixedSize(platform::twips(6690), platform::twips(8370));

    place(Frame1, 120, 120, 6300, 3300);
    Picture2->setAutoFillBackground(true);
    QPalette white = Picture2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture2->setPalette(white);
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2->setAlignment(Qt::AlignCenter);
    place(Picture2, 240, 360, 2250, 2775);   // 150 x 185 pixels
    new platform::FileDrop(Picture2, [this](const QString& path) { Picture2_OLEDragDrop(path); });
    PageControls::caption("Drag and Drop Graphic File Here to Set", Frame1, 2700, 600, 3480, 480)
        ->setWordWrap(true);
    PageControls::caption("Picture Size is 150 pixels in width and 185 pixels in height (1.6 x 1.9 inches)", Frame1,
                          2700, 1080, 3480, 720)
        ->setWordWrap(true);

    place(Frame2, 120, 3540, 6300, 4560);
    PageControls::caption("Company Name :", Frame2, 240, 390, 1620);
    PageControls::caption("Co. Group Name :", Frame2, 240, 810, 1620);
    place(btnAddGroup, 4380, 345, 1740, 375);
    place(btnDelete, 4380, 765, 1740, 375);
    PageControls::caption("To Delete, Dbl Click on Row, then click \"Delete Group\" Button.", Frame2, 240, 1260,
                          5880);
    place(ZorSGrid2, 240, 1620, 5880, 2760);
    setTabOrder(txtCoName, txtCoGroup);
    setTabOrder(txtCoGroup, btnAddGroup);
    setTabOrder(btnAddGroup, btnDelete);
    setTabOrder(btnDelete, ZorSGrid2);

    connect(btnAddGroup, &QPushButton::clicked, this, &frmCustSvc::btnAddGroup_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmCustSvc::btnDelete_Click);
    connect(ZorSGrid2, &platform::ZorSGrid::DblClick, this, &frmCustSvc::ZorSGrid2_DblClick);
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdCustomerServiceGroups, this, &frmCustSvc::ZorCfx1_RcvdCustomerServiceGroups);

    ZorSGrid2->setRedraw(false);
    ZorSGrid2->setDefaultRowHeight(19);
    ZorSGrid2->AddColumn("Company", "Company", Qt::AlignLeft, -1, 150);
    ZorSGrid2->AddColumn("Cust. Svc. Group", "Cust. Svc. Group", Qt::AlignLeft, -1, 150);
    ZorSGrid2->setRedraw(true);
    // Earlier keys are dropped first, so that column 2, the group name, is the only sort key.
    ZorSGrid2->ClearSortKeys();
    ZorSGrid2->AddSortKey(2, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
    Form_Load();
}

void frmCustSvc::Form_Load() {
    // A missing or unreadable picture leaves the box empty.
    const QPixmap picture(platform::settings().get("Vantra", "Settings", DefaultPicture.SettingKey));
    if (picture.isNull())
        Picture2->clear();
    else
        Picture2->setPixmap(picture);
}

void frmCustSvc::btnAddGroup_Click() {
    const QString company = txtCoName->text(), group = txtCoGroup->text();
    auto& boxes = mdi_.Boxes();
    if (company.isEmpty())
        return boxes.ShowNote("Please Enter A Company Name", "Company Name Please", Icon::Question);
    if (group.isEmpty())
        return boxes.ShowNote("Please Enter A Group Name like TECH. SUPPORT or SALES, etc.", "Group Name Please",
                              Icon::Question);
    if (group.contains(' '))
        return boxes.ShowNote("Blank spaces not allowed in Group Name", "Group Name Error", Icon::Question);
    if (company.contains(' '))
        return boxes.ShowNote("Blank spaces not allowed in Company Name", "Company Name Error", Icon::Question);
    // rowOf ignores letter case, so "Sales" is refused when "SALES" is already listed for the same
    // company.
    if (rowOf(company, group) > 0)
        return boxes.ShowNote("Already have this Company and Group", "Company/Group Already Exists",
                              Icon::Exclamation);

    fill_->Cancel();   // a list still going in stays as far as it came; the new pair follows it
    const int row = ZorSGrid2->AddRow();
    ZorSGrid2->setCellText(row, 1, company);
    ZorSGrid2->setCellText(row, 2, group);
    txtCoName->clear();
    txtCoGroup->clear();
    sendGroups();
}

void frmCustSvc::ZorSGrid2_DblClick(int row, int) {
    // Grid rows count from 1. A row outside the grid leaves both the text boxes and the remembered
    // row as they were.
    if (row < 1 || row > ZorSGrid2->Rows()) return;
    selectedRow_ = row;
    txtCoName->setText(ZorSGrid2->CellText(row, 1));
    txtCoGroup->setText(ZorSGrid2->CellText(row, 2));
}

void frmCustSvc::btnDelete_Click() {
    // Only the text boxes decide what is deleted, so a pair typed by hand works as well as one
    // picked by a double-click.
    const QString company = txtCoName->text(), group = txtCoGroup->text();
    // The row deleted is the one the boxes name, so the list sent keeps every group the administrator meant to.
    if (company.isEmpty() || group.isEmpty() || rowOf(company, group) == 0)
        return mdi_.Boxes().ShowNote("Dbl Click on Row to select Co/Group to delete", "Please Select Co/Group First",
                                     Icon::Exclamation);
    // The answer comes later through the callback. The pair is captured by value, so the one
    // deleted is the one named when the button was pressed, even if the boxes have changed since.
    mdi_.Boxes().Ask("Delete Company and Group ?", "Confirm Delete", [this, company, group](bool yes) {
        if (!yes) return;
        // The list may have been refilled while the question was open: the pair is looked up again.
        fill_->Cancel();
        // Looked up before selectedRow_ is cleared, because rowOf prefers the remembered row. The
        // number must then be forgotten: removing a row moves the later ones up, and it would
        // point at another pair.
        const int row = rowOf(company, group);
        selectedRow_ = 0;
        // The pair is no longer in the grid: nothing is removed, nothing is sent, and the boxes
        // keep their text.
        if (row == 0) return;
        ZorSGrid2->RemoveRow(row);
        txtCoName->clear();
        txtCoGroup->clear();
        sendGroups();
    });
}

// Form_Load finds the stored picture through the SettingKey of this same DefaultPicture, so the
// upload and the load must go on sharing it.
void frmCustSvc::Picture2_OLEDragDrop(const QString& path) { mdi_.UploadDropped(path, DefaultPicture, Picture2); }

void frmCustSvc::ZorCfx1_RcvdCustomerServiceGroups(int NGrps, const CfxRows& CoGrpArray) {
    hide();
    selectedRow_ = 0;
    // These are row numbers within CoGrpArray, not the rows themselves. If they are 1, 2 and 4,
    // the fill's third call (i = 3) reads received[2] and so takes row 4. The array and the
    // numbers are captured by value because the fill can still be running after this method
    // returns.
    const QList<int> received = CoGrpArray.rowsUpTo(NGrps);
    fill_->Start(
        int(received.size()),
        [CoGrpArray, received](int i) {
            const int row = received[i - 1];
            return QStringList{CoGrpArray(1, row), CoGrpArray(2, row)};
        },
        {}, [this] { ZorSGrid2->Refresh(); });
}

int frmCustSvc::rowOf(const QString& company, const QString& group) const {
    const auto matches = [&](int row) {
        return sameText(ZorSGrid2->CellText(row, 1), company) && sameText(ZorSGrid2->CellText(row, 2), group);
    };
    // The remembered row matters when the same pair is listed twice: after a double-click on the
    // second, a delete takes that one and not the first.
    return ZorSGrid2->FindRow(matches, selectedRow_);
}

void frmCustSvc::sendGroups() {
    CfxRows list;
    // The limit counts the pairs taken, not the grid rows passed, so half-empty rows use none of
    // it. With row 2 lacking a group, grid rows 1 and 3 become list rows 1 and 2, which leaves no
    // hole in what is sent.
    for (int row = 1; row <= ZorSGrid2->Rows() && list.rowCount() < MaxGroups; ++row) {
        const QString company = ZorSGrid2->CellText(row, 1), group = ZorSGrid2->CellText(row, 2);
        if (company.isEmpty() || group.isEmpty()) continue;
        list.setRow(list.rowCount() + 1, {company, group});
    }
    // Also an empty list, after the last pair went.
    mdi_.ZorCfx1->SendCustomerServiceGroups(list.rowCount(), list);
}
