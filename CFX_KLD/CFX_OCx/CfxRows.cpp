/*
 * Keeps a table's rows in two stores behind one shared pointer: a vector for wire rows and a map
 * for rows the program writes. A row number is held in one store at most, which is why both
 * setters remove the old row before adding the new one. Changes go through own(), which parts the
 * table from its copies first, except in takeRow, which leaves a shared table as it is.
 */
#include "CfxRows.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

qsizetype sizeOf(const QStringList& cells) {
    qsizetype n = 0;
    for (const QString& c : cells) n += c.size();
    return n;
}

QStringList cellsOf(const CfxRows::Row& r) {
    QStringList cells;
    cells.reserve(r.cells());
    for (int i = 0; i < r.cells(); ++i) cells << r.cell(i).toString();
    return cells;
}

}  // namespace

CfxRows::Data& CfxRows::own() {
    if (!d_) d_ = std::make_shared<Data>();
    else if (d_.use_count() > 1) d_ = std::make_shared<Data>(*d_);   // a copy keeps the rows it had
    return *d_;
}

// Call own() first: this uses d_ without a test and would otherwise change the copies too. The
// text total is left as it was.
void CfxRows::forget(int row) {
    Data& d = *d_;
    if (row >= 1 && std::size_t(row) <= d.rows.size() && !d.rows[row - 1].isNull()) {
        d.rows[row - 1] = Row();
        --d.present;
    } else if (const auto it = d.whole.constFind(row); it != d.whole.cend()) {
        d.whole.erase(it);
        --d.present;
    }
}

QStringView CfxRows::cell(int col, int row) const {
    if (!d_ || col < 1) return {};
    if (row >= 1 && std::size_t(row) <= d_->rows.size() && !d_->rows[row - 1].isNull())
        return d_->rows[row - 1].cell(col - 1);
    const auto it = d_->whole.constFind(row);
    if (it == d_->whole.cend() || col > it->size()) return {};
    return it->at(col - 1);
}

CfxRows::Row CfxRows::takeRow(int row) {
    if (!d_ || row < 1 || std::size_t(row) > d_->rows.size()) return {};
    if (d_.use_count() > 1) return d_->rows[row - 1];   // shares the row's text, copies none of it
    // The null row left behind means "no row", so present drops only if one was there.
    Row r = std::exchange(d_->rows[row - 1], Row());
    if (!r.isNull()) --d_->present;
    return r;
}

void CfxRows::setRow(int row, const QStringList& columns) {
    Data& d = own();
    forget(row);
    d.whole.insert(row, columns);
    d.text += sizeOf(columns);
    ++d.present;
}

void CfxRows::setRow(int row, Row made) {
    if (row < 1) return setRow(row, cellsOf(made));
    Data& d = own();
    forget(row);
    // The vector reaches up to the row number: a first row 500 makes 499 null places before it.
    // The caller must therefore bound the number, as the reply code in ZorCfx does.
    if (std::size_t(row) > d.rows.size()) d.rows.resize(std::size_t(row));
    if (made.isNull()) made = Row::fromPieces({});   // a null row marks no row: this one has no cells
    d.text += made.units();
    d.rows[row - 1] = std::move(made);
    ++d.present;
}

void CfxRows::reserve(int rows) {
    if (rows > 0) own().rows.reserve(std::size_t(rows));
}

void CfxRows::setCell(int col, int row, const QString& value) {
    if (col < 1) return;
    // A wire row is turned into strings here and moves to the map. Setting column 3 of a one-cell
    // row gives that cell, an empty one and the value.
    QStringList cells = this->row(row);
    while (cells.size() < col) cells.append(QString());
    cells[col - 1] = value;
    setRow(row, cells);
}

QStringList CfxRows::row(int row) const {
    if (!d_) return {};
    if (row >= 1 && std::size_t(row) <= d_->rows.size() && !d_->rows[row - 1].isNull())
        return cellsOf(d_->rows[row - 1]);
    return d_->whole.value(row);
}

bool CfxRows::hasRow(int row) const {
    if (!d_) return false;
    if (row >= 1 && std::size_t(row) <= d_->rows.size() && !d_->rows[row - 1].isNull()) return true;
    return d_->whole.contains(row);
}

QList<int> CfxRows::rowNumbers() const { return rowsUpTo(std::numeric_limits<int>::max(), true); }

QList<int> CfxRows::rowsUpTo(int count) const { return rowsUpTo(count, false); }

QList<int> CfxRows::rowsUpTo(int count, bool fromAny) const {
    QList<int> numbers;
    if (!d_) return numbers;
    numbers.reserve(std::min<qsizetype>(d_->present, std::max(count, 0)));
    for (auto it = fromAny ? d_->whole.cbegin() : d_->whole.lowerBound(1); it != d_->whole.cend() && it.key() <= count;
         ++it)
        numbers << it.key();
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const std::size_t last = std::min(d_->rows.size(), std::size_t(std::max(count, 0)));
    for (std::size_t i = 0; i < last; ++i)
        if (!d_->rows[i].isNull()) numbers << int(i + 1);
    // Each store gives its numbers in order, but one after the other: 2 from the map, then 1 and 3
    // from the vector. Sorting is needed only when the map holds something.
    if (!d_->whole.isEmpty()) std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool CfxRows::operator==(const CfxRows& other) const {
    const QList<int> numbers = rowNumbers();
    if (numbers != other.rowNumbers()) return false;
    // Rows are compared as texts, so the store does not matter, but an extra empty cell at the end
    // makes two rows differ.
    for (int n : numbers)
        if (row(n) != other.row(n)) return false;
    return true;
}
