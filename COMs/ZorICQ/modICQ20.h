#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Conversions between packet bytes and the upper-case hexadecimal text every ICQ packet is built as.
// Byte strings are QByteArray; text fields cross into them as Windows-1252 (platform/Win1252.h).
namespace modICQ20 {

// Where the bridge keeps its settings.
inline const QString SettingsApp = QStringLiteral("ZorICQ");
inline const QString SettingsSection = QStringLiteral("ICQ");

// Entries 1 to 500 of the field table the splitters fill; entry 0 is not used.
constexpr int FieldTableSize = 500;
using FieldTable = QStringList;
FieldTable NewFieldTable();

QString CharToHexPair(unsigned char c);
QString TextToHex(const QByteArray& bytes);
// A last odd digit is dropped.
QByteArray HexToText(const QString& hex);
// One byte, or the three bytes "-99" when the argument is not exactly two characters.
QByteArray HexPairToChar(const QString& pair);

// Width 1, 2 or 4 bytes, least significant first; other widths give the empty text. Text that is not
// a number counts as 0; a value wider than the width keeps only the bytes that fit.
QString ToLittleEndianHex(const QString& decimal, int width);
QString ToLittleEndianHex(qint64 value, int width);
// 2, 4, 6 or 8 digits; any other length gives -99.
qint64 FromLittleEndianHex(const QString& hex);

// The unsigned little-endian number of `size` bytes (1 to 4) at `offset` in a received packet. A field
// the packet is too short to hold, or any other width, reads as 0: never negative.
qint64 NumberAt(const QByteArray& bytes, qsizetype offset, qsizetype size);

QString IPToHex(const QString& dottedAddress);
QString HexToIP(const QString& hex);
QString HexToUIN(const QString& hex);

// Fields end at a separator: text after the last one forms no field, and entries above the last
// field written keep what they held.
void SplitFields(const QString& text, FieldTable& fields);
void SplitAtFF(const QString& text, FieldTable& fields);

}  // namespace modICQ20
