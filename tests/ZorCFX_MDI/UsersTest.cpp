/*
 * Plays the server's part towards the user maintenance page and checks what the page shows and
 * sends back. USERS rows gather in the link control until one arrives whose number equals the
 * announced total; the page then copies them to its grid in slices on the event loop, sorts them
 * by nickname and reports completion through linkWindows. Tests therefore wait for that report
 * before they read a finished list. Double-clicking a row opens the keyword window, whose submit
 * finds its user by address because rows may have moved meanwhile.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "CfxAppFixture.h"
#include "ZorCFX_MDI/GridFill.h"
#include "KeepGrab.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "ZorCFX_MDI/frmSetKeywords.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/ZorSGrid.h"

namespace {

// The fields after the tag are total, row number, address, first name, last name, nickname,
// password, install date and keywords; Ann's empty last field is what the grid shows as None.
const QString AnnLine = "USERS|2|1|ann@acme.com|Ann|Lee|annie|pw1|5/01/2024||\n";
const QString BobLine = "USERS|2|2|bob@acme.com|Bob|Ray|bobby|pw2|5/02/2024|SALES|\n";

// Row n of a long list: addresses ascend with n while nicknames descend, so the two sorts differ.
QString longListLine(int n, int total) {
    return QString("USERS|%1|%2|u%3@acme.com|First%2|Last%2|n%4|secret%2|5/01/2024||\n")
        .arg(total)
        .arg(n)
        .arg(n, 6, 10, QLatin1Char('0'))
        .arg(total + 1 - n, 6, 10, QLatin1Char('0'));
}

class UsersTest : public LinkedPageTest {
protected:
    UsersTest() : LinkedPageTest("127.0.0.182") {}

    // The log-on as the operator does it, on this suite's address.
    void scriptedLogOn() {
        // Name and password start empty here, so the ones in a later USERS line must come from
        // this log-on.
        modZorCfxCtl::state().TheAppName.clear();
        modZorCfxCtl::state().ThePassword.clear();
        server.answer("LOGON", "LOGON|SUCCESS|||\n");
        main->txtRemoteIP->setText(ServerIP);
        main->txtLogOnPassword->setText("Secret");
        main->btnLogOn_Click();
        ASSERT_TRUE(zortest::waitFor([this] { return main->tmrDisAbleApplyButtons.isActive(); }));
        platform::clock().advance(3000);
    }
    platform::ZorSGrid& grid() const { return *main->ZorSGrid1; }
    bool fillDone() const { return !main->UsersFill->Running(); }
    // Reports add up over the whole test, so after a second list wait with complete(2), or the
    // first report would satisfy the wait at once.
    bool complete(int times = 1) const { return linkWindows->count("Message(All End User Retrieval Complete.)") >= times; }
    QString row(int r) const {
        QStringList cells;
        for (int c = 1; c <= grid().Cols(); ++c) cells << grid().CellText(r, c);
        return cells.join('/');
    }
    // Feeds the lines to the link control as its socket would hand them over.
    void feed(const QString& lines) {
        // Rows are handled inside this call, without the socket, so a caller can look at the page
        // before the event loop turns again.
        for (const QString& l : lines.split('\n', Qt::SkipEmptyParts)) mdi->ZorCfx1->DoTheDataIn(l);
    }
    frmSetKeywords* keywords() const { return main->SetKeywords; }
};

TEST_F(UsersTest, TheListIsFilledSortedPrintedAndAKeywordLandsOnItsUserAfterTheListMoves) {
    scriptedLogOn();
    main->btnRefresh_Click();
    // The password was typed as Secret but goes out in lower case.
    EXPECT_EQ(lineAt("USERS"), "USERS|DV-ZOR|secret|||");
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete(); }));
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(1), "ann@acme.com/annie/Ann/Lee/********/5/01/2024/None");
    EXPECT_EQ(row(2), "bob@acme.com/bobby/Bob/Ray/********/5/02/2024/SALES");
    EXPECT_TRUE(main->lblGettingUsers->text().startsWith("2 End Users as of "));

    // Sorted on "Nick Name", Ann is chosen; a new list then puts another user in her row before "Submit".
    main->ZorSGrid1_HeaderClick(2);
    ASSERT_EQ(grid().CellText(1, 1), "ann@acme.com");
    main->ZorSGrid1_DblClick(1, 1);
    ASSERT_NE(keywords(), nullptr);
    EXPECT_EQ(keywords()->lblName->text(), "ann@acme.com <annie>");
    // None is only how the grid shows missing keywords; the edit box must start empty, or
    // submitting it unchanged would send that word as a keyword.
    EXPECT_EQ(keywords()->txtKeyWords->text(), "");
    // The nickname aaron sorts ahead of annie, so Al takes row 1 and Ann drops to row 2 while her
    // keyword window is still open.
    ASSERT_TRUE(push("USERS|3|1|al@acme.com|Al|Bo|aaron|pw3|5/03/2024||\n" +
                         QString(AnnLine).replace("|2|1|", "|3|2|") + QString(BobLine).replace("|2|2|", "|3|3|"),
                     [this] { return complete(2); }));
    ASSERT_EQ(grid().CellText(1, 1), "al@acme.com");
    keywords()->txtKeyWords->setText("MARKETING");
    keywords()->Command1_Click();
    EXPECT_EQ(lineAt("SETKYWDS"), "SETKYWDS|ann@acme.com|MARKETING|||");
    // Had the submit used the row of the double-click, MARKETING would stand here on Al's row.
    EXPECT_EQ(grid().CellText(1, 7), "None");
    EXPECT_EQ(grid().CellText(2, 1), "ann@acme.com");
    EXPECT_EQ(grid().CellText(2, 7), "MARKETING");

    QStringList opened;
    // The hook refers to a local list, so it is removed again straight after the printing, before
    // that list goes out of scope.
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    main->btnPrintUsers_Click();
    platform::setOpenURLHook({});
    QFile file(QDir(platform::programFolder()).filePath("Users.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text, QByteArray("Last, First, Email, NickName, Password, InstallDate, KeyWords\r\n\r\n\r\n"
                               "Bo,Al,al@acme.com,aaron,********,5/03/2024,None\r\n"
                               "Lee,Ann,ann@acme.com,annie,********,5/01/2024,MARKETING\r\n"
                               "Ray,Bob,bob@acme.com,bobby,********,5/02/2024,SALES\r\n"));
    for (const char* password : {"pw1", "pw2", "pw3"}) EXPECT_FALSE(text.contains(password)) << password;
    EXPECT_EQ(opened.size(), 1);
}

