/*
 * Drives the broadcast previews and the desktop's small windows directly and reads their widgets
 * back. ViewBroadcast picks a text or a web window by the style it is given and fills it; the
 * tests then press buttons or move platform::clock(), which the windows' timers follow, so
 * flashing and moving icons need no real waiting. A closed preview is deleted a little later, so a
 * test that checks its end has to let events run. The desktop window tests work without the
 * fixture and reset the shared module state themselves.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QWindow>

#include "CfxFixture.h"
#include "ZorCfxCtl/frmMsgBox.h"
#include "frmBCast.h"
#include "frmBCastWebPage.h"
#include "frmWaitingForReply.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "KeepGrab.h"
#include "NativeWindowWatch.h"

namespace {

// Addresses the previews open go to a hook that only records them, so no browser starts while the
// tests run.
class PreviewTest : public CfxTest {
protected:
    PreviewTest() {
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
    }
    // The hook's lambda holds this fixture's pointer, so it must be taken out before the fixture
    // is gone; left in place, the next opened address would write into a dead list.
    ~PreviewTest() override { platform::setOpenURLHook({}); }

    // Keeps the texts of the broadcast fixed so that a test varies only priority, style, link and
    // alignment. The message carries a CR LF pair on purpose: the text preview must show it as one
    // break.
    void view(ZorCfx::Priority p, ZorCfx::BCastStyle style, const QString& link, ZorCfx::TextJustify j = ZorCfx::CEN) {
        cfx->ViewBroadcast("DV-ZOR", "DV-ZOR", "", "", "", p, style, "00:00:00:", "Fire drill", "Admin",
                           "admin@acme.com", "Leave now\r\nUse stairs", j, link, "http://main", "http://ad", "Acme",
                           "Secret");
    }
    static int twips(int px) { return px * platform::TwipsPerPixel; }

    // The addresses in the order they were opened; empty as long as nothing was.
    QStringList opened;
};

TEST_F(PreviewTest, TheTextPreviewShowsTheBroadcastWithItsLink) {
    initialize();
    view(ZorCfx::HIGH, ZorCfx::AllText, "http://acme/info");
    ZorXQEN::frmBCast* w = cfx->BCastPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Incoming Broadcast");
    EXPECT_EQ(w->lblPriority->text(), "HIGH");
    // Copies of a pixmap share their cache key, so equal keys show that the bell for this priority
    // was taken without comparing pixels.
    EXPECT_EQ(w->picPriority->pixmap().cacheKey(), w->pic3Bell->pixmap().cacheKey());
    EXPECT_EQ(w->lblSubject->text(), "Fire drill");
    EXPECT_EQ(w->NameBox->text(), "Admin");
    EXPECT_EQ(w->EmailBox->text(), "admin@acme.com");
    EXPECT_EQ(w->txtBCastMessage->toPlainText(), "Leave now\nUse stairs");   // its line break shown as such
    // The alignment value can also carry vertical bits; the mask leaves only the horizontal part
    // to compare.
    EXPECT_EQ(w->txtBCastMessage->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(w->frameMoreWebInfo->isHidden());
    EXPECT_EQ(w->lblBCastHLink->text(), "http://acme/info");
    // Positions are given in twips and turned into pixels. With a link the message is 2505 twips
    // high, 300 less than the 2805 it gets without one.
    EXPECT_EQ(w->txtBCastMessage->geometry(), QRect(0, platform::twips(1800), platform::twips(6975),
                                                    platform::twips(2505)));
    EXPECT_TRUE(w->imgNB->isHidden());
    zortest::keepGrab(w, "cfx_frmBCast");
    EXPECT_FALSE(server.waitForConnection(200));   // a preview sends nothing
}

TEST_F(PreviewTest, WithoutALinkTheMessageTakesTheRoom) {
    view(ZorCfx::LOW, ZorCfx::AllText, "", ZorCfx::RGT);
    ZorXQEN::frmBCast* w = cfx->BCastPreview();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->frameMoreWebInfo->isHidden());
    EXPECT_EQ(w->txtBCastMessage->height(), platform::twips(2805));
    EXPECT_EQ(w->lblPriority->text(), "LOW");
    EXPECT_EQ(w->picPriority->pixmap().cacheKey(), w->pic1Bell->pixmap().cacheKey());
    // The last block is the second line of the message: the alignment has to reach each paragraph,
    // not just the first.
    EXPECT_EQ(w->txtBCastMessage->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    // A second preview fills the same window.
    view(ZorCfx::MEDIUM, ZorCfx::AllText, "http://x");
    EXPECT_EQ(cfx->BCastPreview(), w);
    EXPECT_EQ(w->lblPriority->text(), "MEDIUM");
    EXPECT_FALSE(w->frameMoreWebInfo->isHidden());
}

// Closing leads to a delayed deletion. A preview asked for in between must not be taken down by
// it.
TEST_F(PreviewTest, APreviewShownAgainRightAfterClosingStaysUp) {
    view(ZorCfx::HIGH, ZorCfx::AllText, "");
    cfx->BCastPreview()->btnClose_Click();
    view(ZorCfx::LOW, ZorCfx::AllText, "");
    // The condition never comes true, so this runs events for the whole 50 ms and gives a deletion
    // left over from the close its chance to strike.
    zortest::waitFor([] { return false; }, 50);
    ASSERT_NE(cfx->BCastPreview(), nullptr);
    EXPECT_TRUE(cfx->BCastPreview()->isVisible());
    EXPECT_EQ(cfx->BCastPreview()->lblPriority->text(), "LOW");
}

TEST_F(PreviewTest, TheTextPreviewFlashesItsIconSixTimesThenCloses) {
    view(ZorCfx::HIGH, ZorCfx::AllText, "");
    ZorXQEN::frmBCast* w = cfx->BCastPreview();
    ASSERT_NE(w, nullptr);
    // The icon changes every 500 ms. The first tick shows the second frame, 2500 ms more make six
    // ticks, and the seventh, at 3500 ms, puts the first frame back and stops the timer. The
    // window itself stays until it is closed.
    platform::clock().advance(500);
    EXPECT_FALSE(w->IconShowsI1());
    platform::clock().advance(2500);
    EXPECT_EQ(w->Counter(), 6);
    platform::clock().advance(500);
    EXPECT_TRUE(w->IconShowsI1());
    EXPECT_FALSE(w->Timer1.isActive());
    // A QPointer turns null when its object is deleted, which the plain pointer cannot tell.
    QPointer<ZorXQEN::frmBCast> gone = w;
    w->btnClose_Click();
    zortest::waitFor([&] { return gone.isNull(); }, 500);
    EXPECT_EQ(cfx->BCastPreview(), nullptr);
}

// Close is the text preview's one working button: Enter presses it as Escape does.
TEST_F(PreviewTest, EnterOrEscapeClosesTheTextPreview) {
    // Each key closes the window, so each round shows a preview anew. Return and the keypad's
    // Enter are different key codes and both have to work.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        view(ZorCfx::HIGH, ZorCfx::AllText, "");
        ZorXQEN::frmBCast* w = cfx->BCastPreview();
        ASSERT_NE(w, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers at once and leaves the event with its caller, so it may live on the
        // stack and the result can be read in the next line.
        QCoreApplication::sendEvent(w, &press);
        EXPECT_FALSE(w->isVisible()) << key;
        EXPECT_FALSE(w->Timer1.isActive()) << key;
    }
}

TEST_F(PreviewTest, TheWebPreviewHoldsThePageAndItsButtonOpensIt) {
    initialize();
    view(ZorCfx::MEDIUM, ZorCfx::SENDWEB, "http://acme/page");
    ZorXQEN::frmBCastWebPage* w = cfx->BCastWebPagePreview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cfx->BCastPreview(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblTitle->text(), "Incoming BroadCast ( Web Page )");
    EXPECT_EQ(w->NameBox->text(), "Admin");
    EXPECT_EQ(w->EmailBox->text(), "admin@acme.com");
    EXPECT_EQ(w->lblPriority->text(), "MEDIUM");
    EXPECT_EQ(w->picPriority->pixmap().cacheKey(), w->pic2Bell->pixmap().cacheKey());
    EXPECT_EQ(w->lblSubject->text(), "Fire drill");
    EXPECT_EQ(w->lblWebPageHOLD->text(), "http://acme/page");
    // The label is never meant to be seen here: it holds the address that the button opens.
    EXPECT_TRUE(w->lblWebPageHOLD->isHidden());
    EXPECT_TRUE(w->imgNB->isHidden());
    zortest::keepGrab(w, "cfx_frmBCastWebPage");

    // The arrow moves along its three places.
    EXPECT_EQ(w->Image4Left(), 4200);
    // Three ticks make one round of the arrow: the first moves it from 4200 to 4320, the next two
    // take it over its third place and back to 4200.
    platform::clock().advance(500);
    EXPECT_EQ(w->Image4Left(), 4320);
    platform::clock().advance(1000);
    EXPECT_EQ(w->Image4Left(), 4200);
    platform::clock().advance(2000);   // seven ticks: the title stops flashing, the icon rests on its second frame
    EXPECT_FALSE(w->Timer1.isActive());
    EXPECT_FALSE(w->IconShowsI1());

    // The button both opens the page and closes the window, so the window is watched before the
    // click.
    QPointer<ZorXQEN::frmBCastWebPage> gone = w;
    w->btnGoToPage_Click();
    EXPECT_EQ(opened, QStringList({"http://acme/page"}));
    zortest::waitFor([&] { return gone.isNull(); }, 500);
    EXPECT_EQ(cfx->BCastWebPagePreview(), nullptr);
    EXPECT_FALSE(server.waitForConnection(200));
}

TEST_F(PreviewTest, OnlyWebAndMailPagesAreOpened) {
    view(ZorCfx::LOW, ZorCfx::SENDWEB, "file:///etc/passwd");
    cfx->BCastWebPagePreview()->btnGoToPage_Click();
    // The hook would have recorded the address had it been passed on.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(PreviewTest, AnUnknownStyleShowsNothing) {
    // A number that matches neither style used above: no window may be made, even though a link is
    // given.
    view(ZorCfx::LOW, ZorCfx::BCastStyle(7), "http://x");
    EXPECT_EQ(cfx->BCastPreview(), nullptr);
    EXPECT_EQ(cfx->BCastWebPagePreview(), nullptr);
}

// The desktop's windows: one message box for every message, a waiting window that tells the link it is up.
TEST(DesktopCfxWindowsTest, OneBoxServesEveryMessage) {
    // WaitingShown lives in state shared by the whole module, so a value left by an earlier test
    // would spoil the checks below.
    modZorCfxCtl::reset();
    DesktopZorCfxWindows windows;
    windows.ShowServerMessage("First");
    ZorCfxCtl::frmMsgBox* box = windows.messageBox();
    ASSERT_NE(box, nullptr);
    windows.ShowServerMessage("Second");
    EXPECT_EQ(windows.messageBox(), box);
    EXPECT_EQ(box->lblCaption->text(), "Second");
    EXPECT_EQ(box->windowTitle(), "Message from Server");
    EXPECT_TRUE(box->isVisible());
    zortest::keepGrab(box, "cfx_frmMsgBox");
    // The timer that puts the box on top has done its work after 100 ms and must not run on.
    platform::clock().advance(100);
    EXPECT_FALSE(box->tmrOnTop.isActive());
    box->Command1_Click();
    EXPECT_FALSE(box->isVisible());

    windows.ShowWaiting();
    EXPECT_TRUE(modZorCfxCtl::state().WaitingShown);
    frmWaitingForReply* waiting = windows.waitingWindow();
    ASSERT_NE(waiting, nullptr);
    windows.ShowWaiting();
    EXPECT_EQ(windows.waitingWindow(), waiting);
    zortest::keepGrab(waiting, "cfx_waiting");
    windows.CloseWaiting();
    EXPECT_FALSE(modZorCfxCtl::state().WaitingShown);
    // Shown again at once, as a reply's handler may: the window stays up and so does the flag.
    windows.ShowWaiting();
    zortest::waitFor([] { return false; }, 50);
    ASSERT_NE(windows.waitingWindow(), nullptr);
    EXPECT_TRUE(windows.waitingWindow()->isVisible());
    EXPECT_TRUE(modZorCfxCtl::state().WaitingShown);
    // The member closes it himself.
    windows.waitingWindow()->close();
    // The flag follows the window, not just CloseWaiting: it also falls when the window is closed
    // directly.
    EXPECT_FALSE(modZorCfxCtl::state().WaitingShown);
}

// The box goes on top 100 ms after it opens as the same native window: one made anew would vanish and open again.
TEST(DesktopCfxWindowsTest, TheServerMessageStaysOneWindowWithItsTextWhole) {
    modZorCfxCtl::reset();
    DesktopZorCfxWindows windows;
    windows.ShowServerMessage("The settings were saved on the server. Members get them at their next log-on.");
    ZorCfxCtl::frmMsgBox* box = windows.messageBox();
    ASSERT_NE(box, nullptr);
    // Taken before the box goes on top. Changing a widget's window flags through Qt hides it and
    // can give it a new native window, which a changed handle, id or hide count would show.
    const QWindow* native = box->windowHandle();
    const WId id = box->winId();
    const QRect at = box->geometry();
    const int shown = zortest::visibleNativeWindows();
    zortest::NativeWindowWatch watch(box);

    platform::clock().advance(100);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    windows.ShowServerMessage("A second message takes the place of the first.");
    // Time for whatever the second message may have started, so that a late change of the window
    // is caught too.
    platform::clock().advance(1000);
    EXPECT_EQ(box->windowHandle(), native);
    EXPECT_EQ(box->winId(), id);
    EXPECT_EQ(watch.winIdChanges, 0);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_EQ(zortest::visibleNativeWindows(), shown);
    EXPECT_EQ(box->geometry(), at);
    const QLabel* text = box->lblCaption;
    // The height the wrapped text needs at the label's width must fit the label, or its last lines
    // would be cut off.
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    EXPECT_TRUE(box->rect().contains(text->geometry()));

    box->Command1_Click();
    // The one real hide is counted, which shows that the zero above came from a working watch.
    EXPECT_EQ(watch.hides, 1);
}

TEST(ZorCfxTest, TheControlKeepsItsSizeAndStartsStopped) {
    ZorCfx cfx(nullptr, std::make_shared<FakeCfxWindows>());
    const QSize size(platform::twips(450), platform::twips(510));
    EXPECT_EQ(cfx.size(), size);
    // A resize from outside must have no effect: the control stays at 450 by 510 twips.
    cfx.resize(200, 200);
    EXPECT_EQ(cfx.size(), size);
    EXPECT_FALSE(cfx.property("IsInitialized").toBool());
    EXPECT_FALSE(cfx.property("WaitForReply").toBool());
    // Written by property name and read by the getter, so both must reach the same value.
    cfx.setProperty("WaitForReply", true);
    EXPECT_TRUE(cfx.WaitForReply());
}

}  // namespace
