#include "ZorSGridRows.h"

#include <algorithm>

namespace platform {

ZorSGridRows::Row ZorSGridRows::Row::fromCells(const QStringList& cells, int most) {
    Row r;
    const qsizetype n = std::min<qsizetype>(cells.size(), std::max(most, 0));
    qsizetype length = 0;
    for (qsizetype i = 0; i < n; ++i) length += cells[i].size();
    r.text.reserve(length);
    for (qsizetype i = 0; i < n; ++i) {
        r.text += cells[i];
        r.ends.append(quint32(r.text.size()));
    }
    return r;
}

void ZorSGridRows::addRow(std::initializer_list<std::initializer_list<QStringView>> cells) {
    Row r;
    qsizetype length = 0;
    for (const auto& cell : cells)
        for (QStringView piece : cell) length += piece.size();
    // Written once at its size: one allocation for the whole row.
    r.text.resize(length);
    QChar* out = r.text.data();
    qsizetype at = 0;
    for (const auto& cell : cells) {
        for (QStringView piece : cell) {
            std::copy_n(piece.data(), piece.size(), out + at);
            at += piece.size();
        }
        r.ends.append(quint32(at));
    }
    rows_.push_back(std::move(r));
}

}  // namespace platform
