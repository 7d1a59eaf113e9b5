/*
 * Runs the window that links this server with others: it edits what distant servers need to
 * connect here and keeps a grid of the servers this one connects to. Requests go out through
 * mdi_.ZorCfx1, and that object's signals bring the replies that fill the controls. The grid shows
 * a mask for a password, so the real ones are in passwords_, where entry row - 1 belongs to grid
 * row, and both must change together. A fill may still be adding rows when passwords_ is already
 * complete, so stopFill evens them out before a row is added or removed. Adding or reconnecting
 * starts the busy indicator, which runs until a connection result arrives.
 */
#include "frmOtherServers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "GridFill.h"
#include "PageControls.h"
#include "ZorCfxAppWindows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorWire.h"
#include "frmMDI.h"
#include "modZorCfx.h"
#include "platform/ZorSGrid.h"

namespace {

using Icon = ZorCfxAppWindows::Icon;

// This server's name as it tells the others; the server does not use it.
const QString ThisServerName = QStringLiteral("ZorX-Server");
// Milliseconds for each picture, so the four pictures make one turn in 400 ms.
constexpr int RotateMs = 100;

// The busy indicator's picture n: a ring with its n-th quarter lit.
QPixmap searchPicture(int n) {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 4));
    // The inset of 4 leaves room for the pen: 4 wide and centred on the line, it reaches from 2 to
    // 30 and is not cut off by the 32 pixel picture.
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 4));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Picture 0 starts
    // at 90 degrees and lights the upper left quarter, picture 1 starts at 0 and lights the upper
    // right. Taking 90 off each time makes the light run clockwise.
    p.drawArc(QRectF(4, 4, 24, 24), (90 - n * 90) * 16, 90 * 16);
    return picture;
}

QString status(bool connected) { return connected ? "Connected" : "DisConnected"; }

}  // namespace

