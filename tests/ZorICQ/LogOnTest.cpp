// Log-in and its completion, keep-alive, status, log-off, against the scripted server.
#include "IcqFixture.h"
#include "platform/ProtectedValue.h"
#include "platform/UserFolders.h"

#include <QFile>
#include <QRegularExpression>

using zortest::IcqFakeServer;

namespace {

// The log-in packet of member 4000 with password "pw" (passwordHex) from 127.0.0.2.
QString logInPacket(const QString& seqLE, const QString& portLE, const QString& passwordHex = "7077") {
    // The length field 0300 counts two password bytes and the closing zero, so every passwordHex
    // passed in has to be two bytes: 7077, the masked 2A2A or 7171. In hex digits the command
    // stands at 4 to 7 and the sequence at 8 to 11, which is where the tests below cut it out with
    // mid().
    return "0200E803" + seqLE + "A00F0000" + portLE + "0300" + passwordHex + "00" + "78000000" + "7F000002" + "04" +
           "00000000" + "02000000" + "0100" + "00000000" + "08007800";
}

}  // namespace

// Both contacts are added before the log-on, because the contact list packet is built during it
// and must carry them.
TEST_F(IcqTest, LogInAndItsCompletionAreTheExactBytes) {
    icq->AddBuddy("Ann", "5000");
    icq->AddBuddy("Bob", "6000");
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCount(10));

    // The listening port is known only once the log-on has run, so it is read here and then built
    // into the expected log-in packet.
    const QString port = le32(icq->MyDaemonPortNumber().toUInt());
    EXPECT_NE(icq->MyDaemonPortNumber().toInt(), 0);
    // The acknowledgement carries the server's sequence and uses up none of the member's, so the
    // member's own packets run from 1 to 9 without a gap around it. The order of the entries is
    // part of the test.
    const QStringList expected = {
        logInPacket("0100", port),
        "02000A000100A00F0000",                       // acknowledges the log-in reply, sequence 1 of the server
        header("4C04", 2),
        header("F604", 3) + "00000000",
        header("BA04", 4) + "00000000",
        header("2805", 5) + "00",
        header("0604", 6) + "02" + "88130000" + "70170000",   // the contact list: 5000 and 6000
        header("4C04", 7),
        header("C404", 8) + "00000000",
        header("BA04", 9) + "01000000",
    };
    EXPECT_EQ(server.received(), expected);

    // indexOf gives -1 for a missing entry. Without the check that follows, a reply that was never
    // raised would let the comparison with LoggedIN() pass.
    const qsizetype reply = events.indexOf("RcvdHEXStringFromServer(02005A000100)");
    ASSERT_GE(reply, 0);
    EXPECT_GT(events.indexOf("LoggedIN()"), reply);
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    EXPECT_TRUE(icq->IsLoggedOn());
    EXPECT_TRUE(icq->GotLogOnACK());
    EXPECT_TRUE(icq->IsDaemonLoaded());
    EXPECT_TRUE(icq->tmrKeepICQAlive.isActive());
    EXPECT_EQ(icq->MyIPAddress(), "127.0.0.2");
    EXPECT_EQ(icq->MyHEXIPAddress(), "7F000002");
    EXPECT_EQ(icq->MyHexUIN(), "A00F0000");
    // 0900 is 9 in little-endian order, the last number used. The next packet therefore carries
    // 10, the number the tests that start with logOn() expect first.
    EXPECT_EQ(icq->ClientSeqNum(), "0900");

    // The contact list goes out no sooner than a second after 0528.
    const qsizetype i0528 = sentTexts.indexOf(header("2805", 5) + "00");
    // Entry 6 of the expected list is the contact list packet. sentTexts and sentAt grow side by
    // side, so an index found in one serves for the other.
    const qsizetype i0406 = sentTexts.indexOf(expected.at(6));
    ASSERT_GE(i0528, 0);
    ASSERT_GT(i0406, i0528);
    EXPECT_GE(sentAt.at(i0406) - sentAt.at(i0528), 1000);
}

