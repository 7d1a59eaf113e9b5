/*
 * Lists the stored messages in a sortable grid and lets the member open, print or clear them.
 * Form_Load lays out the columns and hands the stored count to StartFill; GetLast100 later reads
 * the records, turns each into a row and sorts the rows. The last column holds the raw record,
 * which is how a row is tied to its message: a double click passes it to the viewer, and
 * RemoveRecordRow finds the row again by it. Clearing goes through a question box, so its outcome
 * arrives in a callback.
 */
#include "frmPrevMsgs.h"

#include <algorithm>

#include "MsgHistory.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

frmPrevMsgs::frmPrevMsgs(ZorEngine* engine, QWidget* parent)
    : HistoryListForm(engine, parent, "Previous Messages",
                      {"Messages", "No Old Messages", "No Messages", "You have not received any Messages"}),
      Label1{new QLabel("Double click row to view or delete  1 msg.", Frame1),
             new QLabel("Click column header to sort", Frame1)},
      btnClearHistory(new QPushButton("Clear History", this)) {
    Label1[0]->move(twips(60), 0);
    Label1[1]->move(twips(60), twips(180));
    connect(ZorSGrid1, &platform::ZorSGrid::HeaderClick, this, &frmPrevMsgs::ZorSGrid1_ColumnClick);
    connect(btnClearHistory, &QPushButton::clicked, this, &frmPrevMsgs::btnClearHistory_Click);
    setTabOrder(ZorSGrid1, btnClearHistory);
    setTabOrder(btnClearHistory, btnPrint);
    // A virtual call made while the base class is being constructed would not reach this override,
    // so the clear button gets its first place here, once it exists.
    Form_Resize();
}

void frmPrevMsgs::Form_Load() {
    SetListColors();
    Form_Resize();

    ZorSGrid1->setRedraw(false);
    ZorSGrid1->setDefaultRowHeight(19);
    // The order must follow the Column enum, because cells are read and written by those numbers:
    // "Message" is ColMessage (5) and the narrow "!" is ColRecord (6).
    const struct {
        const char* header;
        int width;
    } columns[] = {{"Date", 54}, {"Time", 48}, {"From", 84}, {"To", 84}, {"Message", 195}, {"!", 20}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, Qt::AlignLeft, -1, c.width);
    // The message wraps; the record stays on one line, cut short.
    ZorSGrid1->setWordWrap(true);
    ZorSGrid1->setTextElideMode(Qt::ElideRight);
    ZorSGrid1->setRedraw(true);

    const QString count = platform::settings().get("ZorXKLD", "Msgs", "MsgCount", "0");
    StartFill(std::clamp(ZorWire::WholeNumber(count), 0, MsgHistory::MaxRecords));
}

int frmPrevMsgs::GetLast100() {
    // The whole history first, then the rows; a count beyond what the history keeps is not believed.
    const platform::SettingsStore::Section history = platform::settings().section("ZorXKLD", "Msgs");
    // The count is read afresh here, since the history can change during the pause after
    // Form_Load.
    const int n = std::clamp(ZorWire::WholeNumber(history.get("MsgCount", "0")), 0, MsgHistory::MaxRecords);
    QList<QStringList> rows;
    for (int i = 1; i <= n; ++i) {
        ZorBar1->setValue(i);
        const QString record = history.get("MSG_" + QString::number(i));
        // The fields are direction, other party, date, time and text. "TO|Ann|12/31/2000|12:59
        // p|Hello" becomes 12/31/2000, 12:59 p, "Sent to ->", Ann, Hello; any first field other
        // than "TO" puts the party under From and "<- Rcvd From" under To. value() gives an empty
        // cell for a field that is absent.
        const QStringList f = record.split(u'|');
        const bool sent = f.value(0) == u"TO";
        rows << QStringList{f.value(2),
                            f.value(3),
                            sent ? QStringLiteral("Sent to ->") : f.value(1),
                            sent ? f.value(1) : QStringLiteral("<- Rcvd From"),
                            f.value(4),
                            record};
    }
    // Drawing stays off until the rows, their order and the widths are settled.
    ZorSGrid1->setRedraw(false);
    ZorSGrid1->AppendRows(rows);
    SortNewestFirst(ColDate);
    // The widths are the system's, for its small type: the message gives up what a whole date and time take.
    WidenToShow({{ColDate, QStringLiteral("12/31/2000")}, {ColTime, QStringLiteral("12:59 p")}}, ColMessage);
    ZorSGrid1->setRedraw(true);
    ZorBar1->setValue(0);
    return n;
}

