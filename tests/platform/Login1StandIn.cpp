/*
 * Plays the login manager's part on a D-Bus connection, so that code taking sleep inhibitors can
 * be tested. Inhibit hands the caller the write end of a pipe and keeps the read end; once the
 * last copy of the write end is closed, the read end reports end of file and closed() marks the
 * inhibitor as released. Released entries stay in held_, so inhibitors() gives the whole history
 * while openInhibitors() counts those still held.
 */
#include "Login1StandIn.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

namespace {
const QString Service = "org.freedesktop.login1";
const QString Path = "/org/freedesktop/login1";
const QString Interface = "org.freedesktop.login1.Manager";
}  // namespace

Login1StandIn::Login1StandIn(const QString& address, const QString& connection, bool ownName)
    : connection_(connection) {
    QDBusConnection bus = QDBusConnection::connectToBus(address, connection_);
    onTheBus_ = bus.isConnected();
    // The object is registered before the name, so whoever sees the name appear can already call
    // it. Without ownName the connection alone decides onTheBus_.
    if (onTheBus_ && ownName)
        onTheBus_ = bus.registerObject(Path, this, QDBusConnection::ExportAllSlots) && bus.registerService(Service);
}

Login1StandIn::~Login1StandIn() {
    QDBusConnection::disconnectFromBus(connection_);
    // Released entries have -1 here; closing their old number again could hit a descriptor reused
    // since.
    for (const auto& h : held_)
        if (h->readEnd >= 0) ::close(h->readEnd);
}

bool Login1StandIn::isOnTheBus() const { return onTheBus_; }

void Login1StandIn::SayPrepareForSleep(bool start) {
    QDBusMessage signal = QDBusMessage::createSignal(Path, Interface, "PrepareForSleep");
    signal << start;
    QDBusConnection bus(connection_);
    bus.send(signal);
    // A call after it returns once the bus has passed the signal on, so what this stand-in says next comes after.
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                            "GetId"));
}

QList<Login1StandIn::Inhibitor> Login1StandIn::inhibitors() const {
    QList<Inhibitor> list;
    for (const auto& h : held_) list << h->inhibitor;
    return list;
}

int Login1StandIn::openInhibitors() const {
    int n = 0;
    for (const auto& h : held_) n += h->inhibitor.open ? 1 : 0;
    return n;
}

QDBusUnixFileDescriptor Login1StandIn::Inhibit(const QString& what, const QString& who, const QString& why,
                                               const QString& mode) {
    // After sendErrorReply Qt sends no normal reply, so the empty descriptor returned here goes
    // nowhere.
    if (refuse) {
        sendErrorReply(QDBusError::AccessDenied, "Inhibitors are not allowed here");
        return {};
    }
    int fds[2];
    // Close-on-exec keeps a program started meanwhile from inheriting the write end, which would
    // hide the release.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        sendErrorReply(QDBusError::Failed, "no pipe");
        return {};
    }
    auto h = std::make_shared<Held>();
    h->inhibitor = {what, who, why, mode, true};
    h->readEnd = fds[0];
    h->notifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    // The lambda takes a plain pointer, as a shared one would make the entry own itself through
    // its notifier.
    Held* raw = h.get();
    connect(h->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { closed(*raw); });
    held_ << h;
    // The constructor duplicates the descriptor, so the original is closed next; left open, it
    // would hold off the end of file for good.
    QDBusUnixFileDescriptor answer(fds[1]);   // a copy of its own goes to the caller
    ::close(fds[1]);
    return answer;
}

void Login1StandIn::closed(Held& held) {
    char c;
    if (::read(held.readEnd, &c, 1) != 0) return;   // nothing is ever written: only the end counts
    // A pipe at its end stays readable, so the notifier would keep firing; it is switched off
    // before its descriptor is closed.
    held.notifier->setEnabled(false);
    ::close(held.readEnd);
    held.readEnd = -1;
    held.inhibitor.open = false;
    // Called last, so the callback already sees the lowered count.
    if (letGo) letGo();
}
