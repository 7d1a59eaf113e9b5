// The settings the server pushes after a log-on (client settings, colouring, general properties, the invitation
// and wireless switches), through the link's dispatcher into an engine with a hundred contacts, against the
// least any receiver must do for them: the same lines into a receiver that only counts them, and the one
// arrangement of the list that the general properties ask for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "BuddyRecord.h"
#include "EventCounter.h"
#include "LoggedOnLink.h"
#include "RateKeeper.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "clsFromZorSock.h"
#include "frmZorSock.h"

namespace {

const QStringList Pushes = {
    "CLNTSETS|Y|x|Find people|http://h/hdr.gif|http://h/b.gif|x|http://side|&H800000|&HFF0000|x|1|Join me|"
    "http://join|http://sys|http://wx|http://ad|p1|p2|p3|p4|Y|http://news|u1|u2|u3|p10|p11|p12|http://help|Y|"
    "http://news|Y|c1|c2|c3|1957|h1|h2|h3|cap1|cap2|cap3|||",
    "GENCOLOR|Y|&HFFFFFF|&H808080|&HC0C0C0|128|255|&HFF0000|0|Acme Messenger|Y|Arial|N|10.7|N|||",
    "GENPROPS|2|TRUE|FALSE|TRUE|TRUE|FALSE|FALSE|FALSE||FALSE|FALSE|0|||",
    "ALLOWINVITES|1|||",
    "WIRELESSENABLED|1|||",
};

// The logged-on link calling `engine`'s call-back object, and an engine with the same hundred contacts; the pushes
// reach the engine only when it is wanted.
struct Link : LoggedOnLink {
    std::unique_ptr<ZorEngine> control;
    explicit Link(bool withEngine) {
        control = std::make_unique<ZorEngine>();
        control->SetTwipsSize(2340, 5775);
        for (int i = 0; i < 100; ++i) {
            QStringList f(30);
            f[0] = i % 3 ? "OFFLINE" : "AVAIL";
            f[1] = contacts[i];
            f[4] = "Nick " + QString::number(i);
            control->contacts().append(contacts[i], BuddyRecord::Join(f, 2));
        }
        control->ArrangeBuddys();
        if (!withEngine) return;
        ZorEngine* e = control.get();
        QObject::connect(&engine, &clsFromZorSock::RcvdClientSettings, e, &ZorEngine::ZorReceiver_RcvdClientSettings);
        QObject::connect(&engine, &clsFromZorSock::RcvdGenColor, e, &ZorEngine::ZorReceiver_RcvdGenColor);
        QObject::connect(&engine, &clsFromZorSock::RcvdGenProps, e, &ZorEngine::ZorReceiver_RcvdGenProps);
        QObject::connect(&engine, &clsFromZorSock::RcvdAllowInvites, e, &ZorEngine::ZorReceiver_RcvdAllowInvites);
    }
    void pushAll() {
        frmZorSock& frm = *ZorSockLink::instance().window();
        const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
        for (const QString& line : Pushes) frm.DoTheDataIn(line, server);
    }
};

void BM_PushedSettings(benchmark::State& state) {
    Link l(true);
    EventCounter counter(l.control.get(), QWidget::staticMetaObject);
    for (auto _ : state) l.pushAll();
    state.counters["sets/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["events"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_PushedSettings)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The floor: the same lines into a receiver that only counts them, and one arrangement of the list.
void BM_PushedSettingsFloor(benchmark::State& state) {
    Link l(false);
    EventCounter counter(&l.engine);
    for (auto _ : state) {
        l.pushAll();
        l.control->ArrangeBuddys();
    }
    state.counters["sets/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["events"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_PushedSettingsFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter("sets/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("BM_PushedSettings", "BM_PushedSettingsFloor", "pushes/floor",
                        "a set's time over the floor's");
    return 0;
}
