#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Text on the wire is Windows-1252. A character it cannot carry goes out as '?'.
QByteArray toWire(const QString& text);
QString fromWire(const QByteArray& bytes);

}  // namespace platform
