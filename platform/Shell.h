#pragma once
#include <QString>
#include <functional>

namespace platform {

// Opens an address as the desktop's "open" would: a web page in the default browser, a "mailto:" address in the
// mail program, a file on an FTP server (the server's installers) as the desktop fetches it. Only http, https,
// ftp and mailto addresses are opened; anything else (a local program, a script, a file: address) is refused, since the text often comes from a server or another user. Returns whether the
// address was handed to the desktop.
bool OpenURL(const QString& address);

// Opens a file that the program wrote in its own folder (a list it prints) with the desktop's viewer for it.
// Only a regular file inside platform::programFolder() is opened. The hook of OpenURL sees its file: address.
bool OpenProgramFile(const QString& path);

// Whether OpenURL would open this address.
bool IsOpenableURL(const QString& address);

// Tests see every opened address here instead of starting a browser. An empty function restores opening.
void setOpenURLHook(std::function<void(const QString& address)> hook);

}  // namespace platform
