/*
 * Drives the engine's log-on against a scripted server and checks what the host, the windows and
 * the stored settings see of it. A test sets the server's answer to LOGON, starts the engine and
 * then pumps events until the expected effect appears, because the reply arrives asynchronously.
 * The fake windows answer a message box themselves or, with holdAnswers set, keep it open until
 * the test answers it. Two tests need no server and call the reply handler or the timer handler
 * directly.
 */
#include "EngineFixture.h"

// A refused password must stop the whole cycle: the link drops, the keep-alive and the log-on
// timer stop, and no retry follows, since the same password would be refused again. A new password
// from the window starts the second log-on.
TEST_F(EngineTest, WrongPasswordAsksForItAndSendsNoLogOnUntilNext) {
    registeredAnn();
    server.answer("LOGON", "LOGON|FAILED|ERR:Password Incorrect|||\n");
    start();
    ASSERT_TRUE(server.waitForLine("LOGON"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.shown.contains("PswdForm"); }, 3000));
    EXPECT_EQ(hostEventsNamed("RcvdLogOnResponse"), QStringList{"RcvdLogOnResponse(1,1)"});
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Password Incorrect,Cannot Log On\rYour Password is Incorrect)"));
    EXPECT_TRUE(server.waitForDisconnect());
    EXPECT_FALSE(keepAliveRunning());
    EXPECT_FALSE(engine->session().PasswordAccepted);
    EXPECT_TRUE(engine->settings().PromptForPassword);
    EXPECT_FALSE(engine->tmrLogOn.isActive());
    EXPECT_EQ(engine->MyStatus(), OFFLINE);

    server.clearAnswers();
    passMinutes(5);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);

    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    passwordWindowNext("pw2");
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    // The received lines still hold the refused log-on at index 0, so the new password is looked
    // for at index 1.
    EXPECT_EQ(server.linesOf("LOGON").value(1), logOnLine("ann@ex.net", "pw2", 1));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw2");
}

TEST_F(EngineTest, UnknownAddressOpensTheRegistrationWizard) {
    registeredAnn();
    server.answer("LOGON", "LOGON|FAILED|ERR:Email Address Does Not Exist: x|||\n");
    start();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdLogOnResponse").isEmpty(); }, 3000));
    EXPECT_EQ(hostEventsNamed("RcvdLogOnResponse"), QStringList{"RcvdLogOnResponse(1,2)"});
    EXPECT_TRUE(windows.shown.contains("RegForm"));
    EXPECT_FALSE(windows.shown.contains("PswdForm"));
}

TEST_F(EngineTest, LogOnFailureNotesGiveTheirReasons) {
    // A trailing "!" on the password note already gives 4, while the address note is found
    // anywhere in the text, so 2 comes back even with words before and after it. Case counts: the
    // lower-case timeout gives 4, not 3. An empty note also ends at 4.
    const struct {
        QString note;
        int reason;
    } cases[] = {
        {"ERR:No Route To Network", 0},
        {"ERR:Password Incorrect", 1},
        {"ERR:Password Incorrect!", 4},
        {"ERR:Email Address Does Not Exist", 2},
        {"Sorry: ERR:Email Address Does Not Exist: a@b.c", 2},
        {"ERR:Connection Timed Out", 3},
        {"ERR:connection timed out", 4},
        {"", 4},
    };
    engine->setAutomaticRegister(false);
    for (const auto& c : cases) {
        events->events.clear();
        engine->ZorReceiver_RcvdLogOnResponse("ZOR_LOGON_FAIL", c.note);
        EXPECT_EQ(hostEvents(), QStringList{"RcvdLogOnResponse(1," + QString::number(c.reason) + ")"})
            << c.note.toStdString();
    }
    EXPECT_TRUE(windows.shown.isEmpty());   // without automatic registration only the host hears of it
    events->events.clear();
    engine->ZorReceiver_RcvdLogOnResponse("ZOR_SOMETHING", "x");
    EXPECT_TRUE(hostEvents().isEmpty());
}

TEST_F(EngineTest, AnAnimationFrameAlternatesEachTick) {
    engine->I1Image = QPixmap(4, 4);
    engine->I2Image = QPixmap(4, 4);
    engine->tmrLogOn.start();
    // The offline picture is shown before the first tick: the second frame follows it.
    engine->ImgSys->setPixmap(engine->BuddyOffLineImage);
    engine->tmrLogOn_Timer();
    // Pixmaps are compared by cacheKey, which copies share and separately made pixmaps do not, so
    // it tells which frame is shown.
    EXPECT_EQ(imgSys(), engine->I2Image.cacheKey());
    engine->tmrLogOn_Timer();
    EXPECT_EQ(imgSys(), engine->I1Image.cacheKey());
    engine->tmrLogOn_Timer();
    EXPECT_EQ(imgSys(), engine->I2Image.cacheKey());
    EXPECT_EQ(engine->session().LogOnTicks, 3);
}

TEST_F(EngineTest, APasswordBoxStillOpenAtTheStopOpensNoPasswordWindow) {
    registeredAnn();
    windows.holdAnswers = true;
    server.answer("LOGON", "LOGON|FAILED|ERR:Password Incorrect|||\n");
    start();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.open.isEmpty(); }, 3000));
    EXPECT_FALSE(keepAliveRunning());
    // An answer to this box normally leads to the password window; when the stop closes the box,
    // that step must not follow.
    engine->StopZor();
    EXPECT_TRUE(windows.open.isEmpty());
    EXPECT_FALSE(windows.shown.contains("PswdForm"));
}

TEST_F(EngineTest, TwoAnswersInFlightEachKeepTheirOwn) {
    // The exit question is open while the server refuses the password: each box answers for itself.
    registeredAnn();
    windows.holdAnswers = true;
    server.answer("LOGON", "LOGON|FAILED|ERR:Password Incorrect|||\n");
    start();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.open.isEmpty(); }, 3000));
    engine->mnuExit_Click();
    ASSERT_EQ(windows.open.size(), 2);
    // The box is picked by its caption, so No goes to the exit question alone and the password box
    // stays open.
    ASSERT_TRUE(windows.answer("Exit ?", MsgBoxAnswer::No));
    EXPECT_TRUE(hostEventsNamed("UserWantsToExit").isEmpty());
    EXPECT_FALSE(windows.shown.contains("PswdForm"));
    ASSERT_TRUE(windows.answer("Password Incorrect", MsgBoxAnswer::OK));
    EXPECT_TRUE(windows.shown.contains("PswdForm"));
    EXPECT_TRUE(hostEventsNamed("UserWantsToExit").isEmpty());
}
