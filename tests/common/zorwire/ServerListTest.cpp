/*
 * Checks how a server list is read from its stored text and written back to it: a key, a count,
 * then triples of index, host and port, closed by bars. Bad input gives empty entries or an empty
 * list instead of a failure.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "ServerList.h"

namespace {
// Writes the entries on one line as host:port. An entry left empty shows as ":0", while an empty
// list gives an empty text.
QString show(const QVector<ServerEntry>& list) {
    QStringList out;
    for (const auto& e : list) out << e.host + ":" + QString::number(e.port);
    return out.join(" ");
}
}  // namespace

// The count sets the length, but no further than the triples present. A skipped triple leaves its
// place empty: index 7 with a count of 1 gives ":0".
TEST(ServerList, ReadsAndBoundsWhatItIsGiven) {
    const struct {
        const char* why;
        QString value;
        QString servers;
    } cases[] = {
        {"two servers", "GLOBAL_ZORVANTCP|2|1|h1|1961|2|h2|1962|||\n", "h1:1961 h2:1962"},
        {"indexes place the entries", "GLOBAL_ZORVANTCP|2|2|h2|1962|1|h1|1961|||\n", "h1:1961 h2:1962"},
        {"count not a number", "GLOBAL_ZORVANTCP|x|1|h1|1961|||\n", ""},
        {"empty setting", "", ""},
        {"count beyond the triples present", "GLOBAL_ZORVANTCP|1000000000|1|h1|1961|||\n", "h1:1961"},
        {"negative count", "GLOBAL_ZORVANTCP|-5|1|h1|1961|||\n", ""},
        {"index 0 skipped", "GLOBAL_ZORVANTCP|2|0|bad|1961|2|h2|1962|||\n", ":0 h2:1962"},
        {"index out of range skipped", "GLOBAL_ZORVANTCP|1|7|bad|1961|||\n", ":0"},
        {"port out of range skipped", "GLOBAL_ZORVANTCP|2|1|h1|70000|2|h2|0|||\n", ":0 :0"},
        {"port's integer part", "GLOBAL_ZORVANUDP|1|1|h1|1960.7|||\n", "h1:1960"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(ServerList::Read(c.value)), c.servers) << c.why;
}

TEST(ServerList, CountIsCappedAtTheLimit) {
    QVector<ServerEntry> many;
    for (int i = 0; i < 100; ++i) many.append({"h" + QString::number(i), 2000 + i});
    const auto read = ServerList::Read(ServerList::Make("GLOBAL_ZORVANTCP", many));
    ASSERT_EQ(read.size(), ServerList::MaxServers);
    // The hosts start at h0, so h63 in the last place means that 64 of the 100 were kept.
    EXPECT_EQ(read.last().host, "h63");
}

TEST(ServerList, MakesTheStoredForm) {
    EXPECT_EQ(ServerList::Make("GLOBAL_ZORVANTCP", {{"10.0.0.5", 1961}}), "GLOBAL_ZORVANTCP|1|1|10.0.0.5|1961|||\n");
    EXPECT_EQ(ServerList::FirstHost("GLOBAL_ZORVANUDP|2|1|first|1960|2|second|1960|||\n"), "first");
}
