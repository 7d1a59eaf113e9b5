/*
 * Runs the server link against a scripted server and, for the firewall cases, a scripted SOCKS
 * proxy, then compares what each of them heard with what the callbacks and the window seam
 * recorded. The firewall choice goes into the settings store before initialize(). No TCP
 * connection is opened by that call alone: it comes with the first line the link has to send, such
 * as the log-on. The registration tests check the refusals made before anything is sent and the
 * exact fields of the line that does go out. The last two cover how a start finds its server and
 * what a second, light start replaces.
 */
#include "ZorSockLink.h"
#include "FakeSocksProxy.h"
#include "ServerLinkFixture.h"

namespace {
// Stores a complete SOCKS set-up that names the given proxy. The tests below show the choice at
// work: "1" makes the link speak version 5 and "0" version 4. Both identities are stored each
// time, "member7" for version 4 and "sockuser" for version 5, so a test can tell from the request
// which of them the link took. Must run before initialize(), as it does in the tests here.
void useSocks(const zortest::FakeSocksProxy& proxy, const QString& choice) {
    auto save = [](const QString& k, const QString& v) { platform::settings().save("ZorXKLD", "Settings", k, v); };
    save("FireWall", "True");
    save("FireWallType", "2");
    save("SocksChoice", choice);
    save("ProxyServerName", proxy.host());
    save("ProxyServerPort", QString::number(proxy.port()));
    save("SocksUserID", "member7");
    save("SocksUserName", "sockuser");
    // The password goes in through saveSecret, not through the plain save used for the other
    // values.
    platform::settings().saveSecret("ZorXKLD", "Settings", "SocksPassword", "sockpass");
}
}  // namespace

// The proxy is told to demand the same name and password that useSocks stores, so the log-on
// succeeds only if both get through the version 5 negotiation.
TEST_F(ServerLinkTest, LogsOnThroughSocks5WithUserNameAndPassword) {
    zortest::FakeSocksProxy proxy;
    proxy.requireCredentials("sockuser", "sockpass");
    useSocks(proxy, "1");
    initialize();
    logOn();
    // One request covers the whole log-on. The assertion also keeps the index on the next line
    // within range.
    ASSERT_EQ(proxy.requests().size(), 1);
    const auto r = proxy.requests()[0];
    EXPECT_EQ(r.version, 5);
    EXPECT_EQ(r.userName, "sockuser");
    EXPECT_TRUE(r.passwordMatched);
    // The port asked for is the server's. The proxy's own port is only where the link connects to
    // reach it.
    EXPECT_EQ(r.port, server.tcpPort());
    EXPECT_TRUE(ZorSockLink::instance().connection.usingSocks());

    // The keep-alive looks at the proxy's link, and MYSTATE goes through it.
    link.setMyStatus(AWAY);
    EXPECT_TRUE(server.waitForLine("MYSTATE"));
    EXPECT_TRUE(ZorSockLink::instance().connection.IsServerLinkUp());
}

// Version 4 has a user ID in its request and no password step, so the value to arrive is "member7"
// from SocksUserID and not the name kept for version 5.
TEST_F(ServerLinkTest, Socks4PassesTheMembersUserID) {
    zortest::FakeSocksProxy proxy;
    useSocks(proxy, "0");
    initialize();
    logOn();
    ASSERT_EQ(proxy.requests().size(), 1);
    EXPECT_EQ(proxy.requests()[0].version, 4);
    EXPECT_EQ(proxy.requests()[0].userID, "member7");
}

// FireWall stays "True" and the proxy's address stays stored; the type alone decides. The type
// must be saved after useSocks, which would otherwise put "2" back and send the log-on through the
// proxy.
TEST_F(ServerLinkTest, FireWallOfAnotherTypeConnectsDirectly) {
    zortest::FakeSocksProxy proxy;
    useSocks(proxy, "1");
    saveSetting("FireWallType", "1");
    initialize();
    logOn();
    EXPECT_TRUE(proxy.requests().isEmpty());
    EXPECT_FALSE(ZorSockLink::instance().connection.usingSocks());
}

