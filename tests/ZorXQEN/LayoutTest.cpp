// The control's layout from its size, and what it tells the host.
#include "BuddyRowsFixture.h"

#include <QFont>
#include <QPushButton>
#include <QScrollBar>

#include "EditionSkip.h"
#include "EventRecorder.h"
#include "QtPrinters.h"
#include "KeepGrab.h"

using LayoutTest = BuddyRowsFixture;

// Sizes are in twips. The request for 1000 by 2000 is raised on both axes, to 1620 by 2600. At 15
// twips a pixel that makes 108 by 173.33, and the widget's height is the whole 173.
TEST_F(LayoutTest, TheControlIsNeverSmallerThanItsListNeeds) {
    engine->SetTwipsSize(1000, 2000);
    EXPECT_EQ(engine->ScaleWidth(), 1620);
    EXPECT_EQ(engine->ScaleHeight(), 2600);
    EXPECT_EQ(engine->width(), 108);
    EXPECT_EQ(engine->height(), 173);
}

// The bottom told to the host is the list's top plus its height, 300 + 4445 = 4745. The recorder
// is made before the resize and its whole list is compared, so an extra event, or the two in the
// other order, fails the test.
TEST_F(LayoutTest, PositionsFollowTheSizeAndTheHostLearnsWidthThenListBottom) {
    SKIP_WITHOUT("chat button or layout events for the host");
    EventRecorder events(engine.get());
    engine->SetTwipsSize(2340, 5775);
    const auto list = engine->Twips(engine->EnclosureFrame);
    EXPECT_EQ(list.Left, 90);
    EXPECT_EQ(list.Top, 300);
    EXPECT_EQ(list.Width, 2170);
    EXPECT_EQ(list.Height, 4445);
    for (QPushButton* b : {engine->btnAdd, engine->btnPref, engine->btnChat, engine->btnClientStatus})
        EXPECT_EQ(engine->Twips(b).Top, 5360);
    // 2340 - 1324 = 1016 twips leaves room for 10 points. The narrower control further down leaves
    // 2000 - 1324 = 676, which brings the font to 6.
    const auto status = engine->Twips(engine->btnClientStatus);
    EXPECT_EQ(status.Left, 1250);
    EXPECT_EQ(status.Width, 1016);
    EXPECT_EQ(engine->btnClientStatus->font().pointSize(), 10);
    EXPECT_EQ(events.events, (QStringList{"WidthChanged(2340)", "ListBottomPositionChanged(4745)"}));

    EXPECT_EQ(engine->Twips(engine->BuddyFrame[0]).Width, 2035);
    EXPECT_EQ(engine->Twips(engine->Buddy[0]).Width, 1355);
    EXPECT_EQ(engine->Twips(engine->lblAppInd[0]).Left, 1935);
    EXPECT_EQ(engine->Twips(engine->imgPhone[0]).Left, 1695);
    EXPECT_EQ(engine->Twips(engine->VScroll1).Left, 1990);
    EXPECT_EQ(engine->Twips(engine->picLogoBar).Top, 4875);
    EXPECT_EQ(engine->Twips(engine->picLogoBar).Width, 1840);

    engine->SetTwipsSize(2000, 5775);
    EXPECT_EQ(engine->Twips(engine->btnClientStatus).Width, 676);
    EXPECT_EQ(engine->btnClientStatus->font().pointSize(), 6);
}

// In button widths the steps lie at 740, 870 and 950. The cases stand on both sides of each: 739
// and 740 part 6 points from 7, 869 and 870 part 7 from 8, 949 and 950 part 8 from 10. The size
// goes from 8 straight to 10.
TEST_F(LayoutTest, StatusButtonFontFollowsItsWidth) {
    SKIP_WITHOUT("chat button or layout events for the host");
    struct Case {
        double controlWidth;
        int points;
    };
    // The status button is the control's width less 1324.
    const Case cases[] = {{2063, 6}, {2064, 7}, {2193, 7}, {2194, 8}, {2273, 8}, {2274, 10}};
    for (const Case& c : cases) {
        engine->SetTwipsSize(c.controlWidth, 5775);
        EXPECT_EQ(engine->btnClientStatus->font().pointSize(), c.points) << c.controlWidth;
    }
}

// The left edge moves 372 twips, from 1250 to 878, while the width grows by 359, so the right edge
// ends at 2253 and not at the 2266 it has beside a chat button.
TEST_F(LayoutTest, HidingTheChatButtonWidensTheStatusButton) {
    engine->setHasChatButton(false);
    engine->SetTwipsSize(2340, 5775);
    const auto status = engine->Twips(engine->btnClientStatus);
    EXPECT_EQ(status.Left, 878);
    EXPECT_EQ(status.Width, 1016 + 359);
    EXPECT_TRUE(engine->btnChat->isHidden());
}