// The same log-in packet is looked at in two places: as the server receives it and as the sent
// event shows it. The two differ only in the password bytes, masked as 2A2A in the event.
TEST_F(IcqTest, ThePasswordStaysOutOfTheEventsAndTheStore) {
    server.setLogInAnswer(0x005A);
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCount(1));
    const QString port = le32(icq->MyDaemonPortNumber().toUInt());
    EXPECT_EQ(server.received().at(0), logInPacket("0100", port));                 // the server gets it
    EXPECT_EQ(sentTexts.at(0), logInPacket("0100", port, "2A2A"));                // the event does not

    const QString stored = setting("MyPassword");
    EXPECT_NE(stored, "pw");
    EXPECT_TRUE(platform::isProtected(stored));
    // The getter still returns the clear text, so the protected form exists only in the settings.
    EXPECT_EQ(icq->MyPassword(), "pw");
}

// The key file is spoiled first, so that storing fails while the session keeps the new password.
// Then the file is removed and storing works again.
TEST_F(IcqTest, APasswordTheStoreCannotProtectIsReportedAndServesTheSession) {
    // A key of the wrong size: nothing can be stored protected, and nothing is stored in the clear.
    QFile key(platform::configFolder() + "/protect.key");
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write("wrong size");
    key.close();
    // Taken before the failing call, so the comparison below shows that the old stored text was
    // neither overwritten nor emptied.
    const QString before = setting("MyPassword");
    // The failing call may write to stderr. Capturing keeps that out of the test output, and
    // GetCapturedStderr() has to follow to end the capture; its text is not compared.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(icq->setMyPassword("qq"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(icq->MyPassword(), "qq");
    // What was stored stays as it was (a protected text may hold "qq" by chance, so compare it whole).
    EXPECT_EQ(setting("MyPassword"), before);
    EXPECT_NE(setting("MyPassword"), "qq");

    server.setLogInAnswer(0x005A);
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCount(1));
    // 7171 is "qq": the log-in uses the password held for the session, not the older one still in
    // the settings.
    EXPECT_EQ(server.received().at(0), logInPacket("0100", le32(icq->MyDaemonPortNumber().toUInt()), "7171"));

    // Once the store can keep it again, the stored one is used.
    ASSERT_TRUE(key.remove());
    EXPECT_TRUE(icq->setMyPassword("pw2"));
    EXPECT_TRUE(platform::isProtected(setting("MyPassword")));
    // The value is pw2 and no longer qq, so the session's stand-by password does not outlive a
    // successful store.
    EXPECT_EQ(icq->MyPassword(), "pw2");
}

// With neither an acknowledgement nor a reply from the server, only the log-in timer can move the
// attempt on, and the held clock decides when it fires.
TEST_F(IcqTest, ASilentServerGetsThreeLogInsTwelveSecondsApartThenUnableToLogIn) {
    server.setAcknowledge(false);
    server.setLogInAnswer(0);
    // The clock is held before the log-on starts. Time then passes only through advance(), which
    // is why the remaining wait can be compared with exactly 12000.
    holdClock();
    icq->LogOnICQ();

    // An unanswered attempt is sent again when the clock passes its wait, and not a moment before.
    for (int sent = 1; sent <= 2; ++sent) {
        // Pass 1 finds one packet, still one after 11999 ms, and the last millisecond sends the
        // second. Pass 2 repeats this for the third, so the loop ends 24000 ms after the first
        // packet.
        ASSERT_EQ(sentTexts.size(), sent);
        EXPECT_EQ(icq->tmrLogInWait.remainingTime(), 12000);
        platform::clock().advance(11999);
        EXPECT_EQ(sentTexts.size(), sent);
        EXPECT_TRUE(events.isEmpty());
        platform::clock().advance(1);
    }
    ASSERT_EQ(sentTexts.size(), 3);
    // Digits 8 to 11 are the sequence in little-endian order. A repeated log-in is a new packet
    // with the next number, unlike the keep-alive, whose resend keeps its number.
    EXPECT_EQ(sentTexts.at(0).mid(8, 4), "0100");
    EXPECT_EQ(sentTexts.at(1).mid(8, 4), "0200");
    EXPECT_EQ(sentTexts.at(2).mid(8, 4), "0300");
    EXPECT_GE(sentAt.at(1) - sentAt.at(0), 12000);
    EXPECT_GE(sentAt.at(2) - sentAt.at(1), 12000);
    // The last attempt gives up at once; nothing more follows however long the silence.
    EXPECT_EQ(events, QStringList{"UnableToLogIn()"});
    // UnableToLogIn() came in the same step as the third packet, so no timer may be left that
    // could raise it again.
    EXPECT_FALSE(icq->tmrLogInWait.isActive());
    platform::clock().advance(60000);
    EXPECT_EQ(sentTexts.size(), 3);
    EXPECT_EQ(events, QStringList{"UnableToLogIn()"});
    EXPECT_FALSE(icq->IsLoggedOn());
    EXPECT_FALSE(icq->tmrKeepICQAlive.isActive());
    EXPECT_TRUE(server.waitForCommand(0x03E8, 3));
    // Datagrams reach the server separately from the held clock, so a surplus one gets a moment to
    // arrive before the count is taken.
    server.settle(30);
    EXPECT_EQ(server.countOf(0x03E8), 3);
}

