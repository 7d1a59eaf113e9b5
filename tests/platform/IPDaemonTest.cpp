#include <gtest/gtest.h>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/IPDaemon.h"
#include "platform/Wait.h"

using platform::IPDaemon;

class IPDaemonTest : public ::testing::Test {
protected:
    IPDaemon daemon;
    QStringList events;

    void SetUp() override {
        QObject::connect(&daemon, &IPDaemon::ConnectionOpened, [this](int c) { events << QString("open %1").arg(c); });
        QObject::connect(&daemon, &IPDaemon::ConnectionClosed, [this](int c) { events << QString("closed %1").arg(c); });
        QObject::connect(&daemon, &IPDaemon::DataReceived, [this](int c, const QByteArray& d) {
            events << QString("data %1 %2").arg(c).arg(QString::fromLatin1(d));
        });
        daemon.setEnabled(true);
        daemon.setLocalPort(0);
        daemon.setListening(true);
    }

    std::unique_ptr<QTcpSocket> connectClient() {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, quint16(daemon.LocalPort()));
        const qsizetype before = events.size();
        platform::DoEventsUntil([&] { return events.size() > before; }, 3000);
        return s;
    }

    bool waitFor(const QString& event) {
        return platform::DoEventsUntil([&] { return events.contains(event); }, 3000);
    }
};

TEST_F(IPDaemonTest, ConnectionsGetTheLowestFreeIdentifier) {
    ASSERT_TRUE(daemon.Listening());
    ASSERT_NE(daemon.LocalPort(), 0);
    auto a = connectClient();
    auto b = connectClient();
    EXPECT_EQ(events, QStringList({"open 1", "open 2"}));
    EXPECT_TRUE(daemon.Connected(1));
    EXPECT_EQ(daemon.RemoteHost(2), "127.0.0.1");

    b->write("hello");
    ASSERT_TRUE(waitFor("data 2 hello"));
    ASSERT_TRUE(daemon.Send(1, "back"));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return a->bytesAvailable() >= 4; }, 3000));
    EXPECT_EQ(a->readAll(), "back");

    a->disconnectFromHost();
    ASSERT_TRUE(waitFor("closed 1"));
    EXPECT_FALSE(daemon.Connected(1));
    EXPECT_FALSE(daemon.Send(1, "x"));
    auto c = connectClient();
    EXPECT_EQ(events.last(), "open 1");
}

TEST_F(IPDaemonTest, SwitchedOffItClosesEveryConnectionAndStopsListening) {
    auto a = connectClient();
    auto b = connectClient();
    events.clear();
    daemon.setEnabled(false);
    EXPECT_EQ(events, QStringList({"closed 1", "closed 2"}));
    EXPECT_FALSE(daemon.Listening());
    EXPECT_FALSE(daemon.Connected(1));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return a->state() == QAbstractSocket::UnconnectedState; }, 3000));

    daemon.setListening(true);   // only while enabled
    EXPECT_FALSE(daemon.Listening());
}

TEST_F(IPDaemonTest, TurnsDownRequestsPastTheCapUntilOneIsFreed) {
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < IPDaemon::MaxConnections; ++i) clients.push_back(connectClient());
    ASSERT_EQ(events.size(), IPDaemon::MaxConnections);
    EXPECT_EQ(events.last(), QString("open %1").arg(IPDaemon::MaxConnections));

    // The next one is closed at once and gets no identifier.
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, quint16(daemon.LocalPort()));
    EXPECT_TRUE(platform::DoEventsUntil([&] { return refused.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_EQ(events.size(), IPDaemon::MaxConnections);
    EXPECT_FALSE(daemon.Connected(IPDaemon::MaxConnections + 1));

    // One leaves: its identifier goes to the next, and the others still carry data.
    clients[9]->disconnectFromHost();
    ASSERT_TRUE(waitFor("closed 10"));
    auto next = connectClient();
    EXPECT_EQ(events.last(), "open 10");
    next->write("in");
    EXPECT_TRUE(waitFor("data 10 in"));
    clients[63]->write("last");
    EXPECT_TRUE(waitFor("data 64 last"));
}

// The idle check runs once a minute from the first connection on; the clock moves and the checks
// fire. A connection is closed by the first check that finds it silent for five minutes.
constexpr qint64 kCheckMs = 60000;

TEST_F(IPDaemonTest, ClosesAConnectionSilentForFiveMinutes) {
    EXPECT_FALSE(daemon.tmrIdle.isActive());   // nothing to watch yet
    auto a = connectClient();
    ASSERT_EQ(events, QStringList({"open 1"}));
    ASSERT_TRUE(daemon.tmrIdle.isActive());
    EXPECT_EQ(daemon.tmrIdle.interval(), kCheckMs);

    platform::clock().advance(daemon.tmrIdle.remainingTime());   // the first check, a minute after it opened
    platform::clock().advance(IPDaemon::IdleMs - kCheckMs - 1);
    EXPECT_TRUE(daemon.Connected(1));
    platform::clock().advance(1);
    EXPECT_EQ(events, QStringList({"open 1", "closed 1"}));
    EXPECT_FALSE(daemon.Connected(1));
    EXPECT_FALSE(daemon.tmrIdle.isActive());
    EXPECT_TRUE(platform::DoEventsUntil([&] { return a->state() == QAbstractSocket::UnconnectedState; }, 3000));
}

TEST_F(IPDaemonTest, DataRestartsTheIdleTimeOfItsConnectionOnly) {
    auto a = connectClient();
    auto b = connectClient();
    platform::clock().advance(daemon.tmrIdle.remainingTime());
    platform::clock().advance(3 * kCheckMs);   // four minutes
    b->write("still here");
    ASSERT_TRUE(waitFor("data 2 still here"));

    platform::clock().advance(daemon.tmrIdle.remainingTime());   // five minutes since a opened
    EXPECT_EQ(events.last(), "closed 1");
    EXPECT_TRUE(daemon.Connected(2));

    // b's data came just after the fourth check: the eighth still finds it under five minutes silent,
    // the tenth at the latest closes it.
    platform::clock().advance(3 * kCheckMs);
    EXPECT_TRUE(daemon.Connected(2));
    platform::clock().advance(2 * kCheckMs);
    EXPECT_EQ(events.last(), "closed 2");
    EXPECT_FALSE(daemon.Connected(2));
    EXPECT_FALSE(daemon.tmrIdle.isActive());
}
