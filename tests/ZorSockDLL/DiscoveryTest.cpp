#include "ZorSockLink.h"
#include "ServerLinkFixture.h"
#include "platform/Clock.h"

#include <vector>

// A fresh installation: no TCP server list, so set-up asks the local network.
class DiscoveryTest : public ServerLinkTest {
protected:
    void SetUp() override {
        ServerLinkTest::SetUp();
        platform::settings().deleteKey("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP");
    }
    void initializeFresh() {
        link.SetCallBackForZorSock(&cb);
        link.SetServerHostandPort("127.0.0.1", 1, 1);
        link.InitializeZorSock("me@example.org", "DevCo", "Me", "F", "L", "pw", false, 0, {}, false, 1, "App", false,
                               "", "", "", true);
    }
};

TEST_F(DiscoveryTest, AnsweredSetUpStoresTheServerAndLogsOnThere) {
    // The server found listens on the discovery port, 1961, of another loopback address.
    zortest::FakeServer found;
    if (!found.listenOn("127.0.0.3", 1961)) GTEST_SKIP() << "port 1961 of 127.0.0.3 is taken on this machine";
    // The server answers to the port the broadcast names in its field 4.
    server.answerWith("N_ZORX", [&](const zortest::ReceivedLine& r) {
        server.sendUDP("N_ZORX|127.0.0.3|||\n", r.sourceIP, r.line.split('|').value(3).toInt());
        return QString();
    });
    // A log-on asked for during the set-up's broadcast waits for the answer and goes to the server found.
    initializeFresh();
    found.answer("LOGON", "LOGON|OK|found|||\n");
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(found.waitForLine("LOGON"));
    ASSERT_EQ(server.linesOf("N_ZORX").size(), 1);
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|127.0.0.3|1961|||\n");
    EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().host, "127.0.0.3");
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
    EXPECT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
}

TEST_F(DiscoveryTest, AnswersCountOnlyRightAfterOurOwnBroadcast) {
    initializeFresh();
    ASSERT_TRUE(server.waitForLine("N_ZORX"));
    const int udp1 = frm().UDPPort1.LocalPort();
    const int udp2 = frm().UDPPort2.LocalPort();

    // On the peer socket, or an answer to the other word: ignored.
    server.sendUDP("N_ZORX|10.9.9.9|||\n", "127.0.0.1", udp2);
    server.sendUDP("M_ZORX|10.9.9.8|||\n", "127.0.0.1", udp1);
    platform::Pause(100);
    EXPECT_FALSE(platform::settings().contains("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"));

    // The first answer counts, a second one does not.
    server.sendUDP("N_ZORX|10.1.1.1|||\n", "127.0.0.1", udp1);
    server.sendUDP("N_ZORX|10.2.2.2|||\n", "127.0.0.1", udp1);
    platform::Pause(100);
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|10.1.1.1|1961|||\n");

    // Long after the broadcast: ignored.
    ZorSockLink::instance().discovery.BroadcastDiscovery("N_ZORX");
    platform::clock().advance(Discovery::AnswerMs + 1000);
    server.sendUDP("N_ZORX|10.3.3.3|||\n", "127.0.0.1", udp1);
    platform::Pause(100);
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|10.1.1.1|1961|||\n");
}

TEST_F(DiscoveryTest, LocatedAfterAFailedLogOnAsksForARestart) {
    FIRST_EDITION_ONLY();
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);   // cannot connect: M_ZORX goes out and the emergency log-on is set
    ASSERT_TRUE(server.waitForLine("M_ZORX"));
    ASSERT_TRUE(frm().tmrEmergencyLogOn.isActive());
    cb.clear();
    windows.shown.clear();
    server.sendUDP("M_ZORX|10.4.4.4|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !cb.callsTo("FromZorSockRcvdCaptureMe").isEmpty(); }, 3000));
    EXPECT_FALSE(frm().tmrEmergencyLogOn.isActive());
    EXPECT_EQ(windows.shown, (QStringList{"CloseLooking", "CloseLookForServer",
                                          "MsgBox(OK,ZorX-Server Located,ZorX-Server located at 10.4.4.4\rClick OK "
                                          "and then Re-Start the Messenger.)"}));
    EXPECT_EQ(cb.callsTo("FromZorSockRcvdCaptureMe"), QStringList{"FromZorSockRcvdCaptureMe(1,)"});
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|10.4.4.4|1961|||\n");
}

