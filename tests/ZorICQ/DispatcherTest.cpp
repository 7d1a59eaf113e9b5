// The server's packets as the dispatcher reads, answers and raises them.
#include "IcqFixture.h"

using zortest::IcqFakeServer;

namespace {

// The parts are separate literals because a hex escape runs on over following hex digits: FE
// written directly before "A" in one literal would be read as a single, longer escape.
QByteArray fields(std::initializer_list<QByteArray> parts) {
    QByteArray out;
    for (const QByteArray& p : parts) out += p;
    return out;
}
const QByteArray FE("\xFE");

}  // namespace

// Adds a way to wait for the dispatcher without guessing at delays. Its logOn hides the fixture's,
// which is not virtual, so tests of this class get the version below.
class IcqDispatcherTest : public IcqTest {
protected:
    // The server's acknowledgements of what the member sends do not matter here.
    void logOn() {
        // This also empties the recorded events and datagrams, so what a test finds afterwards
        // comes from its own packets.
        IcqTest::logOn();
        server.setAcknowledge(false);
    }
    // Everything sent before this has been handled once the marker's event is in.
    void sync() {
        // The marker is command 00A0, which the dispatcher raises low byte first and without side
        // effects beyond the acknowledgement. Counting the earlier ones first keeps an old marker
        // from ending the wait.
        const QString marker = "RcvdHEXStringFromServer(A000)";
        const qsizetype before = events.count(marker);
        const quint16 seq = server.send(0x00A0);
        ASSERT_TRUE(platform::DoEventsUntil([&] { return events.count(marker) > before; }, 3000));
        // ...and the server has what the member sent meanwhile once the marker's acknowledgement is in.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return server.received().contains(ack(seq)); }, 3000));
        // Only the event is removed. The marker's acknowledgement stays in the server's list, so
        // counts of 0x000A after a sync include one for it.
        events.removeAll("RcvdHEXStringFromServer(A000)");
    }
    // The datagrams the member sent, less the acknowledgements.
    QStringList sentBesidesAcks() const {
        QStringList out;
        // Two version bytes take the first four hex digits, so the command is the next four; 0A00
        // is 0x000A, low byte first.
        for (const QString& h : server.received())
            if (h.mid(4, 4) != "0A00") out << h;
        return out;
    }
    // An acknowledgement repeats the server's sequence number and takes none of the member's own,
    // which is why the numbers expected below run on without gaps.
    static QString ack(quint16 seq) { return "02000A00" + le16(seq) + kOwnHex; }
};

TEST_F(IcqDispatcherTest, PresencePacketsFillTheTableAndRaiseTheStatus) {
    logOn();
    // The contact list is empty here, so the first user seen online gets row 1 and the next new
    // one row 2.
    const quint16 s1 = server.send(0x006E, IcqFakeServer::online(5000, "192.0.2.7", 3456, 0x0000));
    sync();
    const QString online = hex(QByteArray::fromHex("02006E00") + IcqFakeServer::le16(s1) +
                               IcqFakeServer::online(5000, "192.0.2.7", 3456, 0x0000));
    EXPECT_EQ(events, QStringList({"RcvdHEXStringFromServer(" + online + ")", "BuddyStatusChanged(5000|0)"}));
    EXPECT_EQ(server.receivedOf(0x000A).value(0), ack(s1));
    EXPECT_EQ(icq->PresenceTable(1, 1), "5000");
    EXPECT_EQ(icq->PresenceTable(1, 2), "AVAIL");
    EXPECT_EQ(icq->PresenceTable(1, 3), "192.0.2.7");
    EXPECT_EQ(icq->PresenceTable(1, 4), "3456");

    events.clear();
    server.send(0x006E, IcqFakeServer::online(6000, "192.0.2.8", 99, 0x0001));
    // A user who already has a row is updated in place: 5000 stays in row 1 with the new address,
    // and its later offline packet changes the status but leaves that address.
    server.send(0x006E, IcqFakeServer::online(5000, "192.0.2.9", 100, 0x0013));   // the same user again
    server.send(0x0078, IcqFakeServer::offline(7000));                          // no row: none added
    server.send(0x01A4, IcqFakeServer::statusUpdate(6000, 0x0013));
    server.send(0x0078, IcqFakeServer::offline(5000));
    sync();
    EXPECT_EQ(eventsNamed("BuddyStatusChanged"),
              QStringList({"BuddyStatusChanged(6000|1)", "BuddyStatusChanged(5000|2)", "BuddyStatusChanged(7000|3)",
                           "BuddyStatusChanged(6000|2)", "BuddyStatusChanged(5000|3)"}));
    EXPECT_EQ(icq->PresenceTable(1, 1), "5000");
    EXPECT_EQ(icq->PresenceTable(1, 2), "OFFLINE");
    EXPECT_EQ(icq->PresenceTable(1, 3), "192.0.2.9");
    EXPECT_EQ(icq->PresenceTable(2, 1), "6000");
    EXPECT_EQ(icq->PresenceTable(2, 2), "DND");
    EXPECT_EQ(icq->PresenceTable(3, 1), "");
}

