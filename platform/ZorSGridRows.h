#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <initializer_list>
#include <vector>

namespace platform {

// Rows on their way into a grid, in the form the grid keeps them: each row one text with its cells one after
// another and where each cell ends, so that a list of any length costs one string per row.
class ZorSGridRows {
public:
    struct Row {
        QString text;
        QVarLengthArray<quint32, 8> ends;   // where each cell ends in text

        int cells() const { return int(ends.size()); }
        // Cell i (from 0); empty past the last.
        QStringView cell(int i) const {
            if (i < 0 || i >= ends.size()) return {};
            const quint32 start = i == 0 ? 0 : ends[i - 1];
            return QStringView(text).sliced(start, ends[i] - start);
        }
        static Row fromCells(const QStringList& cells, int most);
    };

    void reserve(qsizetype rows) { rows_.reserve(std::size_t(rows)); }
    // A row of cells, each written from one or more pieces: {{a}, {b, u"<", c, u">"}} has the cells a and b<c>.
    void addRow(std::initializer_list<std::initializer_list<QStringView>> cells);
    void addRow(const QStringList& cells) { rows_.push_back(Row::fromCells(cells, int(cells.size()))); }
    qsizetype size() const { return qsizetype(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

private:
    friend class ZorSGrid;
    std::vector<Row> rows_;
};

}  // namespace platform
