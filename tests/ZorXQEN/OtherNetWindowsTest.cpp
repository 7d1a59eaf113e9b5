// The other networks' windows: the search of ICQ users and the progress and outcome of a log-on, driven by their
// handlers, and the ICQ search against a scripted ICQ server.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSet>

#include "DialogsFixture.h"
#include "IcqMessageFixture.h"
#include "KeepGrab.h"
#include "clsFromZorSock.h"
#include "frmLoggingOtherNet.h"
#include "frmSearchOther.h"
#include "EditionSkip.h"

using ZorXQEN::frmLoggingOtherNet;
using ZorXQEN::frmSearchOther;

namespace {

// A real search window on an engine whose other windows and boxes are the fake.
class SearchOtherFormTest : public Module1Fixture {
protected:
    // The fixture owns the window, while the fake only holds a plain pointer to it. A test that
    // replaces the form has to register the new one with openAs() again.
    std::unique_ptr<frmSearchOther> form;

    // The base fixture comes first because it provides the engine and the fake. The settings and
    // both network lists must be filled before Form_Load(), which builds its list from them. With
    // ICQ logged on and MSN not, one window covers both states. The stored number 4000 is the
    // user's own, which the test on adding oneself relies on.
    void SetUp() override {
        Module1Fixture::SetUp();
        platform::settings().save("ZorICQ", "ICQ", "MyUIN", "4000");
        engine->session().NetNames = {{"ICQ", "ICQ"}, {"MSN", "MSN"}};
        engine->session().LoggedNets = {"ICQ"};
        form = std::make_unique<frmSearchOther>(engine.get());
        fake.openAs(ZorXQENWindows::Kind::frmSearchOther, form.get());
        // Hands the results that the engine sends to its windows on to the real form. The callback
        // captures the fixture and not the form, so it still reaches the right window after a test
        // has put a new one into form.
        fake.searchOtherResult = [this](const QString& e, const QString& u, const QString& n, const QString& f,
                                        const QString& l) { form->ShowSearchResults(e, u, n, f, l); };
        form->Form_Load();
        form->show();
    }
    // The form holds a pointer to the engine, so it is destroyed before the base fixture takes the
    // engine down.
    void TearDown() override {
        form.reset();
        Module1Fixture::TearDown();
    }
    // Setting the option in code does not emit clicked(), so its handler is called by hand. That
    // happens before the number is typed, because the number box is disabled while the e-mail
    // option is chosen.
    void searchFor(const QString& number) {
        form->optUIN->setChecked(true);
        form->optUIN_Click();
        form->txtUIN->setText(number);
        form->btnNext_Click();
    }
    // The engine's look-up answer as the link gives an ICQ match.
    static QList<QStringList> icqMatch(const QString& number, const QString& nick, const QString& first,
                                       const QString& last) {
        // The parameters come in the order nick, first, last, but the answer holds e-mail, first,
        // last, nick and then the number. The "[ICQ] " in front of the number marks the row as an
        // ICQ match; without it the engine refuses the row. The remaining fields are empty.
        return {QStringList{"ann@example.org", first, last, nick, "[ICQ] " + number, "", "", "", ""}};
    }
};

}  // namespace

