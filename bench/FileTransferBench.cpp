// 100 MB from Ann's link to Bob, the second member in a process of his own (his engine accepts the offer and
// his link's FTP server takes the file), from the file's start (TransferStarted) to TransferFinished; against a
// plain loopback socket copy of the same file between the same two processes, from its first byte to Bob having
// written the last one into a file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "ContactTable.h"
#include "RateKeeper.h"
#include "ServerList.h"
#include "ZorSockLink.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"

namespace {

// 104,857,600 bytes, or 100 chunks of 1 MiB. The MB/s counters carry that 100 as a literal, so a
// new size must be changed there too.
constexpr qint64 FileBytes = 100LL * 1024 * 1024;

// The floor subtracts a stamp taken here from one Bob sends, so both processes must read the same
// steady clock of the same machine.
qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Bob: the second member of the tests, driven by lines on his standard input.
struct Bob {
    QTemporaryDir home, inbox;
    QProcess process;
    // Lines heard but not yet asked for stay here, so Bob may speak before anyone waits for him.
    QStringList said;
    explicit Bob(int ftpPort) {
        // The environment starts as a copy of this process's, where ZOR_HOME already names Ann's
        // folder; the insert below gives Bob his own, which keeps the two members' settings apart.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOR_HOME", home.path());
        env.insert("ZOR_SECOND_FTP_PORT", QString::number(ftpPort));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine()) said << QString::fromUtf8(process.readLine()).trimmed();
        });
        process.start(ZOR_SECOND_MEMBER);
    }
    ~Bob() {
        // The end of his input is Bob's cue to leave; he is killed if he is still running after 10
        // seconds.
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) process.kill();
    }
    void tell(const QString& command) { process.write((command + "\n").toUtf8()); }
    // The first line Bob said that starts so, waiting for it; empty when he did not.
    QString awaited(const QString& start) {
        QString found;
        // Waiting runs the event loop, which is what lets the readyRead handler above fill the
        // list. After 30 seconds the result stays empty, and callers take that as failure.
        platform::DoEventsUntil(
            [&] {
                for (const QString& l : said)
                    if (l.startsWith(start)) found = l;
                return !found.isEmpty();
            },
            30000);
        // A line is used up once returned. Otherwise the RCVFTP of the first iteration would
        // satisfy the wait of the second before the new offer had arrived.
        said.removeOne(found);
        return found;
    }
};

// Ann's link with Bob on her list, placed where Bob is; no server behind it.
struct Ann {
    QTemporaryDir home;
    // Built from home, so it must be declared after it.
    QString file = home.filePath("payload.bin");
    // Declared before the link, which is handed a pointer to it: members are destroyed in reverse,
    // so the link goes first.
    clsFromZorSock engine;
    clsZorSocketSend link;
    QStringList acceptances;
    explicit Ann(int ftpPort) {
        // The folder must be named before the settings are reset and saved, so that they are
        // written to Ann's temporary folder.
        qputenv("ZOR_HOME", home.path().toUtf8());
        platform::resetSettings();
        platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP",
                                  ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
        platform::settings().save("ZorXKLD", "Settings", "FTPServerPort", QString::number(ftpPort));
        link.SetCallBackForZorSock(&engine);
        link.InitializeZorSock("ann@example.test", "Dev", "Ann", "Ann", "Lee", "pw", false, 1, {"bob@example.test"},
                               false, 1, "App", false, "", "", "", true);
        // With no server to answer a logon, the state is set by hand.
        link.setLoggedOn(true);
        QObject::connect(&engine, &clsFromZorSock::RcvdFTPAcceptRequest, [this](const QString& t) { acceptances << t; });
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        // A repeating pattern of 251 values: index 1 gives 7, index 36 gives 252 % 251 = 1. The
        // largest product, about 7.3 million, fits an int.
        for (int i = 0; i < chunk.size(); ++i) chunk[i] = char(i * 7 % 251);
        for (qint64 done = 0; done < FileBytes; done += chunk.size()) f.write(chunk);
    }
    ~Ann() { link.StopZor(); }
    void placeBob(const QString& listenerPort) {
        ContactTable& t = ZorSockLink::instance().session.contacts;
        const int row = t.find(u"bob@example.test", Qt::CaseInsensitive);
        t.setCell(row, 5, "127.0.0.1");
        t.setCell(row, 8, listenerPort);
    }
};

int freePort() {
    // Port 0 lets the system pick a free port. The probe stops listening on return, which leaves
    // the number for Bob's FTP server to take.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void emptyFolder(const QString& folder) {
    for (const QString& n : QDir(folder).entryList(QDir::Files)) QFile::remove(QDir(folder).filePath(n));
}

