#pragma once
#include <QString>
#include <QStringList>

#include "FieldArray.h"

// A contact as the engine keeps it: one text of fields each closed by "|", the last closed by "|||" and a line
// feed, stored on the contact's row and in the settings exactly as it stands. Reading cuts a fresh field list
// every time, so a field the record does not reach reads as empty, whatever another record held.
class BuddyRecord {
public:
    static constexpr int MaxFields = 30;
    // Where a contact's fields stand (1-based).
    enum Field {
        State = 1, Email, FirstName, LastName, NickName, Ignore, IgnoreMsg, POPUp, PlayMsgSound, MsgSoundFile,
        PlayLogOnSound, LogOnSound, Reserved13, IPAddress, ZorSockVersionNumber, AppName, DeveloperName,
        PagingProviderName, PagingProviderURL, PagerID, ListenerPort, Info22, WirelessEmail
    };

    BuddyRecord() = default;
    explicit BuddyRecord(const QString& text) : text_(text), fields_(FieldArray::split(text, u'|')) {}

    const QString& text() const { return text_; }
    QString operator()(int i) const { return fields_(i); }
    QStringView view(int i) const { return fields_.view(i); }
    // Fields from..to, missing ones empty.
    QStringList range(int from, int to) const { return fields_.range(from, to); }

    // The state word as the groups read it: upper-cased, and OFFLINE for anything that is not one of the
    // five words, so a contact with a damaged state still lands in a group.
    QString Group() const;

    // Fields each closed by "|", then extra "|" and the line feed.
    static QString Join(const QStringList& fields, int closingBars);
    // A stored record as the load keeps it: waiting contacts as stored, everyone else offline with all
    // thirty fields.
    static QString Loaded(const QString& stored);
    // Whether a record already reads as Loaded makes an offline contact: the state OFFLINE and exactly the
    // thirty fields, told without cutting the record into fields.
    static bool IsLoadedOffline(const QString& text);
    // A new contact with the defaults of a new row.
    static QString New(const QString& state, const QString& email, const QString& first, const QString& last,
                       const QString& nick, const QString& msgSound, const QString& logOnSound);
    // This contact with new state, names and nick; fields 6 to 20 kept, later ones dropped.
    QString Updated(const QString& state, const QString& email, const QString& first, const QString& last,
                    const QString& nick) const;

    // A state word that a contact may take, upper-cased; empty for anything else.
    static QString StateWord(const QString& word, bool allowAuth);

private:
    QString text_;
    FieldArray fields_;
};
