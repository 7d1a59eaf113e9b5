#include "MsgHistory.h"

#include <algorithm>

#include "ZorWire.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace MsgHistory {

namespace {
const QString kApp = QStringLiteral("ZorXKLD");
const QString kSection = QStringLiteral("Msgs");
const QString kCount = QStringLiteral("MsgCount");
const QString kPrefix = QStringLiteral("MSG_");

// A "|" in a text or nick would shift the record's fields, so it becomes the look-alike "¦".
QString noBars(QString s) { return s.replace(u'|', QChar(0x00A6)); }

// "date|time" of one reading of the clock, so that a record made at midnight never mixes two days.
QString stamp() {
    const QDateTime now = platform::clock().now();
    return platform::dateText(now) + "|" + platform::timeText(now);
}
}  // namespace

QString SentRecord(const QString& recipient, const QString& text) {
    return "TO|" + noBars(recipient) + "|" + stamp() + "|" + noBars(text) + "||||\n";
}

QString ReceivedRecord(const QString& sender, const QString& text, const QString& nick) {
    return "FROM|" + noBars(sender) + "|" + stamp() + "|" + noBars(ZorWire::StripLineBreaks(text)) + "|" +
           noBars(ZorWire::StripLineBreaks(nick)) + "|||\n";
}

void Insert(const QString& record) {
    // The store keeps the section as a log: one record written, the 101st dropped, in one transaction.
    static const platform::SettingsStore::RecordLog log{kApp, kSection, kCount, kPrefix, MaxRecords};
    platform::settings().insertRecord(log, record);
}

bool Delete(const QString& record) {
    using Values = QList<QPair<QString, QString>>;
    // Found and moved in one transaction: a record another process puts in meanwhile is not written over.
    return platform::settings().update(kApp, kSection, [&](const platform::SettingsStore::Section& history) {
        const int count = std::clamp(ZorWire::WholeNumber(history.get(kCount, "0")), 0, MaxRecords);
        const auto key = [](int i) { return kPrefix + QString::number(i); };
        for (int i = 1; i <= count; ++i) {
            if (history.get(key(i)) != record) continue;
            // The older records move up one; the last key keeps its text, now past the count, unless it was the one.
            Values values;
            for (int k = i + 1; k <= count; ++k) values.append({key(k - 1), history.get(key(k))});
            if (i == count) values.append({key(count), QString()});
            values.append({kCount, QString::number(count - 1)});
            return std::optional<Values>(values);
        }
        return std::optional<Values>();
    });
}

bool Clear() {
    QList<QPair<QString, QString>> values{{kCount, QStringLiteral("0")}};
    for (int k = 1; k <= MaxRecords; ++k) values.append({kPrefix + QString::number(k), QString()});
    return platform::settings().saveAll(kApp, kSection, values);
}

}  // namespace MsgHistory
