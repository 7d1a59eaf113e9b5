#pragma once
#include <QStringView>
#include <array>
#include <cstddef>

// The least a receiver can do with a text: cut it into lines at LF and each line into fields closed by "|", as
// views into the text (at most 64 kept). Calls seen(fields, count) for every whole line and returns the text after
// the last LF. The benchmarks time it as the floor their real receive paths are compared with.
// Its inner loop is tight enough that where the code lands in the program changed the floor by half: started on a
// cache line, it reads the same whatever else the program holds.
template <typename Seen>
[[gnu::aligned(64)]] QStringView SplitLinesAndFields(QStringView text, Seen seen) {
    std::array<QStringView, 64> fields;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n')) {
        const QStringView line = text.first(end);
        text = text.sliced(end + 1);
        std::size_t count = 0;
        qsizetype start = 0;
        for (qsizetype i = 0; i < line.size() && count < fields.size(); ++i) {
            if (line[i] != u'|') continue;
            fields[count++] = line.sliced(start, i - start);
            start = i + 1;
        }
        seen(fields, count);
    }
    return text;
}
