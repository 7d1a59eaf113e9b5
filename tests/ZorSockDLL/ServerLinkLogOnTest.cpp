/*
 * Follows the link through logging on, staying on, losing the server, and going offline or
 * stopping, against a fake server on loopback. A test usually initialises the link, sets a status,
 * waits for the line to reach the fake server, and then checks the recorded call-backs, the
 * session and the timers. Two kinds of time are in play: network traffic needs real waiting, while
 * the link's timers move when the test advances the clock. Checks that something was not sent
 * therefore pause first, to give a stray line time to arrive.
 */
#include "ZorSockLink.h"
#include "ServerLinkFixture.h"

#include "platform/Clock.h"
#include "platform/Winsock.h"

#include <QCoreApplication>
#include <QEvent>

TEST_F(ServerLinkTest, AvailSendsTheLogOnLine) {
    initialize();
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The ports differ from run to run, so the expected line is built from what the set-up stored
    // in the session.
    const Session& s = ZorSockLink::instance().session;
    const QString expected = "LOGON|DevCo|me@example.org|127.0.0.2|DevCo|" + QString::number(s.peerSocketPort) + "|" +
                             QString::number(s.listenerPort) + "|" + QString::number(s.myUDPPort) +
                             "|1|2.1|0|pw123|ChatDeck|http://dev.example.org||2|0|0|||";
    EXPECT_EQ(server.lines("TCP"), QStringList{expected});
    // The expected line was made from these same values and would match even if both were 0, so
    // they are checked on their own.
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
    // SetUp() saves 2 and initialize() passes 2, so a 7 in the line can only come from this
    // setting. It has to be saved before the log-on reads it.
    saveSetting("NBuddys", "7");
    initialize();
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // Fields count from 0 with the word LOGON itself, so 15 is the sixteenth. value() gives an
    // empty text for a missing line or field, which fails the check without a crash.
    EXPECT_EQ(fields(server.linesOf("LOGON").value(0)).value(15), "7");
}

TEST_F(ServerLinkTest, AcceptedLogOnMakesTheCallBacksAndSendsImHereThreeSecondsLater) {
    initialize();
    logOn();
    EXPECT_TRUE(cb.calls.contains("FromZorSockRcvdLogOnResponse(ZOR_LOGON_SUCCESS,Welcome)"));
    EXPECT_TRUE(cb.calls.contains("FromZorSockMyStatusChanged(OFFLINE,AVAIL)"));
    EXPECT_EQ(ZorSockLink::instance().session.statusWord, "AVAIL");
    EXPECT_TRUE(frm().tmrKeepAlive.isActive());
    ASSERT_TRUE(frm().tmrPingTheServerin10s.isActive());
    // The delay is three seconds, whatever the timer's name says.
    EXPECT_EQ(frm().tmrPingTheServerin10s.interval(), 3000);
    // Stops one millisecond short of the deadline to show that the timer does not fire early.
    platform::clock().advance(frm().tmrPingTheServerin10s.remainingTime() - 1);
    EXPECT_TRUE(frm().tmrPingTheServerin10s.isActive());

    platform::clock().advance(1);
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    EXPECT_EQ(server.linesOf("IMHERE"), QStringList{"IMHERE|me@example.org|AVAIL|||"});
    // The timer fires once per log-on; the later IMHERE lines come from the ping timer.
    EXPECT_FALSE(frm().tmrPingTheServerin10s.isActive());
}

TEST_F(ServerLinkTest, ImHereEverySixtiethPingTick) {
    initialize();
    logOn();
    platform::clock().advance(3000);   // the IMHERE three seconds after the log-on
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    server.clearReceived();
    // The ping timer ticks every 30 s from the set-up; the 60th tick sends IMHERE.
    platform::clock().advance(59 * 30000 - 3000);
    // The 3000 ms already spent plus 59 * 30000 - 3000 make 1,770,000 ms, which is the 59th tick.
    // The pause lets a line sent too early arrive before the check.
    platform::Pause(50);
    EXPECT_TRUE(server.linesOf("IMHERE").isEmpty());
    // Reaches 1,800,000 ms, the 60th tick, half an hour after the set-up.
    platform::clock().advance(30000);
    EXPECT_TRUE(server.waitForLine("IMHERE"));
}

