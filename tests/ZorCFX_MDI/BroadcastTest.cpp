/*
 * Works the broadcast page through its click handlers and compares the BCAST line that reaches the
 * fake server. The page's send passes through a confirmation window, the filter window's send asks
 * a yes/no question, and a preview opens a window without sending. Tests that expect silence end
 * with linesBeforeMarker(), which sends a known line and returns what arrived besides it. lineAt()
 * counts the BCAST lines from the start of the test, so several sends in one test are read as 1,
 * 2, 3.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include "BroadcastFixture.h"
#include "KeepGrab.h"
#include "ZorCFX_MDI/frmFilter.h"
#include "ZorCFX_MDI/frmViewBeforeSending.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "frmBCast.h"
#include "platform/Form.h"

namespace {

using BroadcastTest = BroadcastFixture;

// The line that fillPage() gives with the filter set to acme.com and SALES; the other expectations
// are made from it by replacing fields. The time to live reads days:hours:minutes, so the typed 24
// hours give 00:24:00, and the message's line break travels as character 6.
const QString Filtered =
    "BCAST|DV-ZOR|DV-ZOR||||||acme.com|SALES|||||HIGH|ALLTEXT|00:24:00|Fire drill|Admin|admin@acme.com|"
    "Leave now\x06Use stairs|CENTER|http://acme/info|More Info : ||||DV-ZOR|Secret||||";

TEST_F(BroadcastTest, ThePageStartsLowWithItsLimitsAndTimeToLiveLists) {
    EXPECT_TRUE(main->optBroadCastPriority[2]->isChecked());
    EXPECT_TRUE(main->optStyle[0]->isChecked());
    EXPECT_TRUE(main->optJustify[0]->isChecked());
    EXPECT_EQ(main->txtSubject->maxLength(), 254);
    EXPECT_EQ(main->txtFromName->maxLength(), 64);
    EXPECT_EQ(main->txtReturnEmail->maxLength(), 64);
    EXPECT_EQ(main->txtMoreInfoHTMLLink->maxLength(), 96);
    // Each list starts at 00, so its count is one more than its last entry: 31 entries end at 30.
    const std::tuple<QComboBox*, int, QString> lists[] = {
        {main->cmbDays, 31, "30"}, {main->cmbHrs, 24, "23"}, {main->cmbMins, 60, "59"}};
    for (const auto& [list, count, last] : lists) {
        EXPECT_EQ(list->count(), count);
        EXPECT_EQ(list->itemText(0), "00");
        EXPECT_EQ(list->itemText(7), "07");
        EXPECT_EQ(list->itemText(count - 1), last);
        EXPECT_EQ(list->currentText(), "00");
        EXPECT_TRUE(list->isEditable());
    }
    main->txtBCastMessage->setPlainText(QString(3000, 'x'));
    EXPECT_EQ(main->txtBCastMessage->toPlainText().size(), 2048);
    showPage();
    zortest::keepGrab(main->frameBroadcast, "broadcast_page");
}

TEST_F(BroadcastTest, ViewShowsTheBroadcastAndSendsNothing) {
    fillPage();
    main->txtSubject->clear();   // a preview needs no subject
    main->btnViewIt_Click();
    auto* w = mdi->ZorCfx1->BCastPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblPriority->text(), "HIGH");
    // Equal cache keys mean that both labels hold the same pixmap, so the priority picture is the
    // bell and not just a similar image.
    EXPECT_EQ(w->picPriority->pixmap().cacheKey(), w->pic3Bell->pixmap().cacheKey());
    EXPECT_EQ(w->txtBCastMessage->toPlainText(), "Leave now\nUse stairs");
    EXPECT_EQ(w->txtBCastMessage->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(w->frameMoreWebInfo->isHidden());
    EXPECT_EQ(w->lblBCastHLink->text(), "http://acme/info");
    EXPECT_TRUE(linesBeforeMarker().isEmpty());
}

TEST_F(BroadcastTest, TheFilterNarrowsEverySendUntilItIsClosed) {
    fillPage();
    main->Command4_Click();
    ASSERT_TRUE(main->Filter);
    EXPECT_TRUE(main->FilterOpen);
    main->Filter->txtEmail->setText(" acme.com ");
    main->Filter->txtKeyword->setText("SALES");
    zortest::keepGrab(main->Filter.data(), "broadcast_filter");
    main->Filter->btnSendIt_Click();
    // The answer queue is empty here, so the fake boxes answer Yes and the send goes ahead.
    EXPECT_EQ(boxes->questions.value(0),
              "Send Filtered Broadcast: You are about to send a filtered broadcast.\n\nSend it now ?");
    EXPECT_EQ(lineAt("BCAST"), Filtered);
    EXPECT_TRUE(main->Filter);   // stays open after sending

    // The page's own send, through the confirmation window, is filtered too.
    main->btnSendIt_Click();
    ASSERT_TRUE(main->ViewBeforeSending);
    main->ViewBeforeSending->btnSendIt_Click();
    EXPECT_EQ(lineAt("BCAST", 2), Filtered);

    // The filter's own send asks, but does not test the subject.
    main->txtSubject->clear();
    main->Filter->btnSendIt_Click();
    EXPECT_EQ(lineAt("BCAST", 3), QString(Filtered).replace("|Fire drill|", "||"));
    main->txtSubject->setText("Fire drill");

    // In the filter window this handler closes the window, which also ends the filtering.
    main->Filter->btnViewIt_Click();
    // Carries out pending deferred deletions without running the event loop, so that the filter
    // can be seen to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->FilterOpen);
    EXPECT_FALSE(main->Filter);
    main->btnSendIt_Click();
    ASSERT_TRUE(main->ViewBeforeSending);
    main->ViewBeforeSending->btnSendIt_Click();
    // Three bars in place of the two values keep both fields in the line, empty, so that the
    // fields after them do not move.
    EXPECT_EQ(lineAt("BCAST", 4), QString(Filtered).replace("|acme.com|SALES|", "|||"));
}

TEST_F(BroadcastTest, AnsweringNoToTheFilteredSendSendsNothing) {
    fillPage();
    main->Command4_Click();
    boxes->answers = {false};
    main->Filter->btnSendIt_Click();
    EXPECT_TRUE(linesBeforeMarker().isEmpty());
}

TEST_F(BroadcastTest, BlankFilterBoxesFilterNothing) {
    fillPage();
    main->Command4_Click();
    // Blanks are trimmed away before the filter is applied, so these boxes count as empty.
    main->Filter->txtEmail->setText("   ");
    main->Filter->txtKeyword->setText(" ");
    main->Filter->btnSendIt_Click();
    EXPECT_EQ(lineAt("BCAST"), QString(Filtered).replace("|acme.com|SALES|", "|||"));
}

TEST_F(BroadcastTest, AnEmptySubjectIsRefusedButBlanksPass) {
    fillPage();
    main->txtSubject->clear();
    main->btnSendIt_Click();
    EXPECT_EQ(boxes->notes, QStringList{"Please Enter Subject: Please Enter Subject of the Broadcast."});
    EXPECT_EQ(boxes->iconOf.value(boxes->notes.value(0)), ZorCfxAppWindows::Icon::Exclamation);
    EXPECT_FALSE(main->ViewBeforeSending);
    EXPECT_TRUE(linesBeforeMarker().isEmpty());

    main->txtSubject->setText("  ");
    main->btnSendIt_Click();
    ASSERT_TRUE(main->ViewBeforeSending);
    zortest::keepGrab(main->ViewBeforeSending.data(), "broadcast_confirm");
    main->btnSendIt_Click();   // a second press shows the same window
    EXPECT_EQ(main->findChildren<frmViewBeforeSending*>().size(), 1);
    main->ViewBeforeSending->btnViewIt_Click();   // previews, sends nothing
    EXPECT_NE(mdi->ZorCfx1->BCastPreview(), nullptr);
    EXPECT_TRUE(linesBeforeMarker().isEmpty());
}

TEST_F(BroadcastTest, TypedTimeToLiveAndTheOtherOptionsGoOutAsChosen) {
    fillPage();
    main->cmbDays->setEditText("1");
    main->cmbHrs->setEditText("5");
    main->cmbMins->setEditText("7");
    main->optBroadCastPriority[1]->setChecked(true);
    main->optStyle[1]->setChecked(true);
    main->optJustify[2]->setChecked(true);
    // Sends directly, without the confirmation window. Typed times go out as typed, giving 1:5:7,
    // while entries picked from the lists carry their leading zero.
    main->SendIt();
    const QString line = lineAt("BCAST");
    EXPECT_TRUE(line.contains("|MEDIUM|SENDWEB|1:5:7|Fire drill|")) << line.toStdString();
    EXPECT_TRUE(line.contains("|RIGHT|")) << line.toStdString();
}

}  // namespace
