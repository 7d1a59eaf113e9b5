// The engine's start: GOZor to the LOGON line on the wire for a member with 100 contacts, against the floor of
// the server link alone logging the same member on; the whole messenger window (the control made with its
// properties, shown, started) to LOGON; and the resident memory the control with its contacts adds.
// The start's half-second pause is idle time: the clock is moved over it, so the figures are the engine's work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

#include "BuddyRecord.h"
#include "Module1.h"
#include "LoopbackServer.h"
#include "ResidentMemory.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

namespace {

constexpr int kContacts = 100;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A fresh per-user folder holding a registered member with 100 contacts and the listener's server lists. The
// list is stored as an import leaves it (records not yet in the engine's form, not in caption order), which the
// start rewrites whole; or, with listAsLeft, as the engine's own last save leaves it, as at any later start.
struct Member {
    std::unique_ptr<QTemporaryDir> home;
    bool listAsLeft = false;
    void renew(const LoopbackServer& server) {
        platform::resetSettings();
        home = std::make_unique<QTemporaryDir>();
        qputenv("ZOR_HOME", home->path().toUtf8());
        auto& st = platform::settings();
        const auto save = [&](const QString& k, const QString& v) { st.save("ZorXKLD", "Settings", k, v); };
        save("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", server.tcpPort()}}));
        save("GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{"127.0.0.1", server.udpPort()}}));
        save("Registered", "True");
        save("Email Address", "ann@ex.net");
        save("NickName", "Ann");
        st.saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
        QStringList records;
        for (int i = 0; i < kContacts; ++i)
            records << "OFFLINE|c" + QString::number(i) + "@ex.net|F|L|Nick" + QString::number(i) +
                           "|False||True|True|n.wav|False|c.wav|||\n";
        if (listAsLeft) {
            for (QString& r : records) r = BuddyRecord::Loaded(r);
            std::stable_sort(records.begin(), records.end(), [](const QString& a, const QString& b) {
                return BuddyRecord(a)(BuddyRecord::NickName).compare(BuddyRecord(b)(BuddyRecord::NickName),
                                                                     Qt::CaseInsensitive) < 0;
            });
        }
        QList<QPair<QString, QString>> rows{{"NBuddys", QString::number(kContacts)}};
        for (int i = 0; i < kContacts; ++i) rows.append({"Buddy" + QString::number(i), records[i]});
        st.saveAll("ZorXKLD", "Settings", rows);
        ZorSockLink::reset();
    }
    ~Member() { platform::resetSettings(); }
};

void properties(ZorEngine& e) {
    e.setDeveloperName("Dev");
    e.setAppName("App");
    e.setDeveloperHomePage("http://h");
    e.setUseTrayIcon(true);
}

bool waitForLogOn(LoopbackServer& server) {
    return platform::DoEventsUntil([&] { return server.loggedOn; }, 5000);
}

// Means over the iterations, and medians: a load spike on a shared machine moves a mean, seldom a median.
struct Figures {
    double wall = 0, cpu = 0;
    double medianWall = 0, medianCpu = 0;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
Figures engineStart, engineStartListAsLeft, linkFloor, wholeWindow;
long memoryAdded = 0;

struct Timed {
    double wall = 0, cpu = 0;
    bool ok = false;
};

// One run(made, server) from a fresh member, timed; make() runs before the clocks start (what is not timed).
template <typename Make, typename Run>
Timed once(benchmark::State& state, Member& member, LoopbackServer& server, Make make, Run run) {
    state.PauseTiming();
    member.renew(server);
    server.loggedOn = false;
    auto made = make();
    state.ResumeTiming();
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = processCpuSeconds();
    Timed t;
    t.ok = run(made, server);
    t.cpu = processCpuSeconds() - c0;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    if (!t.ok) state.SkipWithError("no LOGON on the wire");
    state.PauseTiming();
    made.reset();
    ZorSockLink::reset();
    state.ResumeTiming();
    return t;
}

template <typename Make, typename Run>
Figures measure(benchmark::State& state, Make make, Run run, bool listAsLeft = false) {
    LoopbackServer server{LoopbackServer::LogOn::Note};
    Member member;
    member.listAsLeft = listAsLeft;
    double wall = 0, cpu = 0;
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        const Timed t = once(state, member, server, make, run);
        walls.push_back(t.wall);
        cpus.push_back(t.cpu);
        wall += t.wall;
        cpu += t.cpu;
    }
    const double n = double(state.iterations());
    state.counters["cpu_ms"] = cpu / n * 1e3;
    return {wall / n, cpu / n, median(walls), median(cpus)};
}

