// Lines and calls that try to move the log-on, a contact's address, a file acceptance or a password's
// fields where they do not belong: each attack refused, with the legitimate case beside it.
#include <QDir>
#include <QUdpSocket>

#include "ServerLinkFixture.h"
#include "ZorSockLink.h"
#include "platform/Win1252.h"

namespace {
// Read-only access for checks. Tests that change the session go through ZorSockLink::instance()
// openly.
const Session& session() { return ZorSockLink::instance().session; }
ServerConnection& connection() { return ZorSockLink::instance().connection; }
}  // namespace

// Starts each test logged on, with one contact whose address and ports are known, so any change
// made by a forged line shows against fixed values.
class ForgedLinesTest : public ServerLinkTest {
protected:
    void SetUp() override {
        ServerLinkTest::SetUp();
        initialize();
        logOn();
        // Contact 1 is on record at 127.0.0.1, its listener at 4000 and UDP at 4001.
        ContactTable& t = ZorSockLink::instance().session.contacts;
        t.setCell(1, 5, "127.0.0.1");
        t.setCell(1, 8, "4000");
        t.setCell(1, 9, "4001");
        cb.clear();
    }
    // A datagram to the link's server socket from 127.0.0.1 but from a port of the sender's choice.
    void datagramFromOtherPort(const QString& text) {
        QUdpSocket forger;
        // Port 0 gives the socket a free port, which can't be the one the fake server is using. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(forger.bind(QHostAddress("127.0.0.1"), 0));
        forger.writeDatagram(platform::toWire(text), QHostAddress("127.0.0.1"), quint16(frm().UDPPort1.LocalPort()));
        platform::Pause(100);
    }
    static QString contactCell(int column) { return session().contacts.cell(1, column); }
};

TEST_F(ForgedLinesTest, RedirectIsObeyedOnlyFromTheServersTcpConnection) {
    // A copy, not a reference: after an obeyed redirect a reference could show the new host, and
    // the comparison would pass regardless.
    const ServerEntry before = connection().chosenTCP();
    const QString redirect = "REDIRECT|127.0.0.66|1961|127.0.0.66|1962|||\n";
    const struct {
        const char* how;
        std::function<void()> send;
    } refused[] = {
        {"a datagram from the server's address on another port", [&] { datagramFromOtherPort(redirect); }},
        {"a datagram from the server's own UDP address and port",
         [&] {
             // Here address and port both match the real server, so the refusal has to rest on the
             // line having come by UDP.
             server.sendUDP(redirect, "127.0.0.1", frm().UDPPort1.LocalPort());
             platform::Pause(100);
         }},
        {"a line from a member", [&] { frm().DoTheDataIn(redirect, {LineSource::PeerTCP, "127.0.0.1", 4000, 1}); }},
    };
    for (const auto& c : refused) {
        c.send();
        EXPECT_EQ(connection().chosenTCP().host, before.host) << c.how;
        // The host and the timer are checked separately, because a redirect first changes the
        // chosen server and then needs the timer to log on there.
        EXPECT_FALSE(frm().tmrReDirectLogon.isActive()) << c.how;
    }
    server.sendTCP(redirect);
    // The same text is now obeyed, which shows that the refusals above were due to the source and
    // not to a malformed line. The host must already be changed when the timer is seen running.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return frm().tmrReDirectLogon.isActive(); }, 3000));
    EXPECT_EQ(connection().chosenTCP().host, "127.0.0.66");
}

