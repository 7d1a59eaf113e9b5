#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>

namespace platform {

// Calls the member `name` of obj (a Q_INVOKABLE method or slot), ignoring letter case, with the
// arguments converted to the member's parameter types. Returns false when obj is null, no member of
// that name takes that many arguments, or an argument cannot be converted; the caller decides
// whether that matters.
bool CallByName(QObject* obj, const QString& name, const QVariantList& args);

}  // namespace platform