// A total of zero gets its own message and starts no fill, so the two rows stay and the completion
// report is still the one from the first list.
TEST_F(UsersTest, NoUsersSaysSoAndLeavesTheListAsItWas) {
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete(); }));
    ASSERT_TRUE(push("USERS|0|0|\n", [this] {
        return linkWindows->count("Message(There are 0 End Users in the Server Database.)") == 1;
    }));
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(linkWindows->count("Message(All End User Retrieval Complete.)"), 1);
}

TEST_F(UsersTest, AnEmptyKeywordTextIsSentAndShownEmpty) {
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete(); }));
    main->ZorSGrid1_DblClick(2, 7);
    ASSERT_NE(keywords(), nullptr);
    EXPECT_EQ(keywords()->txtKeyWords->text(), "SALES");
    EXPECT_EQ(keywords()->RowHOLD->text(), "2");
    EXPECT_EQ(keywords()->ColHOLD->text(), "7");
    keywords()->txtKeyWords->setText("");
    keywords()->Command1_Click();
    EXPECT_EQ(lineAt("SETKYWDS"), "SETKYWDS|bob@acme.com||||");
    // An emptied keyword text stays empty in the grid, unlike an empty field in an arriving row,
    // which becomes None.
    EXPECT_EQ(grid().CellText(2, 7), "");
    EXPECT_TRUE(zortest::waitFor([this] { return keywords() == nullptr; }));   // closed after "Submit"
}

TEST_F(UsersTest, KeywordsGoOutAsTypedAndTheWindowIsReusedAndMadeTopmost) {
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete(); }));
    main->ZorSGrid1_DblClick(1, 1);
    frmSetKeywords* first = keywords();
    // The second double-click loads Bob into the window already open, so the keywords submitted
    // below go to him and not to Ann.
    main->ZorSGrid1_DblClick(2, 2);
    ASSERT_EQ(keywords(), first);
    EXPECT_EQ(first->EmailBoxHOLD->text(), "bob@acme.com");
    EXPECT_FALSE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    // Staying on top follows the test clock, so the flag is missing right after opening and set
    // once 100 ms have passed.
    platform::clock().advance(100);
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    zortest::keepGrab(first, "ZorCfx_frmSetKeywords");
    first->txtKeyWords->setText(" SALES, north ");
    first->Command1_Click();
    EXPECT_EQ(lineAt("SETKYWDS"), "SETKYWDS|bob@acme.com| SALES, north |||");
    EXPECT_EQ(grid().CellText(2, 7), " SALES, north ");
}

