/*
 * Turns numbers, addresses and byte strings into packet text and back, and cuts separated text
 * into a field table. Nothing is remembered between calls, so they may come in any order. Numbers
 * are written by the integer form of ToLittleEndianHex, which the decimal form and IPToHex also
 * end in, and are read back by FromLittleEndianHex from text or by NumberAt from raw bytes.
 * Malformed input raises no error but turns into zeros, empty text or -99, which callers must
 * expect.
 */
#include "modICQ20.h"

namespace modICQ20 {

namespace {

const char kDigits[] = "0123456789ABCDEF";

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    // Any other character counts as 0, so the pair "G1" reads as 1.
    return 0;
}

void split(const QString& text, QChar separator, FieldTable& fields) {
    // Index 500 must exist, hence a table of 500 entries or fewer is replaced. A larger one is
    // reused with its old contents, so callers cannot rely on unused entries being empty.
    if (fields.size() <= FieldTableSize) fields = NewFieldTable();
    qsizetype last = 0;
    int counter = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != separator) continue;
        ++counter;
        if (counter > FieldTableSize) return;
        // "a|b|" fills entries 1 and 2, while "a|b" fills only entry 1.
        fields[counter] = text.mid(last, i - last);
        last = i + 1;
    }
}

}  // namespace

FieldTable NewFieldTable() {
    FieldTable t;
    t.resize(FieldTableSize + 1);
    return t;
}

QString CharToHexPair(unsigned char c) {
    const QChar pair[2] = {QLatin1Char(kDigits[c >> 4]), QLatin1Char(kDigits[c & 0x0F])};
    return QString(pair, 2);
}

QString TextToHex(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) out += CharToHexPair(static_cast<unsigned char>(b));
    return out;
}

QByteArray HexToText(const QString& hex) {
    QByteArray out;
    out.reserve(hex.size() / 2);
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) out += HexPairToChar(hex.mid(i, 2));
    return out;
}

QByteArray HexPairToChar(const QString& pair) {
    if (pair.size() != 2) return QByteArrayLiteral("-99");
    return QByteArray(1, static_cast<char>(digitValue(pair.at(0)) * 16 + digitValue(pair.at(1))));
}

QString ToLittleEndianHex(const QString& decimal, int width) {
    bool ok = false;
    const qulonglong v = decimal.trimmed().toULongLong(&ok);
    // Only the low 32 bits are kept, so "4294967296" becomes 0, as does negative text, which fails
    // the unsigned conversion. With width 4, "1234567" (0x12D687) gives "87D61200".
    return ToLittleEndianHex(ok ? static_cast<qint64>(v & 0xFFFFFFFFULL) : 0, width);
}

QString ToLittleEndianHex(qint64 value, int width) {
    if (width != 1 && width != 2 && width != 4) return QString();
    quint64 v = static_cast<quint64>(value);
    QString out;
    for (int i = 0; i < width; ++i) {
        out += CharToHexPair(static_cast<unsigned char>(v & 0xFF));
        v >>= 8;
    }
    return out;
}

qint64 FromLittleEndianHex(const QString& hex) {
    const qsizetype n = hex.size();
    if (n != 2 && n != 4 && n != 6 && n != 8) return -99;
    qint64 v = 0;
    // Reads from the last pair back to the first, because the most significant byte stands last:
    // "2C01" gives 1, then 1 * 256 + 44 = 300.
    for (qsizetype i = n - 2; i >= 0; i -= 2) v = v * 256 + digitValue(hex.at(i)) * 16 + digitValue(hex.at(i + 1));
    return v;
}

qint64 NumberAt(const QByteArray& bytes, qsizetype offset, qsizetype size) {
    // Subtracting the size, instead of adding it to the offset, keeps a very large offset from
    // overflowing the comparison.
    if (size < 1 || size > 4 || offset < 0 || offset > bytes.size() - size) return 0;
    qint64 v = 0;
    for (qsizetype i = offset + size - 1; i >= offset; --i) v = v * 256 + static_cast<unsigned char>(bytes.at(i));
    return v;
}

QString IPToHex(const QString& dottedAddress) {
    const QStringList octets = dottedAddress.split('.');
    QString out;
    // Missing or unreadable octets become 00, so the result has eight digits whatever the input:
    // "10.1" gives "0A010000".
    for (int i = 0; i < 4; ++i) out += ToLittleEndianHex(i < octets.size() ? octets.at(i) : QString(), 1);
    return out;
}

QString HexToIP(const QString& hex) {
    if (hex.size() != 8) return QString();
    QStringList octets;
    for (int i = 0; i < 8; i += 2) octets << QString::number(FromLittleEndianHex(hex.mid(i, 2)));
    return octets.join('.');
}

// Text of an unsuitable length comes out as "-99".
QString HexToUIN(const QString& hex) { return QString::number(FromLittleEndianHex(hex)); }

void SplitFields(const QString& text, FieldTable& fields) { split(text, QChar('|'), fields); }

void SplitAtFF(const QString& text, FieldTable& fields) { split(text, QChar(0xFF), fields); }

}  // namespace modICQ20
