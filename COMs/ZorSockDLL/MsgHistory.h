#pragma once
#include <QString>

// The last 100 messages sent and received, newest first, in the settings section "Msgs"
// ("MsgCount" and "MSG_1" .. "MSG_100").
namespace MsgHistory {

constexpr int MaxRecords = 100;

// "TO|recipient|date|time|text||||\n": the text as typed, line breaks kept.
QString SentRecord(const QString& recipient, const QString& text);
// "FROM|sender|date|time|text|nick|||\n": line breaks in the text become blanks.
QString ReceivedRecord(const QString& sender, const QString& text, const QString& nick);

// Puts the record first and shifts the others down; the 101st is dropped.
void Insert(const QString& record);
// Removes the first (newest) record equal to this one, the older ones moving up: one write. False when no
// record matched or the store failed, and then nothing changed.
bool Delete(const QString& record);
// Empties the history: the count 0 and every record empty, in one write.
bool Clear();

}  // namespace MsgHistory