// C++ initialises members in the order the class declares them, whatever the order here. The class
// must therefore declare each frame before the controls made inside it, and ZorSGrid2 before
// fill_, which is built on it.
frmOtherServers::frmOtherServers(frmMDI& mdi, QWidget* parent)
    : platform::Form(parent),
      lblNote(PageControls::noteBox(
          "You can connect your ZorX-Server to other ZorX-Servers (up to 500) that you are aware of. By doing so, you "
          "can extend your instant message community to include the end users that are using the distant "
          "ZorX-Server.",
          this, 120, 90, 5040, 1320)),
      btnMoreInfo(new QPushButton("More Info", this)),
      frameThisServer(new QGroupBox(" This ZorX-Server ", this)),
      chkAllowOthers(PageControls::checkBox("Allow Distant ZorX-Servers to Connect to this ZorX-Server",
                                            frameThisServer, 240, 270, 5940)),
      txtDistantPassword(PageControls::textBox(frameThisServer, 240, 1080, 2700)),
      frameNonIntegral(new QFrame(frameThisServer)),
      chkConnInterface(PageControls::checkBox("Non-Integral Connection Interface", frameNonIntegral, 0, 0, 3600)),
      lblNonIntegralIP(PageControls::caption("IP Address or DNS Name of the Non-Integral Connection Interface :",
                                             frameNonIntegral, 0, 300, 5940)),
      txtNonIntegralIP(PageControls::textBox(frameNonIntegral, 0, 570, 2700)),
      lstDistantServers(new QListWidget(frameThisServer)),
      frameConnections(new QGroupBox(" Connection to Other ZorX-Servers ", this)),
      txtIP(PageControls::textBox(frameConnections, 240, 540, 2700)),
      txtPass(PageControls::textBox(frameConnections, 240, 1170, 2700)),
      btnAddServer(new QPushButton("Add Server", frameConnections)),
      btnDeleteServer(new QPushButton("Delete Server", frameConnections)),
      btnReConnect(new QPushButton("ReConnect", frameConnections)),
      lblTrying(PageControls::caption("Trying To Connect ...", frameConnections, 3720, 570, 2400)),
      imgSrch(new QLabel(frameConnections)),
      ZorSGrid2(new platform::ZorSGrid(frameConnections)),
      mdi_(mdi),
      fill_(new GridFill(ZorSGrid2, this)) {
    setWindowTitle("Other ZorX-Servers");
    setFixedSize(platform::twips(6690), platform::twips(8370));

    lblNote->setAutoFillBackground(true);
    QPalette yellow = lblNote->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    lblNote->setPalette(yellow);
    place(btnMoreInfo, 5280, 120, 1260, 375);

    place(frameThisServer, 120, 1500, 6420, 3060);
    PageControls::caption("Password required by distant ZorX-Servers to connect to this ZorX-Server :",
                          frameThisServer, 240, 570, 5940, 480)
        ->setWordWrap(true);
    PageControls::maskWithStars(txtDistantPassword);
    place(frameNonIntegral, 240, 1440, 5940, 900);
    PageControls::caption("Distant Servers Connected to this ZorX-Server", frameThisServer, 240, 2370, 5940);
    place(lstDistantServers, 240, 2640, 5940, 330);

    place(frameConnections, 120, 4620, 6420, 3660);
    PageControls::caption("Distant ZorX-Server IP Address or DNS Name :", frameConnections, 240, 270, 5940);
    PageControls::caption("Password required for Connection to ZorX-Server :", frameConnections, 240, 900, 5940);
    PageControls::maskWithStars(txtPass);
    place(btnAddServer, 240, 1560, 1800, 375);
    place(btnDeleteServer, 2160, 1560, 1800, 375);
    place(btnReConnect, 4080, 1560, 1800, 375);
    place(imgSrch, 3120, 480, 480, 480);
    PageControls::caption("To Delete or ReConnect, Dbl Click on Row, then click Appropriate Button.",
                          frameConnections, 240, 1980, 5940, 420)
        ->setWordWrap(true);
    place(ZorSGrid2, 240, 2400, 5940, 1140);
    // Drawn once here, so a timer tick only has to swap the picture.
    for (int i = 0; i < 4; ++i) img[i] = searchPicture(i);

    setTabOrder(chkAllowOthers, txtDistantPassword);
    setTabOrder(txtDistantPassword, chkConnInterface);
    setTabOrder(chkConnInterface, txtNonIntegralIP);
    setTabOrder(txtNonIntegralIP, txtIP);
    setTabOrder(txtIP, txtPass);
    setTabOrder(txtPass, btnAddServer);
    setTabOrder(btnAddServer, btnDeleteServer);
    setTabOrder(btnDeleteServer, btnReConnect);
    setTabOrder(btnReConnect, ZorSGrid2);

    PageControls::whenClicked(this, {{chkAllowOthers, &frmOtherServers::chkAllowOthers_Click},
                                     {chkConnInterface, &frmOtherServers::chkConnInterface_Click}});
    PageControls::whenFocusLeaves(txtDistantPassword, [this] { txtDistantPassword_LostFocus(); });
    connect(btnAddServer, &QPushButton::clicked, this, &frmOtherServers::btnAddServer_Click);
    connect(btnDeleteServer, &QPushButton::clicked, this, &frmOtherServers::btnDeleteServer_Click);
    connect(btnReConnect, &QPushButton::clicked, this, &frmOtherServers::btnReConnect_Click);
    connect(ZorSGrid2, &platform::ZorSGrid::DblClick, this, &frmOtherServers::ZorSGrid2_DblClick);
    tmrRotate.setInterval(RotateMs);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmOtherServers::tmrRotate_Timer);

    ZorCfx* link = mdi_.ZorCfx1;
    // With this window as the receiver, Qt drops these connections when it is destroyed, and a
    // later reply cannot reach a window that is gone.
    connect(link, &ZorCfx::RcvdZorXInterServerInfo, this, &frmOtherServers::ZorCfx1_RcvdZorXInterServerInfo);
    connect(link, &ZorCfx::RcvdMe2Servers, this, &frmOtherServers::ZorCfx1_RcvdMe2Servers);
    connect(link, &ZorCfx::RcvdServers2Me, this, &frmOtherServers::ZorCfx1_RcvdServers2Me);
    connect(link, &ZorCfx::RcvdZORISOutGoingConnectionResults, this,
            &frmOtherServers::ZorCfx1_RcvdZORISOutGoingConnectionResults);
    // Comes last because it works on the grid and the check boxes made above.
    Form_Load();
}