TEST_F(IcqDispatcherTest, StatusPairs) {
    logOn();
    struct Case { quint16 pairLE; long status; };
    // The values go out low byte first, so 0x0013 is sent as 13 00 and 0x0100 as 00 01. Both bytes
    // count: a zero first byte alone does not mean available.
    const Case cases[] = {{0x0000, ZorICQ::AVAIL}, {0x0001, ZorICQ::AWAY}, {0x0013, ZorICQ::DND},
                          {0x0011, ZorICQ::AWAY},  {0x0100, ZorICQ::AWAY}};   // 11 00 and 00 01 read as away
    for (const Case& c : cases) {
        events.clear();
        server.send(0x01A4, IcqFakeServer::statusUpdate(5000, c.pairLE));
        sync();
        EXPECT_EQ(eventsNamed("BuddyStatusChanged"), QStringList{"BuddyStatusChanged(5000|" + QString::number(c.status) + ")"})
            << c.pairLE;
    }
}

TEST_F(IcqDispatcherTest, AMessageThroughTheServerIsRaisedWithTheKnownNick) {
    icq->AddBuddy("Ann", "5000");
    saveSetting("UIN:6000", "[ICQ] Zed");
    logOn();
    struct Case { quint32 uin; const char* nick; };
    // The nick comes from the contact list, from the stored UIN: setting, or, when neither knows
    // the user, from the number itself.
    const Case cases[] = {{5000, "Ann"}, {6000, "[ICQ] Zed"}, {7000, "[ICQ] 7000"}};
    // The first packet after the log-on carries 10. Each message handled is answered with one
    // 0x0442, so the three passes expect 10, 11 and 12.
    int seq = 10;
    for (const Case& c : cases) {
        events.clear();
        server.clearReceived();
        const QByteArray params = IcqFakeServer::message(c.uin, 2000, 7, 4, 9, 5, 1, "hello");
        const quint16 s = server.send(0x00DC, params);
        sync();
        // For a message the raw event carries the first 20 bytes, the 6-byte header and 14 bytes
        // of parameters.
        const QString first20 = hex((QByteArray::fromHex("0200DC00") + IcqFakeServer::le16(s) + params).left(20));
        EXPECT_EQ(events, QStringList({"RcvdHEXStringFromServer(" + first20 + ")",
                                       "RcvdMessageFromBuddy(" + QString::number(c.uin) + "|7/4/2000|9:5 GMT|hello||" +
                                           c.nick + ")"}));
        EXPECT_EQ(sentBesidesAcks(), QStringList{header("4204", seq++) + "00"});
        EXPECT_EQ(server.receivedOf(0x000A).value(0), ack(s));
    }
}

// Type 6 is the authorisation request. With no UIN:5000 setting the user counts as unasked, so the
// event has an empty nick and no grant goes out.
TEST_F(IcqDispatcherTest, AnUnaskedAuthorisationRequestIsOnlyRaised) {
    logOn();
    server.send(0x00DC, IcqFakeServer::message(5000, 2000, 7, 4, 9, 5, 6, "please"));
    sync();
    ASSERT_EQ(eventsNamed("RcvdMyRequestToAddWasAccepted").size(), 1);
    EXPECT_TRUE(eventsNamed("RcvdMyRequestToAddWasAccepted").at(0).startsWith("RcvdMyRequestToAddWasAccepted(5000||||"));
    EXPECT_TRUE(eventsNamed("RcvdMyRequestToAddWasAccepted").at(0).endsWith("|I added you to my contact list.)"));
    EXPECT_EQ(sentBesidesAcks(), QStringList{header("4204", 10) + "00"});   // no grant
    EXPECT_EQ(setting("NBuddys"), "");
}

