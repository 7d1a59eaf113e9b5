/*
 * Vets an address or file path, then gives what passes to the hook if one is set, otherwise to the
 * desktop; a refusal returns false before either.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "UserFolders.h"

namespace platform {
namespace {
std::function<void(const QString&)>& openHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}
}  // namespace

void setOpenURLHook(std::function<void(const QString& address)> hook) { openHook() = std::move(hook); }

bool IsOpenableURL(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // A mailto address has no host: the recipient is its path, so a bare "mailto:" is refused.
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp")) &&
           !url.host().isEmpty();
}

bool OpenURL(const QString& address) {
    if (!IsOpenableURL(address)) return false;
    if (openHook()) {
        openHook()(address.trimmed());
        return true;
    }
    return QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

bool OpenProgramFile(const QString& path) {
    const QFileInfo file(path);
    const QString folder = QFileInfo(programFolder()).canonicalFilePath();
    const QString real = file.canonicalFilePath();
    // Canonical paths have links and ".." resolved and are empty for a missing file, so a link
    // leading out of the folder fails here. The added separator keeps "/opt/app2/x" from matching
    // "/opt/app".
    if (real.isEmpty() || folder.isEmpty() || !QFileInfo(real).isFile() || !real.startsWith(folder + QDir::separator()))
        return false;
    const QUrl url = QUrl::fromLocalFile(real);
    if (openHook()) {
        openHook()(url.toString());
        return true;
    }
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