TEST_F(IcqTest, AReplyToALaterAttemptEndsTheRetries) {
    server.setLogInAnswer(0);
    int logIns = 0;
    server.onDatagram([&](const QByteArray& d) {
        // The && stops at other commands, so the counter rises only for log-ins. The first one
        // stays unanswered and the second gets the reply.
        if (IcqFakeServer::hex(d).mid(4, 4) == "E803" && ++logIns == 2) server.send(0x005A);
    });
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCommand(0x03E8));
    // Fires the wait directly, so the second attempt goes out without twelve seconds passing.
    tick(icq->tmrLogInWait);
    ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
    EXPECT_FALSE(icq->tmrLogInWait.isActive());
    // 36000 ms is three full waits of 12000, enough for any retry still pending to show up as a
    // third log-in or as UnableToLogIn().
    platform::clock().advance(36000);
    server.settle(30);
    EXPECT_EQ(server.countOf(0x03E8), 2);
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    EXPECT_TRUE(eventsNamed("UnableToLogIn").isEmpty());
}

// The reply 005A is enough to complete the log-on. The acknowledgement only sets GotLogOnACK(),
// which stays false here while everything else runs as usual.
TEST_F(IcqTest, ALostLogInAcknowledgementStillLogsOn) {
    server.setAckLogIn(false);
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
    EXPECT_FALSE(icq->GotLogOnACK());
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    EXPECT_TRUE(icq->tmrKeepICQAlive.isActive());
    platform::clock().advance(36000);   // well past every attempt's wait
    EXPECT_TRUE(eventsNamed("UnableToLogIn").isEmpty());
    server.settle(50);
    EXPECT_EQ(server.countOf(0x03E8), 1);
}

// The second LogOnICQ() comes from inside the server's handler, while the first attempt still
// waits. It must send no packet and must leave the first attempt able to finish.
TEST_F(IcqTest, ALogOnCalledDuringTheLogInWaitDoesNothing) {
    server.setLogInAnswer(0);
    bool nested = false;
    server.onDatagram([&](const QByteArray& d) {
        // The flag lets the handler act once. If the nested call did send a log-in, the handler
        // would otherwise call LogOnICQ() again for that one too.
        if (IcqFakeServer::hex(d).mid(4, 4) != "E803" || nested) return;
        nested = true;
        icq->LogOnICQ();   // during the first call's wait
        // The reply follows the nested call, so it completes a log-on that has already been
        // interrupted.
        server.send(0x005A);
    });
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
    EXPECT_TRUE(nested);
    EXPECT_EQ(server.countOf(0x03E8), 1);
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    EXPECT_TRUE(eventsNamed("UnableToLogIn").isEmpty());
}

