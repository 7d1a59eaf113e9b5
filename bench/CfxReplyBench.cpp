// Reply lines per second on the admin link: framing and parsing of a mix of multi-row and single-line replies into
// a receiver that counts the events, against the least any receiver must do for the same text.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMetaMethod>
#include <array>

#include "EventCounter.h"
#include "FloorSplit.h"
#include "LineCutter.h"
#include "NoCfxWindows.h"
#include "RateKeeper.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

namespace {

constexpr int Lines = 100000;
constexpr qsizetype Segment = 1460;   // what one TCP arrival brings, so rows are cut between arrivals

// Blocks of a user list, a message search and a broadcast history, each complete, with single-line replies
// between them, up to `Lines` lines.
QString mixedReplies() {
    QString text;
    int n = 0;
    const auto add = [&](const QString& line) {
        if (n++ < Lines) text += line + u'\n';
    };
    while (n < Lines) {
        for (int r = 1; r <= 100; ++r)
            add(QString("USERS|100|%1|user%1@acme.com|User %1|Acme|East|pw%1|6/01/2024|3:07 p|1|").arg(r));
        add("STATS|DV-ZOR|12000|340|2100|||");
        for (int r = 1; r <= 60; ++r)
            add(QString("MSGSRCH|60|%1|a@acme.com|b@acme.com|6/01/2024|3:07 p|See you at three, bring the slides|").arg(r));
        add("LOGON|SUCCESS|||");
        for (int r = 1; r <= 30; ++r)
            add(QString("BHIST|30|%1|%1|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|Fire drill|").arg(r));
        add("ZORIS_OUTCON|10.0.0.9|west|1||||");
        add("GENCOLOR|1|2|3|4|5|6|7|8|Hi|Y|ARIAL|N|10|N|||");
        add("CSCOGRPS|2|Acme|Sales|Acme|Support|||");
    }
    return text;
}

QStringList segments(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); i += Segment) out << text.mid(i, Segment);
    return out;
}

void BM_CfxReplies(benchmark::State& state) {
    modZorCfxCtl::reset();
    ZorCfx cfx(nullptr, std::make_shared<NoCfxWindows>());
    EventCounter counter(&cfx, QWidget::staticMetaObject);
    const QStringList arrivals = segments(mixedReplies());
    long events = 0;
    for (auto _ : state) {
        LineCutter cutter;
        counter.events = 0;
        for (const QString& arrival : arrivals)
            for (const QString& line : cutter.feed(arrival)) cfx.DoTheDataIn(line);
        events = counter.events;
    }
    state.counters["lines/s"] = benchmark::Counter(double(Lines) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["events"] = double(events);
}
BENCHMARK(BM_CfxReplies)->Unit(benchmark::kMillisecond);

// The least any receiver does for the same arrivals: keep the tail, find the lines, cut each into views of its
// fields, look at the first.
void BM_CfxRepliesFloor(benchmark::State& state) {
    const QStringList arrivals = segments(mixedReplies());
    long seen = 0;
    for (auto _ : state) {
        QString tail;
        for (const QString& arrival : arrivals) {
            const QString text = tail + arrival;
            tail = SplitLinesAndFields(text, [&seen](const auto& fields, std::size_t count) {
                       if (count > 0) seen += fields[0].size() + fields[count - 1].size();
                   }).toString();
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["lines/s"] = benchmark::Counter(double(Lines) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CfxRepliesFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_CfxReplies", "BM_CfxRepliesFloor", "replies/floor",
                        "the control's time per line over the floor's");
    return 0;
}

