#include "MsgHistory.h"

#include <QList>
#include <QPair>

#include "modZorSock.h"
#include "platform/SettingsStore.h"

namespace MsgHistory {

namespace {
// A "|" in a text or nick would shift the record's fields, so it becomes the look-alike "¦".
QString noBars(QString s) { return s.replace(u'|', QChar(0x00A6)); }
QString key(int n) { return "MSG_" + QString::number(n); }
}  // namespace

QString SentRecord(const QString& recipient, const QString& text) {
    return "TO|" + noBars(recipient) + "|" + modZorSock::NowDate() + "|" + modZorSock::NowTime() + "|" + noBars(text) +
           "||||\n";
}

QString ReceivedRecord(const QString& sender, const QString& text, const QString& nick) {
    return "FROM|" + noBars(sender) + "|" + modZorSock::NowDate() + "|" + modZorSock::NowTime() + "|" +
           noBars(modZorSock::StripLineBreaks(text)) + "|" + noBars(modZorSock::StripLineBreaks(nick)) + "|||\n";
}

void Insert(const QString& record) {
    platform::SettingsStore& store = platform::settings();
    const int count = std::clamp(store.get("ZorXKLD", "Msgs", "MsgCount", "0").trimmed().toInt(), 0, MaxRecords);
    const int kept = std::min(count, MaxRecords - 1);
    // Every record is read before any is written, so the shift never overwrites one still to be moved.
    QList<QPair<QString, QString>> values = {{key(1), record}};
    for (int k = 1; k <= kept; ++k) values.append({key(k + 1), store.get("ZorXKLD", "Msgs", key(k))});
    values.append({"MsgCount", QString::number(kept + 1)});
    // One write for the whole shift: a hundred values, but one commit.
    store.saveAll("ZorXKLD", "Msgs", values);
}

}  // namespace MsgHistory
