/*
 * Changes the presence of a member who is already online, from the menu, the host, the server or
 * the link, and checks who is told and whether the link may log on again by itself. The shared
 * set-up logs on and then forgets the events and windows of that log-on, but the server's list of
 * received lines is kept. The central distinction is between an offline that was chosen or
 * ordered, which stops the keep-alive, and a dropped link, which leaves it running. The last tests
 * cover customer service lines, requests to the host and the answers to a password change.
 */
#include "EditionSkip.h"
#include "EngineFixture.h"

// A member logged on as in the start test, with the events of the log-on forgotten.
class EngineOnlineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registeredAnn();
        startAndLogOn();
        // BUDDYINFO follows the log-on, so waiting for it keeps the traffic and events of the
        // log-on out of the test. Only then are the lists cleared.
        ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
        events->events.clear();
        windows.shown.clear();
    }
    // The link's keep-alive checks run for that long; no silent log-on may go out.
    void expectNoLogOnFor(double minutes) {
        // Compared as a difference, because the LOGON of the set-up is still in the server's list.
        const int before = server.linesOf("LOGON").size();
        passMinutes(minutes);
        EXPECT_EQ(server.linesOf("LOGON").size(), before);
    }
};

TEST_F(EngineOnlineTest, ServerDisconnectTakesTheMemberOfflineForGood) {
    // Both lines must have the same effect. The password is pw1 but is sent as PW1, so the
    // comparison has to ignore case.
    for (const QString line : {"DISCONN|||\n", "GOOFFLINE|PW1|||\n"}) {
        SCOPED_TRACE(line.toStdString());
        // Only the second pass enters here, since the first left the member offline. The old lines
        // are cleared so that the wait finds the new LOGON and not an earlier one.
        if (engine->MyStatus() != AVAIL) {
            server.clearReceived();
            server.answer("LOGON", "LOGON|OK|Welcome|||\n");
            engine->ChangeMyStatus(AVAIL);
            ASSERT_TRUE(server.waitForLine("LOGON"));
            ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
            server.clearAnswers();
            events->events.clear();
        }
        server.sendTCP(line);
        ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == OFFLINE; }, 3000));
        EXPECT_EQ(hostEvents(), QStringList{"MyStatusChanged(0,3)"});
        EXPECT_EQ(caption(), "Offline");
        EXPECT_EQ(engine->StatusMenuTicked(), 5);
        EXPECT_TRUE(engine->session().UserChoseOffline);
        EXPECT_FALSE(engine->session().IsLoggedOn);
        platform::DoEventsUntil([] { return false; }, 100);
        // The server ended the session itself, so no LOGOFF is owed to it.
        EXPECT_TRUE(server.linesOf("LOGOFF").isEmpty());
        expectNoLogOnFor(2.5);
    }
}

// An ignored line leaves nothing to wait for, so a second line is sent behind it. Once that one
// has raised its event, the first has been handled, and the unchanged status means something.
TEST_F(EngineOnlineTest, GoOfflineWithAWrongPasswordIsIgnored) {
    server.sendTCP("GOOFFLINE|wrong|||\n");
    server.sendTCP("CUSTSVC|PING|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdUNKN").isEmpty(); }, 3000));
    EXPECT_EQ(engine->MyStatus(), AVAIL);
    EXPECT_TRUE(hostEventsNamed("MyStatusChanged").isEmpty());
}

TEST_F(EngineOnlineTest, TrayAwayAsksTheReasonAndTellsTheServer) {
    engine->settings().AwayMsg = "Out to lunch";
    engine->settings().DNDMsg = "Busy";
    engine->mnuTrayAway_Click();
    EXPECT_EQ(windows.shown, QStringList{"StatusForm(Set Away Message,Out to lunch)"});
    ASSERT_TRUE(server.waitForLine("MYSTATE"));
    EXPECT_EQ(server.linesOf("MYSTATE"), QStringList{"MYSTATE|ann@ex.net|AWA|||"});
    // The numbers in these events are 0 for available, 1 for away, 2 for DND and 3 for offline,
    // with the old status first.
    EXPECT_EQ(hostEvents(), QStringList{"MyStatusChanged(0,1)"});
    EXPECT_EQ(caption(), "Away");
    EXPECT_EQ(engine->MyStatus(), AWAY);
    EXPECT_EQ(engine->TrayItemTicked(), "Away");
    // The menu position is not the status number: available ticks 2, away 3 and offline 5.
    EXPECT_EQ(engine->StatusMenuTicked(), 3);
    EXPECT_EQ(trayPicture(), engine->BuddyAwayImage.cacheKey());
    EXPECT_EQ(imgSys(), engine->AwayImage.cacheKey());

    // From Away, DND asks again; from DND, Away asks again; a repeat does not.
    windows.shown.clear();
    engine->mnuTrayDND_Click();
    // The second click comes while DND is already set. The single window expected below shows that
    // the reason is asked on a change only.
    engine->mnuTrayDND_Click();
    EXPECT_EQ(windows.shown, QStringList{"StatusForm(Set DND Message,Busy)"});
    EXPECT_EQ(caption(), "D N D");
    EXPECT_EQ(imgSys(), engine->DNDImage.cacheKey());

    windows.shown.clear();
    events->events.clear();
    engine->mnuTrayOffline_Click();
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    // This LOGOFF is looked for among the UDP lines, so it also fixes the way it travels.
    EXPECT_EQ(server.lines("UDP").filter("LOGOFF"), QStringList{"LOGOFF|ann@ex.net|||"});
    EXPECT_EQ(hostEvents(), QStringList{"MyStatusChanged(2,3)"});
    EXPECT_EQ(caption(), "Offline");
    expectNoLogOnFor(2.5);
}

