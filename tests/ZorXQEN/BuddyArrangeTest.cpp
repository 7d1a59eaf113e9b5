// How the contact rows are grouped, placed, sorted and moved.
#include "BuddyRowsFixture.h"
#include "EditionSkip.h"

#include <QScrollBar>

#include "QtPrinters.h"
#include "platform/Form.h"

namespace {

// Contact counts per group, then the expected top of each divider and of each row from the top
// down. An empty group expects ParkedTop for its divider, and rows has as many entries as the
// three counts add up to.
struct PositionCase {
    int online, offline, waiting;
    int frameOnline, frameOffline, frameWaiting;
    QVector<int> rows;
};

}  // namespace

// Rows in a group stand 255 apart, and the next divider comes 350 below the last row before it.
// The first row lies 150 below the online divider but 135 below the other two, and a list with
// nobody online starts at 200 instead of 195. For 1/1/1: 195 + 150 = 345, + 350 = 695, + 135 =
// 830, + 350 = 1180, + 135 = 1315.
TEST(BuddyPositionsTest, DividersAndRowsOfTheThreeGroups) {
    const int P = ZorEngine::ParkedTop;
    const PositionCase cases[] = {
        {3, 0, 0, 195, P, P, {345, 600, 855}},
        {2, 1, 0, 195, 950, P, {345, 600, 1085}},
        {0, 2, 0, P, 200, P, {335, 590}},
        {0, 0, 1, P, P, 200, {335}},
        {1, 1, 1, 195, 695, 1180, {345, 830, 1315}},
        {0, 1, 2, P, 200, 685, {335, 820, 1075}},
        {2, 0, 1, 195, P, 950, {345, 600, 1085}},
    };
    for (const PositionCase& c : cases) {
        const auto p = ZorEngine::BuddyListPositions(c.online, c.offline, c.waiting);
        SCOPED_TRACE(testing::Message() << c.online << "/" << c.offline << "/" << c.waiting);
        EXPECT_EQ(p.FrameOnline, c.frameOnline);
        EXPECT_EQ(p.FrameOffline, c.frameOffline);
        EXPECT_EQ(p.FrameWaiting, c.frameWaiting);
        EXPECT_EQ(p.rows, c.rows);
    }
}

