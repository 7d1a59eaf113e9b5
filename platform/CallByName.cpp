#include "platform/CallByName.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QVariant>
#include <vector>

namespace platform {

namespace {

// Text becomes a Boolean as the system reads it: "True" or "False" in any letter case, or a number
// (0 is False); anything else does not convert.
bool textToBool(const QString& text, bool* ok) {
    const QString t = text.trimmed();
    *ok = true;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    const double number = t.toDouble(ok);
    return *ok && number != 0;
}

// A parameter that takes a view is given one into *text, which the caller keeps alive through the call.
bool convertArgument(const QVariant& arg, QMetaType type, QVariant* out, QString* text) {
    if (type == QMetaType::fromType<QStringView>()) {
        QVariant asText;
        if (!convertArgument(arg, QMetaType::fromType<QString>(), &asText, nullptr)) return false;
        *text = asText.toString();
        *out = QVariant::fromValue(QStringView(*text));
        return true;
    }
    if (type.id() == QMetaType::QVariant || arg.metaType() == type) {
        *out = arg;
        return true;
    }
    if (type.id() == QMetaType::Bool && arg.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const bool b = textToBool(arg.toString(), &ok);
        *out = QVariant(b);
        return ok;
    }
    if (type.id() == QMetaType::QString && arg.metaType().id() == QMetaType::Bool) {
        *out = QVariant(arg.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        return true;
    }
    *out = arg;
    return type.isValid() && out->convert(type);
}

}  // namespace

bool CallByName(QObject* obj, const QString& name, const QVariantList& args) {
    if (!obj) return false;
    const QMetaObject* mo = obj->metaObject();
    // From the most derived class down, so a class's own member wins over an inherited one.
    for (int index = mo->methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = mo->method(index);
        if (method.parameterCount() != args.size()) continue;
        if (QString::compare(QString::fromLatin1(method.name()), name, Qt::CaseInsensitive) != 0) continue;

        std::vector<QVariant> converted(static_cast<size_t>(args.size()));
        std::vector<QString> texts(static_cast<size_t>(args.size()));
        // argv[0] is the return value, which the system never reads.
        std::vector<void*> argv(static_cast<size_t>(args.size()) + 1, nullptr);
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QMetaType type = method.parameterMetaType(static_cast<int>(i));
            QVariant& v = converted[static_cast<size_t>(i)];
            if (!convertArgument(args[i], type, &v, &texts[static_cast<size_t>(i)])) return false;
            argv[static_cast<size_t>(i) + 1] = type.id() == QMetaType::QVariant ? static_cast<void*>(&v) : v.data();
        }
        QMetaObject::metacall(obj, QMetaObject::InvokeMetaMethod, index, argv.data());
        return true;
    }
    return false;
}

}  // namespace platform
