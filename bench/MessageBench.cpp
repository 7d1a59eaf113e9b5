// Messages arriving for a logged-on member with 50 contacts, through the server link's receive path into the
// engine and its desktop windows:
//  - a burst of 1,000 messages, each shown in its sender's conversation window, against the same texts
//    appended into 50 bare text boxes;
//  - the same burst while the host window is hidden, so every message waits on its sender's row, against the
//    least a receiver does to keep them (cut the lines, append each text to its sender's list); and how often
//    the contact list is written meanwhile;
//  - the resident memory of 100 open conversation windows, against 100 bare text boxes, and what is left after
//    three rounds of opening and closing them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "BuddyRecord.h"
#include "DesktopXQENWindows.h"
#include "FloorSplit.h"
#include "LoopbackServer.h"
#include "ResidentMemory.h"
#include "LineCutter.h"
#include "MsgForm.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "frmZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

namespace {

constexpr int Contacts = 50;
constexpr int Messages = 1000;
constexpr int Windows = 100;
constexpr int LinesPerRead = 50;   // what one read of the server connection brings in the queued burst

QString address(int i) { return QStringLiteral("c%1@ex.net").arg(i); }
QString nick(int i) { return QStringLiteral("Nick%1").arg(i); }
// The senders in an order that is not the rows' order, so that arrivals move rows.
int sender(int message) { return (message * 37) % Contacts; }
QString text(int message) {
    return QStringLiteral("See you at the meeting at three, bring the slides (%1)").arg(message);
}

QString burst() {
    QString lines;
    for (int m = 0; m < Messages; ++m) {
        const int c = sender(m);
        lines += "BUDDYMSG|" + text(m) + "|" + address(c) + "|First|Last|10.0.0.3|4000|7/04/2026|3:07 p||ann@ex.net|" +
                 nick(c) + "|||\n";
    }
    return lines;
}

long trimmedResidentKiB() {
    malloc_trim(0);   // what the allocator keeps for later is not the windows'
    return residentKiB();
}

// Until the windows have laid out and painted what they were given.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Ann, logged on in a shown host window, her 50 contacts available, conversations in windows of their own.
struct Messenger {
    QTemporaryDir home;
    LoopbackServer server{LoopbackServer::LogOn::Welcome};
    std::unique_ptr<QWidget> host;
    ZorEngine* engine = nullptr;
    bool ready = false;

