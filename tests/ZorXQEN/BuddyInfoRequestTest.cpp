// Which additions ask the server for the contact's information, through the real link to a scripted server.
#include "../ZorSockDLL/ServerLinkFixture.h"

#include "FakeXQENWindows.h"
#include "ZorEngine.h"

class BuddyInfoRequestTest : public ServerLinkTest {
protected:
    QStringList infoAskedFor() const {
        QStringList out;
        for (const QString& line : server.linesOf("BUDDYINFO")) out << fields(line).value(1);
        return out;
    }
    FakeXQENWindows engineWindows;
};

TEST_F(BuddyInfoRequestTest, NewContactsAndUpdatesOfOwnNetworkContactsAskForInformation) {
    initialize();
    logOn();
    server.clearReceived();
    ZorEngine engine;
    engine.setWindows(&engineWindows);
    engine.AddBuddy("OFFLINE", "new@x.org", "N", "", "");
    engine.AddBuddy("AUTH", "wait@x.org", "W", "", "");          // a waiting contact too
    engine.AddBuddy("AUTH", "NEW@x.org", "N", "", "");           // no step back to waiting: nothing
    engine.AddBuddy("AVAIL", "icq@x.org", "I", "", "", false, "ICQ");   // another network: nothing
    engine.AddBuddy("AUTH", "wait@x.org", "W", "", "");          // an update to waiting: nothing
    engine.AddBuddy("AVAIL", "New@X.org", "N", "", "");          // an update: asked again
    ASSERT_TRUE(server.waitForLine("BUDDYINFO", 3000, 3));
    engine.AddBuddy("OFFLINE", "last@x.org", "L", "", "");
    ASSERT_TRUE(server.waitForLine("BUDDYINFO", 3000, 4));
    EXPECT_EQ(infoAskedFor(), (QStringList{"new@x.org", "wait@x.org", "New@X.org", "last@x.org"}));
    EXPECT_EQ(engine.contacts().count(), 4);
}