// The reason is the text of the automatic reply. With replies off there is no use for it, but the
// server must still be told of the new state.
TEST_F(EngineOnlineTest, WithoutAutomaticRepliesNoReasonIsAsked) {
    engine->settings().EnableAutoResp = false;
    engine->GoAway();
    ASSERT_TRUE(server.waitForLine("MYSTATE"));
    EXPECT_TRUE(windows.shown.isEmpty());
}

// An offline set by the host counts as chosen: the flag is set, the keep-alive stops, and five
// minutes pass without a log-on. Only a later request for available lifts it.
TEST_F(EngineOnlineTest, HostOfflineHoldsUntilTheHostAsksAgain) {
    engine->ChangeMyStatus(OFFLINE);
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_EQ(hostEvents(), QStringList{"MyStatusChanged(0,3)"});
    EXPECT_TRUE(engine->session().UserChoseOffline);
    EXPECT_FALSE(keepAliveRunning());
    expectNoLogOnFor(5);

    // Available again: the link may log on again by itself once the connection drops.
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->ChangeMyStatus(AVAIL);
    // Waits for two LOGON lines in all, because the first is the one from the set-up. Waiting for
    // one would return at once.
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_FALSE(engine->session().UserChoseOffline);
    EXPECT_TRUE(keepAliveRunning());
}

TEST_F(EngineOnlineTest, TrayOfflineThenAvailableLetsTheLinkLogOnAgainByItself) {
    engine->mnuTrayOffline_Click();
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_TRUE(engine->session().UserChoseOffline);
    EXPECT_FALSE(keepAliveRunning());
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->mnuTrayAvailable_Click();
    // Shown before the server has answered; the status becomes available only when the LOGON is
    // accepted.
    EXPECT_EQ(caption(), "Log On");
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_FALSE(engine->session().UserChoseOffline);
    // A later drop that nobody asked for: the link keeps trying.
    engine->ZorReceiver_MyStatusChanged("AVAIL", "OFFLINE");
    EXPECT_TRUE(keepAliveRunning());
}

// While offline these requests are dropped, not queued: no line, no event, no change of status.
// They must not lift the chosen offline either, or the link would log on again unasked.
TEST_F(EngineOnlineTest, AwayAndDndWaitForTheLogOn) {
    engine->ChangeMyStatus(OFFLINE);
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    server.clearReceived();
    events->events.clear();
    engine->ChangeMyStatus(AWAY);
    engine->ChangeMyStatus(DND);
    engine->GoAway();
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_TRUE(hostEvents().isEmpty());
    EXPECT_EQ(engine->MyStatus(), OFFLINE);
    EXPECT_TRUE(engine->session().UserChoseOffline);
}

TEST_F(EngineOnlineTest, ALinkThatDroppedByItselfKeepsTryingToLogOn) {
    // Bob shows available, Cy waits for an authorisation.
    ASSERT_GE(engine->contacts().count(), 1);
    // The list from the log-on is replaced so that Bob is surely at index 0 and Cy at index 1.
    engine->contacts().clear();
    engine->contacts().append("bob@ex.net", "AVAIL|bob@ex.net|Bob|Lee|Bobby|False||True|True|n.wav|False|c.wav|||\n");
    engine->contacts().append("cy@ex.net", "AUTH|cy@ex.net|Cy||Cy|||||||||\n");
    // The link reports the offline without the member or the server asking: the keep-alive stays on.
    engine->ZorReceiver_MyStatusChanged("AVAIL", "OFFLINE");
    // Bob's first field becomes OFFLINE and his record is filled up with empty fields, 21
    // separators after the last value where there were 3. Cy's record keeps both its AUTH word and
    // its length, so a pending authorisation is not lost when the link drops.
    EXPECT_EQ(engine->contacts().at(0).record.text(),
              "OFFLINE|bob@ex.net|Bob|Lee|Bobby|False||True|True|n.wav|False|c.wav" + QString(18, '|') + "|||\n");
    EXPECT_EQ(engine->contacts().at(1).record.text(), "AUTH|cy@ex.net|Cy||Cy|||||||||\n");
    EXPECT_EQ(caption(), "Offline");
    EXPECT_TRUE(keepAliveRunning());
    EXPECT_EQ(hostEvents(), QStringList{"MyStatusChanged(0,3)"});
    // A word that is no presence changes nothing.
    events->events.clear();
    engine->ZorReceiver_MyStatusChanged("OFFLINE", "BUSY");
    EXPECT_TRUE(hostEvents().isEmpty());
}

