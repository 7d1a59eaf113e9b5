#include "platform/Win1252.h"

#include <array>

namespace platform {

namespace {

// Bytes 0x80-0x9F; the five the code page leaves undefined map to the C1 control of the same
// number, so every byte survives a round trip.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDecodeTable() {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
    for (int i = 0; i < 32; ++i) t[0x80 + i] = kHigh[i];
    return t;
}
constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

char encodeOther(char16_t c) {
    // Below U+0100 everything but 0x80-0x9F is the byte itself; there only the undefined five are.
    if (c < 0x100) {
        if (c < 0x80 || c >= 0xA0) return static_cast<char>(c);
        return (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) ? static_cast<char>(c) : '?';
    }
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray toWire(const QString& text) {
    const qsizetype n = text.size();
    QByteArray out(n, Qt::Uninitialized);
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    char* dst = out.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            dst[o++] = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            dst[o++] = '?';   // one character outside the code page, one '?'
            ++i;
        } else {
            dst[o++] = encodeOther(c);
        }
    }
    out.truncate(o);
    return out;
}

QString fromWire(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    QString out(n, Qt::Uninitialized);
    const unsigned char* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n; ++i) dst[i] = kDecode[src[i]];
    return out;
}

}  // namespace platform
