/*
 * Keeps the contacts in row order and moves them between the settings store and memory. Load reads
 * the records and ends in Arrange, which derives captions, keys, groups and group counts from
 * them; SortGroups then relies on those counts to find each group's rows. The single-row changes
 * leave the counts alone, so Arrange has to run before the counts or a sort reflect them. Changes
 * to one row emit contactChanged, changes to the order or the number of rows mostly emit
 * rearranged, and saveAll compares with the last known store content before it writes.
 */
#include "EngineSettings.h"
#include "ContactList.h"

#include <algorithm>
#include <cmath>

#include "platform/ParseVal.h"
#include "platform/SettingsStore.h"

ContactList::ContactList(QObject* parent) : QObject(parent) {}

QString ContactList::captionOf(const BuddyRecord& r) {
    const QString nick = r(BuddyRecord::NickName);
    return nick.isEmpty() ? r(BuddyRecord::Email) : nick;
}

int ContactList::FindBuddy(const QString& email) const {
    // A linear search where the first match wins, so of two records with the same address the
    // later one is not found. It reads the record, not the key, which can differ until Arrange or
    // SortGroups runs.
    for (int i = 0; i < count(); ++i)
        if (contacts_[i].record.view(BuddyRecord::Email).compare(email, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int ContactList::rowOfKey(const QString& key, Qt::CaseSensitivity cs) const {
    for (int i = 0; i < count(); ++i)
        if (contacts_[i].key.compare(key, cs) == 0) return i;
    return -1;
}

void ContactList::Load(platform::SettingsStore& store) {
    contacts_.clear();
    buddyEmailList_.clear();
    const platform::SettingsStore::Section stored = store.section(EngineStoreApp, EngineSettingsSection);
    const QString storedCount = stored.get(QStringLiteral("NBuddys"), QStringLiteral("0"));
    // A count from an imported file may be anything; the list never holds more than its limit.
    const double wanted = platform::ParseVal(storedCount).value_or(0);
    // Rounded, then bounded before the cast to int: "250" gives 100 and "-3" gives 0.
    const int n = int(std::clamp<double>(std::nearbyint(wanted), 0, MaxBuddys));
    // The count and texts are remembered as read, not as bounded or rewritten, so a stored "250"
    // or a record that Loaded changed differs at the next saveAll and is written back.
    saved_ = {{QStringLiteral("NBuddys"), storedCount}};
    if (n > 0) buddyEmailList_ = QStringList(n + 1);
    contacts_.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString key = QStringLiteral("Buddy") + QString::number(i);
        const QString text = stored.get(key);
        saved_.append({key, text});
        BuddyRecord r(BuddyRecord::Loaded(text));
        QString email = r(BuddyRecord::Email);
        // Has to come before the append below, which moves email away. Index 0 stays unused: row 0
        // goes to index 1.
        if (r.view(BuddyRecord::State) != u"AUTH") buddyEmailList_[i + 1] = email;
        contacts_.append({std::move(email), std::move(r), QString(), {}});
    }
    Arrange();
}

bool ContactList::saveAll(platform::SettingsStore& store) {
    QList<QPair<QString, QString>> values;
    values.reserve(count() + 1);
    values.append({QStringLiteral("NBuddys"), QString::number(count())});
    for (int i = 0; i < count(); ++i)
        values.append({QStringLiteral("Buddy") + QString::number(i), contacts_[i].record.text()});
    if (values == saved_) return true;   // the store holds this very list
    if (!store.saveAll(EngineStoreApp, EngineSettingsSection, values)) return false;
    // Reached only after a successful write; after a failure the old copy remains, so the next
    // call tries again.
    saved_ = std::move(values);
    return true;
}

bool ContactList::append(const QString& key, const QString& record) {
    if (isFull()) return false;
    const BuddyRecord r(record);
    contacts_.append({key, r, captionOf(r), {}});
    emit contactChanged(count() - 1);
    return true;
}

void ContactList::setRecord(int row, const QString& record) {
    if (row < 0 || row >= count()) return;
    // Key and caption stay as they were, so the row still answers to its old address until the
    // next arrangement.
    contacts_[row].record = BuddyRecord(record);
    emit contactChanged(row);
}

void ContactList::setQueue(int row, const QStringList& queue) {
    if (row < 0 || row >= count()) return;
    contacts_[row].queue = queue;
    emit contactChanged(row);
}

void ContactList::setCaption(int row, const QString& caption) {
    if (row < 0 || row >= count()) return;
    contacts_[row].caption = caption;
    emit contactChanged(row);
}

void ContactList::removeAt(int row) {
    if (row < 0 || row >= count()) return;
    contacts_.removeAt(row);
    emit rearranged();
}

void ContactList::clear() {
    contacts_.clear();
    // No arrangement follows here, so the counts are zeroed by hand. The queues that belong to no
    // contact are kept.
    onlineCount_ = offlineCount_ = waitingCount_ = 0;
    emit rearranged();
}

void ContactList::Arrange() {
    // 0 on line, 1 off line, 2 waiting. A list already in that order (a second arrangement, or a list that
    // is all off line) keeps its place: moving a contact copies its record's field table.
    QVector<char> groups;
    groups.reserve(count());
    int counts[3] = {0, 0, 0};
    bool inOrder = true;
    for (Contact& c : contacts_) {
        c.caption = captionOf(c.record);
        c.key = c.record(BuddyRecord::Email);
        const QString group = c.record.Group();
        const char g = group == u"AUTH" ? 2 : group == u"OFFLINE" ? 1 : 0;
        // One contact in a lower group than the row before it is enough to need a move: groups 0,
        // 1, 1, 2 pass, while 1, 0, 2, 0 do not.
        if (!groups.isEmpty() && g < groups.back()) inOrder = false;
        groups.append(g);
        ++counts[int(g)];
    }
    onlineCount_ = counts[0];
    offlineCount_ = counts[1];
    waitingCount_ = counts[2];
    if (!inOrder) {
        QVector<Contact> arranged;
        arranged.reserve(count());
        // One pass per group keeps the order within each: groups 1, 0, 2, 0 give old rows 1, 3, 0,
        // 2. Each contact has one group, so it is moved from only once.
        for (const char g : {char(0), char(1), char(2)})
            for (int i = 0; i < count(); ++i)
                if (groups[i] == g) arranged.append(std::move(contacts_[i]));
        contacts_ = std::move(arranged);
    }
    emit rearranged();
}

void ContactList::SortGroups() {
    int from = 0;
    for (const int groupCount : {onlineCount_, offlineCount_, waitingCount_}) {
        // With 2 on line, 3 off line and 1 waiting the ranges are rows 0-1, 2-4 and 5. The bound
        // keeps the range inside the list when rows were removed since the counts were taken.
        const int to = std::min(count(), from + std::max(0, groupCount));
        std::stable_sort(contacts_.begin() + from, contacts_.begin() + to, [](const Contact& a, const Contact& b) {
            return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
        });
        from = to;
    }
    for (Contact& c : contacts_) c.key = c.record(BuddyRecord::Email);
    emit rearranged();
}

void ContactList::swapRows(int a, int b) {
    if (a < 0 || b < 0 || a >= count() || b >= count() || a == b) return;
    std::swap(contacts_[a], contacts_[b]);
    emit rearranged();
}

int ContactList::pendingCount() const {
    // RingQueue is left out, here and in anyPending, so ringing calls take no room from the
    // pending items.
    qsizetype n = AnonQueue.size() + SysQueue.size() + BCastQueue.size();
    for (const Contact& c : contacts_) n += c.queue.size();
    return int(n);
}

bool ContactList::anyPending() const {
    if (!AnonQueue.isEmpty() || !SysQueue.isEmpty() || !BCastQueue.isEmpty()) return true;
    for (const Contact& c : contacts_)
        if (!c.queue.isEmpty()) return true;
    return false;
}
