#include "MsgHistory.h"

#include "ZorWire.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace MsgHistory {

namespace {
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
    static const platform::SettingsStore::RecordLog log{"ZorXKLD", "Msgs", "MsgCount", "MSG_", MaxRecords};
    platform::settings().insertRecord(log, record);
}

}  // namespace MsgHistory
