// The engine's pop-up menus: what each holds, enables and ticks in each state, what each choice does, and the
// contact a contact-menu choice acts on when the rows move while the menu is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "EditionSkip.h"
#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "PrefForm.h"
#include "MessageFixture.h"
#include "platform/Clock.h"
#include "platform/cPSave.h"

namespace {

// A menu as a person sees it: a heading "-Caption", an item its caption, "(off)" when disabled, "(v)" when ticked.
QStringList menuLines(const platform::cPSave& menu) {
    QStringList lines;
    // Positions in a cPSave menu start at 1, which leaves 0 free in the choose hook to mean that
    // nothing was chosen.
    for (int i = 1; i <= menu.Count(); ++i) {
        const platform::cPSave::Item item = menu.ItemAt(i);
        QString line = item.heading ? "-" + item.caption : item.caption;
        // The marks go on in a fixed order, so a disabled and ticked item would read
        // "Caption(off)(v)". The tests compare whole strings and depend on that.
        if (!item.enabled) line += "(off)";
        if (item.ticked) line += "(v)";
        lines << line;
    }
    return lines;
}

// The tools menu with every switch on, in the order it must keep. Tests that expect less take a
// copy and remove the caption from it.
const QStringList AllTools{"-My Options", "&Preferences", "&BroadCast History", "&Message History",
                           "&Invite Friend",  "&Change User", "-More Info", "&Legend", "&Help", "A&bout"};

}  // namespace

// A cPSave menu shown in these tests never waits for a person: the hook set in SetUp records its
// lines, runs whileOpen and answers with the position of the wanted key. The simple and tray menus
// do not pass through the hook; the tests see them as names in windows.shown and through their
// actions.
class MenusTest : public MessageTest {
protected:
    // What each showing of a menu held, and the key chosen in it ("" dismisses it).
    QList<QStringList> seen;
    // Stays in force until shownOnce sets it again, so a test that calls the engine's Show
    // functions directly gets the last key, or a dismissal if none was set.
    QString choose;
    // Runs at every showing until replaced, not just at the next one.
    std::function<void()> whileOpen;   // runs while the menu is open, before the choice

