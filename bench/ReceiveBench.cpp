// Received lines per second: framing and dispatch of a mix of server lines into the engine's call-back object,
// against the least any receiver must do for the same text.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <array>

#include "LineCutter.h"
#include "LoggedOnLink.h"
#include "EventCounter.h"
#include "FloorSplit.h"
#include "RateKeeper.h"
#include "ServerList.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "ZorSockLink.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

namespace {

using Link = LoggedOnLink;

// One line in eight is a message from a contact; with text it is also written into the message history.
QString mixedChunk(int lines, const QString& messageText = QString()) {
    const QStringList mix = {
        "BUDDYINFO|c7@example.org|a|b|c|10.0.0.7|Dev|x|4000|4001|1|y|2.1|App|z|w|2|||\n",
        "SYSMSG|Maintenance tonight at 11|ops@example.org|Ops|Team|ip|port|7/04/2026|3:07 p|http://status|||\n",
        "BUDDYMSG|" + messageText + "|c3@example.org|Cee|Three|10.0.0.3|4000|7/04/2026|3:07 p||me@example.org|Cee|||\n",
        "ZOR_BCAST|1|HIGH|ALLTEXT|00:00:00:01|Subject|Admin|admin@example.org|Hello everyone|LEFT||||||\n",
        "LOOKUP|OK|x|1|1|a|b|c|d|e|f|g|h|i|||\n",
        "GM|a|b|c|d|e|||\n",
        "CUSTSVC|GROUPS|sales|support|||\n",
        "MKTDATA|1|2|3|4|5|6|7|8|9|||\n",
    };
    QString chunk;
    for (int i = 0; i < lines; ++i) chunk += mix[i % mix.size()];
    return chunk;
}

const QString MessageText = "See you at the meeting at three, bring the slides";
constexpr int ChunkLines = 1000;

// Each pass hands the link `chunks` chunks of the mix, as they would arrive from the server.
void receiveMix(benchmark::State& state, const QString& messageText, int chunks) {
    Link l;
    EventCounter counter(&l.engine);
    const QString chunk = mixedChunk(ChunkLines, messageText);
    frmZorSock& frm = *ZorSockLink::instance().window();
    const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
    for (auto _ : state) {
        LineCutter cutter;
        for (int n = 0; n < chunks; ++n)
            for (const QString& line : cutter.feed(chunk)) frm.DoTheDataIn(line, server);
    }
    const double lines = double(ChunkLines) * chunks * double(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
    state.counters["events"] = double(counter.events) / double(state.iterations());
}

void BM_ReceiveMixedServerLines(benchmark::State& state) { receiveMix(state, QString(), 100); }
BENCHMARK(BM_ReceiveMixedServerLines)->Unit(benchmark::kMillisecond);

// The same mix with text in every message, so that each one also goes into the history.
void BM_ReceiveMixWithMessages(benchmark::State& state) { receiveMix(state, MessageText, 5); }
BENCHMARK(BM_ReceiveMixWithMessages)->Unit(benchmark::kMillisecond);

// The least any receiver does for the same chunk: find the lines, cut each into views of its fields in one
// reused array, pick the word. The mix is measured against it.
int wordCode(QStringView word) {
    switch (word.size()) {
    case 2: return word == u"GM" ? 1 : 0;
    case 6: return word == u"SYSMSG" ? 2 : word == u"LOOKUP" ? 3 : 0;
    case 7: return word == u"MKTDATA" ? 4 : word == u"CUSTSVC" ? 5 : 0;
    case 8: return word == u"BUDDYMSG" ? 6 : 0;
    case 9: return word == u"BUDDYINFO" ? 7 : word == u"ZOR_BCAST" ? 8 : 0;
    default: return 0;
    }
}

void BM_ReceiveFloor(benchmark::State& state) {
    const QString chunk = mixedChunk(ChunkLines);
    long seen = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n) {
            SplitLinesAndFields(chunk, [&seen](const auto& fields, std::size_t count) {
                if (count > 0) seen += wordCode(fields[0]) + fields[count - 1].size();
            });
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["lines/s"] = benchmark::Counter(100.0 * ChunkLines * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReceiveFloor)->Unit(benchmark::kMillisecond);

// A burst of 1,000 messages with text from the contacts, through the cutter and the dispatcher into the
// engine and the history: the time of one burst is how long a member waits for them.
void BM_MessageBurst(benchmark::State& state) {
    Link l;
    EventCounter counter(&l.engine);
    QString burst;
    for (int i = 0; i < 1000; ++i)
        burst += "BUDDYMSG|" + MessageText + " (" + QString::number(i) + ")|c" + QString::number(i % 100) +
                 "@example.org|Cee|Three|10.0.0.3|4000|7/04/2026|3:07 p||me@example.org|Cee|||\n";
    frmZorSock& frm = *ZorSockLink::instance().window();
    const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
    for (auto _ : state) {
        LineCutter cutter;
        for (const QString& line : cutter.feed(burst)) frm.DoTheDataIn(line, server);
    }
    state.counters["messages/s"] = benchmark::Counter(1000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["events"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_MessageBurst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_ReceiveMixedServerLines", "BM_ReceiveFloor", "mix/floor",
                        "the mix's time per line over the floor's");
    return 0;
}

