/*
 * Follows a registration from the host's RegisterMe call to the server line, the reply, the stored
 * identity and the log-on after it. The server is scripted: a test sets the answers to REGNEW and
 * LOGON first, then registers and pumps events until the effect shows. A success is reported to
 * the host, saved and followed by a LOGON; a refusal must leave both the store and the running
 * settings as they were. The expected REGNEW line is put together from the live session's ports,
 * so it is built after the engine has started.
 */
#include "EngineFixture.h"
#include "modZorSock.h"

// A started engine whose member registers through the host's call.
class EngineRegisterTest : public EngineTest {
protected:
    // The base is set up first; then the clock is fixed in March 2026, which is what makes the
    // install date come out as 03/2026 in the server line and in the store.
    void SetUp() override {
        EngineTest::SetUp();
        platform::clock().setNow(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
    }
    // City and state are passed apart but come back joined: Town and ST become "Town, ST" in the
    // server line and in the stored City.
    void registerNeo(const QString& city = "Town", const QString& comments = "hi") {
        engine->RegisterMe("neo@ex.net", "Neo", "pw2", "Nia", "Obi", true, false, city, "ST", "US", "12345", "30",
                           ZorEngine::M, "555", "http://n", comments);
    }
    // The log-on that follows a registration: the second edition registers as the maker's developer.
    static QString logOnAfterRegistration(const QString& email, const QString& password, int contacts) {
        QString line = logOnLine(email, password, contacts);
        return modZorSock::SecondEdition() ? line.replace("|Dev|", "|ZA-VI|") : line;
    }
    static QString regNewLine() {
        // The four ports are read from the running link instead of being written out here, so a
        // call made before the start would not give the line that is later sent.
        const auto& s = ZorSockLink::instance().session;
        return "REGNEW|Dev|neo@ex.net|Neo|Nia|Obi|pw2|127.0.0.2|" + QString::number(s.serverSocketPort) + "|" +
               QString::number(s.peerSocketPort) + "|" + QString::number(s.listenerPort) + "|" +
               QString::number(s.myUDPPort) + "|True||Town, ST||US|12345|30|0|555|http://n||hi|03/2026|2.1|0|Town, ST|App||||||";
    }
};

TEST_F(EngineRegisterTest, RegistrationSuccessStoresTheIdentityAndLogsOn) {
    start();
    ASSERT_EQ(caption(), "Register");
    // Events raised by the start are dropped, so that index 0 below is the first event of the
    // registration itself.
    events->events.clear();
    server.answer("REGNEW", "REG|OK|done|||\n");
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    registerNeo();
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    EXPECT_EQ(server.linesOf("REGNEW"), QStringList{regNewLine()});
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnAfterRegistration("neo@ex.net", "pw2", 0)});
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_EQ(hostEvents().value(0), "RcvdRegisterResponse(0,3)");
    EXPECT_TRUE(hostEvents().contains("RcvdLogOnResponse(0,5)"));
    EXPECT_TRUE(engine->Registered());
    EXPECT_EQ(engine->MyEmailAddress(), "neo@ex.net");
    EXPECT_EQ(engine->MyNickName(), "Neo");
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_EQ(setting("RegisterTRY"), "0");
    EXPECT_EQ(setting("Email Address"), "neo@ex.net");
    EXPECT_EQ(setting("City"), "Town, ST");
    EXPECT_EQ(setting("Install Date"), "03/2026");
    EXPECT_EQ(setting("PromptForPassword"), "False");
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw2");
    // setting reads the raw stored text and getSecret the readable one: the raw text may not be
    // the password itself.
    EXPECT_NE(setting("SUPswd"), "pw2");
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,REGISTRATION SUCCESSFUL,REGISTRATAION SUCCESSFUL\rYour now ready "
                                       "to ZOR. Click on the Add Contacts Button to Add People to your List.)"));
}

