/*
 * Checks how MsgHistory builds its records and keeps them in the "Msgs" section: MsgCount, then
 * MSG_1 for the newest record up to MSG_100 for the oldest. The tests insert and delete through
 * MsgHistory but read back through the settings store, so they hold it to what any reader of the
 * section sees. Records stored as plain values and records written by Insert must look the same to
 * such a reader, and Insert and Delete must carry on from either.
 */
#include <gtest/gtest.h>
#include <QList>
#include <QPair>

#include "MsgHistory.h"
#include "QtPrinters.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace {
QString stored(const QString& key) { return platform::settings().get("ZorXKLD", "Msgs", key); }
}  // namespace

TEST(MsgHistory, RecordsKeepTheirFields) {
    // A fixed clock makes the stamps predictable: the day has two digits, the month and hour have
    // no leading zero, and morning is a single "a".
    platform::clock().setNow(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    // The sent record keeps its line break, while the received one turns CR and LF into one space
    // each, so "a\r\nb" becomes "a  b" with two spaces.
    EXPECT_EQ(MsgHistory::SentRecord("a@x.org", "one\r\ntwo"), "TO|a@x.org|1/05/2026|9:30 a|one\r\ntwo||||\n");
    EXPECT_EQ(MsgHistory::ReceivedRecord("b@x.org", "a\r\nb", "Bee"), "FROM|b@x.org|1/05/2026|9:30 a|a  b|Bee|||\n");
    // A "|" in the text or the nick would shift the record's fields.
    EXPECT_EQ(MsgHistory::ReceivedRecord("b@x.org", "x|y", "B|ee"),
              QString("FROM|b@x.org|1/05/2026|9:30 a|x\u00A6y|B\u00A6ee|||\n"));
}

TEST(MsgHistory, NewestFirstAndAtMostAHundred) {
    // One more than the limit. After 101 inserts MSG_k holds R(102 - k), so MSG_1 is R101 and
    // MSG_100 is R2.
    for (int i = 1; i <= 101; ++i) MsgHistory::Insert("R" + QString::number(i));
    EXPECT_EQ(stored("MsgCount"), "100");
    EXPECT_EQ(stored("MSG_1"), "R101");
    EXPECT_EQ(stored("MSG_2"), "R100");
    EXPECT_EQ(stored("MSG_100"), "R2");   // R1, the oldest, is gone
    EXPECT_FALSE(platform::settings().contains("ZorXKLD", "Msgs", "MSG_101"));
}

TEST(MsgHistory, ABadCountStartsOver) {
    // An unreadable count is taken as zero, so the next insert becomes record 1.
    platform::settings().save("ZorXKLD", "Msgs", "MsgCount", "garbage");
    MsgHistory::Insert("only");
    EXPECT_EQ(stored("MsgCount"), "1");
    EXPECT_EQ(stored("MSG_1"), "only");
}

TEST(MsgHistory, CountAndOrderAcrossBursts) {
    // A single record, exactly the limit, one over it, and enough to turn the whole history over
    // more than twice.
    for (const int inserts : {1, 100, 101, 250}) {
        SCOPED_TRACE(inserts);
        platform::settings().deleteSection("ZorXKLD", "Msgs");
        for (int i = 1; i <= inserts; ++i) MsgHistory::Insert("R" + QString::number(i));
        const int count = std::min(inserts, MsgHistory::MaxRecords);
        EXPECT_EQ(stored("MsgCount"), QString::number(count));
        QList<QPair<QString, QString>> expected = {{"MsgCount", QString::number(count)}};
        // After 250 inserts MSG_1 is R250 and MSG_100 is R151.
        for (int k = 1; k <= count; ++k)
            expected.append(qMakePair("MSG_" + QString::number(k), "R" + QString::number(inserts + 1 - k)));
        // Compares names, values and order together, so MsgCount has to come first and the records
        // must follow by number, not by text.
        EXPECT_EQ(platform::settings().allKeys("ZorXKLD", "Msgs"), expected);
        const QString beyond = "MSG_" + QString::number(count + 1);
        EXPECT_FALSE(platform::settings().contains("ZorXKLD", "Msgs", beyond));
        EXPECT_EQ(platform::settings().get("ZorXKLD", "Msgs", beyond, "missing"), "missing");
    }
}

TEST(MsgHistory, AHistoryOfTheEarlierLayoutReadsTheSameAndGoesOn) {
    // Plain values, as every earlier version wrote them: 100 records, and a stray one past the count.
    auto& store = platform::settings();
    // "old 1" is the newest record here, matching MSG_1, so after one insert it must be found at
    // MSG_2.
    QList<QPair<QString, QString>> earlier = {{"MsgCount", "100"}};
    for (int k = 1; k <= 100; ++k) earlier.append(qMakePair("MSG_" + QString::number(k), "old " + QString::number(k)));
    ASSERT_TRUE(store.saveAll("ZorXKLD", "Msgs", earlier));
    ASSERT_TRUE(store.save("ZorXKLD", "Msgs", "MSG_150", "stray"));
    earlier.append(qMakePair(QString("MSG_150"), QString("stray")));
    EXPECT_EQ(store.allKeys("ZorXKLD", "Msgs"), earlier);

    MsgHistory::Insert("new");
    EXPECT_EQ(stored("MsgCount"), "100");
    EXPECT_EQ(stored("MSG_1"), "new");
    EXPECT_EQ(stored("MSG_2"), "old 1");
    EXPECT_EQ(stored("MSG_100"), "old 99");
    EXPECT_FALSE(store.contains("ZorXKLD", "Msgs", "MSG_101"));
    // The first insert also drops what lay beyond the count, so the stray record cannot turn up
    // later as part of the history.
    EXPECT_FALSE(store.contains("ZorXKLD", "Msgs", "MSG_150"));
    // The count and its 100 records, nothing else.
    EXPECT_EQ(store.allKeys("ZorXKLD", "Msgs").size(), 101);

    // A short one, its names in other letter case and its count padded.
    store.deleteSection("ZorXKLD", "Msgs");
    // Section and value names are matched without regard to letter case, and the blanks around the
    // count are ignored, so " 2 " still means two records.
    ASSERT_TRUE(store.saveAll("zorxkld", "MSGS", {{"msgcount", " 2 "}, {"msg_1", "b"}, {"msg_2", "a"}}));
    MsgHistory::Insert("c");
    EXPECT_EQ(stored("MsgCount"), "3");
    EXPECT_EQ(QStringList({stored("MSG_1"), stored("MSG_2"), stored("MSG_3")}), QStringList({"c", "b", "a"}));
}

TEST(MsgHistory, DeleteAndClearWorkOnEitherLayout) {
    auto& store = platform::settings();
    // Reads the count afresh at each call and collects the records from newest to oldest.
    const auto records = [&] {
        QStringList r;
        for (int k = 1; k <= stored("MsgCount").toInt(); ++k) r << stored("MSG_" + QString::number(k));
        return r;
    };
    // As an earlier version wrote it, and as the log keeps it.
    for (const bool earlierLayout : {true, false}) {
        SCOPED_TRACE(earlierLayout);
        store.deleteSection("ZorXKLD", "Msgs");
        if (earlierLayout)
            ASSERT_TRUE(store.saveAll("ZorXKLD", "Msgs", {{"MsgCount", "3"}, {"MSG_1", "c"}, {"MSG_2", "b"}, {"MSG_3", "a"}}));
        else
            for (const char* r : {"a", "b", "c"}) MsgHistory::Insert(r);
        // Delete looks for a record with the given text and returns false, leaving the history
        // alone, when there is none.
        EXPECT_FALSE(MsgHistory::Delete("x"));
        EXPECT_EQ(records(), QStringList({"c", "b", "a"}));
        EXPECT_TRUE(MsgHistory::Delete("b"));
        // The later records move up, so no gap is left: "a" goes from MSG_3 to MSG_2.
        EXPECT_EQ(records(), QStringList({"c", "a"}));
        MsgHistory::Insert("d");
        EXPECT_EQ(records(), QStringList({"d", "c", "a"}));
        EXPECT_TRUE(MsgHistory::Clear());
        EXPECT_EQ(stored("MsgCount"), "0");
        // Also shows that clearing took the records out of reach, not only that the count reads 0.
        EXPECT_FALSE(MsgHistory::Delete("d"));
    }
    // A count that is no number holds nothing to delete.
    store.save("ZorXKLD", "Msgs", "MsgCount", "garbage");
    store.save("ZorXKLD", "Msgs", "MSG_1", "d");
    EXPECT_FALSE(MsgHistory::Delete("d"));
    // The record is stored, but with an unreadable count it is not part of the history and must
    // stay untouched.
    EXPECT_EQ(stored("MSG_1"), "d");
}
