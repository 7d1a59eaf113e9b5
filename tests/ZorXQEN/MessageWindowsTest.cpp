// The message, incoming-message and broadcast windows on the desktop: what their buttons hand over.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "DialogsFixture.h"
#include "IncomingMsgForm.h"
#include "KeepGrab.h"
#include "MsgForm.h"
#include "frmBCast.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"
#include "platform/Wait.h"

// Drives the desktop's real windows rather than recorded fills. A test opens a window from a fill
// or through the engine, fetches it by kind or by slot, calls its button handlers and checks what
// comes out: another window, dialog text, a sound or an opened path. Slot 0 is the standard
// message window and conversations count from 1. Closing a window is followed by settle() before
// the desktop or the engine is asked about it.
class MessageWindowsTest : public DialogsFixture {};

TEST_F(MessageWindowsTest, AWirelessReplyOpensTheStandardWindowForTheDevice) {
    ZorXQENWindows::IncomingMsgFill in;
    in.caption = "Incoming Message from Bob Smith's Wireless";
    in.msgLabel = "Message from Wireless Device :";
    in.name = "<Wireless>Bob Smith";
    in.email = in.replyAddress = "555@pager.test";
    in.wirelessHint = true;
    in.forward = false;
    in.message = "call me";
    desktop.ShowIncomingMsgForm(in);
    auto* incoming = qobject_cast<ZorXQEN::IncomingMsgForm*>(desktop.Open(ZorXQENWindows::Kind::IncomingMsgForm));
    ASSERT_NE(incoming, nullptr);
    // isHidden() reports the widget's own flag, so the check does not depend on whether its parent
    // window is on screen.
    EXPECT_FALSE(incoming->lblIfYouReply->isHidden());
    EXPECT_TRUE(incoming->ForwardBtn->isHidden());
    // The picture has to be taken before the reply click, which closes this window.
    zortest::keepGrab(incoming, "engine_IncomingMsgForm");
    // Replying closes the incoming window and opens the standard message window in slot 0, set up
    // for the device that wrote.
    incoming->SendBtn_Click();
    settle();
    EXPECT_FALSE(desktop.IsOpen(ZorXQENWindows::Kind::IncomingMsgForm));
    ZorXQEN::MsgForm* m = desktop.msgForm(0);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->chkSendToWireless->isChecked());
    EXPECT_EQ(m->URLCaption->text(), "Address :");
    EXPECT_EQ(m->URLBox->text(), "555@pager.test");
    // The device address is kept here as well as in the visible box, so both must be filled from
    // the incoming message.
    EXPECT_EQ(m->WirelessEmailBoxHOLD, "555@pager.test");
    EXPECT_EQ(m->windowTitle(), "Send Wireless Message to <Wireless>Bob Smith");
    zortest::keepGrab(m, "engine_MsgForm");
}

TEST_F(MessageWindowsTest, AConversationWindowPostsLinesAndPrints) {
    engine->setUseMultiSendWindow(true);
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ZorXQEN::MsgForm* m = desktop.msgForm(1);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Standard());
    // A posted line reads as the name, a colon, two spaces and the text, for the other side and
    // for "Me" alike.
    m->PostToDialog("hello", "bobby");
    m->PostToDialog("hi", "Me");
    EXPECT_TRUE(m->txtDialog->toPlainText().contains("bobby:  hello"));
    EXPECT_TRUE(m->txtDialog->toPlainText().contains("Me:  hi"));
    zortest::keepGrab(m, "engine_MsgForm_conversation");
    m->btnPrint_Click();
    // Printing hands a file path to the opener, which the test records in its list, so nothing
    // reaches a printer.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.value(0).endsWith("Msgs.txt"));
    m->close();
    settle();
    // The engine keeps its own record of open conversations, and closing the window on the desktop
    // must clear it there too.
    EXPECT_EQ(engine->IsMSendOpen("bob@x.test"), 0);
}

