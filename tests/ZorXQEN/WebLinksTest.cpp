// The server's request to open a page, invitations and the windows asked for by the host.
#include "EditionSkip.h"
#include "EngineFixture.h"
#include "modZorSock.h"
#include "platform/Shell.h"

// Alice logged on; the pages the engine would open are recorded, not opened.
class WebLinksTest : public EngineTest {
protected:
    QStringList openedPages;
    void SetUp() override {
        EngineTest::SetUp();
        registeredAlice();
        platform::setOpenURLHook([this](const QString& a) { openedPages << a; });
    }
    void TearDown() override {
        platform::setOpenURLHook(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(WebLinksTest, APushedPageOpensOnlyForTheMembersOwnPassword) {
    startAndLogOn();
    // The right request comes last: once it has opened, the ones before it have been read.
    for (const char* line : {"GOTOURL|http://x.test/wrong|px|||", "GOTOURL|http://x.test/empty||||",
                             "GOTOURL|http://x.test/case|PW|||", "GOTOURL|http://x.test/right|pw|||"})
        server.sendTCP(QString(line) + "\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !openedPages.isEmpty(); }, 3000));
    EXPECT_EQ(openedPages, QStringList{"http://x.test/right"});
}

TEST_F(WebLinksTest, AnEmptyPasswordOpensNothingEvenWithNoneStored) {
    engine->settings().SUPswd.clear();
    engine->ZorReceiver_RcvdGoToURL("http://x.test/p", "");
    EXPECT_TRUE(openedPages.isEmpty());
    engine->settings().SUPswd = "pw";
    engine->ZorReceiver_RcvdGoToURL("http://x.test/p", "pw");
    EXPECT_EQ(openedPages, QStringList{"http://x.test/p"});
}

TEST_F(WebLinksTest, AnInvitationGoesToTheServerWithTheNote) {
    startAndLogOn();
    engine->SendInvitationEmail("carol@y.test", "join us");
    ASSERT_TRUE(server.waitForLine("SENDEMAIL"));
    const QStringList f = server.linesOf("SENDEMAIL").first().split('|');
    ASSERT_GE(f.size(), 6);
    EXPECT_EQ(f[1], "carol@y.test");
    EXPECT_EQ(f[2], "alice@x.test");
    EXPECT_EQ(f[5], "join us");
}

TEST_F(WebLinksTest, TheHostsWindowRequestsReachTheWindows) {
    SKIP_WITHOUT("remind-me window");
    engine->ShowInviteForm();
    engine->ShowPersonalProfileInputs();
    engine->imgRemindMe_Click();
    EXPECT_EQ(windows.shown, QStringList({"SendInviteForm", "PersonalProfileInputs", "frmRemindMe"}));
}
