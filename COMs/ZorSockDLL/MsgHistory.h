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

}  // namespace MsgHistory
