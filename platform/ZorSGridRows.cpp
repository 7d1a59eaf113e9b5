#include "ZorSGridRows.h"

#include <algorithm>

namespace platform {

ZorSGridRows::Row ZorSGridRows::Row::sized(int count, qsizetype length) {
    Row r;
    if (count <= 0) return r;
    r.text = QString(1 + 2 * qsizetype(count) + length, Qt::Uninitialized);   // no room to grow: rows stay as made
    r.text[0] = QChar(char16_t(count));
    return r;
}

ZorSGridRows::Row ZorSGridRows::Row::fromCells(const QStringList& cells, int most) {
    // A row holds as many cells as one unit can count; a grid has far fewer columns.
    const int n = int(std::min<qsizetype>({cells.size(), std::max(most, 0), 0xFFFF}));
    qsizetype length = 0;
    for (int i = 0; i < n; ++i) length += cells[i].size();
    Row r = sized(n, length);
    QChar* out = r.text.data() + 1 + 2 * qsizetype(n);
    qsizetype at = 0;
    for (int i = 0; i < n; ++i) {
        std::copy_n(cells[i].constData(), cells[i].size(), out + at);
        at += cells[i].size();
        r.setEnd(i, at);
    }
    return r;
}

ZorSGridRows::Row ZorSGridRows::Row::fromPieces(std::initializer_list<std::initializer_list<QStringView>> cells) {
    const int n = int(std::min<std::size_t>(cells.size(), 0xFFFF));
    qsizetype length = 0;
    int i = 0;
    for (const auto& cell : cells) {
        if (i++ == n) break;
        for (QStringView piece : cell) length += piece.size();
    }
    // Written once at its size: one allocation for the whole row.
    Row r = Row::sized(n, length);
    QChar* out = r.text.data() + 1 + 2 * qsizetype(n);
    qsizetype at = 0;
    i = 0;
    for (const auto& cell : cells) {
        if (i == n) break;
        for (QStringView piece : cell) {
            std::copy_n(piece.data(), piece.size(), out + at);
            at += piece.size();
        }
        r.setEnd(i++, at);
    }
    return r;
}

ZorSGridRows::Row ZorSGridRows::Row::fromText(QString text) {
    Row r{std::move(text)};
    // Its head must fit and its cells end in order within it: a grid reads cells by these ends alone.
    const int n = r.cells();
    const qsizetype data = 1 + 2 * qsizetype(n);
    bool whole = r.text.size() >= data;
    for (int i = 0; whole && i < n; ++i)
        whole = r.endOf(i) >= (i == 0 ? 0 : r.endOf(i - 1)) && r.endOf(i) <= r.text.size() - data;
    if (!whole) r.text.clear();
    return r;
}

}  // namespace platform
