// The contact list in the settings, authorisation requests and searches.
#include "IcqFixture.h"

using zortest::IcqFakeServer;

// An entry is stored as nick|number||| under BuddyN, counted from 1, and NBuddys holds the count.
TEST_F(IcqTest, AddingTheSameNumberTwiceKeepsOneEntry) {
    icq->AddBuddy("Ann", "4000");
    icq->AddBuddy("Ann", "4000");
    EXPECT_EQ(setting("NBuddys"), "1");
    EXPECT_EQ(setting("Buddy1"), "Ann|4000|||");
    EXPECT_EQ(setting("Buddy2"), "");
}

// The bar separates the fields of an entry. Kept in the nick, "x|99999" would make 99999 the
// second field and the reload would take it for the contact's number.
TEST_F(IcqTest, AStoredNickCannotSplitItsEntry) {
    icq->AddBuddy("x|99999", "5000");
    EXPECT_EQ(setting("Buddy1"), "x99999|5000|||");
    icq->GetBuddyList();
    EXPECT_EQ(icq->BuddyTable(1, 2), "5000");
}

TEST_F(IcqTest, RemovingAnEntryMovesTheLaterOnesUp) {
    icq->AddBuddy("A", "1");
    icq->AddBuddy("B", "2");
    icq->AddBuddy("C", "3");
    icq->RemoveBuddy("2");   // before the first log-on: nothing
    EXPECT_EQ(setting("NBuddys"), "3");

    logOn();
    icq->RemoveBuddy("9");
    EXPECT_EQ(setting("NBuddys"), "3");
    // C moves from the third place to the second and the count drops to 2, but the third key is
    // not erased. Code that reads the entries must therefore stop at NBuddys.
    icq->RemoveBuddy("2");
    EXPECT_EQ(setting("NBuddys"), "2");
    EXPECT_EQ(setting("Buddy1"), "A|1|||");
    EXPECT_EQ(setting("Buddy2"), "C|3|||");
    EXPECT_EQ(setting("Buddy3"), "C|3|||");   // left behind, beyond the count
}

TEST_F(IcqTest, GetBuddyListReloadsTheTablesAndRaisesThem) {
    icq->AddBuddy("Ann", "5000");
    icq->AddBuddy("Bob", "6000");
    // The count decides how many rows are loaded, so the missing third entry becomes an empty row,
    // shown as "=" in the event.
    saveSetting("NBuddys", "3");   // the third entry is missing from the store
    icq->GetBuddyList();
    EXPECT_EQ(events, QStringList{"HereIsYourBuddyList(3|Ann=5000|Bob=6000|=)"});
    EXPECT_EQ(icq->NICQBuddys(), 3);
    EXPECT_EQ(icq->BuddyTable(2, 1), "Bob");
    EXPECT_EQ(icq->PresenceTable(2, 1), "6000");
    EXPECT_EQ(icq->BuddyTable(3, 2), "");   // not a copy of the entry before it
}

TEST_F(IcqTest, TheListHoldsAHundredAndTheListPacketCountsWhatItCarries) {
    // The 101st add is refused: neither the count nor a new key is written.
    for (int n = 1; n <= 101; ++n) icq->AddBuddy("N" + QString::number(n), QString::number(10000 + n));
    EXPECT_EQ(setting("NBuddys"), "100");
    EXPECT_EQ(setting("Buddy101"), "");

    // A longer list kept from before: the packet carries the first hundred and says so.
    saveSetting("NBuddys", "120");
    for (int n = 101; n <= 120; ++n) saveSetting("Buddy" + QString::number(n), "M|" + QString::number(20000 + n) + "|||");
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCommand(0x0406));
    // The count is one byte, hex 64 for 100, and the contact numbers follow as four bytes each,
    // low byte first: 10001 is 2711 in hex and goes out as 11270000.
    QString expected = header("0604", 6) + "64";
    for (int n = 1; n <= 100; ++n) expected += le32(quint32(10000 + n));
    EXPECT_EQ(server.receivedOf(0x0406).at(0), expected);
}

TEST_F(IcqTest, AnEmptyListSendsACountOfZero) {
    icq->LogOnICQ();
    ASSERT_TRUE(server.waitForCommand(0x0406));
    EXPECT_EQ(server.receivedOf(0x0406).at(0), header("0604", 6) + "00");
}