// The proxy wants "another" while the settings hold "sockpass", so the connection gets as far as
// the proxy and is turned down there. The box may name the proxy and the user but not the
// password, and since the server is never reached, no LOGON may turn up on it.
TEST_F(ServerLinkTest, RefusedSocksAuthenticationShowsTheBoxWithoutThePassword) {
    zortest::FakeSocksProxy proxy;
    proxy.requireCredentials("sockuser", "another");
    useSocks(proxy, "1");
    initialize(1);
    // Setting a status is enough to make the link connect.
    link.setMyStatus(AVAIL);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));   // the box, then (first edition) the search for the server
    EXPECT_EQ(windows.shown[0],
              "MsgBox(OK,SOCKS Authentication Failed,SOCKS Firewall Authentication Failed.\rSOCKS Firewall Server = "
              "127.0.0.1:" + QString::number(proxy.port()) + "\rSOCKS UserID = sockuser\rCan not log you on to server.)");
    EXPECT_FALSE(windows.shown[0].contains("sockpass"));
    EXPECT_FALSE(link.LoggedOn());
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
}

// The first four rows fail on the address: empty, without an "@", without a dot after it, and with
// the "|" that separates fields on the wire. The other four have a good address and fail on an
// empty nickname or password, or on one that holds a "|". The note given to the callback tells the
// two groups apart.
TEST_F(ServerLinkTest, RegisterRefusesBadIdentityBeforeSendingAnything) {
    initialize();
    const struct {
        QString email, nick, password, note;
    } cases[] = {
        {"", "nick", "pw", "Not Valid Email"},
        {"no-at.example.org", "nick", "pw", "Not Valid Email"},
        {"nodot@example", "nick", "pw", "Not Valid Email"},
        {"bar|x@example.org", "nick", "pw", "Not Valid Email"},
        {"ok@example.org", "", "pw", "Send Unk Error"},
        {"ok@example.org", "ni|ck", "pw", "Send Unk Error"},
        {"ok@example.org", "nick", "", "Send Unk Error"},
        {"ok@example.org", "nick", "p|w", "Send Unk Error"},
    };
    // The answer is read straight after Register, with no events run in between, so a refusal has
    // to be reported from within the call.
    for (const auto& c : cases) {
        cb.clear();
        link.Register("Owner", c.email, c.nick, "F", "L", c.password, true, false, "", "", "", "", "", "", "", "",
                      "", "", "", "", "");
        // The whole list of calls is compared, so a send outcome or a second answer beside the
        // refusal would fail the test too.
        EXPECT_EQ(cb.calls, QStringList{"FromZorSockRcvdRegisterResponse(ZOR_REGISTER_FAIL," + c.note + ")"})
            << c.email.toStdString() << " / " << c.nick.toStdString();
    }
    // Leaves time for a connection started by one of the eight calls to arrive; counting at once
    // could miss it.
    platform::Pause(50);
    EXPECT_EQ(server.acceptedCount(), 0);
}

