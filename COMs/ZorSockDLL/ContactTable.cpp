#include "ContactTable.h"

namespace {

// Equal as QString::compare with letters' case ignored finds them: that folds one character at a time,
// so texts of different lengths never match, and an ASCII letter folds to its small letter. Anything
// beyond ASCII is left to Qt.
bool sameIgnoringCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0x80 || y >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t small = x | 0x20;
        if (small != (y | 0x20) || small < u'a' || small > u'z') return false;
    }
    return true;
}

}  // namespace

void ContactTable::resize(int rows) { rows_.resize(std::max(rows, 0)); }

QString ContactTable::cell(int row, int column) const {
    if (row < 1 || row > rows() || column < 1 || column > Columns) return QString();
    return rows_[row - 1][column - 1];
}

void ContactTable::setCell(int row, int column, const QString& value) {
    if (row < 1 || row > rows() || column < 1 || column > Columns) return;
    rows_[row - 1][column - 1] = value;
}

void ContactTable::setCell(int row, int column, QStringView value) {
    if (row < 1 || row > rows() || column < 1 || column > Columns) return;
    QString& cell = rows_[row - 1][column - 1];
    // A null view (a field the line lacks) gives a null string, an empty one an empty string.
    if (cell != value || cell.isNull() != value.isNull()) cell = value.toString();
}

int ContactTable::find(QStringView emailAddress, Qt::CaseSensitivity cs) const {
    for (int r = 0; r < rows(); ++r) {
        const QString& key = rows_[r][0];
        if (cs == Qt::CaseSensitive ? key == emailAddress : sameIgnoringCase(key, emailAddress)) return r + 1;
    }
    return 0;
}

int ContactTable::append(const QString& emailAddress) {
    if (rows() >= MaxRows) return 0;
    rows_.append(std::array<QString, Columns>{});
    rows_.last()[0] = emailAddress;
    return rows();
}
