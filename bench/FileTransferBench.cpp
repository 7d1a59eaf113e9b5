// 100 MB from a member's link to a contact's FTP server, from the file's start (TransferStarted) to
// TransferFinished, against a plain loopback socket copy of the same file into a file between the same two
// threads. The contact's server runs on a thread of its own, as it would in the contact's own program.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "LoggedOnLink.h"
#include "RateKeeper.h"
#include "ThreadedFtp.h"
#include "ZorSockLink.h"
#include "frmZorSock.h"

namespace {

constexpr qint64 FileBytes = 100LL * 1024 * 1024;

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The file both ways send, made once.
struct SourceFile {
    QTemporaryDir dir;
    QString path = dir.filePath("payload.bin");
    SourceFile() {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < chunk.size(); ++i) chunk[i] = char(i * 7 % 251);
        for (qint64 done = 0; done < FileBytes; done += chunk.size()) f.write(chunk);
    }
};
SourceFile& source() {
    static SourceFile f;
    return f;
}

void emptyFolder(const QString& folder) {
    for (const QString& n : QDir(folder).entryList(QDir::Files)) QFile::remove(QDir(folder).filePath(n));
}

void BM_FileTransfer(benchmark::State& state) {
    const QString file = source().path;
    LoggedOnLink member;
    QTemporaryDir inbox;
    zortest::ThreadedFtpServer contact(inbox.path(), "bench-password");
    platform::settings().save("ZorXKLD", "Settings", "FTPServerPort", QString::number(contact.port()));
    if (!contact.started() || !member.link.FTPLogOn("127.0.0.1", "root", "bench-password", "")) {
        state.SkipWithError("the contact's FTP server cannot be reached");
        return;
    }
    frmZorSock* w = ZorSockLink::instance().window();
    qint64 started = 0, finished = 0;
    QObject::connect(&w->ZorFTP1, &platform::ZorFTP::TransferStarted, [&] { started = nowNs(); });
    QObject::connect(&w->ZorFTP1, &platform::ZorFTP::TransferFinished, [&] { finished = nowNs(); });
    for (auto _ : state) {
        started = finished = 0;
        if (!member.link.FTPPut(file) || finished == 0) {
            state.SkipWithError("the upload failed");
            break;
        }
        state.SetIterationTime(double(finished - started) / 1e9);
        emptyFolder(inbox.path());
    }
    member.link.FTPLogOff();
    state.counters["MB/s"] = benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FileTransfer)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The floor: the file read in 1 MB pieces and written to a loopback socket, and on the other thread read from
// it and written into a file.
void BM_SocketCopyFloor(benchmark::State& state) {
    const QString file = source().path;
    QTemporaryDir inbox;
    for (auto _ : state) {
        std::promise<quint16> portReady;
        std::atomic<qint64> doneAt = 0;
        std::thread receiver([&] {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            portReady.set_value(server.serverPort());
            if (!server.waitForNewConnection(30000)) return;
            QTcpSocket* s = server.nextPendingConnection();
            QFile out(inbox.filePath("payload.bin"));
            out.open(QIODevice::WriteOnly);
            qint64 got = 0;
            while (got < FileBytes && (s->bytesAvailable() > 0 || s->waitForReadyRead(30000))) {
                const QByteArray b = s->readAll();
                out.write(b);
                got += b.size();
            }
            out.close();
            doneAt = nowNs();
        });
        QTcpSocket sock;
        sock.connectToHost(QHostAddress::LocalHost, portReady.get_future().get());
        sock.waitForConnected(30000);
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const qint64 start = nowNs();
        while (!in.atEnd()) {
            sock.write(in.read(1 << 20));
            while (sock.bytesToWrite() > (4 << 20)) sock.waitForBytesWritten(30000);
        }
        while (sock.bytesToWrite() > 0) sock.waitForBytesWritten(30000);
        receiver.join();
        state.SetIterationTime(double(doneAt - start) / 1e9);
        emptyFolder(inbox.path());
    }
    state.counters["MB/s"] = benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SocketCopyFloor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter("MB/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_FileTransfer", "BM_SocketCopyFloor", "transfer/floor",
                        "the link's upload time over the plain socket copy's");
    return 0;
}
