#pragma once
#include <QObject>

namespace platform {

// The system-information control: the power notification the server link reacts to.
// Nothing on Linux raises it yet except RaisePowerEvent (tests, a future logind hook).
class SysInfo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void RaisePowerEvent() { emit PowerSuspend(); }
signals:
    void PowerSuspend();
};

}  // namespace platform
