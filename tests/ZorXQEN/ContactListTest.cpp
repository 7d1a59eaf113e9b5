// The contact list on its own: no engine, no widget (this suite also runs under a QCoreApplication).
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "BuddyRecord.h"
#include "ContactList.h"
#include "platform/SettingsStore.h"

namespace {

// Thirteen fields are enough here; the ones not set stay empty.
QString rec(const QString& state, const QString& email, const QString& nick = QString()) {
    QStringList f(13);
    f[0] = state;
    f[1] = email;
    f[4] = nick;
    return BuddyRecord::Join(f, 2);
}

class ContactListTest : public ::testing::Test {
protected:
    static platform::SettingsStore& store() { return platform::settings(); }
    static QString stored(const QString& key) { return store().get("ZorXKLD", "Settings", key); }
    // The count is passed as text so that a test can store one that is no number or does not match
    // the records.
    static void storeList(const QString& count, const QStringList& records) {
        store().save("ZorXKLD", "Settings", "NBuddys", count);
        for (int i = 0; i < records.size(); ++i) store().save("ZorXKLD", "Settings", "Buddy" + QString::number(i), records[i]);
    }
    QStringList emails() const {
        QStringList out;
        for (const ContactList::Contact& c : list.contacts()) out << c.record(BuddyRecord::Email);
        return out;
    }
    QStringList captions() const {
        QStringList out;
        for (const ContactList::Contact& c : list.contacts()) out << c.caption;
        return out;
    }
    void fill(const QStringList& records) {
        // Appends without arranging, so rows keep the order given. The address is also the key.
        for (const QString& r : records) list.append(BuddyRecord(r)(BuddyRecord::Email), r);
    }

    // A new fixture object is made for each test, so this list starts empty, while the store is
    // reached through a shared function.
    ContactList list;
};

}  // namespace

TEST_F(ContactListTest, LoadKeepsWaitingContactsAndTakesEveryoneElseOffline) {
    storeList("3", {rec("AVAIL", "a@x", "Al"), rec("AUTH", "w@x", "Wes"), rec("AWAY", "b@x")});
    list.Load(store());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(emails(), (QStringList{"a@x", "b@x", "w@x"}));   // arranged: waiting last
    EXPECT_EQ(list.at(0).record(BuddyRecord::State), "OFFLINE");
    EXPECT_EQ(list.at(2).record.text(), rec("AUTH", "w@x", "Wes"));   // as stored
    EXPECT_EQ(captions(), (QStringList{"Al", "b@x", "Wes"}));
    EXPECT_EQ(list.OfflineCount(), 2);
    EXPECT_EQ(list.WaitingCount(), 1);
    // Slot 0 is unused, and slot 2 stays empty because the second stored contact is waiting. The
    // list thus keeps the stored positions and not the arranged rows.
    EXPECT_EQ(list.BuddyEmailList(), (QStringList{"", "a@x", "", "b@x"}));   // from 1, in stored order
    for (const ContactList::Contact& c : list.contacts()) EXPECT_TRUE(c.queue.isEmpty());
}

TEST_F(ContactListTest, AStoredCountIsBounded) {
    QStringList records;
    // More records than the limit of 100, so that in the large cases the limit ends the load and
    // not a lack of records.
    for (int i = 0; i < 110; ++i) records << rec("OFFLINE", QString("c%1@x").arg(i));
    const struct {
        const char* count;
        // Text that is no number, nan and negatives load nothing, 2.6 rounds to 3, and 1e30, far
        // beyond an int, is cut to 100. All cases use one list, so each load must also replace
        // what the previous one left.
        int loaded;
    } cases[] = {{"0", 0}, {"-3", 0}, {"abc", 0}, {"1e30", 100}, {"nan", 0}, {"2.6", 3}, {"150", 100}};
    for (const auto& c : cases) {
        storeList(c.count, records);
        list.Load(store());
        EXPECT_EQ(list.count(), c.loaded) << c.count;
    }
}

TEST_F(ContactListTest, SaveWritesOnlyAChangedList) {
    storeList("2", {rec("OFFLINE", "a@x"), rec("OFFLINE", "b@x")});
    list.Load(store());
    EXPECT_TRUE(list.saveAll(store()));   // the records as the load keeps them
    const QString b = list.at(1).record.text();
    EXPECT_EQ(stored("Buddy1"), b);
    // The marker shows whether a save wrote anything. With no change it survives, and saveAll
    // still returns true; after an edit to row 0 the save writes row 1 again as well.
    store().save("ZorXKLD", "Settings", "Buddy1", "marker");   // behind the list's back
    EXPECT_TRUE(list.saveAll(store()));
    EXPECT_EQ(stored("Buddy1"), "marker");
    list.setRecord(0, rec("OFFLINE", "a@x", "Al"));
    EXPECT_TRUE(list.saveAll(store()));
    EXPECT_EQ(stored("Buddy0"), rec("OFFLINE", "a@x", "Al"));
    EXPECT_EQ(stored("Buddy1"), b);
    // Removing row 0 moves the other contact up, so it must now be stored under Buddy0 with a
    // count of 1.
    list.removeAt(0);
    EXPECT_TRUE(list.saveAll(store()));
    EXPECT_EQ(stored("NBuddys"), "1");
    EXPECT_EQ(stored("Buddy0"), b);
}

