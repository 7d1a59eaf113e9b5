// The contact list's arrangement with its save: one, and a hundred in a row as the presence answers after a
// log-on bring them, against the least any arrangement must do for the same list (read every record once,
// group it, and write the list in one store transaction).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "BuddyRecord.h"
#include "RateKeeper.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int Contacts = 100;

QString record(const QString& state, int i) {
    QStringList f(30);
    f[0] = state;
    f[1] = QStringLiteral("contact%1@example.org").arg(i);
    f[2] = QStringLiteral("First%1").arg(i);
    f[3] = QStringLiteral("Last%1").arg(i);
    f[4] = QStringLiteral("Nick %1").arg((i * 37) % Contacts);
    f[5] = QStringLiteral("False");
    f[6] = QStringLiteral("Im Ignoring you");
    f[13] = QStringLiteral("10.0.0.%1").arg(i);
    f[15] = QStringLiteral("App");
    f[16] = QStringLiteral("Dev");
    return BuddyRecord::Join(f, 2);
}

// An engine in its own folder with a hundred contacts on its rows, all offline.
struct List {
    QTemporaryDir home;
    std::unique_ptr<ZorEngine> engine;
    List() {
        qputenv("ZOR_HOME", home.path().toUtf8());
        platform::resetSettings();
        engine = std::make_unique<ZorEngine>();
        engine->setHasWirelessDelivery(true);   // as the hosts run it: every arrangement sorts too
        engine->SetTwipsSize(2340, 5775);
        for (int i = 0; i < Contacts; ++i)
            engine->contacts().append(QStringLiteral("contact%1@example.org").arg(i), record(QStringLiteral("OFFLINE"), i));
        engine->ArrangeBuddys();
    }
    // One contact's presence changes on its row, as a presence answer leaves it.
    void turn(int contact, const QString& state) {
        const int row = engine->FindBuddy(QStringLiteral("contact%1@example.org").arg(contact));
        QStringList f = engine->contacts().at(row).record.range(1, 30);
        f[0] = state;
        engine->contacts().setRecord(row, BuddyRecord::Join(f, 2));
    }
};

void BM_ArrangeOne(benchmark::State& state) {
    List list;
    int k = 0;
    for (auto _ : state) {
        list.turn(k % Contacts, (k / Contacts) % 2 ? QStringLiteral("OFFLINE") : QStringLiteral("AVAIL"));
        list.engine->ArrangeBuddys();
        ++k;
    }
    state.counters["lists/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArrangeOne)->Unit(benchmark::kMicrosecond);

// After a log-on every contact's presence answer arrives in a burst, each ending in an arrangement.
void BM_ArrangeBurstOfHundred(benchmark::State& state) {
    List list;
    int round = 0;
    for (auto _ : state) {
        const QString word = round++ % 2 ? QStringLiteral("OFFLINE") : QStringLiteral("AVAIL");
        for (int i = 0; i < Contacts; ++i) {
            list.turn(i, word);
            list.engine->ArrangeBuddys();
        }
    }
    state.counters["lists/s"] = benchmark::Counter(double(Contacts) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArrangeBurstOfHundred)->Unit(benchmark::kMillisecond);

// The least an arrangement with its save must do: cut each record once, group it, write the list in one
// transaction.
void BM_ArrangeFloor(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("ZOR_HOME", home.path().toUtf8());
    platform::resetSettings();
    QStringList records;
    for (int i = 0; i < Contacts; ++i) records << record(QStringLiteral("OFFLINE"), i);
    int k = 0;
    for (auto _ : state) {
        records[k % Contacts] = record((k / Contacts) % 2 ? QStringLiteral("OFFLINE") : QStringLiteral("AVAIL"), k % Contacts);
        ++k;
        QStringList groups[3];
        for (const QString& r : records) {
            const QString g = BuddyRecord(r).Group();
            groups[g == u"AUTH" ? 2 : g == u"OFFLINE" ? 1 : 0] << r;
        }
        QList<QPair<QString, QString>> values{{QStringLiteral("NBuddys"), QString::number(Contacts)}};
        for (const QStringList& g : groups)
            for (const QString& r : g) values.append({QStringLiteral("Buddy") + QString::number(values.size() - 1), r});
        platform::settings().saveAll(QStringLiteral("ZorXKLD"), QStringLiteral("Settings"), values);
    }
    state.counters["lists/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArrangeFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter("lists/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_ArrangeOne", "BM_ArrangeFloor", "BM_ArrangeOne/floor",
                        "time per arrangement over the floor's");
    reporter.PrintRatio("BM_ArrangeBurstOfHundred", "BM_ArrangeFloor", "BM_ArrangeBurstOfHundred/floor",
                        "time per arrangement over the floor's");
    return 0;
}
