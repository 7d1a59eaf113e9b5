// What the server tells about contacts: presence changes, the address and information updates, the silent
// add, and the answers for the people-list windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "ArrivalsFixture.h"
#include "EditionSkip.h"
#include "platform/Clock.h"

// Drives the engine's handlers directly with what the server would send, then looks at four
// places: the contact's record, the row widgets, the settings store, and the recorded events,
// sounds and windows. The lists are rebuilt for each case, because an update may rearrange the
// rows.
class ContactPresenceTest : public ArrivalsFixture {
protected:
    void loggedOnSecondsAgo(int s) {
        // The text keeps whole seconds, which is fine enough for the sound test to tell 120
        // seconds from 121.
        store().save("ZorXKLD", "Settings", "LastLogonTime",
                     platform::clock().now().addSecs(-s).toString("MM/dd/yy HH:mm:ss"));
    }
    // A contact whose log-on sound is on (field 11 "TRUE", field 12 its sound).
    static QString withLogOnSound(const QString& state, const QString& email, const QString& nick,
                                  const QString& flag) {
        // The range counts fields from 1 but the resulting list counts from 0, so f[10] is field
        // 11.
        QStringList f = BuddyRecord(rec(state, email, nick)).range(1, 23);
        f[10] = flag;
        f[11] = "bell.wav";
        return BuddyRecord::Join(f, 2);
    }
};

