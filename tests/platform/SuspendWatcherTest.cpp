#include <gtest/gtest.h>

#include <QDBusPendingCallWatcher>
#include <QUdpSocket>
#include <memory>

#include "Login1StandIn.h"
#include "MissingPackage.h"
#include "PrivateSystemBus.h"
#include "TestWait.h"
#include "ZorSockDLL/ServerLinkFixture.h"
#include "platform/Clock.h"
#include "platform/SuspendWatcher.h"
#include "platform/SysInfo.h"

namespace {

// Collects what Qt says (warnings and worse) while it lives.
class QtMessages {
public:
    QtMessages() {
        said().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) said() << text;
        });
    }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    static QStringList& said() {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler previous_;
};

// The watcher has its answer to the inhibitor it asked for (or asked for none).
bool answered(const platform::SuspendWatcher& w) {
    return zortest::waitFor([&] { return w.findChildren<QDBusPendingCallWatcher*>().isEmpty(); });
}

// Counts each SysInfo's power events.
struct PowerEvents {
    explicit PowerEvents(platform::SysInfo& s) {
        QObject::connect(&s, &platform::SysInfo::PowerSuspend, &s, [this] { ++count; });
    }
    int count = 0;
};

}  // namespace

// A private bus with a stand-in logind on it.
class SuspendWatcherTest : public ::testing::Test {
protected:
    zortest::PrivateSystemBus bus;
    std::unique_ptr<Login1StandIn> login1;

    void SetUp() override {
        if (!zortest::PrivateSystemBus::available()) return zortest::missingPackage("dbus-daemon", "dbus-daemon");
        ASSERT_TRUE(bus.start());
        login1 = std::make_unique<Login1StandIn>(bus.address());
        ASSERT_TRUE(login1->isOnTheBus());
    }
    bool holdsOneInhibitor(int takenSoFar) {
        return zortest::waitFor([&] { return login1->inhibitors().size() == takenSoFar; }) &&
               login1->openInhibitors() == 1;
    }
};

TEST_F(SuspendWatcherTest, HoldsOneDelayInhibitorAndRaisesThePowerEventOnEveryLiveSysInfo) {
    platform::SuspendWatcher watcher;
    ASSERT_TRUE(holdsOneInhibitor(1));
    const Login1StandIn::Inhibitor taken = login1->inhibitors().first();
    EXPECT_EQ(taken.what, "sleep");
    EXPECT_EQ(taken.mode, "delay");
    EXPECT_FALSE(taken.who.isEmpty());

    platform::SysInfo first, second;
    PowerEvents onFirst(first), onSecond(second);
    auto gone = std::make_unique<platform::SysInfo>();
    gone.reset();

    // Another client of the bus saying it is not logind: not heard.
    Login1StandIn impostor(bus.address(), "impostor", false);
    impostor.SayPrepareForSleep(true);
    login1->SayPrepareForSleep(true);
    ASSERT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 0; }));
    EXPECT_EQ(onFirst.count, 1);
    EXPECT_EQ(onSecond.count, 1);

    // Awake again: a new inhibitor for the next sleep, and no event.
    login1->SayPrepareForSleep(false);
    ASSERT_TRUE(holdsOneInhibitor(2));
    EXPECT_EQ(onFirst.count, 1);
    EXPECT_EQ(onSecond.count, 1);
}

TEST_F(SuspendWatcherTest, LetsGoOfItsInhibitorWhenItEnds) {
    {
        platform::SuspendWatcher watcher;
        ASSERT_TRUE(holdsOneInhibitor(1));
    }
    EXPECT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 0; }));
}

TEST_F(SuspendWatcherTest, ARefusedInhibitorStillLetsTheEventThrough) {
    login1->refuse = true;
    QtMessages messages;
    platform::SuspendWatcher watcher;
    platform::SysInfo info;
    PowerEvents events(info);
    ASSERT_TRUE(answered(watcher));
    login1->SayPrepareForSleep(true);
    EXPECT_TRUE(zortest::waitFor([&] { return events.count == 1; }));
    EXPECT_EQ(login1->openInhibitors(), 0);
    EXPECT_EQ(messages.said(), QStringList());
}

TEST(SuspendWatcherAlone, WithoutABusOrLogindNothingHappensAndNothingIsSaid) {
    if (!zortest::PrivateSystemBus::available()) return zortest::missingPackage("dbus-daemon", "dbus-daemon");
    for (bool busRuns : {false, true}) {
        SCOPED_TRACE(busRuns ? "a bus without logind" : "no bus");
        zortest::PrivateSystemBus bus;
        if (busRuns) {
            ASSERT_TRUE(bus.start());
        }
        QtMessages messages;
        platform::SysInfo info;
        PowerEvents events(info);
        {
            platform::SuspendWatcher watcher;
            ASSERT_TRUE(answered(watcher));
        }
        EXPECT_EQ(events.count, 0);
        EXPECT_EQ(messages.said(), QStringList());
    }
}

// The server link, logged on to the fake server, as the machine goes to sleep and wakes.
class SuspendLinkTest : public ServerLinkTest {
protected:
    zortest::PrivateSystemBus bus;
    std::unique_ptr<Login1StandIn> login1;

    void SetUp() override {
        ServerLinkTest::SetUp();
        if (!zortest::PrivateSystemBus::available()) return zortest::missingPackage("dbus-daemon", "dbus-daemon");
        ASSERT_TRUE(bus.start());
        login1 = std::make_unique<Login1StandIn>(bus.address());
        ASSERT_TRUE(login1->isOnTheBus());
    }
};

TEST_F(SuspendLinkTest, LogsOffBeforeTheSleepAndOnAgainThirtySecondsAfterWaking) {
    initialize();
    logOn();
    platform::SuspendWatcher watcher;
    ASSERT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 1; }));

    // Where the fake stands the moment the inhibitor is let go: the LOGOFF read, or waiting in its socket.
    auto* udp = server.findChild<QUdpSocket*>();
    ASSERT_NE(udp, nullptr);
    bool logOffBeforeLetGo = false;
    login1->letGo = [&] { logOffBeforeLetGo = !server.linesOf("LOGOFF").isEmpty() || udp->hasPendingDatagrams(); };
    login1->SayPrepareForSleep(true);
    ASSERT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 0; }));
    EXPECT_TRUE(logOffBeforeLetGo);
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_FALSE(link.LoggedOn());

    server.answer("LOGON", "LOGON|OK|again|||\n");
    login1->SayPrepareForSleep(false);
    ASSERT_TRUE(zortest::waitFor([&] { return login1->openInhibitors() == 1; }));
    // The log-on comes back 30 s after the sleep began (the clock runs on meanwhile, so it is moved to just before).
    ASSERT_TRUE(frm().tmrLogMeBackOn.isActive());
    EXPECT_EQ(frm().tmrLogMeBackOn.interval(), 30000);
    platform::clock().advance(frm().tmrLogMeBackOn.remainingTime() - 1);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
    platform::clock().advance(1);
    ASSERT_TRUE(server.waitForLine("LOGON", 3000, 2));
    EXPECT_TRUE(zortest::waitFor([&] { return link.LoggedOn(); }));
}