TEST_F(EngineRegisterTest, EachFailureGivesItsReasonAndLeavesTheStoredIdentity) {
    const struct {
        QString note;
        int reason;
        QString text;
    } cases[] = {
        {"ERR:The Email Address you are trying to register already exists", 4,
         "The Email Address you are trying to register already exists\ror You Did Not Provide the Correct Password"},
        {"ERR:Connection Timed Out", 1, "Connection To Server Timed Out, Please Try Again"},
        {"ERR:No Route To Network", 0,
         "Looks Like You Are Not Connected To The Internet\rPlease Check Your Internet Connection and Try Again"},
        {"ERR:Not Valid Email", 5,
         "Email Address Invalid. All Email Address Must Have a @ Sign and a . Sign\rCheck Your Email Address and Try "
         "Again"},
        {"ERR:Something else", 2, "There Was an Unknown Error While Trying To Register, Please Try Again ..."},
    };
    registeredAnn();
    // The start would otherwise log the member on, and a registration is taken only while offline.
    engine->setLogOnAfterGoZor(false);
    start();
    // The identity and profile a registration would store; the link's own port notes may change.
    const QStringList identity = {"Email Address", "NickName", "FirstName", "LastName", "City", "Country", "ZIP",
                                  "Age", "Gender", "Comments", "AuthReq", "Install Date", "NewUser",
                                  "PromptForPassword", "Registered", "SUPswd", "FireWall"};
    QStringList storedBefore;
    // The snapshot is kept as key=value text, so a failed comparison names the key that changed.
    // SUPswd is compared here in its stored form and at the end of each round in its readable
    // form.
    for (const QString& key : identity) storedBefore << key + "=" + setting(key);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        events->events.clear();
        windows.shown.clear();
        // Without this the wait for REGNEW could be satisfied by the line of the round before.
        server.clearReceived();
        server.answer("REGNEW", "REG|FAILED|" + c.note + "|||\n");
        registerNeo();
        ASSERT_TRUE(server.waitForLine("REGNEW"));
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEvents().isEmpty(); }, 3000));
        EXPECT_EQ(hostEvents(), QStringList{"RcvdRegisterResponse(1," + QString::number(c.reason) + ")"});
        EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,REGISTRATION FAILED," + c.text + ")"});
        EXPECT_EQ(caption(), "Register");
        QStringList storedAfter;
        for (const QString& key : identity) storedAfter << key + "=" + setting(key);
        EXPECT_EQ(storedAfter, storedBefore);
        EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw1");
    }
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
}

TEST_F(EngineRegisterTest, ARefusedRegistrationLeavesARegisteredMemberLoggingOnAsThemselves) {
    registeredAnn();
    engine->setLogOnAfterGoZor(false);
    start();
    server.answer("REGNEW", "REG|FAILED|ERR:The Email Address you are trying to register already exists|||\n");
    registerNeo();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdRegisterResponse").isEmpty(); }, 3000));
    // This looks at the running settings and not just the store: if the refused details had stayed
    // in memory, the next log-on would go out under an identity the server does not accept.
    EXPECT_EQ(engine->settings().EmailAddress, "ann@ex.net");
    EXPECT_EQ(engine->settings().SUPswd, "pw1");
    EXPECT_EQ(engine->MyNickName(), "Ann");
    server.clearReceived();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->GoAvailable();
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // Split at '|', the line has the command at index 0, the address at 2 and the password at 11.
    const QStringList logOn = server.linesOf("LOGON").value(0).split('|');
    EXPECT_EQ(logOn.value(2), "ann@ex.net");
    EXPECT_EQ(logOn.value(11), "pw1");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_EQ(setting("Email Address"), "ann@ex.net");
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw1");
}

TEST_F(EngineRegisterTest, BadEntriesAreRefusedBeforeAnythingIsSent) {
    start();
    // The reason depends on the entry at fault: an address that is empty, lacks the @ or a dot
    // after it, or holds '|' gives 5, and a bad nickname or password gives 2. '|' is refused
    // because it separates the fields of the server line, and a line break because it would end
    // that line early.
    const struct {
        QString email, nick, password;
        QString event;
    } cases[] = {
        {"", "Neo", "pw", "RcvdRegisterResponse(1,5)"},
        {"neo.ex.net", "Neo", "pw", "RcvdRegisterResponse(1,5)"},
        {"neo@exnet", "Neo", "pw", "RcvdRegisterResponse(1,5)"},
        {"neo|x@ex.net", "Neo", "pw", "RcvdRegisterResponse(1,5)"},
        {"neo@ex.net", "", "pw", "RcvdRegisterResponse(1,2)"},
        {"neo@ex.net", "Neo", "", "RcvdRegisterResponse(1,2)"},
        {"neo@ex.net", "N|eo", "pw", "RcvdRegisterResponse(1,2)"},
        {"neo@ex.net", "Neo", "p|w", "RcvdRegisterResponse(1,2)"},
        {"neo@ex.net", "Neo", "p\nw", "RcvdRegisterResponse(1,2)"},
    };
    for (const auto& c : cases) {
        events->events.clear();
        engine->RegisterMe(c.email, c.nick, c.password, "", "", false, false, "", "", "", "", "", ZorEngine::f, "",
                           "", "");
        // Nothing is pumped between the call and this check, so the refusal is decided and
        // reported before RegisterMe returns.
        EXPECT_EQ(hostEvents(), QStringList{c.event}) << c.email.toStdString() << " " << c.nick.toStdString();
    }
    // The condition is never true, so this pumps events for the full 100 ms and gives a wrongly
    // sent line time to arrive.
    platform::DoEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_TRUE(setting("Email Address").isEmpty());
}

