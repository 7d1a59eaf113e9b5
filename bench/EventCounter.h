#pragma once
#include <QMetaMethod>
#include <QObject>

// Counts every event (signal) that `source` raises, past those of its base class `base` (QObject's, or a
// widget's for a control).
class EventCounter : public QObject {
    Q_OBJECT
public:
    explicit EventCounter(QObject* source, const QMetaObject& base = QObject::staticMetaObject) {
        const QMetaMethod count = metaObject()->method(metaObject()->indexOfSlot("onAny()"));
        for (int i = base.methodCount(); i < source->metaObject()->methodCount(); ++i) {
            const QMetaMethod m = source->metaObject()->method(i);
            if (m.methodType() == QMetaMethod::Signal) connect(source, m, this, count);
        }
    }
    long events = 0;

private slots:
    void onAny() { ++events; }
};
