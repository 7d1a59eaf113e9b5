#pragma once
#include <QString>
#include <QStringList>

// One item waiting in a queue: its kind and fields as a "|" record closed by "|||" and a line feed. Texts,
// nick names and broadcast fields come from outside and may hold any character, so a "|" or a backslash in a
// field is escaped and the fields read back exactly as they were given.
namespace PendingItem {

QString Make(const QStringList& fields);   // fields[0] is the kind ("BUDDYMSG", "SYSMSG", ...)
QStringList Split(const QString& item);    // index 0 is field 1 (the kind)
inline QString Field(const QStringList& fields, int n) { return fields.value(n - 1); }

}  // namespace PendingItem