TEST_F(ForgedLinesTest, StoredServerListsThePasswordChangeAndTheRegistrationAnswerOnlyFromTheServersTcpConnection) {
    // Taken before the forged lines go out, so the test needs no knowledge of what list the
    // fixture stored.
    const QString listBefore = platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP");
    datagramFromOtherPort("GLOBAL_ZORVANTCP|1|1|127.0.0.66|1961|||\n");
    server.sendUDP("TCPPORTSAVAIL|1|127.0.0.66|1961|1|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    server.sendUDP("CHNGPSWD|OK|stolen|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    server.sendUDP("REG|OK|forged|||\n", "127.0.0.1", frm().UDPPort1.LocalPort());
    platform::Pause(100);
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP"), listBefore);
    // An obeyed CHNGPSWD line would have left "stolen" here, and later log-ons would use it.
    EXPECT_EQ(session().password, "pw123");
    EXPECT_TRUE(cb.callsTo("FromZorSockRcvdChangePasswordResponse").isEmpty());
    EXPECT_TRUE(cb.callsTo("FromZorSockRcvdRegisterResponse").isEmpty());
}

TEST_F(ForgedLinesTest, AContactsAddressChangesOnlyOnTheServersWordAndItsPortsOnlyFromThatAddress) {
    // The three places take the address, the TCP port and the UDP port, which end up in columns 5,
    // 8 and 9 of the contact's row.
    const QString state = "STATE|a@example.org|AVAIL|%1|%2|%3|Dev|2.1|App|||\n";
    const struct {
        const char* who;
        LineSource from;
        QString line;
        // The cases share one contact row and run in order, so the result of one is the start of
        // the next. The first two must leave SetUp's values, the third moves the ports to 4100 and
        // 4101, and the server's line then replaces all three.
        QString ip, tcpPort, udpPort;   // what the row holds afterwards
    } cases[] = {
        {"a stranger naming its own address", {LineSource::PeerTCP, "127.0.0.5", 5000, 1},
         state.arg("127.0.0.5", "5000", "5001"), "127.0.0.1", "4000", "4001"},
        {"a stranger's datagram naming its own address", {LineSource::PeerUDP, "127.0.0.5", 5001},
         state.arg("127.0.0.5", "5000", "5001"), "127.0.0.1", "4000", "4001"},
        {"the contact's address moving its ports, not its address", {LineSource::PeerUDP, "127.0.0.1", 4001},
         state.arg("127.0.0.5", "4100", "4101"), "127.0.0.1", "4100", "4101"},
        {"the server", {LineSource::ServerTCP, "127.0.0.1", 1961}, state.arg("127.0.0.7", "4200", "4201"),
         "127.0.0.7", "4200", "4201"},
    };
    for (const auto& c : cases) {
        frm().DoTheDataIn(c.line, c.from);
        EXPECT_EQ(contactCell(5), c.ip) << c.who;
        EXPECT_EQ(contactCell(8), c.tcpPort) << c.who;
        EXPECT_EQ(contactCell(9), c.udpPort) << c.who;
    }
    // The status itself is taken from anyone, as before.
    EXPECT_EQ(contactCell(10), "AVAIL");
}

TEST_F(ForgedLinesTest, NoAcceptanceOfAFileOfferWhileTheContactsAddressIsUnknown) {
    // The contact is still in the table but has no address. The second call below covers an e-mail
    // address that is not in the table at all.
    ZorSockLink::instance().session.contacts.setCell(1, 5, QString());
    EXPECT_FALSE(link.AcceptFTPPutRequest("a@example.org", QDir::tempPath()));
    EXPECT_FALSE(link.AcceptFTPPutRequest("nobody@example.org", QDir::tempPath()));
    EXPECT_FALSE(frm().ZorFTPServer1.IsRunning());
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("FWDIT").isEmpty());
    // A refusal at this stage is told by the return value alone, with no outcome event.
    EXPECT_TRUE(cb.callsTo("FromZorSockSendOutcome").isEmpty());
}

TEST_F(ForgedLinesTest, PasswordsThatWouldShiftTheirLinesFieldsAreRefused) {
    // The bar separates fields and CR or LF ends a line. Sent as it stands, "pw|x" would become
    // two fields and push those after it one place along.
    const QString bad[] = {"pw|x", "pw\rx", "pw\nx"};
    for (const QString& password : bad) {
        SCOPED_TRACE(password.toStdString());
        cb.clear();
        server.clearReceived();
        link.ChangePassword("pw123", password);
        // The old password goes into the line as well, so it must be refused just like the new
        // one.
        link.ChangePassword(password, "pw123");
        link.PListAdd("friends", password);
        link.PListCreate("friends", password, "", "");
        // The calls that follow take no password argument, so the bad one has to be in the session
        // for them to meet it.
        ZorSockLink::instance().session.password = password;   // as the engine might have set it up
        link.GetBuddyInfo("a@example.org");
        link.GetListsIAmOn();
        link.Register("", "new@example.org", "Nick", "", "", password, false, false, "", "", "", "", "", "", "", "",
                      "", "", "", "", "");
        platform::Pause(100);
        EXPECT_TRUE(server.received().isEmpty());
        QStringList expected(6, "FromZorSockSendOutcome(%1,ZOR_SEND_FAIL,Send Unk Error,)");
        // Same order as the calls above. ChangePassword appears twice, and Register is missing
        // because it answers through its own callback, which is why seven calls give six outcomes.
        const char* labels[] = {"CHANGE_PASSWORD", "CHANGE_PASSWORD", "PLISTADD", "PLISTCREATE", "BUDDY_INFO",
                                "WHOLIST"};
        for (int i = 0; i < 6; ++i) expected[i] = expected[i].arg(labels[i]);
        EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"), expected);
        EXPECT_EQ(cb.callsTo("FromZorSockRcvdRegisterResponse"),
                  QStringList{"FromZorSockRcvdRegisterResponse(ZOR_REGISTER_FAIL,Send Unk Error)"});
        // An error report must not repeat the refused password to the engine.
        for (const QString& c : cb.calls) EXPECT_FALSE(c.contains(password)) << c.toStdString();
        // Put back so that the next round's first calls start from a good session password again.
        ZorSockLink::instance().session.password = "pw123";
    }
}

TEST_F(ForgedLinesTest, ALogOnWithSuchAPasswordSendsNothing) {
    link.setMyStatus(OFFLINE);
    // SetUp has already logged on. Waiting for LOGOFF before clearing makes sure no line from that
    // earlier session is counted below.
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    server.clearReceived();
    cb.clear();
    // The two bars would add two fields to the LOGON line.
    ZorSockLink::instance().session.password = "pw|1|evil";
    link.setMyStatus(AVAIL);
    platform::Pause(100);
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
    EXPECT_EQ(cb.callsTo("FromZorSockSendOutcome"),
              QStringList{"FromZorSockSendOutcome(LOG_ON,ZOR_SEND_FAIL,Send Unk Error,)"});
}
