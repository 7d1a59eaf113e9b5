#pragma once
#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <span>

#include "Presence.h"

namespace zortest {

// One event as a host binds it: its name and its arguments as "name:type, ...". Types: S text, B Boolean,
// P presence, I 32-bit, F single, A text array, C colour, and the control's own enumerations by name.
struct EventRow {
    const char* name;
    const char* arguments;
};

// The type of an argument's code; Control names the class whose enumerations the events carry.
template <typename Control>
QMetaType eventArgumentType(const QString& code) {
    if (code == "S") return QMetaType::fromType<QString>();
    if (code == "B") return QMetaType::fromType<bool>();
    if (code == "P") return QMetaType::fromType<Presence>();
    if (code == "I") return QMetaType::fromType<int>();
    if (code == "F") return QMetaType::fromType<float>();
    if (code == "A") return QMetaType::fromType<QStringList>();
    if (code == "C") return QMetaType::fromType<quint32>();
    if (code == "ZorOutCome") return QMetaType::fromType<typename Control::ZorOutCome>();
    if (code == "ZorSendZorStringsReason") return QMetaType::fromType<typename Control::ZorSendZorStringsReason>();
    if (code == "ZorRegisterReason") return QMetaType::fromType<typename Control::ZorRegisterReason>();
    if (code == "ZorLogOnReason") return QMetaType::fromType<typename Control::ZorLogOnReason>();
    if (code == "CallInfo") return QMetaType::fromType<typename Control::CallInfo>();
    return {};
}

// The class's first signals are exactly the rows, in their order, with their arguments' names and types.
template <typename Control>
void expectEventsInOrder(std::span<const EventRow> rows) {
    const QMetaObject& mo = Control::staticMetaObject;
    QList<QMetaMethod> events;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == QMetaMethod::Signal) events << mo.method(i);
    ASSERT_GE(events.size(), qsizetype(rows.size()));
    for (size_t n = 0; n < rows.size(); ++n) {
        const EventRow& e = rows[n];
        const QMetaMethod& m = events[qsizetype(n)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(QString::fromLatin1(m.name()), QString::fromLatin1(e.name)) << "event " << n + 1;
        const QStringList args = QString::fromLatin1(e.arguments).split(',', Qt::SkipEmptyParts);
        ASSERT_EQ(m.parameterCount(), args.size());
        for (int a = 0; a < args.size(); ++a) {
            const QString name = args[a].section(':', 0, 0);
            const QString type = args[a].section(':', 1, 1);
            EXPECT_EQ(QString::fromLatin1(m.parameterNames()[a]), name);
            EXPECT_EQ(m.parameterMetaType(a), eventArgumentType<Control>(type))
                << name.toStdString() << " should be " << type.toStdString();
        }
    }
}

}  // namespace zortest
