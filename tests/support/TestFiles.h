#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace zortest {

// A file's whole contents; empty when it cannot be read.
inline QByteArray fileContents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file's or folder's permission bits; -1 when there is none at that path.
inline int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

}  // namespace zortest