// The server refuses with command 03E8, the same number the member's log-in uses in the other
// direction. The control answers with its disconnect 0438 and can then log on again.
TEST_F(IcqTest, ARefusalLogsOffThenRaisesLogInErrorAndALaterLogOnWaitsAgain) {
    server.setLogInAnswer(0x03E8);
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return events.contains("LogInError()"); }));
    EXPECT_FALSE(icq->tmrLogInWait.isActive());
    // Drops the raw packet events, leaving the order that matters: the control is already logged
    // off when a handler of LogInError() runs.
    events = events.filter(QRegularExpression("^(?!RcvdHEXStringFromServer)"));
    EXPECT_EQ(events, QStringList({"LoggedOFF()", "LogInError()"}));
    ASSERT_TRUE(server.waitForCommand(0x0438));
    server.settle(30);
    EXPECT_EQ(server.countOf(0x03E8), 1);
    EXPECT_EQ(server.countOf(0x000A), 0);   // the refusal is not acknowledged
    EXPECT_FALSE(icq->IsLoggedOn());
    EXPECT_FALSE(icq->IsDaemonLoaded());

    server.setLogInAnswer(0x005A);
    // Emptied so that entry 0 below is the second log-in and not the first.
    server.clearReceived();
    events.clear();
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    ASSERT_TRUE(server.waitForCount(1));
    // Logging off puts the sequence back to 1, and the next packet takes the number after it.
    EXPECT_EQ(server.received().at(0).mid(8, 4), "0200");   // the first packet after a log-off carries 2
}

TEST_F(IcqTest, MissingNumberOrPasswordIsUnableToLogInAtOnce) {
    // One case lacks the number, the other the password; each alone is enough to stop the log-on.
    const QStringList cases[] = {{"", "pw"}, {"4000", ""}};
    for (const QStringList& c : cases) {
        icq->setMyUIN(c.at(0));
        icq->setMyPassword(c.at(1));
        events.clear();
        icq->LogOnICQ();
        // Compared straight after the call with no waiting, so the event has to be raised inside
        // LogOnICQ() itself.
        EXPECT_EQ(events, QStringList{"UnableToLogIn()"}) << c.join('/').toStdString();
        EXPECT_TRUE(icq->IsInitialized());
    }
    server.settle(50);
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_TRUE(sentTexts.isEmpty());
}

TEST_F(IcqTest, LogOnWhileLoggedOnSendsAvailableFirstAndTheAcknowledgementEndsTheWait) {
    logOn();
    // From here on the server acknowledges log-ins but sends no 005A, so only the acknowledgement
    // can end the new wait.
    server.setLogInAnswer(0);
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return icq->GotLogOnACK(); }));   // no clock is moved here
    EXPECT_FALSE(icq->tmrLogInWait.isActive());
    EXPECT_TRUE(icq->IsLoggedOn());
    ASSERT_GE(server.received().size(), 2);
    EXPECT_EQ(server.received().at(0), header("D804", 10) + "00000000");
    // Twelve digits are the first six bytes, up to the sequence 0B00, which is 11: the status
    // packet just before took 10.
    EXPECT_EQ(server.received().at(1).left(12), "0200E8030B00");
    EXPECT_TRUE(eventsNamed("UnableToLogIn").isEmpty());
}

TEST_F(IcqTest, StatusWords) {
    icq->SetMyStatus(ZorICQ::AWAY);   // before the first log-on: nothing
    EXPECT_TRUE(sentTexts.isEmpty());

    logOn();
    struct Case { long status; const char* word; };
    // An unknown status such as 7 still sends a packet, but with nothing after the header.
    const Case cases[] = {{ZorICQ::AVAIL, "00000000"}, {ZorICQ::AWAY, "01000000"}, {ZorICQ::DND, "11000000"},
                          {ZorICQ::OFFLINE, "00010000"}, {7, ""}};
    int seq = 10;
    for (const Case& c : cases) {
        icq->SetMyStatus(c.status);
        // seq - 9 is the number of status packets so far: 1 for the first case with sequence 10, 5
        // for the last with 14. Waiting for that count keeps last() from returning the previous
        // case's packet.
        ASSERT_TRUE(server.waitForCommand(0x04D8, seq - 9));
        EXPECT_EQ(server.receivedOf(0x04D8).last(), header("D804", seq) + c.word) << c.status;
        ++seq;
    }
}

