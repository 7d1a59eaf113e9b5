/*
 * Runs the real desktop windows for incoming requests, the wait for the server, the disconnection
 * notice and message boxes, with time moved by the test clock. A request line takes a slot and
 * opens the window of that entry, which counts down and rings until it is accepted, rejected,
 * closed, timed out or taken by someone else; each of these frees the slot. Accepting sends one
 * line and shows the waiting window until the server confirms. Window objects are kept after
 * closing and used again, so tests look at visibility, not just at the pointer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "AddressMarkers.h"
#include "ZorCSFixture.h"
#include "frmDisconn.h"
#include "frmIncoming.h"
#include "ZorSockDLL/frmMsgBox.h"
#include "frmWaitingForReply.h"
#include "platform/Clock.h"
#include "platform/UserFolders.h"
#include "KeepGrab.h"

namespace {

// The key the control makes from port 4567, used to find the slot and expected in the lines sent
// back.
const QString Key4567 = "4567@" + AddressMarkers::CustSvcSuffix;

// The name is filled in before the port, in a separate pass, so it must not contain a marker such
// as %1.
QString request(int port, const QString& name = "Bob Visitor") {
    return QString("CUSTSVC|INREQ|%1|Acme|Sales|%2|Need help|||\n").arg(name).arg(port);
}

}  // namespace

class RequestWindowsTest : public ZorCSFixture {
protected:
    RecordingDesktopWindows windows;
    void SetUp() override {
        ZorCSFixture::SetUp();
        modZorCS::setWindows(&windows);
        // A fixed moment, so the date and time labels can be compared as text. Day and month
        // differ, which shows their order.
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7, 9)));
    }
    void TearDown() override {
        // Closes the windows before the base fixture is taken down, as their timers and slots
        // still refer to the control and the shared state.
        windows.CloseAll();
        ZorCSFixture::TearDown();
    }
    // A closed window still exists for its entry, so a hidden one is reported as null, like one
    // never made.
    frmIncoming* open(int entry) {
        frmIncoming* w = windows.Incoming(entry);
        return w && w->isVisible() ? w : nullptr;
    }
};

TEST_F(RequestWindowsTest, ARequestOpensItsWindowRingingAndCountingFromSixty) {
    control->setBColor(0xE0E0E0);
    control->setFColor(0x800000);
    control->ProcessStrIN(request(4567));
    frmIncoming* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Incoming Customer Service Request");
    EXPECT_EQ(w->lblName->text(), "Bob Visitor");
    EXPECT_EQ(w->lblForCompany->text(), "Acme");
    EXPECT_EQ(w->lblForGroup->text(), "Sales");
    EXPECT_EQ(w->lblDate->text(), "07/04/26");
    EXPECT_EQ(w->lblTime->text(), "15:07:09");
    EXPECT_EQ(w->lblReturnEmail->text(), Key4567);
    EXPECT_EQ(w->lblCount->text(), "60");
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));   // typing elsewhere goes on
    // The project's own ring, shipped beside the program, unless the program folder has one.
    ASSERT_EQ(played.size(), 1);
    EXPECT_EQ(played[0], QDir(platform::installFolder()).filePath("DingDing.wav"));
    EXPECT_TRUE(QFileInfo(played[0]).isFile());
    zortest::keepGrab(w, "frmIncoming");

    // On top once, 200 ms after it opened; the bell swings every 500 ms.
    platform::clock().advance(199);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The timer stops after firing once; the window is not raised again and again.
    EXPECT_FALSE(w->tmrOnTop.isActive());
    // Cache keys tell which of the two pictures is shown without comparing pixels. The clock
    // stands at 200 ms, before the first swing; the next steps reach 500 ms, the second picture,
    // and 1000 ms, the first one again.
    EXPECT_EQ(w->imgBell->pixmap().cacheKey(), w->imgBell1.cacheKey());
    platform::clock().advance(300);
    EXPECT_EQ(w->imgBell->pixmap().cacheKey(), w->imgBell2.cacheKey());
    platform::clock().advance(500);
    EXPECT_EQ(w->imgBell->pixmap().cacheKey(), w->imgBell1.cacheKey());
}

TEST_F(RequestWindowsTest, TheRingOfTheProgramFolderIsPreferred) {
    const QString folder = platform::programFolder() + "/";
    // The same sound file in another folder, so the path alone shows which one was chosen.
    ASSERT_TRUE(QFile::copy(QDir(platform::installFolder()).filePath("DingDing.wav"), folder + "DingDing.wav"));
    modZorSock::SaveSetting("AppPath", folder);
    control->ProcessStrIN(request(4567));
    EXPECT_EQ(played, QStringList{QDir(folder).filePath("DingDing.wav")});
}

TEST_F(RequestWindowsTest, LeftAloneItCountsDownAndClosesAfterAMinuteHavingRungThirtyOneTimes) {
    control->ProcessStrIN(request(4567));
    frmIncoming* w = open(1);
    ASSERT_NE(w, nullptr);
    // Two seconds take the count from 60 to 58 and bring the second ring.
    platform::clock().advance(2000);
    EXPECT_EQ(w->lblCount->text(), "58");
    EXPECT_EQ(played.size(), 2);
    platform::clock().advance(56000);
    EXPECT_EQ(w->lblCount->text(), "2");
    EXPECT_TRUE(w->isVisible());
    platform::clock().advance(2000);
    EXPECT_FALSE(w->isVisible());
    // One ring on opening and one every two seconds: 1 + 60 / 2 = 31, the last falling on the
    // moment the window closes.
    EXPECT_EQ(played.size(), 31);
    EXPECT_EQ(modZorCS::FindRequestSlot(Key4567), 0);
    // Ten more seconds without a ring: closing has to stop the timer, since the window object
    // lives on.
    platform::clock().advance(10000);
    EXPECT_EQ(played.size(), 31);
    // A time-out is not reported to the server.
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(RequestWindowsTest, ARepeatedRequestRingsAgainWithoutResettingTheCountOrOpeningAnotherWindow) {
    control->ProcessStrIN(request(4567));
    platform::clock().advance(2000);
    control->ProcessStrIN(request(4567, "Bob Again"));
    frmIncoming* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblCount->text(), "58");
    EXPECT_EQ(w->lblName->text(), "Bob Again");
    EXPECT_EQ(windows.Incoming(2), nullptr);
    // One on opening, one after two seconds, and one for the repeated request.
    EXPECT_EQ(played.size(), 3);
    platform::clock().advance(2000);   // the count-down goes on in its own rhythm
    EXPECT_EQ(w->lblCount->text(), "56");
}

TEST_F(RequestWindowsTest, AcceptSendsOneLineAndWaitsUntilTheServerConfirms) {
    control->ProcessStrIN(request(4567));
    frmIncoming* w = open(1);
    ASSERT_NE(w, nullptr);
    w->btnAccept_Click();
    // The line carries the representative's address, the request's key, the visitor's name and the
    // representative's name, in that order.
    EXPECT_EQ(sent, QStringList{"CUSTSVC|ACCEPT|rep@example.com|" + Key4567 + "|Bob Visitor|Rep|||\n"});
    EXPECT_FALSE(w->isVisible());
    // The slot is free before the server answers, so the confirmation is matched without it.
    EXPECT_EQ(modZorCS::FindRequestSlot(Key4567), 0);
    ASSERT_NE(windows.WaitingForReply(), nullptr);
    EXPECT_TRUE(windows.WaitingForReply()->isVisible());
    EXPECT_TRUE(modZorCS::state().WaitingForReplyShown);

    control->ProcessStrIN("CUSTSVC|ACCEPT|Bob|" + Key4567 + "|||\n");
    EXPECT_FALSE(windows.WaitingForReply()->isVisible());
    EXPECT_FALSE(modZorCS::state().WaitingForReplyShown);
    EXPECT_EQ(events, QStringList{"ShowSendMsgForm(" + Key4567 + ",Bob)"});
    // The confirmation itself is not answered with another line.
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(RequestWindowsTest, TheWaitingWindowTakesTheControlsColours) {
    // Blue is the high byte and red the low one, so 0x00FF00 is green and 0x0000FF is red.
    control->setBColor(0x00FF00);
    control->setFColor(0x0000FF);
    control->ProcessStrIN(request(4567));
    open(1)->btnAccept_Click();
    frmWaitingForReply* wait = windows.WaitingForReply();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(wait->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// Four ways out of one request, run in turn on the same entry. If one of them failed to free the
// slot, that round's check on entry 1 would show it.
TEST_F(RequestWindowsTest, RejectTimeOutServerAndCloseBoxAllFreeTheSlotAndSendNothing) {
    const struct {
        const char* name;
        std::function<void(frmIncoming&)> how;
    } cases[] = {
        {"reject", [](frmIncoming& w) { w.btnReject_Click(); }},
        {"close box", [](frmIncoming& w) { w.close(); }},
        {"time-out", [](frmIncoming&) { platform::clock().advance(60000); }},
        {"taken by another",
         [this](frmIncoming&) { control->ProcessStrIN("CUSTSVC|IGOTIT|4567|" + Key4567 + "|o@example.com|||\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->ProcessStrIN(request(4567));
        frmIncoming* w = open(1);
        ASSERT_NE(w, nullptr);
        c.how(*w);
        EXPECT_FALSE(w->isVisible());
        // Reads the entry itself, which tells more than a search for the key would.
        EXPECT_EQ(modZorCS::state().RequestSlot[1], QString());
        EXPECT_TRUE(sent.isEmpty());
        // The waiting window was never even created: only accepting brings it up.
        EXPECT_EQ(windows.WaitingForReply(), nullptr);
    }
}

TEST_F(RequestWindowsTest, SlotsAreTakenInOrderAndReusedWithTheirWindows) {
    control->ProcessStrIN(request(4567, "Bob"));
    control->ProcessStrIN(request(4568, "Ann"));
    frmIncoming* first = open(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(open(2)->lblName->text(), "Ann");
    // Both windows now stand at 56, so a fresh count can be told from one that went on.
    platform::clock().advance(4000);
    first->btnReject_Click();
    control->ProcessStrIN(request(4569, "Cy"));
    // Unlike a repeated request, a new one in a freed entry starts again at 60, while the other
    // window keeps its own count.
    EXPECT_EQ(open(1), first);   // the same window, loaded afresh
    EXPECT_EQ(first->lblName->text(), "Cy");
    EXPECT_EQ(first->lblCount->text(), "60");
    EXPECT_EQ(open(2)->lblCount->text(), "56");
}

TEST_F(RequestWindowsTest, WithAllSlotsTakenRequestsShareEntryZero) {
    // Fills entries 1 to 100 without windows, leaving entry 0 as the one place for further
    // requests.
    for (int i = 1; i <= 100; ++i) modZorCS::state().RequestSlot[i] = QString("%1@x").arg(i);
    control->ProcessStrIN(request(9000, "Ann"));
    control->ProcessStrIN(request(9001, "Bob"));
    // The second request replaced the first in the shared window, so just the later name is shown.
    frmIncoming* shared = open(0);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->lblName->text(), "Bob");
    // Never found by its key, so another representative's taking it leaves it open.
    control->ProcessStrIN("CUSTSVC|IGOTIT|9001|9001@" + AddressMarkers::CustSvcSuffix + "|o@example.com|||\n");
    EXPECT_TRUE(shared->isVisible());
}

TEST_F(RequestWindowsTest, TheDisconnectedNoticeClosesTenSecondsAfterItsFirstLoad) {
    control->setBColor(0xE0E0E0);
    control->setFColor(0x800000);
    control->ProcessStrIN("CUSTSVC|TERM|Bob Visitor|||\n");
    frmDisconn* notice = windows.Disconn();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->windowTitle(), "Disconnected");
    EXPECT_EQ(notice->lblName->text(), "Bob Visitor");
    EXPECT_EQ(notice->lblDate->text(), "07/04/26");
    EXPECT_EQ(notice->lblTime->text(), "15:07:09");
    EXPECT_TRUE(modZorCS::state().DisconnShown);
    // The second notice comes at 6000 ms. It changes the name and the time in the same window but
    // does not restart the delay: 6000 + 3999 + 1 makes the 10000 ms counted from the first.
    platform::clock().advance(6000);
    control->ProcessStrIN("CUSTSVC|TERM|Ann|||\n");
    EXPECT_EQ(notice->lblName->text(), "Ann");
    EXPECT_EQ(notice->lblTime->text(), "15:07:15");
    platform::clock().advance(3999);
    EXPECT_TRUE(notice->isVisible());
    platform::clock().advance(1);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(modZorCS::state().DisconnShown);
    zortest::keepGrab(notice, "frmDisconn");
}

TEST_F(RequestWindowsTest, TheControlsMessageBoxesAreEachTheirOwnInTheControlsColours) {
    control->setBColor(0x0000FF);
    control->setFColor(0xFFFFFF);
    QStringList answers;
    const QString text(56, u'x');
    // Naming the base class passes by the recording version and opens a real box. The call returns
    // before an answer is given, so two boxes can be open together.
    windows.DesktopZorCSWindows::ShowMsgBox("Y/N", "First", text, [&](MsgBoxAnswer a) {
        answers << (a == MsgBoxAnswer::Yes ? "first:Yes" : "first:No");
    });
    windows.DesktopZorCSWindows::ShowMsgBox("OK", "Second", "Saved.", [&](MsgBoxAnswer) { answers << "second:OK"; });
    QList<frmMsgBox*> boxes;
    // The boxes are not handed back by the call, so they are looked up among the program's
    // windows. Hidden ones left from before are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmMsgBox*>(w); box && box->isVisible()) boxes << box;
    ASSERT_EQ(boxes.size(), 2);
    // Qt promises no order for that list, so the titles tell the two apart.
    frmMsgBox* first = boxes[0]->windowTitle() == "First" ? boxes[0] : boxes[1];
    frmMsgBox* second = first == boxes[0] ? boxes[1] : boxes[0];
    EXPECT_EQ(first->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(first->lblMsg->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // 56 characters: two more lines than the smallest box.
    const frmMsgBox::Sizes sizes = frmMsgBox::SizesFor(int(text.size()));
    EXPECT_EQ(sizes.formHeight, 1995);
    EXPECT_EQ(sizes.buttonTop, 995);
    EXPECT_EQ(first->btnYES->y(), platform::twips(995));
    EXPECT_EQ(first->btnNO->y(), platform::twips(995));
    // A Y/N box shows two buttons and hides OK; an OK box does the reverse.
    EXPECT_TRUE(first->btnYES->isVisibleTo(first) && first->btnNO->isVisibleTo(first));
    EXPECT_FALSE(first->btnOK->isVisibleTo(first));
    EXPECT_EQ(first->Image2->pos(), QPoint(platform::twips(420), platform::twips(60)));
    EXPECT_TRUE(second->btnOK->isVisibleTo(second));
    EXPECT_FALSE(second->btnYES->isVisibleTo(second));
    // Answered in the opposite order to their opening, to show that each box calls its own answer
    // and leaves the other waiting.
    second->btnOK_Click();
    EXPECT_EQ(answers, QStringList{"second:OK"});
    first->btnYES_Click();
    EXPECT_EQ(answers, (QStringList{"second:OK", "first:Yes"}));
}
