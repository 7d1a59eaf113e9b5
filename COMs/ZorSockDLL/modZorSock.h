#pragma once
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

#include "FieldArray.h"

class IcqBridge;

// The server link's module: free helpers for lines, fields, numbers and settings.
namespace modZorSock {

// Line helpers.
QString JoinFields(int n, const FieldArray& items);   // items 1..n joined by "|"
FieldArray SplitToArray(const QString& text);         // fields closed by "|"; views into the text
FieldArray SplitCommas(const QString& text);          // items between commas, the last one too
QString StripLineBreaks(const QString& text);         // every CR and every LF becomes a blank
QString NowDate();                                    // "m/dd/yyyy"
QString NowTime();                                    // "h:mm a/p"
QString WindowsDir();

// Which edition this library is: the second has no ICQ bridge and no FTP server, and looks for a server
// less insistently. Both editions are linked from the same objects, so each library's edition source
// sets this as the library loads, with the bridge it brings (none: the link uses a NullIcqBridge).
bool SecondEdition();
using IcqBridgeFactory = std::unique_ptr<IcqBridge> (*)();
bool SetEdition(bool second, IcqBridgeFactory icqBridge);   // returns true, to initialise a static with
std::unique_ptr<IcqBridge> NewIcqBridge();

// The per-user folder that pushed pictures and sounds are downloaded into.
QString PushedFilesFolder();

// The link's own values in the settings store (application "ZorXKLD", section "Settings").
QString GetSetting(const QString& key, const QString& defaultValue = QString());
void SaveSetting(const QString& key, const QString& value);

// Numbers read from lines and settings as the system reads them (Val): the number the text starts with, blanks
// skipped, "&H"/"&O" for hexadecimal and octal; nothing when it is too large to hold. Val gives 0 for no number.
// Whole numbers are cut toward zero and held to the range of their type, so no text from outside can overflow them.
double Val(QStringView text);
int WholeNumber(QStringView text);
qint64 WholeNumber64(QStringView text);

// Free text put into a field: a "|" would split it at the receiver, so it becomes the look-alike
// "¦", and line breaks become blanks.
QString FieldText(const QString& text);
// The text of a direct message: "|" becomes "¦"; a line feed without a carriage return before it
// would end the line at the receiver, so it becomes CR LF.
QString MessageText(const QString& text);
// The line with field n replaced by a mask, for notes and anything shown; the line itself is unchanged.
QString MaskField(const QString& line, int n);
// A whole port number, 1 to 65535.
bool ValidPort(double port);

}  // namespace modZorSock
