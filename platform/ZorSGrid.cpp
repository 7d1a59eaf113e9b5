#include "ZorSGrid.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDate>
#include <QHeaderView>
#include <QPointer>
#include <QThreadPool>
#include <QVector>
#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace platform {

// The grid's rows, each its cells with where they end (ZorSGridRows::Row), a fill's rows many to one text: a large
// list costs no string per row or cell.
class ZorSGridModel : public QAbstractTableModel {
public:
    using Row = ZorSGridRows::Row;
    struct Column {
        QString key;
        QString header;
        Qt::Alignment alignment;
        int iconIndex;
    };

    explicit ZorSGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return cell(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(columns_[index.column()].alignment | Qt::AlignVCenter);
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        setCell(index.row(), index.column(), value.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (editable && index.isValid()) f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
        if (role == Qt::DisplayRole) return columns_[section].header;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(columns_[section].alignment | Qt::AlignVCenter);
        return {};
    }

    void addColumn(const Column& c) {
        const int n = int(columns_.size());
        beginInsertColumns({}, n, n);
        columns_.push_back(c);
        endInsertColumns();
    }
    const QVector<Column>& columns() const { return columns_; }

    QStringView cellView(int row, int column) const {
        if (row < 0 || std::size_t(row) >= rows_.size() || column >= columns_.size()) return {};
        return rows_[std::size_t(row)].cell(column);
    }
    QString cell(int row, int column) const { return cellView(row, column).toString(); }
    void setCell(int row, int column, const QString& text) {
        if (row < 0 || std::size_t(row) >= rows_.size() || column < 0 || column >= columns_.size()) return;
        Row& r = rows_[std::size_t(row)];
        QStringList cells;
        for (int c = 0; c < std::max(r.cells(), column + 1); ++c) cells << r.cell(c).toString();
        cells[column] = text;
        r = Row::fromCells(cells, int(columns_.size()));
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }

    void clearRows() {
        beginResetModel();
        rows_ = {};
        ++shape;
        endResetModel();
    }
    void appendRows(std::vector<Row>&& rows) {
        if (rows.empty()) return;
        const int first = int(rows_.size());
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        if (rows_.empty() && rows_.capacity() < rows.size()) rows_ = std::move(rows);
        else rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        ++shape;
        endInsertRows();
    }
    void appendRows(const QList<QStringList>& rows) {
        std::vector<Row> made;
        made.reserve(std::size_t(rows.size()));
        for (const QStringList& r : rows) made.push_back(Row::fromCells(r, int(columns_.size())));
        appendRows(std::move(made));
    }
    void reserve(int rows) { rows_.reserve(std::size_t(std::max(rows, 0))); }
    void removeRowAt(int row) {
        if (row < 0 || std::size_t(row) >= rows_.size()) return;
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        ++shape;
        endRemoveRows();
    }
    // Puts the rows into the given order (order[i] is the old index of the new row i).
    void reorder(const std::vector<int>& order) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        // In place, cycle by cycle: a second table of a large grid's rows would be as large again.
        std::vector<bool> placed(rows_.size());
        for (std::size_t start = 0; start < rows_.size(); ++start) {
            if (placed[start]) continue;
            Row held = std::move(rows_[start]);
            std::size_t at = start;
            for (;;) {
                placed[at] = true;
                const std::size_t from = std::size_t(order[at]);
                if (from == start) break;
                rows_[at] = std::move(rows_[from]);
                at = from;
            }
            rows_[at] = std::move(held);
        }
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    const std::vector<Row>& rows() const { return rows_; }

    bool editable = false;
    quint64 shape = 0;   // counts the changes of which rows there are (added, removed, cleared)

private:
    QVector<Column> columns_;
    std::vector<Row> rows_;
};

namespace {

// ASCII digits from `at` (the date and time forms are read in ASCII only).
qsizetype digitsAt(QStringView t, qsizetype at) {
    qsizetype n = 0;
    while (at + n < t.size() && t[at + n] >= u'0' && t[at + n] <= u'9') ++n;
    return n;
}
int number(QStringView t, qsizetype at, qsizetype n) {
    int v = 0;
    for (qsizetype i = 0; i < n; ++i) v = v * 10 + (t[at + i].unicode() - u'0');
    return v;
}
bool blank(QChar c) {   // what a pattern's \s takes without Unicode properties
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}
qsizetype skipBlanks(QStringView t, qsizetype at) {
    while (at < t.size() && blank(t[at])) ++at;
    return at;
}

struct TimeOfDay {
    bool present = false;
    int hour = 0, minute = 0, second = 0;
    QChar half;   // 'a', 'p' or none
};

// From `at` to the end: blanks, an optional time "h:mm", "h:mm:ss", each with an optional "a", "p", "am", "a.m."
// (any case), then blanks. Nothing when the rest is something else.
std::optional<TimeOfDay> timeToEnd(QStringView t, qsizetype at) {
    TimeOfDay time;
    const qsizetype h = digitsAt(t, at);
    if (h >= 1 && h <= 2 && at + h < t.size() && t[at + h] == u':' && digitsAt(t, at + h + 1) >= 2) {
        time.present = true;
        time.hour = number(t, at, h);
        time.minute = number(t, at + h + 1, 2);
        at += h + 3;
        if (at < t.size() && t[at] == u':' && digitsAt(t, at + 1) >= 2) {
            time.second = number(t, at + 1, 2);
            at += 3;
        }
        at = skipBlanks(t, at);
        if (at < t.size()) {
            const QChar c = t[at].toLower();
            if (c == u'a' || c == u'p') {
                time.half = c;
                ++at;
                if (at < t.size() && t[at] == u'.') ++at;
                if (at < t.size() && t[at].toLower() == u'm') {
                    ++at;
                    if (at < t.size() && t[at] == u'.') ++at;
                }
            }
        }
    }
    if (skipBlanks(t, at) != t.size()) return std::nullopt;
    return time;
}

// Seconds from a fixed origin of a date ("m/d/yyyy" or "m/d/yy"), a time or both; a time alone falls on day 0.
// Read as the pattern ^\s*(date)?\s*(time)?\s*$ reads it, a four-digit year tried before a two-digit one.
std::optional<qint64> momentOf(QStringView text) {
    const qsizetype begin = skipBlanks(text, 0);
    bool hasDate = false;
    int month = 0, day = 0, year = 0;
    std::optional<TimeOfDay> time;
    const qsizetype m = digitsAt(text, begin);
    if (m >= 1 && m <= 2 && begin + m < text.size() && text[begin + m] == u'/') {
        const qsizetype dAt = begin + m + 1;
        const qsizetype d = digitsAt(text, dAt);
        if (d >= 1 && d <= 2 && dAt + d < text.size() && text[dAt + d] == u'/') {
            const qsizetype yAt = dAt + d + 1;
            const qsizetype y = digitsAt(text, yAt);
            for (const qsizetype length : {4, 2}) {
                if (y < length) continue;
                time = timeToEnd(text, skipBlanks(text, yAt + length));
                if (!time) continue;
                hasDate = true;
                month = number(text, begin, m);
                day = number(text, dAt, d);
                year = number(text, yAt, length);
                if (length == 2) year += year < 30 ? 2000 : 1900;   // two-digit years as the desktop reads them
                break;
            }
        }
    }
    if (!hasDate) time = timeToEnd(text, begin);
    if (!time || (!hasDate && !time->present)) return std::nullopt;
    qint64 seconds = 0;
    if (hasDate) {
        const QDate date(year, month, day);
        if (!date.isValid()) return std::nullopt;
        seconds = date.toJulianDay() * 86400;
    }
    if (time->present) {
        int hour = time->hour;
        if (!time->half.isNull()) {
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (time->half == u'p' ? 12 : 0);
        }
        if (hour > 23 || time->minute > 59 || time->second > 59) return std::nullopt;
        seconds += hour * 3600 + time->minute * 60 + time->second;
    }
    return seconds;
}

// A cell's sort key, read once per sort: its moment when it reads as one, and its first characters packed into a
// number that orders as the text does (folded for the sort that ignores letter case), so that most comparisons
// never look at the text. `packed` holds only when those characters are plain (no surrogate, no NUL).
struct CellKey {
    qint64 moment = 0;
    quint64 prefix = 0;
    bool hasMoment = false;
    bool packed = false;
};

CellKey keyOf(QStringView text, bool dates) {
    CellKey k;
    if (dates) {
        if (const auto m = momentOf(text)) {
            k.moment = *m;
            k.hasMoment = true;
        }
    }
    k.packed = true;
    for (qsizetype i = 0; i < 4; ++i) {
        char32_t c = 0;
        if (i < text.size()) {
            const QChar q = text[i];
            if (q.isSurrogate() || q.isNull()) {
                k.packed = false;
                break;
            }
            c = dates ? QChar::toCaseFolded(char32_t(q.unicode())) : char32_t(q.unicode());
            if (c > 0xFFFF || c == 0) {
                k.packed = false;
                break;
            }
        }
        k.prefix = (k.prefix << 16) | c;
    }
    return k;
}

// One key column as a sort reads it: the cells (views into the key text the sort holds) and their keys.
struct KeyColumn {
    std::vector<QStringView> cells;
    std::vector<CellKey> keys;
    bool dates = false;
    bool descending = false;
};

int compareKeys(const KeyColumn& k, int a, int b) {
    const CellKey& x = k.keys[std::size_t(a)];
    const CellKey& y = k.keys[std::size_t(b)];
    if (k.dates && x.hasMoment && y.hasMoment) return x.moment < y.moment ? -1 : (x.moment > y.moment ? 1 : 0);
    if (x.packed && y.packed && x.prefix != y.prefix) return x.prefix < y.prefix ? -1 : 1;
    return k.cells[std::size_t(a)].compare(k.cells[std::size_t(b)], k.dates ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// The order of the rows by the key columns (the old index of each new row); equal rows keep their order.
std::vector<int> sortedOrder(std::vector<KeyColumn>& keys, int n) {
    for (KeyColumn& k : keys) {
        k.keys.resize(std::size_t(n));
        for (int r = 0; r < n; ++r) k.keys[std::size_t(r)] = keyOf(k.cells[std::size_t(r)], k.dates);
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        for (const KeyColumn& k : keys) {
            int c = compareKeys(k, a, b);
            if (k.descending) c = -c;
            if (c != 0) return c < 0;
        }
        return false;
    });
    return order;
}

}  // namespace

ZorSGrid::ZorSGrid(QWidget* parent) : QTableView(parent), model_(new ZorSGridModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit HeaderClick(section + 1); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit DblClick(i.row() + 1, i.column() + 1); });
}

