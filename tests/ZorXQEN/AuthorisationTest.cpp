// Adding contacts through authorisation, removing and renaming them: on the real server link against the
// scripted server (what goes out on the wire), and on an engine whose windows are recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "ArrivalsFixture.h"
#include "AuthReqForm.h"
#include "DesktopXQENWindows.h"
#include "EditionSkip.h"
#include "MessageFixture.h"
#include "PendingItem.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"
#include "platform/InputBox.h"

namespace {

// Follows a contact from request to answer, removal and renaming, at two levels. The wire tests
// log on to the scripted server and compare whole lines, while the handler tests call the engine's
// receiver methods directly and read the recorded windows, the queues and the stored records.
// Several tests leave a question open, change the list and then answer, because rows move and the
// contact must be found again by address. The line below is the request the wire tests share:
// address, nick, first and last name, date, time and reason, closed by three bars.
const char* const CarolsRequest = "AUTHADD|carol@x.test|cj|Carol|Jones|7/04/2026|3:00 p|hi|||\n";

}  // namespace

class AuthOnTheWireTest : public MessageTest {
protected:
    void logOnWithBobAndAuth(bool authReq) {
        // The choice is stored before the logon, so it is in place by the time the server's first
        // request comes.
        save("AuthReq", authReq ? "True" : "False");
        logOnWithBob();
    }
};

TEST_F(AuthOnTheWireTest, WithoutAuthorisationARequesterIsAddedAndAccepted) {
    logOnWithBobAndAuth(false);
    server.sendTCP(CarolsRequest);
    // The acceptance is the later of the two lines looked for, so once it has come the information
    // request must be among the received lines too.
    ASSERT_TRUE(server.waitForLine("AUTHACCEPT"));
    // The new contact's information is asked for before the acceptance goes.
    const QStringList lines = server.lines("TCP");
    const qsizetype info = lines.indexOf("BUDDYINFO|carol@x.test|alice@x.test|pw|||");
    const qsizetype accept =
        lines.indexOf("AUTHACCEPT|alice@x.test|alice|Alice|Lee|7/04/2026|3:07 p||carol@x.test|Carol|Jones|cj|||");
    // indexOf gives -1 for a missing line, and -1 would pass as earlier than the acceptance. Both
    // positions are therefore checked before they are compared.
    ASSERT_GE(info, 0) << lines.join('\n').toStdString();
    ASSERT_GE(accept, 0) << lines.join('\n').toStdString();
    EXPECT_LT(info, accept);
    EXPECT_GE(engine->FindBuddy("carol@x.test"), 0);
    ASSERT_EQ(engine->contacts().SysQueue.size(), 1);
    // A queued item is one string of fields. Field 1 is its kind, field 2 here the text shown and
    // field 3 the contact's address.
    const QStringList notice = PendingItem::Split(engine->contacts().SysQueue.first());
    EXPECT_EQ(PendingItem::Field(notice, 1), "SYSMSG");
    EXPECT_TRUE(PendingItem::Field(notice, 2).startsWith("Carol Jones <carol@x.test> (cj) has been added"));
    EXPECT_EQ(PendingItem::Field(notice, 3), "carol@x.test");
}

TEST_F(AuthOnTheWireTest, WithAuthorisationTheRequestWaitsForTheMembersAnswer) {
    logOnWithBobAndAuth(true);
    server.sendTCP(CarolsRequest);
    // The line travels over a socket, so events are run until the window is asked for, for at most
    // three seconds.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.filter("AuthReqForm").isEmpty(); }, 3000));
    EXPECT_EQ(windows.shown.filter("AuthReqForm"), QStringList{"AuthReqForm(1,cj,carol@x.test,hi)"});
    // A negative row means that carol is not on the list: the request alone adds nobody and sends
    // no acceptance.
    EXPECT_LT(engine->FindBuddy("carol@x.test"), 0);
    EXPECT_TRUE(server.linesOf("AUTHACCEPT").isEmpty());
}

