#include "modZorSock.h"

#include <QDir>
#include <cmath>
#include <optional>
#include <limits>

#include "platform/Clock.h"
#include "platform/ParseVal.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

namespace modZorSock {

QString JoinFields(int n, const FieldArray& items) {
    QString line = items(1);
    for (int k = 2; k <= n; ++k) line += "|" + items(k);
    return line;
}

FieldArray SplitToArray(const QString& text) {
    return FieldArray::split(text, u'|');   // the text after the last "|" is not a field
}

FieldArray SplitCommas(const QString& text) { return FieldArray::split(text, u',', FieldArray::Tail::IsField); }

QString StripLineBreaks(const QString& text) {
    QString s = text;
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QString NowDate() { return platform::dateText(platform::clock().now()); }
QString NowTime() { return platform::timeText(platform::clock().now()); }

QString WindowsDir() { return QDir::cleanPath(platform::windowsFolder()); }

QString PushedFilesFolder() { return QDir(platform::programFolder()).filePath("FTPFiles"); }

QString GetSetting(const QString& key, const QString& defaultValue) {
    return platform::settings().get("ZorXKLD", "Settings", key, defaultValue);
}

void SaveSetting(const QString& key, const QString& value) {
    platform::settings().save("ZorXKLD", "Settings", key, value);
}

double Val(QStringView text) { return platform::ParseVal(text).value_or(0.0); }

namespace {
template <typename T>
T whole(QStringView text) {
    const double v = std::trunc(Val(text));
    if (v >= double(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= double(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return T(v);
}
}  // namespace

int WholeNumber(QStringView text) { return whole<int>(text); }
qint64 WholeNumber64(QStringView text) { return whole<qint64>(text); }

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

bool ValidPort(double port) { return port >= 1 && port <= 65535 && port == std::trunc(port); }

}  // namespace modZorSock
