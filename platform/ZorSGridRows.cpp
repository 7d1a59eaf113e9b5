#include "ZorSGridRows.h"

#include <algorithm>

namespace platform {

ZorSGridRows::Row ZorSGridRows::Row::sized(int count, qsizetype length) {
    Row r;
    if (count <= 0) return r;
    r.text.resize(1 + 2 * qsizetype(count) + length);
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

void ZorSGridRows::addRow(std::initializer_list<std::initializer_list<QStringView>> cells) {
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
    rows_.push_back(std::move(r));
}

}  // namespace platform
