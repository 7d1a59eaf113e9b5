/*
 * Checks how the control opens, shares, replaces and closes its connection, when it shows the
 * waiting window and the unable-to-connect box, and how it joins arriving pieces into replies. A
 * send returns before its line is out, so a test has to let events run, by waiting on the fake
 * server or on a condition, before it looks at the result. Exact time limits are tested by moving
 * platform::clock() on by hand. Where something must not happen, the test waits a short while
 * first, so that it would have had time to show.
 */
#include <QTcpServer>

#include "CfxFixture.h"
#include "platform/Clock.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

namespace {

class ConnectionTest : public CfxTest {
protected:
    // A port on which nothing listens: taken, then given back.
    static int deadPort() {
        QTcpServer s;
        // Port 0 lets the system pick a free port.
        s.listen(QHostAddress::LocalHost, 0);
        // Has to be read before close(), since a server that isn't listening reports port 0.
        const int port = s.serverPort();
        s.close();
        return port;
    }
    // A listener that takes connections and never answers them, so the control's connection is made.
    // Here: an address that does not answer at all, so the attempt runs to its end.
    static QString silentHost() { return "10.255.255.1"; }
};

TEST_F(ConnectionTest, TwoCommandsShareOneConnectionAndAnotherPortReconnects) {
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    cfx->SendGetStats();
    EXPECT_FALSE(lineAt("STATS").isEmpty());
    // Both commands were given before the connection was up, yet the log-on went out once and
    // shared it with the second.
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
    EXPECT_EQ(server.acceptedCount(), 1);
    EXPECT_TRUE(cfx->ConnectToServer(server.host(), server.tcpPort()));   // the open connection is reused

    zortest::FakeServer other;
    cfx->SendToServerTCP(other.host(), QString::number(other.tcpPort()), "CLNTSETS|x|||\n");
    EXPECT_TRUE(other.waitForLine("CLNTSETS"));
    // Going to another port closes the connection to the first server rather than keeping both.
    EXPECT_TRUE(server.waitForDisconnect());
    cfx->SendGetBCastHist();
    EXPECT_FALSE(lineAt("BHIST").isEmpty());
    // The first connection and the one made on coming back.
    EXPECT_EQ(server.acceptedCount(), 2);
}

TEST_F(ConnectionTest, AConnectionTheServerClosedIsOpenedAgainByTheNextCommand) {
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    ASSERT_FALSE(lineAt("LOGON").isEmpty());
    server.dropConnections();
    // The control has to notice the loss first; a command sent before that would still find the
    // connection marked as open.
    ASSERT_TRUE(zortest::waitFor([&] { return cfx->IPPort1.State() != platform::Winsock::sckConnected; }));
    cfx->SendGetStats();
    EXPECT_FALSE(lineAt("STATS").isEmpty());
    EXPECT_EQ(server.acceptedCount(), 2);
}

TEST_F(ConnectionTest, NoListenerShowsTheBoxOnceWhenWaitingForAReply) {
    cfx->InitializeMe("127.0.0.1", QString::number(deadPort()));
    cfx->setWaitForReply(true);
    cfx->SendLogOn("DV-ZOR", "secret");
    ASSERT_TRUE(zortest::waitFor([&] { return windows->count("UnableToConnect") > 0; }));
    // The condition can't come true, so this simply lets events run for 200 ms, time enough for a
    // second box to appear if there were one.
    zortest::waitFor([] { return false; }, 200);
    // The order counts: the waiting window is closed before the box comes up.
    EXPECT_EQ(windows->shown, QStringList({"Waiting", "CloseWaiting", "UnableToConnect"}));
    EXPECT_FALSE(modZorCfxCtl::state().WaitingShown);
}

TEST_F(ConnectionTest, NoListenerIsSilentWithoutWaitingForAReply) {
    cfx->InitializeMe("127.0.0.1", QString::number(deadPort()));
    cfx->SendLogOn("DV-ZOR", "secret");
    zortest::waitFor([] { return false; }, 300);
    // The attempt fails just as in the test before, but without WaitForReply neither the waiting
    // window nor the box is shown.
    EXPECT_TRUE(windows->shown.isEmpty());
}

TEST_F(ConnectionTest, AnAttemptWithoutAnswerEndsAfterFourSeconds) {
    cfx->InitializeMe(silentHost(), "1959");
    cfx->setWaitForReply(true);
    cfx->SendLogOn("DV-ZOR", "secret");
    // Some networks refuse the address straight away, and then there is no running attempt whose
    // end could be timed.
    if (windows->count("UnableToConnect") > 0) GTEST_SKIP() << "this machine refuses the silent address at once";
    // One millisecond short of the four seconds the attempt must still be running; the next step
    // of 1 reaches 4000 and ends it.
    platform::clock().advance(3999);
    EXPECT_EQ(windows->count("UnableToConnect"), 0);
    EXPECT_TRUE(windows->waitingUp);
    platform::clock().advance(1);
    EXPECT_EQ(windows->count("UnableToConnect"), 1);
    EXPECT_FALSE(windows->waitingUp);
}

TEST_F(ConnectionTest, WithoutANetworkAddressTheBoxShowsOncePerCommandWhenWaiting) {
    platform::Winsock::setLocalIPOverride("127.0.0.1");
    initialize();
    EXPECT_FALSE(cfx->CheckConnectionToNetwork());
    cfx->SendGetStats();
    EXPECT_TRUE(windows->shown.isEmpty());   // silent without WaitForReply
    cfx->setWaitForReply(true);
    cfx->SendLogOn("DV-ZOR", "secret");
    cfx->SendGetStats();
    // Two commands give two boxes and no waiting window, since the check comes before any attempt
    // to connect.
    EXPECT_EQ(windows->shown, QStringList({"UnableToConnect", "UnableToConnect"}));
    EXPECT_FALSE(server.waitForConnection(200));
    // Another address, though also a loopback one, counts as having a network.
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    EXPECT_TRUE(cfx->CheckConnectionToNetwork());
}

TEST_F(ConnectionTest, APortOutsideItsRangeIsRefused) {
    cfx->setWaitForReply(true);
    // 0 and 65536 lie just outside 1 to 65535, "x" is no number at all, and the last is too large
    // for a 32-bit integer.
    for (const QString port : {"0", "65536", "-1", "x", "99999999999"}) {
        cfx->InitializeMe("127.0.0.1", port);
        cfx->SendGetStats();
    }
    EXPECT_EQ(windows->count("UnableToConnect"), 5);
    // The port is refused before an attempt starts, so the waiting window doesn't flash up.
    EXPECT_EQ(windows->count("Waiting"), 0);
}

// A page's handler may send while the log-on's connection is still being made: it goes out on that connection.
TEST_F(ConnectionTest, ASendDuringTheConnectWaitJoinsIt) {
    initialize();
    cfx->setWaitForReply(true);
    cfx->SendLogOn("DV-ZOR", "secret");
    // Makes sure the attempt is still under way; were the connection already made, the test would
    // prove nothing about joining it.
    ASSERT_EQ(cfx->IPPort1.State() == platform::Winsock::sckConnected, false);
    cfx->SendGetStats();   // as a handler running in the wait would
    EXPECT_FALSE(lineAt("STATS").isEmpty());
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
    EXPECT_EQ(server.lines().first().section('|', 0, 0), "LOGON");   // in the order given
    EXPECT_EQ(server.acceptedCount(), 1);
    EXPECT_EQ(windows->count("UnableToConnect"), 0);
}

TEST_F(ConnectionTest, ASendToAnotherHostDuringTheWaitReplacesTheAttempt) {
    zortest::FakeServer other;
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    // No events have run since the log-on, so its line is still waiting for the first connection
    // when this one takes its place.
    cfx->SendToServerTCP(other.host(), QString::number(other.tcpPort()), "CLNTSETS|x|||\n");
    EXPECT_TRUE(other.waitForLine("CLNTSETS"));
    // Gives the replaced log-on time to arrive, should it still be sent.
    zortest::waitFor([] { return false; }, 200);
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());   // never to a server it was not meant for
    EXPECT_TRUE(windows->shown.isEmpty());
}