TEST_F(IcqTest, AHandlerThatChangesTheTextChangesTheDatagram) {
    logOn();
    onSent = [](QString& t) {
        // The header takes 20 digits (two bytes each for the first three fields, four for the
        // member's number), so left(20) keeps it and only the status word is replaced. The handler
        // gets the text by reference before it is sent.
        if (t.mid(4, 4) == "D804") t = t.left(20) + "01000000";
    };
    icq->SetMyStatus(ZorICQ::AVAIL);
    ASSERT_TRUE(server.waitForCommand(0x04D8));
    EXPECT_EQ(server.receivedOf(0x04D8).at(0), header("D804", 10) + "01000000");
}

TEST_F(IcqTest, KeepAliveGoesOutOnScheduleAndIsResentOnce) {
    logOn();
    EXPECT_EQ(icq->tmrKeepICQAlive.interval(), 10000);
    // Ten ticks of 10 seconds make 100 seconds, one tick short of the first ping.
    tick(icq->tmrKeepICQAlive, 10);
    EXPECT_TRUE(sentTexts.isEmpty());

    tick(icq->tmrKeepICQAlive);   // 110 s
    EXPECT_EQ(sentTexts, QStringList{header("1E05", 10)});
    EXPECT_EQ(events, QStringList{"SentPingToServer(1E05)"});
    EXPECT_EQ(icq->tmrResendKeepAlive.remainingTime(), 6000);
    // The server acknowledges it: the resend finds nothing to send.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return events.contains("RcvdHEXStringFromServer(02000A000A00)"); }, 3000));
    tick(icq->tmrResendKeepAlive);
    EXPECT_EQ(sentTexts.size(), 1);
    EXPECT_FALSE(icq->tmrResendKeepAlive.isActive());

    tick(icq->tmrKeepICQAlive);   // 120 s
    EXPECT_EQ(sentTexts.last(), header("2E04", 11));
    EXPECT_EQ(events.last(), "SentPingToServer(2E04)");
    // Waits for the acknowledgement of sequence 11 before the server falls silent, so that it
    // cannot turn up later among events expected to be empty.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return events.contains("RcvdHEXStringFromServer(02000A000B00)"); }, 3000));

    // Unanswered: sent again once, six seconds later, with the same sequence and without a ping event.
    server.setAcknowledge(false);
    // The last ping fell on tick 12; eleven more reach tick 23, the next one for 051E.
    tick(icq->tmrKeepICQAlive, 11);
    EXPECT_EQ(sentTexts.last(), header("1E05", 12));
    EXPECT_EQ(sentTexts.size(), 3);
    events.clear();
    platform::clock().advance(5999);
    EXPECT_EQ(sentTexts.size(), 3);
    platform::clock().advance(1);
    EXPECT_EQ(sentTexts.last(), header("1E05", 12));
    EXPECT_EQ(sentTexts.size(), 4);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(icq->tmrResendKeepAlive.isActive());
    ASSERT_TRUE(server.waitForCommand(0x051E, 3));
    // The server has now seen 051E with sequences 10, 12 and 12, so entry 2 is the resent one.
    EXPECT_EQ(server.receivedOf(0x051E).at(2), header("1E05", 12));
}

TEST_F(IcqTest, BothKeepAlivesDueInOneTickResendOnlyTheFirst) {
    logOn();
    server.setAcknowledge(false);
    // 051E falls on ticks 11, 23, 34, ... and 042E on 12, 36, 60, ...: both on tick 276.
    tick(icq->tmrKeepICQAlive, 276);
    // Two 051E pings fall in every 23 ticks, and 276 / 23 = 12 gives 24. For 042E, 12 + 11 x 24 =
    // 276, so tick 276 brings its twelfth.
    EXPECT_EQ(events.count("SentPingToServer(1E05)"), 24);
    EXPECT_EQ(events.count("SentPingToServer(2E04)"), 12);
    ASSERT_GE(sentTexts.size(), 2);
    // The last two texts are the pair from tick 276, with 051E sent first.
    const QString ping1 = sentTexts.at(sentTexts.size() - 2), ping2 = sentTexts.last();
    EXPECT_EQ(ping1.mid(4, 4), "1E05");
    EXPECT_EQ(ping2.mid(4, 4), "2E04");
    const qsizetype before = sentTexts.size();
    tick(icq->tmrResendKeepAlive);
    EXPECT_EQ(sentTexts.size(), before + 1);
    EXPECT_EQ(sentTexts.last(), ping1);
    EXPECT_FALSE(icq->tmrResendKeepAlive.isActive());
}

