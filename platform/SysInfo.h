#pragma once
#include <QObject>

namespace platform {

// The system-information control: the power notification the server link reacts to. Every live one is
// known, so that one word from the system (a suspend) reaches them all.
class SysInfo : public QObject {
    Q_OBJECT
public:
    explicit SysInfo(QObject* parent = nullptr);
    ~SysInfo() override;
    void RaisePowerEvent() { emit PowerSuspend(); }
    // The machine is about to sleep: PowerSuspend on each SysInfo alive now.
    static void RaisePowerEventOnAll();
signals:
    void PowerSuspend();
};

}  // namespace platform
