// The work done for every line that crosses the server link: cutting, splitting, the wire codec.
#include <benchmark/benchmark.h>

#include "LineCutter.h"
#include "ZorWire.h"
#include "platform/Win1252.h"

namespace {

// Times splitting, cutting and the wire codec separately over copies of one sample message, built
// before each timed loop; its é and € take the codec beyond ASCII.
QString messageLine() {
    return "BUDDYMSG|See you at the caf\u00E9 at three \u20AC5 coffee|me@example.org|Ann|Lee|10.0.0.7|4011|"
           "7/04/2026|3:07 p||friend@example.org|Annie|||\n";
}

void BM_SplitFields(benchmark::State& state) {
    const QString line = messageLine();
    for (auto _ : state) benchmark::DoNotOptimize(ZorWire::SplitToArray(line).count());
}
BENCHMARK(BM_SplitFields);

void BM_CutChunkOfLines(benchmark::State& state) {
    QString chunk;
    for (int i = 0; i < 500; ++i) chunk += messageLine();
    for (auto _ : state) {
        // A new cutter for each pass, so that none starts with text left over from the last;
        // making it is timed too.
        LineCutter cutter;
        benchmark::DoNotOptimize(cutter.feed(chunk).size());
    }
    // QString keeps UTF-16, two bytes for each of these characters.
    state.SetBytesProcessed(state.iterations() * chunk.size() * 2);
}
BENCHMARK(BM_CutChunkOfLines);

void BM_WireRoundTrip(benchmark::State& state) {
    QString text;
    for (int i = 0; i < 100; ++i) text += messageLine();
    for (auto _ : state) benchmark::DoNotOptimize(platform::fromWire(platform::toWire(text)).size());
    // One byte a character, as in Windows-1252, counted once though the text goes both ways.
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_WireRoundTrip);

}  // namespace

BENCHMARK_MAIN();