TEST_F(ServerLinkTest, RefusedLogOnReportsTheReasonAndKeepsNoKeepAlive) {
    initialize();
    server.answer("LOGON", "LOGON|FAILED|ERR:Password Incorrect|||\n");
    link.setMyStatus(AVAIL);
    // A refusal leaves the link logged off as before, so the call-back is the only thing to wait
    // for.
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
    // The requested AWAY serves only to start the log-on; it is neither sent afterwards nor kept
    // as the status.
    EXPECT_TRUE(server.linesOf("MYSTATE").isEmpty());
    EXPECT_EQ(ZorSockLink::instance().session.statusWord, "AVAIL");
}

TEST_F(ServerLinkTest, StatusChangesWhileOnlineSendMyState) {
    initialize();
    logOn();
    cb.clear();
    link.setMyStatus(AWAY);
    ASSERT_TRUE(server.waitForLine("MYSTATE"));
    // On the wire the status is cut to AWA, while the call-back reports the full word AWAY.
    EXPECT_EQ(server.linesOf("MYSTATE"), QStringList{"MYSTATE|me@example.org|AWA|||"});
    EXPECT_EQ(cb.callsTo("FromZorSockMyStatusChanged"), QStringList{"FromZorSockMyStatusChanged(AVAIL,AWAY)"});

    // The same status again sends MYSTATE again but reports no change.
    cb.clear();
    link.setMyStatus(AWAY);
    // The fake server keeps the earlier lines, so the 2 asks for a second MYSTATE; without it the
    // first one would satisfy the wait. The 3 further down works the same way.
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
    // The disconnect does not prove that no LOGOFF is on its way, since that line travels by UDP
    // and not over the closed connection.
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("LOGOFF").isEmpty());
    EXPECT_FALSE(link.LoggedOn());
}

TEST_F(ServerLinkTest, LostLinkIsLoggedOnAgainSilentlyAtTheTwoMinuteTick) {
    initialize();
    logOn();
    platform::clock().advance(3000);   // the IMHERE after the log-on, which would connect again
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    server.dropConnections();
    // The link must have noticed the loss before the clock moves on; otherwise the tick could
    // still find it connected and do nothing.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPPort1.State() != platform::Winsock::sckConnected; }, 3000));
    // The keep-alive timer ticks every 5 s from the log-on; the 24th tick looks at the link.
    platform::clock().advance(23 * 5000 - 3000);
    // The clock now stands at 23 * 5000 = 115,000 ms after the log-on, one tick before the check.
    platform::Pause(50);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);

    platform::clock().advance(5000);   // the 24th tick: two minutes
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    const QStringList f = fields(server.linesOf("LOGON").last());
    ASSERT_EQ(f.size(), 20);   // 17 fields and the closing
    // Field 16 is 0 in a log-on the member asked for and 1 in one the link makes by itself.
    EXPECT_EQ(f[16], "1");
    EXPECT_TRUE(cb.calls.contains("FromZorSockInitializeComplete(127.0.0.2)"));
}

TEST_F(ServerLinkTest, KeepAliveWithoutAnAddressGoesOffline) {
    initialize();
    logOn();
    server.dropConnections();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPPort1.State() != platform::Winsock::sckConnected; }, 3000));
    // A loopback address as the machine's own counts as having no network, so the check at the
    // 24th tick goes offline instead of logging on again.
    platform::Winsock::setLocalIPOverride("127.0.0.1");
    platform::clock().advance(24 * 5000);
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_EQ(ZorSockLink::instance().session.statusWord, "OFFLINE");
    EXPECT_TRUE(frm().tmrKeepAlive.isActive());   // the check repeats every two minutes
}

