/*
 * Tests how the desktop windows are opened, found again, closed and freed, and how they depend on
 * their engine. The fixture's engine uses the fixture's own set of windows, so a window opened
 * through either can be looked up in that set. A kind that is already open is brought back, not
 * made twice. A closed window counts as gone once the fixture has settled, a deleted one at once.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "DialogsFixture.h"
#include "LegendForm.h"
#include "PswdForm.h"
#include "StatusForm.h"
#include "ZorEngine.h"
#include "ZorXQENWindows.h"
#include "ZorXQEN/frmMsgBox.h"

using DesktopWindowsTest = DialogsFixture;

TEST_F(DesktopWindowsTest, TheEngineUsesItsDesktopWindowsUnlessATestPutsInItsOwn) {
    EXPECT_EQ(&engine->windows(), &desktop);
    // Null does not leave the engine without windows: it falls back to a set of its own.
    engine->setWindows(nullptr);
    EXPECT_NE(dynamic_cast<ZorXQEN::DesktopXQENWindows*>(&engine->windows()), nullptr);
    EXPECT_NE(&engine->windows(), &desktop);   // each engine has windows of its own
}

TEST_F(DesktopWindowsTest, AWindowFreedAnyhowCountsAsClosed) {
    desktop.ShowLegendForm();
    ASSERT_TRUE(desktop.IsOpen(ZorXQENWindows::Kind::LegendForm));
    // No close event comes with a delete, so the set has to notice by itself that its window is
    // gone; a kept pointer would make the next Show use freed memory.
    delete desktop.legendForm();   // not closed: freed
    EXPECT_FALSE(desktop.IsOpen(ZorXQENWindows::Kind::LegendForm));
    desktop.ShowLegendForm();
    EXPECT_NE(desktop.legendForm(), nullptr);
}

TEST_F(DesktopWindowsTest, TheEnginesWindowsGoWithItAndNoAnswerActsOnIt) {
    auto doomed = std::make_unique<ZorEngine>();
    auto* windows = dynamic_cast<ZorXQEN::DesktopXQENWindows*>(&doomed->windows());
    ASSERT_NE(windows, nullptr);
    bool answered = false;
    // The question stays open while its engine is destroyed. The answer function must not run
    // then, as it could call into an engine that is half gone.
    doomed->ShowMsgBox("Y/N", "Exit ?", "Are you sure you want to quit now ?", [&](MsgBoxAnswer) { answered = true; });
    windows->ShowLegendForm();
    // Watched pointers, because the check after the engine's end asks whether the windows were
    // freed and not just hidden.
    QPointer<QWidget> box(windows->openBoxes().value(0));
    QPointer<QWidget> legend(windows->legendForm());
    ASSERT_TRUE(box && legend);
    doomed.reset();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(legend.isNull());
    EXPECT_FALSE(answered);
}

TEST_F(DesktopWindowsTest, AWindowAskedForAgainIsTheOneAlreadyOpen) {
    desktop.ShowPswdForm();
    ZorXQEN::PswdForm* first = desktop.pswdForm();
    // Text the member has begun to type shows that the second Show neither replaced the window nor
    // filled it afresh.
    first->PasswordBox->setText("half typed");
    desktop.ShowPswdForm();
    EXPECT_EQ(desktop.pswdForm(), first);
    EXPECT_EQ(first->PasswordBox->text(), "half typed");
    first->close();
    // Closing alone is not enough: the window is still on its way out until the events have run.
    settle();
    EXPECT_EQ(desktop.pswdForm(), nullptr);
    desktop.ShowPswdForm();
    EXPECT_NE(desktop.pswdForm(), nullptr);
}

TEST_F(DesktopWindowsTest, TheWizardAndThePasswordChangeOpenOnceEach) {
    desktop.ShowRegForm();
    desktop.ShowNewPasswordForm();
    QObject* wizard = desktop.Open(ZorXQENWindows::Kind::RegForm);
    QObject* password = desktop.Open(ZorXQENWindows::Kind::NewPasswordForm);
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(password, nullptr);
    desktop.ShowRegForm();
    desktop.ShowNewPasswordForm();
    EXPECT_EQ(desktop.Open(ZorXQENWindows::Kind::RegForm), wizard);
    EXPECT_EQ(desktop.Open(ZorXQENWindows::Kind::NewPasswordForm), password);
    int visible = 0;
    // Counts the windows on screen, which would also reveal a second wizard that the set itself
    // had lost track of.
    for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
    EXPECT_EQ(visible, 2);
    desktop.CloseRegForm();
    desktop.CloseNewPasswordForm();
    settle();
    EXPECT_FALSE(desktop.IsOpen(ZorXQENWindows::Kind::RegForm));
    EXPECT_FALSE(desktop.IsOpen(ZorXQENWindows::Kind::NewPasswordForm));
}

TEST_F(DesktopWindowsTest, WindowsTakeTheRunningEnginesColoursAndPictures) {
    // The picture is a real file, because the engine is given a path and the window has to load
    // the image from it.
    const QString away = QDir(qEnvironmentVariable("ZOR_HOME")).filePath("away.png");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    picture.save(away);
    engine->setBackColor(0x00FF00);          // green, as the system numbers colours (0xBBGGRR)
    engine->setCaptionForeColor(0x0000FF);   // red
    engine->setIconAway(away);

    // Opened after the colours and the icon are set on the engine, since the window is expected to
    // start out with them.
    desktop.ShowStatusForm("Set Away Message", "Back soon");
    ZorXQEN::StatusForm* status = desktop.statusForm();
    EXPECT_FALSE(status->picReason->pixmap().isNull());
    EXPECT_EQ(status->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(status->ReasonBox->toPlainText(), "Back soon");

    // A box opened through the engine takes the same background as the status window, and its text
    // the caption colour.
    engine->ShowMsgBox("OK", "Note", "Noted.");
    ZorXQEN::frmMsgBox* box = desktop.openBoxes().first();
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(box->lblMsg->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}
