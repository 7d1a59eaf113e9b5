#include "ContactTable.h"

void ContactTable::resize(int rows) { rows_.resize(std::max(rows, 0)); }

QString ContactTable::cell(int row, int column) const {
    if (row < 1 || row > rows() || column < 1 || column > Columns) return QString();
    return rows_[row - 1][column - 1];
}

void ContactTable::setCell(int row, int column, const QString& value) {
    if (row < 1 || row > rows() || column < 1 || column > Columns) return;
    rows_[row - 1][column - 1] = value;
}

int ContactTable::find(const QString& emailAddress, Qt::CaseSensitivity cs) const {
    for (int r = 0; r < rows(); ++r)
        if (rows_[r][0].compare(emailAddress, cs) == 0) return r + 1;
    return 0;
}

int ContactTable::append(const QString& emailAddress) {
    if (rows() >= MaxRows) return 0;
    rows_.append(std::array<QString, Columns>{});
    rows_.last()[0] = emailAddress;
    return rows();
}
