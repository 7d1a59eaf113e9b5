#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace platform {

// Rows on their way into a grid, in the form the grid keeps them: each row its cells one after another and where
// each cell ends, so that a list of any length costs no string per cell.
class ZorSGridRows {
public:
    // A row's cells: `cells` written from one or more pieces each ({{a}, {b, u"<", c, u">"}} has the cells a and
    // b<c>), or from whole texts.
    using Pieces = std::initializer_list<std::initializer_list<QStringView>>;

    class Maker;

    // A row keeps the text it stands in alive and moves as a pointer does. A row made by none of the ways below is
    // null: no row.
    class Row {
    public:
        bool isNull() const { return !head; }
        int cells() const { return head ? int(head[0]) : 0; }
        // Cell i (from 0); empty past the last.
        QStringView cell(int i) const {
            if (i < 0 || i >= cells()) return {};
            const qsizetype start = i == 0 ? 0 : endOf(i - 1);
            return QStringView(head + 1 + 2 * qsizetype(cells()) + start, endOf(i) - start);
        }
        // The units the row takes in its text.
        qsizetype units() const { return head ? 1 + 2 * qsizetype(cells()) + endOf(cells() - 1) : 0; }
        // A row with a text of its own.
        static Row fromCells(const QStringList& cells, int most);
        static Row fromPieces(Pieces cells);

    private:
        friend class Maker;
        Row(std::shared_ptr<const char16_t[]> text, const char16_t* at) : block(std::move(text)), head(at) {}
        qsizetype endOf(int i) const {
            return i < 0 ? 0 : qsizetype(quint32(head[1 + 2 * i]) << 16 | head[2 + 2 * i]);
        }

        // The text the row stands in, shared with the rows made with it (Maker), and where the row starts in it:
        // the number of cells, then where each cell ends (two units each), then the cells.
        std::shared_ptr<const char16_t[]> block;
        const char16_t* head = nullptr;

    public:
        Row() = default;
    };

    // Makes rows one after another in shared texts of some thousand units each, so that a long list costs an
    // allocation per text rather than one per row. A text goes once none of its rows is left.
    class Maker {
    public:
        Row make(Pieces cells);
        Row make(std::span<const QStringView> cells);

    private:
        // Room for a row of `units` in the current text (or a new one): where to write it, and the row.
        std::pair<char16_t*, Row> room(qsizetype units);
        std::shared_ptr<char16_t[]> block_;
        qsizetype used_ = 0;
        qsizetype size_ = 0;
    };

    void reserve(qsizetype rows) { rows_.reserve(std::size_t(rows)); }
    void addRow(Pieces cells) { rows_.push_back(Row::fromPieces(cells)); }
    void addRow(const QStringList& cells) { rows_.push_back(Row::fromCells(cells, int(cells.size()))); }
    void addRow(Row row) { rows_.push_back(std::move(row)); }
    qsizetype size() const { return qsizetype(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

private:
    friend class ZorSGrid;
    std::vector<Row> rows_;
};

}  // namespace platform
