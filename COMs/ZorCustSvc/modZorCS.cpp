/*
 * Keeps the state shared by the customer-service control and its windows, and builds the text
 * lines the control sends. One State object, reached through state(), holds the request slots, the
 * running control and an optional replacement for the desktop's windows. Colours and message boxes
 * look it up at the moment of the call, so a change there takes effect at once. A key stored with
 * TakeRequestSlot occupies its entry until FreeRequestSlot or reset() clears it.
 */
#include "modZorCS.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "AddressMarkers.h"
#include "DesktopZorCSWindows.h"
#include "ZorCS.h"
#include "modZorSock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"

namespace modZorCS {

namespace {

// The server's upload account expects this password; no window lets anyone set another.
const QString DefaultUploadPassword = QStringLiteral("70915");

// Built on the first call, not while the library loads, and then kept until the process ends.
DesktopZorCSWindows& desktop() {
    static DesktopZorCSWindows windows;
    return windows;
}

// GroupLine("E", "Sales", true) becomes CUSTSVC|GRP|E|Sales|1||| and a line feed.
QString line(const QStringList& fields) { return "CUSTSVC|" + fields.join(u'|') + "|||\n"; }

}  // namespace

State& state() {
    static State s;
    return s;
}

void reset() {
    // The windows close before the state is replaced, so anything their closing writes there is
    // wiped as well.
    desktop().CloseAll();
    state() = State{};
}

int FindRequestSlot(const QString& key) {
    const State& s = state();
    // Starts at 1 because 0 is the answer for "not found". Empty entries are skipped, so an empty
    // key finds nothing.
    for (int i = 1; i < RequestSlots; ++i)
        if (!s.RequestSlot[i].isEmpty() && s.RequestSlot[i].compare(key, Qt::CaseInsensitive) == 0) return i;
    return 0;
}

int TakeRequestSlot(const QString& key) {
    State& s = state();
    for (int i = 1; i < RequestSlots; ++i) {
        if (s.RequestSlot[i].isEmpty()) {
            s.RequestSlot[i] = key;
            return i;
        }
    }
    return 0;
}

void FreeRequestSlot(const QString& key) {
    // An empty key would equal the first free entry and end the search there.
    if (key.isEmpty()) return;
    State& s = state();
    for (QString& slot : s.RequestSlot) {
        if (slot.compare(key, Qt::CaseInsensitive) == 0) {
            slot.clear();
            return;
        }
    }
}

QString VisitorKey(int port) { return QString::number(port) + "@" + AddressMarkers::CustSvcSuffix; }

std::optional<int> VisitorPort(QStringView field) {
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    // The fraction goes before the range test, so 65535.9 gives 65535 and -0.5 gives 0, while
    // 65536 gives nothing. The test must come before the cast, because converting a double that
    // does not fit an int is undefined.
    const double whole = std::trunc(v);
    if (whole < 0 || whole > 65535) return std::nullopt;
    return int(whole);
}

void PlayWave(const QString& path) {
    // The platform plays nothing without a sound device.
    if (!path.isEmpty() && QFileInfo(path).isFile()) platform::PlayWave(path);
}

QString DingDingPath() {
    const QString appPath = modZorSock::GetSetting("AppPath");
    if (!appPath.isEmpty()) {
        const QString own = QDir(appPath).filePath("DingDing.wav");
        if (QFileInfo(own).isFile()) return own;
    }
    return QDir(platform::installFolder()).filePath("DingDing.wav");
}

void PlaceSideStrip(QLabel* strip) {
    platform::Form::place(strip, 0, 0, 350, 9375);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, Qt::white);
    strip->setPalette(p);
    strip->setAutoFillBackground(true);
}

void PaintSideLogo(QLabel* strip) {
    const QString start = modZorSock::GetSetting("StartColor");
    if (!start.isEmpty()) {
        QPalette p = strip->palette();
        p.setColor(QPalette::Window, platform::oleColor(platform::colorNumber(start)));
        strip->setPalette(p);
        strip->setAutoFillBackground(true);
    }
    const QString logo = platform::settings().get("ZorXKLD", "Graphics", "File_SIDELOGO");
    if (!logo.isEmpty()) {
        // Only a name inside the program folder; a missing picture leaves the strip plain.
        const QPixmap pic(QDir(modZorSock::GetSetting("AppPath")).filePath(QFileInfo(logo).fileName()));
        if (!pic.isNull()) strip->setPixmap(pic);
    }
}

QColor ControlBackColor() {
    // TheControl is a QPointer and turns null when the control is destroyed, so a late caller gets
    // colour 0, black.
    const ZorCS* control = state().TheControl;
    return platform::oleColor(control ? control->BColor() : 0);
}

QColor ControlForeColor() {
    const ZorCS* control = state().TheControl;
    return platform::oleColor(control ? control->FColor() : 0);
}

ZorCSWindows& windows() {
    ZorCSWindows* w = state().Windows;
    return w ? *w : desktop();
}

// The pointer is kept but not owned: the object must stay alive until another pointer or null is
// set, or reset() runs.
void setWindows(ZorCSWindows* windows) { state().Windows = windows; }

void ShowMsgBox(const QString& mode, const QString& title, const QString& text,
                std::function<void(MsgBoxAnswer)> answered) {
    windows().ShowMsgBox(mode, title, text, std::move(answered));
}

QString MyEmailAddress() { return modZorSock::GetSetting("Email Address"); }
QString MyNickName() { return modZorSock::GetSetting("NickName", "Rep."); }

QString MyGroupsLine(const QString& email) { return line({"MYGRPS", email}); }

QString GroupLine(const QString& email, const QString& itemText, bool ticked) {
    return line({"GRP", email, itemText, ticked ? "1" : "0"});
}

QString AcceptLine(const QString& email, const QString& key, const QString& name, const QString& nickName) {
    return line({"ACCEPT", email, key, name, nickName});
}

QString DelPicLine(const QString& email) { return line({"DELPIC", email}); }

QString UploadPassword() {
    return platform::settings().getSecret("ZorCustSvc", "Settings", "UploadPassword", DefaultUploadPassword);
}

}  // namespace modZorCS
