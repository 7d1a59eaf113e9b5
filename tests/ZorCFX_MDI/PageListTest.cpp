/*
 * Checks that choosing a line of the page list brings up the right page, caption and help address,
 * by mouse, keyboard, toolbar or a direct call. A line either shows one frame inside the settings
 * window, shows a window of its own in that window's place, or is a heading or blank that shows no
 * frame. The expected results stand in tables, and each test walks its table on one running
 * program, so every round starts from the state that the round before left. Visibility is asked
 * relative to the main window, so most tests never put it on the screen.
 */
#include "CfxAppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMdiArea>
#include <QTest>

#include "platform/Form.h"
#include "platform/ZorHTML.h"

namespace {

// Unlike a plain log-on, these tests need the program started first, since choosing lines works on
// its windows.
class PageListTest : public CfxAppTest {
protected:
    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(start());
        loggedIn();
    }
    // GoogleTest calls this after a skipped or failed SetUp as well, so mdi must be there even
    // then.
    void TearDown() override { mdi->MDIForm_Unload(); }

    // A page's frame that is missing from this list is never seen by shownFrames, so a new page
    // must be added here.
    QList<QFrame*> frames() const {
        return {main->frameAboutLogo, main->frameBorderColors, main->frameBroadcast, main->frameControlButtons,
                main->frameEmailSettings, main->FrameEnforceAuthorization, main->frameFirstTime,
                main->frameGeneralColoring, main->frameHelpURL, main->frameInfo, main->frameInvite,
                main->frameMenuStyle, main->frameGeneralProperties, main->frameOtherUsers, main->frameSoundFiles,
                main->frameSystemDelivery, main->frameSystemLogo, main->frameHintMate, main->frameURLs,
                main->frameSideBarColor, main->frameWireless, main->frameStatusIcons, main->frameUserMaint,
                main->frameHTTPServer};
    }
    // The frames of the settings window shown now.
    QList<QFrame*> shownFrames() const {
        QList<QFrame*> shown;
        for (QFrame* f : frames())
            if (!f->isHidden() && f->parentWidget() == main) shown << f;
        return shown;
    }
    // True when the widget would be seen once the main window is shown, so the tests can ask it
    // without showing anything.
    bool showing(QWidget* w) const { return w->isVisibleTo(mdi.get()); }
    QString help() const { return mdi->ZorBrowse1->LocationURL(); }
};

// The start of each help address; a page's name and .htm follow. The port in it changes with
// WebPortNumber, so it holds only while a test leaves that alone.
const QString Help = "http://127.0.0.21:1957/SystemHelp/";

struct LineCase {
    int line;
    // A pointer to member, because the table is built before any settings window exists. Each test
    // applies it to its own main.
    QFrame* frmMain::*frame;   // null: no frame
    const char* caption;
    const char* page;          // null: the help page stays
};

const LineCase LineCases[] = {
    {0, nullptr, "GENERAL SETTINGS", nullptr},
    {1, &frmMain::frameSystemDelivery, "   Server Delivery Name", "serverdeliveryname"},
    {2, &frmMain::FrameEnforceAuthorization, "   Enforce Authorization", "enforceauthorization"},
    {3, &frmMain::frameFirstTime, "   New Registrants Message", "newregistrantsmessage"},
    {4, &frmMain::frameGeneralProperties, "   General Properties", "generalproperties"},
    {5, &frmMain::frameHintMate, "   Automatic Buddies", "automaticbuddies"},
    {6, &frmMain::frameOtherUsers, "   Searching Other Users", "searchingotherusers"},
    {7, nullptr, "", nullptr},
    {8, nullptr, "EMAIL SETTINGS", nullptr},
    {9, &frmMain::frameEmailSettings, "   Email Server", "emailserver"},
    {10, &frmMain::frameInvite, "   Email Invitations", "emailinvitations"},
    {12, nullptr, "WIRELESS SETTINGS", nullptr},
    {13, &frmMain::frameWireless, "   Wireless IM", "wirelessim"},
    {15, nullptr, "APPEARANCE SETTINGS", nullptr},
    {16, &frmMain::frameGeneralColoring, "   General Coloring", "generalcoloring"},
    {17, &frmMain::frameSideBarColor, "   SideBar Graphic + Coloring", "sidebargraphic+coloring"},
    {18, &frmMain::frameSystemLogo, "   System Logo Graphic", "systemlogographic"},
    {19, &frmMain::frameStatusIcons, "   Status Icon Graphics", "statusicongraphics"},
    {20, &frmMain::frameAboutLogo, "   About Logo Graphic", "aboutlogographic"},
    {21, &frmMain::frameControlButtons, "   Menu Style", "menustyle"},
    {22, &frmMain::frameURLs, "   Header URL + Quick Page", "headerurl+quickpage"},
    {23, &frmMain::frameSoundFiles, "   Sounds", "sounds"},
    {25, nullptr, "", nullptr},
    {26, &frmMain::frameBroadcast, "IM BROADCASTING", "imbroadcasting"},
    {28, &frmMain::frameHTTPServer, "HTTP and FTP SERVER PORT", "httpserverport"},
    {30, &frmMain::frameUserMaint, "USER MAINTENANCE", "usermaintenance"},
    {32, &frmMain::frameInfo, "OWNER INFO", "ownerinfo"},
};

}  // namespace

