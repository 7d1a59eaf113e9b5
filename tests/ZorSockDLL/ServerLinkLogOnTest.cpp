#include "ServerLinkFixture.h"

#include "platform/Clock.h"
#include "platform/Winsock.h"

#include <QCoreApplication>
#include <QEvent>

TEST_F(ServerLinkTest, AvailSendsTheLogOnLine) {
    initialize();
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    const auto& s = modZorSock::state();
    const QString expected = "LOGON|DevCo|me@example.org|127.0.0.2|DevCo|" + QString::number(s.peerSocketPort) + "|" +
                             QString::number(s.listenerPort) + "|" + QString::number(s.myUDPPort) +
                             "|1|2.1|0|pw123|ChatDeck|http://dev.example.org||2|0|0|||";
    EXPECT_EQ(server.lines("TCP"), QStringList{expected});
    EXPECT_NE(s.listenerPort, 0);
    EXPECT_NE(s.myUDPPort, 0);
    // The outcome note never carries the password.
    const QStringList outcomes = cb.callsTo("FromZorSockSendOutcome");
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes[0].startsWith("FromZorSockSendOutcome(LOG_ON,ZOR_SEND_OK,LOGON|DevCo|"));
    EXPECT_FALSE(outcomes[0].contains("pw123"));
    EXPECT_TRUE(outcomes[0].contains("|********|"));
}

TEST_F(ServerLinkTest, LogOnSendsTheContactCountFromTheSettings) {
    saveSetting("NBuddys", "7");
    initialize();
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(fields(server.linesOf("LOGON").value(0)).value(15), "7");
}

TEST_F(ServerLinkTest, AcceptedLogOnMakesTheCallBacksAndSendsImHereThreeSecondsLater) {
    initialize();
    logOn();
    EXPECT_TRUE(cb.calls.contains("FromZorSockRcvdLogOnResponse(ZOR_LOGON_SUCCESS,Welcome)"));
    EXPECT_TRUE(cb.calls.contains("FromZorSockMyStatusChanged(OFFLINE,AVAIL)"));
    EXPECT_EQ(modZorSock::state().statusWord, "AVAIL");
    EXPECT_TRUE(frm().tmrKeepAlive.isActive());
    ASSERT_TRUE(frm().tmrPingTheServerin10s.isActive());
    EXPECT_EQ(frm().tmrPingTheServerin10s.interval(), 3000);
    EXPECT_TRUE(server.linesOf("IMHERE").isEmpty());

    frm().tmrPingTheServerin10s_Timer();
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    EXPECT_EQ(server.linesOf("IMHERE"), QStringList{"IMHERE|me@example.org|AVAIL|||"});
    EXPECT_FALSE(frm().tmrPingTheServerin10s.isActive());
}

TEST_F(ServerLinkTest, ImHereEverySixtiethPingTick) {
    initialize();
    logOn();
    for (int i = 0; i < 59; ++i) frm().UDPPingTimer_Timer();
    platform::Pause(50);
    EXPECT_TRUE(server.linesOf("IMHERE").isEmpty());
    frm().UDPPingTimer_Timer();
    EXPECT_TRUE(server.waitForLine("IMHERE"));
}

TEST_F(ServerLinkTest, RefusedLogOnReportsTheReasonAndKeepsNoKeepAlive) {
    initialize();
    server.answer("LOGON", "LOGON|FAILED|ERR:Password Incorrect|||\n");
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(platform::DoEventsUntil(
        [&] { return !cb.callsTo("FromZorSockRcvdLogOnResponse").isEmpty(); }, 3000));
    EXPECT_EQ(cb.callsTo("FromZorSockRcvdLogOnResponse"),
              QStringList{"FromZorSockRcvdLogOnResponse(ZOR_LOGON_FAIL,ERR:Password Incorrect)"});
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_FALSE(frm().tmrKeepAlive.isActive());
    EXPECT_FALSE(frm().tmrPingTheServerin10s.isActive());
}

TEST_F(ServerLinkTest, AwayWhileOfflineLogsOnAndEndsAvailable) {
    initialize();
    server.answer("LOGON", "LOGON|OK|x|||\n");
    link.setMyStatus(AWAY);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
    EXPECT_TRUE(server.linesOf("MYSTATE").isEmpty());
    EXPECT_EQ(modZorSock::state().statusWord, "AVAIL");
}

TEST_F(ServerLinkTest, StatusChangesWhileOnlineSendMyState) {
    initialize();
    logOn();
    cb.clear();
    link.setMyStatus(AWAY);
    ASSERT_TRUE(server.waitForLine("MYSTATE"));
    EXPECT_EQ(server.linesOf("MYSTATE"), QStringList{"MYSTATE|me@example.org|AWA|||"});
    EXPECT_EQ(cb.callsTo("FromZorSockMyStatusChanged"), QStringList{"FromZorSockMyStatusChanged(AVAIL,AWAY)"});

    // The same status again sends MYSTATE again but reports no change.
    cb.clear();
    link.setMyStatus(AWAY);
    ASSERT_TRUE(server.waitForLine("MYSTATE", 3000, 2));
    EXPECT_TRUE(cb.callsTo("FromZorSockMyStatusChanged").isEmpty());

    link.setMyStatus(DND);
    ASSERT_TRUE(server.waitForLine("MYSTATE", 3000, 3));
    EXPECT_EQ(server.linesOf("MYSTATE").last(), "MYSTATE|me@example.org|DND|||");
}