TEST_F(UsersTest, AFillWalksOnlyTheRowsThatArrived) {
    platform::clock().setNow(QDateTime(QDate(2024, 5, 1), QTime(21, 5)));
    // A number far beyond the one row sent.
    feed("USERS|1000000|1000000|x@acme.com|X|Y|xx|pw|1/01/2024|K|");
    // The single row carries the last number, so the list counts as finished; the grid and the
    // label then count the rows held, not the total announced.
    ASSERT_TRUE(zortest::waitFor([this] { return complete(); }));
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(main->lblGettingUsers->text(), "1 End Users as of 05/01/24 09:05 p");
    // A row missing in the middle.
    feed("USERS|3|1|a@acme.com|A|A|a|p|1/01/2024||\nUSERS|3|3|c@acme.com|C|C|c|p|1/01/2024||");
    ASSERT_TRUE(zortest::waitFor([this] { return complete(2); }));
    // Row 3 ends the list although row 2 did not come, and it moves up to grid row 2.
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(grid().CellText(2, 1), "c@acme.com");
}

TEST_F(UsersTest, ARefreshDuringAFillStopsItAndEmptiesTheList) {
    // Two slices' worth: the last line fed fills the first slice at once, which is exactly half,
    // and leaves the second to the event loop.
    const int total = GridFill::SliceRows * 2;
    QString lines;
    for (int n = 1; n <= total; ++n) lines += longListLine(n, total);
    feed(lines);
    EXPECT_EQ(grid().Rows(), GridFill::SliceRows);
    EXPECT_EQ(main->lblGettingUsers->text(), QString("Retrieving %1 of %2 (50%)").arg(GridFill::SliceRows).arg(total));
    main->btnRefresh_Click();
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_EQ(lineAt("USERS"), "USERS|DV-ZOR|secret|||");
    // The condition stays false, so this just runs the event loop for 100 ms, in which a fill
    // still alive could add its second slice.
    zortest::waitFor([] { return false; }, 100);
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_FALSE(complete());
}

TEST_F(UsersTest, AHeaderClickSortsDatesAsDatesAndTextsWithoutRegardToCase) {
    feed("USERS|3|1|c@acme.com|C|C|zed|p|5/10/2024||\n"
         "USERS|3|2|a@acme.com|A|A|Amy|p|12/01/2023||\n"
         "USERS|3|3|b@acme.com|B|B|bob|p|5/9/2024||");
    ASSERT_TRUE(zortest::waitFor([this] { return complete(); }));
    auto column = [this](int c) {
        QStringList cells;
        for (int r = 1; r <= grid().Rows(); ++r) cells << grid().CellText(r, c);
        return cells;
    };
    EXPECT_EQ(column(2), (QStringList{"Amy", "bob", "zed"}));   // the fill ends sorted on the nickname
    main->ZorSGrid1_HeaderClick(6);
    // As text, 5/10/2024 would precede 5/9/2024 because 1 sorts before 9.
    EXPECT_EQ(column(6), (QStringList{"12/01/2023", "5/9/2024", "5/10/2024"}));
    EXPECT_EQ(column(1), (QStringList{"a@acme.com", "b@acme.com", "c@acme.com"}));
}

TEST_F(UsersTest, ChoosingThePageEmptiesTheList) {
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete(); }));
    EXPECT_EQ(main->frameUserMaint->windowTitle(), " User Maintenance ");
    mdi->SelectLine(30);
    EXPECT_FALSE(main->frameUserMaint->isHidden());
    EXPECT_EQ(main->frameUserMaint->windowTitle(), "");   // the page list shows the page without its caption
    EXPECT_EQ(grid().Rows(), 0);
}

TEST_F(UsersTest, TheAllUsersPageAnswerSetsTheSearchBoxWithoutSending) {
    // Ticking the box from a reply must not count as the operator's choice, or the setting would
    // go back to the server as an extra line.
    ASSERT_TRUE(push("CREATE_USER_PAGE|1|\n", [this] { return main->chkIncludeClientSearchURL->isChecked(); }));
    EXPECT_FALSE(main->btnViewUserPage->isHidden());
    ASSERT_TRUE(push("CREATE_USER_PAGE|0|\n", [this] { return !main->chkIncludeClientSearchURL->isChecked(); }));
    EXPECT_TRUE(main->btnViewUserPage->isHidden());
    EXPECT_TRUE(main->chkAutoLaunchAllUsersPage->isHidden());
    main->btnRefresh_Click();   // a marker: the lines before it are all that went out
    ASSERT_FALSE(lineAt("USERS").isEmpty());
    EXPECT_EQ(server.lines().size(), 1) << server.lines().join('\n').toStdString();
}

