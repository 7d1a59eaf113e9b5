#include "LineCutter.h"

QStringList LineCutter::feed(const QString& chunk) {
    QStringList lines;
    // With no tail waiting the chunk is cut as it came, shared rather than copied.
    const QString text = pending_.isEmpty() ? chunk : pending_ + chunk;
    pending_.clear();
    const QStringView all(text);
    qsizetype start = 0;
    const qsizetype n = all.size();
    constexpr QChar LF = u'\n';
    for (qsizetype i = all.indexOf(LF); i >= 0; i = all.indexOf(LF, i + 1)) {
        const bool afterCR = i > 0 && all[i - 1] == u'\r';
        if (afterCR && i != n - 1) continue;   // CR LF inside a chunk belongs to the line
        if (discarding_) {
            discarding_ = false;
        } else {
            lines.append(text.mid(start, i - start));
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
