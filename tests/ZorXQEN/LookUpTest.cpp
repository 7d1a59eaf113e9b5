// The contact search: the add-contact window's searches and checks, where the server's answer goes, the result grid
// and its double-click, the invitation window, and the all-users page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "EditionSkip.h"
#include "AddPersonForm.h"
#include "AuthReqForm.h"
#include "DesktopXQENWindows.h"
#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "LookUpForm.h"
#include "MessageFixture.h"
#include "SendInviteForm.h"
#include "ServerList.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/Shell.h"

namespace {

// CellText counts rows and columns from one, so the loop includes Cols() itself.
QStringList gridRow(const platform::ZorSGrid* grid, int row) {
    QStringList cells;
    for (int c = 1; c <= grid->Cols(); ++c) cells << grid->CellText(row, c);
    return cells;
}

}  // namespace

// Alice logged on to the scripted server; the windows are the fake's unless a test puts in the desktop's.
class LookUpWireTest : public MessageTest {
protected:
    // Stays null until useDesktop runs, so search() and the direct uses of desktop need that call
    // first. The engine is given a bare pointer to it, and ownership stays here.
    std::unique_ptr<ZorXQEN::DesktopXQENWindows> desktop;
    QStringList opened;   // addresses handed to the desktop

    // The base comes first because it provides the engine and the server. The hook captures this
    // fixture, which is why TearDown has to take it out again.
    void SetUp() override {
        MessageTest::SetUp();
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
    }
    // The order matters. The windows close while the object that made them still exists, the
    // engine is pointed back at the fake before the desktop is destroyed, and the hook goes before
    // the fixture it captures. Resetting the desktop earlier would leave the engine with a
    // dangling pointer.
    void TearDown() override {
        DialogsFixture::closeAll();
        engine->setWindows(&windows);
        desktop.reset();
        platform::setOpenURLHook({});
        MessageTest::TearDown();
    }
    void useDesktop() {
        desktop = std::make_unique<ZorXQEN::DesktopXQENWindows>(*engine);
        engine->setWindows(desktop.get());
    }
    // The search window of the engine's own add-contact path.
    ZorXQEN::AddPersonForm* search() {
        // Goes through the engine's own entry, which asks for a registered member and may open the
        // all-users page instead, so the tests log on first.
        engine->ShowBuddyLookUpForm();
        return desktop->addPersonForm();
    }
    // The next line of a word the server received.
    QString received(const QString& word) {
        // This is the first line of that word since the last clearReceived, not the newest, so a
        // loop has to clear before it reads. If the wait runs out, the result is an empty string.
        if (!server.waitForLine(word)) return {};
        return server.linesOf(word).value(0);
    }
    // Returns once the server has every line sent before: a search sent behind them has arrived.
    bool allArrived() {
        // The marker is itself a LOOKUP line, so a count of searches made after this call includes
        // it. One left over from an earlier round would satisfy the wait at once, which is another
        // reason for loops to clear first. It carries Alice's address and so matches only while
        // she is logged on. After three seconds without it the result is false.
        const QString marker = "LOOKUP|NICK|end|alice@x.test|||";
        engine->ZorSocketSend().LookUpByNick("end");
        return platform::DoEventsUntil([&] { return server.linesOf("LOOKUP").contains(marker); }, 3000);
    }
};