// Ann and Bob, each knowing where the other is.
struct Members {
    // Must stay first: both members are constructed with this number, Ann storing it as a setting
    // and Bob getting it through his environment.
    int ftpPort = freePort();
    Ann ann{ftpPort};
    Bob bob{ftpPort};
    bool ready = false;
    Members() {
        // "READY 5001" yields "5001". Ann needs this port before she can reach Bob, and he is then
        // told hers; ready stays false if either answer fails to come.
        const QString bobs = bob.awaited("READY ").section(' ', 1);
        if (bobs.isEmpty()) return;
        ann.placeBob(bobs);
        bob.tell("ann " + QString::number(ZorSockLink::instance().session.listenerPort));
        ready = !bob.awaited("ANN").isEmpty();
    }
};

void BM_FileTransfer(benchmark::State& state) {
    Members m;
    if (!m.ready) {
        state.SkipWithError("the second member did not start");
        return;
    }
    frmZorSock* w = ZorSockLink::instance().window();
    qint64 started = 0, finished = 0;
    QObject::connect(&w->ZorFTP1, &platform::ZorFTP::TransferStarted, [&] { started = nowNs(); });
    QObject::connect(&w->ZorFTP1, &platform::ZorFTP::TransferFinished, [&] { finished = nowNs(); });
    for (auto _ : state) {
        state.PauseTiming();
        m.ann.acceptances.clear();
        // The offer, Bob's acceptance and the FTP logon come in this order, each waiting on the
        // one before, and none of it counts towards the time.
        m.ann.link.SendFTPPutRequest("bob@example.test", 1, {m.ann.file}, QString::number(FileBytes));
        m.bob.awaited("RCVFTP ");
        m.bob.tell("accept " + m.bob.inbox.path());
        platform::DoEventsUntil([&] { return !m.ann.acceptances.isEmpty(); }, 30000);
        // The password is the seventh field of the acceptance: "a|b|c|d|e|f|g|h" would give "g".
        // If none came, value(0) gives an empty string.
        const QString password = m.ann.acceptances.value(0).section('|', 6, 6);
        if (!m.ann.link.FTPLogOn("127.0.0.1", "root", password, "")) {
            state.SkipWithError("Bob's FTP server cannot be reached");
            break;
        }
        state.ResumeTiming();
        // Cleared for each upload, so finished == 0 below means that this one raised no
        // TransferFinished.
        started = finished = 0;
        const bool ok = m.ann.link.FTPPut(m.ann.file);
        // Only the span between the two signals is reported: 250,000,000 ns becomes 0.25 s, or 400
        // MB/s.
        state.SetIterationTime(double(finished - started) / 1e9);
        state.PauseTiming();
        m.ann.link.SendToBuddyTCP("FTP_INTRANS", "FTP_INTRANS|ZOR_DONE|1|1|||\n", "bob@example.test");
        const bool whole = !m.bob.awaited("BOX Transfer Successful").isEmpty();
        m.ann.link.FTPLogOff();
        // The same file name arrives in each iteration, so the inbox must be empty again.
        emptyFolder(m.bob.inbox.path());
        state.ResumeTiming();
        if (!ok || finished == 0 || !whole) {
            state.SkipWithError("the upload failed");
            break;
        }
    }
    state.counters["MB/s"] = benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FileTransfer)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The floor: the file read in 1 MB chunks and written to a loopback socket; Bob writes what comes into a file.
void BM_SocketCopyFloor(benchmark::State& state) {
    Members m;
    if (!m.ready) {
        state.SkipWithError("the second member did not start");
        return;
    }
    for (auto _ : state) {
        m.bob.tell("sink " + m.bob.inbox.filePath("payload.bin"));
        // Bob answers with his port, so the connection is tried only after he has named it.
        const int port = m.bob.awaited("SINK ").section(' ', 1).toInt();
        QTcpSocket sock;
        sock.connectToHost(QHostAddress::LocalHost, quint16(port));
        sock.waitForConnected(30000);
        QFile in(m.ann.file);
        in.open(QIODevice::ReadOnly);
        const qint64 start = nowNs();
        while (!in.atEnd()) {
            // write() only queues. The inner loop drains the queue to 4 MiB before the next read,
            // so at most about 5 MiB is held in memory.
            sock.write(in.read(1 << 20));
            while (sock.bytesToWrite() > (4 << 20)) sock.waitForBytesWritten(30000);
        }
        while (sock.bytesToWrite() > 0) sock.waitForBytesWritten(30000);
        sock.disconnectFromHost();
        // Bob's own stamp ends the measurement, so his writing to disk is included.
        const qint64 end = m.bob.awaited("SUNK ").section(' ', 1).toLongLong();
        state.SetIterationTime(double(end - start) / 1e9);
        if (QFileInfo(m.bob.inbox.filePath("payload.bin")).size() != FileBytes) {
            state.SkipWithError("the copy came short");
            break;
        }
        emptyFolder(m.bob.inbox.path());
    }
    state.counters["MB/s"] = benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SocketCopyFloor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The same name as the counter both benchmarks set.
    RateKeeper reporter("MB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_FileTransfer", "BM_SocketCopyFloor", "transfer/floor",
                        "the link's upload time over the plain socket copy's, between the same two members");
    return 0;
}