TEST_F(AuthOnTheWireTest, TheWindowsAnswerGoesToTheServer) {
    logOnWithBobAndAuth(true);
    ZorXQEN::AuthReqForm form(engine.get());
    form.Form_Load();
    // The recorder passes each fill on to a real form, so the buttons below work on what the
    // server's line carried and not on values the test put there.
    windows.authReqForm = [&form](const ZorXQENWindows::AuthReqFill& f) { form.Fill(f); };
    server.sendTCP(CarolsRequest);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return form.EmailBox->text() == "carol@x.test"; }, 3000));
    form.AcceptBtn_Click();
    ASSERT_TRUE(server.waitForLine("AUTHACCEPT"));
    // The member's own details come first, then an empty reason, then the requester's. The
    // requester's nick goes last here, although it came second in the request.
    EXPECT_EQ(server.linesOf("AUTHACCEPT").value(0),
              "AUTHACCEPT|alice@x.test|alice|Alice|Lee|7/04/2026|3:07 p||carol@x.test|Carol|Jones|cj|||");
    // Once the acceptance has gone, the requester is a contact.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->FindBuddy("carol@x.test") >= 0; }, 3000));
    EXPECT_EQ(engine->contacts().at(engine->FindBuddy("carol@x.test")).record(BuddyRecord::State), "OFFLINE");

    // Dan's request leaves both names empty and lands in the form that still holds Carol's, so
    // anything left over from her would show in the denial.
    server.sendTCP("AUTHADD|dan@x.test|dj|||7/04/2026|3:01 p|hello|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return form.EmailBox->text() == "dan@x.test"; }, 3000));
    // Names the request did not give go out empty, never as the labels' design captions.
    form.DeclineBtn_Click();
    ASSERT_TRUE(server.waitForLine("AUTHDENY"));
    // The two empty names keep their places between the address and "dj", so the fields after them
    // do not shift.
    EXPECT_EQ(server.linesOf("AUTHDENY").value(0),
              "AUTHDENY|alice@x.test|alice|Alice|Lee|7/04/2026|3:07 p||dan@x.test|||dj|||");
}

TEST_F(AuthOnTheWireTest, SubmitSendsATwoLineReasonOnOneLine) {
    logOnWithBob();
    ZorXQEN::AuthReqForm form(engine.get());
    form.Form_Load();
    windows.authReqForm = [&form](const ZorXQENWindows::AuthReqFill& f) { form.Fill(f); };
    engine->ShowAuthAddForm("dave@x.test", "dj");
    // A line feed ends a line on the wire, so one inside the reason would cut the request in two.
    // It goes out as a space.
    form.AddReasonBox->setPlainText("we met\nat the fair");
    form.SubmitBtn_Click();
    ASSERT_TRUE(server.waitForLine("AUTHADD"));
    EXPECT_EQ(server.linesOf("AUTHADD").value(0),
              "AUTHADD|dave@x.test|Alice|Lee|alice@x.test|we met at the fair|||7/04/2026|3:07 p|dj|alice|||");
    // Once the server has the request, the contact waits on the list.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->FindBuddy("dave@x.test") >= 0; }, 3000));
    // The row stays in the AUTH state for as long as the other side has not answered.
    EXPECT_EQ(engine->contacts().at(engine->FindBuddy("dave@x.test")).record(BuddyRecord::State), "AUTH");
}

