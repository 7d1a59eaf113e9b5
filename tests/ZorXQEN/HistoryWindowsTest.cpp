// The message history windows: the list after its pause, newest first, its sort, the single message and its
// delete, the clear and the print; and the desktop opening both.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include "DialogsFixture.h"
#include "FakeXQENWindows.h"
#include "KeepGrab.h"
#include "MsgHistory.h"
#include "frmPrevMsgs.h"
#include "frmViewOldMsgs.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

using ZorXQEN::frmPrevMsgs;
using ZorXQEN::frmViewOldMsgs;

namespace {

// Fields are direction, address, date, time, text and nick, split by bars. Both builders write
// eight bars, so a field has the same position in either direction. The closing newline belongs to
// the record and counts when records are compared.
QString receivedMsg(const QString& from, const QString& date, const QString& time, const QString& text) {
    return "FROM|" + from + "|" + date + "|" + time + "|" + text + "|nick|||\n";
}
QString sentMsg(const QString& to, const QString& date, const QString& time, const QString& text) {
    return "TO|" + to + "|" + date + "|" + time + "|" + text + "||||\n";
}

// The history as the link keeps it, given newest first.
void keepHistory(const QStringList& newestFirst) {
    // Dropping the section first keeps records of an earlier case from showing up behind the new
    // ones.
    platform::settings().deleteSection("ZorXKLD", "Msgs");
    // Insert puts a record in front of those already kept, so the loop runs backwards: for {a, b,
    // c} it inserts c, b, a, and a ends up as MSG_1.
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i) MsgHistory::Insert(newestFirst[i]);
}

// Reads the stored keys themselves, MSG_1 up to MSG_<MsgCount>, so a test sees what was really
// written. A count that is no number converts to 0 and gives an empty list.
QStringList storedHistory() {
    const platform::SettingsStore::Section s = platform::settings().section("ZorXKLD", "Msgs");
    QStringList records;
    const int n = s.get("MsgCount").toInt();
    for (int i = 1; i <= n; ++i) records << s.get("MSG_" + QString::number(i));
    return records;
}

class HistoryWindowsTest : public Module1Fixture {
protected:
    QStringList openedFiles;

    void SetUp() override {
        Module1Fixture::SetUp();
        // The hook captures this fixture, so it must not outlive it; TearDown puts an empty one in
        // its place.
        platform::setOpenURLHook([this](const QString& a) { openedFiles << a; });
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    }
    void TearDown() override {
        // Windows close while the fixture's engine and hook still exist; the base class is torn
        // down last.
        DialogsFixture::closeAll();
        platform::setOpenURLHook({});
        Module1Fixture::TearDown();
    }
    // The list as the menu opens it, known to the seam, with its rows in after the pause.
    frmPrevMsgs* openList() {
        auto* f = new frmPrevMsgs(engine.get());
        f->setAttribute(Qt::WA_DeleteOnClose);
        fake.openAs(ZorXQENWindows::Kind::frmPrevMsgs, f);
        f->Form_Load();
        f->show();
        // The list fills only when the clock has moved by the whole pause. Without this step the
        // grid would still be empty when the caller reads it.
        platform::clock().advance(frmPrevMsgs::FillPause);
        return f;
    }
    static QStringList gridColumn(const frmPrevMsgs* f, int c) {
        QStringList cells;
        // Grid rows count from 1, so the last one equals Rows().
        for (int row = 1; row <= f->ZorSGrid1->Rows(); ++row) cells << f->ZorSGrid1->CellText(row, c);
        return cells;
    }
};

}  // namespace

