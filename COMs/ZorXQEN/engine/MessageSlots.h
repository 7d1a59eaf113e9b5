#pragma once
#include <QStringList>

// The engine's numbered slots for messages on their way: wireless messages and multiple sends, 1..100 at
// indexes 0..99, an empty slot free.
struct MessageSlots {
    static constexpr int Count = 100;
    QStringList PhoneMsgs = QStringList(Count);
    QStringList MSendEmails = QStringList(Count);
    int PendingSends = 0;
};
