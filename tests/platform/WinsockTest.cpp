/*
 * Drives the TCP and UDP socket wrapper, its indexed array and its lingering close over real
 * loopback connections. The WinsockDaemon fixture listens on element 0 and normally accepts each
 * request on a new element, while WinsockLinger holds the far end of a connection whose owner is
 * destroyed. Events are raised only while a wait runs the event loop, so the steps wait for one
 * result before they start the next. Several tests close, unload or reconnect during a handler,
 * then check through QPointer that the old socket outlives that handler and is freed afterwards.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>
#include <memory>

#include "support/ClosedPort.h"
#include "support/FakeServer.h"
#include "support/TestWait.h"
#include "platform/LingeringClose.h"
#include "platform/Wait.h"
#include "platform/Winsock.h"

using platform::Winsock;
using platform::WinsockArray;

namespace {

using zortest::closedPort;
using zortest::waitFor;

// Sets only the destination. TCP uses it at the next Connect, UDP at the next send, so a bound UDP
// socket can be aimed anew between two sends.
void aim(Winsock& w, const QString& host, int port) {
    w.setRemoteHost(host);
    w.setRemotePort(port);
}

// Returns false if Connect is refused or the connection does not come up in time. The wait runs
// events, so a listener in the same test can handle the request meanwhile, but the other end need
// not have accepted yet when this returns.
bool connectTo(Winsock& w, int port) {
    aim(w, "127.0.0.1", port);
    return w.Connect() && waitFor([&] { return w.State() == Winsock::sckConnected; });
}

// The listener as the server link sets it up: element 0 listens, every request is accepted on a
// new element, and what arrives on the elements is collected with its index.
class WinsockDaemon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(daemon.Load(0));
        ASSERT_TRUE(daemon(0)->Listen());
        // Connected before any handler a test adds. Qt calls slots in the order they were
        // connected, so the fixture's handlers run first, and tests that unload elements rely on
        // that.
        QObject::connect(&daemon, &WinsockArray::ConnectionRequest, [this](int index, qintptr id) {
            requestIndexes << index;
            requestIDs << id;
            if (!acceptRequests) return;
            // The new index is one past the highest loaded one. With only the listener loaded that
            // is 1, and it is 1 again once element 1 has been unloaded.
            const int next = daemon.indexes().last() + 1;
            if (daemon.Load(next)) daemon(next)->Accept(id);
        });
        QObject::connect(&daemon, &WinsockArray::DataArrival, [this](int index, qint64) {
            arrivalIndexes << index;
            // The element is looked up anew and may be null if it has been unloaded.
            if (Winsock* w = daemon(index)) received += w->GetData();
        });
        QObject::connect(&daemon, &WinsockArray::Closed, [this](int index) { closedIndexes << index; });
    }
    // Needs element 0 to be loaded, so it cannot be used once the listener is unloaded.
    int port() { return daemon(0)->LocalPort(); }

    WinsockArray daemon;
    // Set to false before a client connects to leave its request unanswered.
    bool acceptRequests = true;
    QList<int> requestIndexes, arrivalIndexes, closedIndexes;
    // Kept so that a test can try an id again after its event is over.
    QList<qintptr> requestIDs;
    QString received;
};

}  // namespace

TEST_F(WinsockDaemon, AcceptedConnectionCarriesTextBothWays) {
    EXPECT_EQ(daemon(0)->State(), Winsock::sckListening);
    EXPECT_GT(port(), 0);

    Winsock client;
    int connected = 0;
    QObject::connect(&client, &Winsock::Connected, [&] { ++connected; });
    ASSERT_TRUE(connectTo(client, port()));
    EXPECT_EQ(connected, 1);
    // The client can be connected before the listener's request has been handled, so the accepting
    // side is waited for separately.
    ASSERT_TRUE(waitFor([&] { return daemon.exists(1) && daemon(1)->State() == Winsock::sckConnected; }));
    EXPECT_EQ(requestIndexes, QList<int>{0});

    // Both ends know who is at the other end.
    EXPECT_EQ(daemon(1)->SourceIP(), "127.0.0.1");
    // The ports match crosswise: what one end calls its source port is the other end's local port.
    EXPECT_EQ(daemon(1)->SourcePort(), client.LocalPort());
    EXPECT_EQ(client.SourceIP(), "127.0.0.1");
    EXPECT_EQ(client.SourcePort(), port());

    ASSERT_TRUE(client.SendData("BUDDYMSG|a@b|Grüße €|||\n"));
    ASSERT_TRUE(waitFor([&] { return received.endsWith('\n'); }));
    EXPECT_EQ(received, "BUDDYMSG|a@b|Grüße €|||\n");
    // TCP may deliver the line in several pieces, so the number of arrivals is open, but each must
    // carry index 1.
    EXPECT_TRUE(arrivalIndexes.size() >= 1 && arrivalIndexes.count(1) == arrivalIndexes.size());

    QByteArray back;
    QObject::connect(&client, &Winsock::DataArrival, [&](qint64 total) {
        // The size passed with the event is what is waiting now, and one GetBytes takes all of it.
        EXPECT_EQ(total, client.BytesReceived());
        back += client.GetBytes();
        EXPECT_EQ(client.BytesReceived(), 0);
    });
    ASSERT_TRUE(daemon(1)->SendData("STATE|ok|Grüße €|||\n"));
    ASSERT_TRUE(waitFor([&] { return back.endsWith('\n'); }));
    // The literal is split after \xDF because a hex escape takes in all hex digits that follow,
    // and the e would become part of it.
    EXPECT_EQ(back, QByteArray("STATE|ok|Gr\xFC\xDF" "e \x80|||\n"));   // Windows-1252 on the wire
}

TEST_F(WinsockDaemon, ClosedReachesTheOtherEndOnly) {
    Winsock client;
    int clientClosed = 0;
    QObject::connect(&client, &Winsock::Closed, [&] { ++clientClosed; });
    ASSERT_TRUE(connectTo(client, port()));
    ASSERT_TRUE(waitFor([&] { return daemon.exists(1) && daemon(1)->State() == Winsock::sckConnected; }));

    // A line sent just before our own close still gets there.
    ASSERT_TRUE(client.SendData("LAST|||\n"));
    // No events run between the send and this call, so Close must not throw away text that is
    // still queued.
    client.Close();
    EXPECT_EQ(client.State(), Winsock::sckClosed);
    ASSERT_TRUE(waitFor([&] { return !closedIndexes.isEmpty(); }));
    EXPECT_EQ(received, "LAST|||\n");
    EXPECT_EQ(closedIndexes, QList<int>{1});
    EXPECT_NE(daemon(1)->State(), Winsock::sckConnected);
    // A socket's own Close raises no Closed event; only the end that did not ask for it is told.
    EXPECT_EQ(clientClosed, 0);
    EXPECT_TRUE(client.GetData().isEmpty());
}

TEST_F(WinsockDaemon, UnacceptedRequestsAreClosed) {
    acceptRequests = false;
    Winsock client;
    int clientClosed = 0;
    QObject::connect(&client, &Winsock::Closed, [&] { ++clientClosed; });
    aim(client, "127.0.0.1", port());
    ASSERT_TRUE(client.Connect());
    // The system completes the connection before the request is handled, so the client sees an
    // unaccepted request as a connection that closes, not as a refusal.
    ASSERT_TRUE(waitFor([&] { return clientClosed == 1; }));
    EXPECT_EQ(requestIndexes, QList<int>{0});
    EXPECT_NE(client.State(), Winsock::sckConnected);
    EXPECT_EQ(daemon.count(), 1);

    // A request id is good only while its event runs.
    ASSERT_TRUE(daemon.Load(5));
    // Element 5 is newly loaded and idle, so the refusal comes from the outdated id and not from
    // the element's state.
    EXPECT_FALSE(daemon(5)->Accept(requestIDs.first()));
}

TEST_F(WinsockDaemon, UnloadFromInsideTheElementsOwnEvent) {
    // Runs after the fixture's handler for the same event, so the text has been read before the
    // element goes. In the opposite order the lookup there would give null and the text would be
    // lost.
    QObject::connect(&daemon, &WinsockArray::DataArrival, [this](int index, qint64) {
        if (index == 1) daemon.Unload(1);
    });
    Winsock client;
    int clientClosed = 0;
    QObject::connect(&client, &Winsock::Closed, [&] { ++clientClosed; });
    ASSERT_TRUE(connectTo(client, port()));
    ASSERT_TRUE(waitFor([&] { return daemon.exists(1); }));

    client.SendData("BYE|||\n");
    ASSERT_TRUE(waitFor([&] { return clientClosed == 1; }));
    EXPECT_FALSE(daemon.exists(1));
    EXPECT_EQ(received, "BYE|||\n");
    EXPECT_EQ(daemon(1), nullptr);

    // The listener goes on: a second member gets an element of its own.
    Winsock second;
    ASSERT_TRUE(connectTo(second, port()));
    // The highest loaded index is 0 again, so the second client also lands on element 1.
    EXPECT_TRUE(waitFor([&] { return daemon.exists(1); }));
}

TEST_F(WinsockDaemon, UnloadingTheListenerInsideItsRequestDropsTheRequest) {
    acceptRequests = false;
    // The fixture's handler has already returned without accepting, so the listener is unloaded
    // while its request is still open.
    QObject::connect(&daemon, &WinsockArray::ConnectionRequest, [this](int index, qintptr) { daemon.Unload(index); });
    Winsock client;
    int clientClosed = 0;
    QObject::connect(&client, &Winsock::Closed, [&] { ++clientClosed; });
    aim(client, "127.0.0.1", port());
    ASSERT_TRUE(client.Connect());
    EXPECT_TRUE(waitFor([&] { return clientClosed == 1; }));
    EXPECT_EQ(daemon.count(), 0);
}

// A handler that waits lets a timer unload its own element; the element and its connection must
// outlive the handler, while index 1 is free at once for the next connection.
TEST_F(WinsockDaemon, UnloadedByATimerWhileItsOwnHandlerWaits) {
    Winsock first, second;
    int firstClosed = 0;
    QObject::connect(&first, &Winsock::Closed, [&] { ++firstClosed; });
    QPointer<Winsock> element;
    QPointer<QTcpSocket> connection;
    bool aliveAfterWait = false;
    QObject::connect(&daemon, &WinsockArray::DataArrival, [&](int index, qint64) {
        // The second client's data also arrives on index 1, while this handler is still waiting.
        // By then element is set, so that nested call leaves at once and the fixture's handler
        // alone collects the text.
        if (index != 1 || element) return;
        element = daemon(1);
        // The connection is a QObject child of its element, which lets the test watch its lifetime
        // from outside.
        connection = element->findChild<QTcpSocket*>();
        // A fatal assertion inside a lambda leaves only the lambda; the test itself goes on.
        ASSERT_NE(connection, nullptr);
        // The timer belongs to the array, not to the element, so it does not depend on the element
        // it unloads. Unload comes first so that index 1 is free when the second client connects.
        QTimer::singleShot(0, &daemon, [&] {
            daemon.Unload(1);
            if (connectTo(second, port())) second.SendData("SECOND|||\n");
        });
        platform::DoEventsUntil([&] { return firstClosed == 1 && received.endsWith("SECOND|||\n"); }, 3000);
        // Read after the wait but before the handler returns, the last moment at which both
        // objects must still exist.
        aliveAfterWait = element && connection;
    });
    ASSERT_TRUE(connectTo(first, port()));
    ASSERT_TRUE(waitFor([&] { return daemon.exists(1); }));
    first.SendData("FIRST|||\n");

    ASSERT_TRUE(waitFor([&] { return received.endsWith("SECOND|||\n"); })) << received.toStdString();
    EXPECT_TRUE(aliveAfterWait);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(received, "FIRST|||\nSECOND|||\n");
    ASSERT_TRUE(daemon.exists(1));
    EXPECT_NE(daemon(1), element.data());
    EXPECT_EQ(daemon(1)->State(), Winsock::sckConnected);
    // Freed once the handler has returned.
    EXPECT_TRUE(waitFor([&] { return !element && !connection; }));
}

TEST(WinsockTcp, ConnectToAClosedPortFailsAndNeverConnects) {
    Winsock client;
    bool sawConnected = false;
    int connectedEvents = 0;
    int errorNumber = 0;
    QObject::connect(&client, &Winsock::Connected, [&] { ++connectedEvents; });
    QObject::connect(&client, &Winsock::Error, [&](int n, const QString&) { errorNumber = n; });
    aim(client, "127.0.0.1", closedPort());
    // Connect only starts the attempt, so it succeeds here; the failure comes later through the
    // event loop.
    ASSERT_TRUE(client.Connect());
    EXPECT_TRUE(waitFor([&] {
        // The state is sampled at every check, so a brief connected state seen during the wait is
        // remembered even though the final state is an error.
        sawConnected |= client.State() == Winsock::sckConnected;
        return client.State() == Winsock::sckError;
    }));
    EXPECT_FALSE(sawConnected);
    EXPECT_EQ(connectedEvents, 0);
    // 10061 is the Winsock number for a refused connection.
    EXPECT_EQ(errorNumber, 10061);
    EXPECT_FALSE(client.SendData("X|||\n"));

    // The error state stays until Close, which makes the socket closed again.
    client.Close();
    EXPECT_EQ(client.State(), Winsock::sckClosed);
}

TEST(WinsockTcp, RefusesCallsInTheWrongState) {
    Winsock w;
    EXPECT_FALSE(w.Connect());                 // no destination
    aim(w, "127.0.0.1", 0);
    EXPECT_FALSE(w.Connect());
    EXPECT_FALSE(w.SendData("X"));             // not connected
    EXPECT_FALSE(w.Bind());                    // a TCP socket
    ASSERT_TRUE(w.Listen());
    EXPECT_FALSE(w.Listen());
    // The destination is now a valid one with a live listener, so only the socket's own listening
    // state can refuse the call.
    aim(w, "127.0.0.1", w.LocalPort());
    EXPECT_FALSE(w.Connect());                 // listening
    EXPECT_FALSE(w.Accept(-1));
    w.Close();
    EXPECT_EQ(w.State(), Winsock::sckClosed);
}

TEST(WinsockTcp, LinesAndAnswersWithTheFakeServer) {
    zortest::FakeServer server;
    server.answer("LOGON", "LOGON|OK|welcome|||\n");
    Winsock client;
    QString got;
    QObject::connect(&client, &Winsock::DataArrival, [&](qint64) { got += client.GetData(); });
    ASSERT_TRUE(connectTo(client, server.tcpPort()));
    // The client's connected state says nothing about the server having accepted yet, and sendTCP
    // below needs that connection.
    ASSERT_TRUE(server.waitForConnection());

    // A line may come in pieces; CR LF and LF both end it.
    client.SendData("LOGON|me@x");
    server.sendTCP("GM|sync|||\n");   // its round trip lets the first piece arrive on its own
    ASSERT_TRUE(waitFor([&] { return got == "GM|sync|||\n"; }));
    // Cleared so that the later comparison sees the answer to LOGON alone.
    got.clear();
    // The first part completes the piece already sent, giving LOGON|me@x|pw|||, and the rest is a
    // second line in the same write.
    client.SendData("|pw|||\r\nIMHERE|me@x|AVAIL|||\n");
    ASSERT_TRUE(server.waitForLine("IMHERE"));
    EXPECT_EQ(server.lines("TCP"), QStringList({"LOGON|me@x|pw|||", "IMHERE|me@x|AVAIL|||"}));
    EXPECT_EQ(server.received().first().sourcePort, client.LocalPort());
    ASSERT_TRUE(waitFor([&] { return got == "LOGON|OK|welcome|||\n"; }));

    server.sendTCP("GM|hello|||\n");
    EXPECT_TRUE(waitFor([&] { return got.endsWith("GM|hello|||\n"); }));

    int closed = 0;
    QObject::connect(&client, &Winsock::Closed, [&] { ++closed; });
    server.dropConnections();
    ASSERT_TRUE(waitFor([&] { return closed == 1; }));
    // After the other end closes, the state is sckClosing and not sckClosed.
    EXPECT_EQ(client.State(), Winsock::sckClosing);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST(WinsockTcp, CloseInsideItsOwnDataArrival) {
    zortest::FakeServer server;
    server.answer("HI", "HO|||\n");
    Winsock client;
    int arrivals = 0;
    QObject::connect(&client, &Winsock::DataArrival, [&](qint64) {
        ++arrivals;
        // Closes without reading, while the socket is still in the middle of raising this event.
        client.Close();
    });
    ASSERT_TRUE(connectTo(client, server.tcpPort()));
    client.SendData("HI|||\n");
    ASSERT_TRUE(waitFor([&] { return arrivals == 1; }));
    EXPECT_EQ(client.State(), Winsock::sckClosed);
    EXPECT_TRUE(server.waitForDisconnect());
}

// The handler says goodbye, closes, connects again and waits: the goodbye still goes out, the old
// connection lives until the handler returns, and the new one works meanwhile.
TEST(WinsockTcp, CloseAndConnectAgainInsideItsOwnDataArrivalThenWait) {
    zortest::FakeServer server;
    server.answer("HI", "HO|||\n");
    Winsock client;
    int arrivals = 0;
    QPointer<QTcpSocket> old;
    bool oldAliveAfterWait = false, reconnected = false;
    QObject::connect(&client, &Winsock::DataArrival, [&](qint64) {
        // The second arrival is only counted. Its text stays unread for the GetData at the end.
        if (++arrivals != 1) return;
        old = client.findChild<QTcpSocket*>();
        ASSERT_NE(old, nullptr);
        client.SendData("BYE|||\n");
        // The goodbye must be sent before Close and the new Connect after it, as Connect is
        // refused on a socket in use. The destination set by aim survives the Close.
        client.Close();
        EXPECT_EQ(client.State(), Winsock::sckClosed);
        ASSERT_TRUE(client.Connect());
        reconnected = platform::DoEventsUntil([&] {
            // Two connections accepted but only one left means that the server has seen the old
            // one end; the BYE shows that its last line arrived first.
            return server.acceptedCount() == 2 && server.connectionCount() == 1 &&
                   !server.linesOf("BYE").isEmpty() && client.State() == Winsock::sckConnected;
        }, 3000);
        oldAliveAfterWait = !old.isNull();
    });
    aim(client, server.host(), server.tcpPort());
    ASSERT_TRUE(client.Connect());
    ASSERT_TRUE(server.waitForConnection());
    client.SendData("HI|||\n");
    // The handler runs inside this wait, so the wait can end only after the handler has returned,
    // and its results may be checked from here on.
    ASSERT_TRUE(waitFor([&] { return arrivals == 1 && server.connectionCount() == 1; }));
    EXPECT_TRUE(reconnected);
    EXPECT_TRUE(oldAliveAfterWait);
    EXPECT_TRUE(waitFor([&] { return old.isNull(); }));

    ASSERT_TRUE(client.SendData("HI|||\n"));
    EXPECT_TRUE(waitFor([&] { return arrivals == 2; }));
    // Exactly one answer is held: the first one, left unread in the handler, was dropped by Close
    // and does not come back on the new connection.
    EXPECT_EQ(client.GetData(), "HO|||\n");
}

TEST(WinsockTcp, APeerWritingInPiecesIsHandedOverInOrder) {
    Winsock listener;
    Winsock accepted;
    // The id is valid only during this event, so it is accepted here on a second, idle socket.
    QObject::connect(&listener, &Winsock::ConnectionRequest, [&](qintptr id) { accepted.Accept(id); });
    ASSERT_TRUE(listener.Listen());
    QByteArray got;
    QObject::connect(&accepted, &Winsock::DataArrival, [&](qint64) { got += accepted.GetBytes(); });

    zortest::FakePeer peer;
    ASSERT_TRUE(peer.connectTo("127.0.0.2", listener.LocalPort()));
    ASSERT_TRUE(peer.write("BUDDYMSG|a@b|"));
    // BUDDYMSG|a@b| is 8 + 1 + 3 + 1 = 13 bytes. Waiting for them keeps the two writes from
    // arriving together and shows that an unfinished line is handed over too.
    ASSERT_TRUE(waitFor([&] { return got.size() == 13; }));
    ASSERT_TRUE(peer.write("hi|||\n"));
    ASSERT_TRUE(waitFor([&] { return got == "BUDDYMSG|a@b|hi|||\n"; }));
    EXPECT_EQ(accepted.SourceIP(), "127.0.0.1");

    accepted.SendData("STATE|x|||\r\nSTATE|y|||\n");
    ASSERT_TRUE(peer.waitForReply(2));
    EXPECT_EQ(peer.outgoingReplies(), QStringList({"STATE|x|||", "STATE|y|||"}));
}

TEST(WinsockTcp, WhatCameBeforeAcceptIsRaisedAfterIt) {
    for (const bool closedEarly : {false, true}) {
        SCOPED_TRACE(closedEarly ? "line and close" : "line");
        Winsock listener, accepted;
        ASSERT_TRUE(listener.Listen());
        QByteArray got;
        int closed = 0;
        QObject::connect(&accepted, &Winsock::DataArrival, [&](qint64) { got += accepted.GetBytes(); });
        QObject::connect(&accepted, &Winsock::Closed, [&] { ++closed; });
        // The handler runs other events first, as a handler that waits would; the connection's
        // line (and close) are handled meanwhile.
        QObject::connect(&listener, &Winsock::ConnectionRequest, [&](qintptr id) {
            // Gives the unaccepted connection several rounds of events, so that its line, and in
            // the second case its close, can be noticed before there is a socket to raise them on.
            for (int i = 0; i < 3; ++i) platform::DoEvents();
            accepted.Accept(id);
        });

        QTcpSocket raw;
        raw.connectToHost("127.0.0.1", listener.LocalPort());
        // The waitFor calls of QTcpSocket block on this socket alone and do not run the event
        // loop, so the listener's handler cannot start until the line has been written.
        ASSERT_TRUE(raw.waitForConnected(3000));
        raw.write("EARLY|||\n");
        ASSERT_TRUE(raw.waitForBytesWritten(3000));
        if (closedEarly) raw.disconnectFromHost();

        ASSERT_TRUE(waitFor([&] { return got == "EARLY|||\n"; })) << got.toStdString();
        if (!closedEarly) raw.disconnectFromHost();
        // The close must be raised exactly once, whether it came before Accept or after the line
        // was delivered.
        EXPECT_TRUE(waitFor([&] { return closed == 1; }));
    }
}

TEST(WinsockTcp, DataThatComesWhileAHandlerWaitsIsRaisedAfterIt) {
    Winsock listener, accepted;
    QObject::connect(&listener, &Winsock::ConnectionRequest, [&](qintptr id) { accepted.Accept(id); });
    ASSERT_TRUE(listener.Listen());
    zortest::FakePeer peer;
    ASSERT_TRUE(peer.connectTo("127.0.0.1", listener.LocalPort()));

    QStringList chunks;
    QObject::connect(&accepted, &Winsock::DataArrival, [&](qint64) {
        chunks << accepted.GetData();
        // The first line's handling waits (a message box would), and the second line comes meanwhile.
        if (chunks.size() == 1) {
            peer.write("SECOND|||\n");
            // FIRST was read above, so bytes waiting here can only belong to SECOND. The peer
            // writes nothing more, so the text held during the wait must itself lead to another
            // DataArrival.
            platform::DoEventsUntil([&] { return accepted.BytesReceived() > 0; }, 1000);
        }
    });
    ASSERT_TRUE(peer.write("FIRST|||\n"));
    // The pieces are joined before comparing because TCP does not promise where the text is split.
    EXPECT_TRUE(waitFor([&] { return chunks.join("") == "FIRST|||\nSECOND|||\n"; })) << chunks.join("").toStdString();
}

TEST(WinsockUdp, OneSendIsOneDatagramWithItsSender) {
    zortest::FakeServer server;
    server.answer("PINGBUDDY", "PONGBUDDY|me|||\n");
    Winsock udp;
    udp.setProtocol(Winsock::sckUDPProtocol);
    ASSERT_TRUE(udp.Bind());
    EXPECT_EQ(udp.State(), Winsock::sckOpen);
    EXPECT_GT(udp.LocalPort(), 0);
    QList<qint64> sizes;
    // Only notes the size and reads nothing, so the datagrams pile up and can be taken one by one
    // below.
    QObject::connect(&udp, &Winsock::DataArrival, [&](qint64 n) { sizes << n; });

    aim(udp, "127.0.0.1", server.udpPort());
    ASSERT_TRUE(udp.SendData("LOGON|a|b|||\n"));
    // The same bound socket is aimed again, this time by host name; its local port stays the same
    // for both sends.
    aim(udp, "localhost", server.udpPort());
    ASSERT_TRUE(udp.SendData("PINGBUDDY|127.0.0.2|5|||"));
    ASSERT_TRUE(server.waitForLine("PINGBUDDY"));
    EXPECT_EQ(server.lines("UDP"), QStringList({"LOGON|a|b|||", "PINGBUDDY|127.0.0.2|5|||"}));
    for (const auto& r : server.received()) {
        EXPECT_EQ(r.sourceIP, "127.0.0.1");
        EXPECT_EQ(r.sourcePort, udp.LocalPort());
    }

    // The cue answered to the sender; two more come from elsewhere. Each is taken whole, oldest first.
    Winsock other;
    other.setProtocol(Winsock::sckUDPProtocol);
    aim(other, "127.0.0.1", udp.LocalPort());
    // This socket was never bound by the test; sending gives it the local port that is compared
    // below.
    ASSERT_TRUE(other.SendData("GM|x|||"));
    server.sendUDP("GM|yy|||\n", "127.0.0.1", udp.LocalPort());
    ASSERT_TRUE(waitFor([&] { return sizes.size() == 3; }));
    // PONGBUDDY|me|||\n is 9 + 1 + 2 + 3 + 1 = 16 bytes.
    EXPECT_EQ(sizes.first(), 16);

    QStringList texts;
    QList<int> ports;
    for (int i = 0; i < 3; ++i) {
        texts << udp.GetData();
        // The source address and port belong to the datagram just taken, so they must be read
        // after its GetData and before the next one.
        EXPECT_EQ(udp.SourceIP(), "127.0.0.1");
        ports << udp.SourcePort();
    }
    EXPECT_EQ(texts.first(), "PONGBUDDY|me|||\n");
    EXPECT_EQ(ports.first(), server.udpPort());
    // The other two may have come in either order.
    EXPECT_TRUE(texts.mid(1).contains("GM|x|||") && texts.mid(1).contains("GM|yy|||\n"));
    EXPECT_EQ(ports.at(texts.indexOf("GM|x|||")), other.LocalPort());
    EXPECT_TRUE(udp.GetData().isEmpty());
}

// A timer closes the socket while its own handler waits and binds the same port again: the old
// socket lives until the handler returns, and the next datagram comes in on the new one meanwhile.
TEST(WinsockUdp, ClosedAndBoundAgainByATimerWhileItsOwnHandlerWaits) {
    Winsock udp, peer;
    udp.setProtocol(Winsock::sckUDPProtocol);
    ASSERT_TRUE(udp.Bind());
    const int port = udp.LocalPort();
    // Fixes the port the system chose, so that the later Bind asks for the same one instead of any
    // free one.
    udp.setLocalPort(port);
    peer.setProtocol(Winsock::sckUDPProtocol);
    aim(peer, "127.0.0.1", port);

    QStringList got;
    QPointer<QUdpSocket> old;
    bool oldAliveAfterWait = false, rebound = false;
    QObject::connect(&udp, &Winsock::DataArrival, [&](qint64) {
        got << udp.GetData();
        // The second datagram calls this handler again while the first call is still waiting; it
        // only adds its text, which ends that wait.
        if (got.size() != 1) return;
        old = udp.findChild<QUdpSocket*>();
        ASSERT_NE(old, nullptr);
        QTimer::singleShot(0, &udp, [&] {
            // Close has to come first, because a bound socket refuses Bind. It must also free the
            // port at once, although the old socket object lives on until the handler returns.
            udp.Close();
            rebound = udp.Bind();
            peer.SendData("SECOND");
        });
        platform::DoEventsUntil([&] { return got.size() == 2; }, 3000);
        oldAliveAfterWait = !old.isNull();
    });
    ASSERT_TRUE(peer.SendData("FIRST"));
    ASSERT_TRUE(waitFor([&] { return got.size() == 2; }));
    EXPECT_TRUE(rebound);
    EXPECT_EQ(udp.LocalPort(), port);
    EXPECT_EQ(got, QStringList({"FIRST", "SECOND"}));
    EXPECT_TRUE(oldAliveAfterWait);
    EXPECT_TRUE(waitFor([&] { return old.isNull(); }));
    EXPECT_EQ(udp.State(), Winsock::sckOpen);
}

TEST(WinsockUdp, TextCrossesAsWindows1252) {
    Winsock a, b;
    // Both sockets are bound before either is aimed, so that each has a local port the other can
    // send to.
    for (Winsock* w : {&a, &b}) {
        w->setProtocol(Winsock::sckUDPProtocol);
        ASSERT_TRUE(w->Bind());
    }
    aim(a, "127.0.0.1", b.LocalPort());
    aim(b, "127.0.0.1", a.LocalPort());

    ASSERT_TRUE(a.SendData("café €"));
    ASSERT_TRUE(waitFor([&] { return b.BytesReceived() > 0; }));
    EXPECT_EQ(b.GetBytes(), QByteArray("caf\xE9 \x80"));

    // SendBytes puts the bytes on the wire as they are, and GetData decodes them: 0x80 becomes the
    // euro sign and 0x93 an opening quotation mark.
    ASSERT_TRUE(b.SendBytes(QByteArray("na\xEFve \x80\x93")));
    ASSERT_TRUE(waitFor([&] { return a.BytesReceived() > 0; }));
    EXPECT_EQ(a.GetData(), QString::fromUtf8("naïve €“"));
}

TEST(WinsockUdp, BindKeepsAChosenPortAndRefusesATakenOne) {
    Winsock first;
    first.setProtocol(Winsock::sckUDPProtocol);
    ASSERT_TRUE(first.Bind());
    // A bound socket refuses a second Bind until it is closed.
    EXPECT_FALSE(first.Bind());

    const int port = first.LocalPort();
    Winsock second;
    second.setProtocol(Winsock::sckUDPProtocol);
    second.setLocalPort(port);
    EXPECT_FALSE(second.Bind());
    first.Close();
    EXPECT_EQ(first.State(), Winsock::sckClosed);
    // The failed attempt leaves the second socket usable with its chosen port, and Close has freed
    // that port by the time it returns.
    ASSERT_TRUE(second.Bind());
    EXPECT_EQ(second.LocalPort(), port);
}

TEST(WinsockArrayTest, LoadUnloadAndLookUp) {
    WinsockArray a;
    EXPECT_EQ(a(0), nullptr);
    EXPECT_TRUE(a.Load(0));
    EXPECT_TRUE(a.Load(3));
    EXPECT_FALSE(a.Load(3));
    EXPECT_FALSE(a.Load(-1));
    Winsock* three = a(3);
    ASSERT_NE(three, nullptr);
    // Indexes may have gaps and are listed in ascending order; the refused loads of 3 and -1 have
    // left no trace.
    EXPECT_EQ(a.indexes(), QList<int>({0, 3}));
    EXPECT_EQ(a.count(), 2);

    a.Unload(3);
    a.Unload(7);   // not loaded: nothing happens
    EXPECT_FALSE(a.exists(3));
    EXPECT_EQ(a(3), nullptr);
    // An unloaded index can be loaded again straight away.
    EXPECT_TRUE(a.Load(3));
    EXPECT_EQ(a.count(), 2);
}

TEST(WinsockLocalIP, OverrideOrAnIPv4Address) {
    Winsock w;
    Winsock::setLocalIPOverride("10.1.2.3");
    EXPECT_EQ(w.LocalIP(), "10.1.2.3");
    // The override is static and would reach sockets in later tests, so it is taken off before the
    // test ends.
    Winsock::setLocalIPOverride(QString());
    EXPECT_EQ(QHostAddress(w.LocalIP()).protocol(), QAbstractSocket::IPv4Protocol);
}

// A connection whose owner goes still hands over what it was given: on its own while it lingers, or
// when the program ends first (freeAll is what the application's end runs).
class WinsockLinger : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free one.
        ASSERT_TRUE(peer.listen(QHostAddress::LocalHost, 0));
        ASSERT_TRUE(connectTo(*client, peer.serverPort()));
        ASSERT_TRUE(waitFor([&] { return peer.hasPendingConnections(); }));
        // The QTcpServer owns this socket, so the pointer needs no delete and is valid only while
        // peer lives.
        far = peer.nextPendingConnection();
        QObject::connect(far, &QTcpSocket::readyRead, [this] { got += far->readAll(); });
        QObject::connect(far, &QTcpSocket::disconnected, [this] {
            // Takes what is still unread at the end, before farClosed tells a waiting test that
            // got is complete.
            got += far->readAll();
            farClosed = true;
        });
    }
    // Lets the owner go; the connection it had lives on.
    QPointer<QTcpSocket> dropOwner() {
        // The socket must be found while its owner still exists. A QObject deletes its children,
        // so the returned pointer stays set only if the owner has let go of the socket before it
        // is destroyed.
        QPointer<QTcpSocket> s = client->findChild<QTcpSocket*>();
        client.reset();
        return s;
    }

    QTcpServer peer;
    // Held by pointer so that a test can end the owner's life in the middle of a transfer.
    std::unique_ptr<Winsock> client = std::make_unique<Winsock>();
    QTcpSocket* far = nullptr;
    QByteArray got;
    bool farClosed = false;
};

TEST_F(WinsockLinger, WhatWasQueuedArrivesAfterTheOwnerIsGone) {
    // More than the system takes at once: most of it is still ours to send when the owner goes.
    const QByteArray payload(8 * 1024 * 1024, 'x');
    ASSERT_TRUE(client->SendBytes(payload));
    const QPointer<QTcpSocket> lingering = dropOwner();
    ASSERT_TRUE(lingering);
    // Given more time than the other waits, as 8,388,608 bytes have to pass through the event loop
    // at both ends.
    ASSERT_TRUE(waitFor([&] { return farClosed; }, 10000));
    EXPECT_EQ(got.size(), payload.size());
    EXPECT_EQ(got, payload);
    EXPECT_TRUE(waitFor([&] { return !lingering; }));
}

TEST_F(WinsockLinger, OneStillLingeringAtTheEndIsFreedAfterHandingOverWhatItHeld) {
    ASSERT_TRUE(client->SendData("BYE|||\n"));   // no event has run: it is still in our buffer
    const QPointer<QTcpSocket> lingering = dropOwner();
    ASSERT_TRUE(lingering);
    // Works before it returns: the pointer is checked on the next line with no events run in
    // between, while the far end reads the line only in the wait that follows.
    platform::lingering::freeAll();
    EXPECT_FALSE(lingering);
    ASSERT_TRUE(waitFor([&] { return farClosed; }));
    EXPECT_EQ(got, "BYE|||\n");
}