    void SetUp() override {
        MessageTest::SetUp();
        platform::cPSave::setChooseHook([this](const platform::cPSave& menu) {
            seen << menuLines(menu);
            if (whileOpen) whileOpen();
            // The lines are recorded before whileOpen runs and the key is looked up after it, so a
            // change made while the menu is open comes between what was seen and what is chosen.
            return choose.isEmpty() ? 0 : menu.IndexOfKey(choose);
        });
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to come off before the fixture
        // goes; a later menu would otherwise call into a dead object.
        platform::cPSave::setChooseHook({});
        MessageTest::TearDown();
    }
    // Saves one contact as the engine reads it at its start, so call it before logging on or
    // starting. The index counts from 0 and the total becomes index + 1: addContact(1, ...) makes
    // a list of two and leaves the saved Buddy0 in place.
    void addContact(int index, const QString& state, const QString& email) {
        save("NBuddys", QString::number(index + 1));
        save("Buddy" + QString::number(index),
             state + "|" + email + "|Zed|Z|zed|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    }
    // Runs one opening and returns the lines of the first menu it showed, as they stood before the
    // choice took effect. If no menu opened, value(0) gives an empty list instead of failing,
    // which is how a test can tell that nothing came up.
    QStringList shownOnce(const std::function<void()>& show, const QString& key = QString()) {
        seen.clear();
        choose = key;
        show();
        return seen.value(0);
    }
    QStringList buddyMenu(const QString& email, const QString& key = QString()) {
        return shownOnce([&] { engine->ShowBuddyMenu(email, 100, 50); }, key);
    }
    QStringList toolsMenu(const QString& key = QString()) {
        return shownOnce([&] { engine->btnPref_Click(); }, key);
    }
    QStringList statusMenu(const QString& key = QString()) {
        return shownOnce([&] { engine->ShowStatusMenu(0, 0); }, key);
    }
    void startOffline() {
        // Has to be off before start(), or the engine would go on to log on.
        engine->setLogOnAfterGoZor(false);
        start();
    }
};

// Four states against the same ten lines. Sending contacts needs a second contact, a contact
// awaiting authorisation can be asked again but not written to, and a member who is offline loses
// only the properties compared with the single-contact case.
TEST_F(MenusTest, TheContactMenuEnablesWhatSuitsTheContactAndTheMembersPresence) {
    struct Case {
        const char* name;
        bool waitingCarol;   // a second contact, awaiting authorisation
        bool offline;
        const char* contact;
        QStringList items;
    };
    const QStringList sortAndProfile{"&Get Profile", "-Sort", "&Alphabetic"};
    const std::vector<Case> cases{
        {"single contact", false, false, "bob@x.test",
         QStringList{"-Send Stuff", "Send &Message", "Send &Contacts(off)", "&Ask Again(off)", "-Contacts Options",
                     "Re&Name", "Re&Move", "&Set Properties"} + sortAndProfile},
        {"two contacts", true, false, "bob@x.test",
         QStringList{"-Send Stuff", "Send &Message", "Send &Contacts", "&Ask Again(off)", "-Contacts Options",
                     "Re&Name", "Re&Move", "&Set Properties"} + sortAndProfile},
        {"waiting contact", true, false, "carol@x.test",
         QStringList{"-Send Stuff", "Send &Message(off)", "Send &Contacts(off)", "&Ask Again", "-Contacts Options",
                     "Re&Name", "Re&Move", "&Set Properties"} + sortAndProfile},
        {"offline", false, true, "bob@x.test",
         QStringList{"-Send Stuff", "Send &Message", "Send &Contacts(off)", "&Ask Again(off)", "-Contacts Options",
                     "Re&Name", "Re&Move", "&Set Properties(off)"} + sortAndProfile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own saved contacts and a freshly started engine, so the fixture is
        // taken down and set up again here. The framework's own SetUp and TearDown still pair up
        // around the loop.
        TearDown();
        SetUp();
        if (c.waitingCarol) addContact(1, "AUTH", "carol@x.test");
        if (c.offline) startOffline();
        else logOnWithBob();
        EXPECT_EQ(buddyMenu(c.contact), c.items);
        // The engine keeps the address the menu was opened for, not the row; the choices made
        // later rely on it.
        EXPECT_EQ(engine->contacts().MenuBuddyEmail, c.contact);
    }
}

TEST_F(MenusTest, PropertiesComeBackOnceTheMemberIsOnLineAgain) {
    logOnWithBob();
    engine->GoOffline();
    EXPECT_TRUE(buddyMenu("bob@x.test").contains("&Set Properties(off)"));
    // The answer must be in place before Available is clicked, because that click sends the LOGON
    // it replies to.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->mnuTrayAvailable_Click();
    // The log-on travels over the socket, so the status changes only while events are being
    // handled; the wait gives it up to three seconds.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_TRUE(buddyMenu("bob@x.test").contains("&Set Properties"));
    EXPECT_TRUE(buddyMenu("nobody@x.test").isEmpty()) << "an address not on the list opens no menu";
}

TEST_F(MenusTest, EachSwitchOffLeavesItsItemOut) {
    logOnWithBob();
    struct Case {
        const char* name;
        void (ZorEngine::*set)(bool);
        const char* missing;
    };
    for (const Case& c : std::vector<Case>{{"broadcasts", &ZorEngine::setBroadcastsEnabled, "&BroadCast History"},
                                           {"invitations", &ZorEngine::setAllowEmailInvitations, "&Invite Friend"},
                                           {"change user", &ZorEngine::setShowChangeUser, "&Change User"}}) {
        SCOPED_TRACE(c.name);
        // All three switches go on first, so that the one turned off by the case before does not
        // take a second item out of this menu.
        for (auto set : {&ZorEngine::setBroadcastsEnabled, &ZorEngine::setAllowEmailInvitations,
                          &ZorEngine::setShowChangeUser})
            (engine.get()->*set)(true);
        (engine.get()->*c.set)(false);
        engine->BuildPopupMenus();
        QStringList expected = AllTools;
        expected.removeOne(c.missing);
        EXPECT_EQ(toolsMenu(), expected);
    }
    for (auto set : {&ZorEngine::setBroadcastsEnabled, &ZorEngine::setAllowEmailInvitations,
                      &ZorEngine::setShowChangeUser})
        (engine.get()->*set)(false);
    // This switch also governs the contact menu: with it off, "&Get Profile" goes, as the last
    // check of this test shows.
    engine->setShowProfileInPreferences(false);
    // Read when the menus are built, not when they are shown.
    EXPECT_TRUE(toolsMenu().contains("&Invite Friend"));
    engine->BuildPopupMenus();
    EXPECT_EQ(toolsMenu(), (QStringList{"-My Options", "&Preferences", "&Message History", "-More Info", "&Legend",
                                        "&Help", "A&bout"}));
    const QStringList contact = buddyMenu("bob@x.test");
    ASSERT_FALSE(contact.isEmpty());
    // Looks at what follows "&Set Properties", where "&Get Profile" would otherwise stand first.
    // If "&Set Properties" itself were missing, indexOf would give -1, mid(0) the whole list, and
    // the comparison would still fail.
    EXPECT_EQ(contact.mid(contact.indexOf("&Set Properties") + 1), (QStringList{"-Sort", "&Alphabetic"}));
}

TEST_F(MenusTest, AnUnregisteredMemberIsSentToRegisterOrTheHostIsTold) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "host");
        windows.shown.clear();
        events->events.clear();
        engine->setAutomaticRegister(automatic);
        engine->ShowMainMenu(0, 0);
        engine->ShowStatusMenu(0, 0);
        engine->btnPref_Click();
        EXPECT_TRUE(seen.isEmpty());
        // One for each of the three ways in: the main menu, the status menu and the button. With
        // automatic registration the same three openings bring up the registration window instead.
        EXPECT_EQ(hostEventsNamed("ClickWithOutBeingRegistered").size(), automatic ? 0 : 3);
        EXPECT_EQ(windows.shown.filter("RegForm").size(), automatic ? 3 : 0);
    }
}