TEST_F(AuthOnTheWireTest, ARemovalActsOnTheContactAskedAboutWhereverItsRowHasGone) {
    // The second contact is stored before the logon, so the list is loaded with two rows and has
    // an order that can change.
    save("NBuddys", "2");
    save("Buddy1", "OFFLINE|zed@x.test|Zed|Z|zed|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    logOnWithBob();   // bob on line
    // With zed on line as well, bob going off line later moves bob to another row.
    engine->UpdateBuddyStatus("zed@x.test", "OFFLINE", "AVAIL", "");
    // Answers are held back, so RemoveBuddy returns with its question still open and the list can
    // change before the reply.
    windows.holdAnswers = true;
    const int bob = engine->FindBuddy("bob@x.test");
    // Both the row and the address are noted, as they stood when the menu was used. The row number
    // is out of date by the time of the answer, the address is not.
    engine->contacts().MenuBuddyIndex = bob;
    engine->contacts().MenuBuddyEmail = "bob@x.test";
    engine->RemoveBuddy();
    ASSERT_EQ(windows.open.size(), 1);
    EXPECT_EQ(windows.open[0].text, "Are you sure you want to remove\rbob@x.test ?");
    // Bob goes off line while the question is open: the rows are arranged again and zed takes bob's row.
    engine->UpdateBuddyStatus("bob@x.test", "AVAIL", "OFFLINE", "");
    // Makes sure the rows really moved. Had bob kept his row, a removal by row number would pass
    // this test as well.
    ASSERT_NE(engine->FindBuddy("bob@x.test"), bob);
    // What was received before the answer is dropped, so the lines compared below come from the
    // removal.
    server.clearReceived();
    ASSERT_TRUE(windows.answer("Remove Contact ?", MsgBoxAnswer::Yes));
    ASSERT_TRUE(server.waitForLine("RMVBUDDY"));
    // Runs the events still waiting, so that a second removal line or a late change to the list
    // would be noticed.
    platform::DoEvents();
    EXPECT_EQ(server.linesOf("RMVBUDDY"), QStringList{"RMVBUDDY|bob@x.test|alice@x.test|pw|||"});
    EXPECT_LT(engine->FindBuddy("bob@x.test"), 0);
    EXPECT_GE(engine->FindBuddy("zed@x.test"), 0);
    // The stored count goes from 2 to 1, so the removed contact does not come back at the next
    // load.
    EXPECT_EQ(setting("NBuddys"), "1");
}

TEST_F(AuthOnTheWireTest, ARemovalOfAContactGoneMeanwhileTellsTheServerAndRemovesNoOtherRow) {
    save("NBuddys", "2");
    save("Buddy1", "OFFLINE|zed@x.test|Zed|Z|zed|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    logOnWithBob();
    windows.holdAnswers = true;
    engine->contacts().MenuBuddyIndex = engine->FindBuddy("bob@x.test");
    engine->contacts().MenuBuddyEmail = "bob@x.test";
    engine->RemoveBuddy();
    // Takes the row away directly, without a question, while the first question is still open.
    engine->RemoveBuddyRow("bob@x.test");   // zed now holds the row that was asked about
    server.clearReceived();
    ASSERT_TRUE(windows.answer("Remove Contact ?", MsgBoxAnswer::Yes));
    ASSERT_TRUE(server.waitForLine("RMVBUDDY"));
    platform::DoEvents();
    // The server is told although the row is already gone, since its own list may still hold bob.
    EXPECT_EQ(server.linesOf("RMVBUDDY"), QStringList{"RMVBUDDY|bob@x.test|alice@x.test|pw|||"});
    EXPECT_GE(engine->FindBuddy("zed@x.test"), 0);
    // The one row left is zed's. A removal by the old row number would have taken it.
    EXPECT_EQ(engine->contacts().count(), 1);
}

TEST_F(AuthOnTheWireTest, NoIsNoRemoval) {
    logOnWithBob();
    // The recorder gives this answer as soon as a question is put, so there is nothing to release
    // later.
    windows.questionAnswer = MsgBoxAnswer::No;
    engine->contacts().MenuBuddyIndex = 0;
    engine->contacts().MenuBuddyEmail = "bob@x.test";
    engine->RemoveBuddy();
    // The condition is never true, so events run for the full 200 ms. That gives a wrongly sent
    // removal time to reach the server before its absence is checked.
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.linesOf("RMVBUDDY").isEmpty());
    EXPECT_GE(engine->FindBuddy("bob@x.test"), 0);
}

// ---------------------------------------------------------------- the engine alone

class AuthHandlersTest : public ArrivalsFixture {
protected:
    // The date, time and reason are fixed short texts, because these tests look at who asked and
    // what became of the request.
    void request(const QString& email, const QString& nick = "cj", const QString& first = "Carol",
                 const QString& last = "Jones") {
        engine->ZorReceiver_RcvdRequestToAddToContacts(email, nick, first, last, u"d", u"t", u"hi");
    }
    // Fills the list to its limit with a different address in each row, so that none of them can
    // count as a repeat of another.
    void fullList() {
        QStringList records;
        for (int i = 0; i < ContactList::MaxBuddys; ++i) records << rec("OFFLINE", QString("c%1@x.test").arg(i));
        setList(records);
    }
};

TEST_F(AuthHandlersTest, ARequestIsShownAtOnceOrQueuedOnTheAnonymousLine) {
    // The setting is changed on the running engine, so no reload stands between it and the
    // request.
    engine->settings().AuthReq = true;
    request("carol@x.test");
    EXPECT_EQ(windows.shown, QStringList{"AuthReqForm(1,cj,carol@x.test,hi)"});
    EXPECT_EQ(windows.lastAuth.first, "Carol");
    EXPECT_EQ(windows.lastAuth.last, "Jones");
    EXPECT_EQ(windows.lastAuth.nick, "cj");
    EXPECT_EQ(played.filter("Auth.wav").size(), 1);

    // Something already waits anonymously: the request waits behind it.
    windows.shown.clear();
    // One item already in the anonymous queue is enough to hold back the window. The request joins
    // it, which makes two.
    engine->QueueAnonItem(PendingItem::Make({"BUDDYMSG", "x@y.test"}), "x@y.test");
    request("dan@x.test", "dan");
    EXPECT_TRUE(windows.shown.filter("AuthReqForm").isEmpty());
    EXPECT_EQ(engine->contacts().AnonQueue.size(), 2);
    // The sender's name is updated even though the request was queued and not shown.
    EXPECT_EQ(engine->LastIncomingSenderName(), "dan");
}

TEST_F(AuthHandlersTest, AutomaticAcceptanceNamesTheRequesterByNameOrNick) {
    engine->settings().AuthReq = false;
    request("ann@x.test", "annie", "Ann", "Lee");
    request("bo@x.test", "bo", "", "");
    ASSERT_EQ(engine->contacts().SysQueue.size(), 2);
    EXPECT_TRUE(PendingItem::Field(PendingItem::Split(engine->contacts().SysQueue[0]), 2).startsWith("Ann Lee <ann@x.test> (annie)"));
    EXPECT_TRUE(PendingItem::Field(PendingItem::Split(engine->contacts().SysQueue[1]), 2).startsWith("bo <bo@x.test> (bo)"));
    EXPECT_EQ(field(engine->FindBuddy("ann@x.test"), 1), "OFFLINE");
}

TEST_F(AuthHandlersTest, AFloodOfRequestsPastTheLimitShowsOneBox) {
    fullList();
    // The box has to stay open during the whole flood. If it were answered at once, each refusal
    // could rightly open another.
    windows.holdAnswers = true;
    engine->settings().AuthReq = false;
    // 2000 different addresses meet a full list, so every one of them is refused and the list must
    // stay at its limit.
    for (int i = 0; i < 2000; ++i) request(QString("flood%1@x.test").arg(i));
    EXPECT_EQ(windows.shown.filter("Cannot Add to Contact List").size(), 1);
    EXPECT_EQ(n(), ContactList::MaxBuddys);
    // Nobody was added, so no notice says so.
    EXPECT_TRUE(engine->contacts().SysQueue.isEmpty());
    // Once answered, the next refusal shows the box again.
    ASSERT_TRUE(windows.answer("Cannot Add to Contact List", MsgBoxAnswer::OK));
    request("late@x.test");
    // The recorded windows were not cleared, so the count is the first box plus the new one.
    EXPECT_EQ(windows.shown.filter("Cannot Add to Contact List").size(), 2);
}

TEST_F(AuthHandlersTest, AFloodOfRequestsOpensOneAuthorisationWindow) {
    engine->setWindows(nullptr);   // the desktop's windows
    engine->settings().AuthReq = true;
    for (int i = 0; i < 2000; ++i) request(QString("flood%1@x.test").arg(i), QString("n%1").arg(i));
    int windowsOpen = 0;
    // Hidden forms may still be among the top-level widgets, so the visible ones alone are
    // counted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ZorXQEN::AuthReqForm*>(w) && w->isVisible()) ++windowsOpen;
    EXPECT_EQ(windowsOpen, 1);
    // The cast holds because setWindows(nullptr) above made the engine go over to the desktop's
    // own windows.
    auto& desktop = static_cast<ZorXQEN::DesktopXQENWindows&>(engine->windows());
    ASSERT_TRUE(desktop.authReqForm());
    // Numbering starts at 0, so the last of the 2000 requests is 1999. The one window shows the
    // newest request and not the first.
    EXPECT_EQ(desktop.authReqForm()->EmailBox->text(), "flood1999@x.test");
    EXPECT_EQ(desktop.authReqForm()->NickNameBox->text(), "n1999");
}

TEST_F(AuthHandlersTest, AnAcceptanceTurnsTheWaitingRowOfflineAndSavesAgainLater) {
    setList({rec("AUTH", "carol@x.test", "cj")});
    engine->ZorReceiver_RcvdMyRequestToAddWasAccepted(u"carol@x.test", u"cj", u"Carol", u"Jones", u"d", u"t", u"ok");
    EXPECT_EQ(field(0, 1), "OFFLINE");
    // The acceptance waits on the contact's own row, unlike a denial that removes the row and so
    // has to wait on the anonymous line.
    ASSERT_EQ(queue(0).size(), 1);
    EXPECT_EQ(PendingItem::Field(PendingItem::Split(queue(0).first()), 1), "AUTHACCEPT");
    // The new state is in the store at once, before the delayed save has run.
    EXPECT_EQ(BuddyRecord(stored("Buddy0"))(1), "OFFLINE");
    EXPECT_TRUE(engine->tmr12sSaveBuddys.isActive());
    // The clock stops one millisecond short of the limit and the timer must still run. The next
    // millisecond, the 7777th, ends it.
    platform::clock().advance(7776);
    EXPECT_TRUE(engine->tmr12sSaveBuddys.isActive());
    platform::clock().advance(1);
    EXPECT_FALSE(engine->tmr12sSaveBuddys.isActive());
}

TEST_F(AuthHandlersTest, ADenialRemovesOnlyAWaitingContact) {
    struct Case {
        const char* state;
        bool removed;
    };
    // AUTH marks a contact who has not yet answered. A denial that names a contact already
    // accepted must leave the row alone, on line or off.
    for (const Case c : {Case{"AUTH", true}, Case{"AVAIL", false}, Case{"OFFLINE", false}}) {
        SCOPED_TRACE(c.state);
        // Bob is there to show that nobody else is touched: one row is left after a removal and
        // two otherwise.
        setList({rec(c.state, "carol@x.test", "cj"), rec("OFFLINE", "bob@x.test", "bob")});
        // The first case leaves its denial on the anonymous line, which would spoil the count of
        // the cases after it.
        engine->contacts().AnonQueue.clear();
        engine->ZorReceiver_RcvdMyRequestToAddWasDenied(u"carol@x.test", u"cj", u"Carol", u"", u"d", u"t", u"no");
        EXPECT_EQ(engine->FindBuddy("carol@x.test") < 0, c.removed);
        EXPECT_EQ(n(), c.removed ? 1 : 2);
        // The denial waits where the member will find it: the anonymous line once the row is gone.
        EXPECT_EQ(engine->contacts().AnonQueue.size(), c.removed ? 1 : 0);
    }
}

TEST_F(AuthHandlersTest, AServersRequestShowsTheRequestPanelForTheAddress) {
    setList({rec("OFFLINE", "bob@x.test", "bobby")});
    // With an empty nick the address serves as both name and nick, so neither is shown blank.
    engine->ZorReceiver_RcvdAuthAdd("new@x.test", "");
    EXPECT_EQ(windows.lastAuth.panel, 2);
    EXPECT_EQ(windows.lastAuth.name, "new@x.test");
    EXPECT_EQ(windows.lastAuth.nick, "new@x.test");
    EXPECT_EQ(engine->LastIncomingSenderName(), "new@x.test");
    // The address differs in case from the one on the list and still finds bob's row. The record's
    // spelling and its name win over what the server sent.
    engine->ZorReceiver_RcvdAuthAdd("BOB@x.test", "whoever");
    EXPECT_EQ(windows.lastAuth.email, "bob@x.test");
    EXPECT_EQ(windows.lastAuth.name, "bobby");   // no first and last name on the record
}

TEST_F(AuthHandlersTest, TheAddButtonsChecksComeFirst) {
    SKIP_WITHOUT("refusal of the add button while offline");
    struct Case {
        const char* what;
        bool registered, prompt, confirmed, autoRegister;
        Presence own;
        QString shown;
        int events;
    };
    // Each row lets the checks before its own pass, so the result shows which one stopped the
    // button. Being unregistered opens the wizard or, with automatic registering off, shows
    // nothing and tells the host once. The last row passes them all and reaches the search.
    const Case cases[] = {
        {"password not confirmed", true, true, false, true, AVAIL, "PswdForm", 0},
        {"not registered, wizard", false, false, false, true, AVAIL, "RegForm", 0},
        {"not registered, host told", false, false, false, false, AVAIL, "", 1},
        {"offline", true, false, false, true, OFFLINE,
         "MsgBox(OK,Your Currently Offline,You Need To Log-On or Set Your Status\rto Available to Search for New "
         "Contacts)",
         0},
        {"search", true, true, true, true, AVAIL, "AddPersonForm(False)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case keeps registration, password and status from carrying over.
        // It has to be given the recorded windows again, and the event recorder has to be tied to
        // it.
        engine = std::make_unique<ZorEngine>();
        engine->setWindows(&windows);
        events = std::make_unique<EventRecorder>(engine.get());
        windows.shown.clear();
        if (c.registered) {
            store().save("ZorXKLD", "Settings", "Registered", "True");
            // The engine already exists when the flag is stored, so it must be told to read the
            // registration again.
            engine->LoadRegistration();
        }
        engine->settings().PromptForPassword = c.prompt;
        engine->session().PasswordAccepted = c.confirmed;
        engine->setAutomaticRegister(c.autoRegister);
        if (c.own != OFFLINE) engine->ZorReceiver_MyStatusChanged("OFFLINE", "AVAIL");
        engine->btnAdd_Click();
        EXPECT_EQ(windows.shown, c.shown.isEmpty() ? QStringList() : QStringList{c.shown});
        EXPECT_EQ(events->eventsNamed("ClickWithOutBeingRegistered").size(), c.events);
        // The store outlasts the engine, so the flag is put back before the next case builds its
        // own.
        store().save("ZorXKLD", "Settings", "Registered", "False");
    }
}

TEST_F(AuthHandlersTest, ThePlusButtonAsksToAddTheAnonymousSender) {
    // The sender's key holds no address, so the button refuses with a box and opens no request
    // window.
    engine->QueueAnonItem(PendingItem::Make({"BUDDYMSG", "x"}), "  no address ");
    windows.shown.clear();
    engine->btnAddAnon_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Cant Add Person,Cant Add This Person.\rNot Valid Email Address.)"});
    // Changing the label is enough to change who is added, and the spaces around the address are
    // trimmed off before it is used.
    engine->lblAnon->setText(" sam@x.test ");
    // The look-up window has to count as open for its closing to be recorded. It closes after the
    // request window has been asked for.
    windows.openStandIn(ZorXQENWindows::Kind::LookUpForm);
    windows.shown.clear();
    engine->btnAddAnon_Click();
    EXPECT_EQ(windows.shown, (QStringList{"AuthReqForm(2,sam@x.test,sam@x.test,)", "CloseLookUpForm"}));
    EXPECT_EQ(windows.lastAuth.first, "sam@x.test");
}

// ---------------------------------------------------------------- rename

class RenameTest : public AuthHandlersTest {
protected:
    // Each question is kept together with its callback, so a test can change the list first and
    // give the answer when it chooses.
    QList<std::pair<platform::InputBoxRequest, platform::InputBoxAnswered>> asked;
    void SetUp() override {
        AuthHandlersTest::SetUp();
        platform::setInputBoxHook(
            [this](const platform::InputBoxRequest& r, platform::InputBoxAnswered a) { asked.append({r, a}); });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it is removed before the rest is taken
        // down.
        platform::setInputBoxHook({});
        AuthHandlersTest::TearDown();
    }
    // Sets the row and the address from the same row, as they belong together at the moment the
    // question is asked.
    void renameRow(int row) {
        engine->contacts().MenuBuddyIndex = row;
        engine->contacts().MenuBuddyEmail = key(row);
        engine->RenameBuddy();
    }
};

TEST_F(RenameTest, TheNewNameIsOneFieldOfTheRecord) {
    struct Case {
        const char* what;
        QString caption, answer;
        bool accepted;
        QString name;
    };
    // The bar separates fields and the line feed ends a record, so neither may enter a name as
    // typed: "a|b" is kept with a broken bar and "two\nlines" with a space. An accepted empty
    // answer keeps the old name, and the network's tag is put back in front of the new one.
    const Case cases[] = {
        {"a plain name", "bobby", "Robert", true, "Robert"},
        {"a bar would shift the fields", "bobby", "a|b", true, QString("a") + QChar(0x00A6) + "b"},
        {"a line feed would split the record", "bobby", "two\nlines", true, "two lines"},
        {"cancelled", "bobby", "Robert", false, "bobby"},
        {"empty", "bobby", "", true, "bobby"},
        {"another network's tag stays", "[ICQ] Ann", "Annie", true, "[ICQ] Annie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setList({rec("OFFLINE", "bob@x.test", c.caption, "False", "555@pager.test")});
        asked.clear();
        renameRow(0);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].first.title, "ReName");
        EXPECT_EQ(asked[0].first.prompt, "Enter New Name For " + c.caption);
        EXPECT_EQ(asked[0].first.defaultText, c.caption);
        // Calling the callback is the member's answer. It does its work before it returns, so
        // label, record and store can be compared straight away.
        asked[0].second(c.accepted, c.answer);
        EXPECT_EQ(engine->Buddy[0]->text(), c.name);
        EXPECT_EQ(field(0, 5), c.name);
        EXPECT_EQ(field(0, 23), "555@pager.test");   // every other field as it was
        EXPECT_EQ(BuddyRecord(stored("Buddy0"))(5), c.name);
        // The one line feed left is the record's own ending. A second would mean that the name had
        // brought one in.
        EXPECT_EQ(stored("Buddy0").count('\n'), 1);
    }
}

