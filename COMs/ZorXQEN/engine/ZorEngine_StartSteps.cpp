// Start steps that only some editions take: the utility program's file type, the refusal to start without a
// server address, the server lists made from that address, and the web port of the server's pages.
#include <QTimer>

#include "EngineSettings.h"
#include "ServerList.h"
#include "ZorWire.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "platform/FileTypes.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

void ZorEngine::CreateAssoc() {
    const EditionProfile& p = profile();
    if (p.fileTypeProgram.isEmpty()) return;
    // The utility lives in the Windows folder; the desktop entry quotes its path and names it in TryExec, so it
    // is ignored while the program is absent. A failure to write is ignored.
    const QString folder = platform::fileTypeFolder();
    const bool changed = platform::writeFileType(
        folder, {p.fileTypeProgram, p.fileTypeExtension, platform::windowsFolder() + u'/' + p.fileTypeProgram});
    if (changed) QTimer::singleShot(0, this, [folder] { platform::refreshFileTypes(folder); });
}

bool ZorEngine::StopsWithoutHostAddress() {
    halfStarted_ = profile().needsHostAddress && HostAddress().isEmpty();
    if (!halfStarted_) return false;
    windows().ShowSystemBox("Critical", profile().libraryName + " : No HostAddress",
                            "HostAddress Property 0.0.0.0 is Invalid.\r\rPlease enter the IP Address of the Zor-X "
                            "Server for the HostAddress Property.",
                            {});
    return true;
}

void ZorEngine::SeedServerLists() {
    if (!profile().seedsServerLists) return;
    platform::SettingsStore& store = platform::settings();
    if (!store.get(EngineStoreApp, EngineSettingsSection, "GLOBAL_ZORVANTCP").isEmpty()) return;
    const QString host = ZorWire::FieldText(HostAddress());   // must not split the lists' records
    store.saveAll(EngineStoreApp, EngineSettingsSection,
                  {{"GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, profile().forcedTCPPort}})},
                   {"GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{host, profile().forcedUDPPort}})}});
}

bool ZorEngine::LinkIdleTimerOn() const { return profile().idleTimerFromProperty && IdleTimerOn(); }

QString ZorEngine::LinkDeveloperHomePage() const {
    return profile().linkGetsDefaultHomePage ? profile().bagDefaults.DeveloperHomePage : DeveloperHomePage();
}

QString ZorEngine::WebPort() const {
    if (!profile().webPortFromSetting) return ZorXServerHTTPPort();
    // The server pushes this value: anything but a port number would let it point the page, and the member's
    // address with it, at another host.
    const QString v = platform::settings().get(EngineStoreApp, EngineSettingsSection, "MPLaunchChan", "1957");
    bool digits = !v.isEmpty() && v.size() <= 5;
    for (const QChar c : v) digits = digits && c >= u'0' && c <= u'9';
    const int port = digits ? v.toInt() : 0;
    return port >= 1 && port <= 65535 ? v : QStringLiteral("1957");
}

QString ZorEngine::AddressValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u' ': out += QLatin1String("%20"); break;
        case u'#': out += QLatin1String("%23"); break;
        case u'&': out += QLatin1String("%26"); break;
        case u'?': out += QLatin1String("%3F"); break;
        default: out += c;
        }
    }
    return out;
}