TEST_F(MenusTest, TheSecondMenuStyleGivesTheSimpleContactMenuAndTheListFramesNoMenu) {
    logOnWithBob();
    // Saved after the log-on and with no rebuild of the menus in between: the next opening already
    // goes by it.
    store().save("ZorXKLD", "Appearance", "MenuStyle", "2");
    windows.shown.clear();
    engine->ShowBuddyMenu("bob@x.test", 100, 50);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(windows.shown, QStringList{"mnuSimple"});
    EXPECT_EQ(engine->contacts().MenuBuddyEmail, "bob@x.test");
    EXPECT_EQ(engine->mnuSimple->actions().size(), 2);
    EXPECT_EQ(engine->mnuSimpleRemove->text(), "Remove");
    EXPECT_EQ(engine->mnuSimpleRename->text(), "Rename");

    // The first argument is the mouse button, 2 for the right one and 1 for the left. In this
    // style the two list frames stay silent, while the control around them still opens the tools
    // menu.
    engine->BigFrame_MouseUp(2, 0, 10, 10);
    engine->EnclosureFrame_MouseUp(2, 0, 10, 10);
    EXPECT_TRUE(seen.isEmpty());
    engine->UserControl_MouseUp(1, 0, 10, 10);
    EXPECT_TRUE(seen.isEmpty()) << "the left button opens nothing";
    engine->UserControl_MouseUp(2, 0, 10, 10);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].first(), "-My Options");

    // "Remove" asks about the contact the menu opened for.
    windows.holdAnswers = true;
    // The action carries no address of its own, so the question shows that the contact remembered
    // at the opening is used. The box is held unanswered, and the text can be read from it while
    // it is open.
    engine->mnuSimpleRemove->trigger();
    ASSERT_EQ(windows.open.size(), 1);
    EXPECT_EQ(windows.open[0].text, "Are you sure you want to remove\rbob@x.test ?");
}

