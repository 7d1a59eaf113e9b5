/*
 * Tests what the link sends straight to a contact by TCP or UDP, when it goes through the server
 * instead, and how it numbers and closes the connections that others open to it. The contact is a
 * fake peer on loopback; its address and ports are put into the session's contact table, where the
 * link looks them up when sending. Results show in three places: the lines at the peer, the lines
 * at the server and the FromZorSockSendOutcome calls in cb. Connects finish in the event loop, so
 * tests pump it with DoEventsUntil or Pause before they look.
 */
#include "ZorSockLink.h"
#include "MsgHistory.h"
#include "ServerLinkFixture.h"
#include "platform/Clock.h"
#include "platform/Winsock.h"

#include <QTcpSocket>

// A logged-on link whose contact a@example.org is a fake member on loopback.
class PeerChannelTest : public ServerLinkTest {
protected:
    zortest::FakePeer peer;

    void SetUp() override {
        ServerLinkTest::SetUp();
        // Set so that a test can see a CR LF inside a message; BUDDYMSG turns a bare line feed
        // into that pair.
        peer.keepCrLfInsideLines(true);
        initialize();
        logOn();
        placeContact(1, "127.0.0.1", peer.listenerPort(), peer.udpPort());
        // Drops the calls and lines that the log-on produced, so that each test counts only its
        // own.
        cb.clear();
        server.clearReceived();
    }
    // Fills in the address (column 5), the TCP port (8) and the UDP port (9) only. The row has to
    // hold its contact's e-mail address already, as sending looks the contact up by it.
    static void placeContact(int row, const QString& ip, int tcpPort, int udpPort) {
        auto& t = ZorSockLink::instance().session.contacts;
        t.setCell(row, 5, ip);
        t.setCell(row, 8, QString::number(tcpPort));
        t.setCell(row, 9, QString::number(udpPort));
    }
    // Returns as soon as n outcomes are there, so it cannot show that there are no more; tests
    // that need exactly one compare the count afterwards.
    bool waitForOutcomes(int n) {
        return platform::DoEventsUntil([&] { return cb.callsTo("FromZorSockSendOutcome").size() >= n; }, 3000);
    }
};

TEST_F(PeerChannelTest, DirectMessageReachesTheContactsListenerAndTheHistory) {
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    link.SendBuddyMessageDirect("a@example.org", "line one\nline two | more", "http://u", "");
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG"));
    // A bare line feed would end the line at the contact, and a "|" would shift its fields.
    const QString expected = "BUDDYMSG|line one\r\nline two \u00A6 more|me@example.org|First|Last|127.0.0.2|" +
                             QString::number(ZorSockLink::instance().session.listenerPort) +
                             "|7/04/2026|3:07 p|http://u|a@example.org|Me|||";
    EXPECT_EQ(peer.linesOf("BUDDYMSG"), QStringList{expected});
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
    EXPECT_TRUE(cb.callsTo("FromZorSockSendOutcome")[0].startsWith("FromZorSockSendOutcome(BUDDY_MSG_DIRECT,ZOR_SEND_OK,"));
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Msgs", "MsgCount"), "1");
    // The history keeps the bare line feed that the sent line had to expand, but the "|" is
    // replaced in both.
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Msgs", "MSG_1"),
              "TO|a@example.org|7/04/2026|3:07 p|line one\nline two \u00A6 more||||\n");
    // A message that was delivered directly must not go to the server as well.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(PeerChannelTest, TwoLinesToOneContactShareAConnection) {
    link.SendBuddyMessageDirect("a@example.org", "one", "", "");
    link.SendBuddyMessageDirect("a@example.org", "two", "", "");
    // Waits up to 3000 ms for two such lines, so both have arrived before the connections are
    // counted.
    ASSERT_TRUE(peer.waitForLine("BUDDYMSG", 3000, 2));
    EXPECT_EQ(peer.acceptedCount(), 1);

    zortest::FakePeer other;
    placeContact(2, "127.0.0.1", other.listenerPort(), other.udpPort());
    link.SendBuddyMessageDirect("b@example.org", "three", "", "");
    ASSERT_TRUE(other.waitForLine("BUDDYMSG"));
    // The link keeps one outgoing connection at a time: a message to another contact closes the
    // one to the first.
    EXPECT_TRUE(peer.waitForDisconnect());
}

