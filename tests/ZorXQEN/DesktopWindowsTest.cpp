#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "PswdForm.h"
#include "ZorXQENWindows.h"

using DesktopWindowsTest = DialogsFixture;

TEST_F(DesktopWindowsTest, TheEngineUsesTheDesktopsWindowsUnlessATestPutsInItsOwn) {
    Module1::setWindows(nullptr);
    EXPECT_EQ(&Module1::windows(), &desktop);
}

TEST_F(DesktopWindowsTest, AWindowAskedForAgainIsTheOneAlreadyOpen) {
    desktop.ShowPswdForm();
    ZorXQEN::PswdForm* first = desktop.pswdForm();
    first->PasswordBox->setText("half typed");
    desktop.ShowPswdForm();
    EXPECT_EQ(desktop.pswdForm(), first);
    EXPECT_EQ(first->PasswordBox->text(), "half typed");
    first->close();
    settle();
    EXPECT_EQ(desktop.pswdForm(), nullptr);
    desktop.ShowPswdForm();
    EXPECT_NE(desktop.pswdForm(), nullptr);
}

TEST_F(DesktopWindowsTest, WindowsOfLaterWorkOpenNothing) {
    desktop.ShowRegForm();
    desktop.ShowNewPasswordForm();
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) visible += w->isVisible();
    EXPECT_EQ(visible, 0);
}