TEST_F(ContactPresenceTest, OnlyTheFourPresenceWordsChangeAContact) {
    SKIP_WITHOUT("contact details for the host");
    struct Case {
        // The contact's own state and the server's previous word are set separately because they
        // can disagree, and the cases show which one counts where.
        const char* what;
        QString state;       // of the contact
        QString address;     // as the server gives it
        QString previous, next;
        QString after;       // the contact's state afterwards
        QStringList events;
    };
    // The event's numbers are 0 for AVAIL, 1 for AWAY, 2 for DND and 3 for OFFLINE, first the
    // previous state and then the next. The previous one comes from the server's word: a contact
    // held as AWAY is reported as 3 when that word is HUH. Whether anything changed is judged by
    // the record instead, so AVAIL for a contact already AVAIL raises nothing. The event repeats
    // the address in the server's spelling.
    const Case cases[] = {
        {"on line", "OFFLINE", "bob@x.test", "OFFLINE", "AVAIL", "AVAIL",
         {"BuddyStatusChanged(bob@x.test,bobby,3,0)",
          "OnlineBuddyInformation(bob@x.test,bobby,10.0.0.9,Bob,Smith,,,,,,,,,,)"}},
        {"away, address in other letters", "AVAIL", "BOB@X.test", "AVAIL", "AWAY", "AWAY",
         {"BuddyStatusChanged(BOB@X.test,bobby,0,1)"}},
        {"busy", "AWAY", "bob@x.test", "AWAY", "DND", "DND", {"BuddyStatusChanged(bob@x.test,bobby,1,2)"}},
        {"off line", "DND", "bob@x.test", "DND", "OFFLINE", "OFFLINE", {"BuddyStatusChanged(bob@x.test,bobby,2,3)"}},
        {"an unknown previous word counts as off line", "AWAY", "bob@x.test", "HUH", "DND", "DND",
         {"BuddyStatusChanged(bob@x.test,bobby,3,2)"}},
        {"the same again", "AVAIL", "bob@x.test", "OFFLINE", "AVAIL", "AVAIL", {}},
        {"an empty word", "AVAIL", "bob@x.test", "AVAIL", "", "AVAIL", {}},
        {"a word in small letters", "OFFLINE", "bob@x.test", "OFFLINE", "avail", "OFFLINE", {}},
        {"a word of no presence", "OFFLINE", "bob@x.test", "OFFLINE", "BUSY", "OFFLINE", {}},
        {"waiting is no presence", "AVAIL", "bob@x.test", "AVAIL", "AUTH", "AVAIL", {}},
        {"a waiting contact keeps waiting", "AUTH", "bob@x.test", "OFFLINE", "AVAIL", "AUTH", {}},
        {"not on the list", "AVAIL", "nobody@x.test", "OFFLINE", "AWAY", "AVAIL", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList f = BuddyRecord(rec(c.state, "bob@x.test", "bobby")).range(1, 23);
        f[2] = "Bob";
        f[3] = "Smith";
        // Field 14 holds the IP address; with the names above it is what the information event
        // reports when Bob comes on line.
        f[13] = "10.0.0.9";
        setList({BuddyRecord::Join(f, 2), rec("OFFLINE", "zed@x.test", "zed")});
        // Cleared after the list is set up, so that only events of the update are counted.
        events->events.clear();
        engine->UpdateBuddyStatus(c.address, c.previous, c.next, "");
        // The update may have moved Bob to another group, so his row is looked up again. With two
        // contacts the other row is 1 - bob; a waiting Bob, for instance, sits on row 1 and zed on
        // row 0.
        const int bob = engine->FindBuddy("bob@x.test");
        ASSERT_GE(bob, 0);
        EXPECT_EQ(field(bob, 1), c.after);
        EXPECT_EQ(events->events.filter(QRegularExpression("^(BuddyStatusChanged|OnlineBuddyInformation)\\(")),
                  c.events);
        // Every contact sits in its group, and the store holds the list as it stands.
        EXPECT_EQ(list().OnlineCount() + list().OfflineCount() + list().WaitingCount(), 2);
        EXPECT_EQ(BuddyRecord(stored("Buddy" + QString::number(bob)))(1), c.after);
        EXPECT_EQ(BuddyRecord(stored("Buddy" + QString::number(bob)))(2), "bob@x.test");
        EXPECT_EQ(BuddyRecord(stored("Buddy" + QString::number(1 - bob)))(2), "zed@x.test");
    }
}

TEST_F(ContactPresenceTest, ARecordKeepsItsThirtyFieldsThroughAChange) {
    // Longer than the 23 fields the other helpers use. The last field is filled, so a record cut
    // short by the update would not match.
    QStringList f(30);
    f[0] = "OFFLINE";
    f[1] = "bob@x.test";
    f[4] = "bobby";
    f[29] = "thirty";
    setList({BuddyRecord::Join(f, 2)});
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AWAY", "");
    f[0] = "AWAY";
    // The whole text is compared: the state changes and the other 29 fields, empty ones included,
    // stay as they were.
    EXPECT_EQ(record(0), BuddyRecord::Join(f, 2));
}

TEST_F(ContactPresenceTest, TheLogOnSoundAndTheTrayNotice) {
    struct Case {
        const char* what;
        QString flag;
        int secondsSinceLogOn;
        bool hostShown;
        bool sound, notice;
    };
    // The sound needs the exact flag TRUE and more than 120 seconds since the log-on, so 121 plays
    // and 120 does not. The notice has a shorter wait, as it appears at 120 but not at 60. It
    // ignores the sound flag but needs the host hidden, so each of the two can come without the
    // other.
    const Case cases[] = {
        {"long after the log-on, hidden host", "TRUE", 121, false, true, true},
        {"a new contact's False never plays", "False", 121, false, false, true},
        {"two minutes after the log-on exactly", "TRUE", 120, false, false, true},
        {"within a minute of the log-on", "TRUE", 60, false, false, false},
        {"host in view: no notice", "TRUE", 300, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setList({withLogOnSound("OFFLINE", "bob@x.test", "bobby", c.flag)});
        // Everything the sound and notice depend on is set anew for each case, including the mark
        // that a notice has been shown, so that no case leans on the one before.
        engine->setVisible(c.hostShown);
        engine->setPopUpNotify(true);
        engine->setHasShownTrayMsgForm(false);
        loggedOnSecondsAgo(c.secondsSinceLogOn);
        played.clear();
        windows.shown.clear();
        engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
        EXPECT_EQ(played, c.sound ? QStringList{"bell.wav"} : QStringList());
        EXPECT_EQ(windows.shown.filter("TrayMsgForm"),
                  c.notice ? QStringList{"TrayMsgForm(bobby is Online.)"} : QStringList());
    }
    // Away to available is no log-on.
    setList({withLogOnSound("AWAY", "bob@x.test", "bobby", "TRUE")});
    loggedOnSecondsAgo(300);
    played.clear();
    engine->UpdateBuddyStatus("bob@x.test", "AWAY", "AVAIL", "");
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(ContactPresenceTest, TheInformationLinesRewriteTheRecord) {
    SKIP_WITHOUT("contact details for the host");
    QStringList f(30);
    f[0] = "AVAIL";
    f[1] = "bob@x.test";
    f[4] = "bob@x.test";   // still shown by the address
    // Old values in fields 21 and 26, to show what each kind of update does with the later fields.
    f[20] = "old21";
    f[25] = "old26";
    setList({BuddyRecord::Join(f, 2), rec("OFFLINE", "zed@x.test", "Zeddy")});
    engine->ZorReceiver_IPAddressUpdate(u"BOB@x.test", u"10.1.1.1", u"2.1", u"App", u"Dev");
    const int bob = engine->FindBuddy("bob@x.test");
    // The address matches in other letters, but the record keeps its own spelling. The four new
    // values go into fields 14 to 17, and the record is rewritten with 20 fields, so both old
    // values are gone.
    EXPECT_EQ(record(bob), BuddyRecord::Join({"AVAIL", "bob@x.test", "", "", "bob@x.test", "", "", "", "", "", "", "", "",
                                              "10.1.1.1", "2.1", "App", "Dev", "", "", ""},
                                             3));

    events->events.clear();
    // Several numbers give their own place in the line, counting BUDDYINFO as 1: 22 is the 22nd
    // part. Places in the record can differ, as the checks below show: 4000 is the 9th part and
    // goes to field 21, and App is the 14th and goes to field 16, while parts 22 and 23 keep their
    // numbers.
    const QString line = "BUDDYINFO|bob@x.test|Bobby|Bob|Smith|10.1.1.1|Dev|8|4000|4001|1|12|2.1|App|Dev|16|17|18|19|"
                         "20|21|22|555@pager.test|";
    engine->ZorReceiver_RcvdBuddyInfo(line);
    EXPECT_EQ(events->eventsNamed("RcvdBuddyInfo"), QStringList{"RcvdBuddyInfo(" + line + ")"});
    EXPECT_EQ(field(bob, 5), "Bobby");   // the address gave way to the server's nick for good
    EXPECT_EQ(engine->Buddy[bob]->text(), "Bobby");
    EXPECT_EQ(field(bob, 21), "4000");
    EXPECT_EQ(field(bob, 22), "22");
    EXPECT_EQ(field(bob, 23), "555@pager.test");
    EXPECT_TRUE(BuddyRecord(record(bob)).range(24, 30).join("").isEmpty());
    EXPECT_EQ(field(bob, 16), "App");
    // The new information must reach the store as well as the list in memory.
    EXPECT_EQ(BuddyRecord(stored("Buddy" + QString::number(bob)))(23), "555@pager.test");
    EXPECT_EQ(engine->BuddyStat[bob]->toolTip(), "App");

    // A contact the member named shows the server's nick only until the next arrangement.
    const int zed = engine->FindBuddy("zed@x.test");
    engine->ZorReceiver_RcvdBuddyInfo("BUDDYINFO|zed@x.test|ZZ|Zed|Z|ip|Dev|8|1|1|1|12|2.1|App|Dev|");
    EXPECT_EQ(engine->Buddy[zed]->text(), "ZZ");
    EXPECT_EQ(field(zed, 5), "Zeddy");
    // Arranging sets the captions from the records again, and field 5 still holds Zeddy.
    engine->ArrangeBuddys();
    EXPECT_EQ(engine->Buddy[engine->FindBuddy("zed@x.test")]->text(), "Zeddy");

    // Someone not on the list: only the host hears of it.
    events->events.clear();
    engine->ZorReceiver_RcvdBuddyInfo("BUDDYINFO|new@x.test|N|||");
    engine->ZorReceiver_IPAddressUpdate(u"new@x.test", u"ip", u"v", u"a", u"d");
    // The single event comes from the information line. The address update raises none, and
    // neither call adds a contact.
    EXPECT_EQ(events->events.size(), 1);
    EXPECT_EQ(n(), 2);
}

TEST_F(ContactPresenceTest, ASilentAddIsOnLineOnlyForANumberAboveNought) {
    struct Case {
        QString value, state;
    };
    // The value is read as a number that may have a fraction, so 2.5 counts as on line. Empty text
    // and x count as nought.
    for (const Case& c : {Case{"1", "AVAIL"}, Case{"0", "OFFLINE"}, Case{"", "OFFLINE"}, Case{"x", "OFFLINE"},
                          Case{"2.5", "AVAIL"}}) {
        SCOPED_TRACE(c.value.toStdString());
        // Each case starts from an empty list, so the added contact is on row 0.
        setList({});
        events->events.clear();
        windows.shown.clear();
        engine->ZorReceiver_RcvdSilentBuddyAdd("sam@x.test", "Sam", "Sam", "Stone", c.value);
        ASSERT_EQ(n(), 1);
        EXPECT_EQ(field(0, 1), c.state);
        EXPECT_EQ(field(0, 5), "Sam");
        EXPECT_TRUE(windows.shown.isEmpty());
        // Silent means no window and no event whose name starts with Buddy, Click or Rcvd; other
        // events may occur.
        EXPECT_TRUE(events->events.filter(QRegularExpression("^(Buddy|Click|Rcvd)")).isEmpty());
    }
}

TEST_F(ContactPresenceTest, PeopleListAnswersFillOnlyAnOpenWindow) {
    const QString who = "WHOLIST|3|Golf Club|gc@x.test|||";
    engine->ZorReceiver_RcvdWhoList(who);
    // An answer that finds no window is dropped and not kept for later: once the window is open,
    // just the two answers sent after that appear.
    EXPECT_TRUE(windows.shown.isEmpty());
    windows.openStandIn(ZorXQENWindows::Kind::frmWhosLists);
    engine->ZorReceiver_RcvdWhoList(who);
    engine->ZorReceiver_RcvdWhoList("WHOLIST|3|Chess|ch@x.test|||");
    EXPECT_EQ(windows.shown, (QStringList{"WhoListEntry(You are on 3 other buddy lists.,Golf Club <gc@x.test>)",
                                          "WhoListEntry(You are on 3 other buddy lists.,Chess <ch@x.test>)"}));

    windows.shown.clear();
    // An empty address ends the list, so Cy, who comes after it, must not reach the window.
    const QList<QStringList> members{{"al@x.test", "Al"}, {"bo@x.test", "Bo"}, {"", "after the end"}, {"cy@x.test", "Cy"}};
    engine->ZorReceiver_RcvdPListOKToMOD("Club", "secret", "owner@x.test", members);
    EXPECT_TRUE(windows.shown.isEmpty());
    windows.openStandIn(ZorXQENWindows::Kind::frmAddList);
    engine->ZorReceiver_RcvdPListOKToMOD("Club", "secret", "owner@x.test", members);
    EXPECT_EQ(windows.shown, QStringList{"AddListModify(Club,secret,[Al <al@x.test>;Bo <bo@x.test>])"});
    // No expectation follows this call, so it only has to return.
    engine->ZorReceiver_RcvdBuddyState("STATE|bob@x.test|AVAIL|||");
}
