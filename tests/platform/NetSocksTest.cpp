/*
 * Runs a SOCKS client against a fake proxy and server, and once against a real SOCKS daemon, and
 * checks both what the client reports and what reaches the far end. A test builds a Link, which
 * sets the addresses and collects the client's events, adds credentials where the case has them,
 * and then calls Connect(). A true result only means that the attempt has begun: the outcome comes
 * later through events and State(), so the tests wait for it before they judge. State 0 is the
 * idle state, before an attempt and after its end. The proxy's request list and the server's lines
 * show the same exchange from the other side.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

#include "support/ClosedPort.h"
#include "support/FakeServer.h"
#include "support/FakeSocksProxy.h"
#include "support/MissingPackage.h"
#include "support/TestWait.h"
#include "platform/NetSocks.h"

using platform::NetSocks;
using zortest::closedPort;
using zortest::FakeServer;
using zortest::FakeSocksProxy;
using zortest::waitFor;

namespace {

// A NetSocks aimed through a proxy, with everything it reports collected.
struct Link {
    NetSocks socks;
    QString in;
    int connected = 0, disconnected = 0;
    // Every Error text in order of arrival; tests that expect a link print them when it fails to
    // come up.
    QStringList errors;
    QStringList authFailures;   // "server:port:user:password"
    bool everLinked = false;

    // Stores the settings and hooks up the events, but does not connect: the test calls Connect()
    // itself, after setting any credentials. The handlers capture this, so a Link has to stay
    // where it was built.
    Link(const QString& proxyHost, int proxyPort, int protocol, const QString& host, int port) {
        socks.setSocksServer(proxyHost);
        socks.setSocksPort(proxyPort);
        socks.setSocksProtocol(protocol);
        socks.setRemoteHost(host);
        socks.setRemotePort(port);
        QObject::connect(&socks, &NetSocks::DataIn, [this](const QString& t) { in += t; });
        QObject::connect(&socks, &NetSocks::Connected, [this] {
            ++connected;
            EXPECT_TRUE(in.isEmpty());   // nothing is handed on before the link is reported
        });
        QObject::connect(&socks, &NetSocks::Disconnected, [this] { ++disconnected; });
        QObject::connect(&socks, &NetSocks::Error, [this](const QString& e) { errors << e; });
        QObject::connect(&socks, &NetSocks::AuthenticationFailed,
                         [this](const QString& server, int p, const QString& user, const QString& password) {
                             authFailures << QString("%1:%2:%3:%4").arg(server).arg(p).arg(user, password);
                         });
    }
    bool linked() { return waitFor([this] { return socks.State() == NetSocks::sckConnected; }); }
    // Runs until the attempt has ended one way or the other, noting whether it ever linked.
    void waitForEnd() {
        // The state is sampled at each look of the wait, so a link that came and went between two
        // looks would not set everLinked. That is why the tests check the connected count as well.
        waitFor([this] {
            everLinked |= socks.State() == NetSocks::sckConnected;
            return socks.State() == 0;
        });
    }
};

// One run through the proxy. A non-empty userName also makes the proxy demand userName and
// password; userID is the separate SOCKS4 identification and is checked on its own.
struct ProxyCase {
    const char* name;
    int protocol;
    QString userID, userName, password;
    QString destination;   // host asked for; the fake server is on 127.0.0.1
    bool pieces;
    QString hostSeenByProxy;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProxyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ProxyCase& c, std::ostream* os) { *os << c.name; }

class NetSocksThroughProxy : public ::testing::TestWithParam<ProxyCase> {};

}  // namespace

TEST_P(NetSocksThroughProxy, LinksAndCarriesLinesBothWays) {
    const ProxyCase& c = GetParam();
    FakeServer server;
    server.answer("LOGON", "LOGON|OK|Grüße|||\n");
    FakeSocksProxy proxy;
    // With pieces set the client has to put a reply together from several reads instead of taking
    // one read for a whole reply.
    proxy.setReplyInPieces(c.pieces);
    if (!c.userName.isEmpty()) proxy.requireCredentials(c.userName, c.password);

    Link link(proxy.host(), proxy.port(), c.protocol, c.destination, server.tcpPort());
    link.socks.setUserID(c.userID);
    link.socks.setUserName(c.userName);
    link.socks.setPassword(c.password);
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(link.linked()) << link.errors.join("; ").toStdString();
    EXPECT_EQ(link.connected, 1);

    // Has to be an ASSERT: first() on an empty list is not allowed, so the test must stop here
    // when no request came.
    ASSERT_EQ(proxy.requests().size(), 1);
    const zortest::SocksRequest seen = proxy.requests().first();
    EXPECT_EQ(seen.version, c.protocol == NetSocks::Socks4 ? 4 : 5);
    EXPECT_EQ(seen.userID, c.userID);
    EXPECT_EQ(seen.userName, c.userName);
    // Without a user name the proxy asks for no credentials, so there is nothing to match and
    // false is the right answer.
    EXPECT_EQ(seen.passwordMatched, !c.userName.isEmpty());
    EXPECT_EQ(seen.host, c.hostSeenByProxy);
    EXPECT_EQ(seen.port, server.tcpPort());

    // The accented letter shows that text is encoded the same way at both ends. The line end is
    // sent but is not part of what linesOf() gives back.
    ASSERT_TRUE(link.socks.Send("LOGON|me@x|café|||\n"));
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{"LOGON|me@x|café|||"});
    // Waits for the whole text, since a stream may deliver it over several DataIn events, which
    // Link joins in the order they come.
    ASSERT_TRUE(waitFor([&] { return link.in == "LOGON|OK|Grüße|||\n"; })) << link.in.toStdString();

    // The far end closes here, which has to raise Disconnected exactly once and no Error.
    // Afterwards Send() refuses instead of queueing text for a dead link.
    server.dropConnections();
    ASSERT_TRUE(waitFor([&] { return link.disconnected == 1; }));
    EXPECT_NE(link.socks.State(), NetSocks::sckConnected);
    EXPECT_FALSE(link.socks.Send("X"));
    EXPECT_TRUE(link.errors.isEmpty());
}

// The case name becomes the last part of the test name, so it must be unique within the list and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    NetSocks, NetSocksThroughProxy,
    ::testing::Values(
        ProxyCase{"Socks4WithUserID", NetSocks::Socks4, "jdoe", "", "", "127.0.0.1", false, "127.0.0.1"},
        ProxyCase{"Socks4ResolvesNamesItself", NetSocks::Socks4, "", "", "", "localhost", false, "127.0.0.1"},
        ProxyCase{"Socks4RepliesInPieces", NetSocks::Socks4, "jdoe", "", "", "127.0.0.1", true, "127.0.0.1"},
        ProxyCase{"Socks5WithoutAuthentication", NetSocks::Socks5, "", "", "", "127.0.0.1", false, "127.0.0.1"},
        ProxyCase{"Socks5PassesNamesOn", NetSocks::Socks5, "", "", "", "localhost", false, "localhost"},
        ProxyCase{"Socks5WithUserAndPassword", NetSocks::Socks5, "", "alice", "pässwörd", "127.0.0.1", false, "127.0.0.1"},
        ProxyCase{"Socks5RepliesInPieces", NetSocks::Socks5, "", "alice", "pw", "localhost", true, "localhost"}),
    [](const ::testing::TestParamInfo<ProxyCase>& i) { return std::string(i.param.name); });

// The proxy knows only alice with "secret". Each case has to end in an authentication event,
// without a link at any moment and without the proxy going on to the server.
TEST(NetSocks, RefusedAuthenticationIsReportedAndNeverLinks) {
    struct Case {
        const char* what;
        QString userName, password;
        QString expected;   // user and password as the event gives them
    };
    // The last case offers no credentials although the proxy demands them; both parts of the event
    // are then empty, which leaves just the colon between them.
    const Case cases[] = {
        {"wrong password", "alice", "guess", "alice:guess"},
        {"wrong user", "bob", "secret", "bob:secret"},
        {"no credentials offered", "", "", ":"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServer server;
        FakeSocksProxy proxy;
        proxy.requireCredentials("alice", "secret");
        Link link(proxy.host(), proxy.port(), NetSocks::Socks5, "127.0.0.1", server.tcpPort());
        link.socks.setUserName(c.userName);
        link.socks.setPassword(c.password);
        ASSERT_TRUE(link.socks.Connect());
        ASSERT_TRUE(waitFor([&] { return !link.authFailures.isEmpty(); }));
        // The event may come before the attempt is over, so the checks that no link came about
        // wait for state 0.
        link.waitForEnd();
        EXPECT_FALSE(link.everLinked);
        EXPECT_EQ(link.connected, 0);
        EXPECT_EQ(link.authFailures, QStringList{QString("127.0.0.1:%1:%2").arg(proxy.port()).arg(c.expected)});
        EXPECT_EQ(server.acceptedCount(), 0);
        ASSERT_EQ(proxy.requests().size(), 1);
        EXPECT_FALSE(proxy.requests().first().passwordMatched);
    }
}

TEST(NetSocks, DestinationTheProxyCannotReachIsAnError) {
    for (int protocol : {NetSocks::Socks4, NetSocks::Socks5}) {
        SCOPED_TRACE(protocol);
        FakeSocksProxy proxy;
        // The proxy itself can be reached here and only the port behind it is closed, so the error
        // has to come from the proxy's reply. Both protocols are tried, as their replies differ in
        // format.
        Link link(proxy.host(), proxy.port(), protocol, "127.0.0.1", closedPort());
        ASSERT_TRUE(link.socks.Connect());
        ASSERT_TRUE(waitFor([&] { return !link.errors.isEmpty(); }));
        link.waitForEnd();
        EXPECT_FALSE(link.everLinked);
        EXPECT_EQ(link.connected, 0);
        EXPECT_TRUE(link.authFailures.isEmpty());
    }
}

// Connect() still returns true, because a refused connection shows only once the attempt runs. By
// the time the error is seen here the state has to be back at 0.
TEST(NetSocks, UnreachableProxyIsAnError) {
    Link link("127.0.0.1", closedPort(), NetSocks::Socks5, "127.0.0.1", 80);
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(waitFor([&] { return !link.errors.isEmpty(); }));
    EXPECT_EQ(link.socks.State(), 0);
    EXPECT_EQ(link.connected, 0);
}

TEST(NetSocks, DataRightBehindTheProxysReplyIsKept) {
    FakeServer server;
    FakeSocksProxy proxy;
    // The greeting is sent along with the proxy's reply, so one read may hold both. The client has
    // to cut the reply off exactly and hand on the rest, and only after Connected, which Link's
    // handler checks.
    proxy.setSendWithReply("GM|welcome|||\n");
    Link link(proxy.host(), proxy.port(), NetSocks::Socks5, "127.0.0.1", server.tcpPort());
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(link.linked());
    EXPECT_TRUE(waitFor([&] { return link.in == "GM|welcome|||\n"; }));
}

TEST(NetSocks, DisconnectAndConnectAgain) {
    FakeServer server;
    FakeSocksProxy proxy;
    Link link(proxy.host(), proxy.port(), NetSocks::Socks5, "127.0.0.1", server.tcpPort());
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(link.linked());
    link.socks.Send("LOG_OFF|||\n");
    link.socks.Disconnect();
    // Checked without a wait: Disconnect() has to return to state 0 at once, even though the text
    // sent before it may still be on its way.
    EXPECT_EQ(link.socks.State(), 0);
    ASSERT_TRUE(server.waitForLine("LOG_OFF"));   // what was sent before Disconnect still goes
    ASSERT_TRUE(server.waitForDisconnect());
    EXPECT_EQ(link.disconnected, 0);              // our own disconnect raises nothing

    // No setting is given again, so this also shows that addresses and protocol outlive a
    // Disconnect().
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(link.linked());
    EXPECT_EQ(link.connected, 2);
    EXPECT_EQ(proxy.requests().size(), 2);
}

TEST(NetSocks, ConnectNeedsProxyAndDestination) {
    struct Case {
        const char* what;
        QString proxy;
        int proxyPort, protocol;
        QString host;
        int port;
    };
    // Each row spoils one setting and leaves the others usable, so a refusal can be put down to
    // that setting. 70000 lies above 65535, the highest TCP port.
    const Case cases[] = {
        {"no proxy", "", 1080, NetSocks::Socks5, "127.0.0.1", 80},
        {"proxy port 0", "127.0.0.1", 0, NetSocks::Socks5, "127.0.0.1", 80},
        {"no destination", "127.0.0.1", 1080, NetSocks::Socks5, "", 80},
        {"destination port out of range", "127.0.0.1", 1080, NetSocks::Socks4, "127.0.0.1", 70000},
        {"unknown protocol", "127.0.0.1", 1080, 3, "127.0.0.1", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Link link(c.proxy, c.proxyPort, c.protocol, c.host, c.port);
        EXPECT_FALSE(link.socks.Connect());
        EXPECT_EQ(link.socks.State(), 0);
    }
}

// Against the Debian SOCKS server (package dante-server), when it is there and may run here.
TEST(NetSocksDante, Socks5ThroughDanted) {
    // With a list of folders given, findExecutable() looks only there and not in PATH; system
    // daemons often live in folders that a user's PATH leaves out.
    const QString danted = QStandardPaths::findExecutable("danted", {"/usr/sbin", "/usr/local/sbin"});
    if (danted.isEmpty()) {
        zortest::missingPackage("danted", "dante-server");
        return;
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A port that was free a moment ago; danted is told to listen on it, and the Link below uses
    // it as the proxy port.
    const int port = closedPort();
    QString config = QString("logoutput: stderr\n"
                             "internal: 127.0.0.1 port = %1\n"
                             "external: 127.0.0.1\n"
                             "clientmethod: none\n"
                             "socksmethod: none\n")
                         .arg(port);
    if (geteuid() == 0) config += "user.privileged: root\nuser.unprivileged: nobody\n";
    config += "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
              "socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n";
    QFile file(dir.filePath("danted.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(config.toUtf8());
    // Closing writes out what QFile still buffers, so danted finds the complete configuration when
    // it starts.
    file.close();

    QProcess dante;
    QByteArray log;
    QObject::connect(&dante, &QProcess::readyReadStandardError, [&] { log += dante.readAllStandardError(); });
    dante.start(danted, {"-f", file.fileName(), "-p", dir.filePath("danted.pid"), "-N", "1"});
    // Ends danted however the test is left, as a failed ASSERT and GTEST_SKIP both return from the
    // function. It is declared after dante and log, so it runs while both still exist: the wait in
    // it may still deliver output to the handler that appends to log.
    struct Stop {
        QProcess& p;
        ~Stop() {
            if (p.state() == QProcess::NotRunning) return;
            p.terminate();
            if (!waitFor([this] { return p.state() == QProcess::NotRunning; })) p.kill();
            p.waitForFinished(1000);
        }
    } stop{dante};
    // danted says "running" once it accepts connections.
    waitFor([&] { return log.contains(" running") || dante.state() == QProcess::NotRunning; }, 10000);
    // A daemon that will not start says nothing about the client, so the test is skipped, with the
    // end of the log as the reason.
    if (!log.contains(" running"))
        GTEST_SKIP() << "danted would not start here: " << log.right(400).toStdString();

    FakeServer server;
    server.answer("LOGON", "LOGON|OK|hi|||\n");
    Link link("127.0.0.1", port, NetSocks::Socks5, "127.0.0.1", server.tcpPort());
    ASSERT_TRUE(link.socks.Connect());
    ASSERT_TRUE(link.linked()) << link.errors.join("; ").toStdString();
    link.socks.Send("LOGON|me@x|pw|||\n");
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.received().first().line, "LOGON|me@x|pw|||");
    EXPECT_TRUE(waitFor([&] { return link.in == "LOGON|OK|hi|||\n"; }));
    link.socks.Disconnect();
    EXPECT_TRUE(server.waitForDisconnect());
}