TEST_F(PeerChannelTest, UnreachableContactGetsTheMessageThroughTheServerWithOneOutcome) {
    // With the listener gone the direct connect is refused, which starts the fallback.
    peer.stopListening();
    link.SendBuddyMessageDirect("a@example.org", "are you there", "", "");
    ASSERT_TRUE(server.waitForLine("BUDDYMSG"));
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_TRUE(server.linesOf("BUDDYMSG")[0].startsWith("BUDDYMSG|are you there|me@example.org|"));
    const QStringList outcomes = cb.callsTo("FromZorSockSendOutcome");
    // The failed direct attempt is not reported by itself. The caller sees one outcome, under the
    // name of the direct message and with the line that went through the server.
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes[0].startsWith("FromZorSockSendOutcome(BUDDY_MSG_DIRECT,ZOR_SEND_OK,BUDDYMSG|are you there"));
}

TEST_F(PeerChannelTest, FallbackThatFailsReportsOnlyTheFailure) {
    peer.stopListening();
    server.stopListening();
    // Listening stops first, so that a new connect to the server is refused once the present
    // connection is dropped. The link has to notice the drop before the message is sent, or it
    // would still try the old connection.
    server.dropConnections();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !ZorSockLink::instance().connection.IsServerLinkUp(); }, 3000));
    // Both connects are refused: neither waits out its time.
    link.SendBuddyMessageDirect("a@example.org", "hello", "", "");
    ASSERT_TRUE(waitForOutcomes(1));
    // Gives a second outcome the chance to arrive, as waitForOutcomes stops at the first.
    platform::Pause(50);
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(BUDDY_MSG_DIRECT,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
}

TEST_F(PeerChannelTest, FileOfferToAnUnreachableContactTravelsInTheForwardEnvelope) {
    peer.stopListening();
    // Unlike a message, the offer is wrapped: FWDIT and the receiver's address come first, then
    // FTP_PUT with the sender, the count and the file names.
    link.SendFTPPutRequest("a@example.org", 2, {"a.txt", "b.png"}, "1234");
    ASSERT_TRUE(server.waitForLine("FWDIT"));
    EXPECT_EQ(server.linesOf("FWDIT"),
              QStringList{"FWDIT|a@example.org|FTP_PUT|Me|me@example.org|127.0.0.2|1234|2|a.txt|b.png|||"});
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
}

TEST_F(PeerChannelTest, ContactsToAnUnreachableContactTimeOut) {
    peer.stopListening();
    link.SendContacts("a@example.org", {{"c@x.org", "Cf", "Cl", "Cn"}});
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(CONTACTS,ZOR_SEND_FAIL,ERR:Connection Timed Out,)"});
    // A contact list has no fallback through the server; an unreachable contact ends in a plain
    // failure.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(PeerChannelTest, ContactsGoOneLinePerCountedRow) {
    // The third row has an address but no nick and is not counted, so both lines carry the total
    // 2, followed by their own number.
    link.SendContacts("a@example.org", {{"c@x.org", "Cf", "Cl", "Cn"}, {"d@x.org", "Df", "Dl", "Dn"}, {"e@x.org", "", "", ""}});
    ASSERT_TRUE(peer.waitForLine("CONTACTS", 3000, 2));
    EXPECT_EQ(peer.linesOf("CONTACTS"),
              (QStringList{"CONTACTS|2|1|c@x.org|Cf|Cl|Cn|me@example.org|First|Last|||",
                           "CONTACTS|2|2|d@x.org|Df|Dl|Dn|me@example.org|First|Last|||"}));
    cb.clear();
    link.SendContacts("a@example.org", {{"c@x.org", "", "", ""}});   // the first row has no nick: nothing
    // Nothing is expected, so the test gives the event loop some time before it looks.
    platform::Pause(50);
    EXPECT_TRUE(cb.calls.isEmpty());
}

