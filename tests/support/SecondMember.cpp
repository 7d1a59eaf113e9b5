// A second member in a process of its own, for the tests of what goes between two members: Bob Stone
// (bob@example.test, nick "Bob"), with Ann Lee (ann@example.test) on his list, logged on to a scripted server of
// his own. Run with ZOR_HOME set to a folder of its own and FTPServerPort in ZOR_SECOND_FTP_PORT.
// Commands on standard input, one a line:
//   ann <port>       his server tells him Ann is at 127.0.0.1, her listener on that port
//   accept <folder>  confirms that folder for the offer shown and begins the transfer
//   reject           "&Reject"
//   sink <file>      takes one plain connection on a port of its own and writes what comes into that file
// What he sees goes to standard output, one a line: "READY <listener port>", "ANN" once Ann's place is known,
// "RCVFTP <caption>|<files>", "BOX <caption>|<text>" (carriage returns as "\r"), "SERVERSTOPPED", "SINK <port>" and, once the
// sink's connection has closed, "SUNK <steady clock in ns>", and the file
// transfer's lines from Ann as his link takes them: "LINE FTP_PUT|...|||" whole, "LINE FTP_INTRANS|<file>|<bytes>|
// <total>|||" for those that reach his engine.
#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <cstdio>
#include <unistd.h>

#include "ContactTable.h"
#include "FakeServer.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "ZorXQENWindows.h"
#include "clsFromZorSock.h"
#include "frmZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"
#include "ZorSockDLL/UseFakeServer.h"

namespace {

void save(const QString& key, const QString& value) { platform::settings().save("ZorXKLD", "Settings", key, value); }

void say(const QString& text) {
    QString t = text;
    t.replace('\r', "\\r").replace('\n', "\\n");
    std::printf("%s\n", qPrintable(t));
    std::fflush(stdout);
}

// Shows nothing: tells the test what would be shown and answers every box with OK.
class ReportingWindows : public ZorXQENWindows {
public:
    explicit ReportingWindows(ZorEngine& engine) : engine_(engine) {}
    void ShowMsgBox(const QString&, const QString& caption, const QString& text, MsgBoxAnswered answered) override {
        say("BOX " + caption + "|" + text);
        if (answered) answered(MsgBoxAnswer::OK);
    }
    void ShowRcvFTP() override {
        const FileTransferState::Rcv& r = engine_.fileTransfer().rcv;
        say("RCVFTP " + r.caption + "|" + r.entries.join(','));
    }

private:
    ZorEngine& engine_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Winsock::setLocalIPOverride("127.0.0.3");
    zortest::FakeServer server;
    zortest::useFakeServer(server);
    save("Registered", "True");
    save("Email Address", "bob@example.test");
    platform::settings().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw2");
    save("NickName", "Bob");
    save("FirstName", "Bob");
    save("LastName", "Stone");
    save("NBuddys", "1");
    save("Buddy0", "OFFLINE|ann@example.test|Ann|Lee|Ann|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    save("FTPServerPort", qEnvironmentVariable("ZOR_SECOND_FTP_PORT", "21"));
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");

    ZorEngine engine;
    ReportingWindows windows(engine);
    engine.setWindows(&windows);
    engine.setDeveloperName("Dev");
    engine.setAppName("App");
    engine.GOZor();
    platform::clock().advance(500);   // the start's pause
    if (!platform::DoEventsUntil([&] { return engine.MyStatus() == AVAIL && engine.session().IsLoggedOn; }, 10000)) {
        std::fprintf(stderr, "second member: not logged on\n");
        return 1;
    }
    frmZorSock* link = ZorSockLink::instance().window();
    QObject::connect(&link->ZorFTPServer1, &platform::ZorFTPServer::Stopped, [] { say("SERVERSTOPPED"); });
    QObject::connect(engine.ZorReceiver, &clsFromZorSock::RcvdFTPPutRequest, [](const QString& t) {
        say("LINE " + t.trimmed());
    });
    QObject::connect(engine.ZorReceiver, &clsFromZorSock::RcvdFTPInTrans,
                     [](const QString&, const QString& file, qint64 bytes, qint64 total) {
                         say("LINE FTP_INTRANS|" + file + "|" + QString::number(bytes) + "|" + QString::number(total) +
                             "|||");
                     });
    say("READY " + QString::number(ZorSockLink::instance().session.listenerPort));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buf, n);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString command = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            const QString word = command.section(' ', 0, 0), rest = command.section(' ', 1);
            if (word == "ann") {
                server.sendTCP("BUDDYINFO|ann@example.test|Ann|Ann|Lee|127.0.0.1|Dev|x|" + rest + "|" + rest +
                               "|1|x|2.1|App|Dev|x|1|||\n");
                const ContactTable& t = ZorSockLink::instance().session.contacts;
                if (platform::DoEventsUntil(
                        [&] {
                            const int row = t.find(u"ann@example.test", Qt::CaseInsensitive);
                            return row >= 0 && t.cell(row, 8) == rest;
                        },
                        5000))
                    say("ANN");
            } else if (word == "accept") {
                engine.frmRcvFTP_FolderChosen(rest);
                engine.frmRcvFTP_btnAccept_Click();
            } else if (word == "reject") {
                engine.frmRcvFTP_btnReject_Click();
            } else if (word == "sink") {
                auto* sink = new QTcpServer(&app);
                sink->listen(QHostAddress::LocalHost, 0);
                QObject::connect(sink, &QTcpServer::newConnection, [sink, rest] {
                    QTcpSocket* s = sink->nextPendingConnection();
                    auto* out = new QFile(rest, s);
                    out->open(QIODevice::WriteOnly);
                    QObject::connect(s, &QTcpSocket::readyRead, [s, out] { out->write(s->readAll()); });
                    QObject::connect(s, &QTcpSocket::disconnected, [s, out, sink] {
                        out->write(s->readAll());
                        out->close();
                        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count();
                        say("SUNK " + QString::number(ns));
                        s->deleteLater();
                        sink->deleteLater();
                    });
                });
                say("SINK " + QString::number(sink->serverPort()));
            }
        }
    });
    const int rc = app.exec();
    engine.StopZor();
    return rc;
}
