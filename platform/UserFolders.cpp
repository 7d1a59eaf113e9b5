#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

const QString kAppName = QStringLiteral("ZorMessenger");

QString zorHome() { return qEnvironmentVariable("ZOR_HOME"); }

// Creates the folder when missing; a private one is made 0700 from the start, and one found wider
// (made by an earlier version or by hand) is narrowed.
QString ensureFolder(const QString& path, bool privateFolder) {
    const QString clean = QDir::cleanPath(path);
    if (!QFileInfo(clean).isDir()) {
        bool ok;
        if (privateFolder) {
            QDir().mkpath(QFileInfo(clean).absolutePath());
            ok = ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
        } else {
            ok = QDir().mkpath(clean);
        }
        if (!ok) std::fprintf(stderr, "Cannot create the folder %s\n", qPrintable(QDir::toNativeSeparators(clean)));
    }
    if (privateFolder) makeOwnerOnly(clean);
    return clean;
}

QString standardFolder(QStandardPaths::StandardLocation generic, const QString& sub) {
    const QString base = QStandardPaths::writableLocation(generic);
    return sub.isEmpty() ? base + QLatin1Char('/') + kAppName : base + QLatin1Char('/') + kAppName + QLatin1Char('/') + sub;
}

}  // namespace

QString programFolder() {
    const QString home = zorHome();
    return ensureFolder(home.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, QStringLiteral("program"))
                                       : home + QStringLiteral("/program"),
                        false);
}

QString windowsFolder() {
    const QString home = zorHome();
    return ensureFolder(home.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, QStringLiteral("windows"))
                                       : home + QStringLiteral("/windows"),
                        false);
}

QString configFolder() {
    const QString home = zorHome();
    return ensureFolder(home.isEmpty() ? standardFolder(QStandardPaths::GenericConfigLocation, QString())
                                       : home + QStringLiteral("/config"),
                        true);
}

QString runtimeFolder() {
    // The runtime location is shared by every program of the user: keep ours in a folder of its own.
    const QString home = zorHome();
    return ensureFolder(home.isEmpty() ? standardFolder(QStandardPaths::RuntimeLocation, QString())
                                       : home + QStringLiteral("/run"),
                        true);
}

bool makeOwnerOnly(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return errno == ENOENT;
    // Only the others' bits go: an owner who took his own rights away keeps it that way.
    if ((st.st_mode & 077) == 0) return true;
    if (::chmod(name.constData(), st.st_mode & 07700) == 0) return true;
    std::fprintf(stderr, "Cannot make %s private to its owner: %s\n", name.constData(), std::strerror(errno));
    return false;
}

QString installFolder() {
    if (!QCoreApplication::instance()) return QDir::currentPath();
    const QString programs = QCoreApplication::applicationDirPath();
    // Installed, the programs are in bin/ and what they ship in share/ZorMessenger/; in a build tree it lies
    // beside them.
    const QString installed = QDir::cleanPath(programs + QStringLiteral("/../share/") + kAppName);
    return QFileInfo(installed).isDir() ? installed : programs;
}

QString fileInFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty()) return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    return {};
}

}  // namespace platform
