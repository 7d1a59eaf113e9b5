#pragma once
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

#include "FieldArray.h"

class IcqBridge;

// The server link's module: its own line helpers, the edition, and its settings. The helpers every reader of the
// server's lines shares (fields, numbers, field text) are ZorWire's.
namespace modZorSock {

// Line helpers.
FieldArray SplitCommas(const QString& text);          // items between commas, the last one too
QString NowDate();                                    // "m/dd/yyyy"
QString NowTime();                                    // "h:mm a/p"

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

// The text of a direct message: "|" becomes "¦"; a line feed without a carriage return before it
// would end the line at the receiver, so it becomes CR LF.
QString MessageText(const QString& text);
// The line with field n replaced by a mask, for notes and anything shown; the line itself is unchanged.
QString MaskField(const QString& line, int n);

}  // namespace modZorSock