TEST_F(PeerChannelTest, UnknownOrOfflineFailuresNameTheContact) {
    link.SendBuddyMessageDirect("stranger@x.org", "hi", "", "");
    link.PingBuddy("stranger@x.org");
    // Compared without waiting: an address that is not among the contacts fails before the call
    // returns, on the TCP path and on the UDP path alike.
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              (QStringList{"FromZorSockSendOutcome(BUDDY_MSG_DIRECT,ZOR_SEND_FAIL,ERR:Can Not Resolve Buddy Address,stranger@x.org)",
                           "FromZorSockSendOutcome(PINGBUDDY,ZOR_SEND_FAIL,ERR:Can Not Resolve Buddy Address,stranger@x.org)"}));
    cb.clear();
    link.setMyStatus(OFFLINE);
    // Going offline may cause calls of its own, which must not be counted below.
    cb.clear();
    link.SendToBuddyTCP("CONTACTS", "X|||\n", "a@example.org");
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"), QStringList{"FromZorSockSendOutcome(CONTACTS,ZOR_SEND_FAIL,ERR:Log On First,)"});
    link.PingBuddy("a@example.org");   // the UDP path drops it silently
    // Still the one outcome of the TCP call above.
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
}

TEST_F(PeerChannelTest, StatusRequestAndPingGoByUdpToTheContact) {
    link.DemandStateFromBuddy("a@example.org");
    link.PingBuddy("a@example.org");
    // PINGBUDDY is sent last, so its arrival is taken to mean that DMNDSTATE is there too.
    ASSERT_TRUE(peer.waitForLine("PINGBUDDY"));
    const Session& s = ZorSockLink::instance().session;
    EXPECT_EQ(peer.linesOf("DMNDSTATE"), QStringList{"DMNDSTATE|me@example.org|AVAIL|127.0.0.2|" +
                                                     QString::number(s.listenerPort) + "|" +
                                                     QString::number(s.myUDPPort) + "|DevCo|2.1||||"});
    EXPECT_EQ(peer.linesOf("PINGBUDDY"), QStringList{"PINGBUDDY|127.0.0.2|" + QString::number(s.myUDPPort) + "|||"});
    EXPECT_EQ(peer.received().first().channel, "UDP");
    // The UDP look-up compares addresses exactly; the TCP one ignores letter case.
    cb.clear();
    link.PingBuddy("A@example.org");
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
    EXPECT_TRUE(cb.callsTo("FromZorSockSendOutcome")[0].contains("Can Not Resolve"));
}

TEST_F(PeerChannelTest, TerminateEndsAPendingConnectWithoutAnOutcome) {
    peer.stopListening();
    link.SendBuddyMessageDirect("a@example.org", "hi", "", "");
    // Called before the event loop has run again, so the refusal has not been handled yet.
    link.TerminateSendToBuddy();   // while the connect is still under way
    // Long enough for a refused connect to show itself. Neither a failure nor the fallback through
    // the server may follow once the sending was ended.
    platform::Pause(200);
    EXPECT_TRUE(cb.callsTo("FromZorSockSendOutcome").isEmpty());
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(PeerChannelTest, MessagesTakeTheServerWhereTheyMust) {
    // Only the first case sets the flag; in the others the address alone sends the message through
    // the server. Of the four, only the message to a real contact is put into the history.
    const struct {
        const char* why;
        QString to;
        bool throughServerFlag;
        bool recorded;
    } cases[] = {
        {"the server asked for every message", "a@example.org", true, true},
        {"web visitor", "[web:4011]v@custsvc.zorx", false, false},
        {"customer-service address in capitals", "4011@CUSTSVC.ZORX", false, false},
        {"the report address", "bugs@zorvan.com", false, false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that MSG_1 can come only from the message just sent.
        platform::settings().deleteSection("ZorXKLD", "Msgs");
        server.clearReceived();
        ZorSockLink::instance().session.messagesThroughServer = c.throughServerFlag;
        link.SendBuddyMessageDirect(c.to, "text", "", "");
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !server.received().isEmpty(); }, 3000)) << c.why;
        EXPECT_EQ(platform::settings().contains("ZorXKLD", "Msgs", "MSG_1"), c.recorded) << c.why;
    }
    // The contact could be reached directly in every case, so a line here would mean that the rule
    // was passed over.
    EXPECT_TRUE(peer.received().isEmpty());
}