TEST_F(IcqTest, LogOffSendsTheDisconnectAndClosesEverything) {
    icq->LogOffICQ();   // before any log-on: nothing
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(sentTexts.isEmpty());

    logOn();
    icq->LogOffICQ();
    ASSERT_TRUE(server.waitForCommand(0x0438));
    // The length 1400 is 20: the 19 letters of the text and its closing zero. The sequence field
    // is 0000, so the disconnect takes no number of its own.
    EXPECT_EQ(server.received(),
              QStringList{"020038040000A00F0000" "1400" + hex("B_USER_DISCONNECTED") + "00" + "0500"});
    // Ten bytes of header, two of length, twenty of text and two at the end make 34.
    EXPECT_EQ(server.received().at(0).size(), 34 * 2);
    EXPECT_EQ(events, QStringList{"LoggedOFF()"});
    EXPECT_EQ(icq->ClientSeqNum(), "0100");
    EXPECT_TRUE(icq->IsInitialized());
    EXPECT_FALSE(icq->IsLoggedOn());
    EXPECT_FALSE(icq->IsDaemonLoaded());
    EXPECT_FALSE(icq->tmrKeepICQAlive.isActive());
    EXPECT_FALSE(icq->IPDaemon.Listening());

    // Nothing more reaches the server until the next log-on.
    icq->SendBuddyMessageThruServer("5000", "hi");
    // The message was handed over while logged off. The wait gives it time to reach the server if
    // it had been sent, so the disconnect must still be the only packet.
    server.settle(50);
    EXPECT_EQ(server.received().size(), 1);
}

TEST_F(IcqTest, TheServerCanSendTheMemberAway) {
    logOn();
    server.send(0x0028);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !events.isEmpty(); }, 3000));
    EXPECT_EQ(events, QStringList{"LoggedOFF()"});
    // The control answers the server's 0028 with its own disconnect and, as the count below shows,
    // with no acknowledgement.
    ASSERT_TRUE(server.waitForCommand(0x0438));
    server.settle(30);
    EXPECT_EQ(server.countOf(0x000A), 0);
    EXPECT_FALSE(icq->IsLoggedOn());
}

TEST_F(IcqTest, TheSequenceStartsAgainAtOneAfterItsLargestValue) {
    logOn();
    icq->setClientSeqNum("FF7F");   // 32767
    icq->SearchForUIN("5000");      // takes two numbers
    ASSERT_TRUE(server.waitForCommand(0x041A));
    // After 32767 the header carries 1 and the search itself 2, so 0 is skipped when the count
    // starts over.
    EXPECT_EQ(server.receivedOf(0x041A).at(0), "02001A040100A00F0000" "0200" "88130000");
}

TEST_F(IcqTest, AFreshControlStartsCleared) {
    ZorICQ fresh;
    EXPECT_EQ(fresh.ClientSeqNum(), "0000");
    // The acknowledgement expected at first is the one for sequence 1, the number of the first
    // log-in packet.
    EXPECT_EQ(fresh.ExpectedLogOnACK(), "02000A000100");
    EXPECT_EQ(fresh.ICQServerPortNumber(), "4000");
    EXPECT_EQ(fresh.MyUIN(), "4000");   // read back from the settings
    EXPECT_FALSE(fresh.IsInitialized() || fresh.IsLoggedOn() || fresh.IsDaemonLoaded() || fresh.GotLogOnACK());
}

