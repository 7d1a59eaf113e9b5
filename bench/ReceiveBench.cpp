// Received lines per second: framing and dispatch of a mix of server lines into the engine's call-back object.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QTemporaryDir>

#include "LineCutter.h"
#include "MsgHistory.h"
#include "ServerList.h"
#include "clsFromZorSock.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "ZorSockLink.h"
#include "modZorSock.h"
#include "platform/SettingsStore.h"

namespace {

// Counts every event the call-back object raises.
class EventCounter : public QObject {
    Q_OBJECT
public:
    explicit EventCounter(QObject* source) {
        const QMetaMethod count = metaObject()->method(metaObject()->indexOfSlot("onAny()"));
        for (int i = QObject::staticMetaObject.methodCount(); i < source->metaObject()->methodCount(); ++i) {
            const QMetaMethod m = source->metaObject()->method(i);
            if (m.methodType() == QMetaMethod::Signal) connect(source, m, this, count);
        }
    }
    long events = 0;

private slots:
    void onAny() { ++events; }
};

// A logged-on link with no server behind it: lines are handed to it as if they had arrived.
struct Link {
    QTemporaryDir home;
    clsFromZorSock engine;
    clsZorSocketSend link;
    Link() {
        qputenv("ZOR_HOME", home.path().toUtf8());
        platform::resetSettings();
        platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP",
                                  ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", 1}}));
        link.SetCallBackForZorSock(&engine);
        QStringList contacts;
        for (int i = 0; i < 100; ++i) contacts << "c" + QString::number(i) + "@example.org";
        link.InitializeZorSock("me@example.org", "Dev", "Me", "F", "L", "pw", false, 100, contacts, false, 1, "App",
                               false, "", "", "", true);
        link.setLoggedOn(true);
    }
    ~Link() { link.StopZor(); }
};

QString mixedChunk(int lines) {
    const QStringList mix = {
        "BUDDYINFO|c7@example.org|a|b|c|10.0.0.7|Dev|x|4000|4001|1|y|2.1|App|z|w|2|||\n",
        "SYSMSG|Maintenance tonight at 11|ops@example.org|Ops|Team|ip|port|7/04/2026|3:07 p|http://status|||\n",
        "BUDDYMSG||c3@example.org|Cee|Three|10.0.0.3|4000|7/04/2026|3:07 p||me@example.org|Cee|||\n",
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

void BM_ReceiveMixedServerLines(benchmark::State& state) {
    Link l;
    EventCounter counter(&l.engine);
    const QString chunk = mixedChunk(1000);
    frmZorSock& frm = *ZorSockLink::instance().window();
    const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
    for (auto _ : state) {
        LineCutter cutter;
        for (int n = 0; n < 100; ++n)   // 100 chunks of 1000 lines: 100,000 lines
            for (const QString& line : cutter.feed(chunk)) frm.DoTheDataIn(line, server);
    }
    state.counters["lines/s"] = benchmark::Counter(100000.0 * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["events"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_ReceiveMixedServerLines)->Unit(benchmark::kMillisecond);

// One message written into the history: a hundred values moved, one commit.
void BM_HistoryInsert(benchmark::State& state) {
    Link l;
    for (int i = 0; i < 100; ++i) MsgHistory::Insert("seed");
    const QString record = MsgHistory::ReceivedRecord("c3@example.org", "hello there", "Cee");
    for (auto _ : state) MsgHistory::Insert(record);
}
BENCHMARK(BM_HistoryInsert)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "ReceiveBench.moc"