// A server that never finishes its list: its rows are held only until the next users reply or the connection's
// close, and none of them is shown.
TEST_F(UsersTest, AListThatNeverEndsIsHeldOnlyUntilTheNextListOrTheConnectionsClose) {
    scriptedLogOn();
    const auto& held = modZorCfxCtl::state().UserRows.Rows;
    auto endless = [this, &held](int rows) {
        QString lines;
        // With 1000000 announced, row 20000 is not the last, so the list stays open.
        for (int n = 1; n <= rows; ++n) lines += longListLine(n, 1000000);
        server.sendTCP(lines);
        return zortest::waitFor([&] { return held.rowCount() == rows; }, 30000);
    };
    main->btnRefresh_Click();
    ASSERT_FALSE(lineAt("USERS").isEmpty());
    ASSERT_TRUE(endless(20000));
    EXPECT_GT(held.textSize(), 0);
    EXPECT_EQ(grid().Rows(), 0);
    EXPECT_FALSE(complete());

    main->btnRefresh_Click();
    // The short list displaces the 20000 held rows, and once it is handed to the page nothing
    // remains held.
    ASSERT_TRUE(push(AnnLine + BobLine, [this] { return complete() && fillDone(); }));
    EXPECT_EQ(held.rowCount(), 0);
    EXPECT_EQ(held.textSize(), 0);
    EXPECT_EQ(grid().Rows(), 2);

    ASSERT_TRUE(endless(20000));
    server.dropConnections();
    // Losing the connection drops the unfinished rows but leaves the two already shown.
    EXPECT_TRUE(zortest::waitFor([&] { return held.rowCount() == 0; }));
    EXPECT_EQ(held.textSize(), 0);
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(linkWindows->count("Message(All End User Retrieval Complete.)"), 1);
}

TEST_F(UsersTest, AHundredThousandUsersFillWhileTheWindowBreathesAndActOnTheRightUser) {
    constexpr int total = 100000;
    // Through the link's socket, as the server sends them.
    QString lines;
    lines.reserve(total * 80);
    for (int n = 1; n <= total; ++n) lines += longListLine(n, total);
    bool turnedMidFill = false;
    // A timer with interval 0 fires when the event loop gets a turn, so a tick that sees a partly
    // filled grid proves the fill let the loop run.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (main->UsersFill->Running() && grid().Rows() > 0 && grid().Rows() < total) turnedMidFill = true;
    });
    tick.start(0);
    mdi->SelectLine(30);
    server.sendTCP(lines);
    // A list this long is sorted on a worker thread once it is in.
    ASSERT_TRUE(zortest::waitFor([this] { return complete() && !grid().Sorting(); }, 120000));
    tick.stop();
    EXPECT_TRUE(turnedMidFill);
    ASSERT_EQ(grid().Rows(), total);
    EXPECT_EQ(main->lblGettingUsers->text().section(' ', 0, 3), "100000 End Users as");
    // Sorted on the nickname at the end of the fill: the last address comes first.
    EXPECT_EQ(grid().CellText(1, 1), "u100000@acme.com");
    for (int r : {1, 5000, total})
        ASSERT_EQ(grid().CellText(r, 5), main->PasswordMask) << r;
    // The link control keeps none of the rows once its event is raised: no clear password stays in it.
    EXPECT_EQ(modZorCfxCtl::state().UserRows.Rows.rowCount(), 0);
    EXPECT_EQ(modZorCfxCtl::state().UserRows.Rows.textSize(), 0);
    zortest::keepGrab(main->frameUserMaint, "ZorCfx_UsersPage100k");

    main->ZorSGrid1_HeaderClick(1);
    ASSERT_TRUE(zortest::waitFor([this] { return !grid().Sorting(); }));
    EXPECT_EQ(grid().CellText(1, 1), "u000001@acme.com");
    EXPECT_EQ(grid().CellText(5, 1), "u000005@acme.com");
    main->ZorSGrid1_DblClick(5, 1);
    ASSERT_NE(keywords(), nullptr);
    EXPECT_EQ(keywords()->lblName->text(), "u000005@acme.com <n099996>");
    main->ZorSGrid1_HeaderClick(2);   // the chosen user moves far down
    ASSERT_TRUE(zortest::waitFor([this] { return !grid().Sorting(); }));
    keywords()->txtKeyWords->setText("VIP");
    keywords()->Command1_Click();
    EXPECT_EQ(lineAt("SETKYWDS"), "SETKYWDS|u000005@acme.com|VIP|||");
    EXPECT_EQ(grid().CellText(5, 7), "None");
    // Sorted by nickname, row 5 now belongs to another user, and n099996 stands at row 99996,
    // which is total - 4.
    const int row = main->UsersGridRow("u000005@acme.com");
    EXPECT_EQ(row, total - 4);
    EXPECT_EQ(grid().CellText(row, 7), "VIP");
}

}  // namespace