// The maximum is the list height less the window height, and a bar appears once that reaches 400.
// The large step is one and a half times the maximum: 565 gives 847.5, rounded to 848. The small
// step is a sixth of it, 400 / 6 giving 67, but it stays at 260 for 21805, where a sixth would be
// over 3600.
TEST(BuddyPositionsTest, ScrollRangeCoversTheWholeList) {
    struct Case {
        double big, window;
        bool visible;
        int max, small, large;
    };
    const Case cases[] = {
        {4844, 4445, false, 0, 0, 0},        // 399 taller: no bar
        {4845, 4445, true, 400, 67, 600},    // 400 taller
        {6005, 4445, true, 1560, 260, 2340},
        {5010, 4445, true, 565, 94, 848},    // 847.5: halves go to even
        // A hundred contacts in three groups: every row can be scrolled into view, no cap below the list.
        {26250, 4445, true, 21805, 260, 32708},
    };
    for (const Case& c : cases) {
        const auto r = ZorEngine::BuddyScrollRange(c.big, c.window);
        SCOPED_TRACE(testing::Message() << c.big << " in " << c.window);
        EXPECT_EQ(r.visible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(r.Max, c.max);
        EXPECT_EQ(r.SmallChange, c.small);
        EXPECT_EQ(r.LargeChange, c.large);
    }
}

// The sum 350 + 252 per row falls behind rows that stand 255 apart: with seven online rows the
// last one ends at 1875 + 240 = 2115, while the sum gives 2114. The height must then follow the
// last row. For 34/33/33 that row starts at 26050, and 26050 + 240 = 26290.
TEST(BuddyPositionsTest, TheListFrameReachesBelowItsLastRow) {
    EXPECT_EQ(ZorEngine::BigFrameHeight(3, 0, 0), 350 + 3 * 252);
    EXPECT_EQ(ZorEngine::BigFrameHeight(0, 0, 0), 0);
    EXPECT_EQ(ZorEngine::BigFrameHeight(5, 0, 0), 350 + 5 * 252);
    EXPECT_EQ(ZorEngine::BigFrameHeight(34, 33, 33), 26290);   // 26250 would cut into the last row
    // The two counts add up to 100 on each pass, so rows.last() has an entry to read even when one
    // group is empty. The 240 is the depth a row needs below its top.
    for (int online = 0; online <= 100; online += 10) {
        const auto p = ZorEngine::BuddyListPositions(online, 100 - online, 0);
        EXPECT_LE(p.rows.last() + 240, ZorEngine::BigFrameHeight(online, 100 - online, 0)) << online;
    }
}

using BuddyArrangeTest = BuddyRowsFixture;

// The list is given out of group order on purpose, so the test sees the grouping, the pictures,
// the colours and the positions come out of one arrangement. Records, captions and keys must all
// move together.
TEST_F(BuddyArrangeTest, GroupsRowsInTheirOrderAndPlacesThem) {
    setList({rec("OFFLINE", "d@x", "Dee"), rec("AVAIL", "a@x", "Ann"), rec("AUTH", "w@x", "Wes"),
             rec("AWAY", "b@x", ""), rec("DND", "c@x", "Cy")});
    // Online in their earlier order, then offline, then waiting (no wireless delivery: no sort).
    EXPECT_EQ(emails(), (QStringList{"a@x", "b@x", "c@x", "d@x", "w@x"}));
    EXPECT_EQ(captions(), (QStringList{"Ann", "b@x", "Cy", "Dee", "Wes"}));   // no nick: the address
    EXPECT_EQ(engine->contacts().OnlineCount(), 3);
    EXPECT_EQ(engine->contacts().OfflineCount(), 1);
    EXPECT_EQ(engine->contacts().WaitingCount(), 1);
    // The row key is the contact's address, field 2. Calls that name a contact by key would reach
    // the wrong row if the keys did not move with the records.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(key(i), field(i, 2));

    EXPECT_TRUE(shows(0, engine->BuddyOnlineImage));
    EXPECT_TRUE(shows(1, engine->BuddyAwayImage));
    EXPECT_TRUE(shows(2, engine->BuddyDNDImage));
    EXPECT_TRUE(shows(3, engine->BuddyOffLineImage));
    EXPECT_TRUE(shows(4, engine->AuthImage));
    EXPECT_EQ(engine->Buddy[0]->foreColor(), platform::oleColor(engine->BuddyOnlineForeColor()));
    EXPECT_EQ(engine->Buddy[3]->foreColor(), platform::oleColor(engine->BuddyOffLineForeColor()));
    EXPECT_EQ(engine->Buddy[4]->foreColor(), platform::oleColor(engine->BuddyWaitingForeColor()));

    EXPECT_EQ(top(engine->FrameOnline), 195);
    EXPECT_EQ(top(engine->FrameOffline), 1205);
    EXPECT_EQ(top(engine->FrameWaiting), 1690);
    // Three online rows end at 855, so the offline divider is at 855 + 350 = 1205 and its row 135
    // lower, at 1340. The waiting divider follows at 1340 + 350 = 1690, with its row at 1825.
    const int rows[] = {345, 600, 855, 1340, 1825};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(top(engine->BuddyFrame[i]), rows[i]) << i;
        EXPECT_EQ(engine->Twips(engine->BuddyFrame[i]).Left, 120);
        EXPECT_FALSE(engine->BuddyFrame[i]->isHidden());
    }
    for (int i = 5; i < ZorEngine::MaxRows; ++i) EXPECT_TRUE(engine->BuddyFrame[i]->isHidden()) << i;
    // The arrangement ends with the list saved.
    EXPECT_EQ(stored("NBuddys"), "5");
    EXPECT_EQ(stored("Buddy4"), record(4));
}

// A group without contacts has its divider both moved to ParkedTop and hidden, so it takes no room
// between the rows. The third online row is still at 345 + 2 * 255 = 855.
TEST_F(BuddyArrangeTest, EmptyGroupsParkTheirDividers) {
    setList({rec("AVAIL", "a@x"), rec("AVAIL", "b@x"), rec("AVAIL", "c@x")});
    EXPECT_EQ(top(engine->FrameOnline), 195);
    EXPECT_EQ(top(engine->FrameOffline), ZorEngine::ParkedTop);
    EXPECT_EQ(top(engine->FrameWaiting), ZorEngine::ParkedTop);
    EXPECT_TRUE(engine->FrameOffline->isHidden());
    EXPECT_TRUE(engine->FrameWaiting->isHidden());
    EXPECT_EQ(top(engine->BuddyFrame[2]), 855);
}

