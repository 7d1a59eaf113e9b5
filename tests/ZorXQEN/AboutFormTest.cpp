/*
 * Opens the About and Legend windows through the desktop seam and works them by calling their
 * click handlers. Links that would go to a browser are collected in the fixture's list, and the
 * tests compare it in the order of the clicks. Pictures and addresses come from the settings,
 * which most tests fill before the window opens.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include "AboutForm.h"
#include "DialogsFixture.h"
#include "LegendForm.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "KeepGrab.h"

using ZorXQEN::AboutForm;
using ZorXQEN::LegendForm;

using AboutFormTest = DialogsFixture;
using LegendFormTest = DialogsFixture;

// A real picture is written to disk, because the window has to load it: AppPath gives the folder
// and File_ABOUT the name within it.
TEST_F(AboutFormTest, ShowsTheHeaderPictureAndTheSideLogoLink) {
    const QString folder = QDir(qEnvironmentVariable("ZOR_HOME")).filePath("app/");
    QDir().mkpath(folder);
    QImage(60, 30, QImage::Format_RGB32).save(folder + "head.png");
    auto& store = platform::settings();
    store.save("ZorXKLD", "Settings", "AppPath", folder);
    store.save("ZorXKLD", "Graphics", "File_ABOUT", "head.png");
    if (modZorSock::SecondEdition()) {   // which reads it where the server link keeps pushed files
        QDir().mkpath(modZorSock::PushedFilesFolder());
        QFile::copy(folder + "head.png", QDir(modZorSock::PushedFilesFolder()).filePath("head.png"));
    }
    // Set before the window opens, since the link label shows the address as its text.
    engine->settings().SideLogoURL = "http://side.example/";

    desktop.ShowAboutForm();
    AboutForm* f = desktop.aboutForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "About");
    EXPECT_EQ(f->lblHTMLLink->text(), "http://side.example/");
    EXPECT_FALSE(f->picHeader->pixmap().isNull());
    zortest::keepGrab(f, "engine_AboutForm");

    // Three of the four clicks lead to the side logo's address; only imgLogo goes to the product's
    // home page.
    f->picLogo_Click();
    f->picHeader_Click();
    f->lblHTMLLink_Click();
    f->imgLogo_Click();
    EXPECT_EQ(opened, (QStringList{"http://side.example/", "http://side.example/", "http://side.example/",
                                   AboutForm::ProductHomePage}));
    platform::clock().advance(500);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// A folder that does not exist must leave the window usable, with an empty picture and a working
// OK button.
TEST_F(AboutFormTest, WithoutItsHeaderPictureLeavesThePlaceEmpty) {
    platform::settings().save("ZorXKLD", "Settings", "AppPath", "/nonexistent/");
    desktop.ShowAboutForm();
    EXPECT_TRUE(desktop.aboutForm()->picHeader->pixmap().isNull());
    desktop.aboutForm()->OKBtn_Click();
    // Accepts a window that is gone as well as one merely hidden; the pointer is tested first, so
    // a null one is not followed.
    EXPECT_FALSE(desktop.aboutForm() && desktop.aboutForm()->isVisible());
}

// The labels are compared in order and to the letter, including the leading space and the double
// space in the last one.
TEST_F(LegendFormTest, ShowsTheFiveStatesAndOneWindowAtATime) {
    desktop.ShowLegendForm();
    LegendForm* f = desktop.legendForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "General Legend");
    QStringList labels;
    for (QLabel* l : f->Label) labels << l->text();
    EXPECT_EQ(labels, (QStringList{"Online - Active", "Online - Away", "Do Not Disturb", "OffLine",
                                   " Waiting for  Accept"}));
    // A second request must hand back the window already open.
    desktop.ShowLegendForm();
    EXPECT_EQ(desktop.legendForm(), f);
    zortest::keepGrab(f, "engine_LegendForm");
    // Changed while the window is open: the click must take the address as it is now, not as it
    // was on opening.
    engine->settings().SideLogoURL = "https://side.example/";
    f->picLogo_Click();
    EXPECT_EQ(opened, QStringList{"https://side.example/"});
}