TEST_F(LookUpWireTest, ANickSearchFillsTheSortedResultsAndADoubleClickAsksToAdd) {
    logOnWithBob();
    useDesktop();
    ZorXQEN::AddPersonForm* f = search();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), " Add Person To Your Contact List");
    zortest::keepGrab(f, "engine_AddPersonForm_options");
    f->optNick_Click();
    EXPECT_FALSE(f->EmailBox->isEnabled());
    // The blanks around the nick must be gone both from the line sent and from the caption.
    f->NickNameBox->setText(" Bobby ");
    f->NextBtn_Click();
    EXPECT_EQ(received("LOOKUP"), "LOOKUP|NICK|Bobby|alice@x.test|||");
    EXPECT_EQ(f->SearchCaption->text(), "Searching for Bobby");
    EXPECT_TRUE(f->SearchTimer.isActive());
    zortest::keepGrab(f, "engine_AddPersonForm_searching");

    // Each answer line gives its own number and then the total, here 1 of 2 and 2 of 2. Zoe is
    // sent first on purpose: Carol in row 1 then proves the sorting. Zoe's state is empty, so her
    // place has to read "Reno" with no comma after it.
    server.sendTCP("LOOKUP|OK|x|1|2|zoe@x.test|Zoe|Ng|zn|Reno||USA|Zco|x|||\n");
    server.sendTCP("LOOKUP|OK|x|2|2|carol@x.test|Carol|Jones|cj|Austin|TX|USA|Acme|x|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop->lookUpForm() != nullptr; }, 3000));
    platform::clock().advance(0);   // the clock stands still from here, however long the checks below take
    ZorXQEN::LookUpForm* l = desktop->lookUpForm();
    EXPECT_EQ(l->windowTitle(), "Look Up Results");
    ASSERT_EQ(l->ZorSGrid1->Rows(), 2);
    // The grid does not keep the server's order of fields. The nick moves up behind the address,
    // city and state share one cell, and the field after the company is left out.
    EXPECT_EQ(gridRow(l->ZorSGrid1, 1),
              (QStringList{"carol@x.test", "cj", "Carol", "Jones", "Austin, TX", "USA", "Acme"}));
    EXPECT_EQ(gridRow(l->ZorSGrid1, 2), (QStringList{"zoe@x.test", "zn", "Zoe", "Ng", "Reno", "USA", "Zco"}));
    EXPECT_EQ(l->lblTot->text(), "2");
    // The results replace the search.
    EXPECT_FALSE(f->isVisible());
    zortest::keepGrab(l, "engine_LookUpForm");

    // The request is filled from the grid row, so row 1 has to be Carol here. The full name is put
    // together from the first and last name cells.
    l->ZorSGrid1_DblClick(1);
    ZorXQEN::AuthReqForm* a = desktop->authReqForm();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->ShownPanel(), 2);
    EXPECT_EQ(a->AddNameBox->text(), "Carol Jones");
    EXPECT_EQ(a->AddEmailBox->text(), "carol@x.test");
    // The results close a second after the double-click.
    platform::clock().advance(999);
    EXPECT_TRUE(l->isVisible());
    platform::clock().advance(1);
    EXPECT_FALSE(l->isVisible());

    a->AddReasonBox->setPlainText("hi");
    a->SubmitBtn_Click();
    // One line brings together three sources: Carol's address, names and nick from the grid row,
    // the reason just typed, and Alice's own details from the session.
    EXPECT_EQ(received("AUTHADD"),
              "AUTHADD|carol@x.test|Alice|Lee|alice@x.test|hi|Carol|Jones|7/04/2026|3:07 p|cj|alice|||");
}