TEST_F(ContactListTest, ArrangeGroupsInOrderAndQueuesStayWithTheirContacts) {
    fill({rec("OFFLINE", "d@x", "Dee"), rec("AVAIL", "a@x", "Ann"), rec("AUTH", "w@x"), rec("BUSY", "e@x"),
          rec("DND", "c@x", "Cy")});
    // Dee is on row 0 now and on row 2 after arranging, behind the two who are on line. Her queue
    // must have moved along.
    list.setQueue(0, {"1", "BUDDYMSG|d@x|||"});
    QSignalSpy rearranged(&list, &ContactList::rearranged);
    list.Arrange();
    EXPECT_EQ(rearranged.size(), 1);
    // On line in their earlier order, then off line (a state word not known among them), then waiting.
    EXPECT_EQ(emails(), (QStringList{"a@x", "c@x", "d@x", "e@x", "w@x"}));
    EXPECT_EQ((QList<int>{list.OnlineCount(), list.OfflineCount(), list.WaitingCount()}), (QList<int>{2, 2, 1}));
    EXPECT_EQ(list.at(2).queue, (QStringList{"1", "BUDDYMSG|d@x|||"}));
    EXPECT_EQ(list.rowOfKey("w@x", Qt::CaseSensitive), 4);
}

TEST_F(ContactListTest, SortOrdersEachGroupByCaptionAndKeepsEqualCaptionsInOrder) {
    fill({rec("AVAIL", "z@x", "zed"), rec("AVAIL", "b@x", "Al"), rec("OFFLINE", "y@x", "yo"),
          rec("AVAIL", "a@x", "al"), rec("OFFLINE", "x@x", "Xi")});
    list.Arrange();
    // Set after Arrange, when zed is the first of those on line; sorting then takes him and his
    // queue to row 2.
    list.setQueue(0, {"q"});   // zed
    list.SortGroups();
    // Case is ignored, so Al and al count as equal and keep their earlier order. Xi and yo are
    // sorted apart from those on line.
    EXPECT_EQ(captions(), (QStringList{"Al", "al", "zed", "Xi", "yo"}));
    EXPECT_EQ(list.at(2).queue, QStringList{"q"});
}

TEST_F(ContactListTest, LookUpsAndEditsStayInsideTheList) {
    fill({rec("OFFLINE", "Ann@Ex.net"), rec("OFFLINE", "bob@ex.net")});
    EXPECT_EQ(list.FindBuddy("ann@ex.NET"), 0);
    // FindBuddy ignores case, while rowOfKey leaves that choice to its caller.
    EXPECT_EQ(list.rowOfKey("ann@ex.net", Qt::CaseSensitive), -1);
    EXPECT_EQ(list.rowOfKey("ann@ex.net", Qt::CaseInsensitive), 0);
    EXPECT_EQ(list.FindBuddy(""), -1);

    QSignalSpy changed(&list, &ContactList::contactChanged);
    // One row before the list, the first row past its two contacts, and one far outside. Each edit
    // must be ignored without a signal, and a swap with just one bad row as well.
    for (int row : {-1, 2, 100}) {
        list.setRecord(row, rec("AVAIL", "x@x"));
        list.setQueue(row, {"q"});
        list.removeAt(row);
        list.swapRows(row, 0);
    }
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(changed.isEmpty());
    list.setQueue(1, {"q"});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    list.swapRows(0, 1);
    EXPECT_EQ(list.at(0).queue, QStringList{"q"});
}

TEST_F(ContactListTest, TheListTakesAHundredContactsAndNoMore) {
    // The keys differ although the records share one address. ASSERT stops the loop at the first
    // refusal, so a lower limit is reported where it occurs.
    for (int i = 0; i < ContactList::MaxBuddys; ++i) ASSERT_TRUE(list.append(QString("c%1@x").arg(i), rec("OFFLINE", "c@x")));
    EXPECT_TRUE(list.isFull());
    // The 101st contact is refused by the return value, and the count stays as it was.
    EXPECT_FALSE(list.append("late@x", rec("OFFLINE", "late@x")));
    EXPECT_EQ(list.count(), ContactList::MaxBuddys);
}
