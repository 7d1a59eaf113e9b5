/*
 * Tests the ICQ bridge from both sides. The null bridge has to turn down log-ons and messages
 * while still raising the matching events, which a counting handler collects. The server link,
 * given a bridge that claims to be logged on, has to pass on the member's own status changes in
 * ICQ's numbers.
 */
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

// Counts the events a bridge raises.
class CountingEvents : public IcqBridgeEvents {
public:
    // The two events the null bridge should raise have counters of their own. The rest share one,
    // so a single check for 0 rules them all out.
    int unable = 0, loggedOff = 0, other = 0;
    void ZorICQ1_BuddyStatusChanged(const QString&, long) override { ++other; }
    void ZorICQ1_RcvdMessageFromBuddy(const QString&, const QString&, const QString&, const QString&, const QString&,
                                      const QString&) override {
        ++other;
    }
    void ZorICQ1_RcvdEmailSearchResults(bool, const QString&, const QString&, const QString&, const QString&,
                                        const QString&) override {
        ++other;
    }
    void ZorICQ1_UnableToLogIn() override { ++unable; }
    void ZorICQ1_LogInError() override { ++other; }
    void ZorICQ1_LoggedIN() override { ++other; }
    void ZorICQ1_LoggedOFF() override { ++loggedOff; }
    void ZorICQ1_RcvdMyRequestToAddWasAccepted(const QString&, const QString&, const QString&, const QString&,
                                               const QString&, const QString&, const QString&) override {
        ++other;
    }
};

TEST(NullIcqBridge, RefusesToLogOnAndKeepsNoPassword) {
    NullIcqBridge bridge;
    bridge.LogOnICQ();   // no handler set: the event goes nowhere
    CountingEvents events;
    bridge.setEvents(&events);
    int& unable = events.unable;
    bridge.setMyUIN("12345");
    bridge.setMyPassword("secret");
    bridge.LogOnICQ();
    // The first LogOnICQ() came before the handler was set, so just the second is counted.
    EXPECT_EQ(unable, 1);
    EXPECT_FALSE(bridge.IsLoggedOn());
    EXPECT_FALSE(bridge.SendMessageToBuddy("1", "hi", ""));
    EXPECT_EQ(bridge.MyUIN(), "12345");
    bridge.LogOffICQ();
    // Logging off reports itself even though no log-on ever succeeded.
    EXPECT_EQ(events.loggedOff, 1);
    EXPECT_EQ(events.other, 0);
}

TEST_F(ServerLinkTest, OwnStatusChangesReachALoggedOnIcqBridge) {
    FIRST_EDITION_ONLY();
    initialize();
    auto* bridge = new LoggedOnBridge;
    // The form owns the bridge from here on, and the raw pointer is used to read the record at the
    // end. It is in place before logOn(), so a status sent during the log-on would be recorded
    // too.
    frm().ZorICQ1.reset(bridge);
    logOn();
    link.setMyStatus(AWAY);
    link.setMyStatus(DND);
    link.setMyStatus(AVAIL);
    link.setMyStatus(OFFLINE);
    // AWAY becomes 1, DND 2, AVAIL 0 and OFFLINE 3. Exactly four entries also means that logOn()
    // added none and no change was sent twice.
    EXPECT_EQ(bridge->statuses, (QList<long>{1, 2, 0, 3}));
}
