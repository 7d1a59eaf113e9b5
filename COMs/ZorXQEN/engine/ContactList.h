#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "BuddyRecord.h"

namespace platform {
class SettingsStore;
}

// The member's contacts, in the order their rows show them: each one's record, the address its row answers
// to, the caption its row shows and the items waiting for it. The rows are a view of this list. The groups
// (on line, off line, waiting) and their counts are those of the last arrangement.
class ContactList : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxBuddys = 100;
    // Items from outside wait in memory: all queues together hold at most this many, the later ones dropped.
    static constexpr int MaxPending = 1000;

    struct Contact {
        QString key;           // the address the row answers to
        BuddyRecord record;
        QString caption;       // nick name, else address; what the member or the server names it
        QStringList queue;     // pending items, oldest first
    };

    explicit ContactList(QObject* parent = nullptr);

    int count() const { return int(contacts_.size()); }
    bool isFull() const { return count() >= MaxBuddys; }
    const Contact& at(int row) const { return contacts_.at(row); }
    const QVector<Contact>& contacts() const { return contacts_; }

    // The row of the contact with this address in its record, in any letter case; -1 if none.
    int FindBuddy(const QString& email) const;
    // The row answering to this address; -1 if none.
    int rowOfKey(const QString& key, Qt::CaseSensitivity cs) const;

    int OnlineCount() const { return onlineCount_; }
    int OfflineCount() const { return offlineCount_; }
    int WaitingCount() const { return waitingCount_; }

    // The stored list: every contact off line but those waiting, nothing pending. A stored count beyond the
    // limit or not a number is bounded. Then arranged.
    void Load(platform::SettingsStore& store);
    // The list into the store in one step; nothing is written when the store holds this very list.
    bool saveAll(platform::SettingsStore& store);
    // The addresses the server link was given at the load, from index 1 in row order; a waiting contact's empty.
    const QStringList& BuddyEmailList() const { return buddyEmailList_; }

    // A new contact at the end; false when the list is full.
    bool append(const QString& key, const QString& record);
    void setRecord(int row, const QString& record);
    void setQueue(int row, const QStringList& queue);
    // The name a row shows until the next arrangement takes it from the record again.
    void setCaption(int row, const QString& caption);
    void removeAt(int row);
    void clear();

    // Groups in order, on line (available, away, busy), off line (also any state word not known), waiting;
    // each keeps its rows' order. Captions and keys are taken from the records.
    void Arrange();
    // Each group of the last arrangement by caption, in any letter case; equal captions keep their order.
    // Keys are taken from the records.
    void SortGroups();
    void swapRows(int a, int b);

    // The items waiting from a sender who is not on the list, from the system and the broadcasts, oldest first.
    QStringList AnonQueue;
    QStringList SysQueue;
    QStringList BCastQueue;
    // The phone rings: the one ringing first, then those waiting for it, oldest first.
    QStringList RingQueue;
    // Whether any queue, a contact's or another, holds an item.
    bool anyPending() const;
    // The items in all queues together, and whether one more may wait.
    int pendingCount() const;
    bool hasRoomForPending() const { return pendingCount() < MaxPending; }
    // The contact the list's menu was last opened on.
    int MenuBuddyIndex = -1;
    QString MenuBuddyEmail;

signals:
    void contactChanged(int row);
    void rearranged();

private:
    static QString captionOf(const BuddyRecord& r);

    QVector<Contact> contacts_;
    int onlineCount_ = 0, offlineCount_ = 0, waitingCount_ = 0;
    QStringList buddyEmailList_;
    QList<QPair<QString, QString>> saved_;   // what the store holds, as last read or written
};