// The first network is selected on loading, so the checks begin on ICQ without a click. Choosing a
// row in the list is enough to switch the page, and no handler is called by hand.
TEST_F(SearchOtherFormTest, ListsTheNetworksAndOffersALogOnOnlyForOneNotLoggedOn) {
    ASSERT_EQ(form->lstNets->count(), 2);
    EXPECT_EQ(form->lstNets->item(0)->text(), "[ICQ]   :   ICQ");
    EXPECT_EQ(form->lstNets->item(1)->text(), "[MSN]   :   MSN");
    EXPECT_EQ(form->Key(), "ICQ");
    EXPECT_EQ(form->frameNet->title(), "       [ICQ]   :   ICQ ");
    EXPECT_FALSE(form->txtUIN->isEnabled());
    // The log-on panel is told apart by its position: it counts as in view when its top is at 360
    // twips, and it is somewhere else when it is not wanted.
    const int inView = platform::twips(360);
    EXPECT_NE(form->frameNotLoggedOn->y(), inView);
    EXPECT_TRUE(form->btnNext->isEnabled());
    zortest::keepGrab(form.get(), "engine_frmSearchOther_icq");

    form->lstNets->setCurrentRow(1);
    EXPECT_EQ(form->Key(), "MSN");
    EXPECT_EQ(form->frameNotLoggedOn->y(), inView);
    EXPECT_EQ(form->lblNetName->text(), "MSN");
    EXPECT_FALSE(form->btnNext->isEnabled());
    zortest::keepGrab(form.get(), "engine_frmSearchOther_not_logged_on");

    // Back on the network that is logged on, its search is in view again.
    form->lstNets->setCurrentRow(0);
    EXPECT_NE(form->frameNotLoggedOn->y(), inView);
    EXPECT_TRUE(form->btnNext->isEnabled());
}

