#include "platform/ZorSGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QMouseEvent>

#include "QtPrinters.h"
#include "platform/ZorSGridRows.h"

using platform::ZorSGrid;

namespace {

class ZorSGridTest : public ::testing::Test {
protected:
    ZorSGrid grid;

    void SetUp() override {
        grid.setRedraw(false);
        grid.AddColumn("Email", "Registered Email Address", Qt::AlignLeft, 0, 150);
        grid.AddColumn("Nick", "Display Nick Name", Qt::AlignLeft, 0, 150);
        grid.setRedraw(true);
    }
    void fill(const QList<QStringList>& rows) {
        grid.ClearRows();
        grid.AppendRows(rows);
    }
    QStringList column(int c) const {
        QStringList out;
        for (int r = 1; r <= grid.Rows(); ++r) out << grid.CellText(r, c);
        return out;
    }
    // A press and a double click in the middle of a cell, as the mouse gives them.
    void doubleClick(int row, int column) {
        const QRect r = grid.visualRect(grid.model()->index(row - 1, column - 1));
        const QPointF at = r.center();
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &release);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &dbl);
    }
};

TEST_F(ZorSGridTest, RowsAndCellsAreNumberedFromOne) {
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.ColumnKey(2), "Nick");
    EXPECT_EQ(grid.ColumnIndex("email"), 1);
    EXPECT_EQ(grid.ColumnIndex("Other"), 0);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Registered Email Address");
    EXPECT_EQ(grid.columnWidth(1), 150);

    EXPECT_EQ(grid.AddRow(), 1);
    grid.setCellText(1, 1, "a@x.com");
    grid.setCellText(1, 2, "A");
    EXPECT_EQ(grid.AddRow(), 2);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.CellText(1, 1), "a@x.com");
    EXPECT_EQ(grid.CellText(1, 2), "A");
    EXPECT_EQ(grid.CellText(2, 1), "");   // a new row is empty

    // Out of range reads empty and writes nothing.
    for (auto [r, c] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 3}, {-1, -1}}) {
        grid.setCellText(r, c, "x");
        EXPECT_EQ(grid.CellText(r, c), "") << r << "," << c;
    }
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.model()->columnCount(), 2);
}

