#include <gtest/gtest.h>

#include "MsgHistory.h"
#include "QtPrinters.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

namespace {
QString stored(const QString& key) { return platform::settings().get("ZorXKLD", "Msgs", key); }
}  // namespace

TEST(MsgHistory, RecordsKeepTheirFields) {
    platform::clock().setNow(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    EXPECT_EQ(MsgHistory::SentRecord("a@x.org", "one\r\ntwo"), "TO|a@x.org|1/05/2026|9:30 a|one\r\ntwo||||\n");
    EXPECT_EQ(MsgHistory::ReceivedRecord("b@x.org", "a\r\nb", "Bee"), "FROM|b@x.org|1/05/2026|9:30 a|a  b|Bee|||\n");
    // A "|" in the text or the nick would shift the record's fields.
    EXPECT_EQ(MsgHistory::ReceivedRecord("b@x.org", "x|y", "B|ee"),
              QString("FROM|b@x.org|1/05/2026|9:30 a|x\u00A6y|B\u00A6ee|||\n"));
}

TEST(MsgHistory, NewestFirstAndAtMostAHundred) {
    for (int i = 1; i <= 101; ++i) MsgHistory::Insert("R" + QString::number(i));
    EXPECT_EQ(stored("MsgCount"), "100");
    EXPECT_EQ(stored("MSG_1"), "R101");
    EXPECT_EQ(stored("MSG_2"), "R100");
    EXPECT_EQ(stored("MSG_100"), "R2");   // R1, the oldest, is gone
    EXPECT_FALSE(platform::settings().contains("ZorXKLD", "Msgs", "MSG_101"));
}

TEST(MsgHistory, ABadCountStartsOver) {
    platform::settings().save("ZorXKLD", "Msgs", "MsgCount", "garbage");
    MsgHistory::Insert("only");
    EXPECT_EQ(stored("MsgCount"), "1");
    EXPECT_EQ(stored("MSG_1"), "only");
}