// The rows run on one form, the refused inputs first. A refusal must leave the form ready for
// another try, while an accepted input locks the button and the network frame until the search
// ends.
TEST_F(SearchOtherFormTest, NextRefusesWhatCannotBeSearchedAndSearchesTheRest) {
    const struct {
        bool byNumber;
        const char* typed;
        const char* box;   // empty: the search starts
    } cases[] = {
        {false, "  ", "MsgBox(OK,Email Address Please,Please Enter Valid Email Address)"},
        {false, "ann.example.org", "MsgBox(OK,Email Address Please,Please Enter Valid Email Address\rWhich Includes An @ Symbol)"},
        {true, "", "MsgBox(OK,Invalid UIN,ICQ UIN must be numerals 0-9)"},
        {true, "12a45", "MsgBox(OK,Invalid UIN,ICQ UIN must be numerals 0-9)"},
        {true, " 5000 ", ""},
        {false, " ann@example.org ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the form back to its start. The fifth row leaves a search running with the button
        // disabled, and the sixth could not start from there. The recorded boxes are cleared
        // afterwards, so only those of the current row count.
        form->btnSearchAgain_Click();
        fake.shown.clear();
        (c.byNumber ? form->optUIN : form->optEmail)->setChecked(true);
        c.byNumber ? form->optUIN_Click() : form->optEmail_Click();
        (c.byNumber ? form->txtUIN : form->txtEmail)->setText(c.typed);
        form->btnNext_Click();
        if (*c.box) {
            EXPECT_EQ(fake.shown, QStringList{c.box});
            EXPECT_FALSE(form->SearchTimer.isActive());
            EXPECT_TRUE(form->btnNext->isEnabled());
            continue;
        }
        EXPECT_TRUE(fake.shown.isEmpty());
        // The caption shows the trimmed input, so " 5000 " is accepted and reads "Searching for
        // 5000". The same trimming makes the two blanks of the first row an empty address.
        EXPECT_EQ(form->SearchCaption->text(), "Searching for " + QString(c.typed).trimmed());
        EXPECT_TRUE(form->frameSearching->isVisible());
        EXPECT_FALSE(form->btnNext->isEnabled());
        EXPECT_FALSE(form->frameNet->isEnabled());
        EXPECT_EQ(form->SearchTimer.interval(), 200);
        // The clock is not advanced between the click and this line, so the full 15 seconds are
        // still left.
        EXPECT_EQ(form->tmrSearchTime.remainingTime(), 15000);
    }
    zortest::keepGrab(form.get(), "engine_frmSearchOther_searching");
}

// 40 ticks of 200 ms make 8 seconds. That stays below the 15 second limit, so the search is still
// running at the end, and it is long enough for the picture to touch both bounds. A slower runner
// or fewer ticks would leave one bound unseen.
TEST_F(SearchOtherFormTest, TheRunnerGoesToAndFroBetweenItsBounds) {
    searchFor("5000");
    const int left = platform::twips(240), right = platform::twips(3120);
    QSet<int> seen;
    for (int tick = 0; tick < 40; ++tick) {
        platform::clock().advance(200);
        const int x = form->DogImage->x();
        ASSERT_GE(x, left);
        ASSERT_LE(x, right);
        seen << x;
    }
    EXPECT_TRUE(seen.contains(left));
    EXPECT_TRUE(seen.contains(right));
}

// Tests both sides of the 15 second limit, 14999 ms and one more. The second half shows that the
// limit only counts as long as this window has not shown a result.
TEST_F(SearchOtherFormTest, SilenceGivesNoResponseUntilAResultHasBeenShown) {
    searchFor("5000");
    platform::clock().advance(14999);
    EXPECT_FALSE(fake.shown.contains("MsgBox(OK,No Response,No Response to your Search Request)"));
    platform::clock().advance(1);
    EXPECT_TRUE(fake.shown.contains("MsgBox(OK,No Response,No Response to your Search Request)"));
    EXPECT_TRUE(form->btnNext->isEnabled());
    EXPECT_FALSE(form->frameSearching->isVisible());
    EXPECT_FALSE(form->SearchTimer.isActive());

    // The first search has already timed out, yet the window is open, so the late result is still
    // taken and the window grows to its tall form.
    ASSERT_TRUE(engine->GiveLookUpToSearchOther(false, icqMatch("5000", "annie", "Ann", "Lee")));
    EXPECT_EQ(form->FormHeightTwips(), frmSearchOther::TallHeight);
    // Once a result has been shown, a later search that gets no answer keeps searching.
    fake.shown.clear();
    searchFor("6000");
    platform::clock().advance(15000);
    EXPECT_TRUE(fake.shown.isEmpty());
    EXPECT_TRUE(form->frameSearching->isVisible());
}

// The request shows the nick only when both the nick and the first name are known. If either is
// missing it shows the number: an empty first name gives "5000" although the nick is "annie".
TEST_F(SearchOtherFormTest, AResultIsARowAndItsDoubleClickAsksToAddThePerson) {
    const struct {
        const char* what;
        const char* nick;
        const char* first;
        const char* name;   // shown in the request
    } cases[] = {
        {"nick and first name", "annie", "Ann", "annie"},
        {"no first name", "annie", "", "5000"},
        {"no nick", "", "Ann", "5000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each row, since the previous one closed itself and had already shown a
        // result. It has to be registered again, because the fake still points to the one just
        // destroyed.
        form = std::make_unique<frmSearchOther>(engine.get());
        fake.openAs(ZorXQENWindows::Kind::frmSearchOther, form.get());
        form->Form_Load();
        form->show();
        searchFor("5000");
        fake.shown.clear();
        ASSERT_TRUE(engine->GiveLookUpToSearchOther(false, icqMatch("5000", c.nick, c.first, "Lee")));
        ASSERT_EQ(form->ZorSGrid1->Rows(), 1);
        // Rows and columns count from 1. The grid has its own order, e-mail, number, nick, first,
        // last, and shows the number without its "[ICQ] " prefix. The request to add the person
        // puts the prefix back.
        const QStringList row{form->ZorSGrid1->CellText(1, 1), form->ZorSGrid1->CellText(1, 2),
                              form->ZorSGrid1->CellText(1, 3), form->ZorSGrid1->CellText(1, 4),
                              form->ZorSGrid1->CellText(1, 5)};
        EXPECT_EQ(row, (QStringList{"ann@example.org", "5000", c.nick, c.first, "Lee"}));
        EXPECT_FALSE(form->frameSearching->isVisible());
        form->ZorSGrid1_DblClick(1);
        EXPECT_EQ(fake.lastAuth.panel, 2);
        EXPECT_EQ(fake.lastAuth.email, "[ICQ] 5000");
        EXPECT_EQ(fake.lastAuth.name, c.name);
        EXPECT_EQ(fake.lastAuth.first, c.first);
        EXPECT_EQ(fake.lastAuth.last, "Lee");
        EXPECT_EQ(fake.lastAuth.nick, c.nick);
        if (QString(c.what) == "nick and first name") zortest::keepGrab(form.get(), "engine_frmSearchOther_results");
        // The window stays for one second after the double click: at 999 ms it is still visible,
        // and at 1000 ms it is gone.
        platform::clock().advance(999);
        EXPECT_TRUE(form->isVisible());
        platform::clock().advance(1);
        EXPECT_FALSE(form->isVisible());
    }
}

// Each call changes one condition: the first argument is true, the answer is empty, the fifth
// field lacks the prefix, and finally no window is open. A result of false tells the caller that
// the search window did not take the answer.
TEST_F(SearchOtherFormTest, OnlyAnIcqMatchForTheOpenWindowIsTaken) {
    EXPECT_FALSE(engine->GiveLookUpToSearchOther(true, icqMatch("5000", "a", "b", "c")));
    EXPECT_FALSE(engine->GiveLookUpToSearchOther(false, {}));
    QList<QStringList> member = icqMatch("5000", "a", "b", "c");
    // The fifth field holds the number of an ICQ match. With a plain word there the row is no
    // longer recognised as one.
    member[0][4] = "Austin";
    EXPECT_FALSE(engine->GiveLookUpToSearchOther(false, member));
    EXPECT_EQ(form->ZorSGrid1->Rows(), 0);
    form->close();
    form.reset();
    EXPECT_FALSE(engine->GiveLookUpToSearchOther(false, icqMatch("5000", "a", "b", "c")));
}

// 4000 is the number saved as MyUIN in SetUp(). It may be found and listed; only the double click
// is refused, and the window then does not begin to close itself.
TEST_F(SearchOtherFormTest, OnesOwnNumberCannotBeAdded) {
    searchFor("4000");
    engine->GiveLookUpToSearchOther(false, icqMatch("4000", "me", "Ann", "Lee"));
    fake.shown.clear();
    form->ZorSGrid1_DblClick(1);
    EXPECT_EQ(fake.shown, QStringList{"MsgBox(OK,Cant Add Self,Cannot Add Yourself on ICQ Network)"});
    EXPECT_FALSE(form->Timer1.isActive());
}

TEST_F(SearchOtherFormTest, CloseAsksForAnotherSearchOnlyAfterASearch) {
    // Keeps a box open until the test answers it, so the form can be examined between question and
    // answer. The first close comes before any search, and no box may appear.
    fake.holdAnswers = true;
    form->btnClose_Click();
    EXPECT_TRUE(fake.open.isEmpty());
    EXPECT_FALSE(form->isVisible());

    // After Yes the form is empty and ready, with the short height and the e-mail option chosen
    // again. After No it closes. The first close left it hidden, so each pass shows it first.
    for (MsgBoxAnswer answer : {MsgBoxAnswer::Yes, MsgBoxAnswer::No}) {
        form->show();
        searchFor("5000");
        engine->GiveLookUpToSearchOther(false, icqMatch("5000", "annie", "Ann", "Lee"));
        form->btnClose_Click();
        // Exactly one box in both passes: the answered one has left the list, and closing does not
        // ask twice.
        ASSERT_EQ(fake.open.size(), 1);
        EXPECT_EQ(fake.open[0].text, "Do you want to search again ?");
        ASSERT_TRUE(fake.answer("Another Search ?", answer));
        if (answer == MsgBoxAnswer::Yes) {
            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(form->FormHeightTwips(), frmSearchOther::ShortHeight);
            EXPECT_EQ(form->ZorSGrid1->Rows(), 0);
            EXPECT_TRUE(form->btnNext->isEnabled());
            EXPECT_TRUE(form->optEmail->isChecked());
        } else {
            EXPECT_FALSE(form->isVisible());
        }
    }
}

// Runs the button twice, without and with stored credentials. The network is taken off the
// logged-on list first, so that a log-on makes sense. Both ways close the search window, and only
// the second opens the logging window.
TEST_F(SearchOtherFormTest, LogOnNowAsksForCredentialsOrLogsOnASecondLater) {
    engine->session().LoggedNets.clear();
    fake.shown.clear();
    // Without a stored user id and password: the box, then the preferences on their other-networks page.
    form->btnLogOn_Click();
    EXPECT_EQ(fake.shown, (QStringList{"MsgBox(OK,UserID/Password Please,You must enter a UserID and Password\rto log on "
                                       "to this network.)",
                                       "PrefForm(OTHERNETS)"}));
    EXPECT_FALSE(form->isVisible());

    // The keys begin with the network's key, ICQ. The password is stored as a secret and not with
    // the plain settings, and both have to be present for the log-on to go ahead.
    platform::settings().save("ZorXKLD", "OtherNets", "ICQUserID", "4000");
    platform::settings().saveSecret("ZorXKLD", "OtherNets", "ICQPass", "icq-secret");
    form->show();
    fake.shown.clear();
    form->btnLogOn_Click();
    EXPECT_FALSE(form->isVisible());
    // The logging window opens one full second after the click, while the search window is hidden
    // at once. The False in the record means that it is opened for a log-on and not for a log-off.
    platform::clock().advance(999);
    EXPECT_TRUE(fake.shown.isEmpty());
    platform::clock().advance(1);
    EXPECT_EQ(fake.shown, QStringList{"LoggingOtherNet(ICQ,False)"});
}

// sendEvent() delivers the key before it returns, so the effect can be checked on the next line.
// Return goes to the text box and Escape to the window, and Escape leads to the question because a
// search has been started.
TEST_F(SearchOtherFormTest, EnterSearchesAndEscapeCloses) {
    form->txtEmail->setText("ann@example.org");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(form->txtEmail, &enter);
    EXPECT_TRUE(form->SearchStarted());
    fake.holdAnswers = true;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &escape);
    EXPECT_TRUE(fake.answer("Another Search ?", MsgBoxAnswer::No));
    EXPECT_FALSE(form->isVisible());
}

// ---------------------------------------------------------------- the logging window

class OtherNetDesktopTest : public DialogsFixture {};

// The picture changes twice as often as the count: ticks at 500, 1000, 1500 and 2000 ms show 1, 1,
// 2, 2, so a second is counted as soon as it begins.
TEST_F(OtherNetDesktopTest, CountsTheSecondsWhileTheLogOnIsUnderWay) {
    engine->windows().ShowLoggingOtherNet("ICQ", false);
    frmLoggingOtherNet* f = desktop.loggingOtherNet();
    ASSERT_TRUE(f);
    EXPECT_TRUE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet));
    EXPECT_EQ(f->windowTitle(), "Logging On ...");
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(f->lblLogOn[i]->text(), "ICQ");
    const qint64 first = f->imgLogging->pixmap().cacheKey();
    QStringList counts;
    // cacheKey() is the same for copies of one pixmap. The set begins with the first picture, so a
    // size of 2 after four ticks means that the window alternates between two pictures.
    QSet<qint64> pictures{first};
    for (int tick = 0; tick < 4; ++tick) {
        platform::clock().advance(500);
        counts << f->lblCount->text();
        pictures << f->imgLogging->pixmap().cacheKey();
    }
    EXPECT_EQ(counts, (QStringList{"1", "1", "2", "2"}));
    EXPECT_EQ(pictures.size(), 2);
    zortest::keepGrab(f, "engine_frmLoggingOtherNet_progress");
    f->CancelBtn_Click();
    // Closing is completed while events are processed, so the engine's view of the window is
    // checked after settle().
    settle();
    EXPECT_FALSE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet));
}

