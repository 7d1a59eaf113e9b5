#pragma once
#include <QString>
#include <QStringView>

#include "ZorCfxCtl/CfxList.h"

// The administration program's shared values and small helpers. The line helpers and the "Message from Server"
// box are the admin link control's (modZorCfxCtl).
namespace modZorCfx {

struct Shared {
    QString RemoteIPAddress;          // the server address typed at log-on, trimmed
    QString AdminAppName = "DV-ZOR";
    QString AdminPassword;            // the password of the current log-on, as typed
    bool SettingsLoaded = false;      // set 3 s after the log-on reply: from then on page changes are sent
    QString WebPortNumber;            // "1957" or "80"; empty until the client settings or a port choice
    QString FTPPortNumber;            // "1958" or "21"; empty until the general properties or a port choice
    QString CurrentMenuStyle;         // "0", "1" or "2"; empty until the general properties or a choice
    bool UploadWindowShown = false;   // the upload-progress window is up
};

// The one set of shared values of the program.
Shared& state();
// A fresh set, as at start (tests).
void reset();

// True when the text begins with "1", "Y" or "T" (either case for "T").
bool IsTrue(QStringView text);
// The text without blanks, in small letters: the name of a help page.
QString NoSpaces(const QString& text);
// The web and FTP ports to put into an address: the ones set, or the server's defaults before any is set.
QString WebPort();
QString FTPPort();

// The fields of a people-list line (from 1): the texts between the commas, without quoting or trimming; the last
// field is everything after the last comma, and a line without a comma is one field.
CfxList SplitAtComma(const QString& line);

}  // namespace modZorCfx