TEST_F(ServerLinkTest, OfflineSendsLogOffByUdpAndClosesTheLink) {
    initialize();
    logOn();
    cb.clear();
    link.setMyStatus(OFFLINE);
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    const auto logoff = server.received().last();
    EXPECT_EQ(logoff.channel, "UDP");
    EXPECT_EQ(logoff.line, "LOGOFF|me@example.org|||");
    EXPECT_TRUE(server.waitForDisconnect());
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_EQ(cb.callsTo("FromZorSockMyStatusChanged"), QStringList{"FromZorSockMyStatusChanged(AVAIL,OFFLINE)"});
}

TEST_F(ServerLinkTest, OfflineWhileOfflineMakesNoCallBack) {
    initialize();
    link.setMyStatus(OFFLINE);
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_TRUE(cb.callsTo("FromZorSockMyStatusChanged").isEmpty());
    EXPECT_TRUE(server.linesOf("LOGOFF").isEmpty());
}

TEST_F(ServerLinkTest, GoOffLineSilentSendsNothing) {
    initialize();
    logOn();
    link.GoOffLineSilent();
    EXPECT_TRUE(server.waitForDisconnect());
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("LOGOFF").isEmpty());
    EXPECT_FALSE(link.LoggedOn());
}

TEST_F(ServerLinkTest, LostLinkIsLoggedOnAgainSilentlyAtTheTwoMinuteTick) {
    initialize();
    logOn();
    server.dropConnections();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPPort1.State() != platform::Winsock::sckConnected; }, 3000));
    for (int i = 0; i < 23; ++i) frm().tmrKeepAlive_Timer();
    platform::Pause(50);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);

    frm().tmrKeepAlive_Timer();   // the 24th tick: two minutes
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    const QStringList f = fields(server.linesOf("LOGON").last());
    ASSERT_EQ(f.size(), 20);   // 17 fields and the closing
    EXPECT_EQ(f[16], "1");
    EXPECT_TRUE(cb.calls.contains("FromZorSockInitializeComplete(127.0.0.2)"));
}

TEST_F(ServerLinkTest, KeepAliveWithoutAnAddressGoesOffline) {
    initialize();
    logOn();
    server.dropConnections();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPPort1.State() != platform::Winsock::sckConnected; }, 3000));
    platform::Winsock::setLocalIPOverride("127.0.0.1");
    for (int i = 0; i < 24; ++i) frm().tmrKeepAlive_Timer();
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_EQ(modZorSock::state().statusWord, "OFFLINE");
    EXPECT_TRUE(frm().tmrKeepAlive.isActive());   // the check repeats every two minutes
}

TEST_F(ServerLinkTest, ServerThatDoesNotAnswerTimesOut) {
    FIRST_EDITION_ONLY();
    server.stopListening();
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
    // The failure starts the search for the server and the emergency log-on to the fallback server.
    EXPECT_TRUE(windows.shown.contains("Looking"));
    EXPECT_TRUE(frm().tmrEmergencyLogOn.isActive());
    ASSERT_TRUE(server.waitForLine("M_ZORX"));
    EXPECT_EQ(server.linesOf("M_ZORX"), QStringList{"M_ZORX|DV-ZOR|127.0.0.2|" +
                                                    QString::number(frm().UDPPort1.LocalPort()) + "|||"});
}

TEST_F(ServerLinkTest, SecondFailedLogOnAsksForTheServerAddress) {
    FIRST_EDITION_ONLY();
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);
    frm().tmrEmergencyLogOn_Timer();   // to the fallback server, 127.0.0.1:1, which refuses too
    EXPECT_EQ(modZorSock::state().chosenTCP.port, 1);
    EXPECT_EQ(windows.shown, (QStringList{"Looking", "Looking", "CloseLooking", "LookForServer"}));
    EXPECT_FALSE(frm().tmrEmergencyLogOn.isActive());
}

TEST_F(ServerLinkTest, LogOffEndsAPendingConnectAtOnce) {
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(30);
    QTimer::singleShot(100, [&] { link.LogOff(true); });
    const qint64 started = platform::clock().elapsedMs();
    link.setMyStatus(AVAIL);
    EXPECT_LT(platform::clock().elapsedMs() - started, 20000);
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
}

TEST_F(ServerLinkTest, NoNetworkMeansNoRoute) {
    initialize();
    platform::Winsock::setLocalIPOverride("127.0.0.1");
    link.setMyStatus(AVAIL);
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:No Route To Network,)"});
    EXPECT_EQ(server.acceptedCount(), 0);
}

