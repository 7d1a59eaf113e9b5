// The ICQ bridge's events on their way to the engine: only the first edition's link has the bridge.
#include <QTimer>

#include "IcqFakeServer.h"
#include "ReceivedLinesFixture.h"
#include "ZorICQBridge.h"

TEST_F(ReceivedLinesTest, IcqEventsReachTheEngineAsIcqContacts) {
    // Raised by the ICQ control itself, so the bridge's wiring is on the way.
    ZorICQ& icq = static_cast<ZorICQBridge&>(*frm().ZorICQ1).control();
    emit icq.BuddyStatusChanged("4242", 2);
    emit icq.BuddyStatusChanged("4242", 7);
    emit icq.RcvdMessageFromAnonymous("999", "07/04/26", "15:07", "hello", "", "[ICQ] 999");
    emit icq.UnableToLogIn();
    emit icq.LogInError();
    emit icq.RcvdEmailSearchResults(true, "q@x.org", "555", "Qn", "Qf", "Ql");
    EXPECT_EQ(events.events, (QStringList{
                                 "BuddyStatusChanged([ICQ] 4242,OFFLINE,DND,ICQ)",
                                 "RcvdMessageFromBuddy([ICQ] 999,,,07/04/26,15:07,hello,,[ICQ] 999)",
                                 "LoggedINOtherNet(ICQ,False)",
                                 "LogInError(ICQ)",
                                 "RcvdLookUpResults(False,1,[[q@x.org,Qf,Ql,Qn,[ICQ] 555,,,,]])",
                             }));
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Msgs", "MSG_1"), "FROM|[ICQ] 999|7/04/2026|3:07 p|hello|[ICQ] 999|||\n");
}

TEST_F(ReceivedLinesTest, LoggedOnToIcqItsContactsReachTheEngine) {
    zortest::IcqFakeServer icqServer;
    saveSetting("ICQLogOnHost", icqServer.host());
    saveSetting("ICQLogOnPort", QString::number(icqServer.port()));
    ZorICQ& icq = static_cast<ZorICQBridge&>(*frm().ZorICQ1).control();
    // The log-on pauses a second before sending the contact list: move the clock instead of waiting.
    QObject::connect(&icq, &ZorICQ::SentHexStringToServer, [](QString& t) {
        if (t.mid(4, 4) == "2805") QTimer::singleShot(0, [] { platform::clock().advance(1000); });
    });
    events.events.clear();
    link.LogOnOtherNet("ICQ", "4000", "icq-secret");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !events.eventsNamed("LoggedINOtherNet").isEmpty(); }, 5000));
    EXPECT_EQ(events.eventsNamed("LoggedINOtherNet"), QStringList{"LoggedINOtherNet(ICQ,True)"});

    events.events.clear();
    icqServer.send(0x006E, zortest::IcqFakeServer::online(5000, "192.0.2.7", 3456, 0x0000));
    icqServer.send(0x00DC, zortest::IcqFakeServer::message(5000, 2026, 7, 4, 9, 5, 1, "hello from icq"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return events.events.size() >= 2; }, 3000));
    EXPECT_EQ(events.events[0], "BuddyStatusChanged([ICQ] 5000,OFFLINE,AVAIL,ICQ)");
    EXPECT_TRUE(events.events[1].startsWith("RcvdMessageFromBuddy([ICQ] 5000,,,")) << events.events[1].toStdString();
    EXPECT_TRUE(events.events[1].contains("hello from icq"));
    // The password reached the bridge's protected store, not its settings in the clear.
    EXPECT_FALSE(platform::settings().allKeys("ZorICQ", "ICQ").contains({"MyPassword", "icq-secret"}));
}