ZorSGrid::~ZorSGrid() = default;

void ZorSGrid::setRedraw(bool on) {
    redraw_ = on;
    setUpdatesEnabled(on);
    if (on) viewport()->update();
}

int ZorSGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void ZorSGrid::setDefaultRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(std::max(1, pixels)); }

void ZorSGrid::AddColumn(const QString& key, const QString& header, Qt::Alignment alignment, int iconIndex,
                         int width) {
    model_->addColumn({key, header, alignment, iconIndex});
    setColumnWidth(model_->columnCount() - 1, width);
}

int ZorSGrid::Cols() const { return model_->columnCount(); }

QString ZorSGrid::ColumnKey(int column) const {
    if (column < 1 || column > Cols()) return {};
    return model_->columns()[column - 1].key;
}

int ZorSGrid::ColumnIndex(const QString& key) const {
    const auto& columns = model_->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].key.compare(key, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

void ZorSGrid::ClearRows() { model_->clearRows(); }

int ZorSGrid::AddRow() {
    model_->appendRows(QList<QStringList>{QStringList()});
    return Rows();
}

void ZorSGrid::AppendRows(const QList<QStringList>& rows) { model_->appendRows(rows); }

void ZorSGrid::AppendRows(ZorSGridRows&& rows) { model_->appendRows(std::move(rows.rows_)); }

void ZorSGrid::ReserveRows(int rows) { model_->reserve(rows); }

void ZorSGrid::RemoveRow(int row) { model_->removeRowAt(row - 1); }

int ZorSGrid::Rows() const { return model_->rowCount(); }

int ZorSGrid::FindRow(const std::function<bool(int row)>& matches, int hint) const {
    if (hint >= 1 && hint <= Rows() && matches(hint)) return hint;
    for (int row = 1; row <= Rows(); ++row)
        if (matches(row)) return row;
    return 0;
}

QString ZorSGrid::CellText(int row, int column) const {
    if (column < 1 || column > Cols()) return {};
    return model_->cell(row - 1, column - 1);
}

void ZorSGrid::setCellText(int row, int column, const QString& text) { model_->setCell(row - 1, column - 1, text); }

void ZorSGrid::ClearSortKeys() { sortKeys_.clear(); }

void ZorSGrid::AddSortKey(int column, int order, int type) { sortKeys_.append({column, order, type}); }

void ZorSGrid::Refresh() {
    ++sortRun_;
    sorting_ = false;
    std::vector<int> columns;   // the key columns, from 0
    std::vector<KeyColumn> keys;
    for (const SortKey& k : sortKeys_) {
        if (k.column < 1 || k.column > Cols()) continue;
        KeyColumn c;
        c.dates = k.type == SortDateTimeText;
        c.descending = k.order == SortDescending;
        keys.push_back(std::move(c));
        columns.push_back(k.column - 1);
    }
    if (!keys.empty()) {
        // The key cells, copied one after another into one text the sort holds: it reads nothing the grid may
        // change meanwhile, and taking them costs one copy of the characters rather than a reference to every row.
        auto text = std::make_shared<QString>();
        const std::vector<ZorSGridRows::Row>& rows = model_->rows();
        const int n = int(rows.size());
        // One pass over the rows, which a large grid holds far apart in memory: each key cell copied as it is
        // found, where it starts kept, and the views into the text made once the text stops moving.
        std::vector<qsizetype> starts;   // where each key cell starts, column by column
        starts.reserve(std::size_t(n) * columns.size() + 1);
        for (int column : columns) {
            for (const ZorSGridRows::Row& r : rows) {
                starts.push_back(text->size());
                text->append(r.cell(column));
            }
        }
        starts.push_back(text->size());
        text->squeeze();
        const QStringView all(*text);
        for (std::size_t k = 0; k < columns.size(); ++k) {
            std::vector<QStringView>& cells = keys[k].cells;
            cells.reserve(std::size_t(n));
            for (std::size_t at = k * std::size_t(n); at < (k + 1) * std::size_t(n); ++at)
                cells.push_back(all.sliced(starts[at], starts[at + 1] - starts[at]));
        }
        if (n < WorkerSortRows) {
            model_->reorder(sortedOrder(keys, n));
        } else {
            sorting_ = true;
            const quint64 run = sortRun_;
            const quint64 shape = model_->shape;
            QPointer<ZorSGrid> self(this);
            // The key text and the keys stay with the worker and go there; only the order comes back.
            QThreadPool::globalInstance()->start([self, run, shape, n, text, keys = std::move(keys)]() mutable {
                auto order = std::make_shared<std::vector<int>>(sortedOrder(keys, n));
                keys = {};
                text.reset();
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, run, shape, order] {
                        if (!self || run != self->sortRun_) return;
                        self->sorting_ = false;
                        // Rows added or removed since: this order is of rows that are no longer all there.
                        if (shape == self->model_->shape) self->model_->reorder(*order);
                        self->viewport()->update();
                        emit self->Sorted();
                    },
                    Qt::QueuedConnection);
            });
        }
    }
    viewport()->update();
}

bool ZorSGrid::Sorting() const { return sorting_; }

void ZorSGrid::setEditable(bool on) {
    editable_ = on;
    model_->editable = on;
    setEditTriggers(on ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

int ZorSGrid::CompareDateTimeText(const QString& a, const QString& b) {
    const auto x = momentOf(a);
    const auto y = momentOf(b);
    if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
    return QString::compare(a, b, Qt::CaseInsensitive);
}

}  // namespace platform
