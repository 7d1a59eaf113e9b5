// The pictures and sounds the operator pushes: the default names on the first start, the stored set loaded at
// start, a freshly downloaded set applied and kept in the program folder (or read where the link stored it), and
// forgetting every version.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QSaveFile>
#include <optional>

#include "EngineSettings.h"
#include "ZorEngine.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

namespace {

const QString kGraphics = QStringLiteral("Graphics");

QString graphic(const QString& key, const QString& def = QString()) {
    return platform::settings().get(EngineStoreApp, kGraphics, key, def);
}

// Each kind with the name it has before the operator pushes one (MISC has none).
struct Kind {
    const char* name;
    const char* file;
};
constexpr Kind kKinds[] = {
    {"AUTH", "Auth.ico"},         {"ONLINE", "Online.ico"},           {"OFFLINE", "Offline.ico"},
    {"AWAY", "Away.ico"},         {"DND", "Dnd.ico"},                 {"NOTIFY_WAV", "Notify_Wav.wav"},
    {"NEWSALERT_WAV", "NewsAlert_Wav.wav"}, {"AUTH_WAV", "Auth_Wav.wav"}, {"ABOUT", "About.gif"},
    {"SIDELOGO", "SideLogo.gif"}, {"SYSLOGO", "SysLogo.gif"},         {"ALERTLOGO", "AlertLogo.gif"},
    {"TITLEBAR", "Titlebar.gif"}, {"MAINBUTTON", "MainButton.ico"},   {"ADDBUTTON", "AddButton.ico"},
    {"MISC", nullptr},
};

// A kind of file by its name; anything else is MISC.
QString namedKind(const QString& upper) {
    for (const Kind& k : kKinds)
        if (upper == QLatin1String(k.name)) return upper;
    return QStringLiteral("MISC");
}

// The presence pictures: the property each sets and the pictures a contact row may be showing for it.
struct StateKind {
    const char* kind;
    const char* property;
    QPixmap ZorEngine::*shown[2];
};
const StateKind kStates[] = {
    {"AUTH", "IconAuthAdd", {&ZorEngine::AuthImage, &ZorEngine::AuthImage}},
    {"ONLINE", "IconOnline", {&ZorEngine::BuddyOnlineImage, &ZorEngine::BuddyOnlineImage}},
    {"OFFLINE", "IconOffLine", {&ZorEngine::BuddyOffLineImage, &ZorEngine::BuddyOffLineImage}},
    {"AWAY", "IconAway", {&ZorEngine::BuddyAwayImage, &ZorEngine::AwayImage}},
    {"DND", "IconDND", {&ZorEngine::BuddyDNDImage, &ZorEngine::DNDImage}},
};
const StateKind* stateKind(const QString& kind) {
    for (const StateKind& s : kStates)
        if (kind == QLatin1String(s.kind)) return &s;
    return nullptr;
}

// A picture read from a file; an icon file gives its largest size.
QPixmap readPicture(const QString& path) {
    if (path.isEmpty()) return {};
    if (path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) {
        const QIcon icon(path);
        const QList<QSize> sizes = icon.availableSizes();
        if (!sizes.isEmpty()) return icon.pixmap(sizes.last());
    }
    return QPixmap(path);
}

// A pushed file is at most this large: pictures and short sounds.
constexpr qint64 MaxPushedFileBytes = 16 * 1024 * 1024;

// Copies a downloaded file into the program folder; the file there is replaced whole or not at all.
bool copyPushed(const QString& from, const QString& to) {
    QFile in(from);
    if (from.isEmpty() || in.size() > MaxPushedFileBytes || !in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(in.readAll()) != in.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace

QString ZorEngine::GraphicsFolder() {
    if (EditionProfile::current().pushedFilesInPlace) return modZorSock::PushedFilesFolder();
    const QString appPath = platform::settings().get(EngineStoreApp, EngineSettingsSection, QStringLiteral("AppPath"));
    return appPath.isEmpty() ? platform::programFolder() : appPath;
}

bool ZorEngine::PushedFileName(const QString& name) {
    static const QStringList extensions = {"ico", "gif", "bmp", "jpg", "png", "wav"};
    if (name.isEmpty() || name.size() > 128 || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QLatin1String("..")) ||
        name.trimmed() != name)
        return false;
    for (QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127) return false;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && extensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

bool ZorEngine::showPushedPicture(const char* property, const QString& path, QPixmap picture) {
    if (picture.isNull()) picture = readPicture(path);
    if (picture.isNull()) return false;   // the picture shown stays
    const QString name = QString::fromLatin1(property);
    pictureFiles_.insert(name, path);
    applyPicture(name, picture);
    changed(property);
    return true;
}

QLabel* ZorEngine::sysLogoBox() { return profile().sysLogoOnOwnBox ? wbSysLogo : picLogoBar; }

void ZorEngine::SaveFirstFTPGraphicSettings() {
    if (!graphic(QStringLiteral("File_AUTH")).isEmpty()) return;
    QList<QPair<QString, QString>> defaults;
    for (const Kind& k : kKinds) {
        if (!k.file) continue;
        const QString kind = QString::fromLatin1(k.name);
        defaults.append({"File_" + kind, QString::fromLatin1(k.file)});
        defaults.append({"File_" + kind + "_COUNT", QStringLiteral("0")});
    }
    platform::settings().saveAll(EngineStoreApp, kGraphics, defaults);   // one write at a first start
}

void ZorEngine::ResetGraphics() {
    QList<QPair<QString, QString>> counts;
    for (const Kind& k : kKinds) counts.append({"File_" + QString::fromLatin1(k.name) + "_COUNT", QStringLiteral("0")});
    platform::settings().saveAll(EngineStoreApp, kGraphics, counts);
}

void ZorEngine::SetNewGraphics() {
    const QString folder = GraphicsFolder();
    // The names read in one step, and the folder listed at most once, when a name is first looked for: this runs
    // at every start, and most members have no pictures of their own.
    const platform::SettingsStore::Section names = platform::settings().section(EngineStoreApp, kGraphics);
    std::optional<QStringList> entries;
    QHash<QString, QString> files;   // by name in lower case
    // The stored name, found in the program folder in any letter case; nothing for a name that is no plain one.
    auto stored = [&](const char* kind) -> QString {
        const QString name = names.get("File_" + QString::fromLatin1(kind));
        if (folder.isEmpty() || !PushedFileName(name)) return {};
        if (!entries) {
            entries = QDir(folder).entryList(QDir::Files);
            for (const QString& entry : *entries) files.insert(entry.toLower(), entry);
        }
        const QString found = entries->contains(name) ? name : files.value(name.toLower());
        return found.isEmpty() ? QString() : QDir(folder).filePath(found);
    };
    for (const StateKind& s : kStates) showPushedPicture(s.property, stored(s.kind));

    if (showPushedPicture("picSideLogoBar", stored("SIDELOGO"))) {
        picMnuBck = picSideBar1->pixmap();   // the contact and tools menus' strip
        BuildPopupMenus();
    }
    const QString sys = stored("SYSLOGO");
    if (showPushedPicture("picSysLogo", sys))   // into both boxes
        (sysLogoBox() == wbSysLogo ? picLogoBar : wbSysLogo)->setPixmap(sysLogoBox()->pixmap());

    const QString title = names.get(QStringLiteral("File_TITLEBAR"));
    if (PushedFileName(title)) emit LoadPicTitleBar(QDir(folder).filePath(title));

    showPushedPicture("IconPrefButton", stored("MAINBUTTON"));
    showPushedPicture("IconAddButton", stored("ADDBUTTON"));
}

void ZorEngine::refreshStatePicture(const QString& kind, const QString& from) {
    const StateKind* s = stateKind(kind);
    const QPixmap fresh = readPicture(from);
    if (!s || fresh.isNull()) return;
    // The rows showing the picture being replaced, found before it changes.
    const qint64 a = (this->*(s->shown[0])).cacheKey(), b = (this->*(s->shown[1])).cacheKey();
    const bool shownAtAll = !(this->*(s->shown[0])).isNull() || !(this->*(s->shown[1])).isNull();
    for (int i = 0; shownAtAll && i < contacts_.count() && i < BuddyStat.size(); ++i) {
        const qint64 key = BuddyStat[i]->pixmap().cacheKey();
        if (key == a || key == b) BuddyStat[i]->setPixmap(fresh);
    }
    showPushedPicture(s->property, from, fresh);
}

void ZorEngine::ZorReceiver_RcvdRefreshGraphics(const QStringList& TheFiles) {
    const QString pushed = modZorSock::PushedFilesFolder();
    const QString folder = GraphicsFolder();
    static const QHash<QString, QString> sounds = {
        {"NOTIFY_WAV", "Notify.wav"}, {"NEWSALERT_WAV", "NewsAlert.wav"}, {"AUTH_WAV", "Auth.wav"}};
    for (const QString& element : TheFiles) {
        const int dot = element.indexOf(QLatin1Char('.'));
        if (element.isEmpty() || dot < 0) break;
        const QString kind = namedKind(element.left(dot).toUpper());
        const QString name = graphic("File_" + kind, element);
        // Only a picture or a sound, from the download folder into the program folder, is ever copied.
        if (!PushedFileName(name)) continue;
        const QString from = platform::fileInFolder(pushed, name);
        if (from.isEmpty()) continue;
        // Read where the link stored it, or copied into the program folder first.
        const bool inPlace = profile().pushedFilesInPlace;
        const QString to = inPlace ? from : QDir(folder).filePath(sounds.value(kind, name));

        const bool copied = inPlace || copyPushed(from, to);
        if (stateKind(kind)) {
            refreshStatePicture(kind, copied ? to : from);
            continue;
        }
        if (!copied) continue;
        if (kind == u"SIDELOGO") {
            if (showPushedPicture("picSideLogoBar", to)) picMnuBck = picSideBar1->pixmap();
            BuildPopupMenus();
        } else if (kind == u"SYSLOGO") {
            if (showPushedPicture("picSysLogo", to) && profile().sysLogoOnOwnBox)
                picLogoBar->setPixmap(wbSysLogo->pixmap());   // the logo bar still shows it
        } else if (kind == u"ALERTLOGO") {
            const QPixmap alert = readPicture(to);
            if (!alert.isNull()) wbProvider->setPixmap(alert);
        } else if (kind == u"TITLEBAR") {
            emit LoadPicTitleBar(to);
        } else if (kind == u"MAINBUTTON") {
            showPushedPicture("IconPrefButton", to);
        } else if (kind == u"ADDBUTTON") {
            showPushedPicture("IconAddButton", to);
        }
    }
}