// The member types in one conversation while lines arrive in another: the keyboard stays where it is.
TEST_F(MessageWindowsTest, ALineArrivingInAnotherConversationLeavesTheKeyboardWhereItIs) {
    engine->setUseMultiSendWindow(true);
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    engine->ShowSendMessageForm("cy@x.test", "cy", "");
    ZorXQEN::MsgForm* bob = desktop.msgForm(1);
    ZorXQEN::MsgForm* cy = desktop.msgForm(2);
    ASSERT_TRUE(bob && cy);
    cy->activateWindow();
    // Activation arrives through the event loop. Without waiting for it, the final check could not
    // tell a window that kept the keyboard from one that never had it.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return QApplication::activeWindow() == cy; }, 3000));
    desktop.PostToMsgForm(1, "are you there?", "bobby");
    // Lets an activation request caused by the new line take effect before the active window is
    // checked.
    platform::DoEvents();
    EXPECT_EQ(QApplication::activeWindow(), cy);
    EXPECT_TRUE(bob->txtDialog->toPlainText().endsWith("bobby:  are you there?"));
}

TEST_F(MessageWindowsTest, AConversationSoundsForTheOtherSideOnlyWhileItsSoundIsTicked) {
    QStringList played;
    // The hook stands in for playing the file and notes the path, which makes the sounds
    // countable.
    platform::setPlayWaveHook([&played](const QString& path) { played << path; });
    platform::settings().save("ZorXKLD", "Settings", "AppPath", "/nonexistent/");   // the shipped sound, then
    engine->setUseMultiSendWindow(true);
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    ZorXQEN::MsgForm* m = desktop.msgForm(1);
    ASSERT_NE(m, nullptr);
    m->PostToDialog("hello", "bobby");
    m->PostToDialog("hi", "Me");
    m->chkSound->setChecked(false);
    // Of the three lines only the first may sound: the second is the user's own, and the third
    // comes after the box was unticked. All three must still appear in the dialog.
    m->PostToDialog("still there?", "bobby");
    // The hook refers to the local list, so it is taken out once the last line is posted and must
    // not outlive the test.
    platform::setPlayWaveHook({});
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played[0].endsWith("/media/notify.wav"));
    EXPECT_TRUE(m->txtDialog->toPlainText().endsWith("bobby:  hello\nMe:  hi\nbobby:  still there?"));
}

TEST_F(MessageWindowsTest, ABroadcastWithABannerStandsTallerWithTheWeatherBrand) {
    ZorXQENWindows::BCastFill b;
    b.priority = "HIGH";
    b.subject = "Maintenance";
    b.fromName = "NIMBARA WEATHER";
    b.email = "ops@x.test";
    b.text = "Down at 5pm\r\nBack at 6pm";
    b.justify = "CENTER";
    b.minutes = 1;
    b.setDisplay = true;
    b.banner = "http://x.test/b.gif";
    b.hasMoreInfo = true;
    b.weather = true;
    b.moreInfoLink = "http://x.test/info";
    desktop.ShowBCast(b);
    auto* w = qobject_cast<ZorXQEN::frmBCast*>(desktop.Open(ZorXQENWindows::Kind::frmBCast));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Frame1->y(), platform::twips(1020));   // the banner's band above the frame
    EXPECT_TRUE(w->picIssuer->isHidden());
    EXPECT_FALSE(w->picNimbara->isHidden());
    // One minute in the fill becomes 60 seconds on the counter, which is already running when the
    // window appears.
    EXPECT_EQ(w->ZorTimeCountUp1->TotalSeconds(), 60);
    EXPECT_TRUE(w->ZorTimeCountUp1->Running());
    zortest::keepGrab(w, "engine_frmBCast");
    // Opens the more-info link. The fill carries a banner address too, and the exact list below
    // shows that only the link was handed over.
    w->lblBCastHLink_Click();
    EXPECT_EQ(opened, QStringList{"http://x.test/info"});
}
