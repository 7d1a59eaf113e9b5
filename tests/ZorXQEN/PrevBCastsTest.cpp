// The broadcast history window: the list from the stored history after its pause, a row shown again, the print,
// and the keys.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "FakeXQENWindows.h"
#include "KeepGrab.h"
#include "frmPrevBCasts.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

using ZorXQEN::frmPrevBCasts;

namespace {

// A history record as the engine keeps it.
QString historyRecord(int id, const QString& priority, const QString& subject, const QString& received,
                      const QString& kind = "ALLTEXT") {
    // The time 00:01:02:03 is days, hours, minutes and seconds. Character 6 stands for a line
    // break inside the text, because a real one ends the record.
    return "ZOR_BCAST|" + QString::number(id) + "|" + priority + "|" + kind + "|00:01:02:03|" + subject +
           "|Ops Team|ops@x.test|Line one" + QChar(6) + "line two|CENTER|http://x.test/info|0|http://x.test|"
           "http://x.test/b.gif|" + received + "|||\n";
}

// Puts a history into the settings and looks at the window made from it. Addresses the program
// opens are caught by a hook, so no outside program starts.
class PrevBCastsTest : public Module1Fixture {
protected:
    QStringList opened;

    void SetUp() override {
        Module1Fixture::SetUp();
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
        // Shortly after midnight on New Year's Day, so the history can span two years within a few
        // minutes.
        platform::clock().setNow(QDateTime(QDate(2026, 1, 1), QTime(0, 5)));
    }
    void TearDown() override {
        DialogsFixture::closeAll();
        // The hook captures this fixture, so it is taken out before the fixture goes.
        platform::setOpenURLHook({});
        Module1Fixture::TearDown();
    }
    // The count is stored apart from the records, so a test can make the two disagree. Records are
    // numbered from 1: the first in the list becomes BCAST_1.
    static void keep(const QString& count, const QStringList& records) {
        platform::settings().save("ZorXKLD", "BCasts", "BCastCount", count);
        for (int i = 0; i < records.size(); ++i)
            platform::settings().save("ZorXKLD", "BCasts", "BCAST_" + QString::number(i + 1), records[i]);
    }
    // The window as the menu opens it, with its list in after the pause.
    frmPrevBCasts* openFilled() {
        auto* f = new frmPrevBCasts(engine.get());
        // The window deletes itself when closed, so a caller that closes it should hold the result
        // in a QPointer.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Form_Load();
        f->show();
        platform::clock().advance(frmPrevBCasts::FillPause);
        return f;
    }
    static QStringList column(const frmPrevBCasts* f, int c) {
        QStringList cells;
        // The grid's own rows and columns count from 1, unlike those of its Qt model.
        for (int row = 1; row <= f->ZorSGrid1->Rows(); ++row) cells << f->ZorSGrid1->CellText(row, c);
        return cells;
    }
};

}  // namespace

TEST_F(PrevBCastsTest, TheListFillsAfterItsPauseNewestFirstAndARowShowsAgain) {
    // Kept newest first; the clock went back once, so the list's order is by the time of receipt.
    keep("3", {historyRecord(9, "LOW", "Third", "12/31/25 23:59:00"),
               historyRecord(8, "HIGH", "Second", "01/01/26 00:01:00"),
               historyRecord(7, "MEDIUM", "First", "12/31/25 08:00:00", "ALLHTML")});
    // Opened by hand and not through openFilled(), to see the window one millisecond before the
    // list goes in.
    auto* f = new frmPrevBCasts(engine.get());
    QPointer<frmPrevBCasts> alive(f);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    f->show();
    platform::clock().advance(frmPrevBCasts::FillPause - 1);
    EXPECT_EQ(f->windowTitle(), "Previous BroadCasts");
    EXPECT_EQ(f->ZorSGrid1->Rows(), 0);
    EXPECT_FALSE(f->btnPrint->isEnabled());
    // The bar already knows the stored count while the list is still empty.
    EXPECT_EQ(f->ZorBar1->Max(), 3);
    platform::clock().advance(1);
    EXPECT_EQ(f->windowTitle(), "Last 3 Broadcasts");
    EXPECT_TRUE(f->btnPrint->isEnabled());
    EXPECT_EQ(f->ZorBar1->Value(), 0);
    // Sorted by real time and not by text: as text, "12/31/25" would come before "01/01/26".
    EXPECT_EQ(column(f, frmPrevBCasts::ColSubject), (QStringList{"Second", "Third", "First"}));
    EXPECT_EQ(column(f, frmPrevBCasts::ColP), (QStringList{"H", "L", "M"}));
    EXPECT_EQ(column(f, frmPrevBCasts::ColDate), (QStringList{"01/01/26", "12/31/25", "12/31/25"}));
    EXPECT_EQ(column(f, frmPrevBCasts::ColTime), (QStringList{"00:01:00", "23:59:00", "08:00:00"}));
    // The column constants count from 1 but Qt's columns from 0, hence the 1 taken off. The text
    // is kept in the hidden column for showing a row again.
    EXPECT_TRUE(f->ZorSGrid1->isColumnHidden(frmPrevBCasts::ColText - 1));
    EXPECT_EQ(f->ZorSGrid1->CellText(1, frmPrevBCasts::ColText), "Line one" + QString(QChar(6)) + "line two");
    EXPECT_TRUE(fake.shown.filter("MsgBox").isEmpty());
    zortest::keepGrab(f, "engine_frmPrevBCasts");

    // Sent 1 h 2 min 3 s before it came, which was 4 minutes ago: the parts summed as they are.
    platform::clock().setNow(QDateTime(QDate(2026, 1, 1), QTime(0, 5)));
    f->ZorSGrid1_DblClick(1);
    ASSERT_EQ(fake.bcasts.size(), 1);
    const ZorXQENWindows::BCastFill& b = fake.bcasts.last();
    EXPECT_EQ(b.subject, "Second");
    EXPECT_EQ(b.text, "Line one\r\nline two");
    // Received at 00:01:00 and opened at 00:05:00, so 4 minutes are added to 1 h 2 min 3 s, which
    // makes 1 h 6 min 3 s.
    EXPECT_EQ(QList<int>({b.days, b.hours, b.minutes, b.seconds}), QList<int>({0, 1, 6, 3}));
    EXPECT_EQ(b.banner, "http://x.test/b.gif");

    // Enter on the list opens the row in view; an HTML broadcast comes again without its banner.
    f->ZorSGrid1->setFocus();
    // Model row 2 is the third row of the list, which holds "First", the ALLHTML record.
    f->ZorSGrid1->setCurrentIndex(f->ZorSGrid1->model()->index(2, 0));
    QTest::keyClick(f->ZorSGrid1, Qt::Key_Return);
    ASSERT_EQ(fake.bcasts.size(), 2);
    EXPECT_EQ(fake.bcasts.last().subject, "First");
    EXPECT_TRUE(fake.bcasts.last().allHTML);
    EXPECT_TRUE(fake.bcasts.last().banner.isEmpty());

    QTest::keyClick(f->ZorSGrid1, Qt::Key_Escape);
    DialogsFixture::settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(platform::settings().get("ZorXKLD", "BCasts", "BCAST_4").isEmpty());   // read, never written
}