TEST_F(HistoryWindowsTest, TheListFillsAfterItsPauseNewestFirstAndSorts) {
    // Kept newest first; the clock went back once, so the list's order is by date and time.
    keepHistory({receivedMsg("bob@x.test", "7/04/2026", "9:05 a", "later in the morning"),
                 sentMsg("carol@x.test", "7/04/2026", "11:30 p", "good night"),
                 receivedMsg("al@x.test", "12/31/2025", "11:59 p", "old year")});
    // Built here and not by openList, which would run the pause to its end; this test stops one
    // millisecond before it.
    auto* f = new frmPrevMsgs(engine.get());
    QPointer<frmPrevMsgs> alive(f);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    f->show();
    platform::clock().advance(frmPrevMsgs::FillPause - 1);
    EXPECT_EQ(f->windowTitle(), "Previous Messages");
    EXPECT_EQ(f->ZorSGrid1->Rows(), 0);
    EXPECT_FALSE(f->btnPrint->isEnabled());
    // The bar already knows the number of records, 3, although no row is in yet. After the fill
    // its value is back at 0.
    EXPECT_EQ(f->ZorBar1->Max(), 3);
    platform::clock().advance(1);
    EXPECT_EQ(f->windowTitle(), "Last 3 Messages");
    EXPECT_TRUE(f->btnPrint->isEnabled());
    EXPECT_EQ(f->ZorBar1->Value(), 0);
    // 11:30 p comes before 9:05 a of the same day although it was kept second. Comparing the times
    // as text would turn the two round, as "9" sorts above "1".
    EXPECT_EQ(gridColumn(f, frmPrevMsgs::ColMessage), (QStringList{"good night", "later in the morning", "old year"}));
    // The address sits in the To column for a sent message and in the From column for a received
    // one; the other column holds the arrow text.
    EXPECT_EQ(gridColumn(f, frmPrevMsgs::ColFrom), (QStringList{"Sent to ->", "bob@x.test", "al@x.test"}));
    EXPECT_EQ(gridColumn(f, frmPrevMsgs::ColTo), (QStringList{"carol@x.test", "<- Rcvd From", "<- Rcvd From"}));
    // Each row carries its whole stored record, newline included. Opening and deleting a message
    // work from this text, so it has to match the store exactly.
    EXPECT_EQ(f->ZorSGrid1->CellText(1, frmPrevMsgs::ColRecord),
              sentMsg("carol@x.test", "7/04/2026", "11:30 p", "good night"));
    EXPECT_TRUE(fake.shown.isEmpty());
    zortest::keepGrab(f, "engine_frmPrevMsgs");

    // Another column sorts alone, still descending; the date or the time sorts by both again.
    f->ZorSGrid1_ColumnClick(frmPrevMsgs::ColMessage);
    // Descending by text: "old year", then "later in the morning", then "good night".
    EXPECT_EQ(gridColumn(f, frmPrevMsgs::ColMessage), (QStringList{"old year", "later in the morning", "good night"}));
    f->ZorSGrid1_ColumnClick(frmPrevMsgs::ColTime);
    EXPECT_EQ(gridColumn(f, frmPrevMsgs::ColMessage), (QStringList{"good night", "later in the morning", "old year"}));

    // A row opens in the single-message window, as does Enter on the list.
    f->ZorSGrid1_DblClick(2);
    // After the sort by date and time, row 2 is bob's message. The window is handed the record and
    // the row number.
    EXPECT_EQ(fake.shown.last(),
              "frmViewOldMsgs(" + receivedMsg("bob@x.test", "7/04/2026", "9:05 a", "later in the morning") + ",2)");
    f->ZorSGrid1->setFocus();
    f->ZorSGrid1->setCurrentIndex(f->ZorSGrid1->model()->index(2, 0));
    QTest::keyClick(f->ZorSGrid1, Qt::Key_Return);
    EXPECT_TRUE(fake.shown.last().startsWith("frmViewOldMsgs(FROM|al@x.test|"));
    QTest::keyClick(f->ZorSGrid1, Qt::Key_Escape);
    DialogsFixture::settle();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(HistoryWindowsTest, WhatTheListShowsOfEachStoredHistory) {
    QStringList hundred;
    for (int i = 0; i < 100; ++i) hundred << receivedMsg("bob@x.test", "7/04/2026", "9:05 a", QString::number(i));
    const struct {
        const char* what;
        QStringList records;
        QString count;   // written over the history's own when given
        QString title;
        int rows;
        bool box;
    } cases[] = {
        {"nothing kept", {}, {}, "No Old Messages", 0, true},
        {"a hundred", hundred, {}, "Last 100 Messages", 100, false},
        {"a count that is no number", {"a|b"}, "many", "No Old Messages", 0, true},
        {"a count beyond what the history keeps", {"a|b"}, "100000", "Last 100 Messages", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keepHistory(c.records);
        // Written after keepHistory, since Insert keeps the count itself and would replace it.
        // With one record and a count of 100000 the list stops at 100 rows, and slots without a
        // record still take a row.
        if (!c.count.isEmpty()) platform::settings().save("ZorXKLD", "Msgs", "MsgCount", c.count);
        // Cleared before the list opens, because the box for an empty history appears while
        // openList runs.
        fake.shown.clear();
        QPointer<frmPrevMsgs> f = openList();
        EXPECT_EQ(f->windowTitle(), c.title);
        EXPECT_EQ(f->ZorSGrid1->Rows(), c.rows);
        EXPECT_EQ(fake.shown, c.box ? QStringList{"MsgBox(OK,No Messages,You have not received any Messages)"}
                                    : QStringList{});
        f->close();
        DialogsFixture::settle();
    }
}

TEST_F(HistoryWindowsTest, ADeleteTakesTheFirstEqualRecordOutOfTheHistoryAndItsRowOutOfTheList) {
    const QString a = receivedMsg("bob@x.test", "7/04/2026", "3:00 p", "newest");
    const QString b = sentMsg("carol@x.test", "7/04/2026", "2:00 p", "middle");
    const QString c = receivedMsg("al@x.test", "7/04/2026", "1:00 p", "oldest");
    const QString gone = receivedMsg("zed@x.test", "7/04/2026", "0:30 p", "gone meanwhile");
    const struct {
        const char* what;
        QStringList history;   // newest first
        QString deleted;
        QStringList after;     // the history afterwards
        QString outcome;       // the box that follows
    } cases[] = {
        {"middle", {a, b, c}, b, {a, c}, "Message was Deleted"},
        {"oldest", {a, b, c}, c, {a, b}, "Message was Deleted"},
        {"newest", {a, b, c}, a, {b, c}, "Message was Deleted"},
        {"one of two equal", {a, b, a}, a, {b, a}, "Message was Deleted"},
        {"not found", {a, b}, gone, {a, b}, "Message not found"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // The list shows what was kept, the message deleted elsewhere included.
        keepHistory(t.history.contains(t.deleted) ? t.history : t.history + QStringList{t.deleted});
        QPointer<frmPrevMsgs> list = openList();
        // The store is written again once the list has its rows. For "not found" the list then has
        // three rows while the store holds only {a, b}.
        keepHistory(t.history);
        const int before = list->ZorSGrid1->Rows();
        // Takes the first row with an equal record. For {a, b, a} both copies of a sort above b,
        // so this is row 1 of 3.
        const int row = list->ZorSGrid1->FindRow(
            [&](int r) { return list->ZorSGrid1->CellText(r, frmPrevMsgs::ColRecord) == t.deleted; });
        ASSERT_GT(row, 0);

        QPointer<frmViewOldMsgs> view = new frmViewOldMsgs(engine.get());
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->Form_Load();
        view->Fill(t.deleted, row);
        view->show();
        fake.shown.clear();
        view->btnDelete_Click();
        // First the question, then the outcome box. The question is answered with yes at once
        // here, unlike in the tests that set questionAnswer or holdAnswers.
        ASSERT_EQ(fake.shown.size(), 2);
        EXPECT_TRUE(fake.shown[0].startsWith("MsgBox(Y/N,Delete 1 Message,Delete this Message ?\r7/04/2026 "));
        EXPECT_EQ(fake.shown[1], "MsgBox(OK," + t.outcome + "," + t.outcome + ")");
        EXPECT_EQ(storedHistory(), t.after);
        const bool deleted = t.outcome == u"Message was Deleted";
        EXPECT_EQ(list->ZorSGrid1->Rows(), deleted ? before - 1 : before);
        QStringList rows;
        for (int r = 1; r <= list->ZorSGrid1->Rows(); ++r) rows << list->ZorSGrid1->CellText(r, frmPrevMsgs::ColRecord);
        // With {a, b, a} one copy stays: 2 - 1 = 1. For "not found" the store has none but the
        // list keeps its row: 0 + 1 = 1. In the other cases 1 - 1 = 0.
        EXPECT_EQ(rows.count(t.deleted), t.history.count(t.deleted) + (deleted ? -1 : 1));
        DialogsFixture::settle();
        // The window closes after either outcome, also when the record was no longer in the
        // history.
        EXPECT_TRUE(view.isNull());
        list->close();
        DialogsFixture::settle();
    }
}

TEST_F(HistoryWindowsTest, TheSingleMessageShowsItsRecordAndNoKeepsIt) {
    keepHistory({sentMsg("carol@x.test", "7/04/2026", "2:00 p", "see you\r\nsoon")});
    // This window lives on the stack, so it must not get WA_DeleteOnClose as the others do.
    frmViewOldMsgs view(engine.get());
    view.Form_Load();
    view.Fill(sentMsg("carol@x.test", "7/04/2026", "2:00 p", "see you\r\nsoon"), 1);
    view.show();
    EXPECT_EQ(view.Frame1->title(), " TO : ");
    EXPECT_EQ(view.lblDirection->text(), "Outgoing Message");
    EXPECT_EQ(QStringList({view.EmailBox->text(), view.DateBox->text(), view.TimeBox->text()}),
              QStringList({"carol@x.test", "7/04/2026", "2:00 p"}));
    // The carriage return and line feed of the record come out as a single line break.
    EXPECT_EQ(view.txtMsg->toPlainText(), "see you\nsoon");
    zortest::keepGrab(view, "engine_frmViewOldMsgs");

    fake.questionAnswer = MsgBoxAnswer::No;
    view.btnDelete_Click();
    // Only the question was shown: after No there is no outcome box, the record stays and the
    // window remains open.
    EXPECT_EQ(fake.shown.size(), 1);
    EXPECT_EQ(storedHistory().size(), 1);
    EXPECT_TRUE(view.isVisible());

    // Filling the same window again has to replace the direction texts as well as the fields, here
    // from outgoing to incoming.
    view.Fill(receivedMsg("bob@x.test", "7/05/2026", "9:00 a", "hi"), 3);
    EXPECT_EQ(view.Frame1->title(), " FROM : ");
    EXPECT_EQ(view.lblDirection->text(), "Incoming Message");
    EXPECT_EQ(view.EmailBox->text(), "bob@x.test");
}

TEST_F(HistoryWindowsTest, ClearEmptiesTheHistoryOnlyOnYes) {
    keepHistory({receivedMsg("bob@x.test", "7/04/2026", "3:00 p", "one"),
                 receivedMsg("bob@x.test", "7/04/2026", "2:00 p", "two")});
    QPointer<frmPrevMsgs> list = openList();
    // The fake now holds each question until answer() is called, so the state after No and after
    // Yes can be checked separately.
    fake.holdAnswers = true;
    fake.shown.clear();
    list->btnClearHistory_Click();
    ASSERT_TRUE(fake.answer("Delete All Old Messages ?", MsgBoxAnswer::No));
    EXPECT_EQ(storedHistory().size(), 2);
    EXPECT_EQ(list->ZorSGrid1->Rows(), 2);

    list->btnClearHistory_Click();
    ASSERT_TRUE(fake.answer("Delete All Old Messages ?", MsgBoxAnswer::Yes));
    EXPECT_EQ(fake.shown.last(), "MsgBox(OK,Old Messages Deleted,Your message history has been deleted.)");
    EXPECT_EQ(list->ZorSGrid1->Rows(), 0);
    const auto stored = platform::settings().allKeys("ZorXKLD", "Msgs");
    // Clearing keeps the keys: the count is set to 0 and every one of the MaxRecords slots is left
    // blank, which makes MaxRecords + 1 entries.
    ASSERT_EQ(stored.size(), 1 + MsgHistory::MaxRecords);
    EXPECT_EQ(stored.first(), qMakePair(QString("MsgCount"), QString("0")));
    for (qsizetype i = 1; i < stored.size(); ++i) EXPECT_TRUE(stored[i].second.isEmpty()) << stored[i].first.toStdString();

    // The history goes on from nothing.
    MsgHistory::Insert("next");
    EXPECT_EQ(storedHistory(), QStringList{"next"});
}

TEST_F(HistoryWindowsTest, PrintWritesTheListForItsUserOnlyAndCloses) {
    keepHistory({sentMsg("carol@x.test", "7/04/2026", "2:00 p", "bye"),
                 receivedMsg("bob@x.test", "7/04/2026", "1:00 p", "hello")});
    QPointer<frmPrevMsgs> list = openList();
    list->btnPrint_Click();
    const QString path = QDir(platform::programFolder()).filePath("Msgs.txt");
    ASSERT_EQ(openedFiles.size(), 1);
    const QString opened = openedFiles.first();
    // The file may be opened by URL or by plain path; both are brought to a local path before
    // comparing.
    EXPECT_EQ(opened.startsWith("file:") ? QUrl(opened).toLocalFile() : opened, path);
    QFile file(path);
    // The mask covers owner, user, group and other, so the comparison also fails if group or
    // others have any right to the file.
    EXPECT_EQ(file.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each message is a line of date and time, From and To separated by tabs, then its text behind
    // four tabs and two empty lines. The order is that of the list, newest first.
    EXPECT_EQ(file.readAll(), QByteArray("7/04/2026 2:00 p\tSent to ->\tcarol@x.test\r\n\t\t\t\tbye\r\n\r\n\r\n"
                                         "7/04/2026 1:00 p\tbob@x.test\t<- Rcvd From\r\n\t\t\t\thello\r\n\r\n\r\n"));
    DialogsFixture::settle();
    EXPECT_TRUE(list.isNull());
}

using HistoryDesktopTest = DialogsFixture;

TEST_F(HistoryDesktopTest, TheHistoryWindowsOpenOnceEach) {
    keepHistory({receivedMsg("bob@x.test", "7/04/2026", "3:00 p", "one")});
    desktop.ShowPrevMsgs();
    QPointer<frmPrevMsgs> list = desktop.prevMsgs();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    desktop.ShowPrevMsgs();
    EXPECT_EQ(desktop.prevMsgs(), list);
    platform::clock().advance(frmPrevMsgs::FillPause);
    // The rows have to be in before the double-click below, which needs row 1 to exist.
    ASSERT_EQ(list->ZorSGrid1->Rows(), 1);

    list->ZorSGrid1_DblClick(1);
    QPointer<frmViewOldMsgs> view = desktop.viewOldMsgs();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->txtMsg->toPlainText(), "one");
    // The open window is filled anew and no second one is made. Row 0 stands for no row of the
    // list, as its rows start at 1.
    desktop.ShowViewOldMsgs(sentMsg("carol@x.test", "7/04/2026", "2:00 p", "two"), 0);
    EXPECT_EQ(desktop.viewOldMsgs(), view);
    EXPECT_EQ(view->txtMsg->toPlainText(), "two");
    QTest::keyClick(view, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(view.isNull());
    // Once the window is deleted the desktop must give null and not the old pointer.
    EXPECT_EQ(desktop.viewOldMsgs(), nullptr);
}