TEST_F(ZorSGridTest, RemovingARowMovesTheRowsBehindItUp) {
    fill({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    grid.RemoveRow(2);
    EXPECT_EQ(column(1), (QStringList{"a", "c"}));
    grid.RemoveRow(0);   // no such rows: nothing happens
    grid.RemoveRow(3);
    EXPECT_EQ(grid.Rows(), 2);
    grid.ClearRows();
    EXPECT_EQ(grid.Rows(), 0);
    EXPECT_EQ(grid.Cols(), 2);   // the columns stay
}

// A remembered row is taken while it still matches; after the rows have moved the first match is, and a row past
// the end or no match at all gives 0.
TEST_F(ZorSGridTest, FindsTheRememberedRowWhileItMatchesElseTheFirstMatch) {
    fill({{"a", "1"}, {"b", "2"}, {"a", "3"}});
    const auto isA = [this](int row) { return grid.CellText(row, 1) == "a"; };
    const struct {
        int hint, row;
    } cases[] = {{0, 1}, {3, 3}, {2, 1}, {4, 1}, {-1, 1}};
    for (const auto& c : cases) EXPECT_EQ(grid.FindRow(isA, c.hint), c.row) << c.hint;
    EXPECT_EQ(grid.FindRow([this](int row) { return grid.CellText(row, 1) == "z"; }, 2), 0);
}

TEST_F(ZorSGridTest, ABulkAppendInsertsAllRowsAtOnce) {
    grid.AddRow();
    int inserts = 0;
    QObject::connect(grid.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    QList<QStringList> rows;
    for (int i = 0; i < 500; ++i) rows << QStringList{QString("u%1@x.com").arg(i), "n", "extra cell dropped"};
    grid.AppendRows(rows);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(grid.Rows(), 501);
    EXPECT_EQ(grid.CellText(501, 1), "u499@x.com");
    EXPECT_EQ(grid.CellText(501, 3), "");
}

TEST_F(ZorSGridTest, ReadsMomentsForTheDateTimeSort) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1/2/2003", "12/1/2002", 1},             // by date, not by text
        {"9/30/2004", "10/1/2004", -1},
        {"3/05/2004", "3/5/2004", 0},
        {"1/1/99", "1/1/2001", -1},               // two-digit years
        {"2:05 PM", "11:59 AM", 1},               // times
        {"12:00 AM", "1:00 AM", -1},              // midnight is the start of the day
        {"12:30 p", "1:00 p", -1},                // the short "a/p" form
        {"13:05", "1:06 PM", -1},
        {"1/1/2004 11:00 PM", "1/1/2004 9:00 PM", 1},
        {"1/2/2004", "1/1/2004 11:59:59 PM", 1},
        {"apple", "Banana", -1},                  // text without regard to case
        {"ABC", "abc", 0},
        {"2/30/2004", "1/1/2004", 1},             // no such date: compared as text
        {"", "1/1/2004", -1},
        // Read as the pattern "date, then time, each with blanks around" reads it.
        {"  1/2/2004\t3:04 a.m.  ", "1/2/2004 3:05 AM", -1},
        {"1/2/20243:04", "1/2/2024 3:05", -1},    // a four-digit year runs straight into the time
        {"1/2/2412:30", "1/3/2024 0:00", -1},     // where four digits leave no time, two do: 1/2/24 12:30
        {"1/2/245", "1/2/2024", 1},               // three digits are no year: text
        {"123:45", "1:00", -1},                   // nor three digits an hour: text ("12" < "1:")
        {"1:2", "1:02", 1},                       // minutes have two digits: text
        {"1:02:3", "1:02", 1},                    // so do seconds: text
        {"11:00 pm x", "11:00 PM", 1},            // anything after the time: text
        {"0:30 PM", "11:00 PM", -1},              // no hour 0 with AM or PM: text ("0" < "1")
        {"23:59:59", "11:59:58 PM", 1},
    };
    for (const Case& c : cases) {
        const int got = ZorSGrid::CompareDateTimeText(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
        const int back = ZorSGrid::CompareDateTimeText(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST_F(ZorSGridTest, RefreshSortsByTheOneKey) {
    struct Case {
        int column, order, type;
        QStringList firstColumn;
    };
    const QList<QStringList> rows = {
        {"b", "10/2/2004"}, {"B", "9/30/2004"}, {"a", "1/1/2005"}, {"A", "9/30/2004"}};
    const Case cases[] = {
        {1, ZorSGrid::SortAscending, ZorSGrid::SortText, {"A", "B", "a", "b"}},          // capitals first
        {1, ZorSGrid::SortDescending, ZorSGrid::SortText, {"b", "a", "B", "A"}},
        {1, ZorSGrid::SortAscending, ZorSGrid::SortDateTimeText, {"a", "A", "b", "B"}},  // case ignored, stable
        {2, ZorSGrid::SortAscending, ZorSGrid::SortDateTimeText, {"B", "A", "b", "a"}},
        {2, ZorSGrid::SortDescending, ZorSGrid::SortDateTimeText, {"a", "b", "B", "A"}},
        {2, ZorSGrid::SortAscending, ZorSGrid::SortText, {"a", "b", "B", "A"}},          // as text "1/", "10", "9/"
        {3, ZorSGrid::SortAscending, ZorSGrid::SortText, {"b", "B", "a", "A"}},          // no such column: kept
    };
    for (const Case& c : cases) {
        fill(rows);
        grid.ClearSortKeys();
        grid.AddSortKey(c.column, c.order, c.type);
        grid.Refresh();
        EXPECT_EQ(column(1), c.firstColumn) << c.column << " " << c.order << " " << c.type;
    }
    // Rows added after a refresh stay at the end until the next one.
    grid.ClearSortKeys();
    grid.AddSortKey(1, 1, 102);
    fill(rows);
    grid.Refresh();
    grid.AddRow();
    grid.setCellText(5, 1, "0");
    EXPECT_EQ(grid.CellText(5, 1), "0");
    grid.Refresh();
    EXPECT_EQ(grid.CellText(1, 1), "0");
}

TEST_F(ZorSGridTest, TellsHeaderClicksAndDoubleClicksFromOne) {
    grid.resize(400, 200);
    grid.show();
    fill({{"a", "1"}, {"b", "2"}});
    QList<int> headers;
    QList<std::pair<int, int>> doubles;
    QObject::connect(&grid, &ZorSGrid::HeaderClick, [&](int c) { headers << c; });
    QObject::connect(&grid, &ZorSGrid::DblClick, [&](int r, int c) { doubles.append({r, c}); });

    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(headers, QList<int>{2});
    doubleClick(2, 1);
    ASSERT_EQ(doubles.size(), 1);
    EXPECT_EQ(doubles[0], (std::pair{2, 1}));
}

TEST_F(ZorSGridTest, EditsInPlaceOnlyWhenSwitchedOn) {
    fill({{"a", "1"}});
    const QModelIndex cell = grid.model()->index(0, 1);
    EXPECT_FALSE(grid.model()->flags(cell) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    grid.setEditable(true);
    EXPECT_TRUE(grid.Editable());
    EXPECT_TRUE(grid.model()->flags(cell) & Qt::ItemIsEditable);
    // A double click chooses the row; it does not open an editor.
    EXPECT_FALSE(grid.editTriggers() & QAbstractItemView::DoubleClicked);
    ASSERT_TRUE(grid.model()->setData(cell, "one", Qt::EditRole));   // what the editor hands back
    EXPECT_EQ(grid.CellText(1, 2), "one");
}

TEST_F(ZorSGridTest, KeepsItsRowHeightAndRedrawSwitch) {
    grid.setDefaultRowHeight(19);
    EXPECT_EQ(grid.DefaultRowHeight(), 19);
    grid.setRedraw(false);
    EXPECT_FALSE(grid.Redraw());
    EXPECT_FALSE(grid.updatesEnabled());
    grid.setRedraw(true);
    EXPECT_TRUE(grid.updatesEnabled());
}

// A fill's rows go in as one text each, cells written from pieces; they read and change as any other rows.
TEST_F(ZorSGridTest, RowsWrittenInPiecesReadAsCells) {
    platform::ZorSGridRows rows;
    const QString nick = "ann";
    rows.addRow({{u"ann@x.com"}, {u"Ann", u" <", nick, u">"}, {u"a third cell the grid has no column for"}});
    rows.addRow({{}, {u"empty first"}});
    rows.addRow(QStringList{"from", "a list"});
    grid.AddRow();
    grid.AppendRows(std::move(rows));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(column(1), QStringList({"", "ann@x.com", "", "from"}));
    EXPECT_EQ(column(2), QStringList({"", "Ann <ann>", "empty first", "a list"}));
    EXPECT_EQ(grid.CellText(2, 3), "");
    grid.setCellText(2, 1, "anna@x.com");
    grid.setCellText(3, 2, "");
    EXPECT_EQ(column(1), QStringList({"", "anna@x.com", "", "from"}));
    EXPECT_EQ(column(2), QStringList({"", "Ann <ann>", "", "a list"}));
    EXPECT_EQ(grid.model()->data(grid.model()->index(1, 1)).toString(), "Ann <ann>");
}

// Rows made one after another share a text of some thousand units: each reads its own cells, a row longer than
// such a text gets one of its own, and the texts stay with their rows after the maker is gone.
TEST_F(ZorSGridTest, RowsMadeManyToATextReadAsTheirOwnCells) {
    constexpr int many = 4000;   // more rows than one text holds
    const QString longCell(40000, u'x');
    platform::ZorSGridRows rows;
    {
        platform::ZorSGridRows::Maker maker;
        for (int i = 0; i < many; ++i) {
            const QString n = QString::number(i);
            rows.addRow(maker.make({{n}, {u"n", n, u"!"}}));
        }
        rows.addRow(maker.make({{longCell}, {u"after"}}));
        rows.addRow(maker.make({}));
        const QStringView views[] = {u"", u"b", u"past the grid's columns"};
        rows.addRow(maker.make(views));
    }
    ASSERT_EQ(rows.size(), many + 3);
    grid.AppendRows(std::move(rows));
    ASSERT_EQ(grid.Rows(), many + 3);
    for (int i : {0, 1, 2000, many - 1}) {
        EXPECT_EQ(grid.CellText(i + 1, 1), QString::number(i));
        EXPECT_EQ(grid.CellText(i + 1, 2), "n" + QString::number(i) + "!");
    }
    EXPECT_EQ(grid.CellText(many + 1, 1), longCell);
    EXPECT_EQ(grid.CellText(many + 1, 2), "after");
    EXPECT_EQ(grid.CellText(many + 2, 1), "");
    EXPECT_EQ(grid.CellText(many + 3, 1), "");
    EXPECT_EQ(grid.CellText(many + 3, 2), "b");
    // A cell changed is written into a row of its own; its neighbours in the shared text are untouched.
    grid.setCellText(2, 2, "changed");
    EXPECT_EQ(grid.CellText(2, 2), "changed");
    EXPECT_EQ(grid.CellText(1, 2), "n0!");
    EXPECT_EQ(grid.CellText(3, 2), "n2!");
}

// A large grid sorts on a worker thread: the rows keep their order until the sort is done, and rows added or
// removed meanwhile cancel it.
TEST_F(ZorSGridTest, ALargeGridSortsOnAWorkerAndTakesTheOrderWhenDone) {
    const int n = ZorSGrid::WorkerSortRows + 100;
    auto bigFill = [&] {
        platform::ZorSGridRows rows;
        for (int i = 0; i < n; ++i) {
            const QString email = QString("u%1@x.com").arg(n - i, 6, 10, QLatin1Char('0'));
            const QString nick = i % 2 ? "same" : QString("n%1").arg(i, 6, 10, QLatin1Char('0'));
            rows.addRow({{email}, {nick}});
        }
        grid.ClearRows();
        grid.AppendRows(std::move(rows));
    };
    bigFill();
    int sorted = 0;
    QObject::connect(&grid, &ZorSGrid::Sorted, [&] { ++sorted; });
    grid.ClearSortKeys();
    grid.AddSortKey(2, ZorSGrid::SortAscending, ZorSGrid::SortDateTimeText);
    grid.Refresh();
    EXPECT_TRUE(grid.Sorting());
    EXPECT_EQ(grid.CellText(1, 1), QString("u%1@x.com").arg(n, 6, 10, QLatin1Char('0')));   // not yet
    const QDeadlineTimer deadline(30000);
    while (grid.Sorting() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_FALSE(grid.Sorting());
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(grid.CellText(1, 2), "n000000");
    // "n..." before "same", and the equal "same" rows in the order they had.
    EXPECT_EQ(grid.CellText(n / 2, 2), QString("n%1").arg(n - 2, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(grid.CellText(n / 2 + 1, 1), QString("u%1@x.com").arg(n - 1, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(grid.CellText(n, 1), QString("u%1@x.com").arg(1, 6, 10, QLatin1Char('0')));

    // A row removed while the sort runs: the sort's order is of rows no longer all there, so it is dropped.
    bigFill();
    grid.ClearSortKeys();
    grid.AddSortKey(1, ZorSGrid::SortAscending, ZorSGrid::SortText);
    grid.Refresh();
    grid.RemoveRow(1);
    const QDeadlineTimer again(30000);
    while (grid.Sorting() && !again.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(grid.Sorting());
    EXPECT_EQ(grid.CellText(1, 1), QString("u%1@x.com").arg(n - 1, 6, 10, QLatin1Char('0')));   // as it was
    EXPECT_EQ(sorted, 2);
}

}  // namespace