TEST_F(EngineRegisterTest, RegistrationOnlyWhileOffline) {
    registeredAnn();
    startAndLogOn();
    server.clearReceived();
    events->events.clear();
    // While logged on, the call is dropped without a word to the host: no line goes out and not
    // even a failure event is raised.
    registerNeo();
    platform::DoEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(server.linesOf("REGNEW").isEmpty());
    EXPECT_TRUE(hostEvents().isEmpty());
}

TEST_F(EngineRegisterTest, SeparatorsAndBreaksInTheProfileNeverSplitALineOrARecord) {
    start();
    server.answer("REGNEW", "REG|OK|done|||\n");
    registerNeo("To|wn", "line one\r\nline|two");
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    const QString line = server.linesOf("REGNEW").value(0);
    // A '|' kept from the city or the comments would make this count higher than that of an
    // ordinary line, and the fields after it would be read one place off.
    EXPECT_EQ(line.count('|'), regNewLine().count('|'));
    EXPECT_FALSE(line.contains('\n'));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return setting("Registered") == "True"; }, 3000));
    EXPECT_FALSE(setting("City").contains('|'));
    EXPECT_FALSE(setting("Comments").contains('|'));
    EXPECT_FALSE(setting("Comments").contains('\n'));
}

TEST_F(EngineRegisterTest, UnRegisterMarksTheStoreOnlyAndNotTheRunningEngine) {
    registeredAnn();
    engine->setLogOnAfterGoZor(false);
    start();
    ASSERT_TRUE(engine->Registered());
    // Only the stored flag changes, so the running engine goes on as registered and a later load
    // is what picks the change up.
    engine->UnRegister();
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_TRUE(engine->Registered());
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_TRUE(windows.shown[0].startsWith("MsgBox(OK,DEVELOPERS ONLY   UNREGISTER,Method : UNREGISTER\r\r"));
}

TEST_F(EngineRegisterTest, ShowRegistrationFormShowsTheStateAndTheWizard) {
    // start() is not called here, and the tool tip carries no application title in front of the
    // presence text.
    engine->ShowRegistrationForm();
    EXPECT_EQ(caption(), "Register");
    EXPECT_EQ(engine->Tray().toolTip, " (No Presence Yet)");
    EXPECT_EQ(windows.shown, QStringList{"RegForm"});
    windows.shown.clear();
    engine->setAutomaticRegister(false);
    engine->ShowRegistrationForm();
    // With automatic registration off, neither the call nor the click opens the wizard; the click
    // raises an event instead, so that the host can register the member in its own way.
    engine->UserControl_Click();
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_EQ(hostEventsNamed("ClickWithOutBeingRegistered").size(), 1);
}

TEST_F(EngineRegisterTest, RegistrationWithContactsStartsAgainAndLogsOnWithThem) {
    // Contacts kept from before (a member who registers again): the start runs again, with them.
    save("NBuddys", "1");
    // The contact and its count have to be in the store before the start, which is what reads
    // them.
    save("Buddy0", "AVAIL|bob@ex.net|Bob|Lee|Bobby|False||True|True|n.wav|False|c.wav|||\n");
    start();
    ASSERT_EQ(caption(), "Register");
    server.answer("REGNEW", "REG|OK|done|||\n");
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    registerNeo();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdRegisterResponse").isEmpty(); }, 3000));
    EXPECT_EQ(hostEvents().value(0), "RcvdRegisterResponse(0,3)");
    if (!modZorSock::SecondEdition()) {   // the second edition's start has no pause
        EXPECT_TRUE(server.linesOf("LOGON").isEmpty());   // not before the start's pause
        // The log-on waits for 500 ms of the test's own clock, which is moved by hand, so the
        // check above does not depend on how fast the test runs.
        platform::clock().advance(500);
    }
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The 1 is the number of contacts, against 0 for a member without any. The BUDDYINFO line
    // after it names the contact first and then the new address and password.
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnAfterRegistration("neo@ex.net", "pw2", 1)});
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
    EXPECT_EQ(server.linesOf("BUDDYINFO"), QStringList{"BUDDYINFO|bob@ex.net|neo@ex.net|pw2|||"});
}