// Each row opens the window, lets the engine report one outcome and checks the page that appears.
// The page number serves as the index of both its frame and its label, so the enumerators and
// these arrays have to keep the same order.
TEST_F(OtherNetDesktopTest, TheEnginesOutcomesShowTheirPages) {
    const struct {
        const char* what;
        std::function<void(ZorEngine&)> outcome;
        // With true the window opens on the logged-out page at once, which is why the outcome of
        // that row does nothing.
        bool loggedOut;   // opened for a log-off
        int page;
        const char* caption;
    } cases[] = {
        {"success", [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", true); }, false,
         frmLoggingOtherNet::Success, "Logged In"},
        {"failure", [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", false); }, false,
         frmLoggingOtherNet::Failure, "Logged Out"},
        {"password", [](ZorEngine& e) { e.ZorReceiver_LogInError("ICQ"); }, false, frmLoggingOtherNet::PassProblem,
         "Password Problem"},
        {"logged out", [](ZorEngine&) {}, true, frmLoggingOtherNet::LoggedOut, "Logged Out"},
    };
    engine->session().NetNames = {{"ICQ", "ICQ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine->windows().ShowLoggingOtherNet("ICQ", c.loggedOut);
        // Fetched anew in each pass, because the window of the previous row has been closed.
        frmLoggingOtherNet* f = desktop.loggingOtherNet();
        ASSERT_TRUE(f);
        c.outcome(*engine);
        EXPECT_EQ(f->ShownPage(), c.page);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_TRUE(f->framePage[c.page]->isVisible());
        EXPECT_EQ(f->lblLogOn[c.page]->text(), "ICQ");
        EXPECT_FALSE(f->tmrRotate.isActive());
        // The blank in "logged out" is replaced, so that the picture's name contains no space.
        zortest::keepGrab(f, QString("engine_frmLoggingOtherNet_") + QString(c.what).replace(u' ', u'_'));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(f, &enter);
        settle();
        EXPECT_FALSE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmLoggingOtherNet));
    }
}

// The flag that keeps the window on top is set 200 ms after opening: not yet at 199 ms, but one
// later. The attribute lets the window appear without becoming the active one.
TEST_F(OtherNetDesktopTest, StaysOnTopAfterItsPauseWithoutTakingTheKeyboard) {
    engine->windows().ShowLoggingOtherNet("ICQ", false);
    frmLoggingOtherNet* f = desktop.loggingOtherNet();
    EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
    platform::clock().advance(199);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Uses the engine's real windows, so opening, finding and closing go through the same lookup. A
// second call while the window is open must give the same object.
TEST_F(OtherNetDesktopTest, TheEngineOpensOneSearchWindowWhichTakesItsIcqResults) {
    engine->session().NetNames = {{"ICQ", "ICQ"}};
    engine->session().LoggedNets = {"ICQ"};
    engine->ShowSearchOtherNetsForm();
    frmSearchOther* f = desktop.searchOther();
    ASSERT_TRUE(f);
    engine->ShowSearchOtherNetsForm();
    EXPECT_EQ(desktop.searchOther(), f);
    platform::clock().advance(199);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // Five fields are enough for a match; the number with its prefix is the last one needed.
    const QList<QStringList> match{{"ann@example.org", "Ann", "Lee", "annie", "[ICQ] 5000"}};
    EXPECT_TRUE(engine->GiveLookUpToSearchOther(false, match));
    EXPECT_EQ(f->ZorSGrid1->CellText(1, 2), "5000");
    // No search was started from this window, so it closes without asking, and the engine then has
    // no window to give the same match to.
    f->btnClose_Click();
    settle();
    EXPECT_FALSE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmSearchOther));
    EXPECT_FALSE(engine->GiveLookUpToSearchOther(false, match));
}

