/*
 * Opens the real "Looking for Server" window and the server dialog and works them as a user would,
 * with the clock advanced by hand to fire their timers. What the user enters in the dialog goes
 * into the stored TCP server list; after that both windows close and a box asks for a restart, and
 * the callback is told once that box is confirmed. The tests follow this chain through the
 * setting, the Shown flags, the visible windows and the recorded calls, including the ways it
 * stops early: Cancel and a refused address.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "ZorSockLink.h"
#include "DesktopWindowsFixture.h"
#include "QtPrinters.h"

#include "RecordingCallBack.h"
#include "ServerList.h"
#include "ZorSockWindows.h"
#include "frmLookForServer.h"
#include "frmLooking.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"


// Builds on the fixture that makes the link use real desktop windows, and finds those windows
// through Qt's list of top-level widgets, since the link hands out no pointers to them.
class DiscoveryWindowsTest : public DesktopWindowsFixture {
protected:
    RecordingCallBack cb;

    // The base set-up comes first because it resets the link; the callback is registered on the
    // instance that is in use afterwards.
    void SetUp() override {
        DesktopWindowsFixture::SetUp();
        ZorSockLink::instance().setCallBack(&cb);
    }

    // Skips hidden windows, so a form that is closed but not yet freed counts as gone, and the
    // result is then null.
    template <class Form>
    static Form* open() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    // The title tells the restart box from other message boxes, such as the one that explains a
    // refused address.
    static QMessageBox* restartBox() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->windowTitle() == "Messenger")
                return b;
        return nullptr;
    }
    // The default "(none)" makes a list that was never stored differ from one stored empty.
    static QString tcpList() { return modZorSock::GetSetting("GLOBAL_ZORVANTCP", "(none)"); }
};

TEST_F(DiscoveryWindowsTest, LookingCountsEachTickAndSwapsItsPicture) {
    desktop.ShowLooking();
    frmLooking* f = open<frmLooking>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(frmLooking::Shown);
    EXPECT_EQ(f->windowTitle(), "Looking for Server");
    EXPECT_EQ(f->Label1->text(), "Locating Server.           One Moment Please ...");
    EXPECT_EQ(f->lblCount->text(), "0");
    const QImage first = f->picFrame1.toImage(), second = f->picFrame2.toImage();
    // If both pictures were alike, the checks for the swap below would prove nothing.
    ASSERT_NE(first, second);
    EXPECT_EQ(f->imgAnimate->pixmap().toImage(), first);

    // Timer1 fires once after 0.1 s and only stops itself; the picture turns every half second.
    platform::clock().advance(100);
    EXPECT_FALSE(f->Timer1.isActive());
    EXPECT_EQ(f->lblCount->text(), "0");
    // 100 + 400 ms make the first half second: one tick, count 1, second picture. The next 1000 ms
    // bring the ticks at 1.0 s and 1.5 s, so the count is 3 and, after an odd number of swaps, the
    // second picture shows again.
    platform::clock().advance(400);
    EXPECT_EQ(f->lblCount->text(), "1");
    EXPECT_EQ(f->imgAnimate->pixmap().toImage(), second);
    platform::clock().advance(1000);
    EXPECT_EQ(f->lblCount->text(), "3");
    EXPECT_EQ(f->imgAnimate->pixmap().toImage(), second);

    EXPECT_TRUE(f->tmrAnimate.isActive());

    desktop.ShowLooking();   // already shown: the same window goes on counting
    EXPECT_EQ(open<frmLooking>(), f);
    EXPECT_EQ(f->lblCount->text(), "3");

    // The form is still read through f after this call, so closing must stop its timer and hide it
    // without freeing it on the spot.
    desktop.CloseLooking();
    EXPECT_FALSE(frmLooking::Shown);
    EXPECT_FALSE(f->tmrAnimate.isActive());
    EXPECT_EQ(open<frmLooking>(), nullptr);
}

TEST_F(DiscoveryWindowsTest, WindowsTakeTheAppearanceColours) {
    platform::settings().save("ZorXKLD", "Appearance", "BackColor", "&H808080");
    // Colours are stored with red in the lowest byte. 65535 is hex 00FFFF: red 255, green 255,
    // blue 0, which is the yellow expected below. The grey 808080 reads the same in either byte
    // order.
    platform::settings().save("ZorXKLD", "Appearance", "CaptionForeColor", "65535");
    frmLooking looking;
    // The colours are read when the form loads, so they have to be saved before this call.
    looking.Form_Load();
    frmLookForServer dialog;
    dialog.Form_Load();
    for (QWidget* w : {static_cast<QWidget*>(&looking), static_cast<QWidget*>(&dialog)})
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(128, 128, 128));
    for (QLabel* l : {looking.Label1, looking.lblCount, dialog.Label1, dialog.Label2})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 0)) << l->text().toStdString();
}

TEST_F(DiscoveryWindowsTest, ServerDialogOffersTheFirstUdpServer) {
    // Two servers are stored, and the dialog must offer the host of the first without its port.
    modZorSock::SaveSetting("GLOBAL_ZORVANUDP", "GLOBAL_ZORVANUDP|2|1|udp1.example.org|1962|2|udp2.example.org|1962|||\n");
    desktop.ShowLookForServer();
    frmLookForServer* f = open<frmLookForServer>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(frmLookForServer::Shown);
    EXPECT_EQ(f->windowTitle(), "Server Not Found");
    EXPECT_EQ(f->txtServerIP->text(), "udp1.example.org");
    // Taken before the timer fires. Changing window flags hides a widget in Qt, so the dialog has
    // to be shown again, and in the same place, once it has been made to stay on top.
    const QRect at = f->geometry();
    platform::clock().advance(100);
    EXPECT_FALSE(f->tmrOnTop.isActive());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->geometry(), at);

    // Cancel closes the dialog and nothing more: no server is stored, no restart is asked for and
    // the callback hears nothing.
    f->btnCancel_Click();
    EXPECT_FALSE(frmLookForServer::Shown);
    EXPECT_EQ(tcpList(), "(none)");
    EXPECT_EQ(restartBox(), nullptr);
    EXPECT_TRUE(cb.calls.isEmpty());
}

TEST_F(DiscoveryWindowsTest, OkStoresTheServerClosesBothWindowsAndRestartsAfterTheBox) {
    // The address is stored without the blanks and line ends around it and gets port 1961. An
    // address of blanks alone counts as empty.
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"zor.example.org", "GLOBAL_ZORVANTCP|1|1|zor.example.org|1961|||\n"},
        {"  10.1.2.3 \r\n", "GLOBAL_ZORVANTCP|1|1|10.1.2.3|1961|||\n"},
        {"   ", "(none)"},   // nothing to store, but the restart is still asked for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Removes what the case before stored; otherwise the blank address would seem to have
        // stored a server.
        platform::settings().deleteKey("ZorXKLD", "Settings", "GLOBAL_ZORVANTCP");
        cb.clear();
        desktop.ShowLooking();
        desktop.ShowLookForServer();
        frmLookForServer* f = open<frmLookForServer>();
        ASSERT_NE(f, nullptr);
        f->txtServerIP->setText(c.typed);
        f->btnOK_Click();

        EXPECT_EQ(tcpList(), c.stored);
        EXPECT_FALSE(frmLooking::Shown);
        EXPECT_FALSE(frmLookForServer::Shown);
        EXPECT_EQ(open<frmLooking>(), nullptr);
        EXPECT_EQ(open<frmLookForServer>(), nullptr);

        QMessageBox* box = restartBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Messenger will be Shut Down. Click OK and then Re-Start");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(cb.calls.isEmpty());   // not before the user has read it
        // The click stands for the user's confirmation, and the callback must have run by the time
        // it returns.
        box->button(QMessageBox::Ok)->click();
        EXPECT_EQ(cb.calls, QStringList{"FromZorSockRcvdCaptureMe(1,)"});
        // Frees this round's closed windows and box now, as deferred deletion would otherwise wait
        // for an event loop and carry them into the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DiscoveryWindowsTest, AddressWithABarIsRefusedAndNothingHappens) {
    const QString stored = ServerList::Make("GLOBAL_ZORVANTCP", {{"old.example.org", 1961}});
    modZorSock::SaveSetting("GLOBAL_ZORVANTCP", stored);
    desktop.ShowLooking();
    desktop.ShowLookForServer();
    frmLookForServer* f = open<frmLookForServer>();
    ASSERT_NE(f, nullptr);
    // The bar separates the fields of the stored list, so this text would put three more fields
    // into it.
    f->txtServerIP->setText("evil.example.org|1|2|x");
    f->btnOK_Click();

    EXPECT_EQ(tcpList(), stored);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(frmLooking::Shown);
    EXPECT_EQ(restartBox(), nullptr);
    EXPECT_TRUE(cb.calls.isEmpty());
    // The explaining box is a child of the dialog, which stays open with the old list untouched so
    // that the user can correct the entry.
    auto* why = f->findChild<QMessageBox*>();
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->text().contains("\"|\"")) << why->text().toStdString();

    // Corrected, it goes through.
    why->button(QMessageBox::Ok)->click();
    f->txtServerIP->setText("good.example.org");
    f->btnOK_Click();
    EXPECT_EQ(tcpList(), "GLOBAL_ZORVANTCP|1|1|good.example.org|1961|||\n");
}