TEST_F(ConnectionTest, TheLineGoesOutAHundredMillisecondsAfterTheConnection) {
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    // The hundred milliseconds count from this moment, so the test stops here before touching the
    // clock.
    ASSERT_TRUE(zortest::waitFor([&] { return cfx->IPPort1.State() == platform::Winsock::sckConnected; }));
    cfx->setWaitForReply(true);
    cfx->SendGetStats();
    // The waiting window comes up as the line is handed over.
    platform::clock().advance(99);
    // Runs what is due at 99 ms, so a window that came up too early would be seen by the next
    // check.
    platform::DoEvents();
    EXPECT_FALSE(windows->waitingUp);
    platform::clock().advance(1);
    EXPECT_TRUE(windows->waitingUp);
    EXPECT_TRUE(server.waitForLine("STATS"));
}

TEST_F(ConnectionTest, LogOffClosesTheConnectionAndDropsWhatWaits) {
    initialize();
    cfx->SendLogOn("DV-ZOR", "secret");
    ASSERT_FALSE(lineAt("LOGON").isEmpty());
    // This line is still in its delay when the log-off follows, so it is dropped and not sent
    // first.
    cfx->SendGetStats();
    cfx->SendLogOff();
    EXPECT_TRUE(server.waitForDisconnect());
    zortest::waitFor([] { return false; }, 200);
    EXPECT_TRUE(server.linesOf("STATS").isEmpty());
}

