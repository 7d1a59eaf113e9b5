#pragma once
#include "IcqFakeServer.h"
#include "MessageFixture.h"

// Alice on the fake server, her ICQ log-on stored and kept for the start, the ICQ side a scripted ICQ server.
class IcqMessageTest : public MessageTest {
protected:
    zortest::IcqFakeServer icqServer;

    void SetUp() override {
        MessageTest::SetUp();
        save("ICQLogOnHost", icqServer.host());
        save("ICQLogOnPort", QString::number(icqServer.port()));
        store().save("ZorXKLD", "OtherNets", "ICQUserID", "4000");
        store().saveSecret("ZorXKLD", "OtherNets", "ICQPass", "icq-secret");
        store().save("ZorXKLD", "OtherNets", "ICQLOASU", "true");
        engine->setOtherNETS("ICQ");
    }

    // The ICQ log-on answered: the bridge sends the contact list a second after the reply, on the clock.
    void icqLogInAnswered() {
        ASSERT_TRUE(icqServer.waitForCommand(0x03E8));
        ASSERT_TRUE(icqServer.waitForCommand(0x0528));
        platform::clock().advance(1000);
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdLoginResultsOtherNet").isEmpty(); },
                                            3000));
    }
};
