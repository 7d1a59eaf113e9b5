#pragma once
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <map>
#include <memory>

// Records every signal an object raises, in order, as "Name(arg1,arg2,...)": lists as [a,b], tables as
// [[a,b],[c,d]], Booleans as True/False, enumerations as their numbers.
class EventRecorder : public QObject {
    Q_OBJECT
public:
    explicit EventRecorder(QObject* source) {
        const QMetaObject* mo = source->metaObject();
        const QMetaMethod any = metaObject()->method(metaObject()->indexOfSlot("onAny()"));
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal) continue;
            // The spy connects first, so it has the arguments when onAny learns which signal it was.
            spies_[i] = std::make_unique<QSignalSpy>(source, m);
            connect(source, m, this, any);
        }
    }
    QStringList events;
    QStringList eventsNamed(const QString& name) const {
        QStringList out;
        for (const QString& e : events)
            if (e.startsWith(name + "(")) out << e;
        return out;
    }

private slots:
    void onAny() {
        const int index = senderSignalIndex();
        const QMetaMethod m = sender()->metaObject()->method(index);
        QSignalSpy& spy = *spies_.at(index);
        QStringList args;
        for (const QVariant& v : spy.takeLast()) args << show(v);
        events << QString::fromLatin1(m.name()) + "(" + args.join(",") + ")";
    }

private:
    static QString show(const QVariant& v) {
        if (v.metaType() == QMetaType::fromType<bool>()) return v.toBool() ? "True" : "False";
        // Enumerations as their numbers, as hosts compare them.
        if ((v.metaType().flags() & QMetaType::IsEnumeration) && v.metaType().sizeOf() == sizeof(int))
            return QString::number(*static_cast<const int*>(v.constData()));
        if (v.metaType() == QMetaType::fromType<QStringList>()) return "[" + v.toStringList().join(",") + "]";
        if (v.metaType() == QMetaType::fromType<QList<QStringList>>()) {
            QStringList rows;
            for (const QStringList& r : v.value<QList<QStringList>>()) rows << "[" + r.join(",") + "]";
            return "[" + rows.join(",") + "]";
        }
        // A view is read here, inside the call that raised it, while its text still lives.
        if (v.metaType() == QMetaType::fromType<QStringView>()) return v.value<QStringView>().toString();
        return v.toString();
    }
    std::map<int, std::unique_ptr<QSignalSpy>> spies_;
};