// Arranging an empty list hides the rows but does not place the dividers anew. They stay where the
// list before left them: 195 for the one online contact, and 345 + 350 = 695 for the offline
// group.
TEST_F(BuddyArrangeTest, AnEmptyListKeepsItsDividersAndHidesEveryRow) {
    setList({rec("AVAIL", "a@x"), rec("OFFLINE", "b@x")});
    setList({});
    EXPECT_EQ(top(engine->FrameOnline), 195);
    EXPECT_EQ(top(engine->FrameOffline), 695);
    for (int i = 0; i < ZorEngine::MaxRows; ++i) EXPECT_TRUE(engine->BuddyFrame[i]->isHidden());
}

// If a record with an unknown state word belonged to no group, its contact would be dropped in the
// regrouping and an old row would show through. Here both damaged records join the offline group
// behind c, in their earlier order.
TEST_F(BuddyArrangeTest, AStateWordTheListDoesNotKnowCountsAsOfflineSoNoRowKeepsAnotherContact) {
    setList({rec("AVAIL", "a@x"), rec("AVAIL", "b@x"), rec("AVAIL", "c@x")});
    // A damaged state word on one record, as a bad presence line could leave it.
    setRecord(0, rec("BUSY", "a@x"));
    setRecord(1, rec("", "b@x"));
    engine->ArrangeBuddys();
    EXPECT_EQ(emails(), (QStringList{"c@x", "a@x", "b@x"}));
    EXPECT_TRUE(shows(1, engine->BuddyOffLineImage));
    EXPECT_EQ(engine->contacts().OfflineCount(), 2);
    QStringList saved;
    for (int i = 0; i < 3; ++i) saved << BuddyRecord(stored("Buddy" + QString::number(i)))(2);
    EXPECT_EQ(saved, (QStringList{"c@x", "a@x", "b@x"}));   // each contact once
}

// The record of c is changed without an arrangement, so the removal of a has to close the gap and
// also move c above b. The queue of c must make both moves with it, from row 2 to row 0, and b
// must not inherit it.
TEST_F(BuddyArrangeTest, QueuesGoWithTheirContacts) {
    setList({rec("OFFLINE", "a@x"), rec("OFFLINE", "b@x"), rec("OFFLINE", "c@x")});
    setQueue(0, {"1", "BUDDYMSG|a@x|||"});
    setQueue(2, {"1", "BUDDYMSG|c@x|||"});
    setRecord(2, rec("AVAIL", "c@x"));   // c comes on line
    engine->RemoveBuddyRow("a@x");
    EXPECT_EQ(emails(), (QStringList{"c@x", "b@x"}));
    EXPECT_EQ(queue(0), (QStringList{"1", "BUDDYMSG|c@x|||"}));
    EXPECT_TRUE(queue(1).isEmpty());
    EXPECT_EQ(n(), 2);   // a's queue left with a
}

// The strike-through belongs to the row's label, while the ignore mark is field 6 of the record.
// Each refill has to set it and clear it again: b takes row 0, where a was struck, and must show
// plain.
TEST_F(BuddyArrangeTest, IgnoreMarkFollowsTheContactThroughEveryRefill) {
    setList({rec("OFFLINE", "a@x", "Al", "TRUE"), rec("OFFLINE", "b@x", "Bo")});
    EXPECT_TRUE(struck(0));
    EXPECT_FALSE(struck(1));
    setRecord(1, rec("AVAIL", "b@x", "Bo"));
    engine->ArrangeBuddys();   // b moves above a
    EXPECT_EQ(emails(), (QStringList{"b@x", "a@x"}));
    EXPECT_FALSE(struck(0));
    EXPECT_TRUE(struck(1));
    engine->RemoveBuddyRow("b@x");
    EXPECT_TRUE(struck(0));
}

TEST_F(BuddyArrangeTest, WithoutWirelessDeliveryNoPhoneShowsAndNothingIsSorted) {
    setList({rec("OFFLINE", "z@x", "Zed", "False", "z@pager"), rec("OFFLINE", "a@x", "Al")});
    EXPECT_EQ(captions(), (QStringList{"Zed", "Al"}));
    EXPECT_TRUE(engine->imgPhone[0]->isHidden());
}

