/*
 * Writes a file into the program's folder and returns its path, or an empty string on failure;
 * text lines become UTF-8, each ended by CR LF.
 */
#include "PrintFile.h"

#include <QDir>
#include <QSaveFile>

#include "UserFolders.h"

namespace platform::PrintFile {

QString WriteBytes(const QString& fileName, const QByteArray& bytes) {
    const QString path = QDir(platform::programFolder()).filePath(fileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Until commit() the bytes sit in a temporary file, so a short write leaves an existing file
    // as it was.
    if (file.write(bytes) != bytes.size() || !file.commit()) return {};
    platform::makeOwnerOnly(path);
    return path;
}

QString Write(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return WriteBytes(fileName, bytes);
}

}  // namespace platform::PrintFile