TEST_F(MenusTest, TheFirstMenuStyleOpensTheToolsMenuFromTheListFrames) {
    logOnWithBob();
    engine->BigFrame_MouseUp(2, 0, 10, 10);
    engine->EnclosureFrame_MouseUp(2, 0, 10, 10);
    // One showing from each frame, so seen[1] is the menu of the enclosure frame.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1], AllTools);
}

TEST_F(MenusTest, TheGeneralPropertiesLeaveTheirItemsOutOfEveryMenu) {
    logOnWithBob();
    EXPECT_TRUE(engine->mnuCheckEmail->isVisible());
    EXPECT_TRUE(engine->mnuTrayPref->isVisible());
    server.sendTCP("GENPROPS|2|TRUE|FALSE|TRUE|TRUE|FALSE|FALSE|FALSE||FALSE|FALSE|0|||\n");
    // The broadcasts switch turning off is the sign that the pushed line has been handled; the
    // checks below would be too early without the wait.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !engine->BroadcastsEnabled(); }, 3000));
    EXPECT_FALSE(engine->mnuCheckEmail->isVisible());
    EXPECT_FALSE(engine->mnuTrayPref->isVisible());
    EXPECT_FALSE(toolsMenu().contains("&BroadCast History"));
    // Restore loads the stored menu by name without showing it, so its lines can be read straight
    // from the object.
    ASSERT_TRUE(engine->cPBuddy->Restore("mnuVBABuddy"));
    EXPECT_FALSE(menuLines(*engine->cPBuddy).contains("&Get Profile"));
    EXPECT_TRUE(menuLines(*engine->cPBuddy).contains("&Set Properties"));
}

TEST_F(MenusTest, TheStatusTickFollowsThePresenceThroughEveryRebuild) {
    logOnWithBob();
    EXPECT_EQ(statusMenu(), (QStringList{"-My Status", "Available(v)", "Away", "Do Not Disturb", "Offline"}));
    statusMenu("DND");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == DND; }, 3000));
    // A pushed setting builds the menus anew; the tick stays on the member's presence.
    server.sendTCP("GENPROPS|1|TRUE|FALSE|TRUE|TRUE|TRUE|FALSE|FALSE||FALSE|FALSE|1|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !engine->BroadcastsEnabled(); }, 3000));
    // The stored menu is read before it is shown, to prove that the rebuild itself put the tick
    // back and not the showing that follows.
    ASSERT_TRUE(engine->cPStatus->Restore("mnuVBAStatus"));
    EXPECT_EQ(menuLines(*engine->cPStatus), (QStringList{"-My Status", "Available", "Away", "Do Not Disturb(v)", "Offline"}));
    EXPECT_EQ(statusMenu(), (QStringList{"-My Status", "Available", "Away", "Do Not Disturb(v)", "Offline"}));
    statusMenu("OFFLINE");
    // No wait is needed here: going offline takes effect before the menu call returns, unlike the
    // change to Do Not Disturb above.
    EXPECT_EQ(engine->MyStatus(), OFFLINE);
    EXPECT_EQ(statusMenu(), (QStringList{"-My Status", "Available", "Away", "Do Not Disturb", "Offline(v)"}));
}

TEST_F(MenusTest, AwayOrBusyWhileLoggedOffChangesNothing) {
    startOffline();
    for (const char* key : {"AWAY", "DND"}) {
        server.clearReceived();
        statusMenu(key);
        // A position in the menu with the heading counted: "-My Status" is 1, "Available" 2 and
        // "Offline" 5.
        EXPECT_EQ(engine->StatusMenuTicked(), 5);
        EXPECT_EQ(statusMenu(), (QStringList{"-My Status", "Available", "Away", "Do Not Disturb", "Offline(v)"}));
        EXPECT_EQ(engine->MyStatus(), OFFLINE);
        EXPECT_TRUE(windows.shown.filter("StatusForm").isEmpty());
    }
    // Available from the menu logs on.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    statusMenu("AVAILABLE");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_EQ(engine->StatusMenuTicked(), 2);
}

