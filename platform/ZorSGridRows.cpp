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

// A text of its own for a row, exactly its size.
template <typename Cells, typename EachPiece>
std::shared_ptr<char16_t[]> alone(int n, const Cells& cells, EachPiece eachPiece) {
    std::shared_ptr<char16_t[]> text(new char16_t[std::size_t(unitsOf(n, cells, eachPiece))]);
    write(text.get(), n, cells, eachPiece);
    return text;
}

}  // namespace

ZorSGridRows::Row ZorSGridRows::Row::fromCells(const QStringList& cells, int most) {
    const int n = int(std::min<std::size_t>({std::size_t(cells.size()), std::size_t(std::max(most, 0)), MostCells}));
    std::shared_ptr<const char16_t[]> text = alone(n, cells, wholeText);
    return Row(text, text.get());
}

ZorSGridRows::Row ZorSGridRows::Row::fromPieces(Pieces cells) {
    std::shared_ptr<const char16_t[]> text = alone(int(std::min(cells.size(), MostCells)), cells, piecesOf);
    return Row(text, text.get());
}

std::pair<char16_t*, ZorSGridRows::Row> ZorSGridRows::Maker::room(qsizetype units) {
    if (!block_ || size_ - used_ < units) {
        // A row longer than a text gets one of its own size.
        size_ = std::max(units, BlockUnits);
        block_.reset(new char16_t[std::size_t(size_)]);
        used_ = 0;
    }
    char16_t* out = block_.get() + used_;
    used_ += units;
    return {out, Row(block_, out)};
}

ZorSGridRows::Row ZorSGridRows::Maker::make(Pieces cells) {
    const int n = int(std::min(cells.size(), MostCells));
    auto [out, row] = room(unitsOf(n, cells, piecesOf));
    write(out, n, cells, piecesOf);
    return row;
}

ZorSGridRows::Row ZorSGridRows::Maker::make(std::span<const QStringView> cells) {
    const int n = int(std::min(cells.size(), MostCells));
    auto [out, row] = room(unitsOf(n, cells, oneView));
    write(out, n, cells, oneView);
    return row;
}

}  // namespace platform
