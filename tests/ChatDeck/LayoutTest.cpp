/*
 * Checks where each edition of the host window places the engine, the link bar, the bottom strip
 * and the care control as the menu style changes. A test starts a window, raises the engine's
 * signals by hand and reads the positions back through Twips, at 15 twips to a pixel.
 */
#include "HostFixture.h"
#include "KeepGrab.h"
#include "ZorCS.h"
#include "platform/ZorHTML.h"

namespace {

// One edition's layout for a menu style and a window height: where the engine stands and whether the link bar
// shows.
struct LayoutCase {
    const char* name;
    HostEdition::Kind kind;
    const char* style;
    double windowHeight;
    bool linkBar;
    // Both are in twips. The top must match exactly, while the height may be off by one pixel.
    double engineTop, engineHeight;
};

class EditionLayoutTest : public HostTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(EditionLayoutTest, PlacesTheEngineAndTheLinkBar) {
    const LayoutCase& c = GetParam();
    // The height is stored before the start because the window takes it from the settings as it
    // loads.
    saveHost("MainHeight", QString::number(c.windowHeight));
    frmMain& m = start(c.kind);
    emit m.ZorEngine1->RcvdMenuStyle(c.style);
    m.Form_Resize();
    EXPECT_NEAR(m.Twips(&m).height(), c.windowHeight, 15);
    EXPECT_EQ(!m.picControls->isHidden(), c.linkBar);
    const QRectF engine = m.Twips(m.ZorEngine1);
    EXPECT_EQ(engine.left(), -60);
    EXPECT_EQ(engine.width(), 2370);
    EXPECT_EQ(engine.top(), c.engineTop);
    EXPECT_NEAR(engine.height(), c.engineHeight, 15);
    EXPECT_NEAR(m.Twips(m.picStretch).top(), c.windowHeight - 330, 15);
    zortest::keepGrab(m, QString("layout_") + c.name);
}

// The engine's height is the window's less 1900, plus an amount that depends on edition and style.
// Web without a menu at 6000 gives 6000 - 1900 + 630 = 4730. The 4900 of the care menu case is the
// same kind of sum, 6000 - 1900 + 800.
INSTANTIATE_TEST_SUITE_P(
    Editions, EditionLayoutTest,
    ::testing::Values(LayoutCase{"web_menu", HostEdition::Web, "1", 6000, true, 1240, 6000 - 1900 + 330},
                      LayoutCase{"web_no_menu", HostEdition::Web, "0", 6000, false, 930, 6000 - 1900 + 630},
                      LayoutCase{"web_style_2", HostEdition::Web, "2", 7500, false, 930, 7500 - 1900 + 630},
                      LayoutCase{"care_menu", HostEdition::Care, "1", 6000, true, 780, 4900},
                      LayoutCase{"care_no_menu", HostEdition::Care, "0", 6000, false, 300, 6000 - 1900 + 1290},
                      LayoutCase{"plain_menu", HostEdition::Plain, "1", 5000, true, 780, 5000 - 1900 + 800},
                      LayoutCase{"plain_no_menu", HostEdition::Plain, "0", 5000, false, 300, 5000 - 1900 + 1290},
                      LayoutCase{"plain_style_2", HostEdition::Plain, "2", 4500, false, 300, 4500 - 1900 + 1290}),
    [](const auto& p) { return std::string(p.param.name); });

using LayoutTest = HostTest;

TEST_F(LayoutTest, ThePlainEditionLeavesTheEngineWhereItIsForAnUnknownStyle) {
    frmMain& m = start(HostEdition::Plain);
    emit m.ZorEngine1->RcvdMenuStyle("1");
    const QRectF before = m.Twips(m.ZorEngine1);
    // Style 9 has no layout of its own, so the one set by style 1 stays, link bar included.
    emit m.ZorEngine1->RcvdMenuStyle("9");
    EXPECT_EQ(m.Twips(m.ZorEngine1), before);
    EXPECT_FALSE(m.picControls->isHidden());
}

TEST_F(LayoutTest, ThePlainEditionsThirdStyleKeepsTheControlButtonsHidden) {
    frmMain& m = start(HostEdition::Plain);
    emit m.ZorEngine1->RcvdMenuStyle("2");
    EXPECT_FALSE(m.ZorEngine1->ShowControlButtons());
    // Buttons switched on from outside are hidden again at the next report of the list's bottom,
    // and going back to style 1 does not bring them back.
    m.ZorEngine1->setShowControlButtons(true);
    emit m.ZorEngine1->ListBottomPositionChanged(3000);
    EXPECT_FALSE(m.ZorEngine1->ShowControlButtons());
    emit m.ZorEngine1->RcvdMenuStyle("1");
    EXPECT_FALSE(m.ZorEngine1->ShowControlButtons());
}

TEST_F(LayoutTest, ThePlainEditionsTitleAndStatusLineSayWhatTheyDo) {
    frmMain& m = start(HostEdition::Plain);
    EXPECT_EQ(m.lblBottom->toolTip(), " Change Online Status");
    save("NickName", "Rep");
    save("Email Address", "rep@example.com");
    // The tooltip is checked on a new window, started after the name and address were stored.
    forget();
    frmMain& again = start(HostEdition::Plain);
    EXPECT_EQ(again.picTitlebar->toolTip(), "I am Rep <rep@example.com>");
}

TEST_F(LayoutTest, TheCareControlSitsUnderTheListWhenTheEditionHasIt) {
    saveHost("MainHeight", "6000");
    frmMain& m = start(HostEdition::Care);
    ASSERT_TRUE(m.ZorEngine1->HasCustSvc());
    emit m.ZorEngine1->RcvdMenuStyle("1");
    emit m.ZorEngine1->ListBottomPositionChanged(0);
    EXPECT_EQ(m.Twips(m.ZorCS1).top(), 2800);
    EXPECT_EQ(m.ZorEngine1->AddlClearance(), 2380);
    emit m.ZorEngine1->RcvdMenuStyle("0");
    emit m.ZorEngine1->ListBottomPositionChanged(0);
    // Without a menu the control's top is 3340 above the engine's lower edge: 300 + 5390 - 3340 =
    // 2350.
    EXPECT_EQ(m.Twips(m.ZorCS1).top(), 300 + (6000 - 1900 + 1290) - 3340);

    forget();
    frmMain& without = make(HostEdition::Care);
    // The care control has to be switched off between making and loading the window, so make is
    // used here in place of start.
    without.ZorEngine1->setHasCustSvc(false);
    without.Form_Load();
    emit without.ZorEngine1->RcvdMenuStyle("1");
    emit without.ZorEngine1->ListBottomPositionChanged(0);
    EXPECT_EQ(without.Twips(without.ZorCS1).top(), 3600);
}

}  // namespace
