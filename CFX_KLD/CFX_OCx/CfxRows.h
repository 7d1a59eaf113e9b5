#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

#include "platform/ZorSGridRows.h"

// A table of rows as a multi-line reply carries them, read as the system reads its tables: (column, row), both
// from 1. Rows are kept by their number as they come, in any order, without a size fixed in advance; a cell that
// was never written reads as empty. A row from the wire is kept as a grid keeps its rows (its columns its cells,
// or the cells its taker's form made of it), many rows to one text, so a large reply costs no string per row.
// Copies share the rows until one of them changes, so a table is handed on without copying its rows; a handler
// that receives one keeps its rows whatever arrives later.
class CfxRows {
public:
    using Row = platform::ZorSGridRows::Row;

    QString operator()(int column, int row) const { return cell(column, row).toString(); }
    // The cell without a copy: valid while this table (or a copy of it) lives unchanged.
    QStringView cell(int column, int row) const;
    // The row from the wire as this table keeps it, leaving the table: a reader that goes through a large table
    // once hands each row on as it goes. While a copy still shares the rows (the table an event was raised with,
    // until its handler returns), the row stays there too: parting them would copy every row of it. An empty row
    // for a row the program wrote, or none.
    Row takeRow(int row);
    // Columns from 1: columns[0] is column 1.
    void setRow(int row, const QStringList& columns);
    // A row from the wire, made for this table.
    void setRow(int row, Row made);
    void setCell(int column, int row, const QString& value);
    // Room for rows 1 to `rows` from the wire, so that a reply of a known size is not moved as it grows.
    void reserve(int rows);
    QStringList row(int row) const;
    bool hasRow(int row) const;
    QList<int> rowNumbers() const;
    // The numbers of the rows that came, from 1 up to the count a reply gives, in order: what a list shows,
    // however large the count read from the wire and whatever rows were left out.
    QList<int> rowsUpTo(int count) const;
    int rowCount() const { return d_ ? d_->present : 0; }
    // The characters of the rows written here, what a bound on a reply counts. A row from the wire that was
    // replaced still counts: it shares its text with the rows made with it.
    qsizetype textSize() const { return d_ ? d_->text : 0; }
    void clear() { d_.reset(); }
    bool operator==(const CfxRows& other) const;

private:
    struct Data {
        std::vector<Row> rows;         // rows from the wire by row number - 1; a null row is no row
        QMap<int, QStringList> whole;  // the rest: rows made by the program, and row numbers below 1
        int present = 0;
        qsizetype text = 0;
    };
    QList<int> rowsUpTo(int count, bool fromAny) const;
    Data& own();   // this table's rows, no longer shared with a copy
    void forget(int row);   // the row is no longer there

    std::shared_ptr<Data> d_;
};
