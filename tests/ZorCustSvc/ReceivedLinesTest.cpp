/*
 * Feeds server lines to the control's ProcessStrIN and compares three results: the events it
 * raises, the calls it makes on the recording windows, and the groups it lists. The slot table
 * that links a request's key to its window is tested through such lines and also directly. That
 * table is shared state in modZorCS and outlives a test, so the tests that do not use the
 * fixture's lines reset it themselves. The last test checks the lines going the other way, to the
 * server.
 */
#include <gtest/gtest.h>

#include "AddressMarkers.h"
#include "QtPrinters.h"
#include "ZorCSFixture.h"

namespace {

// A request's key is its port, an at sign and this suffix, for example 4567 followed by both.
const QString Sfx = AddressMarkers::CustSvcSuffix;

}  // namespace

class ReceivedLinesTest : public ZorCSFixture {
protected:
    FakeZorCSWindows windows;
    void SetUp() override {
        ZorCSFixture::SetUp();
        modZorCS::setWindows(&windows);
    }
};

TEST_F(ReceivedLinesTest, EachLineGivesExactlyItsEventsWindowsAndGroups) {
    // The cases fix the limits of each line. A port is cut to its whole part, so 4567.9 gives
    // 4567, and it must lie in 0 to 65535, or the line does nothing. A group count is held to the
    // complete triples that follow: 5 with two triples lists two, while 0 or a negative count
    // empties the list. Words count only in capitals.
    const struct {
        const char* name;
        // Give the state the tested line needs, such as an open request or a filled list; their
        // own effects are not compared.
        QStringList before;   // lines received first
        QString line;
        QStringList events, windows, groups;
    } cases[] = {
        {"request", {}, "CUSTSVC|INREQ|Bob Visitor|Acme|Sales|4567|Need help|||\n", {},
         {"Incoming(1,Bob Visitor,Acme,Sales,4567@" + Sfx + ")"}, {}},
        {"request from a high port", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|50000|Hi|||\n", {},
         {"Incoming(1,Ann,Acme,Sales,50000@" + Sfx + ")"}, {}},
        {"port 0", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|0|Hi|||\n", {}, {"Incoming(1,Ann,Acme,Sales,0@" + Sfx + ")"}, {}},
        {"whole part of the port", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|4567.9|Hi|||\n", {},
         {"Incoming(1,Ann,Acme,Sales,4567@" + Sfx + ")"}, {}},
        {"port past 65535", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|70000|Hi|||\n", {}, {}, {}},
        {"negative port", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|-1|Hi|||\n", {}, {}, {}},
        {"port not a number", {}, "CUSTSVC|INREQ|Ann|Acme|Sales|abc|Hi|||\n", {}, {}, {}},
        {"port missing", {}, "CUSTSVC|INREQ|Ann|||\n", {}, {}, {}},
        {"accept confirmed while waiting", {"CUSTSVC|INREQ|Bob|Acme|Sales|4567|x|||\n"},
         "CUSTSVC|ACCEPT|Bob|4567@" + Sfx + "|||\n", {"ShowSendMsgForm(4567@" + Sfx + ",Bob)"},
         {"CloseWaitingForReply"}, {}},
        {"terminated", {}, "CUSTSVC|TERM|Bob Visitor|||\n", {}, {"Disconn(Bob Visitor)"}, {}},
        {"taken by another", {"CUSTSVC|INREQ|Bob|Acme|Sales|4567|x|||\n"},
         "CUSTSVC|IGOTIT|4567|4567@" + Sfx + "|other@example.com|||\n",
         {"CustReqWasAnswered(other@example.com,4567@" + Sfx + ",4567)"}, {"CloseIncoming(1)"}, {}},
        {"taken, number not a number", {"CUSTSVC|INREQ|Bob|Acme|Sales|4567|x|||\n"},
         "CUSTSVC|IGOTIT|x|4567@" + Sfx.toUpper() + "|other@example.com|||\n",
         {"CustReqWasAnswered(other@example.com,4567@" + Sfx.toUpper() + ",0)"}, {"CloseIncoming(1)"}, {}},
        {"taken, no window open", {}, "CUSTSVC|IGOTIT|4567|4567@" + Sfx + "|other@example.com|||\n",
         {"CustReqWasAnswered(other@example.com,4567@" + Sfx + ",4567)"}, {}, {}},
        {"two groups", {}, "CUSTSVC|GRPS|2|Acme|Sales|1|Acme|Support|0|||\n", {}, {},
         {"Acme : Sales=1", "Acme : Support=0"}},
        {"no groups", {"CUSTSVC|GRPS|2|Acme|Sales|1|Acme|Support|0|||\n"}, "CUSTSVC|GRPS|0|||\n", {}, {}, {}},
        {"count past the triples", {}, "CUSTSVC|GRPS|5|Acme|Sales|1|Acme|Support|0|||\n", {}, {},
         {"Acme : Sales=1", "Acme : Support=0"}},
        {"huge count", {}, "CUSTSVC|GRPS|2000000000|Acme|Sales|1|||\n", {}, {}, {"Acme : Sales=1"}},
        {"count past a part of a triple", {}, "CUSTSVC|GRPS|3|Acme|Sales|1|Acme|||\n", {}, {}, {"Acme : Sales=1"}},
        {"negative count", {"CUSTSVC|GRPS|1|Acme|Sales|1|||\n"}, "CUSTSVC|GRPS|-3|Acme|Sales|1|||\n", {}, {}, {}},
        {"lower-case first field", {}, "custsvc|GRPS|2|Acme|Sales|1|Acme|Support|0|||\n", {}, {}, {}},
        {"lower-case word", {}, "CUSTSVC|grps|1|Acme|Sales|1|||\n", {}, {}, {}},
        {"unknown word", {}, "CUSTSVC|HELLO|1|2|3|||\n", {}, {}, {}},
        {"empty line", {}, "", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one control and one state, so slots taken in one would shift the entry
        // numbers in the next. The windows and the control are set again after the reset.
        modZorCS::reset();
        modZorCS::setWindows(&windows);
        modZorCS::state().TheControl = control.get();
        // The group list belongs to the control, not to the state, so the reset does not empty it.
        control->List1->clear();
        for (const QString& line : c.before) control->ProcessStrIN(line);
        // The waiting window is closed only if its flag is set. This comes before the lists are
        // cleared, so its own entry is not compared.
        if (c.line.contains("|ACCEPT|")) windows.ShowWaitingForReply();
        events.clear();
        windows.shown.clear();
        control->ProcessStrIN(c.line);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(windows.shown, c.windows);
        EXPECT_EQ(groups(), c.groups);
        EXPECT_TRUE(sent.isEmpty()) << sent.join("").toStdString();   // nothing answers a line by itself
    }
}

// The control asks the waiting flag before closing: with the flag down there is no close call, yet
// the conversation still opens.
TEST_F(ReceivedLinesTest, ServerAcceptWithoutWaitingWindowOnlyOpensTheMessageWindow) {
    control->ProcessStrIN("CUSTSVC|ACCEPT|Bob|4567@" + Sfx + "|||\n");
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_EQ(events, QStringList{"ShowSendMsgForm(4567@" + Sfx + ",Bob)"});
}

// The key decides, not the name: the second request has another name but the same port, so it gets
// entry 1 again, and the new port gets entry 2.
TEST_F(ReceivedLinesTest, ARepeatedRequestReusesItsSlotAndKeysIgnoreCase) {
    control->ProcessStrIN("CUSTSVC|INREQ|Bob|Acme|Sales|4567|x|||\n");
    control->ProcessStrIN("CUSTSVC|INREQ|Bob again|Acme|Sales|4567|x|||\n");
    control->ProcessStrIN("CUSTSVC|INREQ|Ann|Acme|Sales|4568|x|||\n");
    EXPECT_EQ(windows.shown, (QStringList{"Incoming(1,Bob,Acme,Sales,4567@" + Sfx + ")",
                                          "Incoming(1,Bob again,Acme,Sales,4567@" + Sfx + ")",
                                          "Incoming(2,Ann,Acme,Sales,4568@" + Sfx + ")"}));
    EXPECT_EQ(modZorCS::FindRequestSlot("4568@" + Sfx.toUpper()), 2);
}

TEST(RequestSlots, TakeFindAndFreeAsTheTableFills) {
    // Runs without the fixture, so the table has to be emptied first.
    modZorCS::reset();
    EXPECT_EQ(modZorCS::TakeRequestSlot("1@a"), 1);
    EXPECT_EQ(modZorCS::TakeRequestSlot("2@a"), 2);
    // Stored as 1@a and freed as 1@A: keys are compared without regard to case.
    modZorCS::FreeRequestSlot("1@A");
    EXPECT_EQ(modZorCS::FindRequestSlot("1@a"), 0);
    EXPECT_EQ(modZorCS::TakeRequestSlot("3@a"), 1);   // the first empty entry again
    // Entry 1 now holds 3@a and entry 2 holds 2@a, so 4@a goes to entry 3 and 101@a to entry 100,
    // the last one.
    for (int i = 4; i <= 101; ++i) EXPECT_EQ(modZorCS::TakeRequestSlot(QString("%1@a").arg(i)), i - 1);
    // Full: nothing stored; entry 0 is never found, but freeing reaches it.
    EXPECT_EQ(modZorCS::TakeRequestSlot("200@a"), 0);
    EXPECT_EQ(modZorCS::FindRequestSlot("200@a"), 0);
    // Put in by hand, since a full table stores nothing. Zero is also the answer for "not found",
    // so a key in entry 0 cannot be told from a missing one.
    modZorCS::state().RequestSlot[0] = "200@a";
    EXPECT_EQ(modZorCS::FindRequestSlot("200@a"), 0);
    modZorCS::FreeRequestSlot("200@A");
    EXPECT_TRUE(modZorCS::state().RequestSlot[0].isEmpty());
    EXPECT_EQ(modZorCS::FindRequestSlot("101@A"), 100);
    // The table is shared by the whole process; a hundred taken entries would send later requests
    // to entry 0.
    modZorCS::reset();
}

TEST_F(ReceivedLinesTest, WithAllHundredSlotsTakenTheNextRequestSharesEntryZero) {
    // Written straight into the table, which fills it without opening a hundred windows.
    for (int i = 1; i <= 100; ++i) modZorCS::state().RequestSlot[i] = QString("%1@x").arg(i);
    control->ProcessStrIN("CUSTSVC|INREQ|Ann|Acme|Sales|9000|x|||\n");
    EXPECT_EQ(windows.shown, QStringList{"Incoming(0,Ann,Acme,Sales,9000@" + Sfx + ")"});
    // Taking a slot stored nothing, so it is the handling of the line that writes the key into
    // entry 0.
    EXPECT_EQ(modZorCS::state().RequestSlot[0], "9000@" + Sfx);
}

// Fields are parted by one bar and a line ends in three bars and a line feed. A group's on or off
// state is written as 1 or 0, and "Acme : Support" travels as a single field.
TEST(CustSvcLines, AreBuiltByteForByte) {
    const struct {
        QString built, expected;
    } cases[] = {
        {modZorCS::MyGroupsLine("rep@example.com"), "CUSTSVC|MYGRPS|rep@example.com|||\n"},
        {modZorCS::GroupLine("rep@example.com", "Acme : Support", true),
         "CUSTSVC|GRP|rep@example.com|Acme : Support|1|||\n"},
        {modZorCS::GroupLine("rep@example.com", "Acme : Sales", false), "CUSTSVC|GRP|rep@example.com|Acme : Sales|0|||\n"},
        {modZorCS::AcceptLine("rep@example.com", "4567@" + Sfx, "Bob Visitor", "Rep"),
         "CUSTSVC|ACCEPT|rep@example.com|4567@" + Sfx + "|Bob Visitor|Rep|||\n"},
        {modZorCS::DelPicLine("rep@example.com"), "CUSTSVC|DELPIC|rep@example.com|||\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}
