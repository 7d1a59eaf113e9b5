#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// "Print": the lines go into a text file in the user's program folder, readable by the user only (the files
// hold message logs and user lists), each line closed by CR LF, replacing what the file held; the caller then
// opens it with the desktop's text viewer (OpenProgramFile). Each returns the file's path, or an empty text
// when it could not be written.
namespace platform::PrintFile {
QString Write(const QString& fileName, const QStringList& lines);
// The bytes as they are.
QString WriteBytes(const QString& fileName, const QByteArray& bytes);
}  // namespace platform::PrintFile
