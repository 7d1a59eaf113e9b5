// A search that finds 10,000 members: the LOOKUP rows through the link's receive path into the engine, which shows
// them in the result window, sorted by address. Against the least a program must do with the same rows: append them
// to a bare grid and sort it the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "AddPersonForm.h"
#include "DesktopXQENWindows.h"
#include "LoggedOnLink.h"
#include "LookUpForm.h"
#include "RateKeeper.h"
#include "ZorEngine.h"
#include "ZorSockLink.h"
#include "clsFromZorSock.h"
#include "frmZorSock.h"
#include "platform/ZorSGrid.h"

namespace {

constexpr int Matches = 10000;

// Addresses in no order, so that the sort has work to do.
QString address(int n) { return "m" + QString::number((n * 7919) % Matches) + "@example.org"; }

QStringList lookUpLines() {
    QStringList lines;
    lines.reserve(Matches);
    for (int n = 1; n <= Matches; ++n)
        lines << QString("LOOKUP|OK|x|%1|%2|%3|First%1|Last%1|nick%1|Austin|TX|USA|Acme|x|||")
                     .arg(n)
                     .arg(Matches)
                     .arg(address(n));
    return lines;
}

void BM_LookUpFill(benchmark::State& state) {
    LoggedOnLink l;
    ZorEngine control;
    ZorXQEN::DesktopXQENWindows windows(control);
    control.setWindows(&windows);
    QObject::connect(&l.engine, &clsFromZorSock::RcvdLookUpResults, &control,
                     &ZorEngine::ZorReceiver_RcvdLookUpResults);
    const QStringList lines = lookUpLines();
    frmZorSock& frm = *ZorSockLink::instance().window();
    const LineSource server{LineSource::ServerTCP, "127.0.0.1", 1961};
    const auto fill = [&] {
        for (const QString& line : lines) frm.DoTheDataIn(line, server);
        QApplication::processEvents();   // the window painted once
    };
    // A search under way in the search window: the answer counts only while one waits for it.
    const auto search = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the last search's window goes
        windows.ShowAddPersonForm(false);
        ZorXQEN::AddPersonForm* f = windows.addPersonForm();
        f->NickNameBox->setText("nick");
        f->optNick_Click();
        f->NextBtn_Click();
    };
    search();
    fill();   // the warm-up makes the result window
    for (auto _ : state) {
        state.PauseTiming();
        search();
        state.ResumeTiming();
        fill();
        const ZorXQEN::LookUpForm* f = windows.lookUpForm();
        if (!f || !f->isVisible() || f->ZorSGrid1->Rows() != Matches ||
            f->ZorSGrid1->CellText(1, 1) != "m0@example.org") {
            state.SkipWithError("the results are not in, sorted");
            break;
        }
    }
    state.counters["rows/s"] = benchmark::Counter(double(Matches) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LookUpFill)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

// The floor: the same rows' cells appended to a bare, shown grid and sorted on the address as the window sorts.
void BM_LookUpFillFloor(benchmark::State& state) {
    QList<QStringList> rows;
    rows.reserve(Matches);
    for (int n = 1; n <= Matches; ++n)
        rows << QStringList{address(n), "nick" + QString::number(n), "First" + QString::number(n),
                            "Last" + QString::number(n), "Austin, TX", "USA", "Acme"};
    platform::ZorSGrid grid;
    for (const char* c : {"Email Address", "Nick Name", "First Name", "Last Name", "City, State", "Country", "Affiliate"})
        grid.AddColumn(c, c);
    grid.AddSortKey(1, platform::ZorSGrid::SortAscending, platform::ZorSGrid::SortDateTimeText);
    grid.show();
    const auto fill = [&] {
        grid.ClearRows();
        grid.AppendRows(rows);
        grid.Refresh();
        QApplication::processEvents();
    };
    fill();
    for (auto _ : state) {
        fill();
        if (grid.Rows() != Matches || grid.CellText(1, 1) != "m0@example.org") {
            state.SkipWithError("not sorted");
            break;
        }
    }
    state.counters["rows/s"] = benchmark::Counter(double(Matches) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LookUpFillFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateKeeper rates("rows/s");
    benchmark::RunSpecifiedBenchmarks(&rates);
    rates.PrintRatio("BM_LookUpFill", "BM_LookUpFillFloor", "look-up fill/floor",
                     "the time per row through the link into the shown, sorted results over the bare grid's, medians");
    return 0;
}
