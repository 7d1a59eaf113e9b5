// The users page filled with 100,000 end users: the reply lines through the link control's parser, its users
// event and the page's fill into the grid, with the event loop turning between slices. Against the least a
// program must do with the same lines: cut them into fields and append the cells to a bare table model.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

#include "FloorSplit.h"
#include "NoCfxWindows.h"
#include "RateKeeper.h"
#include "ZorCFX_MDI/GridFill.h"
#include "ZorCFX_MDI/ZorCfxAppWindows.h"
#include "ZorCFX_MDI/frmMDI.h"
#include "ZorCFX_MDI/frmMain.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "platform/Wait.h"
#include "platform/ZorSGrid.h"

namespace {

constexpr int Users = 100000;

class NoBoxes : public ZorCfxAppWindows {
public:
    void ShowNote(const QString&, const QString&, Icon) override {}
    void ShowNoteThen(const QString&, const QString&, Icon, std::function<void()> closed) override {
        if (closed) closed();
    }
    void Ask(const QString&, const QString&, std::function<void(bool)> answer) override {
        if (answer) answer(false);
    }
};

QStringList userLines() {
    QStringList lines;
    lines.reserve(Users);
    for (int n = 1; n <= Users; ++n)
        lines << QString("USERS|%1|%2|user%2@acme.com|First%2|Last%2|nick%2|pw%2|5/01/2024|SALES,EAST|")
                     .arg(Users)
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

double totalSeconds = 0;
double longestSliceMs = 0;
double peakMB = 0;   // after the page's fills, before the floor runs
double parseSeconds = 0;   // the rows before the last through the parser
double sortSeconds = 0;    // one sort of the full grid on the nickname, as the fill ends with

double peakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_UsersPageFill(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("ZOR_HOME", home.path().toUtf8());
    modZorCfxCtl::reset();
    frmMDI mdi(std::make_shared<NoBoxes>(), std::make_shared<NoCfxWindows>());
    mdi.MDIForm_Load(QSize(1280, 1024));   // the load gives the users grid its columns
    frmMain& main = *mdi.Main;
    const QStringList lines = userLines();
    double longest = 0;
    for (auto _ : state) {
        main.ClearUsersGrid();
        QElapsedTimer total;
        total.start();
        for (int i = 0; i < Users - 1; ++i) mdi.ZorCfx1->DoTheDataIn(lines[i]);
        parseSeconds = total.nsecsElapsed() / 1e9;
        // From the last row on the window's turns are watched: the widest gap between two is the longest slice.
        QElapsedTimer gap;
        gap.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, double(gap.restart())); });
        tick.start(0);
        mdi.ZorCfx1->DoTheDataIn(lines.last());
        platform::DoEventsUntil([&] { return !main.UsersFill->Running(); }, 600000);
        longest = std::max(longest, double(gap.elapsed()));
        tick.stop();
        totalSeconds = total.nsecsElapsed() / 1e9;
        if (main.ZorSGrid1->Rows() != Users) state.SkipWithError("the grid is not full");
    }
    longestSliceMs = longest;
    QElapsedTimer sort;
    sort.start();
    main.ZorSGrid1->Refresh();
    sortSeconds = sort.nsecsElapsed() / 1e9;
    peakMB = peakMemoryMB();
    state.counters["rows/s"] = benchmark::Counter(double(Users) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UsersPageFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UsersFillFloor(benchmark::State& state) {
    QString text;
    for (const QString& l : userLines()) text += l + u'\n';
    BareModel model;
    for (auto _ : state) {
        model.clear();
        QList<QStringList> rows;
        rows.reserve(Users);
        SplitLinesAndFields(text, [&rows](const auto& f, std::size_t count) {
            if (count < 11) return;
            rows << QStringList{f[3].toString(), f[6].toString(), f[4].toString(), f[5].toString(),
                                QStringLiteral("********"), f[8].toString(), f[9].toString()};
        });
        model.append(std::move(rows));
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows/s"] = benchmark::Counter(double(Users) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UsersFillFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper reporter("rows/s");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("users page: %d rows, last fill %.2f s, longest slice %.1f ms, peak memory %.1f MB\n", Users,
                totalSeconds, longestSliceMs, peakMB);
    std::printf("of which: parser %.2f s; one sort of the full grid %.2f s\n", parseSeconds, sortSeconds);
    reporter.PrintRatio("BM_UsersPageFill", "BM_UsersFillFloor", "fill/floor",
                        "the page's time per row over the floor's");
    return 0;
}
