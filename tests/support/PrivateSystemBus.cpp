/*
 * Runs a dbus-daemon on a socket in a temporary folder. The constructor points the process's
 * system bus address at that socket, so it has to come before the first connection to the system
 * bus; start then launches the daemon, and stop or the destructor ends it.
 */
#include "PrivateSystemBus.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zortest {

namespace {

// One folder serves the whole process, so every instance has the same address; it is removed at
// exit.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString socketPath() { return folder().filePath("system_bus_socket"); }

// Anyone may own any name and call anything: the tests stand in for the system's services.
QString configFile() {
    const QString path = folder().filePath("bus.conf");
    // Written on first use; later starts read the same file.
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                    .arg(socketPath())
                    .toUtf8());
    }
    return path;
}

}  // namespace

PrivateSystemBus::PrivateSystemBus() { qputenv("DBUS_SYSTEM_BUS_ADDRESS", address().toUtf8()); }

PrivateSystemBus::~PrivateSystemBus() { stop(); }

bool PrivateSystemBus::available() { return !QStandardPaths::findExecutable("dbus-daemon").isEmpty(); }

QString PrivateSystemBus::address() { return "unix:path=" + socketPath(); }

bool PrivateSystemBus::start() {
    QFile::remove(socketPath());
    // Without forking, the daemon stays the child that QProcess can terminate.
    daemon_.start("dbus-daemon", {"--nofork", "--nopidfile", "--print-address=1", "--config-file=" + configFile()});
    // It prints its address once it listens.
    return daemon_.waitForStarted() && daemon_.waitForReadyRead(10000) && !daemon_.readLine().trimmed().isEmpty();
}

void PrivateSystemBus::stop() {
    // Makes a second stop harmless, such as the destructor's after an explicit one.
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    daemon_.waitForFinished(5000);
    QFile::remove(socketPath());
}

}  // namespace zortest
