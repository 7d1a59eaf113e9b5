// The users page filled with 100,000 end users, and the message search's results with 100,000 messages: the reply
// lines through the link control's parser, its event and the window's fill into the grid (and, for the users, the
// closing sort), with the event loop turning between slices. Against the least a program must do with the same
// lines: cut them into fields and append the cells to a bare table model.
//
// Like for like: each case runs in fresh child processes of its own (three; the fastest counts), and in each five
// times over, each time one untimed fill (the warm-up, from a fresh heap the first time) and then one timed fill,
// which clears the warm-up's rows and fills again; the median of the five counts. So no case runs in memory another
// case left behind (a floor run after the page found the page's freed memory and looked three times faster than
// alone), the order of the cases changes nothing, and the page and its floor start each timed fill from the same
// kind of heap. The longest slice and the memory added are the worst of all the fills, warm-ups among them.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ctime>
#include <ostream>
#include <regex>
#include <string>
#include <unistd.h>

#include "FloorSplit.h"
#include "ResidentMemory.h"
#include "FreshProcess.h"
#include "NoAppBoxes.h"
#include "NoCfxWindows.h"
#include "RateKeeper.h"
#include "ZorCFX_MDI/GridFill.h"
#include "ZorCFX_MDI/frmMDI.h"
#include "ZorCFX_MDI/frmMain.h"
#include "ZorCFX_MDI/frmSysLog.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "platform/Wait.h"
#include "platform/ZorSGrid.h"

namespace {

constexpr int Users = 100000;

QStringList userLines() {
    QStringList lines;
    lines.reserve(Users);
    for (int n = 1; n <= Users; ++n)
        lines << QString("USERS|%1|%2|user%2@acme.com|First%2|Last%2|nick%2|pw%2|5/01/2024|SALES,EAST|")
                     .arg(Users)
                     .arg(n);
    return lines;
}

constexpr int Messages = 100000;

QStringList searchLines() {
    QStringList lines;
    lines.reserve(Messages);
    for (int n = 1; n <= Messages; ++n)
        lines << QString("MSGSRCH|%1|%2|user%2@acme.com|User %2|boss@acme.com|6/01/2024|6/01/2024 3:07 PM|"
                         "See you at three, bring the slides|")
                     .arg(Messages)
                     .arg(n);
    return lines;
}

// A table model with nothing but rows of texts.
class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(rows_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& i, int role) const override {
        return role == Qt::DisplayRole ? QVariant(rows_[i.row()].value(i.column())) : QVariant();
    }
    void append(QList<QStringList>&& rows) {
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
        rows_ += std::move(rows);
        endInsertRows();
    }
    void clear() {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }

private:
    QList<QStringList> rows_;
};

struct Figures {
    double totalSeconds = 0;
    double longestSliceMs = 0;
    double longestSliceCpuMs = 0;   // the same slice's time on the processor: without other programs' turns
    double addedMB = 0;        // the peak memory the fills added
    double parseSeconds = 0;   // the rows before the last through the parser
};
Figures users, search;
double sortSeconds = 0;    // one sort of the full users grid on the nickname, as the fill ends with

// The time this thread has run, in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The resident memory now.
double residentMB() { return double(residentKiB()) / 1024.0; }

// Feeds the reply's lines to the control and turns the event loop until `done`: the widest gap between two turns
// from the last line on is the longest slice.
void feed(frmMDI& mdi, const QStringList& lines, const std::function<bool()>& done, Figures& f) {
    const double before = residentMB();
    double peak = before;
    QElapsedTimer total;
    total.start();
    for (qsizetype i = 0; i < lines.size() - 1; ++i) mdi.ZorCfx1->DoTheDataIn(lines[i]);
    f.parseSeconds = total.nsecsElapsed() / 1e9;
    peak = std::max(peak, residentMB());
    double longest = 0;
    double longestCpu = 0;
    QElapsedTimer gap;
    gap.start();
    double cpuAt = threadCpuMs();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double wall = double(gap.nsecsElapsed()) / 1e6;
        const double cpu = threadCpuMs() - cpuAt;
        if (wall > longest) {
            longest = wall;
            longestCpu = cpu;
        }
        peak = std::max(peak, residentMB());
        gap.restart();
        cpuAt = threadCpuMs();
    });
    // Every millisecond rather than at every turn: a timer of 0 would keep this thread busy, its time counted as the
    // page's, all the while the worker sorts.
    tick.start(1);
    mdi.ZorCfx1->DoTheDataIn(lines.last());
    platform::DoEventsUntil(done, 600000);
    if (const double wall = double(gap.nsecsElapsed()) / 1e6; wall > longest) {
        longest = wall;
        longestCpu = threadCpuMs() - cpuAt;
    }
    tick.stop();
    f.totalSeconds = total.nsecsElapsed() / 1e9;
    if (longest > f.longestSliceMs) {
        f.longestSliceMs = longest;
        f.longestSliceCpuMs = longestCpu;
    }
    // Memory freed by a run stays with the process for the next, so the first run's figure is the one that counts.
    f.addedMB = std::max(f.addedMB, peak - before);
}

