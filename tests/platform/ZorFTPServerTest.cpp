/*
 * Drives the FTP server over real loopback sockets and checks its replies, the files it leaves and
 * the signals it raises. RawFtp speaks the protocol by hand, one command and one reply at a time,
 * while the fixture owns the server, its folder and the lists of started and finished names.
 * Client and server share the test's thread, so waits go through waitFor, which keeps the event
 * loop running for both. A test may change the settings first, then calls start() and connects to
 * the port the server reports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "QtPrinters.h"
#include "TestWait.h"
#include "platform/Clock.h"
#include "platform/ZorFTPServer.h"

using platform::ZorFTPServer;
using zortest::waitFor;

namespace {

// A hand-driven FTP client: it sends what a well-behaved client never would.
class RawFtp {
public:
    // from: the source address to connect from (127.0.0.0/8 all reaches the loopback device).
    explicit RawFtp(int port, const QString& from = QString()) {
        // Binding must come before connecting, because it fixes the source address that the server
        // sees.
        if (!from.isEmpty()) control.bind(QHostAddress(from));
        control.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        greeting = next();
    }

    // The last line of the next complete reply; empty when none came before the connection ended.
    QString next() {
        QString reply;
        // Takes whole lines off the buffer until one has a space after its three-digit code. In a
        // reply of several lines the earlier ones carry a dash there, so "211-Features" is passed
        // over and "211 End" is returned. Bytes after that line stay in in_ for the next call.
        waitFor([&] {
            in_ += control.readAll();
            for (qsizetype lf; (lf = in_.indexOf("\r\n")) >= 0;) {
                const QString line = QString::fromUtf8(in_.left(lf));
                in_.remove(0, lf + 2);
                if (line.size() >= 4 && line[3] == ' ') {
                    reply = line;
                    return true;
                }
            }
            // The state is checked after the buffered lines, so a last reply that came together
            // with the close is still returned.
            return control.state() == QAbstractSocket::UnconnectedState;   // nothing more can come
        });
        return reply;
    }
    QString send(const QByteArray& line) {
        control.write(line + "\r\n");
        return next();
    }
    // A lost connection gives an empty reply and so the code 0, which matches none of the codes
    // the tests expect.
    int code(const QByteArray& line) { return send(line).left(3).toInt(); }
    bool logOn(const QByteArray& user = "root", const QByteArray& password = "s3cret-pw") {
        // PASS goes out only after USER was answered with 331, so a false result can come from
        // either step.
        return code("USER " + user) == 331 && code("PASS " + password) == 230;
    }
    bool closedByServer() {
        return waitFor([this] { return control.state() == QAbstractSocket::UnconnectedState; });
    }

    // EPSV (or PASV) and a data connection to the port it names, from `from` when given.
    std::unique_ptr<QTcpSocket> openData(bool extended = true, const QString& from = QString()) {
        const QString reply = send(extended ? "EPSV" : "PASV");
        const QRegularExpression pattern(extended ? R"(\(\|\|\|(\d+)\|\))" : R"(\((\d+),(\d+),(\d+),(\d+),(\d+),(\d+)\))");
        const auto m = pattern.match(reply);
        if (!m.hasMatch()) return nullptr;
        // EPSV names the port as one number, while PASV gives it as two bytes with the high one
        // first: 4 and 1 mean 4 * 256 + 1 = 1025.
        const int port = extended ? m.captured(1).toInt() : m.captured(5).toInt() * 256 + m.captured(6).toInt();
        if (!extended) {
            EXPECT_EQ(QString("%1.%2.%3.%4").arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4)),
                      "127.0.0.1");
        }
        auto data = std::make_unique<QTcpSocket>();
        if (!from.isEmpty()) data->bind(QHostAddress(from));
        data->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        // Being connected shows only that the listening socket took the connection. The server may
        // still drop it afterwards, as it does with one from a foreign address.
        if (!waitFor([&] { return data->state() == QAbstractSocket::ConnectedState; })) return nullptr;
        return data;
    }

    // A whole upload; returns the reply that ends it (226 when stored).
    QString upload(const QByteArray& name, const QByteArray& bytes, bool extended = true) {
        // The data connection is opened before STOR is sent, because the server answers 425 to an
        // acceptable name when there is none.
        auto data = openData(extended);
        if (!data) return "no data connection";
        const QString started = send("STOR " + name);
        // Any answer other than 150 means that no transfer began, so it is returned as the result
        // and the data connection closes with its owner.
        if (!started.startsWith("150")) return started;
        data->write(bytes);
        // Closing the data connection is what marks the end of the file. disconnectFromHost first
        // sends what is still buffered, whereas abort would discard it.
        data->disconnectFromHost();
        waitFor([&] { return data->state() == QAbstractSocket::UnconnectedState; });
        return next();
    }

    // Public so that tests can abort it or write a command without waiting for the reply.
    QTcpSocket control;
    QString greeting;

private:
    // Received bytes not yet used up by next(); it must outlive a call, since one read can bring
    // the end of one reply and the start of another.
    QByteArray in_;
};

// Each test gets a fresh server that is set up but not started, so it can still change the
// account, limits or folder before calling start().
class ZorFTPServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(outer.isValid());
        // The served folder lies inside the temporary one, so a file that escaped by way of ".."
        // would show up in a listing of outer.
        ASSERT_TRUE(QDir(outer.path()).mkdir("root"));
        root = QDir(outer.filePath("root"));
        server.setRootFolder(root.path());
        // Port 0 lets the system choose a free port, which is why clients ask server.Port() after
        // the start.
        server.setPort(0);
        server.setAccount("root", "s3cret-pw");
        QObject::connect(&server, &ZorFTPServer::TransferStarted, [this](const QString& n) { started << n; });
        QObject::connect(&server, &ZorFTPServer::TransferFinished, [this](const QString& n) { finished << n; });
    }
    // ASSERT_TRUE returns from this helper alone, so a test goes on after a failed start and fails
    // at its next check.
    void start() { ASSERT_TRUE(server.Start()) << server.LastError().toStdString(); }
    // Everything in a folder, hidden files included.
    static QStringList entries(const QDir& dir) {
        // QDir::System is needed to list links whose target does not exist; without it a dangling
        // link would go unseen.
        return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir outer;
    QDir root;
    ZorFTPServer server;
    QStringList started, finished;
};

TEST_F(ZorFTPServerTest, StoresAnUploadInPassiveAndExtendedPassiveMode) {
    start();
    RawFtp ftp(server.Port());
    EXPECT_TRUE(ftp.greeting.startsWith("220"));
    ASSERT_TRUE(ftp.logOn());
    EXPECT_EQ(ftp.code("TYPE I"), 200);
    EXPECT_EQ(ftp.send("PWD"), "257 \"/\" is the current directory.");
    EXPECT_EQ(ftp.code("CWD /"), 250);

    EXPECT_EQ(ftp.upload("hello.txt", "hello, world\r\n"), "226 Transfer complete.");
    // The last argument selects PASV instead of EPSV, so the two uploads cover both modes. The
    // 100000 bytes make it likely that the server has to read more than once.
    EXPECT_EQ(ftp.upload("résumé.txt", QByteArray(100000, 'x'), false), "226 Transfer complete.");

    EXPECT_EQ(entries(root), QStringList({"hello.txt", "résumé.txt"}));   // no temporary file left
    EXPECT_EQ(contents(root.filePath("hello.txt")), "hello, world\r\n");
    EXPECT_EQ(contents(root.filePath("résumé.txt")), QByteArray(100000, 'x'));
    EXPECT_EQ(started, QStringList({"hello.txt", "résumé.txt"}));
    EXPECT_EQ(finished, QStringList({"hello.txt", "résumé.txt"}));
    EXPECT_EQ(ftp.code("QUIT"), 221);
}

// Only a plain base name becomes a file; an acceptable name gets as far as asking for a data connection.
TEST_F(ZorFTPServerTest, AcceptsOnlyBaseNames) {
    struct Case {
        QByteArray name;
        int code;
    };
    // 255 bytes is the usual limit for a file name on Linux, so this name is accepted and the same
    // name with one more byte is refused.
    const QByteArray longest(255, 'a');
    // 553 means that the name itself was refused. 425 means that the name passed and only the data
    // connection is missing, so even the accepted names create no file. The length passed with the
    // name holding a zero byte keeps it whole, since the text would otherwise end at that byte.
    const Case cases[] = {
        {"../evil.txt", 553},   {"..\\evil.txt", 553},  {"/tmp/evil.txt", 553}, {"sub/evil.txt", 553},
        {"C:\\evil.txt", 553},  {"..", 553},            {".", 553},             {"", 553},
        {"bad\x01name", 553},   {QByteArray("nul\0x", 5), 553},                 {longest + "b", 553},
        {"a..b.txt", 425},      {"résumé.txt", 425},    {"caf\xE9.txt", 425},   {longest, 425},
        {"with space ", 425},
    };
    start();
    RawFtp ftp(server.Port());
    ASSERT_TRUE(ftp.logOn());
    for (const Case& c : cases) EXPECT_EQ(ftp.code("STOR " + c.name), c.code) << c.name.toStdString();
    EXPECT_EQ(entries(root), QStringList());
    // Looks one level above the served folder, where a name such as "../evil.txt" would have
    // landed.
    EXPECT_EQ(entries(QDir(outer.path())), QStringList({"root"}));
    EXPECT_EQ(started, QStringList());
}

TEST_F(ZorFTPServerTest, OffersNoDownloadsListingsOrChangesToTheFolder) {
    QFile secret(root.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("not for you");
    secret.close();
    // The last two ask the server to connect out to the client, both naming port 1025 (4 * 256 + 1
    // in the PORT form). They must be refused like the others, so that data connections are opened
    // by the client alone.
    const QByteArray refused[] = {"RETR secret.txt", "LIST",           "NLST",  "DELE secret.txt", "MKD sub",
                                  "RMD sub",         "RNFR secret.txt", "RNTO x", "APPE secret.txt", "STOU",
                                  "SIZE secret.txt", "CDUP",           "SITE CHMOD 777 secret.txt",
                                  "PORT 127,0,0,1,4,1", "EPRT |1|127.0.0.1|1025|"};
    start();
    RawFtp ftp(server.Port());
    ASSERT_TRUE(ftp.logOn());
    for (const QByteArray& command : refused) EXPECT_EQ(ftp.code(command), 502) << command.toStdString();
    // CWD itself is supported, as "CWD /" succeeds elsewhere, so leaving the root is answered with
    // 550 and not with 502.
    EXPECT_EQ(ftp.code("CWD .."), 550);
    EXPECT_EQ(ftp.code("CWD /etc"), 550);
    EXPECT_EQ(entries(root), QStringList({"secret.txt"}));
    EXPECT_EQ(contents(secret.fileName()), "not for you");
}

TEST_F(ZorFTPServerTest, LogOnNeedsTheAccountAndEndsAfterThreeWrongTries) {
    start();
    RawFtp ftp(server.Port());
    for (const QByteArray command : {"PWD", "TYPE I", "EPSV", "STOR a.txt"})
        EXPECT_EQ(ftp.code(command), 530) << command.toStdString();
    EXPECT_EQ(ftp.code("PASS s3cret-pw"), 503);   // no USER yet
    // A wrong password, an unknown user with the right password and a password differing only in
    // case all fail alike, and the third failure closes the connection.
    EXPECT_FALSE(ftp.logOn("root", "wrong"));
    EXPECT_FALSE(ftp.logOn("admin", "s3cret-pw"));
    EXPECT_FALSE(ftp.logOn("root", "S3CRET-PW"));
    EXPECT_TRUE(ftp.closedByServer());

    // The three failures end that connection but not the acceptance, so a new connection can still
    // log on.
    RawFtp again(server.Port());
    EXPECT_TRUE(again.logOn());
}

// Wrong passwords count over every connection of one acceptance: after a handful it ends, and only
// a new Start (the member accepting again) lets anyone in.
TEST_F(ZorFTPServerTest, WrongPasswordsOverAllConnectionsEndTheAcceptance) {
    struct Case {
        const char* what;
        int wrong;           // tried in all
        int perConnection;   // before the client opens its next connection
        bool ends;
    };
    // The server ends the acceptance at the fifth wrong password. Three tries per connection is
    // also the most that one connection allows, so the first case has to reach five by way of a
    // second connection: 3 + 2.
    const Case cases[] = {
        {"30 over 10 connections", 30, 3, true},
        {"4 over 2 connections", 4, 3, false},   // right after a lock-out: the new Start begins afresh
        {"5 over 5 connections", 5, 1, true},
        {"none", 0, 1, false},
    };
    int stopped = 0;
    QObject::connect(&server, &ZorFTPServer::Stopped, [&] { ++stopped; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before the start, so that a Stopped raised by the Stop() that closed the round
        // before is not counted.
        stopped = 0;
        start();
        // Read once while the server is running, because the later connections have to aim at this
        // port even after the acceptance has ended.
        const int port = server.Port();
        int refused = 0;
        for (int tried = 0; tried < c.wrong;) {
            RawFtp ftp(port);
            // tried advances even when no answer comes, so the loop also ends after the server has
            // stopped. With 30 tries, 5 are refused with 530 and the other 25 get the code 0.
            for (int i = 0; i < c.perConnection && tried < c.wrong; ++i, ++tried)
                if (ftp.code("USER root") == 331 && ftp.code("PASS wrong") == 530) ++refused;
        }
        EXPECT_EQ(refused, std::min(c.wrong, 5));   // no answer at all once it has ended
        EXPECT_EQ(server.IsRunning(), !c.ends);
        EXPECT_EQ(stopped, c.ends ? 1 : 0);
        RawFtp member(port);
        EXPECT_EQ(member.logOn(), !c.ends);
        server.Stop();
    }
}

TEST_F(ZorFTPServerTest, NobodyLogsOnWithoutAPassword) {
    // The client sends the very password that is set, an empty one, and must still be turned away.
    server.setAccount("root", "");
    start();
    RawFtp ftp(server.Port());
    EXPECT_FALSE(ftp.logOn("root", ""));
}

TEST_F(ZorFTPServerTest, OnlyTheAllowedAddressMayLogOn) {
    struct Case {
        QString allowed, from;
        bool in;
    };
    // A text that is not an address admits nobody, whereas an empty one lifts the restriction. A
    // mistyped address must not open the server to everyone.
    const Case cases[] = {{"127.0.0.9", "127.0.0.1", false},
                          {"127.0.0.3", "127.0.0.3", true},
                          {"not an address", "127.0.0.1", false},
                          {"", "127.0.0.1", true}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.allowed + " from " + c.from).toStdString());
        // The server is already running here, so a change has to apply to the next connection
        // without a restart.
        server.setAllowedClient(c.allowed);
        RawFtp ftp(server.Port(), c.from);
        EXPECT_EQ(ftp.greeting.startsWith("220"), c.in) << ftp.greeting.toStdString();
        if (c.in)
            EXPECT_TRUE(ftp.logOn());
        else
            EXPECT_TRUE(ftp.closedByServer());
    }
}

TEST_F(ZorFTPServerTest, TakesTheDataConnectionOnlyFromTheClientsAddress) {
    start();
    RawFtp ftp(server.Port(), "127.0.0.1");
    ASSERT_TRUE(ftp.logOn());
    auto intruder = ftp.openData(true, "127.0.0.3");
    ASSERT_TRUE(intruder);
    EXPECT_TRUE(waitFor([&] { return intruder->state() == QAbstractSocket::UnconnectedState; }));

    // The refused connection must not use up the session: a new EPSV on the same control
    // connection still leads to a complete upload.
    EXPECT_EQ(ftp.upload("mine.txt", "mine"), "226 Transfer complete.");
    EXPECT_EQ(entries(root), QStringList({"mine.txt"}));
}

TEST_F(ZorFTPServerTest, NeverWritesThroughALinkOfTheSameName) {
    // QFile::exists is false for a link without a target, so a plain check would take the name as
    // free, and opening it for writing would create outside.txt beyond the root.
    ASSERT_TRUE(QFile::link(outer.filePath("outside.txt"), root.filePath("evil.txt")));   // dangling
    start();
    RawFtp ftp(server.Port());
    ASSERT_TRUE(ftp.logOn());
    EXPECT_EQ(ftp.upload("evil.txt", "payload"), "226 Transfer complete.");
    EXPECT_FALSE(QFile::exists(outer.filePath("outside.txt")));
    EXPECT_EQ(contents(root.filePath("evil (2).txt")), "payload");
    // The signal carries the name the file was stored under, not the one the client asked for.
    EXPECT_EQ(finished, QStringList({"evil (2).txt"}));
}

// An upload that does not end cleanly is dropped; the next one shows the server has moved on.
TEST_F(ZorFTPServerTest, AnUploadCutShortLeavesNothing) {
    for (const bool serverStops : {false, true}) {
        SCOPED_TRACE(serverStops ? "server stopped" : "client went away");
        // The first round leaves the server running, so in the second round Start is called on a
        // running server and has to succeed as well.
        start();
        RawFtp ftp(server.Port());
        ASSERT_TRUE(ftp.logOn());
        auto data = ftp.openData();
        ASSERT_TRUE(data);
        ASSERT_EQ(ftp.code("STOR part.bin"), 150);
        data->write(QByteArray(200000, 'p'));
        // The bytes have left the client but the data connection stays open, so the server has not
        // been told that the file is complete.
        ASSERT_TRUE(waitFor([&] { return data->bytesToWrite() == 0; }));
        if (serverStops) {
            server.Stop();
            // Checked straight after Stop, without running the event loop, so the partial file
            // must be gone by the time Stop returns.
            EXPECT_EQ(entries(root), QStringList());
            start();
        } else {
            ftp.control.abort();
        }
        RawFtp next(server.Port());
        ASSERT_TRUE(next.logOn());
        EXPECT_EQ(next.upload("after.txt", "after"), "226 Transfer complete.");
        EXPECT_EQ(entries(root), QStringList({"after.txt"}));
        EXPECT_EQ(finished, QStringList({"after.txt"}));
        // The folder and the list are emptied because the second round expects the same single
        // file and a single signal.
        QFile::remove(root.filePath("after.txt"));
        finished.clear();
    }
}

// The system's handlers wait by running the event loop; the connection may end meanwhile.
TEST_F(ZorFTPServerTest, AHandlerThatWaitsMayOutliveTheConnection) {
    start();
    auto ftp = std::make_unique<RawFtp>(server.Port());
    ASSERT_TRUE(ftp->logOn());
    auto data = ftp->openData();
    ASSERT_TRUE(data);
    bool waited = false;
    // Runs inside the server's handling of STOR. The client's connection goes away and a second
    // one logs on before the handler returns, so the server must not touch the old connection as
    // if it were still there.
    QObject::connect(&server, &ZorFTPServer::TransferStarted, [&] {
        ftp->control.abort();
        RawFtp other(server.Port());   // its round trips run the loop past the server's handling of the abort
        waited = other.logOn();
    });
    // Written directly, because send() would wait for a reply on the connection that the handler
    // aborts.
    ftp->control.write("STOR gone.txt\r\n");
    EXPECT_TRUE(waitFor([&] { return waited; }));

    RawFtp after(server.Port());
    ASSERT_TRUE(after.logOn());
    // The handler is still connected and runs again for this upload; by then its abort finds a
    // socket that is already closed.
    EXPECT_EQ(after.upload("after.txt", "after"), "226 Transfer complete.");
    EXPECT_EQ(entries(root), QStringList({"after.txt"}));
}

// The limit is the total the contact's offer announced: every upload of the acceptance counts, on any
// connection. The one that crosses it is cut off and leaves nothing; what was stored stays.
TEST_F(ZorFTPServerTest, UploadsStopAtTheAnnouncedTotal) {
    struct Case {
        const char* what;
        qint64 limit;
        QList<int> sizes;     // one upload each, each on its own connection
        QList<int> replies;
        QStringList stored;
    };
    // Reaching the limit exactly is allowed: 60000 + 40000 fits into 100000, while 60000 + 40001
    // is one byte over and gets 552. After 100001 bytes are cut off, a second upload of 100000
    // still fits, so a dropped upload must not stay in the count. Zero or a negative limit means
    // no limit.
    const Case cases[] = {
        {"exactly the limit", 100000, {100000}, {226}, {"f1.bin"}},
        {"one byte over", 100000, {100001}, {552}, {}},
        {"two that fit together", 100000, {60000, 40000}, {226, 226}, {"f1.bin", "f2.bin"}},
        {"two that cross it together", 100000, {60000, 40001}, {226, 552}, {"f1.bin"}},
        {"a cut-off upload gives its room back", 100000, {100001, 100000}, {552, 226}, {"f2.bin"}},
        {"no limit", 0, {300000}, {226}, {"f1.bin"}},
        {"a negative limit: none", -1, {300000}, {226}, {"f1.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : entries(root)) ASSERT_TRUE(root.remove(name));
        server.setUploadLimit(c.limit);
        start();
        QList<int> replies;
        for (qsizetype i = 0; i < c.sizes.size(); ++i) {
            RawFtp ftp(server.Port());
            ASSERT_TRUE(ftp.logOn());
            const QByteArray name = "f" + QByteArray::number(i + 1) + ".bin";
            // Each upload is filled with its own letter, 'a' for f1 and 'b' for f2, so mixed-up
            // contents would be noticed.
            replies << ftp.upload(name, QByteArray(c.sizes[i], char('a' + i))).left(3).toInt();
        }
        EXPECT_EQ(replies, c.replies);
        EXPECT_EQ(entries(root), c.stored);   // no partial file left
        for (const QString& name : c.stored) {
            // Recovers the upload's index from the one digit in its name: "f2.bin" gives 2 - 1 =
            // 1. A case with ten or more uploads would need another way.
            const qsizetype i = name.mid(1, 1).toInt() - 1;
            EXPECT_TRUE(contents(root.filePath(name)) == QByteArray(c.sizes[i], char('a' + i))) << name.toStdString();
        }
        // The total is counted per acceptance, so the next case has to begin with a new Start.
        server.Stop();
    }
}

// Only a logged-in client holds off the idle stop: whoever merely talks to the server before
// logging on cannot keep it running.
TEST_F(ZorFTPServerTest, OnlyALoggedInClientHoldsOffTheIdleStop) {
    struct Case {
        const char* what;
        bool logOn;
        bool stops;
    };
    const Case cases[] = {{"before the log-on", false, true}, {"logged on", true, false}};
    // Long enough that one command and its reply never take it on a loaded machine.
    constexpr int kIdleMs = 1000;
    // Must be set before start(), and it holds for both cases because they share the server.
    server.setIdleTimeOutMs(kIdleMs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        RawFtp ftp(server.Port());
        if (c.logOn) {
            ASSERT_TRUE(ftp.logOn());
        }
        // Chatter for two idle times, or until the server has gone.
        const qint64 until = platform::clock().elapsedMs() + 2 * kIdleMs;
        // Without a log-on the server should stop after about one idle time, well within the two
        // allowed. Once it is gone, code() returns at once and the loop ends early.
        while (platform::clock().elapsedMs() < until && server.IsRunning())
            for (const QByteArray command : {"NOOP", "SYST", "FEAT", "PWD"}) ftp.code(command);
        EXPECT_EQ(server.IsRunning(), !c.stops);
        server.Stop();
    }
}

TEST_F(ZorFTPServerTest, StopsItselfWhenIdle) {
    int stopped = 0;
    QObject::connect(&server, &ZorFTPServer::Stopped, [&] { ++stopped; });
    // Here the client logs on and then stays silent. Being logged on does not keep the server
    // running by itself; it has to send commands.
    server.setIdleTimeOutMs(200);
    start();
    RawFtp ftp(server.Port());
    ASSERT_TRUE(ftp.logOn());
    EXPECT_TRUE(waitFor([&] { return !server.IsRunning(); }));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(ftp.closedByServer());
}

TEST_F(ZorFTPServerTest, ALineWithoutEndClosesTheConnection) {
    start();
    RawFtp ftp(server.Port());
    // The 500 has to go out before the close, since next() can return only a reply that was sent.
    // Only this connection ends, and the server goes on running.
    EXPECT_EQ(ftp.send(QByteArray(5000, 'A')).left(3), "500");
    EXPECT_TRUE(ftp.closedByServer());
    EXPECT_TRUE(server.IsRunning());
}

TEST_F(ZorFTPServerTest, StartFailsWithTheSystemsTextOnAPortInUse) {
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    QTcpServer second;
    // A second plain socket fails on the same port to obtain the system's own wording, so the
    // comparison below does not depend on language or platform.
    ASSERT_FALSE(second.listen(QHostAddress::Any, holder.serverPort()));

    server.setPort(holder.serverPort());
    EXPECT_FALSE(server.Start());
    EXPECT_FALSE(server.IsRunning());
    EXPECT_EQ(server.LastError(), second.errorString());
    EXPECT_FALSE(server.LastError().isEmpty());
}

TEST_F(ZorFTPServerTest, StartNeedsAnExistingFolder) {
    server.setRootFolder(outer.filePath("missing"));
    EXPECT_FALSE(server.Start());
    EXPECT_FALSE(server.LastError().isEmpty());
    // A failed start must not create the folder it was missing.
    EXPECT_FALSE(QDir(outer.filePath("missing")).exists());
}

}  // namespace