TEST_F(PeerChannelTest, AcceptedConnectionsAreNumberedCappedAndFreed) {
    const int listener = ZorSockLink::instance().session.listenerPort;
    QList<QTcpSocket*> clients;
    // The sockets are children of the form and are freed with it; the list only keeps them at
    // hand.
    auto connectOne = [&] {
        auto* c = new QTcpSocket(&frm());
        c->connectToHost("127.0.0.1", quint16(listener));
        clients << c;
        return c;
    };
    QTcpSocket* first = connectOne();
    QTcpSocket* second = connectOne();
    // Connections are numbered from 1 in order of acceptance, so number 2 means that both are in.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPDaemon1.exists(2); }, 3000));
    EXPECT_TRUE(frm().IPDaemon1.exists(1));

    // A contact whose last message came on connection 2 loses that note when it closes.
    ZorSockLink::instance().session.contacts.setCell(2, 20, "2");
    second->disconnectFromHost();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !frm().IPDaemon1.exists(2); }, 3000));
    // Column 20 names the connection by number. Left in place it would point to a connection that
    // no longer exists.
    EXPECT_EQ(ZorSockLink::instance().session.contacts.cell(2, 20), "");

    // Numbers keep growing after a close.
    connectOne();
    // The freed number 2 is not given out again, so an old note cannot come to mean a new
    // connection.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().IPDaemon1.exists(3); }, 3000));

    // An idle connection is closed after some minutes.
    platform::clock().advance(PeerChannel::PeerIdleMs - 60000);
    // One minute short of the limit nothing may be closed. Two more minutes go one past it, which
    // leaves room for the check that runs once a minute.
    EXPECT_TRUE(frm().IPDaemon1.exists(1));
    platform::clock().advance(2 * 60000);   // the once-a-minute look finds them idle
    EXPECT_FALSE(frm().IPDaemon1.exists(1));
    EXPECT_FALSE(frm().IPDaemon1.exists(3));
    // The close also reaches the other end, so the connection was really shut and not just dropped
    // from the list.
    EXPECT_TRUE(platform::DoEventsUntil([&] { return first->state() == QAbstractSocket::UnconnectedState; }, 3000));
}

TEST_F(PeerChannelTest, NoMoreThanTheCapAreOpenAtOnce) {
    const int listener = ZorSockLink::instance().session.listenerPort;
    // Five more clients than the limit, so that some have to be turned away.
    for (int i = 0; i < PeerChannel::MaxPeerConnections + 5; ++i) {
        auto* c = new QTcpSocket(&frm());
        c->connectToHost("127.0.0.1", quint16(listener));
    }
    // The result is not used, since the count after the pause decides. The pause gives surplus
    // connections time to be accepted, which would push the count over the limit.
    platform::DoEventsUntil([&] { return frm().IPDaemon1.count() >= PeerChannel::MaxPeerConnections + 1; }, 5000);
    platform::Pause(200);
    EXPECT_EQ(frm().IPDaemon1.count(), PeerChannel::MaxPeerConnections + 1);   // the listener and the cap
}
