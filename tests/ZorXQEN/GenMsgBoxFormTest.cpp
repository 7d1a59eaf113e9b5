/*
 * Drives the message window through the desktop and directly, against a local web server, stored
 * settings and a clock the tests step by hand. The advertisement address has to be stored before
 * the window loads, because loading decides whether adDisplay exists at all. Windows shown through
 * the desktop are compared with ones that are loaded but never shown, which have a limited life.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "DialogsFixture.h"
#include "FakeHttpServer.h"
#include "GenMsgBoxForm.h"
#include "TestWait.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ZorHTML.h"
#include "KeepGrab.h"

using ZorXQEN::GenMsgBoxForm;

namespace {

class GenMsgBoxFormTest : public DialogsFixture {
protected:
    static void setAd(const QString& address) {
        platform::settings().save("ZorXKLD", "Settings", "ZorvanAdURL", address);
    }
};

}  // namespace

TEST_F(GenMsgBoxFormTest, ShowsTheAdvertisementPageInABandBelow) {
    zortest::FakeHttpServer server;
    server.setPage("/ad.htm", "<p>Spring offers</p>");
    setAd(server.url("/ad.htm"));
    desktop.ShowGenMsgBox("System text");
    GenMsgBoxForm* f = desktop.genMsgBoxForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    ASSERT_NE(f->adDisplay, nullptr);
    // The page comes over HTTP after the window is already visible, so the text is waited for
    // before the request list is checked.
    ASSERT_TRUE(zortest::waitFor([&] { return f->adDisplay->toPlainText().contains("Spring offers"); }));
    EXPECT_EQ(server.requests(), QStringList{"/ad.htm"});
    EXPECT_GT(f->height(), platform::twips(5000));
    zortest::keepGrab(f, "engine_GenMsgBoxForm");
}

TEST_F(GenMsgBoxFormTest, LoadsOnlyWebAddressesAsItsAdvertisement) {
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "C:\\ads\\ad.htm", "ftp://h/ad"}) {
        setAd(address);
        GenMsgBoxForm f;
        f.Form_Load();
        EXPECT_EQ(f.adDisplay, nullptr) << address;
        EXPECT_LT(f.height(), platform::twips(5000)) << address;
    }
}

TEST_F(GenMsgBoxFormTest, AWindowLoadedButNeverShownGoesAfterAMinute) {
    QPointer<GenMsgBoxForm> hidden = new GenMsgBoxForm;
    hidden->setAttribute(Qt::WA_DeleteOnClose);
    hidden->Form_Load();
    EXPECT_FALSE(hidden->isVisible());
    desktop.ShowGenMsgBox("shown");
    QPointer<GenMsgBoxForm> shown = desktop.genMsgBoxForm();
    // One millisecond short of the minute: 59999 keeps the hidden window and 59999 + 1 = 60000
    // removes it. The shown window passes the same minute and has to stay.
    platform::clock().advance(59999);
    settle();
    EXPECT_TRUE(hidden);
    platform::clock().advance(1);
    settle();
    EXPECT_FALSE(hidden);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(GenMsgBoxFormTest, RowsAndStripOpenTheirAddressesAndTheButtonCloses) {
    engine->settings().SideLogoURL = "http://side.example/";
    desktop.ShowGenMsgBox("x");
    GenMsgBoxForm* f = desktop.genMsgBoxForm();
    f->links[2] = "https://row.example/2";
    f->lblMsg_Click(2);
    f->imgMsg_Click(2);
    f->lblMsg_Click(7);   // no such row
    f->picLogo_Click();
    // Four clicks give three addresses: row 2 twice, then the logo. Row 7 adds nothing.
    EXPECT_EQ(opened, (QStringList{"https://row.example/2", "https://row.example/2", "http://side.example/"}));
    f->picClose_Click();
    EXPECT_FALSE(f->isVisible());
}