TEST_F(ServerLinkTest, ServerThatDoesNotAnswerTimesOut) {
    FIRST_EDITION_ONLY();
    server.stopListening();
    // Puts a port where nothing listens at the head of the attempt. The list is saved before
    // initialize() so that the link starts out with it.
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !cb.callsTo("FromZorSockSendOutcome").isEmpty(); }, 3000));
    // The report is the same text whether the connect is refused or runs out of time, so the
    // wording does not tell the two apart.
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
    // The failure starts the search for the server and the emergency log-on to the fallback server.
    EXPECT_TRUE(windows.shown.contains("Looking"));
    EXPECT_TRUE(frm().tmrEmergencyLogOn.isActive());
    // The fake server has stopped listening but still receives the search line, which names the
    // port of UDPPort1 for the reply.
    ASSERT_TRUE(server.waitForLine("M_ZORX"));
    EXPECT_EQ(server.linesOf("M_ZORX"), QStringList{"M_ZORX|DV-ZOR|127.0.0.2|" +
                                                    QString::number(frm().UDPPort1.LocalPort()) + "|||"});
}

TEST_F(ServerLinkTest, SecondFailedLogOnAsksForTheServerAddress) {
    FIRST_EDITION_ONLY();
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    initialize(1);
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().tmrEmergencyLogOn.isActive(); }, 3000));
    platform::clock().advance(100);   // the emergency log-on, to the fallback server 127.0.0.1:1, which refuses too
    // The first failure shows Looking. By the end of the second attempt it has been shown again
    // and closed, and LookForServer has taken its place, which makes four entries.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.shown.size() >= 4; }, 3000));
    EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().port, 1);
    EXPECT_EQ(windows.shown, (QStringList{"Looking", "Looking", "CloseLooking", "LookForServer"}));
    // A second failure does not arm the timer again, so the link stops trying by itself and leaves
    // the address to the member.
    EXPECT_FALSE(frm().tmrEmergencyLogOn.isActive());
}

TEST_F(ServerLinkTest, LogOffEndsAPendingConnectAtOnce) {
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    // Thirty seconds cannot run out within this test, so the time-out itself is not what brings
    // the report.
    initialize(30);
    link.setMyStatus(AVAIL);
    link.LogOff(true);   // while the connect is under way
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
    // Going offline asks nobody for a server and logs on nowhere; the refusal that follows changes nothing.
    platform::Pause(100);
    // Goes well past the 100 ms delay of the emergency log-on, which would show itself here if the
    // failed connect had armed it.
    platform::clock().advance(1000);
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
}

TEST_F(ServerLinkTest, RefusedConnectReachesTheFallbackServerWithoutWaitingOutTheTimeOut) {
    saveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
    link.SetCallBackForZorSock(&cb);
    // The fallback server is the fake one here. initialize() would set it to port 1, where the
    // emergency log-on would be refused as well, so the set-up is written out.
    link.SetServerHostandPort(server.host(), server.tcpPort(), server.udpPort());
    link.InitializeZorSock("me@example.org", "DevCo", "Me", "First", "Last", "pw123", false, 0, {}, true, 30,
                           "ChatDeck", false, "", "", "", true);
    link.setMyStatus(AVAIL);
    // The refusal ends the 30 s wait at once; the emergency log-on follows 0.1 s later, at the fallback server.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().tmrEmergencyLogOn.isActive(); }, 3000));
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
    // The timer is armed but waits for the clock; these 100 ms set off the second attempt.
    platform::clock().advance(100);
    EXPECT_TRUE(server.waitForLine("LOGON"));
}

TEST_F(ServerLinkTest, NoNetworkMeansNoRoute) {
    initialize();
    // Set after initialize(), so the set-up still ran with a usable address and only the log-on
    // meets the missing network.
    platform::Winsock::setLocalIPOverride("127.0.0.1");
    link.setMyStatus(AVAIL);
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,ERR:No Route To Network,)"});
    // The address is checked before a connection is tried, so the server never sees one.
    EXPECT_EQ(server.acceptedCount(), 0);
}

TEST_F(ServerLinkTest, CommandsBeforeInitialisationAndAfterStopDoNothing) {
    // The status reads AVAIL although no log-on has taken place, so it says nothing about being
    // online; LoggedOn() does.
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
    // From here on there is no window, and with it no sockets or timers, so each command below
    // must return without reaching for one.
    EXPECT_TRUE((ZorSockLink::instance().window() == nullptr));
    link.setMyStatus(AWAY);
    link.SendToServerTCP("X|||\n");
    link.LogOn({}, false);
    link.setKeepAlive(true);
    // Aimed at the fake server's real UDP port, so a datagram that did go out would be found by
    // the check below.
    link.SendToRemoteViaUDP("X|||\n", "127.0.0.1", QString::number(server.udpPort()));
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("MYSTATE").isEmpty());
    EXPECT_TRUE(server.linesOf("X").isEmpty());
}

