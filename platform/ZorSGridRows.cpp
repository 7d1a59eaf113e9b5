#include "ZorSGridRows.h"

#include <algorithm>

namespace platform {

namespace {

// A row holds as many cells as one unit can count; a grid has far fewer columns.
constexpr std::size_t MostCells = 0xFFFF;
// The units of a text that rows are made in, one after another (64 KB).
constexpr qsizetype BlockUnits = 32 * 1024;

// Writes a row of `n` cells into `out`: the count, the ends, then each cell from its pieces.
template <typename Cells, typename EachPiece>
void write(char16_t* out, int n, const Cells& cells, EachPiece eachPiece) {
    out[0] = char16_t(n);
    char16_t* data = out + 1 + 2 * qsizetype(n);
    qsizetype at = 0;
    int i = 0;
    for (const auto& cell : cells) {
        if (i == n) break;
        eachPiece(cell, [&](QStringView piece) {
            std::copy_n(piece.utf16(), piece.size(), data + at);
            at += piece.size();
        });
        out[1 + 2 * i] = char16_t(quint32(at) >> 16);
        out[2 + 2 * i] = char16_t(quint32(at) & 0xFFFF);
        ++i;
    }
}

template <typename Cells, typename EachPiece>
qsizetype unitsOf(int n, const Cells& cells, EachPiece eachPiece) {
    qsizetype length = 0;
    int i = 0;
    for (const auto& cell : cells) {
        if (i++ == n) break;
        eachPiece(cell, [&](QStringView piece) { length += piece.size(); });
    }
    return 1 + 2 * qsizetype(n) + length;
}

const auto piecesOf = [](const std::initializer_list<QStringView>& cell, auto each) {
    for (QStringView piece : cell) each(piece);
};
const auto wholeText = [](const QString& cell, auto each) { each(QStringView(cell)); };
const auto oneView = [](QStringView cell, auto each) { each(cell); };

// A row with a text of its own, exactly its size.
template <typename Cells, typename EachPiece>
ZorSGridRows::Row alone(int n, const Cells& cells, EachPiece eachPiece) {
    ZorSGridRows::Row r;
    const qsizetype units = unitsOf(n, cells, eachPiece);
    std::shared_ptr<char16_t[]> text(new char16_t[std::size_t(units)]);
    write(text.get(), n, cells, eachPiece);
    r.head = text.get();
    r.block = std::move(text);
    return r;
}

}  // namespace

ZorSGridRows::Row ZorSGridRows::Row::fromCells(const QStringList& cells, int most) {
    const int n = int(std::min<std::size_t>({std::size_t(cells.size()), std::size_t(std::max(most, 0)), MostCells}));
    return alone(n, cells, wholeText);
}

ZorSGridRows::Row ZorSGridRows::Row::fromPieces(Pieces cells) {
    return alone(int(std::min(cells.size(), MostCells)), cells, piecesOf);
}

char16_t* ZorSGridRows::Maker::room(qsizetype units, Row& row) {
    if (!block_ || size_ - used_ < units) {
        // A row longer than a text gets one of its own size.
        size_ = std::max(units, BlockUnits);
        block_.reset(new char16_t[std::size_t(size_)]);
        used_ = 0;
    }
    char16_t* out = block_.get() + used_;
    used_ += units;
    row.block = block_;
    row.head = out;
    return out;
}

ZorSGridRows::Row ZorSGridRows::Maker::make(Pieces cells) {
    Row r;
    const int n = int(std::min(cells.size(), MostCells));
    write(room(unitsOf(n, cells, piecesOf), r), n, cells, piecesOf);
    return r;
}

ZorSGridRows::Row ZorSGridRows::Maker::make(std::span<const QStringView> cells) {
    Row r;
    const int n = int(std::min(cells.size(), MostCells));
    write(room(unitsOf(n, cells, oneView), r), n, cells, oneView);
    return r;
}

}  // namespace platform
