#pragma once
#include <QString>

namespace platform {

// A file type of a program, as the desktop knows file types: a shared-mime-info package naming the type and
// its file name pattern, and a hidden desktop entry that opens such a file with the program. Both live in the
// user's data folder.
struct FileType {
    QString program;       // the program's file name, also the type's name: letters, digits, '.', '_', '-'
    QString extension;     // with its dot: ".zpg"
    QString programPath;   // the program's full path
};

// The user's data folder for file types: ZOR_HOME's "share" when that is set (tests, several users), else the
// desktop's own (XDG_DATA_HOME or ~/.local/share).
QString fileTypeFolder();
// The type's name as the desktop knows it: application/x-<program in lower case>.
QString fileTypeName(const FileType& type);
// The two files' text; empty when the type cannot be written safely (a name or a path outside the rules).
QString mimePackageText(const FileType& type);
QString desktopEntryText(const FileType& type);
// Writes the two files under folder (mime/packages/<program>.xml, applications/<program>.desktop); a file that
// already holds the same text is left alone. True when a file was written.
bool writeFileType(const QString& folder, const FileType& type);
// Asks the desktop's tools to read the folder's types again, without waiting for them; a missing tool is
// ignored.
void refreshFileTypes(const QString& folder);

}  // namespace platform
