#include "CfxRows.h"

QString CfxRows::operator()(int column, int row) const {
    const auto it = rows_.constFind(row);
    if (it == rows_.cend() || column < 1 || column > it->size()) return QString();
    return it->at(column - 1);
}

QList<int> CfxRows::rowsUpTo(int count) const {
    QList<int> numbers;
    for (auto it = rows_.lowerBound(1); it != rows_.cend() && it.key() <= count; ++it) numbers << it.key();
    return numbers;
}

void CfxRows::setRow(int row, const QStringList& columns) { rows_.insert(row, columns); }

void CfxRows::setCell(int column, int row, const QString& value) {
    if (column < 1) return;
    QStringList& r = rows_[row];
    while (r.size() < column) r.append(QString());
    r[column - 1] = value;
}
