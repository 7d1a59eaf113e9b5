/*
 * Runs CarryOverOldSettings against the settings store and checks what moves from the older
 * client's section, ZorX, into the messenger's own, ZorXKLD. The older values are written first,
 * then the carry-over is called, then both sections are read back. The Registered values drive it:
 * they decide whether a copy happens at all, and the older one is set to False once a copy is
 * done, so a later call copies nothing. The host passed in decides whether the two server lists
 * are written as well.
 */
#include <sqlite3.h>
#include <gtest/gtest.h>

#include "modSeeIfRegistered.h"
#include "platform/ProtectedValue.h"
#include "platform/SettingsStore.h"

namespace {

platform::SettingsStore& carryStore() { return platform::settings(); }
void saveOld(const QString& key, const QString& value) { carryStore().save("ZorX", "Settings", key, value); }
// The fallback text tells an absent key from one that is stored empty or as "0", a difference the
// checks below depend on.
QString own(const QString& key) { return carryStore().get("ZorXKLD", "Settings", key, "(missing)"); }
QString old(const QString& key) { return carryStore().get("ZorX", "Settings", key, "(missing)"); }

TEST(CarryOverTest, ARegisteredMessengerOnlyMarksTheOlderClientNotRegistered) {
    // An own registration is enough to stop the copy, yet the older entry is still switched to
    // False.
    carryStore().save("ZorXKLD", "Settings", "Registered", "true");
    saveOld("Registered", "True");
    saveOld("NickName", "Old");
    modSeeIfRegistered::CarryOverOldSettings("srv.example.net");
    EXPECT_EQ(old("Registered"), "False");
    EXPECT_EQ(own("NickName"), "(missing)");
    EXPECT_EQ(own("GLOBAL_ZORVANTCP"), "(missing)");
}

TEST(CarryOverTest, NothingIsCarriedFromAnOlderClientThatIsNotRegistered) {
    // An empty value and "yes" count as not registered. True and TRUE, used in the other tests, do
    // count.
    for (const char* registered : {"False", "", "yes"}) {
        saveOld("Registered", registered);
        saveOld("NickName", "Old");
        modSeeIfRegistered::CarryOverOldSettings("srv.example.net");
        EXPECT_EQ(own("NickName"), "(missing)") << registered;
        EXPECT_EQ(own("Registered"), "(missing)") << registered;
    }
}

TEST(CarryOverTest, CarriesTheAccountContactsAndProfileOnceWithTheServerLists) {
    saveOld("Registered", "TRUE");
    // A count of 3 covers the indexes 0 to 2. Buddy3 lies outside it and stays behind, while the
    // gap at Buddy1 is filled with "0".
    saveOld("NBuddys", "3");
    saveOld("Buddy0", "AVAIL|a@x.org|A|||");
    saveOld("Buddy2", "AVAIL|c@x.org|C|||");
    saveOld("Buddy3", "AVAIL|d@x.org|D|||");
    saveOld("NickName", "Old");
    saveOld("Email Address", "old@x.org");
    carryStore().saveSecret("ZorX", "Settings", "SUPswd", "secret1");
    saveOld("POP3Password", "mailpw");   // kept in clear by the older client
    saveOld("POP3ServerName", "pop.x.org");
    modSeeIfRegistered::CarryOverOldSettings("srv.example.net");

    EXPECT_EQ(own("Registered"), "TRUE");
    EXPECT_EQ(own("NBuddys"), "3");
    EXPECT_EQ(own("Buddy0"), "AVAIL|a@x.org|A|||");
    EXPECT_EQ(own("Buddy1"), "0");   // missing in the older client
    EXPECT_EQ(own("Buddy2"), "AVAIL|c@x.org|C|||");
    EXPECT_EQ(own("Buddy3"), "(missing)");
    EXPECT_EQ(own("NickName"), "Old");
    EXPECT_EQ(own("Age"), "0");
    EXPECT_EQ(own("POP3ServerName"), "pop.x.org");
    EXPECT_EQ(own("POP3UserName"), "0");
    // Passwords arrive protected, and read back as they were.
    EXPECT_TRUE(platform::isProtected(own("SUPswd")));
    // The original text has to come back both for a source stored with saveSecret and for one
    // stored in clear.
    EXPECT_EQ(carryStore().getSecret("ZorXKLD", "Settings", "SUPswd"), "secret1");
    EXPECT_TRUE(platform::isProtected(own("POP3Password")));
    EXPECT_EQ(carryStore().getSecret("ZorXKLD", "Settings", "POP3Password"), "mailpw");
    // The list gives its number of entries, 10, then number, host and port for each. The port is
    // 1960 plus the entry's number, so entry 1 has 1961 and entry 10 has 1970. Port 1960 itself is
    // the single entry of the UDP list.
    EXPECT_EQ(own("GLOBAL_ZORVANTCP"),
              "GLOBAL_ZORVANTCP|10|1|srv.example.net|1961|2|srv.example.net|1962|3|srv.example.net|1963|4|"
              "srv.example.net|1964|5|srv.example.net|1965|6|srv.example.net|1966|7|srv.example.net|1967|8|"
              "srv.example.net|1968|9|srv.example.net|1969|10|srv.example.net|1970|||\n");
    EXPECT_EQ(own("GLOBAL_ZORVANUDP"), "GLOBAL_ZORVANUDP|1|1|srv.example.net|1960|||\n");
    EXPECT_EQ(old("Registered"), "False");

    // A second run finds the older client not registered and changes nothing.
    carryStore().save("ZorXKLD", "Settings", "Registered", "False");
    // With the own Registered just put back to False, only the older section's False can stop this
    // run. A copy would show up as Changed.
    saveOld("NickName", "Changed");
    modSeeIfRegistered::CarryOverOldSettings("srv.example.net");
    EXPECT_EQ(own("NickName"), "Old");
}

TEST(CarryOverTest, MailSettingsComeOnlyWithAMailPassword) {
    for (const char* password : {static_cast<const char*>("0"), static_cast<const char*>(nullptr)}) {
        carryStore().deleteSection("ZorXKLD", "Settings");
        // An own user name is stored first, so that mail settings copied by mistake would show as
        // theirs.
        carryStore().save("ZorXKLD", "Settings", "POP3UserName", "mine");
        saveOld("Registered", "True");
        if (password) saveOld("POP3Password", password);
        saveOld("POP3UserName", "theirs");
        modSeeIfRegistered::CarryOverOldSettings("");
        EXPECT_EQ(own("POP3UserName"), "mine");
        EXPECT_EQ(own("POP3Password"), "(missing)");
        EXPECT_EQ(own("POP3ServerName"), "(missing)");
    }
}

TEST(CarryOverTest, WithoutAServerHostNoServerListIsWritten) {
    saveOld("Registered", "True");
    modSeeIfRegistered::CarryOverOldSettings("");
    // The account is still carried without a host; just the two server lists are left out.
    EXPECT_EQ(own("Registered"), "True");
    EXPECT_EQ(own("GLOBAL_ZORVANTCP"), "(missing)");
    EXPECT_EQ(own("GLOBAL_ZORVANUDP"), "(missing)");
}

TEST(CarryOverTest, TheContactCountIsKeptWithinWhatTheMessengerHolds) {
    // The count is kept between 0 and 100, so 5000 becomes 100 and -4 becomes 0. Text is carried
    // unchanged, and its leading digits give the number of contacts copied: 2 for "2x", none for
    // "abc".
    const struct {
        const char* stored;
        const char* carried;
        int contacts;
    } cases[] = {{"100", "100", 100}, {"5000", "100", 100}, {"-4", "0", 0}, {"abc", "abc", 0}, {"2x", "2x", 2}};
    for (const auto& c : cases) {
        // Without this, the Registered value carried by the case before would block the copy, and
        // its contacts would still be found.
        carryStore().deleteSection("ZorXKLD", "Settings");
        saveOld("Registered", "True");
        saveOld("NBuddys", c.stored);
        modSeeIfRegistered::CarryOverOldSettings("");
        EXPECT_EQ(own("NBuddys"), c.carried) << c.stored;
        // For 2 contacts this looks at Buddy1, the last one written, and then at Buddy2, the first
        // one not written. For none it looks at Buddy-1 and Buddy0, and both must be absent.
        EXPECT_EQ(own("Buddy" + QString::number(c.contacts - 1)), c.contacts ? "0" : "(missing)") << c.stored;
        EXPECT_EQ(own("Buddy" + QString::number(c.contacts)), "(missing)") << c.stored;
    }
}

TEST(CarryOverTest, AFailedCopyLeavesTheOlderClientRegisteredForTheNextStart) {
    saveOld("Registered", "True");
    saveOld("NickName", "Old");
    // The store refuses the last value of the copy.
    const QString path = carryStore().path();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // The trigger is stored in the database file, so it also stops the insert that the store makes
    // over its own connection.
    const char* refuse = "CREATE TRIGGER refuse BEFORE INSERT ON \"values\" WHEN NEW.key = 'GLOBAL_ZORVANUDP' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    ASSERT_EQ(sqlite3_exec(db, refuse, nullptr, nullptr, nullptr), SQLITE_OK);
    modSeeIfRegistered::CarryOverOldSettings("srv.example.net");
    // Values written before the refused one must be gone too: the copy is all or nothing, and the
    // older client is marked only after it has succeeded.
    EXPECT_EQ(own("NickName"), "(missing)");
    EXPECT_EQ(own("Registered"), "(missing)");
    EXPECT_EQ(old("Registered"), "True");

    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    modSeeIfRegistered::CarryOverOldSettings("srv.example.net");
    EXPECT_EQ(own("NickName"), "Old");
    EXPECT_EQ(old("Registered"), "False");
}

}  // namespace