TEST_F(DiscoveryTest, RegistrationThatCannotConnectAsksForTheServer) {
    FIRST_EDITION_ONLY();
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.Register("", "new@example.org", "Nick", "", "", "pw", false, false, "", "", "", "", "", "", "", "", "", "",
                  "", "", "");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));
    EXPECT_EQ(windows.shown, QStringList{"LookForServer"});
    ASSERT_TRUE(server.waitForLine("M_ZORX"));
    windows.shown.clear();
    server.sendUDP("M_ZORX|10.5.5.5|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.shown.size() >= 4; }, 3000));
    EXPECT_EQ(windows.shown.last(), "MsgBox(OK,ZorX-Server Located,Please click the Back Button, then the Next Button Again.)");
    EXPECT_TRUE(cb.callsTo("FromZorSockRcvdCaptureMe").isEmpty());
}

// Answers to the set-up's broadcast, each sent so many milliseconds after the set-up; the set-up waits 3 s.
struct SetUpAnswerCase {
    const char* name;
    struct Answer {
        int atMs;
        bool peerSocket;   // to the socket for contacts instead of the one the broadcast named
        const char* host;
    };
    std::vector<Answer> answers;
    const char* stored;   // the host the stored TCP list then names; null: nothing stored
};

void PrintTo(const SetUpAnswerCase& c, std::ostream* os) { *os << c.name; }

class SetUpAnswerTest : public DiscoveryTest, public ::testing::WithParamInterface<SetUpAnswerCase> {};

TEST_P(SetUpAnswerTest, CountsOnlyWhileTheSetUpWaits) {
    const SetUpAnswerCase& c = GetParam();
    initializeFresh();
    // Runs after the link has handled the datagram: the link's own handler was connected first.
    int arrived = 0;
    for (platform::Winsock* s : {&frm().UDPPort1, &frm().UDPPort2})
        QObject::connect(s, &platform::Winsock::DataArrival, &frm(), [&arrived](qint64) { ++arrived; });
    int at = 0;
    for (const auto& a : c.answers) {
        platform::clock().advance(a.atMs - at);
        at = a.atMs;
        const int before = arrived;
        const int port = a.peerSocket ? frm().UDPPort2.LocalPort() : frm().UDPPort1.LocalPort();
        server.sendUDP("N_ZORX|" + QString(a.host) + "|||\n", "127.0.0.1", port);
        ASSERT_TRUE(platform::DoEventsUntil([&] { return arrived > before; }, 3000)) << a.host;
    }
    const QString stored = platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP");
    if (c.stored) {
        EXPECT_EQ(stored, "GLOBAL_ZORVANTCP|1|1|" + QString(c.stored) + "|1961|||\n");
        EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().host, c.stored);
    } else {
        // The next start still has no list, so it asks again instead of logging on at a late answerer.
        EXPECT_TRUE(stored.isEmpty()) << stored.toStdString();
        EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().host, "127.0.0.1");   // the fallback server
    }
}

INSTANTIATE_TEST_SUITE_P(
    Discovery, SetUpAnswerTest,
    ::testing::Values(SetUpAnswerCase{"AnswerAfterOneSecond", {{1000, false, "10.1.1.1"}}, "10.1.1.1"},
                      SetUpAnswerCase{"AnswerHalfASecondAfterTheWait", {{3500, false, "10.3.5.5"}}, nullptr},
                      SetUpAnswerCase{"AnswerOneSecondAfterTheWait", {{4000, false, "10.4.4.4"}}, nullptr},
                      SetUpAnswerCase{"AnswerOnTheSocketForContacts", {{1000, true, "10.9.9.9"}}, nullptr},
                      SetUpAnswerCase{"SecondAnswerInsideTheWait",
                                      {{500, false, "10.1.1.1"}, {1000, false, "10.2.2.2"}},
                                      "10.1.1.1"}),
    [](const ::testing::TestParamInfo<SetUpAnswerCase>& i) { return std::string(i.param.name); });
