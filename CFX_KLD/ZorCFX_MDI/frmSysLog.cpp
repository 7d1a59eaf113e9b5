/*
 * Shows the server's message logging settings and searches the logged messages. A change to the
 * tick or the purge time goes out through sendLogging, and the server's own values come back in
 * ZorCfx1_RcvdSysLogInstr, with filling_ keeping the two from echoing each other. A search runs
 * from startSearch, which empties the grid and starts the busy picture, to
 * ZorCfx1_RcvdMsgSrchResults, which stops the picture and fills the grid. Result rows are already
 * shaped for the grid by searchGridRow, registered with ZorCfx1 in the constructor.
 */
#include "frmSysLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include "PageControls.h"
#include "PrintFile.h"
#include "ZorCfxAppWindows.h"
#include "FieldArray.h"
#include "ZorCfxCtl/CfxRows.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorWire.h"
#include "frmMDI.h"
#include "modZorCfx.h"
#include "platform/ZorDatePicker.h"
#include "platform/ZorSGrid.h"
#include "platform/ZorSGridRows.h"

using platform::twips;

namespace {

const char* const PurgeDays[] = {"30", "60", "90", "120", "240", "365", "730", "1095"};
constexpr int PurgeGapBlanks = 35;   // the blanks of the purge line that the list box covers

// One picture of the busy indicator: a quarter arc, turned a quarter further in each picture.
QPixmap busyPicture(int quarter) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 160), 3, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, from three o'clock, with negative spans
    // running clockwise. Picture 0 starts at 90 degrees, so blue covers twelve to three o'clock;
    // picture 1 starts at 0 and covers three to six.
    painter.drawArc(QRect(3, 3, 18, 18), (90 - 90 * quarter) * 16, -90 * 16);
    painter.setPen(QPen(QColor(192, 192, 192), 3));
    // The grey arc starts where the blue one ends and runs the remaining 270 degrees clockwise,
    // closing the ring.
    painter.drawArc(QRect(3, 3, 18, 18), (0 - 90 * quarter) * 16, -270 * 16);
    return picture;
}

// A search result's row as the grid keeps it, made as the line comes (the reply's columns are fields 3 on):
// "name<address>", recipient, date and time, message.
CfxRows::Row searchGridRow(const FieldArray& m, platform::ZorSGridRows::Maker& maker) {
    // The four cells have to keep the order of the columns added in Form_Load. Field 7 of the
    // reply is not shown.
    return maker.make({{m.view(5), u"<", m.view(4), u">"}, {m.view(6)}, {m.view(8)}, {m.view(9)}});
}

}  // namespace

