#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// A number read as the system's Val reads it: blanks, tabs and line feeds are skipped anywhere, reading stops
// at the first character that cannot go on with the number, "&H"/"&O" start hexadecimal/octal. Nothing when
// the number is too large to hold; 0 when the text holds no number.
std::optional<double> ParseVal(QStringView text);

}  // namespace platform