// Sorting compares captions without regard to letter case and is stable: "al" and "Al" count as
// equal, so a@x stays ahead of m@x as given. Zed moves from row 0 to row 2, and both the pager
// picture and the pager address must arrive there with him.
TEST_F(BuddyArrangeTest, WithWirelessDeliveryThePagerShowsAndGroupsAreSorted) {
    SKIP_WITHOUT("pager pictures on the rows");
    engine->setHasWirelessDelivery(true);
    setList({rec("OFFLINE", "z@x", "Zed", "False", "z@pager"), rec("OFFLINE", "a@x", "al"),
             rec("OFFLINE", "m@x", "Al")});
    EXPECT_EQ(captions(), (QStringList{"al", "Al", "Zed"}));   // letter case ignored, equal names keep order
    EXPECT_FALSE(engine->imgPhone[2]->isHidden());
    // Copies of a pixmap share its cache key, so this tells that the row shows this very picture,
    // not just one of the same size.
    EXPECT_EQ(engine->imgPhone[2]->pixmap().cacheKey(), engine->imgPager.cacheKey());
    EXPECT_EQ(field(2, BuddyRecord::WirelessEmail), "z@pager");
    EXPECT_TRUE(engine->imgPhone[0]->isHidden());
    // The setting takes effect at the next arrangement. It hides the picture though wireless
    // delivery is still on.
    engine->settings().ShowWirelessIcons = false;
    engine->ArrangeBuddys();
    EXPECT_TRUE(engine->imgPhone[2]->isHidden());
}

// Without messages the online group is sorted by caption alone, the away contact among the others.
// A queue then lifts an available contact to the front: Dan goes from row 3 to row 0. Abe has a
// queue as well but is away, so it gives him no claim to the front, and he ends on row 3.
TEST_F(BuddyArrangeTest, SortPutsAvailableContactsWithMessagesFirst) {
    SKIP_WITHOUT("sorting of the rows for wireless addresses");
    engine->setHasWirelessDelivery(true);
    setList({rec("AVAIL", "d@x", "Dan"), rec("AVAIL", "c@x", "Cat"), rec("AWAY", "a@x", "Abe"),
             rec("AVAIL", "b@x", "Bea")});
    EXPECT_EQ(captions(), (QStringList{"Abe", "Bea", "Cat", "Dan"}));
    setQueue(3, {"msg"});   // Dan
    setQueue(0, {"msg"});   // Abe is away: stays
    engine->ArrangeBuddys();
    EXPECT_EQ(captions(), (QStringList{"Dan", "Bea", "Cat", "Abe"}));
    EXPECT_EQ(queue(0), QStringList{"msg"});
    EXPECT_EQ(queue(3), QStringList{"msg"});
    EXPECT_TRUE(shows(0, engine->BuddyOnlineImage));
    EXPECT_TRUE(shows(3, engine->AwayImage));
}

// Rows with messages form a block at the head of the available ones, and a moved row joins the end
// of that block. A has messages on row 0, so C goes from row 2 to row 1 and B slips to row 2.
// Record, key and queue move as one.
TEST_F(BuddyArrangeTest, MoveToTheTopGoesBelowRowsThatAlreadyHaveMessages) {
    setList({rec("AVAIL", "a@x", "A"), rec("AVAIL", "b@x", "B"), rec("AVAIL", "c@x", "C"), rec("AWAY", "d@x", "D"),
             rec("OFFLINE", "e@x", "E"), rec("OFFLINE", "f@x", "F")});
    setQueue(0, {"q"});
    setQueue(2, {"q"});
    engine->MoveBuddyToTopOfList(2);
    EXPECT_EQ(captions(), (QStringList{"A", "C", "B", "D", "E", "F"}));
    EXPECT_EQ(queue(1), QStringList{"q"});
    EXPECT_TRUE(queue(2).isEmpty());
    EXPECT_EQ(key(1), "c@x");
    engine->MoveBuddyToTopOfList(1);   // already inside the block of rows with messages
    EXPECT_EQ(captions(), (QStringList{"A", "C", "B", "D", "E", "F"}));
    setQueue(3, {"q"});
    engine->MoveBuddyToTopOfList(3);   // away: stays
    EXPECT_EQ(captions()[3], "D");
    engine->MoveBuddyToTopOfList(5);   // offline: to the first offline row without messages
    EXPECT_EQ(captions(), (QStringList{"A", "C", "B", "D", "F", "E"}));
    EXPECT_EQ(BuddyRecord(stored("Buddy4"))(2), "f@x");   // saved
}

// Row 0 is on the list but already its first, and row 2 is the first index past the two contacts.
// The larger numbers and -1 must be turned away before they are used as an index.
TEST_F(BuddyArrangeTest, MoveToTheTopIgnoresRowsOutsideTheList) {
    setList({rec("AVAIL", "a@x", "A"), rec("AVAIL", "b@x", "B")});
    const QStringList before = captions();
    for (int row : {-1, 0, 2, 104, 105, 30000}) {
        engine->MoveBuddyToTopOfList(row);
        EXPECT_EQ(captions(), before) << row;
    }
}

