// The other networks: the timed log-on after our own, the outcomes the link reports, and a network's contacts
// going offline when it logs off.
#include <functional>

#include "EditionSkip.h"
#include "IcqMessageFixture.h"

// Alice, logged on to the fake server, with bob, an ICQ contact and an ICQ contact awaiting authorisation; her
// ICQ log-on is kept for the start, and the ICQ side is a scripted ICQ server.
class OtherNetsTest : public IcqMessageTest {
protected:
    // The base set-up runs first and these saves add to what it stored. NBuddys is 3 while only
    // Buddy1 and Buddy2 are written here, since rows count from 0 and Buddy0 is left to the base.
    // The saves must come before startAndLogOn, which the tests call themselves.
    void SetUp() override {
        IcqMessageTest::SetUp();
        save("NBuddys", "3");
        save("Buddy1", "AVAIL|[ICQ] 12345|||icky|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        save("Buddy2", "AUTH|[ICQ] 777|||wait|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
    }

    // An address not on the list gives an empty string, so a lost contact fails a comparison
    // instead of indexing with a negative row.
    QString record(const QString& email) const {
        const int row = engine->FindBuddy(email);
        return row < 0 ? QString() : engine->contacts().at(row).record.text();
    }
};

TEST_F(OtherNetsTest, SixSecondsAfterTheLogOnIcqLogsOnAndItsLogOffTakesItsContactsOffline) {
    SKIP_WITHOUT("other networks");
    startAndLogOn();
    // The clock ran on while the log-on was awaited: hold it, and count the six seconds from what is left.
    platform::clock().advance(0);
    // The timer started somewhere inside startAndLogOn, so its exact age is unknown. The bounds
    // accept up to one second already spent; with 200 ms gone, left is 5800 and the steps below
    // are 5799 and 1.
    const qint64 left = engine->tmrLogOnOtherNets.remainingTime();
    EXPECT_GT(left, 5000);
    EXPECT_LE(left, 6000);
    // One millisecond short of the end the timer must still be running and the ICQ server must
    // have seen no log-on. The single millisecond after that fires it, which pins the moment
    // exactly.
    platform::clock().advance(left - 1);
    EXPECT_TRUE(engine->tmrLogOnOtherNets.isActive());
    EXPECT_EQ(icqServer.countOf(0x03E8), 0);
    platform::clock().advance(1);
    EXPECT_FALSE(engine->tmrLogOnOtherNets.isActive());
    icqLogInAnswered();
    EXPECT_EQ(hostEventsNamed("RcvdLoginResultsOtherNet"), QStringList{"RcvdLoginResultsOtherNet(ICQ,True)"});
    EXPECT_TRUE(windows.shown.contains("TrayMsgForm(Logged-in to ICQ Network)"));
    EXPECT_TRUE(engine->HasShownTrayMsgForm());
    EXPECT_EQ(engine->session().LoggedNets, QStringList{"ICQ"});

    // Both records are taken before the ICQ contact comes on line, so that the end of the test can
    // show the log-off left them as they were.
    const QString bob = record("bob@x.test");
    const QString waiting = record("[ICQ] 777");
    // The ICQ contact comes on line through the bridge.
    icqServer.send(0x006E, zortest::IcqFakeServer::online(12345, "192.0.2.7", 3456, 0x0000));
    // The packet arrives through the event loop, so the test runs that loop for up to three
    // seconds until the record changes. Logging off earlier would test a contact the bridge had
    // not yet reported.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return record("[ICQ] 12345").startsWith("AVAIL|"); }, 3000));
    // The log-in notice is still recorded here; without the clear, the exact comparison after the
    // log-off would find two notices.
    windows.shown.clear();
    engine->ZorSocketSend().LogOffOtherNet("ICQ");
    EXPECT_TRUE(engine->session().LoggedNets.isEmpty());
    EXPECT_EQ(windows.shown, QStringList{"TrayMsgForm(Logged-off ICQ Network)"});
    // The whole record closed as every record is: thirty fields, then "||" and a line feed.
    QStringList fields{"OFFLINE", "[ICQ] 12345", "", "", "icky", "False", "Im Ignoring you", "True", "True", "n.wav",
                       "False", "c.wav"};
    while (fields.size() < 30) fields << QString();
    // The twelve values above are padded with eighteen empty fields. The join puts 29 bars between
    // thirty fields and the ending adds three more, 32 in all.
    const QString offline = fields.join('|') + "|||\n";
    EXPECT_EQ(record("[ICQ] 12345"), offline);
    EXPECT_EQ(record("[ICQ] 777"), waiting);
    EXPECT_EQ(record("bob@x.test"), bob);
    // The setting's number is the contact's row, so this checks that the change was also stored
    // and not just made in memory.
    EXPECT_EQ(setting("Buddy" + QString::number(engine->FindBuddy("[ICQ] 12345"))), offline);
}

TEST_F(OtherNetsTest, TheTimedLogOnSkipsOnlyNetworksLoggedOnAndNeedsARegisteredMember) {
    SKIP_WITHOUT("other networks");
    store().save("ZorXKLD", "OtherNets", "MSNLOASU", "TRUE");
    startAndLogOn();
    // The timer begun by the log-on is stopped, so that a log-on seen in the loop can come just
    // from the start made for that case.
    engine->tmrLogOnOtherNets.stop();
    const struct {
        const char* what;
        bool registered;
        QStringList nets;
        QStringList loggedNets;
        int logIns;   // at the ICQ server
    } cases[] = {
        {"registered", true, {"ICQ"}, {}, 1},
        {"a network logged on already is not logged on again", true, {"ICQ"}, {"ICQ"}, 0},
        {"the networks after one logged on still are", true, {"MSN", "ICQ"}, {"MSN"}, 1},
        {"not registered", false, {"ICQ"}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine->ZorSocketSend().LogOffOtherNet("ICQ");   // the bridge ready for a new log-on
        save("Registered", c.registered ? "True" : "False");
        // The registration is saved first and then loaded, because the engine takes up the new
        // value through this call.
        engine->LoadRegistration();
        engine->session().NetNames.clear();
        for (const QString& n : c.nets) engine->session().NetNames.append({n, n});
        // This has to follow the LogOffOtherNet call above, which takes ICQ off the list; in the
        // reverse order the second case would lose the very entry that should prevent its log-on.
        engine->session().LoggedNets = c.loggedNets;
        icqServer.clearReceived();
        engine->tmrLogOnOtherNets.start();
        platform::clock().advance(6000);
        // A log-on that is expected can be waited for, but one that must not come cannot, so there
        // the server is given time to settle. The exact count afterwards also catches a second
        // log-on.
        if (c.logIns > 0) ASSERT_TRUE(icqServer.waitForCommand(0x03E8));
        else icqServer.settle();
        EXPECT_EQ(icqServer.countOf(0x03E8), c.logIns);
    }
}

// The engine's handlers are called directly, with no log-on behind them. An outcome goes to one
// place: with the window open it is shown there and the notice flag stays false, otherwise a tray
// notice appears and the flag is set. The host event is raised either way, and a refused password
// reaches the host as False. A log-off with the window open shows nothing and raises no log-in
// event.
TEST_F(OtherNetsTest, OutcomesGoToTheOpenLoggingWindowOrToATrayNotice) {
    SKIP_WITHOUT("events for other networks' log-on results");
    const struct {
        const char* what;
        bool windowOpen;
        std::function<void(ZorEngine&)> report;
        QStringList shown;
        QStringList results;   // RcvdLoginResultsOtherNet
        bool noticeFlag;
    } cases[] = {
        {"logged in", false, [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", true); },
         {"TrayMsgForm(Logged-in to ICQ Network)"}, {"RcvdLoginResultsOtherNet(ICQ,True)"}, true},
        {"unable to log in", false, [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", false); },
         {"TrayMsgForm(Unable to log-in to ICQ Network)"}, {"RcvdLoginResultsOtherNet(ICQ,False)"}, true},
        {"unable to log in, the window open", true, [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", false); },
         {"LoggingOtherNetOutcome(False)"}, {"RcvdLoginResultsOtherNet(ICQ,False)"}, false},
        {"logged in, the window open", true, [](ZorEngine& e) { e.ZorReceiver_LoggedInOtherNet("ICQ", true); },
         {"LoggingOtherNetOutcome(True)"}, {"RcvdLoginResultsOtherNet(ICQ,True)"}, false},
        {"password refused", false, [](ZorEngine& e) { e.ZorReceiver_LogInError("ICQ"); },
         {"TrayMsgForm(Password problem for ICQ Network)"}, {"RcvdLoginResultsOtherNet(ICQ,False)"}, true},
        {"password refused, the window open", true, [](ZorEngine& e) { e.ZorReceiver_LogInError("ICQ"); },
         {"LoggingOtherNetPassProblem"}, {"RcvdLoginResultsOtherNet(ICQ,False)"}, false},
        {"logged off, the window open", true, [](ZorEngine& e) { e.ZorReceiver_LoggedOFFOtherNet("ICQ"); }, {}, {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one engine, so what the last one left must go. The second case leaves
        // the flag true, and the third would then fail its expected false.
        engine->setHasShownTrayMsgForm(false);
        windows.shown.clear();
        events->events.clear();
        if (c.windowOpen) windows.openStandIn(ZorXQENWindows::Kind::frmLoggingOtherNet);
        else windows.closeStandIn(ZorXQENWindows::Kind::frmLoggingOtherNet);
        c.report(*engine);
        EXPECT_EQ(windows.shown, c.shown);
        EXPECT_EQ(hostEventsNamed("RcvdLoginResultsOtherNet"), c.results);
        EXPECT_EQ(engine->HasShownTrayMsgForm(), c.noticeFlag);
    }
}

// Starting from MSN, the two ICQ successes add one entry, the failed YHO adds none and PWW goes to
// the end. Taking ICQ out of the middle then leaves the others in their order.
TEST_F(OtherNetsTest, AConfirmedNetworkIsKeptOnceAndALogOffRemovesOnlyItself) {
    engine->session().LoggedNets = {"MSN"};
    engine->ZorReceiver_LoggedInOtherNet("ICQ", true);
    engine->ZorReceiver_LoggedInOtherNet("ICQ", true);
    engine->ZorReceiver_LoggedInOtherNet("YHO", false);
    engine->ZorReceiver_LoggedInOtherNet("PWW", true);
    EXPECT_EQ(engine->session().LoggedNets, (QStringList{"MSN", "ICQ", "PWW"}));
    engine->ZorReceiver_LoggedOFFOtherNet("ICQ");
    EXPECT_EQ(engine->session().LoggedNets, (QStringList{"MSN", "PWW"}));
}

TEST_F(OtherNetsTest, OnlyIcqLogsOnWhenAskedAndTheLoggingWindowShowsWhenAskedFor) {
    SKIP_WITHOUT("other networks");
    startAndLogOn();
    // Left running, the timer could send an ICQ log-on of its own and spoil the count of one
    // below.
    engine->tmrLogOnOtherNets.stop();
    engine->session().NetNames = {{"ICQ", "ICQ"}, {"MSN", "MSN"}};
    windows.shown.clear();
    engine->LogOnOtherNet("MSN", true);
    engine->LogOnOtherNet("ICQ", false);
    // The second argument asks for the window. MSN with true shows it but sends the ICQ server
    // nothing, while ICQ with false logs on and adds no window to this list.
    EXPECT_EQ(windows.shown, QStringList{"LoggingOtherNet(MSN,False)"});
    ASSERT_TRUE(icqServer.waitForCommand(0x03E8));
    EXPECT_EQ(icqServer.countOf(0x03E8), 1);

    windows.shown.clear();
    engine->ShowSearchOtherNetsForm();
    EXPECT_EQ(windows.shown, QStringList{"SearchOther"});
}

TEST_F(OtherNetsTest, ADoubleClickOnAnIcqContactLogsOnAsTheEnginesLogOnDoes) {
    SKIP_WITHOUT("other networks");
    startAndLogOn();
    engine->tmrLogOnOtherNets.stop();
    windows.shown.clear();
    // The answer is set beforehand because the question is asked and answered inside
    // Buddy_DblClick.
    windows.questionAnswer = MsgBoxAnswer::Yes;
    engine->Buddy_DblClick(engine->FindBuddy("[ICQ] 12345"));
    // The size is asserted first, since the next lines index both entries: the question, then the
    // logging window that a Yes brings up.
    ASSERT_EQ(windows.shown.size(), 2) << windows.shown.join("\n").toStdString();
    EXPECT_TRUE(windows.shown[0].startsWith("MsgBox(Y/N,Can't Send Message,Can't send message on the ICQ"));
    EXPECT_EQ(windows.shown[1], "LoggingOtherNet(ICQ,False)");
    ASSERT_TRUE(icqServer.waitForCommand(0x03E8));
    EXPECT_EQ(icqServer.countOf(0x03E8), 1);
}
