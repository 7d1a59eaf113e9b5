#include "LineCutter.h"

#include <algorithm>

#include "FieldArray.h"

namespace {

// A line written into the string in `slot` when no one else holds that string and it is about the right size
// (so nothing is allocated for it), else into a new string.
void writeLine(QString& slot, const QChar* from, qsizetype length) {
    if (slot.isDetached() && slot.capacity() >= length && slot.capacity() <= 2 * length + 64) {
        slot.resize(length);
        std::copy_n(from, length, slot.data());
    } else {
        slot = QString(from, length);
    }
}

}  // namespace

QStringList LineCutter::feed(const QString& chunk) {
    // With no tail waiting the chunk is cut as it came, shared rather than copied.
    const QString text = pending_.isEmpty() ? chunk : pending_ + chunk;
    pending_.clear();
    const qsizetype n = text.size();
    // Every line feed found first, so that the list is made once at its size.
    FieldArray::Positions feeds;
    FieldArray::findAll(text, u'\n', feeds);
    // Each line is written into a string of the pool, which the list handed out shares: a string its taker has
    // let go since is written over, one it still holds stays as it was.
    QStringList lines;
    lines.reserve(feeds.size());
    qsizetype start = 0;
    for (const qsizetype i : feeds) {
        const bool afterCR = i > 0 && text[i - 1] == u'\r';
        if (afterCR && i != n - 1) continue;   // CR LF inside a chunk belongs to the line
        if (discarding_) {
            discarding_ = false;
        } else {
            const qsizetype k = lines.size();
            if (k < pool_.size()) writeLine(pool_[k], text.constData() + start, i - start);
            else pool_.append(QString(text.constData() + start, i - start));
            lines.append(pool_[k]);
        }
        start = i + 1;
    }
    pool_.resize(lines.size());   // the pool holds no more than the lines just handed out
    if (start < n && !discarding_) {
        pending_ = text.mid(start);
        if (pending_.size() > MaxPending) {   // a line this long is no server line: drop it up to its end
            pending_.clear();
            discarding_ = true;
        }
    }
    return lines;
}
