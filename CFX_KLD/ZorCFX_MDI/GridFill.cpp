/*
 * Adds a list's rows to a grid slice by slice, with a zero timer queueing each slice after the
 * first. Start wraps its row function for StartRows, which empties the grid and runs the first
 * slice before it returns. Each fill gets its own run number, so a slice still queued for a
 * cancelled or replaced fill stops at the first check in nextSlice.
 */
#include "GridFill.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/ZorSGrid.h"

GridFill::GridFill(platform::ZorSGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

void GridFill::Start(int count, RowAt rowAt, Progress progress, Finished finished) {
    StartRows(
        count, [rowAt = std::move(rowAt)](int i, platform::ZorSGridRows& out) { out.addRow(rowAt(i)); },
        std::move(progress), std::move(finished));
}

void GridFill::StartRows(int count, RowInto rowInto, Progress progress, Finished finished) {
    Clear();
    running_ = true;
    count_ = std::max(0, count);
    done_ = 0;
    rowInto_ = std::move(rowInto);
    progress_ = std::move(progress);
    finished_ = std::move(finished);
    if (grid_) grid_->ReserveRows(count_);
    nextSlice(++run_);
}

QString GridFill::ProgressText(int done, int count) {
    // Adding 0.5 rounds to the nearest whole: 2 of 3 gives 67, while 1 of 300 gives 0 and shows as
    // "(%)".
    const int percent = count > 0 ? int(100.0 * done / count + 0.5) : 0;
    return QStringLiteral("Retrieving %1 of %2 (%3%)")
        .arg(done)
        .arg(count)
        .arg(percent == 0 ? QString() : QString::number(percent));
}

void GridFill::Cancel() {
    if (!running_) return;
    running_ = false;
    ++run_;
    rowInto_ = {};   // and what it holds, a reply's rows among it
    finished_ = {};
}

void GridFill::Clear() {
    Cancel();
    if (grid_) grid_->ClearRows();
}

void GridFill::nextSlice(quint64 run) {
    if (run != run_ || !running_) return;
    if (!grid_) {
        running_ = false;
        return;
    }
    // With 4500 rows the slices end at 2000, 4000 and 4500.
    const int end = std::min(count_, done_ + SliceRows);
    platform::ZorSGridRows rows;
    rows.reserve(end - done_);
    for (int i = done_ + 1; i <= end; ++i) rowInto_(i, rows);
    grid_->AppendRows(std::move(rows));
    done_ = end;
    if (progress_) progress_(done_, count_);
    if (run != run_) return;   // the progress step started another fill
    if (done_ < count_) {
        QTimer::singleShot(0, this, [this, run] { nextSlice(run); });
        return;
    }
    running_ = false;
    rowInto_ = {};
    // Moved out before the call, because finished() may start a new fill that stores its own
    // function here.
    const Finished finished = std::exchange(finished_, {});
    if (finished) finished();
}
