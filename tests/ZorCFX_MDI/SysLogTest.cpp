#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "CfxAppFixture.h"
#include "KeepGrab.h"
#include "ZorCFX_MDI/frmSysLog.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/ZorDatePicker.h"
#include "platform/ZorSGrid.h"

namespace {

// The system log window of a logged-on program, with the administration connection open for pushed replies.
class SysLogTest : public CfxAppTest {
protected:
    SysLogTest() : CfxAppTest("127.0.0.41") {}
    frmSysLog* w = nullptr;

    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(start());
        loggedIn();
        w = qobject_cast<frmSysLog*>(mdi->SysLogForm);
        ASSERT_NE(w, nullptr);
        openLink();
    }
    // The results of the search under way arrive and fill the grid.
    bool results(const QString& lines) {
        EXPECT_TRUE(w->Searching());
        server.sendTCP(lines);
        return zortest::waitFor([this] { return !w->Searching() && !w->Fill->Running(); });
    }
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 1; c <= 4; ++c) cells << w->ZorSGrid1->CellText(r, c);
        return cells;
    }
};

TEST_F(SysLogTest, TheServersSettingsShowWithoutBeingSentBackAndAChoiceIsSent) {
    ASSERT_TRUE(push("SYSLOG|True|90|\n", [this] { return w->chkSystemLogging->isChecked(); }));
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(w->cmbPurgeDays->currentText(), "90");

    // A purge time that is not listed shows as it came; clearing the box by a reply sends nothing either.
    ASSERT_TRUE(push("SYSLOG|False|45|||\n", [this] { return !w->chkSystemLogging->isChecked(); }));
    EXPECT_EQ(w->cmbPurgeDays->currentText(), "45");
    ASSERT_TRUE(push("SYSLOG|True|90|||\n", [this] { return w->chkSystemLogging->isChecked(); }));

    const auto lines = mdi->List1->findItems("SERVER LOGGING", Qt::MatchExactly);
    ASSERT_EQ(lines.size(), 1);
    mdi->SelectLine(mdi->List1->row(lines[0]));
    EXPECT_FALSE(w->isHidden());
    w->cmbPurgeDays->setCurrentIndex(w->cmbPurgeDays->findText("60"));
    emit w->cmbPurgeDays->activated(w->cmbPurgeDays->currentIndex());
    EXPECT_EQ(lineAt("SYSLOG"), "SYSLOG|True|60|||");
    w->chkSystemLogging->click();
    EXPECT_EQ(lineAt("SYSLOG", 2), "SYSLOG|False|60|||");
    // Only a choice from the list is sent: a purge time typed into the box is neither sent nor added to the list.
    w->cmbPurgeDays->lineEdit()->setText("45x");
    QTest::keyClick(w->cmbPurgeDays->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->cmbPurgeDays->count(), 8);
    w->btn24_Click();   // a line that does go, to know one sent before it would have arrived by now
    ASSERT_FALSE(lineAt("MSGSRCH").isEmpty());
    EXPECT_EQ(server.linesOf("SYSLOG").size(), 2);
    zortest::keepGrab(w, "frmSysLog");
}

TEST_F(SysLogTest, ThePurgeListSitsInTheBlanksOfItsLine) {
    const QString text = "Automatically Delete Messages over" + QString(35, u' ') + "days old";
    QLabel* line = nullptr;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == text) line = label;
    ASSERT_NE(line, nullptr);
    const QFontMetrics metrics(line->font());
    const int left = line->x() + metrics.horizontalAdvance("Automatically Delete Messages over");
    const int right = line->x() + metrics.horizontalAdvance(text) - metrics.horizontalAdvance("days old");
    EXPECT_GE(w->cmbPurgeDays->x(), left);
    EXPECT_LE(w->cmbPurgeDays->geometry().right(), right);
    EXPECT_EQ(w->cmbPurgeDays->currentText(), "30");
}

