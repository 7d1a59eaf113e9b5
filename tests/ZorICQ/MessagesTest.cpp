// Messages over the direct link, both ways, and through the server.
#include "IcqFixture.h"

using zortest::IcqFakePeer;
using zortest::IcqFakeServer;

// Adds a scripted peer to the scripted server. SendMessageToBuddy() returns true when the message
// went through the server and false when it took the direct link, but also false when nothing was
// sent, so the tests check the packets as well.
class IcqMessagesTest : public IcqTest {
protected:
    IcqFakePeer peer;

    void SetUp() override {
        IcqTest::SetUp();
        // Received messages are raised with date and time, so a fixed clock lets the tests compare
        // those events whole. It is set after the base class has prepared the fixture.
        platform::clock().setNow(QDateTime(QDate(2024, 3, 9), QTime(14, 7)));
    }

    void logOn() {
        IcqTest::logOn();
        // Switched off only after the log-on. From here the server sends just what a test asks
        // for, and no acknowledgement events mix into the lists compared.
        server.setAcknowledge(false);
    }

    // The server reports the user online at ip and port (by default: the peer on 127.0.0.1).
    void online(quint32 uin, int port = -1, const QString& ip = "127.0.0.1") {
        // The count is taken first, so a second call in the same test waits for its own status
        // change and not for an earlier one.
        const qsizetype before = eventsNamed("BuddyStatusChanged").size();
        // A negative port stands for the peer's own, since a default argument cannot call a member
        // of the object.
        server.send(0x006E, IcqFakeServer::online(uin, ip, quint32(port < 0 ? peer.port() : port), 0));
        ASSERT_TRUE(platform::DoEventsUntil([&] { return eventsNamed("BuddyStatusChanged").size() > before; }, 3000));
        events.clear();
        sentTexts.clear();
        sentAt.clear();
    }

    QString ownPort() const { return le32(icq->MyDaemonPortNumber().toUInt()); }
    int daemonPort() const { return icq->MyDaemonPortNumber().toInt(); }

    // The member's packets, as the peer records them (without the length prefix).
    QString initHex() const { return "FF02000000" "00000000" + QString(kOwnHex) + "7F000002" "7F000002" "04" + ownPort(); }
    // The length counts the closing zero: "hi" gives 0300 and 686900, an empty text 0100 and 00.
    QString messageHex(const QByteArray& text) const {
        return QString(kOwnHex) + "0200EE070000" + kOwnHex + "0100" + le16(int(text.size()) + 1) + hex(text) + "00" +
               "7F000002" "7F000002" + ownPort() + "04" "0000" "1000" "FEFFFFFF";
    }
    // Laid out like a message with an empty text, but with command 07DA in place of 07EE. lastByte
    // repeats the first of the four bytes that ended the message being acknowledged.
    QString ackHex(const QString& lastByte) const {
        return QString(kOwnHex) + "0200DA070000" + kOwnHex + "0100" "0100" "00" "7F000002" "7F000002" + ownPort() +
               "04" "0000" "0000" + lastByte + "FFFFFF";
    }
    static QByteArray message(quint32 uin, const QByteArray& text) {
        return IcqFakePeer::messagePacket(uin, text, "127.0.0.1", 5555);
    }

    // Counts from the last time the events were cleared, not from this call, so a later wait for
    // the same name has to ask for the total.
    bool waitForEvent(const QString& name, int count = 1) {
        return platform::DoEventsUntil([&] { return eventsNamed(name).size() >= count; }, 3000);
    }
};

TEST_F(IcqMessagesTest, NothingIsSentBeforeTheFirstLogOn) {
    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "hi", ""));
    EXPECT_TRUE(sentTexts.isEmpty());
}

TEST_F(IcqMessagesTest, AContactWithoutAnAddressGetsTheMessageThroughTheServer) {
    logOn();
    EXPECT_TRUE(icq->SendMessageToBuddy("5000", "hi", "http://example.org"));
    EXPECT_TRUE(icq->SendMessageToBuddy("5000", "", ""));
    ASSERT_TRUE(server.waitForCommand(0x010E, 2));
    // The web address given with the first message appears nowhere in the packet; only the text
    // goes through the server.
    EXPECT_EQ(server.receivedOf(0x010E),
              QStringList({header("0E01", 10) + "88130000" + "0100" + "0300" + "6869" + "00",
                           header("0E01", 11) + "88130000" + "0100" + "0100" + "00"}));
    EXPECT_EQ(peer.acceptedCount(), 0);
}

