#include "LineCutter.h"

#include "FieldArray.h"

QStringList LineCutter::feed(const QString& chunk) {
    // With no tail waiting the chunk is cut as it came, shared rather than copied.
    const QString text = pending_.isEmpty() ? chunk : pending_ + chunk;
    pending_.clear();
    const qsizetype n = text.size();
    // Every line feed found first, so that the list is made once at its size.
    FieldArray::Positions feeds;
    FieldArray::findAll(text, u'\n', feeds);
    QStringList lines;
    lines.reserve(feeds.size());
    qsizetype start = 0;
    for (const qsizetype i : feeds) {
        const bool afterCR = i > 0 && text[i - 1] == u'\r';
        if (afterCR && i != n - 1) continue;   // CR LF inside a chunk belongs to the line
        if (discarding_) {
            discarding_ = false;
        } else {
            lines.append(QString(text.constData() + start, i - start));
        }
        start = i + 1;
    }
    if (start < n) {
        if (discarding_) return lines;
        pending_ = text.mid(start);
        if (pending_.size() > MaxPending) {   // a line this long is no server line: drop it up to its end
            pending_.clear();
            discarding_ = true;
        }
    }
    return lines;
}
