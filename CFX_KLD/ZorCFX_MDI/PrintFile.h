#pragma once
#include <QString>
#include <QStringList>

class ZorCfxAppWindows;

// The pages' "Print": the lines go into a text file in the user's program folder, readable by the user only (the
// files hold message logs and user lists), each line closed by CR LF, and the file is opened with the desktop's
// text viewer. Returns the file's path, or an empty text when it could not be written.
namespace PrintFile {
QString Write(const QString& fileName, const QStringList& lines);
// Writes the bytes as they are into that file of the program folder, for the user only; returns the path, or an
// empty text when it could not be written.
QString WriteBytes(const QString& fileName, const QByteArray& bytes);
// Writes and opens the file; a file that cannot be written is told in a note instead.
QString WriteAndOpen(ZorCfxAppWindows& boxes, const QString& fileName, const QStringList& lines);
}  // namespace PrintFile