// Always newest first: the date with its time, or one other column alone.
void frmPrevMsgs::SortNewestFirst(int column) {
    ZorSGrid1->ClearSortKeys();
    // A time means little without its day, so a click on Date or Time sorts by both, the date
    // first. The old keys are cleared beforehand, or the new ones would only rank behind them.
    const QList<int> keys = column == ColDate || column == ColTime ? QList<int>{ColDate, ColTime} : QList<int>{column};
    for (const int key : keys)
        ZorSGrid1->AddSortKey(key, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->Refresh();
}

void frmPrevMsgs::ZorSGrid1_ColumnClick(int column) { SortNewestFirst(column); }

void frmPrevMsgs::ZorSGrid1_DblClick(int row) {
    const QString record = ZorSGrid1->CellText(row, ColRecord);
    if (engine_ && !record.isEmpty()) engine_->windows().ShowViewOldMsgs(record, row);
}

void frmPrevMsgs::RemoveRecordRow(const QString& record, int row) {
    // The row may have moved through a sort since the message was opened, so the record decides,
    // not the number. Starting at the given row picks the right one when two messages have
    // identical records. Rows count from 1, so a result of 0 or less removes nothing.
    const int found = ZorSGrid1->FindRow([&](int r) { return ZorSGrid1->CellText(r, ColRecord) == record; }, row);
    if (found > 0) ZorSGrid1->RemoveRow(found);
}

void frmPrevMsgs::btnClearHistory_Click() {
    if (!engine_) return;
    engine_->ShowMsgBox("Y/N", "Delete All Old Messages ?", "Are you sure you want to delete all old messages ?",
                        [self = QPointer(this)](MsgBoxAnswer a) {
                            if (a != MsgBoxAnswer::Yes) return;
                            const bool cleared = MsgHistory::Clear();
                            if (!self || !self->engine_) return;
                            if (!cleared) {
                                self->engine_->ShowMsgBox("OK", "Old Messages Not Deleted",
                                                          "Your message history could not be deleted.");
                                return;
                            }
                            // The rows go only after the stored history was really cleared, so the
                            // grid keeps showing what a failed clear left behind.
                            self->ZorSGrid1->ClearRows();
                            self->engine_->ShowMsgBox("OK", "Old Messages Deleted",
                                                      "Your message history has been deleted.");
                        });
}

QStringList frmPrevMsgs::PrintLines() const {
    QStringList lines;
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        const auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
        lines << cell(ColDate) + " " + cell(ColTime) + "\t" + cell(ColFrom) + "\t" + cell(ColTo)
              << "\t\t\t\t" + cell(ColMessage) << QString() << QString();
    }
    return lines;
}

void frmPrevMsgs::Form_Resize() {
    // The base class places the print button and the bar first; the lines below measure from them.
    // The clear button is 1335 wide and starts 1455 to the left of the print button, which leaves
    // a gap of 120 twips.
    HistoryListForm::Form_Resize();
    // The bar makes room for the clear button beside the print button.
    const QRect print = btnPrint->geometry();
    btnClearHistory->setGeometry(print.left() - twips(1455), print.top(), twips(1335), print.height());
    ZorBar1->resize(twips(840), ZorBar1->height());
}

}  // namespace ZorXQEN