TEST_F(LookUpWireTest, TheNoMatchPageSendsTheTickedInvitationAndWatch) {
    logOnWithBob();
    useDesktop();
    const struct {
        bool invite, watch;
        QStringList words;
    } cases[] = {{true, true, {"SENDEMAIL", "FU_EMAIL"}}, {true, false, {"SENDEMAIL"}}, {false, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(',').toStdString());
        // The counts below are for this round alone, and the marker of the round before would end
        // allArrived too early.
        server.clearReceived();
        ZorXQEN::AddPersonForm* f = search();
        ASSERT_TRUE(f);
        f->EmailBox->setText("dan@x.test");
        f->NextBtn_Click();
        EXPECT_EQ(received("LOOKUP"), "LOOKUP|EMAIL|dan@x.test|alice@x.test|||");
        server.sendTCP("LOOKUP|NOMATCH|||\n");
        // The search window itself turns into the no-match page, so the same pointer is read on
        // and the new title is the sign that the answer was handled.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return f->windowTitle() == "Lookup Returned No Matches"; }, 3000));
        EXPECT_FALSE(f->SearchTimer.isActive());
        EXPECT_EQ(f->UsersEmailBox->text(), "dan@x.test");
        // Both boxes start ticked in every round, although the round before may have cleared them.
        EXPECT_TRUE(f->EmailCheck->isChecked());
        EXPECT_TRUE(f->AuthCheck->isChecked());
        EXPECT_EQ(f->lblEmailCheck->text(), "Email dan@x.test and tell him/her to get the application");
        EXPECT_EQ(f->lblAuthCheck->text(),
                  "When dan@x.test registers, ask him/her to put me on his/her contact list");
        if (c.invite && c.watch) zortest::keepGrab(f, "engine_AddPersonForm_no_match");
        f->EmailCheck->setChecked(c.invite);
        f->AuthCheck->setChecked(c.watch);
        // The protocol ends a message at a line break, so one inside the text would cut the
        // message in two. It is sent as a space: "come join".
        f->ReqBox->setPlainText("come\njoin");
        f->OKBtn_Click();
        EXPECT_FALSE(f->isVisible());
        // Without this wait a count of zero could just mean that the line was still on its way.
        ASSERT_TRUE(allArrived());
        EXPECT_EQ(server.linesOf("SENDEMAIL").size(), c.invite ? 1 : 0);
        EXPECT_EQ(server.linesOf("FU_EMAIL").size(), c.watch ? 1 : 0);
        if (c.invite) {
            EXPECT_TRUE(server.linesOf("SENDEMAIL").value(0).startsWith(
                "SENDEMAIL|dan@x.test|alice@x.test|Alice|Lee|come join|7/04/2026|3:07 p|"))
                << server.linesOf("SENDEMAIL").value(0).toStdString();
        }
        if (c.watch) {
            // The watch goes without the invitation's text; the fields after Alice's address are
            // empty up to the date.
            EXPECT_EQ(server.linesOf("FU_EMAIL").value(0),
                      "FU_EMAIL|dan@x.test|Alice|Lee|alice@x.test||||7/04/2026|3:07 p|||");
        }
        DialogsFixture::settle();
    }
}

