#include "HostFixture.h"
#include "Login1StandIn.h"
#include "MissingPackage.h"
#include "PrivateSystemBus.h"
#include "TestWait.h"

namespace {

// A private system bus with a stand-in logind on it, which the host's suspend watcher finds.
class PowerTest : public HostTest {
protected:
    zortest::PrivateSystemBus bus;
    std::unique_ptr<Login1StandIn> login1;

    void SetUp() override {
        HostTest::SetUp();
        if (!zortest::PrivateSystemBus::available()) return zortest::missingPackage("dbus-daemon", "dbus-daemon");
        ASSERT_TRUE(bus.start());
        login1 = std::make_unique<Login1StandIn>(bus.address());
        ASSERT_TRUE(login1->isOnTheBus());
    }
    void TearDown() override {
        // The window is taken down first, while the service it talks to is still there.
        HostTest::TearDown();
        login1.reset();
    }
};

TEST_F(PowerTest, ALoggedOnHostSaysGoodbyeBeforeTheMachineSleeps) {
    for (HostEdition::Kind kind : {HostEdition::Web, HostEdition::Care, HostEdition::Plain}) {
        SCOPED_TRACE(kind);
        // A LOGOFF left from the edition before would satisfy the wait below at once.
        server.clearReceived();
        startLoggedOn(kind);
        // The inhibitor must be held before the sleep is announced, or nothing would delay it.
        ASSERT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 1; }));
        EXPECT_TRUE(server.linesOf("LOGOFF").isEmpty());
        login1->SayPrepareForSleep(true);
        EXPECT_TRUE(server.waitForLine("LOGOFF"));
        // The sleep waits no longer than the goodbye.
        EXPECT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 0; }));
        login1->SayPrepareForSleep(false);
        forget();
        server.dropConnections();
    }
}

}  // namespace