TEST_F(IcqDispatcherTest, AnAuthorisationRequestFromAUserTheMemberAskedForIsGranted) {
    // This setting marks a user as asked for; RequestToAddUser writes the same key when it sends a
    // request.
    saveSetting("UIN:5000", "[ICQ] Ann");
    logOn();
    // The event carries the local clock's date and time, not the 4 July 2000 in the message, so
    // the clock is set to make the text exact.
    platform::clock().setNow(QDateTime(QDate(2024, 3, 9), QTime(14, 7)));
    server.send(0x00DC, IcqFakeServer::message(5000, 2000, 7, 4, 9, 5, 6, "please"));
    sync();
    EXPECT_EQ(eventsNamed("RcvdMyRequestToAddWasAccepted"),
              QStringList{"RcvdMyRequestToAddWasAccepted(5000|[ICQ] Ann|||03/09/24|14:07|I added you to my contact list.)"});
    // The grant goes out before the message is answered, so it takes 10 and the answer 11. Its
    // length 0100 covers just the closing zero.
    EXPECT_EQ(sentBesidesAcks(), QStringList({header("5604", 10) + "88130000" + "0800" + "0100" + "00",
                                              header("4204", 11) + "00"}));
    EXPECT_EQ(setting("NBuddys"), "1");
    EXPECT_EQ(setting("Buddy1"), "[ICQ] Ann|5000|||");
}

TEST_F(IcqDispatcherTest, AUserFoundIsReported) {
    logOn();
    const QByteArray params = IcqFakeServer::userFound(7, 5000, "ann", "Ann", "Lee", "ann@example.org");
    const quint16 s = server.send(0x008C, params);
    sync();
    // Here the raw event stops after 14 bytes: the header and the first 8 bytes of the parameters.
    const QString first14 = hex((QByteArray::fromHex("02008C00") + IcqFakeServer::le16(s) + params).left(14));
    EXPECT_EQ(events, QStringList({"RcvdHEXStringFromServer(" + first14 + ")",
                                   "RcvdEmailSearchResults(True|ann@example.org|5000|ann|Ann|Lee)"}));
    EXPECT_EQ(server.receivedOf(0x000A).value(0), ack(s));
}

TEST_F(IcqDispatcherTest, AnUnaskedNoticeIsRaisedButNotAnswered) {
    logOn();
    server.send(0x0104, IcqFakeServer::notice(5000, 1, fields({"Ann", FE, "A", FE, "Lee", FE, "x"})));
    sync();
    const QStringList raised = eventsNamed("RcvdMyRequestToAddWasAccepted");
    // One notice raises the event twice, first with the nick known locally, here made from the
    // number, then with the names the notice carries.
    ASSERT_EQ(raised.size(), 2);
    EXPECT_TRUE(raised.at(0).startsWith("RcvdMyRequestToAddWasAccepted(5000|[ICQ] 5000|||"));
    EXPECT_TRUE(raised.at(1).startsWith("RcvdMyRequestToAddWasAccepted(5000|Ann|A|Lee|"));
    EXPECT_TRUE(sentBesidesAcks().isEmpty());   // no grant, no list add, no own details
    EXPECT_EQ(setting("NBuddys"), "");
}

TEST_F(IcqDispatcherTest, ANoticeFromAUserTheMemberAskedForIsGrantedAnsweredAndAdded) {
    saveSetting("UIN:5000", "[ICQ] Ann");
    icq->setMyNickName("me");
    icq->setMyFirstName("M");
    icq->setMyLastName("E");
    icq->setMyEmailAddress("m@e");
    logOn();
    server.send(0x0104, IcqFakeServer::notice(5000, 1, fields({"Annie", FE, "A", FE, "Lee", FE, "x"})));
    sync();
    const QStringList raised = eventsNamed("RcvdMyRequestToAddWasAccepted");
    ASSERT_EQ(raised.size(), 2);
    EXPECT_TRUE(raised.at(0).startsWith("RcvdMyRequestToAddWasAccepted(5000|[ICQ] Ann|||"));
    EXPECT_TRUE(raised.at(1).startsWith("RcvdMyRequestToAddWasAccepted(5000|Annie|A|Lee|"));
    // The add goes out twice with the same number, 11, so the details after it carry 12 and not
    // 13.
    const QString addToList = header("3C05", 11) + "88130000" + "00";
    EXPECT_EQ(sentBesidesAcks(),
              QStringList({header("5604", 10) + "88130000" + "0800" + "0100" + "00", addToList, addToList,
                           header("0E01", 12) + "88130000" + "0C00" + "0D00" + "6D65" + "FE" + "4D" + "FE" + "45" +
                               "FE" + "6D4065" + "FE" + "31" + "00"}));
    // The nick from the notice wins over the stored "[ICQ] Ann".
    EXPECT_EQ(setting("Buddy1"), "Annie|5000|||");
}