TEST_F(ConnectionTest, TheWaitingWindowShowsWithTheCommandAndAnyReplyClosesIt) {
    initialize();
    cfx->setWaitForReply(true);
    // Has to be set before the log-on goes out, or the server would have no answer ready for it.
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    cfx->SendLogOn("DV-ZOR", "secret");
    // Up as soon as the call returns, while the connection is still being made.
    EXPECT_TRUE(windows->waitingUp);
    ASSERT_TRUE(zortest::waitFor([&] { return !recorder->named("RcvdLogOnResponse").isEmpty(); }));
    EXPECT_EQ(recorder->named("RcvdLogOnResponse"), QStringList({"RcvdLogOnResponse(True)"}));
    EXPECT_FALSE(windows->waitingUp);
    EXPECT_EQ(windows->shown, QStringList({"Waiting", "CloseWaiting"}));
}

// A reply cut anywhere by the network is still one reply: at every cut of a two-row history the event comes once,
// with both rows.
TEST_F(ConnectionTest, AReplySplitAcrossArrivalsStaysWhole) {
    // Each line gives the number of rows, its own row number and then the cells. The event comes
    // once the second of two rows is in, and the row number is kept as the first cell.
    const QString reply =
        "BHIST|2|1|101|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|Fire drill|\n"
        "BHIST|2|2|102|6/03/2024|6/04/2024|LOW|Ann|ann@acme.com|Lunch|\n";
    initialize();
    cfx->SendGetBCastHist();
    ASSERT_FALSE(lineAt("BHIST").isEmpty());
    int arrivals = 0;
    QObject::connect(&cfx->IPPort1, &platform::Winsock::DataArrival, [&] { ++arrivals; });
    // Stops short of the full length, so neither part is ever empty; the cuts include those inside
    // the first word and right after the first line feed.
    for (int cut = 1; cut < reply.size(); ++cut) {
        recorder->events.clear();
        const int before = arrivals;
        server.sendTCP(reply.left(cut));
        // The second part waits until the first has been read, since TCP may otherwise deliver
        // both as one piece and the cut would go untested.
        ASSERT_TRUE(zortest::waitFor([&] { return arrivals > before; })) << cut;
        server.sendTCP(reply.mid(cut));
        ASSERT_TRUE(zortest::waitFor([&] { return !recorder->named("RcvdBCastHistory").isEmpty(); })) << cut;
        EXPECT_EQ(recorder->named("RcvdBCastHistory"),
                  QStringList({"RcvdBCastHistory(2,{1:[1,101,6/01/2024,6/02/2024,HIGH,Admin,admin@acme.com,Fire drill] "
                               "2:[2,102,6/03/2024,6/04/2024,LOW,Ann,ann@acme.com,Lunch]})"}))
            << cut;
        // One text event for each finished line: a cut must neither add one nor join the two.
        EXPECT_EQ(recorder->named("RcvdTextFromServer").size(), 2) << cut;
    }
}

// What was left of a line when the connection went is not put in front of the next connection's first line.
TEST_F(ConnectionTest, AnUnfinishedLineDiesWithItsConnection) {
    initialize();
    cfx->SendGetStats();
    ASSERT_FALSE(lineAt("STATS").isEmpty());
    server.sendTCP("USERS|2|1|half");
    // Lets the half line reach the control before the connection is replaced; without it there
    // would be nothing left over to lose.
    zortest::waitFor([] { return false; }, 100);
    zortest::FakeServer other;
    cfx->SendToServerTCP(other.host(), QString::number(other.tcpPort()), "CLNTSETS|x|||\n");
    ASSERT_TRUE(other.waitForLine("CLNTSETS"));
    other.sendTCP("STATS|DV-ZOR|10|2|5|\n");
    ASSERT_TRUE(zortest::waitFor([&] { return !recorder->named("RcvdStats").isEmpty(); }));
    // Had the remainder been kept, the text would start with "USERS|2|1|half" and the statistics
    // would not have been recognized.
    EXPECT_EQ(recorder->named("RcvdTextFromServer"), QStringList({"RcvdTextFromServer(STATS|DV-ZOR|10|2|5|)"}));
}

}  // namespace