TEST_F(RenameTest, ARenameFindsItsContactAgainByAddress) {
    setList({rec("OFFLINE", "bob@x.test", "bobby"), rec("OFFLINE", "zed@x.test", "zed")});
    const int bob = engine->FindBuddy("bob@x.test");
    renameRow(bob);
    // Zed comes on line and the rows change places before the answer.
    engine->UpdateBuddyStatus("zed@x.test", "OFFLINE", "AVAIL", "");
    // The rows must really have changed places, or a rename by row number would pass too.
    ASSERT_NE(engine->FindBuddy("bob@x.test"), bob);
    // The answer given now belongs to the question about bob, whose old row no longer holds him.
    asked[0].second(true, "Robert");
    EXPECT_EQ(field(engine->FindBuddy("bob@x.test"), 5), "Robert");
    EXPECT_EQ(field(engine->FindBuddy("zed@x.test"), 5), "zed");

    // Gone meanwhile: nothing changes.
    asked.clear();
    renameRow(engine->FindBuddy("zed@x.test"));
    engine->RemoveBuddyRow("zed@x.test");
    // Taken after the removal and before the answer, so any change to bob's record must come from
    // the late rename.
    const QString before = record(0);
    asked[0].second(true, "Zorro");
    EXPECT_EQ(n(), 1);
    EXPECT_EQ(record(0), before);
}