// The control made with its properties beforehand, as a host has it when it calls GOZor.
std::unique_ptr<ZorEngine> madeEngine() {
    auto engine = std::make_unique<ZorEngine>();
    properties(*engine);
    return engine;
}
bool engineToLogOn(std::unique_ptr<ZorEngine>& engine, LoopbackServer& server) {
    engine->GOZor();
    platform::clock().advance(500);
    const bool ok = waitForLogOn(server);
    engine->StopZor();
    return ok;
}

// The floor: the server link alone initialised with the same member and contacts, set available.
std::unique_ptr<clsZorSocketSend> madeLink() { return std::make_unique<clsZorSocketSend>(); }
bool linkToLogOn(std::unique_ptr<clsZorSocketSend>& link, LoopbackServer& server) {
    QStringList contacts;
    for (int i = 0; i < kContacts; ++i) contacts << "c" + QString::number(i) + "@ex.net";
    link->SetServerHostandPort("", 0, 0);
    link->InitializeZorSock("ann@ex.net", "Dev", "Ann", "", "", "pw1", false, kContacts, contacts, true, 15, "App",
                            false, "http://h", "", "", true);
    link->InitializeZorSock("ann@ex.net", "Dev", "Ann", "", "", "pw1", false, kContacts, contacts, true, 15, "App",
                            false, "http://h", "", "", false);
    link->setMyStatus(AVAIL);
    const bool ok = waitForLogOn(server);
    link->StopZor();
    return ok;
}

// What the control with its 100 contacts adds to the process, once the start has logged on.
void BM_ResidentMemory(benchmark::State& state) {
    LoopbackServer server{LoopbackServer::LogOn::Note};
    Member member;
    for (auto _ : state) {
        member.renew(server);
        server.loggedOn = false;
        const long before = residentKiB();
        auto engine = std::make_unique<ZorEngine>();
        properties(*engine);
        engine->GOZor();
        platform::clock().advance(500);
        waitForLogOn(server);
        memoryAdded = residentKiB() - before;
        engine->StopZor();
        engine.reset();
        ZorSockLink::reset();
    }
    state.counters["KiB"] = double(memoryAdded);
}
BENCHMARK(BM_ResidentMemory)->Iterations(1);

void BM_GOZorToLogOn(benchmark::State& state) { engineStart = measure(state, madeEngine, engineToLogOn); }
BENCHMARK(BM_GOZorToLogOn)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same start with the list as the engine's last save left it: nothing of it is written again.
void BM_GOZorToLogOnListAsLeft(benchmark::State& state) {
    engineStartListAsLeft = measure(state, madeEngine, engineToLogOn, true);
}
BENCHMARK(BM_GOZorToLogOnListAsLeft)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LinkLogOnFloor(benchmark::State& state) { linkFloor = measure(state, madeLink, linkToLogOn); }
BENCHMARK(BM_LinkLogOnFloor)->Unit(benchmark::kMillisecond)->Iterations(30);