// An answer does not say which search it belongs to, so the state of the window decides. Here the
// window is open again but idle, which must count the same as no search at all, both for a match
// and for a no-match.
TEST_F(LookUpWireTest, AnAnswerToASearchGivenUpFillsNothing) {
    logOnWithBob();
    useDesktop();
    ZorXQEN::AddPersonForm* f = search();
    ASSERT_TRUE(f);
    f->EmailBox->setText("carol@x.test");
    f->NextBtn_Click();
    ASSERT_FALSE(received("LOOKUP").isEmpty());
    f->CancelBtn_Click();
    DialogsFixture::settle();
    // The member opens the search again and has not searched yet when the old answer comes.
    f = search();
    ASSERT_TRUE(f);
    server.sendTCP("LOOKUP|OK|x|1|1|carol@x.test|Carol|Jones|cj|Austin|TX|USA|Acme|x|||\n");
    server.sendTCP("LOOKUP|NOMATCH|||\n");
    // A line behind them shows when they have been handled.
    server.sendTCP("BUDDYINFO|bob@x.test|bobby|Bob|Smith|127.0.0.1|Dev|x|4242|4242|1|x|2.1|App|Dev|x|1|||\n");
    // The server's lines are handled in order. Once Bob's row shows 4242 in column 8, both old
    // answers have been dealt with, and the checks that nothing opened mean something.
    const ContactTable& t = ZorSockLink::instance().session.contacts;
    ASSERT_TRUE(platform::DoEventsUntil(
        [&] { return t.cell(t.find(u"bob@x.test", Qt::CaseInsensitive), 8) == "4242"; }, 3000));
    EXPECT_EQ(desktop->lookUpForm(), nullptr);
    EXPECT_EQ(f->windowTitle(), " Add Person To Your Contact List");
    EXPECT_TRUE(desktop->openBoxes().isEmpty());
    // A later search's answer counts.
    f->EmailBox->setText("dan@x.test");
    f->NextBtn_Click();
    server.sendTCP("LOOKUP|OK|x|1|1|dan@x.test|Dan|Doe|dd|Reno||USA|Dco|x|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop->lookUpForm() != nullptr; }, 3000));
    EXPECT_EQ(desktop->lookUpForm()->ZorSGrid1->Rows(), 1);
    EXPECT_EQ(desktop->lookUpForm()->ZorSGrid1->CellText(1, 1), "dan@x.test");
}

// The fake windows stay in place here, so a refusal is recorded as text in windows.shown, while
// the form under test is a real one built directly. A case holds either a box or a line: with a
// box nothing may reach the server, and without one the line, the caption and the stored text must
// all agree. The nick of three blanks counts as empty.
TEST_F(LookUpWireTest, EachSearchIsCheckedAndSentAsItsKind) {
    logOnWithBob();
    const struct {
        const char* mode;
        QString first, last, text;   // text: the address or the nick
        QString box;                 // "title/text" of the refusal, or empty
        QString line, caption;
    } cases[] = {
        {"email", {}, {}, "", "Email Address Please/Please Enter Valid Email Address", {}, {}},
        {"email", {}, {}, "carol.x.test", "Email Address Please/Please Enter Valid Email Address\rWhich Includes An @ Symbol",
         {}, {}},
        {"name", "Ann", "", {}, "Last Name Please/Please Enter Last Name", {}, {}},
        {"nick", {}, {}, "   ", "Nick Name Please/Please Enter Nick Name", {}, {}},
        {"name", "Ann", "Lee", {}, {}, "LOOKUP|NAME|Ann|Lee|alice@x.test|||", "Searching for Ann Lee"},
        {"email", {}, {}, "carol@x.test", {}, "LOOKUP|EMAIL|carol@x.test|alice@x.test|||", "Searching for carol@x.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + (" " + c.text + c.last).toStdString());
        server.clearReceived();
        windows.shown.clear();
        ZorXQEN::AddPersonForm f(engine.get());
        // The form is built here and not by a windows object, so the test calls its load step
        // itself before touching the boxes.
        f.Form_Load();
        f.show();
        if (QString(c.mode) == "name") {
            f.optName_Click();
            f.FirstNameBox->setText(c.first);
            f.LastNameBox->setText(c.last);
        } else if (QString(c.mode) == "nick") {
            f.optNick_Click();
            f.NickNameBox->setText(c.text);
        } else {
            // No option is clicked for this kind because the address search is the one chosen on
            // opening.
            f.EmailBox->setText(c.text);
        }
        // Enter in a box acts as "&Next".
        QLineEdit* typed = QString(c.mode) == "email" ? f.EmailBox
                           : QString(c.mode) == "name" ? f.LastNameBox
                                                       : f.NickNameBox;
        // Emits the signal by name, which needs neither focus nor a key event.
        QMetaObject::invokeMethod(typed, "returnPressed");
        if (!c.box.isEmpty()) {
            // The slash parts title from text, so neither may contain one.
            const QStringList b = c.box.split('/');
            EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK," + b[0] + "," + b[1] + ")"});
            EXPECT_FALSE(f.Panel1->isHidden());   // the options stay
            EXPECT_FALSE(f.SearchTimer.isActive());
            ASSERT_TRUE(allArrived());
            EXPECT_EQ(server.linesOf("LOOKUP").size(), 1);   // only the marker: the server heard nothing
            continue;
        }
        EXPECT_EQ(received("LOOKUP"), c.line);
        EXPECT_EQ(f.SearchCaption->text(), c.caption);
        // Cutting the fixed words off the caption leaves the text searched for, "Ann Lee" for the
        // name case. The engine keeps it because the no-match page is later opened with it.
        EXPECT_EQ(engine->settings().LookUpText, c.caption.mid(QString("Searching for ").size()));
        EXPECT_TRUE(f.Panel1->isHidden());
    }
}

// A step is 500 and the bounds are 240 and 3240. Reaching a bound does not turn the dog; the next
// tick does, and that tick does not move it. So 3240 appears twice, at ticks 6 and 7, with the
// direction changing at the second, and 240 likewise at ticks 13 and 14. The form is not shown, so
// the timer does not depend on its being visible.
TEST_F(LookUpWireTest, TheDogRunsToTheRightBoundTurnsAndRunsBack) {
    logOnWithBob();
    ZorXQEN::AddPersonForm f(engine.get());
    f.Form_Load();
    f.EmailBox->setText("carol@x.test");
    f.NextBtn_Click();
    EXPECT_EQ(f.SearchTimer.interval(), 200);
    QList<int> lefts;
    QList<bool> right;
    for (int tick = 0; tick < 14; ++tick) {
        platform::clock().advance(200);
        lefts << f.DogLeft();
        right << f.DogRunsRight();
    }
    EXPECT_EQ(lefts, (QList<int>{740, 1240, 1740, 2240, 2740, 3240, 3240, 2740, 2240, 1740, 1240, 740, 240, 240}));
    EXPECT_EQ(right, (QList<bool>{true, true, true, true, true, true, false, false, false, false, false, false, false,
                                  true}));
    f.CancelBtn_Click();
    EXPECT_FALSE(f.SearchTimer.isActive());
}

TEST_F(LookUpWireTest, TheLinkPassesOnMoreMatchesThanAThousand) {
    logOnWithBob();
    // No search is sent in this test. The fake's search window is opened because matches that
    // arrive without one are dropped.
    windows.ShowAddPersonForm(false);
    constexpr int Matches = 1500;
    QString lines;
    for (int r = 1; r <= Matches; ++r)
        lines += QString("LOOKUP|OK|x|%1|%2|m%1@x.test|F|L|n%1|City||USA|A|x|||\n").arg(r).arg(Matches);
    server.sendTCP(lines);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.shown.contains("LookUpForm(1500)"); }, 5000));
    ASSERT_EQ(windows.lookUpRows.size(), Matches);
    EXPECT_EQ(windows.lookUpRows.last().value(0), "m1500@x.test");
}