TEST_F(IcqMessagesTest, TwoMessagesToAnOnlinePeerShareOneLink) {
    logOn();
    online(5000);
    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "hi", ""));
    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "", ""));
    ASSERT_TRUE(peer.waitForPackets(3));
    // The init packet opens the link once, ahead of the first message; the second message follows
    // on the same connection.
    EXPECT_EQ(peer.packets(), QStringList({initHex(), messageHex("hi"), messageHex("")}));
    EXPECT_EQ(peer.acceptedCount(), 1);
    EXPECT_EQ(server.countOf(0x010E), 0);
}

TEST_F(IcqMessagesTest, APeerThatRefusesTheLinkGetsTheMessageThroughTheServerAfterSevenSeconds) {
    logOn();
    // Noted before the peer stops listening, so the server can report a port where nobody answers.
    const int port = peer.port();
    peer.stopListening();
    online(5000, port);
    const qint64 start = platform::clock().elapsedMs();
    // Arranged before the call, because SendMessageToBuddy() returns only after its seven-second
    // wait has run out and the message has gone to the server.
    advanceSoon(7000);
    EXPECT_TRUE(icq->SendMessageToBuddy("5000", "hi", ""));
    ASSERT_EQ(sentTexts.size(), 1);
    EXPECT_EQ(sentTexts.at(0), header("0E01", 10) + "88130000" + "0100" + "0300" + "6869" + "00");
    EXPECT_GE(sentAt.at(0) - start, 7000);
}

TEST_F(IcqMessagesTest, AMessageOnTheListenerIsRaisedAcknowledgedAndTheReplyUsesThatConnection) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    online(5000);
    online(6000);   // online, but not on the list
    ASSERT_TRUE(peer.connectTo("127.0.0.1", daemonPort()));
    ASSERT_TRUE(peer.sendPacket(message(5000, "hello")));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromBuddy"));
    EXPECT_EQ(events, QStringList{"RcvdMessageFromBuddy(5000|03/09/24|14:07|hello||Ann)"});
    ASSERT_TRUE(peer.waitForPackets(1));
    EXPECT_EQ(peer.packets().at(0), ackHex("FE"));   // the message ended FE FF FF FF
    // The message ties this incoming connection to user 5000 in row 1, which is how the reply
    // below finds its way back.
    EXPECT_EQ(icq->ConnectionTable(1, 1), "5000");
    EXPECT_EQ(icq->ConnectionTable(1, 2), "1");
    EXPECT_EQ(icq->DaemonIntMax(), 1);

    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "back", ""));
    ASSERT_TRUE(peer.waitForPackets(2));
    EXPECT_EQ(peer.packets().at(1), messageHex("back"));   // no init packet: the peer opened this link
    EXPECT_EQ(peer.acceptedCount(), 0);

    // From a user who is online but not on the list: anonymous.
    ASSERT_TRUE(peer.sendPacket(message(6000, "who")));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromAnonymous"));
    EXPECT_EQ(eventsNamed("RcvdMessageFromAnonymous"),
              QStringList{"RcvdMessageFromAnonymous(6000|03/09/24|14:07|who||[ICQ] 6000)"});

    // The peer goes: its rows are cleared.
    peer.disconnectOut();
    ASSERT_TRUE(platform::DoEventsUntil([&] { return icq->ConnectionTable(1, 1).isEmpty(); }, 3000));
    // Row 2 is checked as well, because two users, 5000 and 6000, have spoken over this one
    // connection.
    EXPECT_EQ(icq->ConnectionTable(2, 1), "");
}

TEST_F(IcqMessagesTest, AClaimFromAnotherAddressIsUnverifiedAndTakesNoContactsLink) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    online(5000);   // Ann is at 127.0.0.1
    IcqFakePeer intruder;
    // The third argument is the address the intruder connects from, which differs from the one the
    // server reported for 5000.
    ASSERT_TRUE(intruder.connectTo("127.0.0.1", daemonPort(), "127.0.0.3"));
    ASSERT_TRUE(intruder.sendPacket(message(5000, "it is me")));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromAnonymous"));
    // Ann is on the list, yet her name is not shown: the sender's address did not match, so the
    // message is raised as anonymous and marked.
    EXPECT_EQ(events, QStringList{"RcvdMessageFromAnonymous(5000|03/09/24|14:07|it is me||[ICQ] 5000 (unverified))"});
    EXPECT_EQ(icq->ConnectionTable(1, 1), "");
    ASSERT_TRUE(intruder.waitForPackets(1));   // acknowledged all the same

    // The member's answer goes to Ann's own address, not down the intruder's connection.
    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "hi Ann", ""));
    ASSERT_TRUE(peer.waitForPackets(2));
    // The init packet shows that a new link was opened to Ann's address.
    EXPECT_EQ(peer.packets(), QStringList({initHex(), messageHex("hi Ann")}));
    intruder.settle();
    EXPECT_EQ(intruder.packets().size(), 1);
}