TEST_F(IcqTest, AnAcknowledgementOfAnotherSequenceIsNotTheLogInsOne) {
    server.setAckLogIn(false);
    server.setLogInAnswer(0);
    server.onDatagram([&](const QByteArray& d) {
        if (IcqFakeServer::hex(d).mid(4, 4) != "E803") return;
        // This acknowledgement carries sequence 7 while the log-in went out with 1, so it must not
        // count as the log-in's. The reply behind it still completes the log-on.
        server.sendWithSeq(0x000A, 7);
        server.send(0x005A);
    });
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return icq->IsLoggedOn(); }));
    EXPECT_FALSE(icq->GotLogOnACK());
    // Shows that the acknowledgement did arrive; otherwise the false above would prove nothing.
    EXPECT_TRUE(events.contains("RcvdHEXStringFromServer(02000A000700)"));
}

TEST_F(IcqTest, ALogOffDuringTheLogInWaitEndsItQuietly) {
    server.setAcknowledge(false);
    server.setLogInAnswer(0);
    server.onDatagram([&](const QByteArray& d) {
        // The log-off comes while the first attempt waits, before any reply. Unlike a log-off
        // before any log-on, it does raise LoggedOFF().
        if (IcqFakeServer::hex(d).mid(4, 4) == "E803") icq->LogOffICQ();
    });
    icq->LogOnICQ();
    ASSERT_TRUE(zortest::waitFor([&] { return !events.isEmpty(); }));
    EXPECT_FALSE(icq->tmrLogInWait.isActive());
    platform::clock().advance(36000);   // no attempt follows, and no UnableToLogIn
    server.settle(30);
    EXPECT_EQ(events, QStringList{"LoggedOFF()"});
    EXPECT_EQ(server.countOf(0x03E8), 1);
}

// Logs on up to the completion's pause and holds the clock a millisecond before the contact list is due.
class IcqPauseTest : public IcqTest {
protected:
    // Runs the log-on in real time as far as packet 0528 and only then holds the clock, so the
    // pause before the contact list is already under way. The ASSERT macros need a function that
    // returns void.
    void untilJustBeforeTheContactList() {
        onSent = nullptr;
        icq->LogOnICQ();
        ASSERT_TRUE(zortest::waitFor([&] { return sentTexts.contains(header("2805", 5) + "00"); }));
        holdClock();
        const qint64 left = icq->tmrLogInPause.remainingTime();
        ASSERT_GT(left, 0);
        ASSERT_LE(left, 1000);
        // With 990 ms left, for example, this moves 989, so that the tests decide what happens in
        // the last millisecond.
        platform::clock().advance(left - 1);
    }
    // Looks for the first four bytes of the contact list packet, whatever sequence follows them.
    bool sentTheContactList() const { return sentTexts.join(',').contains("02000604"); }
};

TEST_F(IcqPauseTest, TheContactListGoesOutWhenTheClockPassesTheSecond) {
    untilJustBeforeTheContactList();
    EXPECT_FALSE(sentTheContactList());
    EXPECT_FALSE(icq->IsLoggedOn());
    icq->LogOnICQ();   // the log-on under way goes on as it is
    EXPECT_EQ(sentTexts.filter(QRegularExpression("^0200E803")).size(), 1);

    platform::clock().advance(1);
    // Checked without waiting: the rest of the completion, up to LoggedIN(), runs inside the
    // advance() that passes the second.
    EXPECT_TRUE(sentTheContactList());
    EXPECT_TRUE(icq->IsLoggedOn());
    EXPECT_EQ(eventsNamed("LoggedIN").size(), 1);
    EXPECT_TRUE(icq->tmrKeepICQAlive.isActive());
}

TEST_F(IcqPauseTest, ALogOffDuringTheCompletionsPauseEndsTheLogOn) {
    untilJustBeforeTheContactList();
    icq->LogOffICQ();
    // Far beyond the one-second pause, so a timer that survived the log-off would have sent the
    // contact list by now.
    platform::clock().advance(5000);
    server.settle(30);
    EXPECT_EQ(eventsNamed("LoggedOFF").size(), 1);
    EXPECT_TRUE(eventsNamed("LoggedIN").isEmpty());
    EXPECT_FALSE(icq->IsLoggedOn());
    EXPECT_FALSE(icq->tmrKeepICQAlive.isActive());
    EXPECT_FALSE(sentTheContactList());
    EXPECT_EQ(server.countOf(0x0406), 0);
}