TEST_F(IcqDispatcherTest, AShortNoticeFromAUserTheMemberAskedForIsRaisedOnceAndAdded) {
    saveSetting("UIN:5000", "[ICQ] Ann");
    logOn();
    server.send(0x0104, IcqFakeServer::notice(5000, 1, "x"));   // 15 bytes
    sync();
    EXPECT_EQ(eventsNamed("RcvdMyRequestToAddWasAccepted").size(), 1);
    const QStringList sent = sentBesidesAcks();
    ASSERT_EQ(sent.size(), 3);
    // Without the separated fields there is no second event and no grant, so the add to the list
    // is the first packet and takes 10. The entry falls back on the stored nick.
    EXPECT_EQ(sent.at(0), header("3C05", 10) + "88130000" + "00");
    EXPECT_EQ(sent.at(1), sent.at(0));
    EXPECT_EQ(sent.at(2).left(8), "02000E01");
    EXPECT_EQ(setting("Buddy1"), "[ICQ] Ann|5000|||");
}

TEST_F(IcqDispatcherTest, NicksFromTheNetworkAreCleanedBeforeTheyAreStored) {
    saveSetting("UIN:5000", "[ICQ] Ann");
    logOn();
    // The length is given because the text contains a zero byte, at which the constructor would
    // otherwise stop.
    server.send(0x0104, IcqFakeServer::notice(5000, 1, fields({QByteArray("x|99999\x01\x00z", 10), FE, "A", FE, "B", FE})));
    sync();
    EXPECT_EQ(setting("Buddy1"), "x99999z|5000|||");
    EXPECT_TRUE(eventsNamed("RcvdMyRequestToAddWasAccepted").at(1).startsWith("RcvdMyRequestToAddWasAccepted(5000|x99999z|A|B|"));
}

TEST_F(IcqDispatcherTest, AnUnknownCommandIsAcknowledgedAndRaisedByItsCode) {
    logOn();
    const quint16 s = server.send(0x00A0);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !events.isEmpty(); }, 3000));
    // The raw event of an unknown command is just its two command bytes.
    EXPECT_EQ(events, QStringList{"RcvdHEXStringFromServer(A000)"});
    ASSERT_TRUE(server.waitForCommand(0x000A));
    EXPECT_EQ(server.receivedOf(0x000A).value(0), ack(s));
}

TEST_F(IcqDispatcherTest, ARepeatedPacketIsAcknowledgedAgainButHandledOnce) {
    logOn();
    const QByteArray params = IcqFakeServer::message(5000, 2000, 7, 4, 9, 5, 1, "once");
    const quint16 s = server.send(0x00DC, params);
    // An acknowledgement can be lost on the way, so a repeat must get another one even though its
    // message is not raised or answered again.
    server.sendWithSeq(0x00DC, s, params);
    sync();
    EXPECT_EQ(eventsNamed("RcvdMessageFromBuddy").size(), 1);
    // The third acknowledgement belongs to the marker and is left out.
    EXPECT_EQ(server.receivedOf(0x000A).mid(0, 2), QStringList({ack(s), ack(s)}));
    EXPECT_EQ(server.countOf(0x0442), 1);

    // Repeats are told by the sequence number, not the content: the same bytes under a new number
    // are raised again.
    server.send(0x00DC, params);   // a new sequence is a new message
    sync();
    EXPECT_EQ(eventsNamed("RcvdMessageFromBuddy").size(), 2);
}

