/*
 * Supplies the server link with small helpers that keep no state of their own: splitting comma
 * lists, clock texts, access to one fixed section of the settings store, and rewriting text for
 * the "|"-separated lines.
 */
#include "modZorSock.h"

#include <QDir>

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

namespace modZorSock {

FieldArray SplitCommas(const QString& text) { return FieldArray::split(text, u',', FieldArray::Tail::IsField); }

QString NowDate() { return platform::dateText(platform::clock().now()); }
QString NowTime() { return platform::timeText(platform::clock().now()); }

QString PushedFilesFolder() { return QDir(platform::programFolder()).filePath("FTPFiles"); }

QString GetSetting(const QString& key, const QString& defaultValue) {
    return platform::settings().get("ZorXKLD", "Settings", key, defaultValue);
}

void SaveSetting(const QString& key, const QString& value) {
    platform::settings().save("ZorXKLD", "Settings", key, value);
}

QString MessageText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'|') {
            out += QChar(0x00A6);
        } else if (c == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            // A line feed that already follows a carriage return is copied as it is, so "a\nb"
            // gains a carriage return and "a\r\nb" is unchanged.
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString MaskField(const QString& line, int n) {
    // Fields count from 1: masking field 3 of "A|b|secret|\n" gives "A|b|********|\n". An empty
    // field or a number out of range leaves the text as it was.
    QStringList parts = line.split(u'|');
    // The last part is what follows the last "|" (the line feed), never a field.
    if (n >= 1 && n < parts.size() && !parts[n - 1].isEmpty()) parts[n - 1] = "********";
    return parts.join(u'|');
}

}  // namespace modZorSock
