#include "CfxAppFixture.h"

#include <QListWidget>

TEST_F(CfxAppTest, MainWindowHoldsTheSettingsWindow) {
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(mdi->windowTitle(), "ZorCfx Configuration Tool    (ZorCfx)");
}
