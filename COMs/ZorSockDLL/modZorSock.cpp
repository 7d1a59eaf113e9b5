#include "modZorSock.h"

#include <QDir>
#include <cmath>
#include <limits>

#include "ZorSockWindows.h"
#include "frmZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/Winsock.h"

namespace modZorSock {

QString JoinFields(int n, const FieldArray& items) {
    QString line = items(1);
    for (int k = 2; k <= n; ++k) line += "|" + items(k);
    return line;
}

FieldArray SplitToArray(const QString& text) {
    FieldArray fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'|') {
            fields.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return fields;   // the text after the last "|" is not a field
}

void SplitFields(const QString& text) { state().Fields = SplitToArray(text); }

void SplitCommas(const QString& text) {
    state().ListItems = FieldArray(text.split(u','));
}

QString StripLineBreaks(const QString& text) {
    QString s = text;
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QString NowDate() { return platform::dateText(platform::clock().now()); }
QString NowTime() { return platform::timeText(platform::clock().now()); }

QString WindowsDir() { return QDir::cleanPath(platform::windowsFolder()); }

bool CheckNetwork() {
    State& s = state();
    QString ip;
    if (s.frm) {
        platform::Winsock& u = s.frm->UDPPort3;
        u.Close();
        u.setProtocol(platform::Winsock::sckUDPProtocol);
        u.setLocalPort(0);
        u.Bind();
        ip = u.LocalIP();
        s.frm->Text1 = ip;
    } else {
        ip = platform::Winsock().LocalIP();
    }
    s.myIP = ip;
    return !ip.isEmpty() && ip != "127.0.0.1";
}

void ShowMsgBox(const QString& mode, const QString& caption, const QString& text) {
    State& s = state();
    s.msgBoxMode = mode;
    s.msgBoxCaption = caption;
    s.msgBoxText = text;
    s.MsgBoxOK = s.MsgBoxYes = s.MsgBoxNo = false;
    if (s.windows) s.windows->ShowMsgBox(mode, caption, text);
}

QString PushedFilesFolder() { return QDir(platform::programFolder()).filePath("FTPFiles"); }

QString GetSetting(const QString& key, const QString& defaultValue) {
    return platform::settings().get("ZorXKLD", "Settings", key, defaultValue);
}

void SaveSetting(const QString& key, const QString& value) {
    platform::settings().save("ZorXKLD", "Settings", key, value);
}

double Val(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

namespace {
template <typename T>
T whole(const QString& text) {
    const double v = std::trunc(Val(text));
    if (v >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(v);
}
}  // namespace

int WholeNumber(const QString& text) { return whole<int>(text); }
qint64 WholeNumber64(const QString& text) { return whole<qint64>(text); }

QString FieldText(const QString& text) {
    QString s = StripLineBreaks(text);
    s.replace(u'|', QChar(0x00A6));
    return s;
}

QString MessageText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'|') {
            out += QChar(0x00A6);
        } else if (c == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString MaskField(const QString& line, int n) {
    QStringList parts = line.split(u'|');
    // The last part is what follows the last "|" (the line feed), never a field.
    if (n >= 1 && n < parts.size() && !parts[n - 1].isEmpty()) parts[n - 1] = "********";
    return parts.join(u'|');
}

State& state() {
    static DesktopZorSockWindows desktop;
    static State s = [] {
        State st;
        st.windows = &desktop;
        return st;
    }();
    return s;
}

void ResetState() {
    State& s = state();
    if (s.frm) s.frm->Unload();
    ZorSockWindows* windows = s.windows;
    s = State();
    s.windows = windows;
    s.classCreated = true;   // the new state is already that of a first instance
}

}  // namespace modZorSock