// ---------------------------------------------------------------- against the ICQ server

namespace {

// Alice logged on to the fake server and, through the bridge, to the scripted ICQ server; the search window
// real, the engine's other windows the fake.
class IcqSearchTest : public IcqMessageTest {
protected:
    // Each step depends on the one before: the engine logs on to its own server, the timer for the
    // other networks runs out, and the ICQ server answers. A failed ASSERT in here only leaves
    // this helper, so the caller wraps the call to stop its test.
    void logOnToIcq() {
        startAndLogOn();
        platform::clock().advance(0);   // the clock ran on while the log-on was awaited
        // Advances by exactly what is left on the timer, so the log-on to the other network starts
        // now and later timers are not run ahead. This depends on the clock having been brought up
        // to date in the line above.
        platform::clock().advance(engine->tmrLogOnOtherNets.remainingTime());
        icqLogInAnswered();
        ASSERT_TRUE(engine->session().IsNetLoggedIn("ICQ"));
    }
};

}  // namespace

// The first search gets no answer from the scripted server and ends by the time limit; the second,
// on the same form, is answered. The order matters, because once a result has been shown the limit
// no longer produces the box.
TEST_F(IcqSearchTest, ANumberFoundIsARowAndSilenceIsNoResponse) {
    SKIP_WITHOUT("other networks");
    ASSERT_NO_FATAL_FAILURE(logOnToIcq());
    frmSearchOther form(engine.get());
    windows.openAs(ZorXQENWindows::Kind::frmSearchOther, &form);
    windows.searchOtherResult = [&form](const QString& e, const QString& u, const QString& n, const QString& f,
                                        const QString& l) { form.ShowSearchResults(e, u, n, f, l); };
    form.Form_Load();
    form.show();
    EXPECT_FALSE(form.frameNotLoggedOn->y() == platform::twips(360));

    form.txtEmail->setText("nobody@example.org");
    form.btnNext_Click();
    // Waits until the request has reached the server, which proves that the search left the
    // engine. Real time passes meanwhile, so the limit cannot be counted from the full 15000 ms.
    ASSERT_TRUE(icqServer.waitForCommand(0x0424));
    const QString noResponse = "MsgBox(OK,No Response,No Response to your Search Request)";
    // The clock ran on while the ICQ server was awaited: count the rest of the 15 s from what is left.
    platform::clock().advance(0);
    const qint64 left = form.tmrSearchTime.remainingTime();
    // More than 14000 ms left means that the wait used up less than a second, so the limit was not
    // started long before the click or set too short.
    EXPECT_GT(left, 14000);
    platform::clock().advance(left - 1);
    EXPECT_FALSE(windows.shown.contains(noResponse));
    platform::clock().advance(1);
    EXPECT_TRUE(windows.shown.contains(noResponse));
    EXPECT_EQ(form.ZorSGrid1->Rows(), 0);

    form.optUIN->setChecked(true);
    form.optUIN_Click();
    form.txtUIN->setText("5000");
    form.btnNext_Click();
    ASSERT_TRUE(icqServer.waitForCommand(0x041A));
    icqServer.send(0x008C, zortest::IcqFakeServer::userFound(7, 5000, "annie", "Ann", "Lee", "ann@example.org"));
    // The answer comes over a socket, so events are processed until the row appears or 3000 ms
    // have passed. The callback set above carries the result from the engine's fake windows to
    // this form.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return form.ZorSGrid1->Rows() == 1; }, 3000));
    EXPECT_EQ(form.ZorSGrid1->CellText(1, 1), "ann@example.org");
    EXPECT_EQ(form.ZorSGrid1->CellText(1, 2), "5000");
    EXPECT_EQ(form.ZorSGrid1->CellText(1, 3), "annie");
    EXPECT_TRUE(form.btnNext->isEnabled());
    form.close();
}