// Meant to run once for each window: it adds the columns without looking for existing ones, so a
// second run would add five more.
void frmOtherServers::Form_Load() {
    lblTrying->hide();
    // What is visible is taken from the check boxes, so the start state follows the same rule as a
    // later click.
    frameNonIntegral->setVisible(chkAllowOthers->isChecked());
    lblNonIntegralIP->setVisible(chkConnInterface->isChecked());
    txtNonIntegralIP->setVisible(chkConnInterface->isChecked());

    ZorSGrid2->setRedraw(false);
    ZorSGrid2->setDefaultRowHeight(19);
    const struct {
        const char* header;
        int width;
    } columns[] = {{"ZorX-Server", 100}, {"IP Address", 90}, {"Password", 50}, {"Status", 80}, {"Descr.", 80}};
    // The order here fixes the column numbers used elsewhere: 1 name, 2 address, 3 password mask,
    // 4 status, 5 reason for a failed connection.
    for (const auto& c : columns) ZorSGrid2->AddColumn(c.header, c.header, Qt::AlignLeft, -1, c.width);
    ZorSGrid2->setRedraw(true);
    ZorSGrid2->ClearSortKeys();
    ZorSGrid2->AddSortKey(2, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
}

// Turns a grid row, counted from 1, into an index counted from 0: row 1 reads passwords_[0]. A row
// outside the list gives an empty string instead of a bad access.
QString frmOtherServers::PasswordOf(int row) const {
    return row >= 1 && row <= passwords_.size() ? passwords_[row - 1] : QString();
}

void frmOtherServers::sendThisServer() {
    // Nothing is sent while a reply is being filled in, before the settings are loaded, or without
    // a password. Ticking the box with the password empty therefore sends nothing yet, and
    // entering one and leaving its box sends both values.
    if (filling_ > 0 || !modZorCfx::state().SettingsLoaded || txtDistantPassword->text().isEmpty()) return;
    mdi_.ZorCfx1->SendZorXInterServerInfo(ThisServerName, txtDistantPassword->text(), chkAllowOthers->isChecked());
}

void frmOtherServers::chkAllowOthers_Click() {
    // Done before sending, because the frame has to follow the box even when sendThisServer
    // decides to send nothing.
    frameNonIntegral->setVisible(chkAllowOthers->isChecked());
    sendThisServer();
}

void frmOtherServers::txtDistantPassword_LostFocus() { sendThisServer(); }

void frmOtherServers::chkConnInterface_Click() {
    lblNonIntegralIP->setVisible(chkConnInterface->isChecked());
    txtNonIntegralIP->setVisible(chkConnInterface->isChecked());
}

// The label shows at once and the first picture at the first tick, 100 ms later. The connection
// result handler undoes both.
void frmOtherServers::startTrying() {
    tmrRotate.start();
    lblTrying->show();
}

void frmOtherServers::btnAddServer_Click() {
    const QString address = txtIP->text(), password = txtPass->text();
    auto& boxes = mdi_.Boxes();
    if (address.isEmpty())
        return boxes.ShowNote("Please Enter Numeric IP Address of the Remote ZorX-Server.\n"
                              "IP Address must be in the form xxx.xxx.xxx.xxx",
                              "Please Enter IP Address", Icon::Exclamation);
    if (password.isEmpty())
        return boxes.ShowNote("Please Enter the Password for Connection to \nthe Remote ZorX-Server.",
                              "Please Enter Password", Icon::Exclamation);
    // Must come before the duplicate check and the new row: a fill still running could add rows
    // under either. If a reply brought 5 servers and 3 are in the grid, passwords_ is cut to 3,
    // the new row is 4, and its password lands in passwords_[3].
    stopFill();
    // The address is compared as text, so a host's name and its numeric address count as two
    // entries.
    if (rowOfAddress(address) > 0)
        return boxes.ShowNote("Cannot Add. You Already have a ZorX-Server\nat this IP Address in the list.",
                              "Cannot Add ZorX-Server", Icon::Exclamation);

    const int row = ZorSGrid2->AddRow();
    ZorSGrid2->setCellText(row, 2, address);
    ZorSGrid2->setCellText(row, 3, PasswordMask);
    // Appended together with the row, so that the last entry belongs to the last row.
    passwords_ << password;
    startTrying();
    // Sent once the row is in the grid, because the result finds its row by this address. Until
    // then the row has no name or status.
    mdi_.ZorCfx1->SendAddInterServer(address, password);
}

// Uses the same request as Add but makes no row. It goes by what the boxes hold, not by the chosen
// row, and does nothing when either box is empty.
void frmOtherServers::btnReConnect_Click() {
    if (txtIP->text().isEmpty() || txtPass->text().isEmpty()) return;
    mdi_.ZorCfx1->SendAddInterServer(txtIP->text(), txtPass->text());
    startTrying();
}

void frmOtherServers::btnDeleteServer_Click() {
    const QString address = txtIP->text(), password = txtPass->text();
    // The row removed is the one whose address the box holds, and the server is told of that same link with the
    // boxes' address and password.
    if (address.isEmpty() || password.isEmpty() || rowOfAddress(address) == 0)
        return mdi_.Boxes().ShowNote("Dbl Click on Row to select ZorX-Server to delete",
                                     "Please Select ZorX-Server First", Icon::Exclamation);
    // Address and password are captured by value, so the row looked up and the request sent keep
    // to what was asked about even if the boxes change meanwhile.
    mdi_.Boxes().Ask("Delete This ZorX-Server ?", "Confirm Delete", [this, address, password](bool yes) {
        if (!yes) return;
        // The grid may have been refilled while the question was open: the address is looked up again.
        stopFill();
        const int row = rowOfAddress(address);
        // Cleared only after the lookup, which uses it as a hint. It is reset even when the
        // address is gone, since its number may no longer fit the grid.
        selectedRow_ = 0;
        // The row went away while the question was open, so the server is told nothing and the
        // boxes keep their text.
        if (row == 0) return;
        ZorSGrid2->RemoveRow(row);
        // Goes with the line above: removing row 2 drops passwords_[1], and the old row 3 and its
        // password both move up one place. Leaving this out would give every later row its
        // neighbour's password.
        passwords_.removeAt(row - 1);
        mdi_.ZorCfx1->SendRemoveInterServer(address, password);
        txtIP->clear();
        txtPass->clear();
    });
}

void frmOtherServers::ZorSGrid2_DblClick(int row, int) {
    if (row < 1 || row > ZorSGrid2->Rows()) return;
    selectedRow_ = row;
    txtIP->setText(ZorSGrid2->CellText(row, 2));
    // The cell holds only the mask, so the password comes from passwords_. Taking the cell's text
    // would make ReConnect and Delete send the mask.
    txtPass->setText(PasswordOf(row));
}

void frmOtherServers::tmrRotate_Timer() {
    // Steps 0, 1, 2, 3 and back to 0. A value outside that range, such as the -1 set when an
    // attempt ends, also leads to 0.
    shown_ = shown_ >= 0 && shown_ < 3 ? shown_ + 1 : 0;
    imgSrch->setPixmap(img[shown_]);
}

void frmOtherServers::ZorCfx1_RcvdZorXInterServerInfo(const QString&, const QString& ZorXServerPassword,
                                                      bool AllowCons) {
    hide();
    // A counter rather than a flag, so that one fill inside another would not end the guard early.
    // Each increase needs its decrease, so no return may come between them.
    ++filling_;   // what the server reports is not sent back to it
    txtDistantPassword->setText(ZorXServerPassword);
    chkAllowOthers->setChecked(AllowCons);
    // Set directly, because setChecked signals nothing when the value stays the same and the frame
    // must still match the reply.
    frameNonIntegral->setVisible(AllowCons);
    --filling_;
}

// Column 4 of the reply is the password. It goes into passwords_, and the grid gets a mask for it,
// or an empty cell when the password is empty.
void frmOtherServers::ZorCfx1_RcvdMe2Servers(const QString& NMe2Servers, const CfxRows& Me2Servers) {
    // These are the numbers of the rows that arrived, up to the count given as text. They need not
    // be consecutive, so they are used for reading the reply and not as grid rows.
    const QList<int> received = Me2Servers.rowsUpTo(ZorWire::WholeNumber(NMe2Servers));
    hide();
    selectedRow_ = 0;
    passwords_.clear();
    // All passwords are stored before the fill starts, in the order it will add the rows.
    for (int row : received) passwords_ << Me2Servers(4, row);
    // The reply and the row numbers are captured by value because the fill may ask for rows after
    // this method has returned. Rows are asked for from 1: with received = {1, 3}, i = 2 reads
    // reply row 3, which becomes grid row 2 and matches passwords_[1].
    fill_->Start(int(received.size()), [Me2Servers, received](int i) {
        const int row = received[i - 1];
        return QStringList{Me2Servers(2, row), Me2Servers(3, row),
                           Me2Servers(4, row).isEmpty() ? QString() : QString(PasswordMask),
                           status(Me2Servers(5, row) == "1"), Me2Servers(7, row)};
    });
}

void frmOtherServers::ZorCfx1_RcvdServers2Me(const QString& NServers2Me, const CfxRows& Servers2Me) {
    const QList<int> received = Servers2Me.rowsUpTo(ZorWire::WholeNumber(NServers2Me));
    hide();
    // Each reply carries the whole list, so the old entries are replaced and not added to.
    lstDistantServers->clear();
    // Column 1 is the row number: an entry shows the server's name, and its address when the reply gives one.
    for (int row : received) {
        const QString name = Servers2Me(2, row), address = Servers2Me(3, row);
        lstDistantServers->addItem(address.isEmpty() ? name : name + " (" + address + ")");
    }
}

void frmOtherServers::ZorCfx1_RcvdZORISOutGoingConnectionResults(const QString& RemoteIP, const QString& RemoteName,
                                                                 bool IsAuthed, const QString& NonConnReason) {
    for (int row = 1; row <= ZorSGrid2->Rows(); ++row) {
        // The address must equal the cell's text exactly, and only the first match is updated.
        if (ZorSGrid2->CellText(row, 2) != RemoteIP) continue;
        ZorSGrid2->setCellText(row, 1, RemoteName);
        ZorSGrid2->setCellText(row, 4, status(IsAuthed));
        ZorSGrid2->setCellText(row, 5, NonConnReason);
        break;
    }
    // Runs whether or not a row matched, so the indicator also stops for a server no longer in the
    // grid.
    tmrRotate.stop();
    lblTrying->hide();
    imgSrch->clear();
    // Puts the counter before the first picture, so the next attempt starts with picture 0.
    shown_ = -1;
    mdi_.ZorCfx1->ShowMsgBox(IsAuthed ? "Connection To " + RemoteName + " (" + RemoteIP + ")" + " was successful."
                                      : "Connection To " + RemoteIP + " Failed. Reason = " + NonConnReason);
}

// Gives the row counted from 1, or 0 when the address is not in the grid. The chosen row is a hint
// for the search and must still hold the address.
int frmOtherServers::rowOfAddress(const QString& address) const {
    return ZorSGrid2->FindRow([&](int row) { return ZorSGrid2->CellText(row, 2) == address; }, selectedRow_);
}

void frmOtherServers::stopFill() {
    // The fill is stopped first so that the row count below no longer moves. Rows go in from the
    // first on, so the passwords without a row are at the end: 5 passwords and 3 rows lose the
    // last 2.
    fill_->Cancel();
    while (passwords_.size() > ZorSGrid2->Rows()) passwords_.removeLast();
}