// The start and its floor taken in turns, each iteration one of each: a shared machine whose speed changes during
// the run changes both alike, so the ratio of each pair holds where the ratio of two separate runs drifts.
std::vector<double> pairedWallRatios, pairedCpuRatios;
void BM_GOZorOverFloorInPairs(benchmark::State& state) {
    LoopbackServer server{LoopbackServer::LogOn::Note};
    Member member;
    for (auto _ : state) {
        const Timed start = once(state, member, server, madeEngine, engineToLogOn);
        const Timed floor = once(state, member, server, madeLink, linkToLogOn);
        pairedWallRatios.push_back(start.wall / floor.wall);
        pairedCpuRatios.push_back(start.cpu / floor.cpu);
    }
}
BENCHMARK(BM_GOZorOverFloorInPairs)->Unit(benchmark::kMillisecond)->Iterations(30);

// The messenger window as a host makes it, all timed: the control with its properties, shown, started.
void BM_WholeWindowToLogOn(benchmark::State& state) {
    wholeWindow = measure(
        state, [] { return std::unique_ptr<QWidget>(); },
        [](std::unique_ptr<QWidget>& host, LoopbackServer& server) {
            host = std::make_unique<QWidget>();
            host->resize(240, 480);
            auto* engine = new ZorEngine(host.get());
            properties(*engine);
            engine->setGeometry(0, 0, 240, 480);
            host->show();
            engine->GOZor();
            platform::clock().advance(500);
            const bool ok = waitForLogOn(server);
            engine->StopZor();
            return ok;
        });
}
BENCHMARK(BM_WholeWindowToLogOn)->Unit(benchmark::kMillisecond)->Iterations(30);


}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // 127.0.0.1 means "no network" to the messenger; loopback answers on all of 127/8.
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (engineStart.wall > 0 && linkFloor.wall > 0) {
        std::printf("GOZor to LOGON, %d contacts: wall %.2f ms, cpu %.2f ms; link alone (floor): wall %.2f ms, "
                    "cpu %.2f ms; ratio wall %.2f, cpu %.2f\n",
                    kContacts, engineStart.wall * 1e3, engineStart.cpu * 1e3, linkFloor.wall * 1e3,
                    linkFloor.cpu * 1e3, engineStart.wall / linkFloor.wall, engineStart.cpu / linkFloor.cpu);
        std::printf("  medians: wall %.2f ms, cpu %.2f ms; floor wall %.2f ms, cpu %.2f ms; ratio wall %.2f, cpu %.2f\n",
                    engineStart.medianWall * 1e3, engineStart.medianCpu * 1e3, linkFloor.medianWall * 1e3,
                    linkFloor.medianCpu * 1e3, engineStart.medianWall / linkFloor.medianWall,
                    engineStart.medianCpu / linkFloor.medianCpu);
    }
    if (engineStartListAsLeft.wall > 0 && linkFloor.wall > 0)
        std::printf("GOZor to LOGON, the list as the engine left it: wall %.2f ms, cpu %.2f ms; ratio to the floor "
                    "wall %.2f, cpu %.2f; medians: wall %.2f ms, cpu %.2f ms, ratio wall %.2f, cpu %.2f\n",
                    engineStartListAsLeft.wall * 1e3, engineStartListAsLeft.cpu * 1e3,
                    engineStartListAsLeft.wall / linkFloor.wall, engineStartListAsLeft.cpu / linkFloor.cpu,
                    engineStartListAsLeft.medianWall * 1e3, engineStartListAsLeft.medianCpu * 1e3,
                    engineStartListAsLeft.medianWall / linkFloor.medianWall,
                    engineStartListAsLeft.medianCpu / linkFloor.medianCpu);
    if (!pairedCpuRatios.empty())
        std::printf("GOZor to LOGON over the floor, in %zu pairs: median ratio wall %.2f, cpu %.2f\n",
                    pairedCpuRatios.size(), median(pairedWallRatios), median(pairedCpuRatios));
    if (wholeWindow.wall > 0)
        std::printf("whole window to LOGON: wall %.2f ms, cpu %.2f ms (ratio to the link floor, cpu %.2f)\n",
                    wholeWindow.wall * 1e3, wholeWindow.cpu * 1e3, wholeWindow.cpu / linkFloor.cpu);
    std::printf("resident memory the control with %d contacts adds: %ld KiB\n", kContacts, memoryAdded);
    return 0;
}