TEST_F(ServerLinkTest, StopZorStopsEveryTimer) {
    initialize();
    logOn();
    // Fetched before the stop, because window() returns null afterwards and the timers could no
    // longer be reached.
    frmZorSock* f = &frm();
    // Started by hand so that these three are running when StopZor() is called and the loop below
    // proves something about them.
    f->tmrEmergencyLogOn.start();
    f->tmrReDirectLogon.start();
    f->tmrLogMeBackOn.start();
    // A QPointer turns null when its object is deleted, which shows the moment of deletion without
    // touching freed memory.
    QPointer<frmZorSock> guard(f);
    link.StopZor();
    ASSERT_TRUE(guard);   // freed only once the event loop runs again
    // Reading the timers through f is valid only because the deletion is still pending at this
    // point.
    for (platform::Timer* t : {&f->tmrKeepAlive, &f->UDPPingTimer, &f->tmrPingTheServerin10s, &f->tmrReDirectLogon,
                               &f->tmrEmergencyLogOn, &f->tmrLogMeBackOn, &f->tmrFTPFiles, &f->tmrPeerIdle,
                               &f->tmrConnectTimeOut, &f->tmrBuddyConnect, &f->tmrDiscoveryWait})
        EXPECT_FALSE(t->isActive());
    // Carries out the pending deletion now; f must not be used after this line.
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
    // logOn() cleared the answers at its end, so the second LOGON needs a new one, set before the
    // timer fires.
    server.answer("LOGON", "LOGON|OK|again|||\n");
    platform::clock().advance(frm().tmrLogMeBackOn.remainingTime() - 1);
    EXPECT_TRUE(frm().tmrLogMeBackOn.isActive());
    platform::clock().advance(1);
    // The first LOGON is still among the received lines, so the wait asks for two.
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    EXPECT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
}

TEST_F(ServerLinkTest, PowerEventLeavesAMemberWhoChoseOfflineOffline) {
    initialize();
    logOn();
    link.setMyStatus(OFFLINE);
    frm().SysInfo1.RaisePowerEvent();
    // The timer is armed for an offline member too; whether to log on again is settled when it
    // fires.
    EXPECT_TRUE(frm().tmrLogMeBackOn.isActive());
    platform::clock().advance(30000);
    platform::Pause(100);
    // The one line is the log-on from the start of the test.
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
}

TEST_F(ServerLinkTest, ServerWordsAreObeyedOnlyFromTheServer) {
    initialize();
    // A LOGON answer from a member's datagram, or from another address, changes nothing.
    frm().DoTheDataIn("LOGON|OK|x|||\n", {LineSource::PeerUDP, "127.0.0.9", 5000});
    frm().DoTheDataIn("LOGON|OK|x|||\n", {LineSource::OtherUDP, "127.0.0.9", 5000});
    // An unknown word from another member is dropped without a call-back; the same kind of word
    // from the server is reported as UNKN.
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
    // Nine lines in one write lead to eight call-backs: the two GOOFFLINE lines and DISCONN
    // together make two. Words must match whole and in upper case, so LOGON-ish and logon count as
    // unknown, as does a line with no word at all.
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
    // An accepted password change also updates the session, so the next log-on sends the new
    // password.
    EXPECT_EQ(ZorSockLink::instance().session.password, "newpw");
}

TEST_F(ServerLinkTest, SetUpSavesItsAddressAndPorts) {
    initialize();
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_TRUE(ZorSockLink::instance().session.initialised);
    EXPECT_EQ(frm().Caption, "ZORSOCK : me@example.org");
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "MyIPAddress"), "127.0.0.2");
    // UDP3 belongs to UDPPort1 and MyUDPPort to UDPPort2; the names do not show which is which.
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "UDP3"), QString::number(frm().UDPPort1.LocalPort()));
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "MyUDPPort"),
              QString::number(frm().UDPPort2.LocalPort()));
}