TEST_F(SysLogTest, NothingIsSentBeforeTheSettingsAreLoaded) {
    modZorCfx::state().SettingsLoaded = false;
    w->chkSystemLogging->click();
    emit w->cmbPurgeDays->activated(2);
    modZorCfx::state().SettingsLoaded = true;
    w->btn24_Click();   // a line that does go, to know the ones before would have arrived by now
    ASSERT_FALSE(lineAt("MSGSRCH").isEmpty());
    EXPECT_TRUE(server.linesOf("SYSLOG").isEmpty());
}

TEST_F(SysLogTest, ASearchListsTheMessagesLastFirst) {
    // The sender is required.
    w->btnSearch_Click();
    EXPECT_EQ(boxes->notes, QStringList{"Please enter Sender's Email Address: Senders Email Address is "
                                        "Required.\nPlease enter Senders Email Address."});
    EXPECT_FALSE(w->Searching());

    w->txtSendersEmail->setText("ann@acme.com");
    w->txtRecipEmail->setText("bob@acme.com");
    w->btnSearch_Click();
    EXPECT_EQ(lineAt("MSGSRCH"), "MSGSRCH|ann@acme.com|bob@acme.com||||False||||");
    EXPECT_TRUE(w->Searching());
    platform::clock().advance(100);   // the busy indicator turns
    EXPECT_FALSE(w->imgSrch->pixmap().isNull());

    ASSERT_TRUE(results("MSGSRCH|2|1|ann@acme.com|Ann|bob@acme.com||6/01/2024 9:00 a|Hi Bob|\n"
                        "MSGSRCH|2|2|ann@acme.com|Ann|bob@acme.com||6/01/2024 9:05 a|Lunch?|\n"));
    EXPECT_EQ(w->lblTotalMsgs->text(), "2 Records");
    EXPECT_FALSE(w->Searching());
    EXPECT_TRUE(w->imgSrch->pixmap().isNull());
    ASSERT_EQ(w->ZorSGrid1->Rows(), 2);
    EXPECT_EQ(row(1), (QStringList{"Ann<ann@acme.com>", "bob@acme.com", "6/01/2024 9:05 a", "Lunch?"}));
    EXPECT_EQ(row(2), (QStringList{"Ann<ann@acme.com>", "bob@acme.com", "6/01/2024 9:00 a", "Hi Bob"}));

    w->btn24_Click();
    EXPECT_EQ(lineAt("MSGSRCH", 2), "MSGSRCH||||||True||||");
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);   // a new search starts from an empty grid
    EXPECT_TRUE(w->Searching());

    ASSERT_TRUE(results("MSGSRCH|0|0|\n"));
    EXPECT_EQ(w->lblTotalMsgs->text(), "0 Records");
    EXPECT_FALSE(w->Searching());
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);
}

TEST_F(SysLogTest, DatesGoAsMonthDayYearOnlyWhenIncluded) {
    EXPECT_FALSE(w->frameDates->isVisibleTo(w));
    w->chkDates->click();
    EXPECT_TRUE(w->frameDates->isVisibleTo(w));
    w->ddtStartDate->setValue(QDate(2024, 6, 1));
    w->ddtEndDate->setValue(QDate(2024, 12, 15));
    w->txtSendersEmail->setText("ann@acme.com");
    w->btnSearch_Click();
    EXPECT_EQ(lineAt("MSGSRCH"), "MSGSRCH|ann@acme.com|||6/01/2024|12/15/2024|False||||");

    // "Clear Fields" empties the search and hides the dates again.
    w->lblTotalMsgs->setText("7 Records");
    w->Command1_Click();
    EXPECT_TRUE(w->txtSendersEmail->text().isEmpty());
    EXPECT_FALSE(w->chkDates->isChecked());
    EXPECT_FALSE(w->frameDates->isVisibleTo(w));
    EXPECT_TRUE(w->lblTotalMsgs->text().isEmpty());
    w->txtSendersEmail->setText("ann@acme.com");
    w->btnSearch_Click();
    EXPECT_EQ(lineAt("MSGSRCH", 2), "MSGSRCH|ann@acme.com|||||False||||");
}

