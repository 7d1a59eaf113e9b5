/*
 * Opens the form with the wireless address examples, compares its title, texts and sizes in twips,
 * then steps the test clock up to the moment it goes on top and closes it from the keyboard.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include "KeepGrab.h"
#include "frmExWireless.h"
#include "platform/Clock.h"

using ZorXQEN::frmExWireless;

TEST(ExWirelessTest, ShowsTheExamplesAndStaysOnTopAfterItsPause) {
    QPointer<frmExWireless> f = new frmExWireless;
    f->Form_Load();
    f->show();
    EXPECT_EQ(f->windowTitle(), "Wireless Address Examples");
    EXPECT_TRUE(f->Label4->text().startsWith("If you are offline, you can still receive instant messages"));
    EXPECT_TRUE(f->Picture1->text().contains("@txt.carrier-one.example"));
    EXPECT_EQ(f->size(), QSize(platform::twips(6225), platform::twips(8610)));
    EXPECT_EQ(f->Picture1->size(), QSize(platform::twips(5895), platform::twips(7995)));
    zortest::keepGrab(f, "engine_frmExWireless");

    // One millisecond short of the 200 ms pause: the flag must still be off here and be on after
    // the next step.
    platform::clock().advance(199);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f->isVisible());

    // Closing only posts the deletion and no event loop runs here, so the posted event is sent by
    // hand before the pointer can read null.
    QTest::keyClick(f, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());   // closing unloads it
}
