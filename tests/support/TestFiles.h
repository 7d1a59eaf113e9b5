#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

namespace zortest {

// A file's whole contents; empty when it cannot be read.
inline QByteArray fileContents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace zortest