// The host gets the line with its separators but without the line end. In the other direction the
// text is sent just as the host gave it.
TEST_F(EngineOnlineTest, CustomerServiceLinesPassThroughWhole) {
    server.sendTCP("CUSTSVC|GRP|x|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEvents().isEmpty(); }, 3000));
    EXPECT_EQ(hostEvents(), QStringList{"RcvdUNKN(CUSTSVC|GRP|x|||)"});
    engine->SendToServerTCP("CUSTSVC|ACK|||\n");
    ASSERT_TRUE(server.waitForLine("CUSTSVC"));
    EXPECT_EQ(server.linesOf("CUSTSVC"), QStringList{"CUSTSVC|ACK|||"});
}

// The capture reaches the host as a plain request to exit, without its two values, while the
// release keeps its number. The address report raises no host event and only updates the stored
// address.
TEST_F(EngineOnlineTest, CaptureAsksTheHostToEndAndReleaseIsPassedOn) {
    SKIP_WITHOUT("release event");
    engine->ZorReceiver_RcvdCaptureMe(5, "4000");
    engine->ZorReceiver_RcvdReleaseMe(7);
    engine->ZorReceiver_InitializeComplete("10.1.2.3");
    EXPECT_EQ(hostEvents(), (QStringList{"UserWantsToExit()", "RcvdReleaseMe(7)"}));
    EXPECT_EQ(engine->MyIPAddress(), "10.1.2.3");
    EXPECT_EQ(engine->session().MyIPAddress, "10.1.2.3");
}

TEST_F(EngineOnlineTest, PasswordChangeAnswers) {
    // The new password is noted before the request goes out, because an OK is accepted only while
    // a change is pending. The form is opened as well, so that its closing can be seen.
    engine->session().NewPassword = "pw9";
    windows.openStandIn(ZorXQENWindows::Kind::NewPasswordForm);
    engine->ZorSocketSend().ChangePassword("pw1", "pw9");
    ASSERT_TRUE(server.waitForLine("CHNGPSWD"));
    EXPECT_EQ(server.linesOf("CHNGPSWD"), QStringList{"CHNGPSWD|ann@ex.net|pw1|pw9|||"});
    server.sendTCP("CHNGPSWD|OK|pw9|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));
    EXPECT_EQ(windows.shown,
              (QStringList{"MsgBox(OK,Password Change Successful,Your Password was Successfully changed)",
                           "CloseNewPasswordForm"}));
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw9");
    EXPECT_EQ(engine->settings().SUPswd, "pw9");
    EXPECT_TRUE(engine->session().NewPassword.isEmpty());

    const struct {
        QString line;
        QString box;
    } refusals[] = {
        {"CHNGPSWD|NOMATCH_OLDPASSWORD|x|||\n",
         "MsgBox(OK,Problem with Password Change,Your Old Password is Not Correct\rYour Password was not Changed)"},
        {"CHNGPSWD|NOMATCH_EMAIL|x|||\n",
         "MsgBox(OK,Problem with Password Change,Cant Locate your Email Address in System Database\rYour Password "
         "was not Changed)"},
    };
    EXPECT_FALSE(windows.IsOpen(ZorXQENWindows::Kind::NewPasswordForm));
    for (const auto& r : refusals) {
        windows.shown.clear();
        // Set again in each pass, since every answer, a refusal too, clears the pending password.
        engine->session().NewPassword = r.line.contains("NOMATCH") ? "pw10" : "";
        server.sendTCP(r.line);
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.isEmpty(); }, 3000));
        EXPECT_EQ(windows.shown, QStringList{r.box});
        // A refusal leaves the password of the last successful change in the store.
        EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw9");
        EXPECT_TRUE(engine->session().NewPassword.isEmpty());
    }
    // An answer nobody asked for: no box, and nothing stored.
    windows.shown.clear();
    // Nothing is pending now, so this OK must have no effect. The marker line behind it shows when
    // it has been handled, so the empty window list is not just a matter of checking too early.
    server.sendTCP("CHNGPSWD|OK|evil|||\nCUSTSVC|MARK|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdUNKN").isEmpty(); }, 3000));
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw9");
}
