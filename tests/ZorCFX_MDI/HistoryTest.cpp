/*
 * Follows the broadcast history from the button through the BHIST lines to the grid, the caption
 * and the printed text. A test opens the window with askForHistory, lets the server send lines and
 * waits for the closing message. Messages gather in linkWindows->shown, so a test that waits for
 * the same message twice must clear that list in between, or the old message ends the second wait
 * at once. Each BHIST line carries the count and its own row number ahead of the broadcast.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "BroadcastFixture.h"
#include "KeepGrab.h"
#include "ZorCFX_MDI/GridFill.h"
#include "ZorCFX_MDI/frmHistory.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/ZorSGrid.h"

namespace {

class HistoryTest : public BroadcastFixture {
protected:
    // The hook outlives a test, and the print test's hook holds a reference to a local list, so it
    // is taken out here.
    void TearDown() override { platform::setOpenURLHook({}); }

    // "Hist", answered Yes: the request goes out and the window opens.
    void askForHistory() {
        main->btnHistory_Click();
        ASSERT_TRUE(main->History);
    }
    // The six cells of one row, with the row and the columns counted from 1.
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 1; c <= 6; ++c) cells << main->History->ZorSGrid1->CellText(r, c);
        return cells;
    }
    // Matches the whole message, not a part of it.
    bool shown(const QString& message) const { return linkWindows->shown.contains("Message(" + message + ")"); }
    bool complete() const { return shown("BroadCast History Retrieval Complete."); }

    // The cut falls inside the second row's expiry date: "6/0" ends this piece and "4/2024" starts
    // the next. Row 2 comes out right only if the unfinished line is kept until its rest arrives.
    const QString Piece1 =
        "BHIST|2|1|101|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|Fire drill|\nBHIST|2|2|102|6/03/2024|6/0";
    const QString Piece2 = "4/2024|LOW|Ann|ann@acme.com|Lunch|\n";
};

TEST_F(HistoryTest, TheListArrivesInPiecesAndEndsWithItsCountAndDate) {
    // A fixed afternoon time makes the final caption predictable: 15:07 is shown as "03:07 p".
    platform::clock().setNow(QDateTime(QDate(2024, 6, 5), QTime(15, 7)));
    askForHistory();
    // value(0) gives an empty string when no question was asked, so the test fails here instead of
    // reading past the end.
    EXPECT_EQ(boxes->questions.value(0), "Retrieve Broadcast History: Retrieve broadcast history from server ?");
    EXPECT_EQ(lineAt("BHIST"), "BHIST|DV-ZOR|secret|||");
    EXPECT_EQ(main->History->windowTitle(), "Broadcast History for");
    EXPECT_EQ(main->History->ZorSGrid1->Cols(), 6);
    server.sendTCP(Piece1);
    server.sendTCP(Piece2);
    ASSERT_TRUE(zortest::waitFor([&] { return complete(); }));
    ASSERT_EQ(main->History->ZorSGrid1->Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"6/01/2024", "101", "H", "6/02/2024", "Admin<admin@acme.com>", "Fire drill"}));
    EXPECT_EQ(row(2), (QStringList{"6/03/2024", "102", "L", "6/04/2024", "Ann<ann@acme.com>", "Lunch"}));
    EXPECT_EQ(main->History->windowTitle(), "2 Broadcasts Issued as of 06/05/24 03:07 p");
    zortest::keepGrab(main->History.data(), "broadcast_history");
}

TEST_F(HistoryTest, TheGridHasItsSixColumnsAndSortsOnTheNumber) {
    askForHistory();
    platform::ZorSGrid* grid = main->History->ZorSGrid1;
    const std::pair<QString, int> columns[] = {{"Issue Date", 100}, {"ID #", 36},  {"P", 18},
                                               {"Exp. Date", 100},  {"From", 84}, {"Subject", 256}};
    ASSERT_EQ(grid->Cols(), 6);
    for (int c = 1; c <= 6; ++c) {
        // The grid's own calls count columns from 1, Qt's model and width calls from 0, hence the
        // c - 1.
        const auto& [header, width] = columns[c - 1];
        EXPECT_EQ(grid->model()->headerData(c - 1, Qt::Horizontal).toString(), header) << c;
        EXPECT_EQ(grid->ColumnKey(c), header) << c;
        EXPECT_EQ(grid->columnWidth(c - 1), width) << c;
    }
    EXPECT_EQ(grid->DefaultRowHeight(), frmHistory::RowHeight);
    EXPECT_EQ(frmHistory::RowHeight, 19);
    // Listed newest first, with the issue dates in the other order: the window shows them by number.
    ASSERT_TRUE(push("BHIST|3|1|110|6/01/2024|6/02/2024|LOW|Ann|ann@acme.com|Third|\n"
                     "BHIST|3|2|102|6/03/2024|6/04/2024|MEDIUM|Bob|bob@acme.com|Second|\n"
                     "BHIST|3|3|101|6/05/2024|6/06/2024|high|Cy|cy@acme.com|First|\n",
                     [&] { return complete(); }));
    ASSERT_EQ(grid->Rows(), 3);
    // Number 101 came last and stands first. Its priority was sent as "high" in small letters and
    // still shows as "H".
    EXPECT_EQ(row(1), (QStringList{"6/05/2024", "101", "H", "6/06/2024", "Cy<cy@acme.com>", "First"}));
    EXPECT_EQ(row(2).mid(1, 2), (QStringList{"102", "M"}));
    EXPECT_EQ(row(3).mid(1, 2), (QStringList{"110", "L"}));
}

TEST_F(HistoryTest, OnlyTheRowsThatCameAreListedWhateverTheCountSays) {
    askForHistory();
    const struct {
        const char* reply;
        QStringList numbers;
        const char* caption;   // the count as the server gave it
    } cases[] = {
        // Row 2 of 3 never came: the two that did, and no empty row for the lost one.
        {"BHIST|3|1|101|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|A|\n"
         "BHIST|3|3|103|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|C|\n",
         {"101", "103"}, "3 Broadcasts Issued as of "},
        // A row numbered past the count is not one of the broadcasts counted.
        {"BHIST|1|1|104|6/01/2024|6/02/2024|LOW|Ann|ann@acme.com|D|\n"
         "BHIST|1|2|105|6/01/2024|6/02/2024|LOW|Ann|ann@acme.com|E|\n",
         {"104"}, "1 Broadcasts Issued as of "},
        // Only the count "0" itself means no broadcasts: "00" is an empty list.
        {"BHIST|00|0|\n", {}, "00 Broadcasts Issued as of "},
    };
    for (const auto& c : cases) {
        // The window stays open for all the cases, so the completion message of the case before
        // must go, or the wait would end before the new list is in.
        linkWindows->shown.clear();
        ASSERT_TRUE(push(c.reply, [&] { return complete(); })) << c.reply;
        QStringList numbers;
        // Column 2 holds the broadcast number, which tells which rows were kept.
        for (int r = 1; r <= main->History->ZorSGrid1->Rows(); ++r) numbers << main->History->ZorSGrid1->CellText(r, 2);
        EXPECT_EQ(numbers, c.numbers) << c.reply;
        // Only the start is compared, because the current date and time follow.
        EXPECT_TRUE(main->History->windowTitle().startsWith(c.caption)) << main->History->windowTitle().toStdString();
        EXPECT_FALSE(shown("You have not Issued any Broadcasts to your users.")) << c.reply;
    }
}

TEST_F(HistoryTest, ALongListShowsItsProgressInTheCaption) {
    askForHistory();
    QStringList titles;
    // Connected after the window has opened, so the first title recorded is the first one the
    // reply causes.
    QObject::connect(main->History.data(), &QWidget::windowTitleChanged, [&](const QString& t) { titles << t; });
    QString lines;
    // One arg call fills every %1, so row number, broadcast number and subject agree.
    for (int i = 1; i <= 2500; ++i)
        lines += QString("BHIST|2500|%1|%1|6/01/2024|6/02/2024|LOW|Ann|ann@acme.com|Note %1|\n").arg(i);
    server.sendTCP(lines);
    ASSERT_TRUE(zortest::waitFor([&] { return complete(); }, 10000));
    EXPECT_EQ(main->History->ZorSGrid1->Rows(), 2500);
    // Two progress captions and the final one; asserted because the lines below index into the
    // list.
    ASSERT_GE(titles.size(), 3);
    // The first report comes after 2000 rows, 2000 / 2500 = 80%, and the next after the remaining
    // 500.
    EXPECT_EQ(titles[0], "Retrieving 2000 of 2500 (80%)");
    EXPECT_EQ(titles[1], "Retrieving 2500 of 2500 (100%)");
    EXPECT_TRUE(titles.last().startsWith("2500 Broadcasts Issued as of "));
}

TEST_F(HistoryTest, AnsweringNoAsksNothingOfTheServer) {
    // The next question is answered No.
    boxes->answers = {false};
    main->btnHistory_Click();
    EXPECT_FALSE(main->History);
    EXPECT_TRUE(linesBeforeMarker().isEmpty());
}

TEST_F(HistoryTest, ANewRequestStartsAnOpenListAgain) {
    askForHistory();
    server.sendTCP(Piece1 + Piece2);
    ASSERT_TRUE(zortest::waitFor([&] { return complete(); }));
    askForHistory();
    // The old rows go with the request itself, before a new line has come.
    EXPECT_EQ(main->History->ZorSGrid1->Rows(), 0);
    // Drops the first list's completion message so that the next wait is for the second list.
    linkWindows->shown.clear();
    server.sendTCP(Piece1 + Piece2);
    ASSERT_TRUE(zortest::waitFor([&] { return complete(); }));
    EXPECT_EQ(main->History->ZorSGrid1->Rows(), 2);
    // The open window is used again; a second one would show up here as another child.
    EXPECT_EQ(main->findChildren<frmHistory*>().size(), 1);
}

TEST_F(HistoryTest, NoBroadcastsIsToldEvenWithTheWindowClosedOtherListsAreDropped) {
    // A count of "0" is reported even though nothing was asked for in this test.
    ASSERT_TRUE(push("BHIST|0|0|\n", [&] { return shown("You have not Issued any Broadcasts to your users."); }));
    EXPECT_FALSE(main->History);
    // A list while no window is open shows nothing; the marker line proves the list was read.
    ASSERT_TRUE(push(Piece1 + Piece2 + "BHIST|0|0|\n", [&] { return linkWindows->shown.size() == 2; }));
    EXPECT_FALSE(complete());
    EXPECT_FALSE(main->History);
}

TEST_F(HistoryTest, AClosedWindowTakesNoMoreRows) {
    askForHistory();
    main->History->btnViewIt_Click();
    // Either outcome counts as closed: the window is gone and the pointer empty, or it still
    // exists with HistoryOpen false.
    EXPECT_FALSE(main->History && main->History->HistoryOpen);
    // The zero line at the end is read after the two rows, so its message shows that they have
    // been handled.
    ASSERT_TRUE(push(Piece1 + Piece2 + "BHIST|0|0|\n", [&] { return !linkWindows->shown.isEmpty(); }));
    EXPECT_FALSE(complete());
}

TEST_F(HistoryTest, PrintWritesEachBroadcastWithItsSubjectAndTwoEmptyLines) {
    askForHistory();
    // The byte 06 inside the subject is printed as a line break. The literal is split after it
    // because the "d" of "drill" is a hex digit and would otherwise be read as part of the escape.
    ASSERT_TRUE(push("BHIST|2|1|101|6/01/2024|6/02/2024|HIGH|Admin|admin@acme.com|Fire\x06" "drill|\n"
                     "BHIST|2|2|102|6/03/2024|6/04/2024|LOW|Ann|ann@acme.com|Lunch|\n",
                     [&] { return complete(); }));
    QStringList opened;
    // Catches the address that would be opened, so the test can compare it.
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    main->History->btnSave_Click();
    const QString path = QDir(platform::programFolder()).filePath("Msgs.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Five cells are joined by tabs, and the sixth, the subject, gets a line of its own. Reading
    // in binary keeps each \r\n visible to the comparison.
    EXPECT_EQ(file.readAll(), QByteArray("6/01/2024\t101\tH\t6/02/2024\tAdmin<admin@acme.com>\r\n"
                                         "SUBJECT:  Fire\r\ndrill\r\n\r\n\r\n"
                                         "6/03/2024\t102\tL\t6/04/2024\tAnn<ann@acme.com>\r\n"
                                         "SUBJECT:  Lunch\r\n\r\n\r\n"));
    // The canonical path has links resolved and is empty for a file that does not exist, so it is
    // taken after the printing.
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()).toString()});
}

}  // namespace
