/*
 * Tests the FTP client over loopback against two servers: the project's own, which runs on a
 * separate thread, and a Python one that also offers downloads. Each fixture prepares temporary
 * folders and a ZorFTP with a short time-out; the tests then connect, call Put or GetFiles and
 * compare the bytes, the file listings and the recorded events. Events collects the client's
 * signals in order. Two plain tests need neither server: one for a peer that never answers and one
 * for unusable hosts and ports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "DebianFtpServer.h"
#include "MissingPackage.h"
#include "QtPrinters.h"
#include "TestWait.h"
#include "platform/Clock.h"
#include "platform/ZorFTP.h"
#include "platform/ZorFTPServer.h"

using platform::ZorFTP;
using platform::ZorFTPServer;
using zortest::waitFor;

namespace {

constexpr int kTransferMs = 5000;   // real transfers on loopback, with room for a busy machine

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure too, so no test goes on with a truncated file.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(1957);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    // fillRange fills whole 32-bit words, so up to three bytes are left over. For 5242883 bytes it
    // covers 5242880 and this loop sets the last 3, which would otherwise stay uninitialized.
    for (qsizetype i = size / 4 * 4; i < size; ++i) bytes[i] = static_cast<char>(generator.generate());
    return bytes;
}

// Everything a ZorFTP raises, in order.
struct Events {
    // The connections hold this object's address and are not undone, so it must not be copied and
    // must live for as long as the ZorFTP may raise events.
    explicit Events(ZorFTP& ftp) {
        QObject::connect(&ftp, &ZorFTP::TransferStarted, [this](const QString& f) { log << "started " + f; });
        QObject::connect(&ftp, &ZorFTP::TransferFinished, [this](const QString& f) { log << "finished " + f; });
        QObject::connect(&ftp, &ZorFTP::Progress, [this](qint64 now, qint64 total, const QString& name) {
            progress.push_back({now, total, name});
        });
    }
    struct Step {
        qint64 now, total;
        QString name;
    };
    QStringList log;
    std::vector<Step> progress;
};

// Our server on a thread of its own: libcurl waits for the server's last reply of a transfer inside its
// own call, so a server sharing the client's thread could not send it.
class ServerThread {
public:
    ServerThread() {
        server = new ZorFTPServer;
        // Moved before the thread starts, so the server's later work, including its sockets,
        // belongs to that thread.
        server->moveToThread(&thread_);
        thread_.start();
    }
    ~ServerThread() {
        // The server has to be deleted on its own thread, and that needs a running event loop
        // there, so this must come before quit().
        call([this] { delete server; });
        thread_.quit();
        thread_.wait();
    }
    // Blocks until f has run on the server's thread, which is why callers may capture locals by
    // reference. Calling it from that same thread would deadlock.
    void call(const std::function<void()>& f) { QMetaObject::invokeMethod(server, f, Qt::BlockingQueuedConnection); }
    bool start() {
        bool ok = false;
        call([&] { ok = server->Start(); });
        return ok;
    }
    int port() {
        int p = 0;
        call([&] { p = server->Port(); });
        return p;
    }

    // Belongs to the other thread once that runs; after this, tests reach its methods through
    // call().
    ZorFTPServer* server;

private:
    QThread thread_;
};

class ZorFTPAgainstOurServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid() && work.isValid());
        host.server->setRootFolder(root.path());
        host.server->setPort(0);
        host.server->setAccount("root", "pw-4711-secret");
        host.server->setAllowedClient("127.0.0.1");
        // With receiver living on the test's thread the signal is queued, so stored is touched by
        // one thread only. It is filled only while the test runs its event loop, hence the waitFor
        // before it is compared.
        QObject::connect(host.server, &ZorFTPServer::TransferFinished, &receiver,
                         [this](const QString& name) { stored << name; });
        ASSERT_TRUE(host.start());
        ftp.setTimeOutSeconds(5);
    }
    // The port is asked for each time, since the system chose it when the server started.
    bool connect() { return ftp.Connect("127.0.0.1", "root", "pw-4711-secret", "", host.port()); }
    QString makeFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(work.path()).filePath(name);
        EXPECT_TRUE(write(path, bytes));
        return path;
    }

    QTemporaryDir root, work;
    ServerThread host;
    QObject receiver;        // server events arrive on the test's thread
    QStringList stored;
    ZorFTP ftp;
};

TEST_F(ZorFTPAgainstOurServer, UploadsSeveralMegabytesByteForByte) {
    // The 3 extra bytes keep the size from being a multiple of any even block size, so a lost or
    // padded tail would show.
    const QByteArray bytes = randomBytes(5 * 1024 * 1024 + 3);
    const QString file = makeFile("big.bin", bytes);
    Events events(ftp);
    ASSERT_TRUE(connect()) << ftp.LastError().toStdString();
    EXPECT_TRUE(ftp.IsConnected());

    const qint64 before = platform::clock().elapsedMs();
    ASSERT_TRUE(ftp.Put(file)) << ftp.LastError().toStdString();
    const qint64 spent = platform::clock().elapsedMs() - before;
    EXPECT_TRUE(contents(QDir(root.path()).filePath("big.bin")) == bytes);
    // The started and finished events carry the full local path, while Progress below carries the
    // base name.
    EXPECT_EQ(events.log, QStringList({"started " + file, "finished " + file}));
    ASSERT_FALSE(events.progress.empty());
    qint64 sofar = 0;
    for (const auto& step : events.progress) {
        // Progress may repeat a count but must never go backwards, and the total is known from the
        // first step on.
        EXPECT_GE(step.now, sofar);
        EXPECT_EQ(step.total, bytes.size());
        EXPECT_EQ(step.name, "big.bin");
        sofar = step.now;
    }
    EXPECT_EQ(events.progress.back().now, bytes.size());
    // At most ten a second by the same clock, plus the first and the last.
    EXPECT_LE(static_cast<qint64>(events.progress.size()), spent / 100 + 2);
    // Put can return before the server's signal has crossed to this thread, so the name is waited
    // for.
    EXPECT_TRUE(waitFor([&] { return stored == QStringList({"big.bin"}); }, kTransferMs));
    ftp.Close();
    EXPECT_FALSE(ftp.IsConnected());
}

// Names travel percent-encoded; one that could change the command never reaches the server.
TEST_F(ZorFTPAgainstOurServer, NamesArriveAsTheyAreOrNotAtAll) {
    struct Case {
        QString name;
        bool arrives;
    };
    // The first two names are full of characters with a meaning in a URL and must arrive
    // unchanged. In the third, the line break would end the STOR command and send the rest as a
    // second one, so Put has to refuse it.
    const Case cases[] = {{"a b#c?d%20e;f+g&h.txt", true},
                          {"résumé [1].txt", true},
                          {"x.txt\r\nDELE other.txt", false}};
    ASSERT_TRUE(connect());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ftp.Put(makeFile(c.name, c.name.toUtf8())), c.arrives) << ftp.LastError().toStdString();
        EXPECT_EQ(QFile::exists(QDir(root.path()).filePath(c.name)), c.arrives);
    }
    EXPECT_EQ(entries(root.path()).size(), 2);
}

TEST_F(ZorFTPAgainstOurServer, AnExistingFileIsNotOverwritten) {
    ASSERT_TRUE(write(QDir(root.path()).filePath("report.txt"), "old"));
    const QString file = makeFile("report.txt", "new");
    ASSERT_TRUE(connect());
    EXPECT_TRUE(ftp.Put(file));
    EXPECT_TRUE(ftp.Put(file));
    // Put reports success although the server chose another name each time. The space sorts before
    // the dot, which puts the numbered files first.
    EXPECT_EQ(entries(root.path()), QStringList({"report (2).txt", "report (3).txt", "report.txt"}));
    EXPECT_EQ(contents(QDir(root.path()).filePath("report.txt")), "old");
    EXPECT_EQ(contents(QDir(root.path()).filePath("report (3).txt")), "new");
    EXPECT_TRUE(waitFor([&] { return stored == QStringList({"report (2).txt", "report (3).txt"}); }, kTransferMs));
}

TEST_F(ZorFTPAgainstOurServer, RefusedLogOnsLeaveItUnconnected) {
    struct Case {
        const char* what;
        QString user, password, allowed;
    };
    const Case cases[] = {{"wrong password", "root", "pw-4711-wrong", "127.0.0.1"},
                          {"wrong user", "admin", "pw-4711-secret", "127.0.0.1"},
                          {"address not allowed", "root", "pw-4711-secret", "127.0.0.9"}};
    const QString file = makeFile("a.txt", "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting is changed on the server's thread, between two connections. The last case is
        // refused because of its address, although its user and password are right.
        host.call([&] { host.server->setAllowedClient(c.allowed); });
        EXPECT_FALSE(ftp.Connect("127.0.0.1", c.user, c.password, "", host.port()));
        EXPECT_FALSE(ftp.IsConnected());
        EXPECT_FALSE(ftp.LastError().isEmpty());
        // The error text must not repeat the password that was tried.
        EXPECT_FALSE(ftp.LastError().contains(c.password));
        // A refused Connect must leave nothing that Put could still use, so the folder stays empty
        // through all the cases.
        EXPECT_FALSE(ftp.Put(file));
    }
    EXPECT_EQ(entries(root.path()), QStringList());
}

TEST_F(ZorFTPAgainstOurServer, PutNeedsALogOn) {
    const QString file = makeFile("a.txt", "a");
    EXPECT_FALSE(ftp.Put(file));
    ASSERT_TRUE(connect());
    // Close has to drop the log-on as well, so the second Put fails just like the one before any
    // Connect.
    ftp.Close();
    EXPECT_FALSE(ftp.Put(file));
    EXPECT_EQ(entries(root.path()), QStringList());
}

TEST_F(ZorFTPAgainstOurServer, ClosingFromAnEventHandlerEndsTheUpload) {
    const QString file = makeFile("big.bin", randomBytes(8 * 1024 * 1024));
    Events events(ftp);
    // Close runs here inside Put, in the middle of the transfer. Events was connected first, so it
    // records this one step before the connection goes; after that neither another Progress nor a
    // finished event may come.
    QObject::connect(&ftp, &ZorFTP::Progress, [this] { ftp.Close(); });
    ASSERT_TRUE(connect());
    EXPECT_FALSE(ftp.Put(file));
    EXPECT_FALSE(ftp.IsConnected());
    EXPECT_EQ(events.log, QStringList({"started " + file}));
    EXPECT_EQ(events.progress.size(), 1u);
}

TEST(ZorFTPTimeOut, AServerThatNeverAnswersEndsTheCall) {
    QTcpServer silent;   // the kernel completes the connection; nobody speaks
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QTemporaryDir local;
    ZorFTP ftp;
    ftp.setTimeOutSeconds(1);
    // The connection itself succeeds because the system accepts it on behalf of the listening
    // socket, so only the time-out can end the wait for a greeting.
    EXPECT_FALSE(ftp.Connect("127.0.0.1", "root", "pw", "", silent.serverPort()));
    // GetFiles takes its own host and port, so it meets the same silence even though Connect has
    // failed. It must not leave an empty or partial file behind.
    EXPECT_FALSE(ftp.GetFiles("127.0.0.1", silent.serverPort(), "", {"a.gif"}, local.path(), {"a.gif"}, true, 0.75));
    EXPECT_EQ(entries(local.path()), QStringList());
}

TEST(ZorFTPArguments, HostsAndPortsThatCannotBeOneAreRefused) {
    QTemporaryDir local;
    ZorFTP ftp;
    // Apart from the empty one, these hold characters that would split or alter a URL: "user@host"
    // would turn its first part into a user name, and "host:21" would bring a second port.
    for (const QString host : {"", "user@host", "host/path", "host?x", "host:21", "a b", "fe80::1%eth0"}) {
        EXPECT_FALSE(ftp.Connect(host, "root", "pw", "", 21)) << host.toStdString();
        EXPECT_FALSE(ftp.GetFiles(host, 21, "", {"a"}, local.path(), {"a"}, true, 0.75)) << host.toStdString();
    }
    // The lowest and highest values lie just outside 1 to 65535. Cut down to 16 bits, 65536 would
    // become 0.
    for (const int port : {0, -1, 65536}) EXPECT_FALSE(ftp.Connect("127.0.0.1", "root", "pw", "", port));
}

class ZorFTPAgainstDebianServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(remote.isValid() && local.isValid() && work.isValid());
        // Size and content differ between the files, and one is empty, so a mix-up or a skipped
        // empty file would be noticed.
        ASSERT_TRUE(write(QDir(remote.path()).filePath("logo.gif"), randomBytes(300000)));
        ASSERT_TRUE(write(QDir(remote.path()).filePath("notify.wav"), "RIFF....WAVE"));
        ASSERT_TRUE(write(QDir(remote.path()).filePath("empty.txt"), ""));
        ftp.setTimeOutSeconds(5);
    }
    // Without a server the test has been skipped, or failed under CI, and returns.
    void serve(bool anonymous = false) {
        // Started per test and not in SetUp, because the test decides whether anonymous access is
        // allowed.
        server = std::make_unique<zortest::DebianFtpServer>(remote.path(), anonymous);
        if (server->missing) {
            zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
        } else if (server->port <= 0) {
            // GTEST_SKIP returns from serve() alone, so each test checks the port itself and
            // returns before it uses the server.
            GTEST_SKIP() << "python3-pyftpdlib will not start here";
        }
    }
    bool connect() { return ftp.Connect("127.0.0.1", "member", "pw-9931", "", server->port); }
    QString remoteFile(const QString& name) const { return QDir(remote.path()).filePath(name); }
    QString localFile(const QString& name) const { return QDir(local.path()).filePath(name); }

    QTemporaryDir remote, local, work;
    std::unique_ptr<zortest::DebianFtpServer> server;
    ZorFTP ftp;
};

TEST_F(ZorFTPAgainstDebianServer, PutsAndGetsSeveralFiles) {
    serve();
    if (server->port <= 0) return;
    ASSERT_TRUE(connect()) << ftp.LastError().toStdString();
    const QString up = QDir(work.path()).filePath("upload.bin");
    ASSERT_TRUE(write(up, randomBytes(1024 * 1024)));
    ASSERT_TRUE(ftp.Put(up)) << ftp.LastError().toStdString();
    EXPECT_TRUE(contents(remoteFile("upload.bin")) == contents(up));

    // Created after the upload, so the log holds the downloads only.
    Events events(ftp);
    const QStringList names = {"logo.gif", "notify.wav", "empty.txt", "upload.bin"};
    // Remote and local names are paired by position: notify.wav is saved as sound.wav, while the
    // others keep their names.
    const QStringList localNames = {"logo.gif", "sound.wav", "empty.txt", "upload.bin"};
    ASSERT_TRUE(ftp.GetFiles("127.0.0.1", server->port, "", names, local.path(), localNames, true, 0.75))
        << ftp.LastError().toStdString();
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_TRUE(contents(localFile(localNames[i])) == contents(remoteFile(names[i]))) << names[i].toStdString();
    EXPECT_EQ(entries(local.path()), QStringList({"empty.txt", "logo.gif", "sound.wav", "upload.bin"}));
    QStringList expected;
    // Files come one after another, each finished before the next one starts, and the empty one
    // raises both events too.
    for (const QString& n : localNames) expected << "started " + localFile(n) << "finished " + localFile(n);
    EXPECT_EQ(events.log, expected);
    ASSERT_FALSE(events.progress.empty());
    // The last step belongs to the last file and counts that file's bytes alone, not the sum over
    // all four.
    EXPECT_EQ(events.progress.back().now, 1024 * 1024);
    EXPECT_EQ(events.progress.back().name, "upload.bin");
    ftp.Close();
}

// A failed download never leaves a half file and keeps the file it would have replaced.
TEST_F(ZorFTPAgainstDebianServer, AMissingRemoteFileFailsAndLeavesNoTrace) {
    serve();
    if (server->port <= 0) return;
    ASSERT_TRUE(write(localFile("alert.gif"), "old version"));
    ASSERT_TRUE(connect());
    Events events(ftp);
    // The missing file is first in the list, so this also shows that a failure does not stop the
    // files after it, although the call as a whole returns false.
    EXPECT_FALSE(ftp.GetFiles("127.0.0.1", server->port, "", {"missing.gif", "logo.gif"}, local.path(),
                              {"alert.gif", "logo.gif"}, true, 0.75));
    EXPECT_FALSE(ftp.LastError().isEmpty());
    EXPECT_EQ(contents(localFile("alert.gif")), "old version");
    EXPECT_TRUE(contents(localFile("logo.gif")) == contents(remoteFile("logo.gif")));   // the others still come
    // An exact listing, hidden files included, so a leftover temporary file would fail the test as
    // well.
    EXPECT_EQ(entries(local.path()), QStringList({"alert.gif", "logo.gif"}));
    EXPECT_FALSE(events.log.contains("finished " + localFile("alert.gif")));
}

TEST_F(ZorFTPAgainstDebianServer, LocalNamesAreBaseNamesOnly) {
    serve();
    if (server->port <= 0) return;
    ASSERT_TRUE(connect());
    // Downloads go into a folder inside local, so that "../escape.gif" would land where the
    // listing below can see it.
    const QDir inner(QDir(local.path()).filePath("inner"));
    ASSERT_TRUE(QDir().mkpath(inner.path()));
    for (const QString bad : {"../escape.gif", "..", ".", "", "sub/x.gif", "..\\escape.gif", "/tmp/escape.gif"}) {
        SCOPED_TRACE(bad.toStdString());
        // A bad local name costs only its own file: the call returns false, but good.gif still
        // arrives. Later rounds find it already there and replace it, without adding a numbered
        // copy.
        EXPECT_FALSE(ftp.GetFiles("127.0.0.1", server->port, "", {"logo.gif", "logo.gif"}, inner.path(),
                                  {bad, "good.gif"}, true, 0.75));
        EXPECT_TRUE(contents(inner.filePath("good.gif")) == contents(remoteFile("logo.gif")));
    }
    EXPECT_EQ(entries(local.path()), QStringList({"inner"}));
    EXPECT_EQ(entries(inner.path()), QStringList({"good.gif"}));
}

TEST_F(ZorFTPAgainstDebianServer, GetsAnonymouslyWithoutALogOn) {
    serve(true);
    if (server->port <= 0) return;
    // Connect is not called here, so GetFiles has to open its own connection and log on
    // anonymously.
    ASSERT_TRUE(ftp.GetFiles("127.0.0.1", server->port, "", {"notify.wav"}, local.path(), {"notify.wav"}, true,
                             0.75))
        << ftp.LastError().toStdString();
    EXPECT_EQ(contents(localFile("notify.wav")), "RIFF....WAVE");
}

}  // namespace