TEST_F(ServerLinkTest, CommandsBeforeInitialisationAndAfterStopDoNothing) {
    EXPECT_EQ(link.MyStatus(), AVAIL);   // before initialisation
    link.setMyStatus(AVAIL);
    link.LogOff(false);
    link.SendToServerTCP("X|||\n");
    link.DisconnectFromServer();
    EXPECT_TRUE(cb.calls.isEmpty());

    initialize();
    logOn();
    link.StopZor();
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_TRUE(modZorSock::state().frm.isNull());
    link.setMyStatus(AWAY);
    link.SendToServerTCP("X|||\n");
    link.LogOn({}, false);
    link.setKeepAlive(true);
    link.SendToRemoteViaUDP("X|||\n", "127.0.0.1", QString::number(server.udpPort()));
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("MYSTATE").isEmpty());
    EXPECT_TRUE(server.linesOf("X").isEmpty());
}

TEST_F(ServerLinkTest, StopZorStopsEveryTimer) {
    initialize();
    logOn();
    frmZorSock* f = &frm();
    f->tmrEmergencyLogOn.start();
    f->tmrReDirectLogon.start();
    f->tmrLogMeBackOn.start();
    QPointer<frmZorSock> guard(f);
    link.StopZor();
    ASSERT_TRUE(guard);   // freed only once the event loop runs again
    for (QTimer* t : {&f->tmrKeepAlive, &f->UDPPingTimer, &f->tmrPingTheServerin10s, &f->tmrReDirectLogon,
                      &f->tmrEmergencyLogOn, &f->tmrLogMeBackOn, &f->tmrFTPFiles})
        EXPECT_FALSE(t->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

TEST_F(ServerLinkTest, PowerEventTakesAnOnlineMemberOfflineAndBackOn) {
    initialize();
    logOn();
    frm().SysInfo1.RaisePowerEvent();
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_FALSE(link.LoggedOn());
    ASSERT_TRUE(frm().tmrLogMeBackOn.isActive());
    EXPECT_EQ(frm().tmrLogMeBackOn.interval(), 30000);
    server.answer("LOGON", "LOGON|OK|again|||\n");
    frm().tmrLogMeBackOn_Timer();
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    EXPECT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
}

TEST_F(ServerLinkTest, PowerEventLeavesAMemberWhoChoseOfflineOffline) {
    initialize();
    logOn();
    link.setMyStatus(OFFLINE);
    frm().SysInfo1.RaisePowerEvent();
    EXPECT_TRUE(frm().tmrLogMeBackOn.isActive());
    frm().tmrLogMeBackOn_Timer();
    platform::Pause(100);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
}

TEST_F(ServerLinkTest, ServerWordsAreObeyedOnlyFromTheServer) {
    initialize();
    // A LOGON answer from a member's datagram, or from another address, changes nothing.
    frm().DoTheDataIn("LOGON|OK|x|||\n", {LineSource::PeerUDP, "127.0.0.9", 5000});
    frm().DoTheDataIn("LOGON|OK|x|||\n", {LineSource::OtherUDP, "127.0.0.9", 5000});
    frm().DoTheDataIn("SOMETHING|x|||\n", {LineSource::PeerTCP, "127.0.0.9", 5000, 1});
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_TRUE(cb.calls.isEmpty() || cb.callsTo("FromZorSockRcvdLogOnResponse").isEmpty());
    EXPECT_TRUE(cb.callsTo("FromZorSockRcvdUNKN").isEmpty());

    // The same line as a datagram from the chosen UDP server is obeyed.
    server.sendUDP("LOGON|OK|by udp|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    EXPECT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
}

TEST_F(ServerLinkTest, AccountWordsFromTheServer) {
    initialize();
    logOn();
    cb.clear();
    server.sendTCP("REG|FAILED|Email In Use|||\nREG|OK|Welcome|||\nCHNGPSWD|OK|newpw|||\nGOOFFLINE|WRONG|||\n"
                   "GOOFFLINE|NEWPW|||\nDISCONN|||\nLOGON-ish|x|||\nlogon|x|||\n|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return cb.calls.size() >= 8; }, 3000));
    EXPECT_EQ(cb.calls, (QStringList{
                            "FromZorSockRcvdRegisterResponse(ZOR_REGISTER_FAIL,Email In Use)",
                            "FromZorSockRcvdRegisterResponse(ZOR_REGISTER_SUCCESS,Welcome)",
                            "FromZorSockRcvdChangePasswordResponse(OK,newpw)",
                            "FromZorSockRcvdGoOffline()",
                            "FromZorSockRcvdGoOffline()",
                            "FromZorSockRcvdUNKN(LOGON-ish|x|||)",
                            "FromZorSockRcvdUNKN(logon|x|||)",
                            "FromZorSockRcvdUNKN(|||)",
                        }));
    EXPECT_EQ(modZorSock::state().password, "newpw");
}

TEST_F(ServerLinkTest, SetUpSavesItsAddressAndPorts) {
    initialize();
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_TRUE(modZorSock::state().initialised);
    EXPECT_EQ(frm().Caption, "ZORSOCK : me@example.org");
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "MyIPAddress"), "127.0.0.2");
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "UDP3"), QString::number(frm().UDPPort1.LocalPort()));
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "MyUDPPort"),
              QString::number(frm().UDPPort2.LocalPort()));
}