// The clock is set by hand because the line carries the current month: 9 March 2026 must come out
// as "03/2026" in f[24].
TEST_F(ServerLinkTest, RegisterSendsTheLowerCasedAddressAndMasksThePasswordInTheNote) {
    initialize();
    platform::clock().setNow(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    // Three values are chosen to be changed on the way: the capitals in the address, the "|" in
    // the last name and the line break in the free text.
    link.Register("Owner", "New.Member@Example.ORG", "Newbie", "Ann", "Lee|Smith", "s3cret", true, true, "Town",
                  "ST", "Country", "12345", "30", "F", "555", "http://home", "pager@example.org",
                  "line one\r\nline two", "1", "2", "3");
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    const QStringList f = fields(server.linesOf("REGNEW")[0]);
    // The line ends in "|||", which splits into three empty items after the 32 fields, hence 35.
    // Indexes count from zero with the word itself at f[0], so field 7 is f[6].
    ASSERT_EQ(f.size(), 35);   // 32 fields and the closing
    EXPECT_EQ(f[2], "new.member@example.org");
    EXPECT_EQ(f[5], QString("Lee\u00A6Smith"));   // a "|" would shift every later field
    EXPECT_EQ(f[6], "s3cret");
    EXPECT_EQ(f[7], "127.0.0.2");
    EXPECT_EQ(f[12], "True");
    // Carriage return and line feed each become a space, which gives the two spaces here. A line
    // feed left in would end the line in the middle of its fields.
    EXPECT_EQ(f[23], "line one  line two");
    EXPECT_EQ(f[24], "03/2026");
    EXPECT_EQ(f[25], "2.1");
    EXPECT_EQ(f[26], "1");
    EXPECT_EQ(f[27], "Town");
    EXPECT_EQ(f[28], "ChatDeck");
    EXPECT_EQ(f[31], "3");
    const QStringList outcomes = cb.callsTo("FromZorSockSendOutcome");
    ASSERT_EQ(outcomes.size(), 1);
    // The server needs the real password and got it in f[6]; the note handed to the host repeats
    // the line, so there it must be masked.
    EXPECT_TRUE(outcomes[0].startsWith("FromZorSockSendOutcome(REGISTER,ZOR_SEND_OK,REGNEW|"));
    EXPECT_FALSE(outcomes[0].contains("s3cret"));
}

TEST_F(ServerLinkTest, EmptyServerListAsksTheNetworkThenUsesTheFallbackServer) {
    // With the stored TCP list gone, the only TCP address left to the link is the one given to
    // SetServerHostandPort below.
    platform::settings().deleteKey("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP");
    link.SetCallBackForZorSock(&cb);
    link.SetServerHostandPort("127.0.0.1", server.tcpPort(), server.udpPort());
    link.InitializeZorSock("me@example.org", "DevCo", "Me", "F", "L", "pw", false, 0, {}, false, 2, "App", false,
                           "", "", "", true);
    ASSERT_TRUE(server.waitForLine("N_ZORX"));
    // The discovery line carries the local port of UDPPort1, so an answer can find its way back.
    // The port is asked of the control, not written as a constant.
    EXPECT_EQ(server.linesOf("N_ZORX")[0], "N_ZORX|DV-ZOR|127.0.0.2|" + QString::number(frm().UDPPort1.LocalPort()) + "|||");
    platform::clock().advance(3000);   // nobody answers the broadcast
    // The port can only be the fallback's, as the stored list was deleted and the broadcast
    // brought nothing. The log-on that follows proves that the choice can be used.
    EXPECT_EQ(ZorSockLink::instance().connection.chosenTCP().port, server.tcpPort());
    logOn();
}

// The second call passes false as its last argument, where the full start in the test above passes
// true. It replaces the address, keeps what it is given as empty, and has a UDP port open on
// UDPPort2 afterwards.
TEST_F(ServerLinkTest, LightInitialisationRenewsTheUdpPortAndIdentity) {
    initialize();
    link.InitializeZorSock("other@example.org", "", "", "", "", "", false, 0, {}, false, 0, "", false, "", "", "",
                           false);
    EXPECT_EQ(ZorSockLink::instance().session.myEmail, "other@example.org");
    EXPECT_EQ(ZorSockLink::instance().session.password, "pw123");   // an empty value keeps the one held
    EXPECT_NE(frm().UDPPort2.LocalPort(), 0);
    // The new port has to agree in three places: the socket, the session and the stored MyUDPPort.
    // Were one left behind, its reader would use a port nobody listens on.
    EXPECT_EQ(ZorSockLink::instance().session.myUDPPort, frm().UDPPort2.LocalPort());
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "MyUDPPort"),
              QString::number(frm().UDPPort2.LocalPort()));
}
