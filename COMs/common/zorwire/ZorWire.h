#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

#include "FieldArray.h"

// What every reader and writer of the server's line format shares: cutting a line into fields and joining
// them, numbers read as the system reads them, and free text made safe for a field.
namespace ZorWire {

FieldArray SplitToArray(const QString& text);         // fields closed by "|"; views into the text
QString JoinFields(int n, const FieldArray& items);   // items 1..n joined by "|", none after the last
QString StripLineBreaks(const QString& text);         // every CR and every LF becomes a blank
QString Line(const QStringList& fields);              // fields joined by "|", closed by the line's end "|||\n"

// Numbers read from lines and settings as the system reads them (Val): the number the text starts with, blanks
// skipped, "&H"/"&O" for hexadecimal and octal; nothing when it is too large to hold. Val gives 0 for no number.
// Whole numbers are cut toward zero and held to the range of their type, so no text from outside can overflow them.
double Val(QStringView text);
int WholeNumber(QStringView text);
qint64 WholeNumber64(QStringView text);
// A whole port number, 1 to 65535.
bool ValidPort(double port);

// Free text put into a field: a "|" would split it at the receiver, so it becomes the look-alike
// "¦", and line breaks become blanks.
QString FieldText(const QString& text);

}  // namespace ZorWire