// SortBuddyGroups sorts here although wireless delivery was not switched on, so that condition
// belongs to the arrangement and not to the sort. The stopped flag is tested by the sort itself,
// and clearing it is enough to make the same call work.
TEST_F(BuddyArrangeTest, SortDoesNothingOnceTheEngineHasStopped) {
    setList({rec("OFFLINE", "z@x", "Zed"), rec("OFFLINE", "a@x", "Al")});
    engine->session().EngineStopped = true;
    engine->SortBuddyGroups();
    EXPECT_EQ(captions(), (QStringList{"Zed", "Al"}));
    engine->session().EngineStopped = false;
    engine->SortBuddyGroups();
    EXPECT_EQ(captions(), (QStringList{"Al", "Zed"}));
}

// Unlike FindBuddy, which ignores letter case, this compares the key as written, so "A@X" changes
// nothing. A state word it does not know leaves the picture that was there.
TEST_F(BuddyArrangeTest, SetBuddyIconComparesTheKeyExactly) {
    setList({rec("OFFLINE", "a@x", "A"), rec("OFFLINE", "cell@x", "C")});
    engine->SetBuddyIcon("AWAY", "A@X");
    EXPECT_TRUE(shows(0, engine->BuddyOffLineImage));
    engine->SetBuddyIcon("AWAY", "a@x");
    EXPECT_TRUE(shows(0, engine->AwayImage));
    engine->SetBuddyIcon("DND", "a@x");
    EXPECT_TRUE(shows(0, engine->DNDImage));
    engine->SetBuddyIcon("SOMETHING", "a@x");
    EXPECT_TRUE(shows(0, engine->DNDImage));
    QStringList f = BuddyRecord(record(1)).range(1, 30);
    // The list taken from range(1, 30) starts at index 0, so index 13 is field 14. This value
    // there makes AVAIL choose WFOnlineImage instead of the usual online picture.
    f[13] = "ZORFIRE_ONCELL";
    setRecord(1, BuddyRecord::Join(f, 2));
    engine->SetBuddyIcon("AVAIL", "cell@x");
    EXPECT_TRUE(shows(1, engine->WFOnlineImage));
}

// The hundredth offline row starts at 335 + 99 * 255 = 25580 and ends at 25820, while 350 + 100 *
// 252 is just 25550. A frame of that height would cut the last rows off even with the bar at its
// end.
TEST_F(BuddyArrangeTest, AHundredContactsInOneGroupAreAllInSight) {
    QStringList records;
    for (int i = 0; i < 100; ++i) records << rec("OFFLINE", QString("c%1@x").arg(i, 3, 10, QChar('0')));
    setList(records);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(engine->BuddyFrame[i]->isHidden()) << i;
    // The bar reaches the bottom of the list: the last row stands inside the list's frame.
    const auto big = engine->Twips(engine->BigFrame);
    EXPECT_FALSE(engine->VScroll1->isHidden());
    EXPECT_EQ(engine->VScroll1->maximum(), int(big.Height - engine->Twips(engine->EnclosureFrame).Height));
    EXPECT_LE(top(engine->BuddyFrame[99]) + 240, big.Height);
    engine->VScroll1->setValue(engine->VScroll1->maximum());
    engine->VScroll1_Change();
    EXPECT_EQ(top(engine->BigFrame), -engine->VScroll1->maximum());
}

// Twenty offline rows end at 335 + 19 * 255 + 240 = 5420, and the five left after the removals end
// at 1595. Once the bar is hidden the user has no means to scroll back, so the arrangement must
// return the frame to its resting top of -100 itself.
TEST_F(BuddyArrangeTest, AListThatShrinksInsideItsWindowReturnsFromWhereItWasScrolled) {
    QStringList records;
    for (int i = 0; i < 20; ++i) records << rec("OFFLINE", QString("c%1@x").arg(i, 2, 10, QChar('0')));
    setList(records);
    ASSERT_FALSE(engine->VScroll1->isHidden());
    // The handler is not called by hand here: changing the bar's value has to move the frame by
    // itself.
    engine->VScroll1->setValue(engine->VScroll1->maximum());
    ASSERT_LT(top(engine->BigFrame), -100);
    // Down to a list that fits: no bar, and the rows are back in sight rather than left scrolled away.
    for (int i = 0; i < 15; ++i) engine->RemoveBuddyRow(QString("c%1@x").arg(i, 2, 10, QChar('0')));
    EXPECT_TRUE(engine->VScroll1->isHidden());
    EXPECT_EQ(top(engine->BigFrame), -100);
    EXPECT_EQ(top(engine->BuddyFrame[0]), 335);
}
