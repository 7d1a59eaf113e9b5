#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>

#include "ZorSGridRows.h"

namespace platform {

class ZorSGridModel;

// The grid control: rows of text under keyed columns, the programs' lists (station contacts, users, history,
// groups, server links, search results). Rows and columns are numbered from 1, columns in the order added;
// a row or column out of range reads as empty and writing to it does nothing.
//
// Sorting is by one key, given with AddSortKey and applied by Refresh (rows keep their order until then;
// equal cells keep theirs). A large grid sorts on a worker thread and takes the new order when it is done
// (Sorting() meanwhile, Sorted() then), so the window keeps answering; rows added or removed meanwhile cancel
// that sort. Each sort reads each key cell once, into a compact key.
// - order value: 1 ascending (A before B, the earlier date first), 2 descending; any other value ascending.
// - type value 100: the text as it stands, character by character, capitals before small letters.
// - type value 102: when both cells read as a date, a time or a date with a time ("m/d/yyyy", "h:mm AM",
//   "h:mm a", "H:mm", "m/d/yyyy h:mm:ss PM", ...), by that moment (a time alone counts as on the first day);
//   otherwise as text without regard to letter case.
class ZorSGrid : public QTableView {
    Q_OBJECT
public:
    enum SortOrder { SortAscending = 1, SortDescending = 2 };
    enum SortType { SortText = 100, SortDateTimeText = 102 };

    explicit ZorSGrid(QWidget* parent = nullptr);
    ~ZorSGrid() override;

    // Drawing: off while columns or many rows go in, on again afterwards.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);
    // The height of every row in pixels.
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int pixels);

    // Appends a column; width in pixels. The icon index names a picture of an image list the grid does not
    // have, so it is only kept.
    void AddColumn(const QString& key, const QString& header, Qt::Alignment alignment = Qt::AlignLeft,
                   int iconIndex = -1, int width = 80);
    int Cols() const;
    QString ColumnKey(int column) const;
    // The column of that key (letter case ignored), 0 when there is none.
    int ColumnIndex(const QString& key) const;

    void ClearRows();
    // Appends an empty row; returns its number.
    int AddRow();
    // Appends many rows at once (a fill); each list gives the cells from column 1.
    void AppendRows(const QList<QStringList>& rows);
    void AppendRows(ZorSGridRows&& rows);
    // Room for this many rows in all, made once before a long fill, so that the rows already in are never moved
    // to a larger table while the fill runs.
    void ReserveRows(int rows);
    // Removes the row; the rows behind it move up by one.
    void RemoveRow(int row);
    int Rows() const;
    QString CellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    // The row whose cells `matches` accepts: `hint` (a row remembered from a click) when it does, else the first
    // that does; 0 when none does.
    int FindRow(const std::function<bool(int row)>& matches, int hint = 0) const;

    void ClearSortKeys();
    void AddSortKey(int column, int order, int type);
    // Re-sorts the rows by the sort key and redraws them.
    void Refresh();
    // A sort of a large grid is on its way.
    bool Sorting() const;
    // Grids from this many rows sort on a worker thread.
    static constexpr int WorkerSortRows = 20000;

    // In-place editing of cells (a selected cell clicked again, F2 or typing); off by default.
    bool Editable() const { return editable_; }
    void setEditable(bool on);

    // The sort of type 102: negative, zero or positive as a sorts before, with or after b.
    static int CompareDateTimeText(const QString& a, const QString& b);

signals:
    void HeaderClick(int column);
    void DblClick(int row, int column);
    void Sorted();   // a sort on the worker thread has put the rows in their new order

private:
    ZorSGridModel* model_;
    bool redraw_ = true;
    bool editable_ = false;
    struct SortKey {
        int column = 0;
        int order = SortAscending;
        int type = SortText;
    };
    QList<SortKey> sortKeys_;
    quint64 sortRun_ = 0;   // the sort under way; a result of an older one is dropped
    bool sorting_ = false;
};

}  // namespace platform