TEST_F(IcqMessagesTest, AMessageOnTheOutgoingLinkIsRaisedAndAcknowledgedThere) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    online(5000);
    EXPECT_FALSE(icq->SendMessageToBuddy("5000", "hi", ""));
    ASSERT_TRUE(peer.waitForPackets(2));
    // Sent back over the connection the member opened, not over the member's listener.
    ASSERT_TRUE(peer.sendOnAccepted(message(5000, "yo")));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromBuddy"));
    EXPECT_EQ(eventsNamed("RcvdMessageFromBuddy"), QStringList{"RcvdMessageFromBuddy(5000|03/09/24|14:07|yo||Ann)"});
    ASSERT_TRUE(peer.waitForPackets(3));
    // Entries 0 and 1 are the init packet and "hi", so the acknowledgement comes third on the same
    // link.
    EXPECT_EQ(peer.packets().at(2), ackHex("FE"));
}

TEST_F(IcqMessagesTest, DataIsTakenWholePacketsAtATime) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    online(5000);
    ASSERT_TRUE(peer.connectTo("127.0.0.1", daemonPort()));
    const QByteArray first = IcqFakePeer::withLength(message(5000, "split in two"));
    ASSERT_TRUE(peer.write(first.left(17)));
    // Gives the first 17 bytes time to be read alone. Without the pause both parts could arrive
    // together and the split would go untested.
    peer.settle();
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(peer.write(first.mid(17)));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromBuddy"));

    // An init packet and two messages in one write.
    ASSERT_TRUE(peer.write(IcqFakePeer::withLength(IcqFakePeer::initPacket(5000, "127.0.0.1", 5555)) +
                           IcqFakePeer::withLength(message(5000, "one")) + IcqFakePeer::withLength(message(5000, "two"))));
    // Three in all: the message sent in two parts and the two from the joined write. The init
    // packet raises no message event.
    ASSERT_TRUE(waitForEvent("RcvdMessageFromBuddy", 3));
    const QStringList got = eventsNamed("RcvdMessageFromBuddy");
    ASSERT_EQ(got.size(), 3);
    EXPECT_TRUE(got.at(0).contains("|split in two|"));
    EXPECT_TRUE(got.at(1).contains("|one|"));
    EXPECT_TRUE(got.at(2).contains("|two|"));
    ASSERT_TRUE(peer.waitForPackets(3));
}

TEST_F(IcqMessagesTest, PacketsWithoutAMessageOrCutShortAreNotAnswered) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    online(5000);
    ASSERT_TRUE(peer.connectTo("127.0.0.1", daemonPort()));
    QByteArray odd = message(5000, "x");
    odd.prepend('\0');   // the command now stands at an odd offset
    const QByteArray packets[] = {
        QByteArray::fromHex("0102"),                      // four bytes or fewer
        odd,
        QByteArray::fromHex("881300000200EE07000088"),    // too short for its length and sender
    };
    for (const QByteArray& p : packets) ASSERT_TRUE(peer.sendPacket(p));
    // A message whose length runs past the data: what is there is read.
    QByteArray longText = message(5000, "hello");
    // Bytes 16 and 17 are the text length: FF 7F in little-endian order is 32767, far more than
    // the packet holds.
    longText[16] = '\xFF';
    longText[17] = '\x7F';
    ASSERT_TRUE(peer.sendPacket(longText));
    ASSERT_TRUE(waitForEvent("RcvdMessageFromBuddy"));
    // No closing bar is expected after the text, since the bytes behind it are read as part of the
    // message too.
    EXPECT_TRUE(eventsNamed("RcvdMessageFromBuddy").at(0).contains("|hello"));
    // All packets travel in order over one connection, so an answer to an earlier one would be
    // counted here as well.
    ASSERT_TRUE(peer.waitForPackets(1));
    peer.settle();
    EXPECT_EQ(peer.packets().size(), 1);   // only the last was acknowledged
}