    Messenger() {
        qputenv("ZOR_HOME", home.path().toUtf8());
        platform::resetSettings();
        ZorSockLink::reset();
        auto& st = platform::settings();
        const auto save = [&](const QString& k, const QString& v) { st.save("ZorXKLD", "Settings", k, v); };
        save("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{"127.0.0.1", server.tcpPort()}}));
        save("GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{"127.0.0.1", server.udpPort()}}));
        save("Registered", "True");
        save("Email Address", "ann@ex.net");
        save("NickName", "Ann");
        save("UseMSend", "True");
        save("AppPath", platform::installFolder() + "/");   // as an installed host records it
        st.saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
        QList<QPair<QString, QString>> rows{{"NBuddys", QString::number(Contacts)}};
        for (int i = 0; i < Contacts; ++i)
            rows.append({"Buddy" + QString::number(i),
                         "OFFLINE|" + address(i) + "|F|L|" + nick(i) + "|False||True|True|n.wav|False|c.wav|||\n"});
        st.saveAll("ZorXKLD", "Settings", rows);

        host = std::make_unique<QWidget>();
        host->resize(240, 480);
        engine = new ZorEngine(host.get());
        engine->setDeveloperName("Dev");
        engine->setAppName("App");
        engine->setDeveloperHomePage("http://h");
        engine->setGeometry(0, 0, 240, 480);
        host->show();
        engine->GOZor();
        platform::clock().advance(500);
        ready = platform::DoEventsUntil([this] { return engine->MyStatus() == AVAIL; }, 5000);
        // Every contact available, as their presence would have it.
        for (int row = 0; row < engine->contacts().count(); ++row) {
            QStringList f = engine->contacts().at(row).record.range(1, BuddyRecord::MaxFields);
            f[0] = QStringLiteral("AVAIL");
            engine->contacts().setRecord(row, BuddyRecord::Join(f, 2));
        }
        engine->ArrangeBuddys();
        settle();
    }
    ~Messenger() {
        closeConversations();
        engine->StopZor();
        host.reset();
        ZorSockLink::reset();
        platform::resetSettings();
    }

    ZorXQEN::DesktopXQENWindows& desktop() { return dynamic_cast<ZorXQEN::DesktopXQENWindows&>(engine->windows()); }
    ZorXQEN::MsgForm* conversation(const QString& email) {
        const int slot = engine->IsMSendOpen(email);
        return slot > 0 ? desktop().msgForm(slot) : nullptr;
    }
    void openConversations(int count) {
        for (int i = 0; i < count; ++i) engine->ShowSendMessageForm(address(i), i < Contacts ? QString() : nick(i), QString());
        settle();
    }
    void closeConversations() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ZorXQEN::MsgForm*>(w)) f->close();
        settle();
    }
    // Nothing waiting, and the rows sorted again as after a quiet time.
    void clearQueues() {
        for (int row = 0; row < engine->contacts().count(); ++row) engine->contacts().setQueue(row, {});
        engine->SortBuddyGroups();
    }
    // The lines handed to the link as they would arrive from the server, `perRead` lines a read; the event
    // loop turns after each read. `after(turned)` runs after each line and after each turn.
    static void receive(const QString& lines, int perRead, const std::function<void(bool turned)>& after = {}) {
        frmZorSock& frm = *ZorSockLink::instance().window();
        const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
        LineCutter cutter;
        const QStringList all = cutter.feed(lines);
        for (qsizetype i = 0; i < all.size(); ++i) {
            frm.DoTheDataIn(all[i], server);
            if (after) after(false);
            if ((i + 1) % perRead != 0) continue;
            QCoreApplication::processEvents();
            if (after) after(true);
        }
    }
};

// Made on first use; main lets it go before the application, as its windows are widgets.
std::unique_ptr<Messenger> theMessenger;
Messenger& messenger() {
    if (!theMessenger) theMessenger = std::make_unique<Messenger>();
    return *theMessenger;
}

struct Figure {
    double seconds = 0;
    double rate = 0;
};
Figure shown, shownFloor, queued, queuedFloor;
int listWrites = 0, turns = 0;
long windowsKiB = 0, boxesKiB = 0;
struct Round {
    long openKiB, closedKiB;
    int liveWindows, liveWidgets;
};
std::vector<Round> rounds;
int widgetsBefore = 0;

// 1. Each message into its sender's open conversation window.
void BM_BurstIntoConversations(benchmark::State& state) {
    Messenger& m = messenger();
    if (!m.ready) {
        state.SkipWithError("no log-on");
        return;
    }
    const QString lines = burst();
    double total = 0;
    for (auto _ : state) {
        m.closeConversations();
        m.openConversations(Contacts);
        const auto t0 = std::chrono::steady_clock::now();
        Messenger::receive(lines, Messages);
        settle();
        const double t = since(t0);
        state.SetIterationTime(t);
        total += t;
        // Every message in its window.
        int seen = 0;
        for (int c = 0; c < Contacts; ++c)
            if (ZorXQEN::MsgForm* f = m.conversation(address(c)))
                seen += int(f->txtDialog->toPlainText().count(u"bring the slides ("));
        if (seen != Messages) state.SkipWithError("not every message was shown");
    }
    shown = {total / double(state.iterations()), 0};
    state.counters["messages/s"] = benchmark::Counter(double(Messages) * double(state.iterations()),
                                                      benchmark::Counter::kIsRate);
    m.closeConversations();
}
BENCHMARK(BM_BurstIntoConversations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: the same texts appended into 50 bare text boxes on the screen.
void BM_BurstIntoTextBoxesFloor(benchmark::State& state) {
    std::vector<QString> texts;
    for (int m = 0; m < Messages; ++m) texts.push_back(text(m));
    double total = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<QTextEdit>> boxes;
        for (int c = 0; c < Contacts; ++c) {
            boxes.push_back(std::make_unique<QTextEdit>());
            boxes.back()->resize(400, 200);
            boxes.back()->show();
        }
        settle();
        const auto t0 = std::chrono::steady_clock::now();
        for (int m = 0; m < Messages; ++m) boxes[sender(m)]->append(texts[m]);
        settle();
        const double t = since(t0);
        state.SetIterationTime(t);
        total += t;
    }
    shownFloor = {total / double(state.iterations()), 0};
}
BENCHMARK(BM_BurstIntoTextBoxesFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// 2. The host window hidden: every message waits on its sender's row.
void BM_BurstQueuedWhileHidden(benchmark::State& state) {
    Messenger& m = messenger();
    if (!m.ready) {
        state.SkipWithError("no log-on");
        return;
    }
    const QString lines = burst();
    m.host->hide();
    double total = 0;
    for (auto _ : state) {
        m.clearQueues();
        settle();
        const auto t0 = std::chrono::steady_clock::now();
        Messenger::receive(lines, LinesPerRead);
        settle();
        const double t = since(t0);
        state.SetIterationTime(t);
        total += t;
        int waiting = 0;
        for (const ContactList::Contact& c : m.engine->contacts().contacts()) waiting += int(c.queue.size());
        if (waiting != Messages) state.SkipWithError("not every message was queued");
    }
    queued = {total / double(state.iterations()), double(Messages) * double(state.iterations()) / total};
    state.counters["lines/s"] = benchmark::Counter(double(Messages) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);

    // The writes of the contact list in one more burst: the stored list is read after every line and every
    // turn of the event loop, and each change is a write.
    m.clearQueues();
    settle();
    platform::SettingsStore& store = platform::settings();
    const auto storedList = [&store] {
        const platform::SettingsStore::Section s = store.section("ZorXKLD", "Settings");
        QString all = s.get("NBuddys");
        for (int i = 0; i < Contacts; ++i) all += s.get("Buddy" + QString::number(i));
        return all;
    };
    QString last = storedList();
    listWrites = turns = 0;
    const auto look = [&] {
        const QString now = storedList();
        if (now != last) ++listWrites;
        last = now;
    };
    Messenger::receive(lines, LinesPerRead, [&](bool turned) {
        turns += turned;
        look();
    });
    settle();
    look();
    state.counters["list writes"] = listWrites;
    m.clearQueues();
    m.host->show();
    settle();
}
BENCHMARK(BM_BurstQueuedWhileHidden)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The floor: cut the lines into fields and keep each text on its sender's list.
void BM_QueueFloor(benchmark::State& state) {
    const QString lines = burst();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QHash<QString, QStringList> waiting;
        SplitLinesAndFields(lines, [&waiting](const auto& fields, std::size_t count) {
            if (count > 2 && fields[0] == u"BUDDYMSG") waiting[fields[2].toString().toLower()] << fields[1].toString();
        });
        benchmark::DoNotOptimize(waiting);
        const double t = since(t0);
        state.SetIterationTime(t);
        total += t;
    }
    queuedFloor = {total / double(state.iterations()), double(Messages) * double(state.iterations()) / total};
}
BENCHMARK(BM_QueueFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// 3. The resident memory of 100 conversation windows, and what three rounds of opening and closing leave.
void BM_ConversationWindowsMemory(benchmark::State& state) {
    Messenger& m = messenger();
    if (!m.ready) {
        state.SkipWithError("no log-on");
        return;
    }
    for (auto _ : state) {
        m.closeConversations();
        widgetsBefore = int(QApplication::allWidgets().size());
        rounds.clear();
        const long before = trimmedResidentKiB();
        for (int r = 0; r < 3; ++r) {
            m.openConversations(Windows);
            const long open = trimmedResidentKiB();
            if (r == 0) windowsKiB = open - before;
            m.closeConversations();
            int live = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<ZorXQEN::MsgForm*>(w)) ++live;
            rounds.push_back({open, trimmedResidentKiB(), live, int(QApplication::allWidgets().size())});
        }
    }
    state.counters["KiB"] = double(windowsKiB);
}
BENCHMARK(BM_ConversationWindowsMemory)->Iterations(1);

// The floor: 100 bare text boxes on the screen.
void BM_TextBoxesMemoryFloor(benchmark::State& state) {
    for (auto _ : state) {
        const long before = trimmedResidentKiB();
        std::vector<std::unique_ptr<QTextEdit>> boxes;
        for (int i = 0; i < Windows; ++i) {
            boxes.push_back(std::make_unique<QTextEdit>());
            boxes.back()->resize(428, 269);   // the conversation window's size
            boxes.back()->show();
        }
        settle();
        boxesKiB = trimmedResidentKiB() - before;
    }
    state.counters["KiB"] = double(boxesKiB);
}
BENCHMARK(BM_TextBoxesMemoryFloor)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The screenless platform says so at every window brought forward; the figures are not the terminal's.
    static const QtMessageHandler printed = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if (!text.contains(u"does not support raise()")) printed(type, where, text);
    });
    QApplication app(argc, argv);
    // 127.0.0.1 means "no network" to the messenger; loopback answers on all of 127/8.
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    theMessenger.reset();
    if (shown.seconds > 0 && shownFloor.seconds > 0)
        std::printf("1,000 messages into 50 conversation windows: %.1f ms; 50 bare text boxes (floor): %.1f ms; "
                    "ratio %.2f\n",
                    shown.seconds * 1e3, shownFloor.seconds * 1e3, shown.seconds / shownFloor.seconds);
    if (queued.seconds > 0 && queuedFloor.seconds > 0)
        std::printf("1,000 messages queued, host hidden: %.0f lines/s; floor %.0f lines/s; ratio %.1f; contact list "
                    "written %d times in %d turns of the event loop\n",
                    queued.rate, queuedFloor.rate, queuedFloor.rate / queued.rate, listWrites, turns);
    if (!rounds.empty()) {
        std::printf("100 conversation windows: %ld KiB; 100 bare text boxes (floor): %ld KiB; ratio %.2f\n", windowsKiB,
                    boxesKiB, boxesKiB > 0 ? double(windowsKiB) / double(boxesKiB) : 0.0);
        for (std::size_t r = 0; r < rounds.size(); ++r)
            std::printf("round %zu: RSS open %ld KiB, closed %ld KiB; conversation windows left %d, widgets %d "
                        "(before %d)\n",
                        r + 1, rounds[r].openKiB, rounds[r].closedKiB, rounds[r].liveWindows, rounds[r].liveWidgets,
                        widgetsBefore);
    }
    return 0;
}
