/*
 * Sends answer lines to a running engine through the test server, then compares the host events,
 * the windows shown and the stored settings with what they should be. An ignored line leaves
 * nothing to wait for, so a marker line goes out behind the lines under test, and the checks run
 * once the marker has come back as a host event. The first test has no question open. The other
 * two open one, send several answers in one write and expect only the first to act.
 */
#include "EngineFixture.h"

// Answers to questions the member never asked: a registration or password answer acts only while its
// question is pending, and only once.
class UnaskedAnswersTest : public EngineTest {
protected:
    // Compared before and after, so a write to any key under Settings shows up, not only to the
    // keys a test names.
    QList<QPair<QString, QString>> storedSettings() const { return store().allKeys("ZorXKLD", "Settings"); }

    // Sends a marker line behind what was sent, and waits until the engine has handled it: every line
    // before it has been handled too.
    void handledSoFar(bool byDatagram = false) {
        // Counted before sending, because an earlier marker may still be in the events: on a
        // second call, waiting for a non-empty list would end at once.
        const int before = hostEventsNamed("RcvdUNKN").size();
        // The marker must go the same way as the lines before it. Order holds within one TCP
        // connection, not between TCP and UDP.
        if (byDatagram)
            server.sendUDP("CUSTSVC|MARK|||\n", "127.0.0.1", linkUDPPort());
        else
            server.sendTCP("CUSTSVC|MARK|||\n");
        ASSERT_TRUE(platform::DoEventsUntil([&] { return hostEventsNamed("RcvdUNKN").size() > before; }, 10000));
    }
    static int linkUDPPort() { return ZorSockLink::instance().window()->UDPPort1.LocalPort(); }

    void registerNeo() {
        engine->RegisterMe("neo@ex.net", "Neo", "pw2", "Nia", "Obi", true, false, "Town", "ST", "US", "12345", "30",
                           ZorEngine::M, "555", "http://n", "hi");
    }
};

TEST_F(UnaskedAnswersTest, ManyAnswersWithNothingPendingOpenNothingAndStoreNothing) {
    registeredAnn();
    startAndLogOn();
    const struct {
        QString line;
    } cases[] = {{"REG|OK|Welcome|||\n"}, {"REG|FAILED|x|||\n"}, {"CHNGPSWD|OK|pw2|||\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto before = storedSettings();
        windows.shown.clear();
        events->events.clear();
        // If even one of the two thousand copies acted, it would leave a window, an event or a
        // changed setting.
        server.sendTCP(c.line.repeated(2000));
        handledSoFar();
        EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.size();
        EXPECT_TRUE(hostEventsNamed("RcvdRegisterResponse").isEmpty());
        EXPECT_EQ(storedSettings(), before);
        // The password line carries pw2 and Ann has pw1, so a change taken by mistake would show
        // here, in the store or in the running settings.
        EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw1");
        EXPECT_EQ(engine->settings().SUPswd, "pw1");
        EXPECT_EQ(engine->MyStatus(), AVAIL);
        EXPECT_EQ(caption(), "Available");
    }
}

TEST_F(UnaskedAnswersTest, APendingRegistrationTakesItsFirstAnswerFromTheServersConnectionOnce) {
    start();
    ASSERT_EQ(caption(), "Register");
    registerNeo();
    ASSERT_TRUE(server.waitForLine("REGNEW"));
    ASSERT_TRUE(engine->session().RegisterPending);
    events->events.clear();

    // A datagram from the server's own port is no answer: the registration is still waiting.
    server.sendUDP("REG|OK|Welcome|||\n", "127.0.0.1", linkUDPPort());
    handledSoFar(true);
    EXPECT_TRUE(hostEventsNamed("RcvdRegisterResponse").isEmpty());
    EXPECT_TRUE(engine->session().RegisterPending);
    EXPECT_NE(setting("Registered"), "True");

    // Only the first line finds the question open. FAILED and the second OK come after it is
    // closed, so there is one event, one window, and Registered stays True.
    server.sendTCP("REG|OK|Welcome|||\nREG|FAILED|x|||\nREG|OK|again|||\n");
    handledSoFar();
    EXPECT_EQ(hostEventsNamed("RcvdRegisterResponse"), QStringList{"RcvdRegisterResponse(0,3)"});
    EXPECT_EQ(windows.shown.filter("REGISTRATION").size(), 1);
    EXPECT_FALSE(engine->session().RegisterPending);
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_EQ(setting("Email Address"), "neo@ex.net");
}

TEST_F(UnaskedAnswersTest, APasswordChangeTakesItsFirstAnswerOnce) {
    registeredAnn();
    startAndLogOn();
    engine->session().NewPassword = "pw9";
    engine->ZorSocketSend().ChangePassword("pw1", "pw9");
    ASSERT_TRUE(server.waitForLine("CHNGPSWD"));
    windows.shown.clear();
    // The refusal is the first answer and closes the question, so the OK behind it must not put
    // pw9 in place of pw1.
    server.sendTCP("CHNGPSWD|NOMATCH_OLDPASSWORD|pw1|||\nCHNGPSWD|OK|pw9|||\n");
    handledSoFar();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Problem with Password Change,Your Old Password is Not "
                                         "Correct\rYour Password was not Changed)"});
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw1");
    EXPECT_EQ(engine->settings().SUPswd, "pw1");
}
