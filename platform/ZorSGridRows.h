#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

// Rows on their way into a grid, in the form the grid keeps them: each row one text with its cells one after
// another and where each cell ends, so that a list of any length costs one string per row.
class ZorSGridRows {
public:
    struct Row {
        // The number of cells, then where each cell ends (two units each), then the cells: one string for the
        // whole row, so that a row moves as a pointer does.
        QString text;

        int cells() const { return text.isEmpty() ? 0 : int(text[0].unicode()); }
        // Cell i (from 0); empty past the last.
        QStringView cell(int i) const {
            if (i < 0 || i >= cells()) return {};
            const qsizetype data = 1 + 2 * qsizetype(cells());
            const qsizetype start = i == 0 ? 0 : endOf(i - 1);
            return QStringView(text).sliced(data + start, endOf(i) - start);
        }
        static Row fromCells(const QStringList& cells, int most);
        // A row of cells, each written from one or more pieces: {{a}, {b, u"<", c, u">"}} has the cells a and b<c>.
        static Row fromPieces(std::initializer_list<std::initializer_list<QStringView>> cells);
        // A row kept as its text (the text of a row made above, handed on without a copy); a text that is not one
        // is an empty row.
        static Row fromText(QString text);

    private:
        friend class ZorSGridRows;
        qsizetype endOf(int i) const {
            return qsizetype(quint32(text[1 + 2 * i].unicode()) << 16 | text[2 + 2 * i].unicode());
        }
        // A row of `count` cells whose data is `length` units long, its head written and its cells left to fill.
        static Row sized(int count, qsizetype length);
        void setEnd(int i, qsizetype end) {
            text[1 + 2 * i] = QChar(char16_t(quint32(end) >> 16));
            text[2 + 2 * i] = QChar(char16_t(quint32(end) & 0xFFFF));
        }
    };

    void reserve(qsizetype rows) { rows_.reserve(std::size_t(rows)); }
    // A row of cells, each written from one or more pieces (Row::fromPieces).
    void addRow(std::initializer_list<std::initializer_list<QStringView>> cells) {
        rows_.push_back(Row::fromPieces(cells));
    }
    void addRow(Row row) { rows_.push_back(std::move(row)); }
    void addRow(const QStringList& cells) { rows_.push_back(Row::fromCells(cells, int(cells.size()))); }
    qsizetype size() const { return qsizetype(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

private:
    friend class ZorSGrid;
    std::vector<Row> rows_;
};

}  // namespace platform
