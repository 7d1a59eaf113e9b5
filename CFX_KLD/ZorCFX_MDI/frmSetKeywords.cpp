/*
 * Edits the keywords of one end user and sends them to the server. ShowFor takes the user in and
 * keeps the address and grid position as text in hidden labels; Command1_Click reads address and
 * row back, sends the keywords and then updates the users grid. ShowFor has to come first, since
 * the address to send is empty until then.
 */
#include "frmSetKeywords.h"

#include <QKeyEvent>

#include "ZorCfxCtl/ZorCfx.h"
#include "frmMDI.h"
#include "frmMain.h"
#include "platform/ZorSGrid.h"

frmSetKeywords::frmSetKeywords(frmMDI& mdi, QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel("End User :", this)),
      lblName(new QLabel(this)),
      Label2(new QLabel("Keywords :", this)),
      txtKeyWords(new QLineEdit(this)),
      Label3(new QLabel("Seperate Keywords with a COMMA", this)),
      Command1(new QPushButton("Submit", this)),
      Label4(new QLabel(this)),
      EmailBoxHOLD(new QLabel(this)),
      RowHOLD(new QLabel(this)),
      ColHOLD(new QLabel(this)),
      mdi_(mdi) {
    setWindowTitle("Change KeyWords for Broadcast Filtering");
    // Closing deletes the window, so an open one can be given another user through ShowFor, but a
    // closed one has to be made anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedFormSize(5505, 4500);

    place(Label1, 240, 240, 1200, 255);
    place(lblName, 240, 510, 4900, 255);
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    place(Label2, 240, 900, 1200, 255);
    place(txtKeyWords, 240, 1170, 4900, 315);
    place(Label3, 240, 1520, 3400, 255);
    place(Command1, 3840, 1560, 1300, 375);
    place(Label4, 240, 2100, 4900, 1700);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setText(
        "Changing the Keywords for a specific End User allows the Administrator to Issue IM Broadcasts to specific "
        "groups of End Users. For Example, for all Employees in the Marketing Department, set those End Users "
        "Keywords to MARKETING. Multiple Keywords can be entered by seperating each keyword with a COMMA.");
    // The held values live outside the visible area, as labels the window carries along.
    for (QLabel* hold : {EmailBoxHOLD, RowHOLD, ColHOLD}) {
        place(hold, 9000, 240, 1200, 255);
        hold->hide();
    }
    setTabOrder(txtKeyWords, Command1);

    tmrOnTop.setSingleShot(true);
    tmrOnTop.setInterval(100);
    connect(&tmrOnTop, &platform::Timer::timeout, this, &frmSetKeywords::tmrOnTop_Timer);
    connect(Command1, &QPushButton::clicked, this, &frmSetKeywords::Command1_Click);
    connect(txtKeyWords, &QLineEdit::returnPressed, this, &frmSetKeywords::Command1_Click);
}

void frmSetKeywords::ShowFor(const QString& email, const QString& nickName, const QString& keywords, int row,
                             int column) {
    EmailBoxHOLD->setText(email);
    lblName->setText(email + " <" + nickName + ">");
    RowHOLD->setText(QString::number(row));
    ColHOLD->setText(QString::number(column));
    // NONE in any letter case is shown as an empty box, so the user does not edit the word itself:
    // "none" gives "", while "SALES,EU" stays as it is.
    txtKeyWords->setText(keywords.compare(QLatin1String("NONE"), Qt::CaseInsensitive) == 0 ? QString() : keywords);
    // A window already open keeps its place on the screen and only its texts change; centring and
    // the topmost timer belong to the first showing.
    if (!isVisible()) {
        Form_Load();
        show();
    }
    txtKeyWords->setFocus();
}

void frmSetKeywords::Form_Load() {
    centreOnScreen();
    tmrOnTop.start();
}

void frmSetKeywords::tmrOnTop_Timer() {
    tmrOnTop.stop();
    makeTopmost();
}

void frmSetKeywords::Command1_Click() {
    const QString email = EmailBoxHOLD->text();
    const QString keywords = txtKeyWords->text();   // as typed: the server owns the comma convention
    mdi_.ZorCfx1->SendSetKeywords(email, keywords);
    // The row is found by its address: a sort or a new list since the double-click moves users to other rows.
    frmMain& main = *mdi_.Main;
    // A result of 0 means the user has no row in the grid now: the keywords have still been sent,
    // and only the cell update is skipped. Column 7 holds the keywords.
    if (const int row = main.UsersGridRow(email, RowHOLD->text().toInt())) main.ZorSGrid1->setCellText(row, 7, keywords);
    close();
}

void frmSetKeywords::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(event);
}