TEST_F(IcqTest, AReloadForgetsThePresenceOfTheContactThatHeldTheRow) {
    icq->AddBuddy("Ann", "5000");
    icq->AddBuddy("Bob", "6000");
    logOn();
    server.send(0x006E, IcqFakeServer::online(5000, "192.0.2.7", 3456, 0));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !eventsNamed("BuddyStatusChanged").isEmpty(); }, 3000));
    EXPECT_EQ(icq->PresenceTable(1, 3), "192.0.2.7");

    icq->RemoveBuddy("5000");
    // The reload moves Bob from row 2 to row 1, where Ann's status and address were. Both columns
    // must be emptied with it, or Bob would appear online at her address.
    icq->GetBuddyList();
    EXPECT_EQ(icq->PresenceTable(1, 1), "6000");
    EXPECT_EQ(icq->PresenceTable(1, 2), "");
    EXPECT_EQ(icq->PresenceTable(1, 3), "");   // Bob is not where Ann was
}

TEST_F(IcqTest, RequestToAddUserSendsTheRequestAndRemembersTheNick) {
    // The number taken here is why the first request after the log-on carries 11, where the
    // searches below start at 10.
    icq->RequestToAddUser("5000", "hi", "Ann");   // before the first log-on: nothing sent or saved (but a number taken)
    EXPECT_TRUE(sentTexts.isEmpty());
    EXPECT_EQ(setting("UIN:5000"), "");
    EXPECT_EQ(setting("NBuddys"), "");

    logOn();
    icq->RequestToAddUser("5000", "hi", "Ann");
    ASSERT_EQ(sentTexts.size(), 1);
    // 5000 is 1388 in hex, hence 88130000. The length 0900 counts the eight bytes of text and
    // separators plus the closing zero.
    EXPECT_EQ(sentTexts.at(0), header("5604", 11) + "88130000" + "0600" + "0900" + "FEFEFEFE31FE6869" + "00");

    struct Case { const char* uin; const char* nick; const char* listNick; };
    // The prefix is not doubled when the nick already has it, and the bar and the control
    // character are dropped, so the third nick is stored as Cat.
    const Case cases[] = {{"6000", "[ICQ] Bob", "[ICQ] Bob"}, {"7000", "C|a\x01t", "[ICQ] Cat"}};
    for (const Case& c : cases) icq->RequestToAddUser(c.uin, "", c.nick);
    EXPECT_EQ(setting("UIN:5000"), "[ICQ] Ann");
    EXPECT_EQ(setting("UIN:6000"), "[ICQ] Bob");
    EXPECT_EQ(setting("UIN:7000"), "[ICQ] Cat");
    EXPECT_EQ(setting("NBuddys"), "3");
    EXPECT_EQ(setting("Buddy1"), "[ICQ] Ann|5000|||");
    EXPECT_EQ(setting("Buddy3"), "[ICQ] Cat|7000|||");

    icq->setMyNickName("me");
    icq->setMyEmailAddress("m@e");
    icq->RequestToAddUser("8000", "", "D");
    // The three requests before this took 11 to 13. Nick and e-mail address now fill fields that
    // were empty, so the length is 11 bytes plus the closing zero, 0C00.
    EXPECT_EQ(sentTexts.last(), header("5604", 14) + "401F0000" + "0600" + "0C00" + "6D65FEFEFE6D4065FE31FE" + "00");
    ASSERT_TRUE(server.waitForCommand(0x0456, 4));
}

TEST_F(IcqTest, SearchesCarryTwoSequenceNumbers) {
    icq->SearchForUIN("5000");   // before the first log-on: nothing
    icq->SearchForEmailAddress("a@b");
    EXPECT_TRUE(sentTexts.isEmpty());

    logOn();
    icq->SearchForUIN("5000");
    icq->SearchForEmailAddress("a@b");
    ASSERT_TRUE(server.waitForCommand(0x0424));
    // A search takes two numbers, one for the header and one for the body: 10 and 11 here, then 12
    // and 13 for the next search.
    const QString byNumber = header("1A04", 10) + "0B00" + "88130000";
    // Each text has a length that includes its closing zero, so an empty one is 010000 and the
    // three letters of a@b have length 4.
    const QString byEmail = header("2404", 12) + "0D00" + "010000" + "010000" + "010000" + "0400" + "614062" + "00";
    EXPECT_EQ(server.receivedOf(0x041A), QStringList{byNumber});
    EXPECT_EQ(server.receivedOf(0x0424), QStringList{byEmail});
    EXPECT_EQ(byNumber.size(), 16 * 2);
    EXPECT_EQ(byEmail.size(), 27 * 2);
}