TEST_F(IcqDispatcherTest, DatagramsFromAnywhereButTheServerChangeNothing) {
    logOn();
    const QString sources[] = {"127.0.0.1", "127.0.0.3"};   // another port, another address
    for (const QString& from : sources) {
        const QByteArray head = QByteArray::fromHex("0200");
        // The four datagrams of a source have different sequence numbers, so none of them can be
        // dropped merely as a repeat of another.
        server.sendRawFrom(head + IcqFakeServer::le16(0x006E) + IcqFakeServer::le16(90) +
                               IcqFakeServer::online(5000, "192.0.2.7", 3456, 0), from);
        server.sendRawFrom(head + IcqFakeServer::le16(0x00DC) + IcqFakeServer::le16(91) +
                               IcqFakeServer::message(5000, 2000, 1, 1, 1, 1, 1, "forged"), from);
        server.sendRawFrom(head + IcqFakeServer::le16(0x0028) + IcqFakeServer::le16(92), from);
        server.sendRawFrom(head + IcqFakeServer::le16(0x03E8) + IcqFakeServer::le16(93), from);
        // The marker comes from another socket and could overtake these datagrams, so its arrival
        // alone would not show that they had been handled.
        server.settle(30);
        sync();
        EXPECT_TRUE(events.isEmpty()) << from.toStdString() << ": " << events.join(", ").toStdString();
        EXPECT_TRUE(icq->IsLoggedOn());
        EXPECT_EQ(icq->PresenceTable(1, 1), "");
        EXPECT_EQ(server.countOf(0x000A), 1);   // the marker's acknowledgement only
        server.clearReceived();
    }
}

TEST_F(IcqDispatcherTest, TruncatedPacketsAreAcknowledgedAndDropped) {
    icq->AddBuddy("Ann", "5000");
    logOn();
    struct Case { quint16 command; QByteArray params; };
    const Case cases[] = {
        {0x006E, IcqFakeServer::online(5000, "192.0.2.7", 3456, 0).left(18)},
        {0x0078, IcqFakeServer::offline(5000).left(3)},
        {0x01A4, IcqFakeServer::statusUpdate(5000, 0).left(5)},
        {0x00DC, IcqFakeServer::message(5000, 2000, 1, 1, 1, 1, 1, "hi").left(13)},
        {0x008C, IcqFakeServer::userFound(1, 5000, "a", "b", "c", "d").left(5)},
        {0x0104, IcqFakeServer::notice(5000, 1, "x").left(7)},
    };
    for (const Case& c : cases) {
        server.clearReceived();
        events.clear();
        const quint16 s = server.send(c.command, c.params);
        sync();
        // Not even the raw event is raised, so the length is checked before anything is reported.
        // The acknowledgement needs just the header and still goes out.
        EXPECT_TRUE(events.isEmpty()) << c.command << ": " << events.join(", ").toStdString();
        EXPECT_EQ(server.receivedOf(0x000A).value(0), ack(s)) << c.command;
        EXPECT_TRUE(sentBesidesAcks().isEmpty()) << c.command;
    }
    // Shorter than a header, or not version 2: not even acknowledged.
    server.clearReceived();
    server.sendRaw(QByteArray::fromHex("02006E"));
    // Six bytes make a complete header, so this one is refused for its version, 5, and not for its
    // length.
    server.sendRaw(QByteArray::fromHex("05006E000100"));
    sync();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(server.countOf(0x000A), 1);
    EXPECT_EQ(icq->PresenceTable(1, 2), "");
    EXPECT_EQ(setting("NBuddys"), "1");
    EXPECT_TRUE(icq->IsLoggedOn());
}

TEST_F(IcqDispatcherTest, FieldsCutShortReadAsEmpty) {
    logOn();
    // The e-mail address's length runs past the end; the notice's length too.
    server.send(0x008C, IcqFakeServer::userFound(7, 5000, "ann", "Ann", "Lee", "ann@example.org").chopped(8));
    server.send(0x0104, QByteArray(IcqFakeServer::notice(5000, 1, fields({"Ann", FE, "A", FE}))).append("\xFF\xFF"));
    QByteArray longLength = IcqFakeServer::notice(5000, 1, fields({"Bo", FE}));
    // FFFF claims 65535 bytes of text, far more than was sent, so the reader must stop at the end
    // of the datagram.
    longLength[6] = '\xFF';   // the length n
    longLength[7] = '\xFF';
    server.send(0x0104, longLength);
    sync();
    EXPECT_EQ(eventsNamed("RcvdEmailSearchResults"), QStringList{"RcvdEmailSearchResults(True|ann@exam|5000|ann|Ann|Lee)"});
    const QStringList raised = eventsNamed("RcvdMyRequestToAddWasAccepted");
    ASSERT_EQ(raised.size(), 4);
    // Two events come from each notice, so 1 and 3 are the ones with the notice's own names. A
    // field that is not there reads as empty.
    EXPECT_TRUE(raised.at(1).startsWith("RcvdMyRequestToAddWasAccepted(5000|Ann|A||"));
    EXPECT_TRUE(raised.at(3).startsWith("RcvdMyRequestToAddWasAccepted(5000|Bo|||"));
}