TEST_F(LayoutTest, WithoutTheButtonRowTheListReachesFurtherDown) {
    SKIP_WITHOUT("chat button or layout events for the host");
    EventRecorder events(engine.get());
    // The setter lays the control out at once: the event and the new line ends are there before
    // any resize. The list is now 4445 + 415 = 4860 high, and its top at 300 puts the bottom at
    // 5160.
    engine->setShowControlButtons(false);
    EXPECT_TRUE(events.events.contains("ListBottomPositionChanged(5160)"));   // 4745 + 415
    EXPECT_EQ(ZorEngine::Ends(engine->LineHoriz[5]).X1, 0);
    EXPECT_EQ(ZorEngine::Ends(engine->LineHoriz[5]).X2, 2340);
    EXPECT_TRUE(engine->LineVert[4]->isHidden());
    engine->setAddlClearance(100);
    engine->SetTwipsSize(2340, 5775);
    EXPECT_EQ(engine->Twips(engine->EnclosureFrame).Height, 4445 + 415 - 100);
}

// The lines have to meet. The caption line fills the gap from 540 to 1800 between LineHoriz[8] and
// LineHoriz[1], and LineVert[2] joins LineHoriz[1] at 60 to LineHoriz[9] at 4805. In the formula,
// k = 3360 gives the 5285 of LineHoriz[4].
TEST_F(LayoutTest, BorderLines) {
    engine->SetTwipsSize(2340, 5775);   // H - (3850 - k) = 1925 + k
    struct Case {
        QFrame* line;
        double x1, x2, y1, y2;
    };
    const Case cases[] = {
        {engine->LineHoriz[0], 0, 2320, 0, 0},
        {engine->LineHoriz[1], 1800, 2260, 60, 60},
        {engine->LineHoriz[4], 60, 2260, 5285, 5285},
        {engine->LineHoriz[7], 0, 2320, 5755, 5755},
        {engine->LineHoriz[9], 60, 2260, 4805, 4805},
        {engine->LineVert[0], 0, 0, 0, 5775},
        {engine->LineVert[2], 2260, 2260, 60, 4805},
        {engine->LineVert[8], 2260, 2260, 4865, 5285},
        {engine->LineCaption[2], 540, 1800, 240, 240},
    };
    for (const Case& c : cases) {
        const auto e = ZorEngine::Ends(c.line);
        EXPECT_EQ(e.X1, c.x1);
        EXPECT_EQ(e.X2, c.x2);
        EXPECT_EQ(e.Y1, c.y1);
        EXPECT_EQ(e.Y2, c.y2);
    }
    EXPECT_EQ(ZorEngine::Ends(engine->LineHoriz[8]).X2, 540);
}

TEST_F(LayoutTest, ScrollBarAppearsWhenTheListIsFourHundredTallerThanItsWindow) {
    QStringList records;
    for (int i = 0; i < 6; ++i)
        records << rec("AVAIL", QString("a%1@x").arg(i)) << rec("OFFLINE", QString("o%1@x").arg(i))
                << rec("AUTH", QString("w%1@x").arg(i));
    // The page step is one and a half times the overhang, 1141 x 1.5 = 1711.5.
    setList(records);   // 3 x 350 + 18 x 252 = 5586: 1141 taller than 4445
    EXPECT_FALSE(engine->VScroll1->isHidden());
    EXPECT_EQ(engine->VScroll1->maximum(), 1141);
    EXPECT_EQ(engine->VScroll1->singleStep(), 190);
    EXPECT_EQ(engine->VScroll1->pageStep(), 1712);   // 1711.5: halves to even
    EXPECT_EQ(engine->Twips(engine->VScroll1).Height, 4445 - 90);
    engine->VScroll1->setValue(200);
    EXPECT_EQ(engine->Twips(engine->BigFrame).Top, -200);
    // The extra 1225 twips make the window 4445 + 1225 = 5670 high, more than the 5586 of the
    // rows. The scrolled offset of -200 must go with the bar, or the top rows would stay out of
    // reach.
    engine->SetTwipsSize(2340, 7000);   // a taller window: no bar, the list at its resting place
    EXPECT_TRUE(engine->VScroll1->isHidden());
    EXPECT_EQ(engine->Twips(engine->BigFrame).Top, -100);
}

// Three AVAIL, one AWAY and one DND make the five online, so the AUTH contact is not counted. Hal
// and Eve carry extra values to vary the rows in the kept picture.
TEST_F(LayoutTest, TheControlWithTenContacts) {
    engine->setCaption("Contacts");
    engine->setHasWirelessDelivery(true);
    QStringList records;
    const char* names[] = {"Ann", "Bob", "Cy", "Dee", "Eve", "Flo", "Gus", "Hal", "Ike", "Joy"};
    const char* states[] = {"AVAIL", "AWAY", "OFFLINE", "DND", "AVAIL", "OFFLINE", "AUTH", "OFFLINE", "AVAIL", "OFFLINE"};
    for (int i = 0; i < 10; ++i)
        records << rec(states[i], QString(names[i]).toLower() + "@ex.net", names[i], i == 7 ? "TRUE" : "False",
                       i == 4 ? "eve@pager" : "");
    setList(records);
    engine->show();
    zortest::keepGrab(engine.get(), "ZorEngine");
    EXPECT_EQ(engine->contacts().OnlineCount(), 5);
}
