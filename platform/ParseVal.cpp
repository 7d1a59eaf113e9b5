#include "platform/ParseVal.h"

#include <cmath>

namespace platform {

namespace {
// Most numbers on the wire are a few plain digits, perhaps signed: read straight, they give what the full
// reading below gives (up to 15 digits a double holds them exactly).
std::optional<double> plainDecimal(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    if (text.size() - i < 1 || text.size() - i > 15) return std::nullopt;
    quint64 v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -double(v) : double(v);
}

bool isDecimalDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int digitIn(QChar c, int base) {
    const QChar u = c.toUpper();
    int d = -1;
    if (isDecimalDigit(u))
        d = u.unicode() - u'0';
    else if (u >= QLatin1Char('A') && u <= QLatin1Char('F'))
        d = u.unicode() - u'A' + 10;
    return d < base ? d : -1;
}

// A number read as the system's Val reads it: blanks, tabs and line feeds are skipped anywhere, reading
// stops at the first character that cannot go on with the number, text without a number is 0, and
// "&H" / "&O" start hexadecimal / octal. Nothing when the number is too large to hold.
}  // namespace

std::optional<double> ParseVal(QStringView text) {
    if (const auto plain = plainDecimal(text)) return plain;
    QString s;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s += c;

    const QChar radix = s.size() >= 2 && s[0] == QLatin1Char('&') ? s[1].toUpper() : QChar();
    if (radix == QLatin1Char('H') || radix == QLatin1Char('O')) {
        const int base = radix == QLatin1Char('H') ? 16 : 8;
        quint64 v = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const int d = digitIn(s[i], base);
            if (d < 0) break;
            v = v * static_cast<quint64>(base) + static_cast<quint64>(d);
            if (v > 0xFFFFFFFFu) return std::nullopt;
        }
        // Such a literal is a signed 16-bit number when it fits 16 bits, else a signed 32-bit one ("&HFFFF" is -1).
        if (v <= 0xFFFFu) return static_cast<double>(static_cast<qint16>(static_cast<quint16>(v)));
        return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
    }

    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    for (; i < s.size() && isDecimalDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == QLatin1Char('.'))
        for (++i; i < s.size() && isDecimalDigit(s[i]); ++i) ++digits;
    if (digits == 0) return 0.0;
    QString number = s.left(i);
    // An exponent counts only when digits follow it; "D" marks one as "E" does.
    if (i < s.size() && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
        const qsizetype expStart = j;
        while (j < s.size() && isDecimalDigit(s[j])) ++j;
        if (j > expStart) number += QLatin1Char('E') + s.mid(i + 1, j - i - 1);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);  // QString reads in the C locale whatever the user's locale
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace platform