TEST_F(MenusTest, EachToolsChoiceOpensItsWindow) {
    logOnWithBob();
    struct Case {
        const char* key;
        QString shown;
    };
    for (const Case& c : std::vector<Case>{{"PREFERENCES", "PrefForm()"},
                                           {"CHANGEUSER", "ChangeUser"},
                                           {"INVITE", "SendInviteForm"},
                                           {"LEGEND", "LegendForm"},
                                           {"BROADCAST", "PrevBCasts"},
                                           {"MESSAGE", "PrevMsgs"},
                                           {"ABOUT", "AboutForm"}}) {
        windows.shown.clear();
        toolsMenu(c.key);
        // Compares the whole list, so a choice that opened a second window would fail as well.
        EXPECT_EQ(windows.shown, QStringList{c.shown}) << c.key;
    }
    events->events.clear();
    toolsMenu("HELP");
    EXPECT_EQ(events->eventsNamed("UserClickedHelp").size(), 1);
    // The menu opened at a point of the host's choosing holds the same.
    EXPECT_EQ(shownOnce([&] { engine->ShowMainMenu(300, 300); }), AllTools);

    // The invitation needs a member who is logged on; the same choice that opened the invitation
    // form above now gives only a message.
    engine->GoOffline();
    windows.shown.clear();
    toolsMenu("INVITE");
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Your Currently Offline,You Need To Log-On or Set Your Status\r"
                                         "to Available to Invite)"});
}

TEST_F(MenusTest, ThePreferencesEntryHidesTickerAndPlayerWhereTheTrayLeavesThem) {
    if (!modZorSock::SecondEdition()) GTEST_SKIP() << "the first edition hides them only for a host without them";
    logOnWithBob();
    toolsMenu("PREFERENCES");
    EXPECT_EQ(windows.prefStockAndPlayerHidden, 1);
    engine->mnuTrayPref->trigger();
    // Still 1 although a second preferences window was asked for: the tools entry hides the two
    // boxes, the tray entry does not.
    EXPECT_EQ(windows.prefStockAndPlayerHidden, 1);
    EXPECT_EQ(windows.shown.filter("PrefForm").size(), 2);
}

TEST_F(MenusTest, EachContactChoiceActsOnTheContact) {
    // The second contact also makes "Send &Contacts" available for bob.
    addContact(1, "AUTH", "carol@x.test");
    logOnWithBob();
    windows.shown.clear();
    buddyMenu("bob@x.test", "SET PROPERTIES");
    buddyMenu("bob@x.test", "SEND CONTACTS");
    buddyMenu("carol@x.test", "ASK AGAIN");
    EXPECT_EQ(windows.shown, (QStringList{"BuddyPropForm(bob@x.test)", "SendContactsForm(bob@x.test)",
                                          "AuthReqForm(2,Zed Z,carol@x.test,)"}));
    buddyMenu("bob@x.test", "GET PROFILE");
    ASSERT_TRUE(server.waitForLine("GETPROFILE"));
    EXPECT_EQ(server.linesOf("GETPROFILE"), QStringList{"GETPROFILE|bob@x.test|alice@x.test|||"});
    // As a double-click on the contact's status picture: the host hears of it.
    events->events.clear();
    buddyMenu("bob@x.test", "SEND MESSAGE");
    ASSERT_EQ(hostEventsNamed("BuddyIconDblClick").size(), 1);
    EXPECT_TRUE(hostEventsNamed("BuddyIconDblClick")[0].startsWith("BuddyIconDblClick(bob@x.test,"));
    buddyMenu("bob@x.test", "ALPHABETIC");
    // Still the three windows from the start of the test: asking for a profile, sending a message
    // and sorting open none.
    EXPECT_EQ(windows.shown.size(), 3);
}

