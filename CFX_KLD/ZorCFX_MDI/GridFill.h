#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/ZorSGridRows.h"

namespace platform {
class ZorSGrid;
}

// Fills a grid from a reply's rows in slices, letting the window handle its events between slices, so that a list
// of any length neither freezes the window nor waits a fixed time per row. A new fill of the same grid (a second
// reply, "Refresh" pressed again) cancels the one running and starts from an empty grid.
class GridFill : public QObject {
    Q_OBJECT
public:
    static constexpr int SliceRows = 2000;   // rows added between two turns of the event loop

    // `rowAt(i)` gives the cells of row i (1 to count); `progress(done, count)` runs after each slice;
    // `finished()` runs once the last row is in (not for a cancelled fill).
    using RowAt = std::function<QStringList(int row)>;
    // For a large list: writes row i (1 to count) into `out` (ZorSGridRows::addRow), without a list per row.
    using RowInto = std::function<void(int row, platform::ZorSGridRows& out)>;
    using Progress = std::function<void(int done, int count)>;
    using Finished = std::function<void()>;

    explicit GridFill(platform::ZorSGrid* grid, QObject* parent = nullptr);

    // Clears the grid and starts filling it with `count` rows.
    void Start(int count, RowAt rowAt, Progress progress = {}, Finished finished = {});
    void StartRows(int count, RowInto rowInto, Progress progress = {}, Finished finished = {});
    // Stops a fill that runs; the rows added so far stay.
    void Cancel();
    // Stops a fill that runs and empties the grid ("Clear", a new request).
    void Clear();
    bool Running() const { return running_; }

    // "Retrieving 5 of 10 (50%)": the progress text of a list from the server, its percentage whole and without
    // leading zeros (none for 0).
    static QString ProgressText(int done, int count);

private:
    void nextSlice(quint64 run);

    QPointer<platform::ZorSGrid> grid_;
    bool running_ = false;
    quint64 run_ = 0;   // the fill that runs; a slice of an older one does nothing
    int count_ = 0;
    int done_ = 0;
    RowInto rowInto_;
    Progress progress_;
    Finished finished_;
};
