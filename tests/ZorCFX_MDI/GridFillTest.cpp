/*
 * Pours lists into a grid slice by slice and watches the callbacks, the row count and the cells.
 * Start writes the first slice before it returns and leaves the rest to the event loop, so the
 * tests wait wherever a fill must go on. Rows and columns count from 1, and so does the number
 * given to the row maker.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "TestWait.h"
#include "ZorCFX_MDI/GridFill.h"
#include "platform/ZorSGrid.h"

namespace {

class GridFillTest : public ::testing::Test {
protected:
    GridFillTest() {
        grid.AddColumn("A", "A");
        grid.AddColumn("B", "B");
    }
    static QStringList row(int i) { return {QString::number(i), "name" + QString::number(i)}; }

    platform::ZorSGrid grid;
    // Declared after the grid it points to, so it is destroyed first.
    GridFill fill{&grid};
};

TEST_F(GridFillTest, FillsEveryRowInSlicesAndLetsTheWindowBreathe) {
    // Two full slices and a rest of 7, so the last progress report is the count itself and not a
    // multiple of SliceRows.
    const int count = GridFill::SliceRows * 2 + 7;
    QList<int> progress;
    bool finished = false;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    fill.Start(count, row, [&](int done, int) { progress << done; }, [&] { finished = true; });
    ASSERT_TRUE(zortest::waitFor([&] { return finished; }));
    EXPECT_EQ(progress, (QList<int>{GridFill::SliceRows, GridFill::SliceRows * 2, count}));
    EXPECT_GT(ticks, 0);   // the event loop turned between slices
    ASSERT_EQ(grid.Rows(), count);
    EXPECT_EQ(grid.CellText(1, 2), "name1");
    EXPECT_EQ(grid.CellText(count, 1), QString::number(count));
}

TEST_F(GridFillTest, ANewFillCancelsTheOneRunningAndStartsFromAnEmptyGrid) {
    bool firstFinished = false;
    bool secondFinished = false;
    // Three slices long, so it is still running when the second Start comes.
    fill.Start(GridFill::SliceRows * 3, row, {}, [&] { firstFinished = true; });
    EXPECT_TRUE(fill.Running());
    fill.Start(3, [](int i) { return QStringList{"x" + QString::number(i), ""}; }, {},
               [&] { secondFinished = true; });
    ASSERT_TRUE(zortest::waitFor([&] { return secondFinished; }));
    // The condition never holds, so this waits its full time and gives a left-over slice of the
    // first fill the chance to show up.
    zortest::waitFor([] { return false; }, 50);
    EXPECT_FALSE(firstFinished);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.CellText(3, 1), "x3");
}

TEST_F(GridFillTest, AnEmptyListClearsTheGridAndFinishesAtOnce) {
    grid.AddRow();
    bool finished = false;
    fill.Start(0, row, {}, [&] { finished = true; });
    // Checked without a wait: with no rows the finish callback runs inside Start.
    EXPECT_TRUE(finished);
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_FALSE(fill.Running());
}

TEST_F(GridFillTest, ACancelledFillKeepsItsRowsAndNeverFinishes) {
    bool finished = false;
    fill.Start(GridFill::SliceRows * 2, row, {}, [&] { finished = true; });
    fill.Cancel();
    zortest::waitFor([] { return false; }, 50);
    EXPECT_FALSE(finished);
    // Exactly the slice that Start wrote itself.
    EXPECT_EQ(grid.Rows(), GridFill::SliceRows);
}

}  // namespace

// The percentage is rounded to a whole number and left out when it comes to 0.
TEST(GridFillProgress, ShowsTheRowsDoneOfTheCountWithAWholePercentage) {
    // 1 of 1000 is 0.1%, which rounds to 0, so only the sign is left; 5 of 1000 is 0.5% and rounds
    // up to 1; 2 of 3 is 66.7% and gives 67.
    const struct {
        int done, count;
        const char* text;
    } cases[] = {
        {1, 1000, "Retrieving 1 of 1000 (%)"},
        {5, 1000, "Retrieving 5 of 1000 (1%)"},
        {1, 3, "Retrieving 1 of 3 (33%)"},
        {2, 3, "Retrieving 2 of 3 (67%)"},
        {3, 3, "Retrieving 3 of 3 (100%)"},
    };
    for (const auto& c : cases) EXPECT_EQ(GridFill::ProgressText(c.done, c.count), c.text);
}
