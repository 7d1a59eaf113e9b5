// A burst of received messages written into the history, against the floor of plain saves of one key.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "MsgHistory.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kBurst = 1000;

// Mean seconds of one burst, filled by each benchmark for the ratio printed at the end.
double historyBurst = 0;
double saveBurst = 0;

// A fresh store in a folder of its own for every burst.
struct FreshStore {
    std::unique_ptr<QTemporaryDir> home;
    void renew() {
        platform::resetSettings();
        home = std::make_unique<QTemporaryDir>();
        qputenv("ZOR_HOME", home->path().toUtf8());
        platform::settings();   // opened outside the timing
    }
    ~FreshStore() { platform::resetSettings(); }
};

QString receivedRecord() {
    return MsgHistory::ReceivedRecord("friend@example.org",
                                      "See you at the caf\u00E9 at three, I will bring the papers we talked about",
                                      "Annie");
}

template <typename Write>
double burst(benchmark::State& state, Write write) {
    FreshStore store;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.renew();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBurst; ++i) write(i);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["writes/s"] = benchmark::Counter(double(kBurst) * state.iterations(), benchmark::Counter::kIsRate);
    return total / double(state.iterations());
}

void BM_HistoryBurst(benchmark::State& state) {
    const QString record = receivedRecord();
    historyBurst = burst(state, [&](int) { MsgHistory::Insert(record); });
}
BENCHMARK(BM_HistoryBurst)->Unit(benchmark::kMillisecond);

void BM_PlainSaveBurst(benchmark::State& state) {
    const QString record = receivedRecord();
    saveBurst = burst(state, [&](int) { platform::settings().save("ZorXKLD", "Settings", "LastMsg", record); });
}
BENCHMARK(BM_PlainSaveBurst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (historyBurst > 0 && saveBurst > 0)
        std::printf("burst of %d: history %.1f ms, plain saves %.1f ms, ratio %.2f\n", kBurst, historyBurst * 1e3,
                    saveBurst * 1e3, historyBurst / saveBurst);
    return 0;
}