TEST_F(PrevBCastsTest, WhatTheListShowsOfEachStoredHistory) {
    // The first record is an hour older than the second, so the cases store them in the order b,
    // a, newest first.
    const QString a = historyRecord(1, "HIGH", "A", "07/04/26 10:00:00");
    const QString b = historyRecord(2, "LOW", "B", "07/04/26 11:00:00");
    const struct {
        const char* what;
        QString count;
        QStringList records;
        QString title;
        int rows;
        bool box;
    } cases[] = {
        {"nothing kept", "0", {}, "No Old Broadcasts", 0, true},
        {"a count that is no number", "many", {b, a}, "No Old Broadcasts", 0, true},
        {"a record that is no broadcast is passed over", "3", {b, "ZOR_BCAST|3|HIGH|garbled|||\n", a},
         "Last 2 Broadcasts", 2, false},
        {"a count beyond the records kept", "5", {b, a}, "Last 2 Broadcasts", 2, false},
        {"a count beyond what the history keeps", "100000", {b, a}, "Last 2 Broadcasts", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the records of the case before, which a larger count would otherwise find again.
        platform::settings().deleteSection("ZorXKLD", "BCasts");
        keep(c.count, c.records);
        fake.shown.clear();
        QPointer<frmPrevBCasts> f = openFilled();
        // The title counts the rows listed, not the stored count: with 3 kept and one of them
        // garbled it says 2.
        EXPECT_EQ(f->windowTitle(), c.title);
        EXPECT_EQ(f->ZorSGrid1->Rows(), c.rows);
        // A stored count of 100000 must not set the bar's range, nor the number of records looked
        // for, beyond the limit.
        EXPECT_LE(f->ZorBar1->Max(), frmPrevBCasts::MaxBCasts);
        // The box appears only when the list came out empty; a single garbled record among good
        // ones passes without a word.
        EXPECT_EQ(fake.shown, c.box ? QStringList{"MsgBox(OK,No Broadcasts,You have not received any Broadcasts)"}
                                    : QStringList{});
        EXPECT_TRUE(f->isVisible());   // an empty list stays open
        f->close();
        DialogsFixture::settle();
    }
}

TEST_F(PrevBCastsTest, PrintWritesEachBroadcastWithItsTextAndCloses) {
    keep("2", {historyRecord(2, "LOW", "Later", "07/04/26 11:00:00"),
               historyRecord(1, "HIGH", "Earlier", "07/04/26 10:00:00")});
    QPointer<frmPrevBCasts> f = openFilled();
    f->btnPrint_Click();
    ASSERT_EQ(opened.size(), 1);
    // The hook may be given a file address or a plain path, so both are turned into a path that
    // can be opened.
    const QString path = opened.first().startsWith("file:") ? QUrl(opened.first()).toLocalFile() : opened.first();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A broadcast is a line of time, sender, priority letter and subject parted by tabs, then its
    // text and blank lines. Character 6 has become a real line break, and the order is that of the
    // list, newest first.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "07/04/26 11:00:00\tOps Team\tL\tLater\r\nLine one\r\nline two\r\n\r\n\r\n"
              "07/04/26 10:00:00\tOps Team\tH\tEarlier\r\nLine one\r\nline two\r\n\r\n\r\n");
    DialogsFixture::settle();
    // Printing closes the window, and closing deletes it.
    EXPECT_TRUE(f.isNull());
}
