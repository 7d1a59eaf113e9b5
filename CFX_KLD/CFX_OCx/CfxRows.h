#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A table of rows as a multi-line reply carries them, read as the system reads its tables: (column, row), both
// from 1. Rows are kept by their number as they come, in any order, without a size fixed in advance; a cell that
// was never written reads as empty. Copies are cheap and independent: a handler that receives one keeps its rows
// whatever arrives later.
class CfxRows {
public:
    QString operator()(int column, int row) const;
    // Columns from 1: columns[0] is column 1.
    void setRow(int row, const QStringList& columns);
    void setCell(int column, int row, const QString& value);
    QStringList row(int row) const { return rows_.value(row); }
    bool hasRow(int row) const { return rows_.contains(row); }
    QList<int> rowNumbers() const { return rows_.keys(); }
    // The numbers of the rows that came, from 1 up to the count a reply gives, in order: what a list shows,
    // however large the count read from the wire and whatever rows were left out.
    QList<int> rowsUpTo(int count) const;
    int rowCount() const { return int(rows_.size()); }
    void clear() { rows_.clear(); }
    bool operator==(const CfxRows& other) const = default;

private:
    QMap<int, QStringList> rows_;
};