TEST_F(SysLogTest, OnlyTheRowsThatCameAreListedWhateverTheCountSays) {
    w->btn24_Click();
    // The count promises three, but the second row never came.
    ASSERT_TRUE(results("MSGSRCH|3|1|a@x.com|A|b@x.com||6/01/2024 9:00 a|one|\n"
                        "MSGSRCH|3|3|c@x.com|C|b@x.com||6/01/2024 9:02 a|three|\n"));
    EXPECT_EQ(w->lblTotalMsgs->text(), "3 Records");
    ASSERT_EQ(w->ZorSGrid1->Rows(), 2);
    EXPECT_EQ(row(1)[3], "three");
    EXPECT_EQ(row(2)[3], "one");

    // An unfinished reply of five leaves rows 3 and 4 behind; the next reply of two lists two, not four.
    w->btn24_Click();
    server.sendTCP("MSGSRCH|5|1|a@x.com|A|b@x.com||6/01/2024 9:00 a|old one|\n"
                   "MSGSRCH|5|3|a@x.com|A|b@x.com||6/01/2024 9:00 a|old three|\n"
                   "MSGSRCH|5|4|a@x.com|A|b@x.com||6/01/2024 9:00 a|old four|\n");
    ASSERT_TRUE(results("MSGSRCH|2|2|d@x.com|D|b@x.com||6/02/2024 8:00 a|two|\n"));
    EXPECT_EQ(w->lblTotalMsgs->text(), "2 Records");
    ASSERT_EQ(w->ZorSGrid1->Rows(), 2);
    EXPECT_EQ(row(1)[3], "two");
}

TEST_F(SysLogTest, PrintWritesEachMessageWithTwoEmptyLinesAfterIt) {
    w->btn24_Click();
    ASSERT_TRUE(results("MSGSRCH|2|1|ann@acme.com|Ann|bob@acme.com||6/01/2024 9:00 a|Hi Bob|\n"
                        "MSGSRCH|2|2|ann@acme.com|Ann|bob@acme.com||6/01/2024 9:05 a|Lunch?|\n"));
    QStringList opened;
    platform::setOpenURLHook([&](const QString& a) { opened << a; });
    w->btnPrint_Click();
    platform::setOpenURLHook({});
    const QString path = QDir(platform::programFolder()).filePath("IMLog.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("From: Ann<ann@acme.com>   To: bob@acme.com   Date: 6/01/2024 9:05 a\r\n"
                                         "MSG: Lunch?\r\n\r\n\r\n"
                                         "From: Ann<ann@acme.com>   To: bob@acme.com   Date: 6/01/2024 9:00 a\r\n"
                                         "MSG: Hi Bob\r\n\r\n\r\n"));
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()).toString()});
}

TEST_F(SysLogTest, AHundredThousandResultsFillWhileTheWindowKeepsRunning) {
    constexpr int Count = 100000;
    QString lines;
    lines.reserve(Count * 64);
    for (int i = 1; i <= Count; ++i)
        lines += QString("MSGSRCH|%1|%2|u%2@acme.com|U%2|bob@acme.com||6/01/2024 9:00 a|note %2|\n").arg(Count).arg(i);

    // A timer of the window's event loop, counted only while the fill is under way.
    int turnsDuringFill = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (w->Fill->Running()) ++turnsDuringFill;
    });
    tick.start(0);

    w->btn24_Click();
    server.sendTCP(lines);
    ASSERT_TRUE(zortest::waitFor([this] { return w->ZorSGrid1->Rows() == Count && !w->Fill->Running(); }, 120000));
    EXPECT_GT(turnsDuringFill, 0);
    EXPECT_EQ(w->lblTotalMsgs->text(), "100000 Records");
    EXPECT_EQ(row(1)[3], "note 100000");
    EXPECT_EQ(row(Count)[3], "note 1");

    // A new search during a fill stops it and empties the grid.
    server.sendTCP(lines);
    ASSERT_TRUE(zortest::waitFor([this] { return w->Fill->Running(); }, 120000));
    w->btn24_Click();
    EXPECT_FALSE(w->Fill->Running());
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);
    zortest::waitFor([] { return false; }, 50);
    EXPECT_EQ(w->ZorSGrid1->Rows(), 0);
}

}  // namespace
