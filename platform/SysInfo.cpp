#include "platform/SysInfo.h"

#include <QList>
#include <QPointer>
#include <QSet>

namespace platform {

namespace {

// One thread (the event loop's) makes, frees and raises them.
QSet<SysInfo*>& live() {
    static QSet<SysInfo*> all;
    return all;
}

}  // namespace

SysInfo::SysInfo(QObject* parent) : QObject(parent) { live().insert(this); }

SysInfo::~SysInfo() { live().remove(this); }

void SysInfo::RaisePowerEventOnAll() {
    // A handler may wait, and what runs meanwhile may free another SysInfo.
    QList<QPointer<SysInfo>> now;
    for (SysInfo* s : live()) now << s;
    for (const QPointer<SysInfo>& s : now)
        if (s) s->RaisePowerEvent();
}

}  // namespace platform
