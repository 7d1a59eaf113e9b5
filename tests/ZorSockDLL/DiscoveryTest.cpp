#include "ZorSockLink.h"
#include "ServerLinkFixture.h"
#include "platform/Clock.h"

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
