#pragma once
#include <QProcess>
#include <QString>

namespace zortest {

// A message bus of the test program's own in place of the system bus. The first one made points
// DBUS_SYSTEM_BUS_ADDRESS at it, so nothing the tests run reaches the machine's system bus; the address stays
// the same for the whole program, since the bus library reads it only once. Each one runs its own dbus-daemon
// there from start() until stop() or its end; before start() or after stop() there is no bus at the address.
class PrivateSystemBus {
public:
    PrivateSystemBus();
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    static bool available();   // dbus-daemon is installed
    bool start();              // false when it did not start
    void stop();
    static QString address();

private:
    QProcess daemon_;
};

}  // namespace zortest