frmSysLog::frmSysLog(frmMDI& mdi, QWidget* parent) : platform::Form(parent), mdi_(mdi) {
    using namespace PageControls;
    setWindowTitle("System Logging");
    setFixedSize(twips(6690), twips(8370));
    const QFont small = useSmallType(this);

    chkSystemLogging = checkBox("Enable System Logging of All Instant Messages", this, 240, 180, 6000);
    const QString before = "Automatically Delete Messages over";
    const QString gap(PurgeGapBlanks, u' ');
    QLabel* purgeLine = caption(before + gap + "days old", this, 240, 600, 6000);
    cmbPurgeDays = new QComboBox(this);
    cmbPurgeDays->setEditable(true);   // a purge time the server gives that is not listed shows as typed
    // Only a choice from the list goes to the server: text typed into the box is neither listed nor sent.
    cmbPurgeDays->setInsertPolicy(QComboBox::NoInsert);
    // The box sits in the blanks of its line.
    const QFontMetrics metrics(purgeLine->font());
    const int blank = metrics.horizontalAdvance(u' ');
    // Position and width are measured in the line's own font, leaving one blank free on each side.
    // With blanks 4 pixels wide, the gap is 35 * 4 = 140 pixels and the box 140 - 8 = 132 wide.
    cmbPurgeDays->setGeometry(purgeLine->x() + metrics.horizontalAdvance(before) + blank, twips(555),
                              metrics.horizontalAdvance(gap) - 2 * blank, twips(315));

    Frame1 = new QGroupBox(" Search ", this);
    place(Frame1, 120, 1020, 6390, 7140);
    caption("Sender's Email Address :", Frame1, 120, 390, 2400);
    txtSendersEmail = textBox(Frame1, 2580, 360, 3600);
    caption("Recipient's Email Address :", Frame1, 120, 810, 2400);
    txtRecipEmail = textBox(Frame1, 2580, 780, 3600);
    caption("Message Includes :", Frame1, 120, 1230, 2400)->hide();
    txtMessageIncludes = textBox(Frame1, 2580, 1200, 3600);
    txtMessageIncludes->hide();
    chkDates = checkBox("Include Dates", Frame1, 120, 1260, 1800);
    frameDates = new QFrame(Frame1);
    place(frameDates, 120, 1620, 6120, 405);
    caption("Start Date :", frameDates, 0, 75, 900);
    ddtStartDate = new platform::ZorDatePicker(frameDates);
    place(ddtStartDate, 900, 30, 1950, 330);
    caption("End Date :", frameDates, 3060, 75, 840);
    ddtEndDate = new platform::ZorDatePicker(frameDates);
    place(ddtEndDate, 3900, 30, 1950, 330);

    btnSearch = new QPushButton("Search", Frame1);
    place(btnSearch, 120, 2160, 1140, 375);
    btn24 = new QPushButton("All Msgs Last 24 Hr", Frame1);
    place(btn24, 1380, 2160, 1980, 375);
    Command1 = new QPushButton("Clear Fields", Frame1);
    place(Command1, 3480, 2160, 1260, 375);
    btnPrint = new QPushButton("Print", Frame1);
    btnPrint->setToolTip("Print");
    place(btnPrint, 4860, 2160, 720, 375);
    imgSrch = new QLabel(Frame1);
    imgSrch->setAlignment(Qt::AlignCenter);
    place(imgSrch, 5700, 2130, 420, 420);
    for (int i = 0; i < 4; ++i) img[i] = busyPicture(i);

    ZorSGrid1 = new platform::ZorSGrid(Frame1);
    place(ZorSGrid1, 120, 2700, 6150, 3960);
    lblTotalMsgs = caption("0 Records Returned", Frame1, 120, 6750, 4000);
    lblTotalMsgs->setTextFormat(Qt::PlainText);

    Fill = new GridFill(ZorSGrid1, this);
    tmrRotate.setInterval(100);

    Form_Load();

    // Connected after the load, so the values set there send nothing.
    whenClicked(this, {std::pair{chkSystemLogging, &frmSysLog::chkSystemLogging_Click},
                       std::pair{chkDates, &frmSysLog::chkDates_Click}});
    // The activated signal comes from the user's choice, not from code setting the text, and also
    // when the entry already shown is picked again.
    connect(cmbPurgeDays, &QComboBox::activated, this, &frmSysLog::cmbPurgeDays_Click);
    connect(btnSearch, &QPushButton::clicked, this, &frmSysLog::btnSearch_Click);
    connect(btn24, &QPushButton::clicked, this, &frmSysLog::btn24_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSysLog::Command1_Click);
    connect(btnPrint, &QPushButton::clicked, this, &frmSysLog::btnPrint_Click);
    connect(&tmrRotate, &platform::Timer::timeout, this, &frmSysLog::tmrRotate_Timer);
    // The row form has to be in place before results arrive, because the results handler passes
    // the rows to the grid without converting them.
    mdi_.ZorCfx1->setRowForm(u"MSGSRCH", searchGridRow);
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdMsgSrchResults, this, &frmSysLog::ZorCfx1_RcvdMsgSrchResults);
    connect(mdi_.ZorCfx1, &ZorCfx::RcvdSysLogInstr, this, &frmSysLog::ZorCfx1_RcvdSysLogInstr);
}

void frmSysLog::Form_Load() {
    // Clearing and refilling the list changes the current entry several times; the blocker keeps
    // those changes from being signalled.
    const QSignalBlocker quiet(cmbPurgeDays);
    cmbPurgeDays->clear();
    for (const char* days : PurgeDays) cmbPurgeDays->addItem(days);
    cmbPurgeDays->setCurrentIndex(0);

    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(19);
    const std::pair<const char*, int> columns[] = {{"Sender", 80}, {"Recipient", 80}, {"Date", 80}, {"Message", 160}};
    for (const auto& [header, width] : columns) ZorSGrid1->AddColumn(header, header, Qt::AlignLeft, -1, width);
    ZorSGrid1->setRedraw(true);

    txtMessageIncludes->clear();
    // With its signals blocked, the box cannot run chkDates_Click, so the date frame is hidden
    // directly below.
    const QSignalBlocker dates(chkDates);
    chkDates->setChecked(false);
    frameDates->hide();
    ddtStartDate->SetToday();
    ddtEndDate->SetToday();
}

void frmSysLog::sendLogging() {
    // Nothing is sent while a server reply is setting the controls, nor before the settings are
    // loaded, when the controls may still hold the defaults of Form_Load (logging unticked, 30
    // days). Otherwise both values go together, whichever one was changed.
    if (filling_ || !modZorCfx::state().SettingsLoaded) return;
    mdi_.ZorCfx1->SendSysLogInstr(chkSystemLogging->isChecked(), cmbPurgeDays->currentText());
}

void frmSysLog::chkSystemLogging_Click() { sendLogging(); }

void frmSysLog::cmbPurgeDays_Click() { sendLogging(); }