TEST_F(MenusTest, AContactChoiceActsOnTheContactItWasOpenedForWhenTheRowsMove) {
    addContact(1, "OFFLINE", "zed@x.test");
    logOnWithBob();
    // With both contacts on line, bob going off line is enough to change the order of the rows.
    engine->UpdateBuddyStatus("zed@x.test", "OFFLINE", "AVAIL", "");
    const int bobRow = engine->FindBuddy("bob@x.test");
    // Bob goes off line while his menu is open: the rows are arranged again and zed takes bob's row.
    whileOpen = [&] { engine->UpdateBuddyStatus("bob@x.test", "AVAIL", "OFFLINE", ""); };
    events->events.clear();
    buddyMenu("bob@x.test", "SEND MESSAGE");
    // Makes sure that the rows did move; had they stayed, acting on the row and acting on the
    // address would look alike.
    ASSERT_NE(engine->FindBuddy("bob@x.test"), bobRow);
    ASSERT_EQ(hostEventsNamed("BuddyIconDblClick").size(), 1);
    EXPECT_TRUE(hostEventsNamed("BuddyIconDblClick")[0].startsWith("BuddyIconDblClick(bob@x.test,"));

    // Bob comes back to his old row, and since whileOpen is still set, opening his menu for
    // "REMOVE" moves him away once more.
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
    ASSERT_EQ(engine->FindBuddy("bob@x.test"), bobRow);
    buddyMenu("bob@x.test", "REMOVE");
    ASSERT_NE(engine->FindBuddy("bob@x.test"), bobRow);
    ASSERT_TRUE(server.waitForLine("RMVBUDDY"));
    platform::DoEvents();
    EXPECT_EQ(server.linesOf("RMVBUDDY"), QStringList{"RMVBUDDY|bob@x.test|alice@x.test|pw|||"});
    // FindBuddy gives a negative number for an address that is not on the list.
    EXPECT_LT(engine->FindBuddy("bob@x.test"), 0);
    EXPECT_GE(engine->FindBuddy("zed@x.test"), 0);

    // A contact taken off the list while its menu is open: the choice acts on no one.
    whileOpen = [&] { engine->RemoveBuddyRow("zed@x.test"); };
    windows.shown.clear();
    events->events.clear();
    server.clearReceived();
    buddyMenu("zed@x.test", "SEND MESSAGE");
    buddyMenu("zed@x.test", "REMOVE");
    // The condition never comes true, so this simply handles events for 200 ms and gives a removal
    // sent late the time to reach the server.
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.join('\n').toStdString();
    EXPECT_TRUE(hostEventsNamed("BuddyIconDblClick").isEmpty());
    EXPECT_TRUE(server.linesOf("RMVBUDDY").isEmpty());
}

TEST_F(MenusTest, TheTrayMenuTicksThePresenceAndOpensThePreferences) {
    logOnWithBob();
    windows.shown.clear();
    engine->POPUpTrayMenu();
    EXPECT_EQ(windows.shown, QStringList{"TrayMenu"});
    QStringList ticked;
    for (QAction* a : engine->mnuStatus->actions())
        if (a->isChecked()) ticked << a->text();
    EXPECT_EQ(ticked, QStringList{"Available"});
    EXPECT_EQ(engine->mnuTray->title(), "Tray Menu");
    windows.shown.clear();
    engine->mnuCheckEmail->trigger();
    engine->mnuTrayPref->trigger();
    EXPECT_EQ(windows.shown, (QStringList{"PrefForm(EMAIL)", "PrefForm()"}));
    engine->ShowCheckEmailMenuItem(false);
    EXPECT_FALSE(engine->mnuCheckEmail->isVisible());
}

