#pragma once
#include <QString>

namespace platform {

// Per-user folders. The environment variable ZOR_HOME, when set, holds all of them (tests, several
// users of one machine); otherwise they come from QStandardPaths. Each is created on first use.
QString programFolder();   // writable files the program keeps beside itself: FTPFiles, Msgs.txt, ZorIP.Zor
QString windowsFolder();   // what the system calls the "Windows folder": user configuration files
QString configFolder();    // the settings database and the key of protected values
QString runtimeFolder();   // lock files of running instances
QString installFolder();   // shipped sounds, pictures and pages (read only): share/ZorMessenger once
                           // installed, beside the program in a build tree

// Takes the group's and the others' rights away from a file or folder that holds the user's private
// data (0644 becomes 0600, 0755 becomes 0700); true when it is private now or does not exist. A failure
// is said on stderr.
bool makeOwnerOnly(const QString& path);

// The regular file of this base name in the folder, in any letter case; empty for none.
QString fileInFolder(const QString& folder, const QString& name);

}  // namespace platform
