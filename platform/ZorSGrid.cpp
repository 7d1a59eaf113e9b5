#include "ZorSGrid.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHeaderView>
#include <QRegularExpression>
#include <QVector>
#include <algorithm>
#include <numeric>
#include <optional>

namespace platform {

// The grid's rows as plain text: one list of cells per row, whatever the number of rows.
class ZorSGridModel : public QAbstractTableModel {
public:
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

    QString cell(int row, int column) const {
        if (row < 0 || row >= rows_.size()) return {};
        return rows_[row].value(column);
    }
    void setCell(int row, int column, const QString& text) {
        if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size()) return;
        QStringList& r = rows_[row];
        while (r.size() <= column) r.append(QString());
        r[column] = text;
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }

    void clearRows() {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    void appendRows(const QList<QStringList>& rows) {
        if (rows.isEmpty()) return;
        const int first = int(rows_.size());
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        for (const QStringList& r : rows) rows_.push_back(r.mid(0, columns_.size()));
        endInsertRows();
    }
    void removeRowAt(int row) {
        if (row < 0 || row >= rows_.size()) return;
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    }
    // Puts the rows into the given order (order[i] is the old index of the new row i).
    void reorder(const std::vector<int>& order) {
        emit layoutAboutToBeChanged();
        QVector<QStringList> sorted;
        sorted.reserve(rows_.size());
        for (int i : order) sorted.push_back(std::move(rows_[i]));
        rows_ = std::move(sorted);
        emit layoutChanged();
    }
    const QVector<QStringList>& rows() const { return rows_; }

    bool editable = false;

private:
    QVector<Column> columns_;
    QVector<QStringList> rows_;
};

namespace {

// Seconds from a fixed origin of a date, a time or both; a time alone falls on day 0.
std::optional<qint64> momentOf(const QString& text) {
    static const QRegularExpression form(
        R"(^\s*(?:(\d{1,2})/(\d{1,2})/(\d{4}|\d{2}))?\s*)"
        R"((?:(\d{1,2}):(\d{2})(?::(\d{2}))?\s*(?:([AaPp])\.?(?:[Mm]\.?)?)?)?\s*$)");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const bool hasDate = m.capturedLength(1) > 0;
    const bool hasTime = m.capturedLength(4) > 0;
    if (!hasDate && !hasTime) return std::nullopt;
    qint64 seconds = 0;
    if (hasDate) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) == 2) year += year < 30 ? 2000 : 1900;   // two-digit years as the desktop reads them
        const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
        if (!date.isValid()) return std::nullopt;
        seconds = date.toJulianDay() * 86400;
    }
    if (hasTime) {
        int hour = m.captured(4).toInt();
        const int minute = m.captured(5).toInt();
        const int second = m.captured(6).toInt();
        const QString half = m.captured(7).toLower();
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (half == "p" ? 12 : 0);
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        seconds += hour * 3600 + minute * 60 + second;
    }
    return seconds;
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
    model_->appendRows({QStringList()});
    return Rows();
}

void ZorSGrid::AppendRows(const QList<QStringList>& rows) { model_->appendRows(rows); }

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
    QList<SortKey> keys;
    for (const SortKey& k : sortKeys_)
        if (k.column >= 1 && k.column <= Cols()) keys.append(k);
    if (!keys.isEmpty()) {
        // Each cell of a key column is read once (a date-and-time reading is far dearer than a comparison).
        struct Cell {
            std::optional<qint64> moment;
            QString text;
        };
        const QVector<QStringList>& rows = model_->rows();
        const int n = int(rows.size());
        std::vector<std::vector<Cell>> cells(keys.size(), std::vector<Cell>(n));
        for (int k = 0; k < keys.size(); ++k)
            for (int r = 0; r < n; ++r) {
                Cell& c = cells[k][r];
                c.text = rows[r].value(keys[k].column - 1);
                if (keys[k].type == SortDateTimeText) c.moment = momentOf(c.text);
            }
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int k = 0; k < keys.size(); ++k) {
                const Cell& x = cells[k][a];
                const Cell& y = cells[k][b];
                int c;
                if (keys[k].type != SortDateTimeText)
                    c = QString::compare(x.text, y.text);
                else if (x.moment && y.moment)
                    c = *x.moment < *y.moment ? -1 : (*x.moment > *y.moment ? 1 : 0);
                else
                    c = QString::compare(x.text, y.text, Qt::CaseInsensitive);
                if (keys[k].order == SortDescending) c = -c;
                if (c != 0) return c < 0;
            }
            return false;
        });
        model_->reorder(order);
    }
    viewport()->update();
}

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
