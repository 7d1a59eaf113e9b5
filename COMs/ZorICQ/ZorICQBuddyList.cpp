// The contact list in the settings, searches and authorisation requests.
#include "ZorICQ.h"
#include "platform/SettingsStore.h"
#include "platform/Win1252.h"

using namespace modICQ20;

namespace {

QString entry(int n) { return platform::settings().get(SettingsApp, SettingsSection, "Buddy" + QString::number(n)); }

// Each entry is split on its own: a missing or broken entry reads as empty, never as the one before.
QString entryField(int n, int field) {
    // Field 1 of an entry is the nick and field 2 the UIN, as AddBuddy writes them: "nick|UIN|||".
    FieldTable f = NewFieldTable();
    SplitFields(entry(n), f);
    return f.at(field);
}

}  // namespace

QString ZorICQ::CleanNick(const QString& nick) {
    // "|" would split the stored entry, FE the packet's fields; control characters have no place in a name.
    QString out;
    out.reserve(nick.size());
    for (QChar c : nick) {
        const char16_t u = c.unicode();
        // The range from 0x80 to 0x9F holds the second block of control characters. "A|B" comes
        // out as "AB", and a nick made up of dropped characters comes out empty.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == '|' || u == 0xFE) continue;
        out += c;
    }
    return out;
}

int ZorICQ::StoredBuddyCount() const {
    // Text that is not a number reads as 0. The upper bound is the largest value that fits the
    // short holding the count.
    const int n = platform::settings().get(SettingsApp, SettingsSection, "NBuddys").trimmed().toInt();
    return qBound(0, n, 32767);
}

void ZorICQ::LoadBuddyList() {
    for (auto& row : buddies_) row = {};
    nICQBuddys_ = static_cast<short>(StoredBuddyCount());
    // The stored count may be larger than the tables, so the rows read stop at 100 while
    // nICQBuddys_ keeps the full count.
    const int rows = qMin(int(nICQBuddys_), BuddyRows);
    for (int n = 1; n <= rows; ++n) {
        FieldTable f = NewFieldTable();
        SplitFields(entry(n), f);
        buddies_[n][1] = f.at(1);
        buddies_[n][2] = f.at(2);
        // A row that now holds another contact forgets the presence of the one before.
        if (presence_[n][1] != f.at(2)) presence_[n] = {};
        presence_[n][1] = f.at(2);
    }
}

void ZorICQ::GetBuddyList() {
    // Read afresh from the settings, because AddBuddy and RemoveBuddy change the stored list and
    // leave the buddy table alone.
    LoadBuddyList();
    const int rows = qMin(int(nICQBuddys_), BuddyRows);
    QList<BuddyRow> list;
    for (int n = 1; n <= rows; ++n) list.append({buddies_[n][1], buddies_[n][2]});
    emit HereIsYourBuddyList(static_cast<short>(rows), list);
}

void ZorICQ::AddBuddy(const QString& NickName, const QString& UIN) {
    // The count is taken from the settings, so adding works even before the list has been loaded.
    // A UIN already stored leaves the list as it is, with its old nick.
    nICQBuddys_ = static_cast<short>(StoredBuddyCount());
    for (int n = 1; n <= nICQBuddys_; ++n)
        if (entryField(n, 2) == UIN) return;
    // The list holds no more than the tables and the contact-list packet carry.
    if (nICQBuddys_ >= BuddyRows) return;
    ++nICQBuddys_;
    platform::settings().save(SettingsApp, SettingsSection, "NBuddys", QString::number(nICQBuddys_));
    platform::settings().save(SettingsApp, SettingsSection, "Buddy" + QString::number(nICQBuddys_), CleanNick(NickName) + "|" + UIN + "|||");
}

void ZorICQ::RemoveBuddy(const QString& UIN) {
    // Unlike AddBuddy, this relies on the count in memory, which is 0 until the list is loaded or
    // a contact is added.
    if (!isInitialized_ || nICQBuddys_ <= 0) return;
    int found = 0;
    for (int n = 1; n <= nICQBuddys_ && !found; ++n)
        if (entryField(n, 2) == UIN) found = n;
    if (!found) return;
    // Closes the gap from the front, so an entry is copied before it is overwritten. Removing 2 of
    // 4 moves entry 3 to 2 and 4 to 3. The old "Buddy4" text stays in the settings, but lies past
    // the new count and is overwritten by the next contact added.
    for (int k = found + 1; k <= nICQBuddys_; ++k)
        platform::settings().save(SettingsApp, SettingsSection, "Buddy" + QString::number(k - 1), entry(k));
    --nICQBuddys_;
    platform::settings().save(SettingsApp, SettingsSection, "NBuddys", QString::number(nICQBuddys_));
}

void ZorICQ::RequestToAddUser(const QString& TheUIN, const QString& Reason, const QString& TheNickName) {
    const QByteArray nick = platform::toWire(myNickName_), first = platform::toWire(myFirstName_),
                     last = platform::toWire(myLastName_), email = platform::toWire(myEmailAddress_),
                     reason = platform::toWire(Reason);
    // The 7 covers five FE separators, the byte 31 and the closing zero. With nick "Al", reason
    // "Hi" and the other names empty the length is 11, sent as "0B00". Sizes are taken after
    // toWire, since the field counts bytes and not characters.
    const qint64 length = nick.size() + first.size() + last.size() + email.size() + reason.size() + 7;
    const QString packet = Header(0x0456, NextClientSeqNum(), ToLittleEndianHex(myUIN_, 4)) +
                           ToLittleEndianHex(TheUIN, 4) + "0600" + ToLittleEndianHex(length, 2) + TextToHex(nick) +
                           "FE" + TextToHex(first) + "FE" + TextToHex(last) + "FE" + TextToHex(email) + "FE" + "31" +
                           "FE" + TextToHex(reason) + "00";
    if (!isInitialized_) return;
    SendToServer(packet);
    // "Bob" is listed as "[ICQ] Bob"; a nick that already starts with the mark does not get a
    // second one.
    const QString listNick = CleanNick(TheNickName.left(5) == "[ICQ]" ? TheNickName : "[ICQ] " + TheNickName);
    // This entry is what AskedToAdd looks for later, when the other user's answer or own request
    // arrives.
    platform::settings().save(SettingsApp, SettingsSection, "UIN:" + TheUIN, listNick);
    AddBuddy(listNick, TheUIN);
}

void ZorICQ::SearchForUIN(const QString& TheUIN) {
    if (!isInitialized_) return;
    // Two statements fix the order of the numbers: the header gets the first and the search the
    // next, for example "0500" and "0600".
    const QString seq = NextClientSeqNum();
    const QString searchSeq = NextClientSeqNum();
    SendToServer(Header(0x041A, seq, myHexUIN_) + searchSeq + ToLittleEndianHex(TheUIN, 4));
}

void ZorICQ::SearchForEmailAddress(const QString& EmailAddress) {
    if (!isInitialized_) return;
    const QString seq = NextClientSeqNum();
    const QString searchSeq = NextClientSeqNum();
    const QByteArray email = platform::toWire(EmailAddress);
    // Each "010000" is an empty string: length 1, counting just its zero byte, and then that byte.
    // An address of 11 bytes is sent with length 12, "0C00".
    SendToServer(Header(0x0424, seq, myHexUIN_) + searchSeq + "010000" + "010000" + "010000" +
                 ToLittleEndianHex(email.size() + 1, 2) + TextToHex(email) + "00");
}