TEST_F(MenusTest, TheStatusStripIsPaintedAgainWhenItsColoursOrItemsChange) {
    logOnWithBob();
    // Asks the menu anew at each call. The copies kept below hold the older picture, and equal
    // cache keys mean the very same pixmap and not merely one that looks alike.
    const auto strip = [&] { return engine->cPStatus->SidePicture(); };
    const auto topRowColour = [&] { return strip().toImage().pixelColor(0, 0); };
    engine->BuildPopupMenus();
    const QPixmap first = strip();
    ASSERT_FALSE(first.isNull());
    engine->BuildPopupMenus();
    EXPECT_EQ(strip().cacheKey(), first.cacheKey()) << "nothing changed: the strip painted before serves";

    // The gradient starts with the end colour at the top.
    const QColor before = topRowColour();
    // Green whichever end the red and blue bytes are read from, so the check does not depend on
    // their order.
    engine->settings().EndColor = "&H00FF00";
    engine->BuildPopupMenus();
    EXPECT_NE(strip().cacheKey(), first.cacheKey());
    EXPECT_NE(topRowColour(), before);
    EXPECT_EQ(strip().height(), first.height());

    // A menu of another length gets a strip of its length.
    const QPixmap green = strip();
    // The extra item has to be stored under the menu's name to be there at the next showing. The
    // menu is then shown, not built, as building would make it anew from the engine's own items.
    ASSERT_TRUE(engine->cPStatus->Restore("mnuVBAStatus"));
    engine->cPStatus->AddItem("Extra", "EXTRA");
    engine->cPStatus->Store("mnuVBAStatus");
    engine->ShowStatusMenu(0, 0);
    EXPECT_GT(strip().height(), green.height());
}

TEST_F(MenusTest, TheToolsMenuShowsItsSideStrip) {
    logOnWithBob();
    QPixmap side(22, 60);
    side.fill(Qt::darkBlue);
    engine->picSideBar3->setPixmap(side);
    ASSERT_TRUE(engine->cPTools->Restore("mnuVBATools"));
    // The strip takes its width from the picture, here 22 pixels.
    engine->btnPref_Click();   // sizes the strip
    EXPECT_EQ(engine->cPTools->SideStripWidth(), 22);
    std::unique_ptr<QMenu> tools = engine->cPTools->MakeMenu();
    // The menu is never popped up, so it must be given its size before it can be grabbed.
    tools->adjustSize();
    zortest::keepGrab(tools.get(), "ToolsMenu");
    ASSERT_TRUE(engine->cPStatus->Restore("mnuVBAStatus"));
    std::unique_ptr<QMenu> status = engine->cPStatus->MakeMenu();
    status->adjustSize();
    zortest::keepGrab(status.get(), "StatusMenu");
}

// The menus' windows on the desktop.
using MenuDesktopTest = DialogsFixture;

TEST_F(MenuDesktopTest, ThePreferencesOfferTheTickerAndThePlayerOnlyToAHostThatHasThem) {
    SKIP_WITHOUT("host-dependent stock ticker and media player boxes");
    // The saved setting asks for the ticker, yet a host without one gets the box both hidden and
    // unticked.
    platform::settings().save("ZorXKLD", "Settings", "ShowStockTicker", "True");
    engine->setHasStockTickerIncluded(false);
    engine->setHasMPlayerIncluded(true);
    desktop.ShowPrefForm(QString());
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    // isHidden tells whether the box itself was hidden, even if the panel it sits on is not the
    // one in view; isVisible would mix the two.
    EXPECT_TRUE(f->chkShowStocks->isHidden());
    EXPECT_FALSE(f->chkShowStocks->isChecked());
    EXPECT_FALSE(f->chkShowMPlayer->isHidden());
}

TEST_F(MenuDesktopTest, TheProfileInputsAreThePreferencesAtTheProfilePanelAlone) {
    engine->ShowPersonalProfileInputs();
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SelectedKey(), "PROFILE");
    int shown = 0;
    for (QFrame* panel : f->Panel) shown += panel->isVisible();
    // The count shows that a single panel is in view and the next line that it is the profile's;
    // neither proves it alone.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(f->Panel[1]->isVisible());
}

TEST_F(MenuDesktopTest, TheTrayAndSimpleMenusPopUpWithoutWaiting) {
    desktop.ShowTrayMenu();
    // That the menu is still open after the call returned is the proof that the call did not wait
    // for a choice. It is hidden by hand before the next one pops up.
    EXPECT_TRUE(engine->mnuTray->isVisible());
    engine->mnuTray->hide();
    desktop.ShowSimpleMenu(QPoint(20, 20));
    EXPECT_TRUE(engine->mnuSimple->isVisible());
    engine->mnuSimple->hide();
}
