#include "platform/SuspendWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include "platform/SysInfo.h"

namespace platform {

namespace {

const QString Login1 = QStringLiteral("org.freedesktop.login1");
const QString Login1Path = QStringLiteral("/org/freedesktop/login1");
const QString Login1Manager = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

SuspendWatcher::SuspendWatcher(QObject* parent)
    : QObject(parent), connection_(QStringLiteral("platform-suspend-%1").arg(quintptr(this), 0, 16)) {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, connection_);
    if (!bus.isConnected()) return;
    // Only logind's own signal counts: another client of the bus cannot send the program offline.
    bus.connect(Login1, Login1Path, Login1Manager, QStringLiteral("PrepareForSleep"), this,
                SLOT(PrepareForSleep(bool)));
    takeInhibitor();
}

SuspendWatcher::~SuspendWatcher() { QDBusConnection::disconnectFromBus(connection_); }

void SuspendWatcher::takeInhibitor() {
    if (inhibitor_.isValid()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(Login1, Login1Path, Login1Manager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QCoreApplication::applicationName()
         << QStringLiteral("Going offline before the machine sleeps") << QStringLiteral("delay");
    auto* answer = new QDBusPendingCallWatcher(QDBusConnection(connection_).asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        // Refused or not there: the sleep simply does not wait for us.
        if (reply.isValid() && !inhibitor_.isValid() && !sleeping_) inhibitor_ = reply.value();
        w->deleteLater();
    });
}

void SuspendWatcher::PrepareForSleep(bool start) {
    sleeping_ = start;
    if (!start) {
        takeInhibitor();   // if the last one was not let go yet, it serves on
        return;
    }
    SysInfo::RaisePowerEventOnAll();
    // A datagram is gone once sent; what a socket still buffers leaves as the event loop turns. Then the
    // machine may sleep.
    QTimer::singleShot(0, this, [this] {
        if (sleeping_) inhibitor_ = QDBusUnixFileDescriptor();
    });
}

}  // namespace platform
