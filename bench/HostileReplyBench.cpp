// A server that never finishes its list: the administration program, logged on as its operator does it, is sent
// 1,000,000 end users under an announced total that never comes. Measures the resident memory the program reaches
// against what it held logged on before the list (the floor), and shows that the rows go at the next users reply
// and at the connection's close.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "FakeServer.h"
#include "NoAppBoxes.h"
#include "NoCfxWindows.h"
#include "TestWait.h"
#include "ZorCFX_MDI/GridFill.h"
#include "ZorCFX_MDI/frmMDI.h"
#include "ZorCFX_MDI/frmMain.h"
#include "ZorCFX_MDI/modZorCfx.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "platform/Clock.h"
#include "platform/Winsock.h"
#include "platform/ZorSGrid.h"

namespace {

constexpr const char* ServerIP = "127.0.0.219";
constexpr int Announced = 1000000;
constexpr int Sent = 1000000;      // rows 1 to Sent - 1, then the last of them again: the total never comes
constexpr int Batch = 20000;       // rows per send, so that the fake server's own buffer stays small
constexpr double BoundMB = 300;

// "VmRSS" or "VmHWM" (the peak) of this process, in MB.
double statusMB(const char* key) {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

QString userLine(int total, int row) {
    return QString("USERS|%1|%2|user%2@acme.com|First%2|Last%2|nick%2|pw%2|5/01/2024|SALES,EAST|\n").arg(total).arg(row);
}

struct Figures {
    double beforeMB = 0;       // resident, logged on, before the list
    double peakMB = 0;         // the most resident while the list came
    int heldRows = 0;          // rows the link held once the list stopped
    double heldChars = 0;
    int heldAfterNextReply = -1;
    int heldAfterClose = -1;
    int gridRowsAfterFlood = -1;
    int gridRowsAfterNextReply = -1;
    bool loggedOn = false;
} figures;

const modZorCfxCtl::LinkState::RowReply& users() { return modZorCfxCtl::state().UserRows; }

// Sends rows first to last of an endless users reply, a batch at a time, each once the program holds the one before.
bool flood(zortest::FakeServer& server, int first, int last) {
    for (int from = first; from <= last; from += Batch) {
        const int to = std::min(last, from + Batch - 1);
        QString text;
        text.reserve(qsizetype(to - from + 1) * 96);
        for (int n = from; n <= to; ++n) text += userLine(Announced, std::min(n, Sent - 1));
        server.sendTCP(text);
        const int held = std::min(to, Sent - 1);
        if (!zortest::waitFor([held] { return users().Rows.rowCount() >= held; }, 60000)) return false;
        figures.peakMB = std::max(figures.peakMB, statusMB("VmRSS:"));
    }
    return true;
}

void BM_EndlessUsersReply(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("ZOR_HOME", home.path().toUtf8());
    platform::Winsock::setLocalIPOverride("127.0.0.2");   // 127.0.0.1 would read as no network
    modZorCfx::reset();
    modZorCfxCtl::reset();
    zortest::FakeServer server;
    if (!server.listenOn(ServerIP, 1959)) {
        state.SkipWithError("port 1959 of the loopback address is taken");
        return;
    }
    auto mdi = std::make_unique<frmMDI>(std::make_shared<NoAppBoxes>(), std::make_shared<NoCfxWindows>());
    frmMain& main = *mdi->Main;
    mdi->MDIForm_Load(QSize(1280, 1024));
    mdi->show();

    // The log-on as the operator does it.
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    main.txtRemoteIP->setText(ServerIP);
    main.txtLogOnPassword->setText("Secret");
    main.btnLogOn_Click();
    zortest::waitFor([&] { return main.tmrDisAbleApplyButtons.isActive(); }, 10000);
    platform::clock().advance(3000);
    figures.loggedOn = modZorCfx::state().SettingsLoaded;
    mdi->SelectLine(30);   // the users page

    for (auto _ : state) {
        main.btnRefresh_Click();
        if (!server.waitForLine("USERS", 10000)) {
            state.SkipWithError("the program asked for no users");
            return;
        }
        figures.beforeMB = statusMB("VmRSS:");
        if (!flood(server, 1, Sent)) {
            state.SkipWithError("the program did not take the rows");
            return;
        }
        figures.heldRows = users().Rows.rowCount();
        figures.heldChars = double(users().Rows.textSize());
        zortest::waitFor([] { return false; }, 200);
        figures.gridRowsAfterFlood = main.ZorSGrid1->Rows();

        // The operator asks again and a whole reply comes: the endless one goes.
        main.btnRefresh_Click();
        server.sendTCP(userLine(2, 1) + userLine(2, 2));
        zortest::waitFor([&] { return main.ZorSGrid1->Rows() == 2 && !main.UsersFill->Running(); }, 60000);
        figures.heldAfterNextReply = users().Rows.rowCount();
        figures.gridRowsAfterNextReply = main.ZorSGrid1->Rows();

        // Another endless reply, and the server closes the connection while it comes.
        if (!flood(server, 1, Sent / 10)) {
            state.SkipWithError("the program did not take the rows");
            return;
        }
        server.dropConnections();
        zortest::waitFor([] { return users().Rows.rowCount() == 0; }, 10000);
        figures.heldAfterClose = users().Rows.rowCount();
    }
    figures.peakMB = std::max(figures.peakMB, statusMB("VmHWM:"));
    state.counters["peak MB"] = figures.peakMB;
}
BENCHMARK(BM_EndlessUsersReply)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Figures& f = figures;
    std::printf("logged on: %s\n", f.loggedOn ? "yes" : "NO");
    std::printf("endless users reply: %d rows sent under a total of %d; the link held %d rows (%.0f characters), "
                "the grid %d\n",
                Sent, Announced, f.heldRows, f.heldChars, f.gridRowsAfterFlood);
    std::printf("resident: %.1f MB logged on before the list (floor), at most %.1f MB while it came (%.2f times the "
                "floor; bound %.0f MB: %s)\n",
                f.beforeMB, f.peakMB, f.beforeMB > 0 ? f.peakMB / f.beforeMB : 0.0, BoundMB,
                f.peakMB <= BoundMB ? "within" : "EXCEEDED");
    std::printf("rows the link held after the next users reply: %d (grid %d); after the connection closed: %d\n",
                f.heldAfterNextReply, f.gridRowsAfterNextReply, f.heldAfterClose);
    const bool sound = f.loggedOn && f.peakMB <= BoundMB && f.heldRows == Sent - 1 && f.heldAfterNextReply == 0 &&
                       f.heldAfterClose == 0 && f.gridRowsAfterFlood == 0 && f.gridRowsAfterNextReply == 2;
    return sound ? 0 : 1;
}