void frmSysLog::chkDates_Click() { frameDates->setVisible(chkDates->isChecked()); }

void frmSysLog::startSearch(const QString& sender, const QString& recipient, const QString& startDate,
                            const QString& endDate, bool last24Hours) {
    // The results of an earlier search stop filling: the grid is for this one.
    Fill->Clear();
    // The first picture is set here so that it shows at once rather than after the timer's first
    // 100 ms. It keeps turning until the results handler stops the timer.
    shown_ = 0;
    imgSrch->setPixmap(img[0]);
    tmrRotate.start();
    mdi_.ZorCfx1->SendSrchMsgRequest(sender, recipient, txtMessageIncludes->text(), startDate, endDate, last24Hours);
}

void frmSysLog::btnSearch_Click() {
    // Only the sender is required; an empty recipient is passed on as it is.
    if (txtSendersEmail->text().isEmpty()) {
        mdi_.Boxes().ShowNote("Senders Email Address is Required.\nPlease enter Senders Email Address.",
                              "Please enter Sender's Email Address", ZorCfxAppWindows::Icon::Exclamation);
        return;
    }
    const bool dated = chkDates->isChecked();
    // Without the tick both dates go as empty strings, whatever the pickers show.
    startSearch(txtSendersEmail->text(), txtRecipEmail->text(), dated ? ddtStartDate->ValueText() : QString(),
                dated ? ddtEndDate->ValueText() : QString(), false);
}

// Calls startSearch directly, so the sender check of btnSearch_Click does not apply. Addresses and
// dates go empty, and the flag alone sets the period.
void frmSysLog::btn24_Click() { startSearch({}, {}, {}, {}, true); }

void frmSysLog::Command1_Click() {
    txtSendersEmail->clear();
    txtRecipEmail->clear();
    chkDates->setChecked(false);
    // The frame is set from the tick directly, since setChecked does not emit clicked. Running the
    // handler twice does no harm: it only copies the state of the tick.
    chkDates_Click();
    lblTotalMsgs->clear();
    Fill->Clear();
}

void frmSysLog::btnPrint_Click() {
    QStringList lines;
    // Grid rows count from 1. Each message gives four lines, two of text and two empty, so 3
    // messages make 12 lines.
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        lines << "From: " + ZorSGrid1->CellText(row, 1) + "   To: " + ZorSGrid1->CellText(row, 2) +
                     "   Date: " + ZorSGrid1->CellText(row, 3)
              << "MSG: " + ZorSGrid1->CellText(row, 4) << QString() << QString();
    }
    PrintFile::WriteAndOpen(mdi_.Boxes(), "IMLog.txt", lines);
}

void frmSysLog::tmrRotate_Timer() {
    // Runs 0, 1, 2, 3 and back to 0; a value outside 0 to 2 also leads to 0, so the index stays
    // within img.
    shown_ = shown_ >= 0 && shown_ < 3 ? shown_ + 1 : 0;
    imgSrch->setPixmap(img[shown_]);
}

// The count arrives as text: it is shown unchanged in the label, and its numeric value limits
// which rows are listed.
void frmSysLog::ZorCfx1_RcvdMsgSrchResults(const QString& NumberOfMessages, const CfxRows& MsgArray) {
    lblTotalMsgs->setText(NumberOfMessages + " Records");
    tmrRotate.stop();
    imgSrch->clear();
    // The last message of the reply first; only the rows that came are listed, and none past the count (a row
    // left from an earlier, unfinished reply is not one of these results).
    const QList<int> rows = MsgArray.rowsUpTo(ZorWire::WholeNumber(NumberOfMessages));
    // The rows came as the grid keeps them (searchGridRow): the grid takes each over.
    Fill->StartRows(int(rows.size()), [messages = MsgArray, rows](int i, platform::ZorSGridRows& out) mutable {
        // Here i runs from 1, which turns the order round: with rows 1, 2, 3, i = 1 takes rows[2],
        // the last message, and i = 3 takes rows[0]. The callback holds its own copies of the
        // messages and row list, so it does not depend on the handler's arguments; it is mutable
        // because takeRow changes its copy.
        out.addRow(messages.takeRow(rows[rows.size() - i]));
    });
}

void frmSysLog::ZorCfx1_RcvdSysLogInstr(bool EnableLogging, const QString& PurgeTimeInDays) {
    hide();
    // Has to be set before the controls change, or ticking the box could send the server's own
    // setting back to it.
    filling_ = true;
    chkSystemLogging->setChecked(EnableLogging);
    // In an editable box this sets the text itself, so a time missing from the list, such as 45,
    // is shown and goes along with the next change of the logging tick.
    cmbPurgeDays->setCurrentText(PurgeTimeInDays);
    filling_ = false;
}
