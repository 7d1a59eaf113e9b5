#include "frmPrevBCasts.h"

#include <algorithm>

#include "ZorEngine.h"
#include "ZorWire.h"
#include "frmBCast.h"
#include "platform/SettingsStore.h"

using platform::twips;

namespace ZorXQEN {

namespace {

// The fields of a stored broadcast (index 0 is field 1), or nothing when the record is not one: it has to be a
// broadcast with its time of receipt.
QStringList broadcastFields(const QString& record) {
    const QStringList f = record.split(u'|');
    if (f.size() < 15 || f[0] != u"ZOR_BCAST") return {};
    return f;
}

}  // namespace

frmPrevBCasts::frmPrevBCasts(ZorEngine* engine, QWidget* parent)
    : HistoryListForm(engine, parent, "Previous BroadCasts",
                      {"Broadcasts", "No Old Broadcasts", "No Broadcasts", "You have not received any Broadcasts"}),
      Label1(new QLabel("Double click row to view single B'Cast ", Frame1)) {
    setWindowIcon(QIcon(frmBCast::AlertIconFrame(1)));
    Label1->move(twips(60), twips(60));
}

void frmPrevBCasts::Form_Load() {
    SetListColors();
    Form_Resize();

    ZorSGrid1->setRedraw(false);
    const struct {
        const char* header;
        int width;
        Qt::Alignment alignment;
    } columns[] = {{"Date", 48, Qt::AlignLeft}, {"Time", 48, Qt::AlignLeft}, {"From", 84, Qt::AlignLeft},
                   {"P", 20, Qt::AlignHCenter}, {"Subject", 260, Qt::AlignLeft}, {"!", 20, Qt::AlignLeft},
                   {"Text", 0, Qt::AlignLeft}};
    for (const auto& c : columns) ZorSGrid1->AddColumn(c.header, c.header, c.alignment, -1, c.width);
    ZorSGrid1->setColumnHidden(ColText - 1, true);
    ZorSGrid1->setRedraw(true);

    const QString count = platform::settings().get("ZorXKLD", "BCasts", "BCastCount", "0");
    StartFill(std::clamp(ZorWire::WholeNumber(count), 0, MaxBCasts));
}

int frmPrevBCasts::GetLast100() {
    // The whole history first, then the rows; a count beyond what the history keeps is not believed.
    const platform::SettingsStore::Section history = platform::settings().section("ZorXKLD", "BCasts");
    const int n = std::clamp(ZorWire::WholeNumber(history.get("BCastCount", "0")), 0, MaxBCasts);
    QStringList records;
    for (int i = 1; i <= n; ++i) records << history.get("BCAST_" + QString::number(i));

    ZorSGrid1->setRedraw(false);
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        ZorBar1->setValue(i + 1);
        const QStringList f = broadcastFields(records[i]);
        if (f.isEmpty()) continue;
        QString record = records[i];
        while (record.endsWith(u'\n') || record.endsWith(u'\r')) record.chop(1);   // shown on one line
        rows << QStringList{f[14].left(8),    f[14].right(8), f[6], f[2].left(1).toUpper(),
                            f[5],             record,         f[8]};
    }
    ZorSGrid1->AppendRows(rows);
    ZorSGrid1->ClearSortKeys();
    ZorSGrid1->AddSortKey(ColDate, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->AddSortKey(ColTime, platform::ZorSGrid::SortDescending, platform::ZorSGrid::SortDateTimeText);
    ZorSGrid1->Refresh();
    // The widths are the system's, for its small type: the subject gives up what a whole date and time take.
    WidenToShow({{ColDate, QStringLiteral("00/00/00")}, {ColTime, QStringLiteral("00/00/00")}}, ColSubject);
    ZorSGrid1->setRedraw(true);
    ZorBar1->setValue(0);
    return int(rows.size());
}

void frmPrevBCasts::ZorSGrid1_DblClick(int row) {
    const QString record = ZorSGrid1->CellText(row, ColRecord);
    if (engine_ && !record.isEmpty()) engine_->ShowStoredBCast(record);
}

QStringList frmPrevBCasts::PrintLines() const {
    QStringList lines;
    for (int row = 1; row <= ZorSGrid1->Rows(); ++row) {
        const auto cell = [&](int column) { return ZorSGrid1->CellText(row, column); };
        lines << cell(ColDate) + " " + cell(ColTime) + "\t" + cell(ColFrom) + "\t" + cell(ColP) + "\t" +
                     cell(ColSubject);
        // The text's own line breaks print as line breaks.
        lines << cell(ColText).replace(QChar(6), QStringLiteral("\r\n")) << QString() << QString();
    }
    return lines;
}

}  // namespace ZorXQEN