std::unique_ptr<frmMDI> loadedProgram() {
    static QTemporaryDir home;
    qputenv("ZOR_HOME", home.path().toUtf8());
    modZorCfxCtl::reset();
    auto mdi = std::make_unique<frmMDI>(std::make_shared<NoAppBoxes>(), std::make_shared<NoCfxWindows>());
    mdi->MDIForm_Load(QSize(1280, 1024));   // the load gives the grids their columns
    return mdi;
}

void BM_UsersPageFill(benchmark::State& state) {
    const QStringList lines = userLines();
    std::unique_ptr<frmMDI> mdi = loadedProgram();
    frmMain& main = *mdi->Main;
    const auto fill = [&] {
        main.ClearUsersGrid();
        feed(*mdi, lines, [&] { return !main.UsersFill->Running() && !main.ZorSGrid1->Sorting(); }, users);
    };
    fill();   // the warm-up every case has
    for (auto _ : state) {
        fill();
        if (main.ZorSGrid1->Rows() != Users) state.SkipWithError("the grid is not full");
    }
    QElapsedTimer sort;
    sort.start();
    main.ZorSGrid1->Refresh();
    platform::DoEventsUntil([&] { return !main.ZorSGrid1->Sorting(); }, 600000);
    sortSeconds = sort.nsecsElapsed() / 1e9;
    state.counters["rows/s"] = benchmark::Counter(double(Users) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UsersPageFill)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_MessageSearchFill(benchmark::State& state) {
    const QStringList lines = searchLines();
    std::unique_ptr<frmMDI> mdi = loadedProgram();
    auto* window = static_cast<frmSysLog*>(mdi->SysLogForm);
    const auto fill = [&] {
        window->Fill->Clear();
        feed(*mdi, lines, [&] { return !window->Fill->Running(); }, search);
    };
    fill();
    for (auto _ : state) {
        fill();
        if (window->ZorSGrid1->Rows() != Messages) state.SkipWithError("the grid is not full");
    }
    state.counters["rows/s"] = benchmark::Counter(double(Messages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MessageSearchFill)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_UsersFillFloor(benchmark::State& state) {
    QString text;
    for (const QString& l : userLines()) text += l + u'\n';
    BareModel model;
    const auto fill = [&] {
        model.clear();
        QList<QStringList> rows;
        rows.reserve(Users);
        SplitLinesAndFields(text, [&rows](const auto& f, std::size_t count) {
            if (count < 11) return;
            rows << QStringList{f[3].toString(), f[6].toString(), f[4].toString(), f[5].toString(),
                                QStringLiteral("********"), f[8].toString(), f[9].toString()};
        });
        model.append(std::move(rows));
    };
    fill();
    for (auto _ : state) {
        fill();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows/s"] = benchmark::Counter(double(Users) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UsersFillFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_MessageSearchFloor(benchmark::State& state) {
    QString text;
    for (const QString& l : searchLines()) text += l + u'\n';
    BareModel model;
    const auto fill = [&] {
        model.clear();
        QList<QStringList> rows;
        rows.reserve(Messages);
        SplitLinesAndFields(text, [&rows](const auto& f, std::size_t count) {
            if (count < 10) return;
            QString sender;
            sender.reserve(f[4].size() + f[3].size() + 2);
            sender += f[4];
            sender += u'<';
            sender += f[3];
            sender += u'>';
            rows << QStringList{sender, f[5].toString(), f[7].toString(), f[8].toString()};
        });
        model.append(std::move(rows));
    };
    fill();
    for (auto _ : state) {
        fill();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows/s"] = benchmark::Counter(double(Messages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MessageSearchFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

// What a case's child process hands back.
// Each case runs in this many fresh processes; the fastest counts. One process can be slowed throughout by the
// machine's other work (the floor alone reads 4.5 ms in one and 9 ms in the next), and the page and its floor
// should not be compared across such a difference.
constexpr int Processes = 3;

struct CaseResults {
    bool ran = false;
    double rate = 0;
    Figures users, search;
    double sortSeconds = 0;
};

// Of two processes' results for a case: the faster one's times, and the longest slice and the most memory of both
// (those figures are bounds, so the worse one counts).
CaseResults keepBest(const CaseResults& a, const CaseResults& b) {
    if (!a.ran) return b;
    CaseResults r = b.rate > a.rate ? b : a;
    for (auto figures : {&CaseResults::users, &CaseResults::search}) {
        const Figures& x = a.*figures;
        const Figures& y = b.*figures;
        Figures& out = r.*figures;
        const Figures& slower = x.longestSliceMs >= y.longestSliceMs ? x : y;
        out.longestSliceMs = slower.longestSliceMs;
        out.longestSliceCpuMs = slower.longestSliceCpuMs;
        out.addedMB = std::max(x.addedMB, y.addedMB);
    }
    return r;
}

// The cases' rows under one table: the context and the column heads only with the first case.
class OneTable : public RateKeeper {
public:
    OneTable(bool first) : RateKeeper("rows/s"), first_(first) {}
    bool ReportContext(const Context& context) override {
        std::ostream& errors = GetErrorStream();
        std::ostream none(nullptr);
        if (!first_) SetErrorStream(&none);
        const bool ok = RateKeeper::ReportContext(context);
        SetErrorStream(&errors);
        name_field_width_ = 52;   // the longest name with its repetitions and aggregate
        return ok;
    }

protected:
    void PrintHeader(const Run& run) override {
        if (first_) RateKeeper::PrintHeader(run);
    }

private:
    bool first_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Each case's child process ends without tidying up: the folders it makes go inside one removed at the end.
    const QTemporaryDir scratch;
    qputenv("TMPDIR", scratch.path().toUtf8());
    const std::string filter = benchmark::GetBenchmarkFilter();
    const std::regex wanted(filter.empty() || filter == "all" ? "." : filter);
    RateKeeper rates("rows/s");
    bool first = true;
    for (const char* name : {"BM_UsersPageFill", "BM_UsersFillFloor", "BM_MessageSearchFill", "BM_MessageSearchFloor"}) {
        if (!std::regex_search(name, wanted)) continue;
        CaseResults best;
        for (int process = 0; process < Processes; ++process) {
            CaseResults got;
            const bool ok = RunInFreshProcess<CaseResults>(
                [&] {
                    QApplication app(argc, argv);
                    OneTable reporter(first);
                    CaseResults r;
                    r.ran = benchmark::RunSpecifiedBenchmarks(&reporter, std::string("^") + name + "/") > 0;
                    if (const auto rate = reporter.linesPerSecond.find(name); rate != reporter.linesPerSecond.end())
                        r.rate = rate->second;
                    r.users = users;
                    r.search = search;
                    r.sortSeconds = sortSeconds;
                    return r;
                },
                got);
            if (!ok || !got.ran) {
                std::printf("%s did not run to its end\n", name);
                continue;
            }
            first = false;
            best = keepBest(best, got);
        }
        if (!best.ran) continue;
        rates.linesPerSecond[name] = best.rate;
        if (std::string(name) == "BM_UsersPageFill") {
            users = best.users;
            sortSeconds = best.sortSeconds;
        }
        if (std::string(name) == "BM_MessageSearchFill") search = best.search;
    }
    std::printf("users page: %d rows, last fill %.2f s, longest slice %.1f ms (%.1f ms of it on the processor), memory "
                "the fill added %.1f MB\n",
                Users, users.totalSeconds, users.longestSliceMs, users.longestSliceCpuMs, users.addedMB);
    std::printf("of which: parser %.2f s; one sort of the full grid %.2f s\n", users.parseSeconds, sortSeconds);
    std::printf("message search: %d rows, last fill %.2f s, longest slice %.1f ms (%.1f ms of it on the processor), "
                "memory the fill added %.1f MB\n",
                Messages, search.totalSeconds, search.longestSliceMs, search.longestSliceCpuMs, search.addedMB);
    for (const auto& [name, rate] : rates.linesPerSecond)
        if (rate > 0) {
            const int rows = name.find("MessageSearch") != std::string::npos ? Messages : Users;
            std::printf("%s: %.1f ms per fill on the program's thread\n", name.c_str(), rows / rate * 1e3);
        }
    rates.PrintRatio("BM_UsersPageFill", "BM_UsersFillFloor", "users fill/floor",
                     "the page's time per row over the floor's, each the best of three fresh processes' medians");
    rates.PrintRatio("BM_MessageSearchFill", "BM_MessageSearchFloor", "search fill/floor",
                     "the window's time per row over the floor's, each the best of three fresh processes' medians");
    return 0;
}