TEST_F(PageListTest, EachLineShowsItsFrameCaptionAndHelpPage) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.line);
        // A page shown before, so that a line without a page of its own visibly leaves it.
        mdi->SelectLine(32);
        // Holds the owner page's help address, which a line without a page must leave in place.
        const QString before = help();
        mdi->SelectLine(c.line);
        EXPECT_TRUE(showing(main));
        EXPECT_EQ(main->windowTitle(), c.caption);
        if (c.frame) {
            QFrame* f = main->*c.frame;
            EXPECT_EQ(shownFrames(), QList<QFrame*>{f});
            // Each page gets the same place and size, given in twips and converted one value at a
            // time, as rounding the sum could differ.
            EXPECT_EQ(f->geometry(), QRect(platform::twips(20), platform::twips(60), platform::twips(6555),
                                           platform::twips(7955)));
        } else {
            EXPECT_TRUE(shownFrames().isEmpty());
        }
        EXPECT_EQ(help(), c.page ? Help + c.page + ".htm" : before);
    }
}

TEST_F(PageListTest, WindowLinesShowTheirWindowAlone) {
    struct Case {
        int line;
        // Points to the main window's member itself, not to the window in it, so the test can also
        // fill the member and clear it again.
        QWidget* frmMDI::*window;
        const char* caption;
        const char* page;
    };
    const Case cases[] = {
        {24, &frmMDI::WebPageIcons, "   Web Page Status Images", "webpagestatusimages"},
        {27, &frmMDI::CustSvcForm, "CUSTOMER SERVICE", "customerservice"},
        {29, &frmMDI::SysLogForm, "SERVER LOGGING", "serverlogging"},
        {31, &frmMDI::DistributeForm, "GROUPING and MASS INVITE", "groupingandmassinvite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Windows not made by the program yet stand in as plain windows.
        std::unique_ptr<QWidget> standIn;
        // The member must be filled before the line is chosen; with null the program would keep
        // the settings window up.
        if (!(mdi.get()->*c.window)) {
            standIn = std::make_unique<QWidget>();
            mdi.get()->*c.window = standIn.get();
        }
        QWidget* w = mdi.get()->*c.window;
        // Brings the settings window up first, so that its going away on the next line can be
        // seen.
        mdi->SelectLine(1);
        mdi->SelectLine(c.line);
        EXPECT_TRUE(showing(w));
        EXPECT_FALSE(showing(main));
        // The settings window gets the caption even while it is hidden, and none of its frames
        // stays shown.
        EXPECT_EQ(main->windowTitle(), c.caption);
        EXPECT_TRUE(shownFrames().isEmpty());
        EXPECT_EQ(help(), Help + c.page + ".htm");
        // A page of the settings window hides it again.
        mdi->SelectLine(1);
        EXPECT_FALSE(showing(w));
        EXPECT_TRUE(showing(main));
        if (standIn) {
            mdi.get()->*c.window = nullptr;
            standIn.reset();
        }
    }
}

TEST_F(PageListTest, AWindowNotMadeYetLeavesTheSettingsWindowWithTheCaption) {
    // With no window to show, the settings window stays up, empty, but caption and help page
    // follow the line all the same.
    mdi->CustSvcForm = nullptr;
    mdi->SelectLine(27);
    EXPECT_TRUE(showing(main));
    EXPECT_EQ(main->windowTitle(), "CUSTOMER SERVICE");
    EXPECT_TRUE(shownFrames().isEmpty());
    EXPECT_EQ(help(), Help + "customerservice.htm");
}

TEST_F(PageListTest, TheHelpPageFollowsTheWebPort) {
    // The port is read when a line is chosen, so a change takes effect with the next choice.
    modZorCfx::state().WebPortNumber = "80";
    mdi->SelectLine(4);
    EXPECT_EQ(help(), "http://127.0.0.21:80/SystemHelp/generalproperties.htm");
}

TEST_F(PageListTest, ToolbarButtonsSelectTheirLines) {
    struct Case {
        void (frmMDI::*click)();
        int line;
        const char* caption;
        QFrame* frmMain::*frame;
    };
    const Case cases[] = {
        {&frmMDI::Command2_Click, 16, "General Coloring", &frmMain::frameGeneralColoring},
        {&frmMDI::Command1_Click, 9, "Email Server", &frmMain::frameEmailSettings},
        {&frmMDI::btnBCast_Click, 13, "WIRELESS IM", &frmMain::frameWireless},
        {&frmMDI::btnSendIt_Click, 26, "IM BROADCASTING", &frmMain::frameBroadcast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Twice: the second press finds its line chosen already.
        for (int press = 0; press < 2; ++press) {
            (mdi.get()->*c.click)();
            // On the second press the row does not change, so the list reports no new row; the
            // page and the button's caption must be right even so.
            EXPECT_EQ(mdi->List1->currentRow(), c.line);
            EXPECT_EQ(main->windowTitle(), c.caption);
            EXPECT_EQ(shownFrames(), QList<QFrame*>{main->*c.frame});
            EXPECT_TRUE(showing(main));
        }
    }
    // Stands outside the table because its line opens a window of its own and has no frame to
    // compare.
    mdi->Command3_Click();
    EXPECT_EQ(mdi->List1->currentRow(), 29);
    EXPECT_EQ(main->windowTitle(), "SERVER LOGGING");
    EXPECT_EQ(help(), Help + "serverlogging.htm");
}

TEST_F(PageListTest, MenuStyleShowsTheInnerFrameOfTheStyle) {
    struct Case {
        const char* style;
        bool menu, buttons, none;
    };
    // An unknown style leaves the inner frames as the one before left them.
    const Case cases[] = {{"1", true, false, false}, {"0", false, true, false}, {"2", false, false, true},
                          {"", false, false, true},  {"7", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        modZorCfx::state().CurrentMenuStyle = c.style;
        // From the second round on, this line is chosen already, and choosing it again must still
        // apply the new style.
        mdi->SelectLine(21);
        EXPECT_EQ(!main->frameMenuStyle->isHidden(), c.menu);
        EXPECT_EQ(!main->frameDefaultControlButtons->isHidden(), c.buttons);
        EXPECT_EQ(!main->frameNoMenu->isHidden(), c.none);
    }
}

TEST_F(PageListTest, GeneralColoringShowsItsBorderFrameOnlyWhileBordersAreOn) {
    // Off after on shows that the frame is hidden again, and the last on shows that it comes back.
    for (bool ticked : {true, false, true}) {
        SCOPED_TRACE(ticked);
        {
            frmMain::FillGuard quiet(*main);   // the tick alone, without its line
            main->chkBordersVisible->setChecked(ticked);
        }
        mdi->SelectLine(1);
        EXPECT_TRUE(main->frameBorderColors->isHidden());
        mdi->SelectLine(16);
        EXPECT_EQ(main->frameBorderColors->isHidden(), !ticked);
        EXPECT_TRUE(showing(main->frameGeneralColoring));
    }
}

TEST_F(PageListTest, ChildWindowsStayAtTheTopLeft) {
    mdi->show();
    mdi->SelectLine(1);
    QWidget* sub = main->parentWidget();
    ASSERT_NE(sub, nullptr);
    // A child window's parent is the area's viewport and the area comes one step above it, hence
    // the two steps.
    EXPECT_EQ(sub->parentWidget()->parentWidget(), mdi->ChildArea);
    sub->move(100, 50);
    // The move is undone at once, before the call returns to the test.
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    sub->close();
    // Closing must not take the settings window away, since the list shows its pages in it.
    EXPECT_TRUE(showing(main));
}

TEST_F(PageListTest, ThePageListKeepsTheKeyboard) {
    // A disabled list could not take the keyboard.
    mdi->List1->setEnabled(true);
    mdi->show();
    mdi->activateWindow();
    // focusWidget gives a widget only while a window of the program is active, so the test waits
    // for that before it presses keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    ASSERT_NE(mdi->WebPageIcons, nullptr);
    mdi->SelectLine(22);
    mdi->List1->setFocus();
    // Down through a page of the settings window, a window of its own (24) and back to the settings window.
    for (int line = 23; line <= 26; ++line) {
        // The key goes to whatever holds the keyboard, not to the list by name. If a page had
        // taken the focus, the row would stop moving and the expectation below would fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(mdi->List1->currentRow(), line);
        EXPECT_EQ(QApplication::focusWidget(), mdi->List1) << line;
    }
    EXPECT_TRUE(showing(main->frameBroadcast));
}

TEST_F(PageListTest, TheKeyboardComingIntoTheListChoosesNoLine) {
    QListWidget* list = mdi->List1;
    list->setEnabled(true);
    mdi->picSidebar->hide();
    mdi->show();
    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.get()));
    // A caption that belongs to no line: had the focus chosen one, its own caption would stand
    // here instead.
    main->setWindowTitle("Log-On");
    const QString before = help();
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(main->windowTitle(), "Log-On");
    EXPECT_EQ(help(), before);

    // Clicks choose lines: the one the keyboard marked, then another.
    const auto click = [list](int line) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    };
    click(list->currentRow() < 0 ? 0 : list->currentRow());
    EXPECT_EQ(main->windowTitle(), list->item(list->currentRow())->text());
    click(3);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(main->windowTitle(), "   New Registrants Message");
    EXPECT_EQ(shownFrames(), QList<QFrame*>{main->frameFirstTime});
    EXPECT_EQ(help(), Help + "newregistrantsmessage.htm");
}
