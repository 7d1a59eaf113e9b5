#include "ZorSockLink.h"
#include "ServerLinkFixture.h"

#include "platform/Clock.h"
#include "platform/Winsock.h"

#include <QHash>
#include <algorithm>

// A logged-on member whose server connection goes down: whatever opens the next connection, the server
// hears the silent re-log-on on it before anything else.
class ReLogOnTest : public ServerLinkTest {
protected:
    static constexpr int KeepAliveCheckMs = ServerConnection::KeepAliveTicks * 5000;

    void dropConnection() {
        server.dropConnections();
        ASSERT_TRUE(platform::DoEventsUntil(
            [&] { return frm().IPPort1.State() != platform::Winsock::sckConnected; }, 3000));
        server.clearReceived();
        cb.clear();
    }
    // The TCP lines the server received since the last drop, one list per connection (the member's port).
    QList<QStringList> linesByConnection() const {
        QList<QStringList> out;
        QHash<int, qsizetype> index;
        for (const zortest::ReceivedLine& r : server.received()) {
            if (r.channel != "TCP") continue;
            if (!index.contains(r.sourcePort)) {
                index.insert(r.sourcePort, out.size());
                out.append(QStringList());
            }
            out[index.value(r.sourcePort)] << r.line;
        }
        return out;
    }
    static QString word(const QString& line) { return fields(line).value(0); }
    // LOGON with 17 fields, field 17 "1": as the keep-alive sends it.
    static bool isSilentLogOn(const QString& line) {
        const QStringList f = fields(line);
        return f.value(0) == "LOGON" && f.size() == 20 && f[16] == "1";
    }
    // The keep-alive's look at the link two minutes after the log-on answer finds it down and logs on again.
    // The clock stops there, so that the connect it starts is not timed out within the same move.
    void expectKeepAliveLogsOnAgain(int sinceLogOnMs) {
        platform::clock().advance(KeepAliveCheckMs - sinceLogOnMs);
        ASSERT_TRUE(server.waitForLine("LOGON"));
        const QList<QStringList> connections = linesByConnection();
        ASSERT_EQ(connections.size(), 1);
        EXPECT_TRUE(isSilentLogOn(connections[0].value(0))) << connections[0].join('\n').toStdString();
    }
};

struct DropCase {
    const char* name;
    int dropAtMs;       // after the log-on answer; the first IMHERE goes at 3 s
    const char* word;   // the logged-on line that opens the next connection
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class LostBeforeOrAfterImHereTest : public ReLogOnTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LostBeforeOrAfterImHereTest, NextConnectionStartsWithTheSilentLogOn) {
    const DropCase& c = GetParam();
    initialize();
    logOn();
    const int accepted = server.acceptedCount();
    platform::clock().advance(c.dropAtMs);
    if (c.dropAtMs >= 3000) {
        ASSERT_TRUE(server.waitForLine("IMHERE"));
    }
    dropConnection();

    if (QString(c.word) == "IMHERE") platform::clock().advance(3000 - c.dropAtMs);
    else link.setMyStatus(AWAY);
    ASSERT_TRUE(server.waitForLine(c.word));
    EXPECT_EQ(server.acceptedCount(), accepted + 1);
    const QList<QStringList> connections = linesByConnection();
    ASSERT_EQ(connections.size(), 1);
    ASSERT_EQ(connections[0].size(), 2) << connections[0].join('\n').toStdString();
    EXPECT_TRUE(isSilentLogOn(connections[0][0])) << connections[0][0].toStdString();
    EXPECT_EQ(word(connections[0][1]), c.word);
    // Reported as the keep-alive's re-log-on is: under its label, the password masked.
    const QStringList outcomes = cb.callsTo("FromZorSockSendOutcome");
    ASSERT_FALSE(outcomes.isEmpty());
    EXPECT_TRUE(outcomes[0].startsWith("FromZorSockSendOutcome(LOG_ON_INVISIBLE,ZOR_SEND_OK,LOGON|")) << outcomes[0].toStdString();
    EXPECT_FALSE(outcomes.join('\n').contains("pw123"));

    dropConnection();
    expectKeepAliveLogsOnAgain(std::max(c.dropAtMs, 3000));
}

INSTANTIATE_TEST_SUITE_P(ServerLink, LostBeforeOrAfterImHereTest,
                         ::testing::Values(DropCase{"LostBeforeTheFirstImHere", 500, "IMHERE"},
                                           DropCase{"LostAfterTheFirstImHere", 4000, "MYSTATE"}),
                         [](const ::testing::TestParamInfo<DropCase>& i) { return std::string(i.param.name); });

TEST_F(ReLogOnTest, KeepAliveLogsOnAgainOnAConnectionThatCarriedNoLogOn) {
    initialize();
    logOn();
    platform::clock().advance(3000);   // the first IMHERE, on the connection of the log-on
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    dropConnection();
    // A contact look-up needs no log-on, so it opens a connection of its own and carries nothing else.
    link.GetBuddyInfo("a@example.org");
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));

    platform::clock().advance(KeepAliveCheckMs - 3000);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    const QList<QStringList> connections = linesByConnection();
    ASSERT_EQ(connections.size(), 1);   // the same connection, now told who we are
    ASSERT_EQ(connections[0].size(), 2);
    EXPECT_EQ(word(connections[0][0]), "BUDDYINFO");
    EXPECT_TRUE(isSilentLogOn(connections[0][1]));
}

TEST_F(ReLogOnTest, ConnectionThatStaysUpCarriesOneLogOn) {
    initialize();
    logOn();
    link.setMyStatus(AWAY);
    platform::clock().advance(KeepAliveCheckMs);   // the IMHERE at 3 s and the keep-alive's look at 2 minutes
    link.setMyStatus(DND);                         // after everything before it on the same connection
    ASSERT_TRUE(server.waitForLine("MYSTATE", 3000, 2));
    const QList<QStringList> connections = linesByConnection();
    ASSERT_EQ(connections.size(), 1);
    QStringList words;
    for (const QString& l : connections[0]) words << word(l);
    EXPECT_EQ(words, (QStringList{"LOGON", "MYSTATE", "IMHERE", "MYSTATE"}));
    EXPECT_EQ(fields(connections[0][0]).value(16), "0");   // the member's own log-on
}