// Where the server's answer goes, on the engine alone.
class LookUpAnswerTest : public Module1Fixture {};

// Two conditions must both hold: the window is open and it is searching. With either one missing,
// nothing is shown. When both hold, the invitation setting decides a no-match: the page for
// inviting "Bobby", or the window closed and then a box. Matches open the results before the
// search closes, and the order in the list is part of the check.
TEST_F(LookUpAnswerTest, AnAnswerActsOnlyWhileTheSearchIsOpen) {
    const QList<QStringList> table = {{"carol@x.test", "Carol", "Jones", "cj", "Austin", "TX", "USA", "Acme", "x"}};
    const struct {
        const char* why;
        bool noMatch, invitations, open, searching;
        QStringList shown;
    } cases[] = {
        {"no match, invitations", true, true, true, true, {"AddPersonNoMatch(Bobby)"}},
        {"no match, no invitations", true, false, true, true,
         {"CloseAddPersonForm", "MsgBox(OK,No Match,No Matches Found)"}},
        {"no match after the close", true, true, false, false, {}},
        {"no match after the close, no invitations", true, false, false, false, {}},
        {"matches", false, true, true, true, {"LookUpForm(1)", "CloseAddPersonForm"}},
        {"matches after the close", false, true, false, false, {}},
        {"matches for a search given up, a new one open", false, true, true, false, {}},
        {"no match for a search given up, a new one open", true, false, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fake.shown.clear();
        // The fake outlives the round, so a window left open by the case before is closed first.
        // The searching flag is set after the opening, so that the case's value is the one in
        // force.
        fake.closeStandIn(ZorXQENWindows::Kind::AddPersonForm);
        if (c.open) fake.ShowAddPersonForm(false);
        fake.addPersonSearching = c.searching;
        // Cleared a second time so that the opening above is not taken for an effect of the
        // answer.
        fake.shown.clear();
        engine->setAllowEmailInvitations(c.invitations);
        engine->settings().LookUpText = "Bobby";
        engine->ZorReceiver_RcvdLookUpResults(c.noMatch, c.noMatch ? 0 : 1, c.noMatch ? QList<QStringList>{} : table);
        EXPECT_EQ(fake.shown, c.shown);
    }
}

// The total asks for a number of rows and the table limits it: 2 takes the first two of three, 9
// gives three, -1 none. City and state are joined only when there is a state, so the second row
// reads "Boise" alone.
TEST_F(LookUpAnswerTest, GridRowsTakeTheColumnsTheirPlaceAndNoMoreThanTheTableHolds) {
    const QList<QStringList> table = {{"a@x.test", "Al", "Ames", "al", "Austin", "TX", "USA", "Acme", "x"},
                                      {"b@x.test", "", "", "bee", "Boise", "", "", "", ""},
                                      {"c@x.test"}};
    EXPECT_EQ(ZorEngine::LookUpGridRows(2, table),
              (QList<QStringList>{{"a@x.test", "al", "Al", "Ames", "Austin, TX", "USA", "Acme"},
                                  {"b@x.test", "bee", "", "", "Boise", "", ""}}));
    // A short row reads as empty cells; a total beyond the table, or below nothing, gives only what is there.
    EXPECT_EQ(ZorEngine::LookUpGridRows(9, table).size(), 3);
    // The row holds nothing but an address, yet it comes out with all seven cells. Reading its
    // missing fields by plain index would run past its end.
    EXPECT_EQ(ZorEngine::LookUpGridRows(9, table).last(), (QStringList{"c@x.test", "", "", "", "", "", ""}));
    EXPECT_TRUE(ZorEngine::LookUpGridRows(-1, table).isEmpty());
}

// The windows on their own, through the desktop seam.
class LookUpWindowsTest : public DialogsFixture {
protected:
    // Asks the windows object directly and so passes over the engine's check for a registered
    // member, which these tests would otherwise have to satisfy.
    ZorXQEN::AddPersonForm* openSearch() {
        engine->windows().ShowAddPersonForm(false);
        return desktop.addPersonForm();
    }
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the caller can check the result at once.
    static void press(QWidget* w, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

// The window still opens when adding is off. It shows a notice in place of the options and the
// next button, and its own cancel button closes it.
TEST_F(LookUpWindowsTest, WithoutAddingAllowedTheSearchOnlySaysSo) {
    engine->setAllowAddBuddys(false);
    ZorXQEN::AddPersonForm* f = openSearch();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "This Feature Not Available");
    EXPECT_TRUE(f->FrameUnavail->isVisible());
    EXPECT_FALSE(f->Panel1->isVisible());
    EXPECT_FALSE(f->NextBtn->isVisible());
    zortest::keepGrab(f, "engine_AddPersonForm_unavailable");
    f->btnUnavailCancel->click();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(LookUpWindowsTest, TheOptionsShowWhatTheEngineOffers) {
    SKIP_WITHOUT("other-network search, people lists or stored search-link caption");
    const struct {
        QString nets;
        bool peopleList, searchOthers;
    } cases[] = {{"ICQ", true, true}, {"", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nets.toStdString());
        // These are set before the window opens, because it shows what it finds then. The second
        // round turns them all off and so proves that nothing lingers from the first.
        engine->setOtherNETS(c.nets);
        engine->setHasPeopleList(c.peopleList);
        engine->setAllowSearchOtherUsers(c.searchOthers);
        ZorXQEN::AddPersonForm* f = openSearch();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->btnSearchOther->isVisible(), !c.nets.isEmpty());
        EXPECT_EQ(f->btnSearchOther->text(), "Search " + c.nets);
        EXPECT_EQ(f->FramePList->isVisible(), c.peopleList);
        EXPECT_EQ(f->btnAddList->isVisible(), c.peopleList);
        EXPECT_EQ(f->lblSearchZorvan->isVisible(), c.searchOthers);
        EXPECT_EQ(f->lblSearchZorvan->text(), "Search Groups");
        // The first round ends with the name option chosen, so in the second round this also shows
        // that a reopened search is back at the address.
        EXPECT_TRUE(f->optEmail->isChecked());
        if (c.peopleList) zortest::keepGrab(f, "engine_AddPersonForm_all_options");
        // The picture beside an option chooses it; only its boxes take text.
        emit f->imgName->clicked();
        EXPECT_TRUE(f->optName->isChecked());
        EXPECT_TRUE(f->LastNameBox->isEnabled());
        EXPECT_FALSE(f->EmailBox->isEnabled());
        press(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        settle();
    }
}

TEST_F(LookUpWindowsTest, TheAllUsersPageNeverCarriesThePassword) {
    if (modZorSock::SecondEdition())
        GTEST_SKIP() << "the second edition takes the page's port from the stored web port";
    platform::settings().save("ZorXKLD", "Settings", "GLOBAL_ZORVANUDP",
                              ServerList::Make("GLOBAL_ZORVANUDP", {{"10.1.2.3", 4000}}));
    platform::settings().save("ZorXKLD", "Settings", "Email Address", "alice@x.test");
    platform::settings().save("ZorXKLD", "Settings", "Registered", "True");
    // A password has to be stored, or its absence from the address would prove nothing. The whole
    // address is compared below, so any added field fails.
    platform::settings().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw");
    engine->setZorXServerHTTPPort("80");
    platform::settings().save("ZorXKLD", "Settings", "MPLaunchChan", "80");   // the second edition's web port
    engine->setAllowSearchOtherUsers(true);
    // The host comes from the stored server list but its port 4000 does not; the page uses the web
    // port, 80.
    const QString page = engine->AllUsersPageURL();
    EXPECT_EQ(page, "http://10.1.2.3:80/users.htm&EmailAddress=alice@x.test");

    // The search's link: for a registered member it opens the page and closes the search.
    ZorXQEN::AddPersonForm* f = openSearch();
    ASSERT_TRUE(f);
    f->lblSearchZorvan_Click();
    EXPECT_EQ(opened, QStringList{page});
    EXPECT_FALSE(f->isVisible());
    settle();
    // An unregistered member's click does nothing.
    platform::settings().save("ZorXKLD", "Settings", "Registered", "False");
    f = openSearch();
    f->lblSearchZorvan_Click();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(f->isVisible());
}

// The row is already in the grid's order: address, nick, first name, last name. With the first
// name empty the display name falls back to the nick, but the last name is still passed on in its
// own box.
TEST_F(LookUpWindowsTest, TheLookUpWindowNamesByNickWhenANameIsMissingAndEnterActsAsADoubleClick) {
    engine->windows().ShowLookUpForm(QList<QStringList>{QStringList{"sam@x.test", "sammy", "", "Sun", "", "", ""}}, "1");
    ZorXQEN::LookUpForm* l = desktop.lookUpForm();
    ASSERT_TRUE(l);
    // The model counts from zero, so this is the row the grid calls 1. Enter acts on the current
    // row, so one has to be chosen first.
    l->ZorSGrid1->setCurrentIndex(l->ZorSGrid1->model()->index(0, 0));
    press(l, Qt::Key_Return);
    ZorXQEN::AuthReqForm* a = desktop.authReqForm();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->AddNameBox->text(), "sammy");
    EXPECT_EQ(a->LastNameBox->text(), "Sun");
    EXPECT_EQ(a->FirstNameBox->text(), "");
}

TEST_F(LookUpWindowsTest, TheInvitationIsCheckedBeforeItGoes) {
    // The member's own address goes into the stored settings and into the engine's live ones, and
    // the third refusal below depends on it.
    platform::settings().save("ZorXKLD", "Settings", "Email Address", "alice@x.test");
    engine->settings().EmailAddress = "alice@x.test";
    if (modZorSock::SecondEdition()) {   // which invites only for a registered member
        platform::settings().save("ZorXKLD", "Settings", "Registered", "True");
        engine->LoadRegistration();
    }
    engine->ShowInviteForm();
    ZorXQEN::SendInviteForm* f = desktop.sendInviteForm();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Send Invitation Email");
    EXPECT_TRUE(f->chkNotify->isChecked());
    zortest::keepGrab(f, "engine_SendInviteForm");
    for (const QString& refused : {QString(), QString("dan.x.test"), QString("Alice@x.test")}) {
        SCOPED_TRACE(refused.toStdString());
        f->EmailBox->setText(refused);
        f->OKBtn_Click();
        EXPECT_TRUE(f->isVisible());
    }
    // Each refusal said why.
    EXPECT_EQ(desktop.openBoxes().size(), 3);
    press(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

// The invitation goes out in both rounds and the tick governs the watch alone. The blanks around
// the address are trimmed, and the "\r\n" in the text becomes one space, not two.
TEST_F(LookUpWireTest, AnInvitationGoesWithItsWatchWhenTicked) {
    logOnWithBob();
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch);
        server.clearReceived();
        ZorXQEN::SendInviteForm f(engine.get());
        f.Form_Load();
        f.show();
        f.EmailBox->setText(" dan@x.test ");
        f.ReqBox->setPlainText("come\r\njoin");
        f.chkNotify->setChecked(watch);
        QMetaObject::invokeMethod(f.EmailBox, "returnPressed");   // Enter in the address sends
        EXPECT_FALSE(f.isVisible());
        ASSERT_TRUE(allArrived());
        EXPECT_EQ(server.linesOf("SENDEMAIL").size(), 1);
        EXPECT_TRUE(server.linesOf("SENDEMAIL").value(0).startsWith(
            "SENDEMAIL|dan@x.test|alice@x.test|Alice|Lee|come join|7/04/2026|3:07 p|"))
            << server.linesOf("SENDEMAIL").value(0).toStdString();
        EXPECT_EQ(server.linesOf("FU_EMAIL").size(), watch ? 1 : 0);
    }
}

// The page opens when adding is allowed and the launch setting is on. With the launch setting off,
// or adding not allowed, the ordinary search window opens instead, even if the other settings
// favour the page. Both lists are compared in each round, so opening the two together would fail
// as well.
TEST_F(LookUpWireTest, TheHostsSearchOpensTheAllUsersPageWhereTheOperatorSaysSo) {
    logOnWithBob();
    engine->setZorXServerHTTPPort("8080");
    const struct {
        bool allowAdd, searchOthers, launchPage;
        bool page;
    } cases[] = {{true, true, true, true}, {true, true, false, false}, {false, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1%2%3").arg(c.allowAdd).arg(c.searchOthers).arg(c.launchPage).toStdString());
        opened.clear();
        windows.shown.clear();
        engine->setAllowAddBuddys(c.allowAdd);
        engine->setAllowSearchOtherUsers(c.searchOthers);
        engine->setAddButtonLaunchAllUsersPage(c.launchPage);
        engine->ShowBuddyLookUpForm();
        EXPECT_EQ(opened, c.page ? QStringList{engine->AllUsersPageURL()} : QStringList{});
        EXPECT_EQ(windows.shown, c.page ? QStringList{} : QStringList{"AddPersonForm(False)"});
    }
    EXPECT_FALSE(engine->AllUsersPageURL().contains("Password"));
}

// This fixture has nobody registered, so the engine puts the registration window in place of the
// search and does not open the search behind it.
TEST_F(LookUpAnswerTest, TheHostsSearchAsksAnUnregisteredMemberToRegisterFirst) {
    engine->ShowBuddyLookUpForm();
    EXPECT_EQ(fake.shown, QStringList{"RegForm"});
    EXPECT_FALSE(fake.IsOpen(ZorXQENWindows::Kind::AddPersonForm));
}

// The form is real while the windows it opens are the fake's, so a click leaves just a name in the
// list. Comparing the whole list shows that one window opened, and the last check that the search
// made way for it.
TEST_F(LookUpAnswerTest, TheSearchsOtherButtonsOpenTheirWindowsInItsPlace) {
    engine->setOtherNETS("ICQ");
    engine->setHasPeopleList(true);
    const struct {
        void (ZorXQEN::AddPersonForm::*click)();
        const char* opened;
    } cases[] = {{&ZorXQEN::AddPersonForm::btnSearchOther_Click, "SearchOther"},
                 {&ZorXQEN::AddPersonForm::btnAddList_Click, "frmAddList"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        fake.shown.clear();
        ZorXQEN::AddPersonForm f(engine.get());
        f.Form_Load();
        f.show();
        (f.*c.click)();
        EXPECT_EQ(fake.shown, QStringList{c.opened});
        EXPECT_FALSE(f.isVisible());
    }
}
