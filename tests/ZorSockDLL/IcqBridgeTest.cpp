#include "IcqBridge.h"
#include "ServerLinkFixture.h"

namespace {
// A bridge that is logged on to ICQ and records the statuses it is given.
class LoggedOnBridge : public NullIcqBridge {
public:
    QList<long> statuses;
    bool IsLoggedOn() const override { return true; }
    void SetMyStatus(long status) override { statuses << status; }
};
}  // namespace

TEST(NullIcqBridge, RefusesToLogOnAndKeepsNoPassword) {
    NullIcqBridge bridge;
    int unable = 0;
    QObject::connect(&bridge, &IcqBridge::UnableToLogIn, [&] { ++unable; });
    bridge.setMyUIN("12345");
    bridge.setMyPassword("secret");
    bridge.LogOnICQ();
    EXPECT_EQ(unable, 1);
    EXPECT_FALSE(bridge.IsLoggedOn());
    EXPECT_FALSE(bridge.SendMessageToBuddy("1", "hi", ""));
    EXPECT_EQ(bridge.MyUIN(), "12345");
}

TEST_F(ServerLinkTest, OwnStatusChangesReachALoggedOnIcqBridge) {
    FIRST_EDITION_ONLY();
    initialize();
    auto* bridge = new LoggedOnBridge;
    frm().ZorICQ1.reset(bridge);
    logOn();
    link.setMyStatus(AWAY);
    link.setMyStatus(DND);
    link.setMyStatus(AVAIL);
    link.setMyStatus(OFFLINE);
    EXPECT_EQ(bridge->statuses, (QList<long>{1, 2, 0, 3}));
}
