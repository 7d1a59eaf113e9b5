/*
 * Checks a settings store kept in an SQLite file: values under application, section and key,
 * secrets, and logs of numbered records that read like plain values. Many tests open two stores on
 * one file, as two processes would, and expect each to see what the other saved last. Others
 * damage the file, widen its permissions or kill a writing process, then open the store again and
 * compare its content with what was saved. The tests share the configuration folder as their
 * ground, and those that compare whole sections count on finding it empty at the start.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "platform/ProtectedValue.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

using platform::SettingsStore;
using platform::settings;
using zortest::modeOf;

namespace {

// The file that settings() opens too, so a SettingsStore built on this path is a second connection
// to the user's own store.
QString storePath() { return platform::configFolder() + "/settings.db"; }

// Gives a braced list a type: EXPECT_EQ cannot deduce one from bare braces.
QList<QPair<QString, QString>> keys(std::initializer_list<QPair<QString, QString>> list) { return list; }

// Opening runs the store's integrity check: a file that fails it is reported and moved aside.
bool opensSound(const QString& path) {
    // The folder is listed before and after, and the lists compared, because a test may already
    // have had a file moved aside. A store counts as sound when opening it moves nothing and
    // prints nothing.
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = QDir(folder).entryList({"*.damaged-*"}, QDir::Files);
    testing::internal::CaptureStderr();
    { SettingsStore check(path); }
    // The check store has been closed by now, so messages from closing are caught as well as those
    // from opening.
    const std::string err = testing::internal::GetCapturedStderr();
    return err.empty() && QDir(folder).entryList({"*.damaged-*"}, QDir::Files) == before;
}

// Without a position the bytes become the whole file. With one they overwrite the file from there
// on, and what lies before and after them stays. A failed ASSERT leaves only this helper, not the
// test that called it.
void writeFile(const QString& path, const QByteArray& bytes, qint64 at = -1) {
    QFile f(path);
    ASSERT_TRUE(f.open(at < 0 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadWrite));
    if (at >= 0) f.seek(at);
    f.write(bytes);
}

}  // namespace

TEST(SettingsStore, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
    auto& s = settings();
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "BroadCastAcceptance", "1"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "Zeta", "z"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "Alpha", "a"));

    EXPECT_EQ(s.get("zorxkld", "SETTINGS", "BroadCastacceptance"), "1");
    EXPECT_TRUE(s.contains("ZORXKLD", "settings", "broadcastacceptance"));

    // Writes under other spellings have to change the existing rows, not add new ones; the list
    // below would otherwise hold five entries.
    ASSERT_TRUE(s.save("ZORXKLD", "settings", "BROADCASTACCEPTANCE", "2"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "zeta", "z2"));
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "BroadCastAcceptance"), "2");
    // Spelling and place of the first writing, whatever the later writes looked like.
    EXPECT_EQ(s.allKeys("zorxkld", "settings"),
              keys({{"BroadCastAcceptance", "2"}, {"Zeta", "z2"}, {"Alpha", "a"}}));

    // Folding has to cover more than ASCII, which SQLite's own NOCASE comparison does not.
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", QString::fromUtf8("ÄÖÜ"), "umlaut"));
    EXPECT_EQ(s.get("ZorXKLD", "Settings", QString::fromUtf8("äöü")), "umlaut");
}

// A Section is a copy of one section taken in a single read. Each lookup is compared with the same
// question put to the store, for keys that are present, empty, spelled otherwise, missing, or
// present only in another section.
TEST(SettingsStore, ASectionReadAtOnceAnswersAsTheStoreDid) {
    auto& s = settings();
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "NBuddys", "2"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "Empty", ""));
    ASSERT_TRUE(s.save("ZorXKLD", "Other", "Buddy0", "elsewhere"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", QString::fromUtf8("ÄÖÜ"), "umlaut"));
    const platform::SettingsStore::Section section = s.section("zorxkld", "SETTINGS");
    for (const QString& key : {QString("NBuddys"), QString("nbuddys"), QString("Empty"), QString("Buddy0"),
                               QString("Missing"), QString::fromUtf8("äöü")}) {
        EXPECT_EQ(section.get(key, "<none>"), s.get("ZorXKLD", "Settings", key, "<none>")) << key.toStdString();
        EXPECT_EQ(section.contains(key), s.contains("ZorXKLD", "Settings", key)) << key.toStdString();
    }
    // Holding is the exact value under the key; an empty value is held only by a key that is there.
    EXPECT_TRUE(section.holds("nbuddys", "2"));
    // The trailing blank has to count: holds() does not trim.
    EXPECT_FALSE(section.holds("NBuddys", "2 "));
    EXPECT_TRUE(section.holds("Empty", ""));
    EXPECT_FALSE(section.holds("Missing", ""));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "NBuddys", "3"));
    EXPECT_EQ(section.get("NBuddys"), "2");   // as it stood when read
}

TEST(SettingsStore, ValuesAreStoredExactly) {
    // The line has 22 characters and 102400 / 22 gives 4654, so 4655 copies make 102410
    // characters, just over 100 KB.
    const QString record = QString("MSG|a@b.com|Hello|||\r\n").repeated(100 * 1024 / 22 + 1);
    const QString values[] = {"", "a|b|||", "line 1\r\nline 2\nline 3\r", QString::fromUtf8("Grüße € 日本"),
                              " padded ", record};
    {
        // The inner block closes this store, so the values compared below come from the file and
        // not from anything the first store kept in memory.
        SettingsStore s(storePath());
        for (int i = 0; i < int(std::size(values)); ++i)
            ASSERT_TRUE(s.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), values[i]));
    }
    SettingsStore reopened(storePath());
    for (int i = 0; i < int(std::size(values)); ++i) {
        EXPECT_TRUE(reopened.contains("ZorXKLD", "Msgs", "MSG_" + QString::number(i))) << i;
        // "absent" as the default makes a lost empty value show up, since without it a missing key
        // would read as "" too.
        EXPECT_EQ(reopened.get("ZorXKLD", "Msgs", "MSG_" + QString::number(i), "absent"), values[i]) << i;
    }
    EXPECT_GE(record.size(), 100 * 1024);
}

TEST(SettingsStore, DefaultsAndDeletion) {
    auto& s = settings();
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "Missing"), "");
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(s.contains("ZorXKLD", "Settings", "Missing"));

    s.save("ZorXKLD", "BCasts", "BCAST_1", "one");
    s.save("ZorXKLD", "BCasts", "BCAST_2", "two");
    s.save("ZorXKLD", "Settings", "Keep", "k");
    s.save("Zorvan", "BCasts", "Other", "o");

    EXPECT_TRUE(s.deleteKey("zorxkld", "bcasts", "bcast_1"));
    EXPECT_EQ(s.get("ZorXKLD", "BCasts", "BCAST_1", "gone"), "gone");
    // Deleting what is not there counts as success, so callers need not ask first.
    EXPECT_TRUE(s.deleteKey("ZorXKLD", "BCasts", "NeverThere"));

    EXPECT_TRUE(s.deleteSection("ZORXKLD", "BCASTS"));
    EXPECT_TRUE(s.allKeys("ZorXKLD", "BCasts").isEmpty());
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "Keep"), "k") << "another section of the app";
    EXPECT_EQ(s.get("Zorvan", "BCasts", "Other"), "o") << "the same section of another app";

    // Written again after a delete, a key is new: its new spelling, at the end.
    s.save("ZorXKLD", "Settings", "First", "1");
    // Keep was written before First. Deleted and written again it takes its place behind First,
    // unlike an overwritten key, which keeps both its place and its spelling.
    s.deleteKey("ZorXKLD", "Settings", "Keep");
    s.save("ZorXKLD", "Settings", "KEEP", "k2");
    EXPECT_EQ(s.allKeys("ZorXKLD", "Settings"), keys({{"First", "1"}, {"KEEP", "k2"}}));
}

TEST(SettingsStore, SaveAllWritesEveryValueAndKeepsTheCaseRules) {
    SettingsStore s(storePath());
    s.save("ZorXKLD", "Msgs", "MSG_1", "old");
    // One call mixes an existing key under another spelling with two new ones. "msg_1" has to
    // update MSG_1 and leave its name, and the new keys follow in the order given.
    ASSERT_TRUE(s.saveAll("ZorXKLD", "Msgs", {{"msg_1", "new|one\r\n"}, {"MSG_2", "old"}, {"MsgCount", "2"}}));
    EXPECT_EQ(s.allKeys("ZorXKLD", "Msgs"), keys({{"MSG_1", "new|one\r\n"}, {"MSG_2", "old"}, {"MsgCount", "2"}}));
    // Another connection sees all of it.
    SettingsStore other(storePath());
    // The first store is still open here, so the values must have been committed when saveAll()
    // returned and not only when the store closes.
    EXPECT_EQ(other.get("ZorXKLD", "Msgs", "MsgCount"), "2");
}

TEST(SettingsStore, TheUsersStoreIsReopenedWhereTheUserIs) {
    settings().save("ZorXKLD", "Settings", "Nick", "bob");
    EXPECT_EQ(settings().path(), storePath());

    // Makes the next settings() call open the store afresh, so the nickname read below has to come
    // from the file.
    platform::resetSettings();
    EXPECT_EQ(settings().get("ZorXKLD", "Settings", "Nick"), "bob");
    EXPECT_TRUE(QFileInfo::exists(storePath()));
}

TEST(SettingsStore, TwoStoresOnOneFileSeeEachOthersSaves) {
    SettingsStore a(storePath());
    SettingsStore b(storePath());
    // The two connections take turns at writing, and each reads the other's newest value at once,
    // under a lower-case spelling. A store that answered from an old copy of its own would fail in
    // the first round.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(a.save("ZorXKLD", "Settings", "A" + QString::number(i), "a"));
        ASSERT_TRUE(b.save("ZorXKLD", "Settings", "B" + QString::number(i), "b"));
        EXPECT_EQ(b.get("ZorXKLD", "Settings", "a" + QString::number(i)), "a");
        EXPECT_EQ(a.get("ZorXKLD", "Settings", "b" + QString::number(i)), "b");
    }
    ASSERT_TRUE(b.save("ZorXKLD", "Settings", "a0", "changed by b"));
    EXPECT_EQ(a.get("ZorXKLD", "Settings", "A0"), "changed by b");
    // Twenty keys from each store; the save to "a0" changed A0 and added none.
    EXPECT_EQ(a.allKeys("ZorXKLD", "Settings").size(), 40);
}

// update() hands the current section to a function and saves the list it returns. Reading and
// writing belong to one step, so the result rests on what is in the store at that moment and not
// on an earlier read.
TEST(SettingsStore, AnUpdateSavesWhatItMakesOfTheSectionAsItStandsThen) {
    SettingsStore a(storePath());
    SettingsStore b(storePath());
    using Values = QList<QPair<QString, QString>>;
    // Adds one to Count, taking a missing count as 0. The first call makes 1; after the other
    // store saves 5 the next one makes 6, where a remembered 1 would have given 2.
    const auto increment = [](const SettingsStore::Section& s) {
        return std::optional<Values>(Values{{"Count", QString::number(s.get("count", "0").toInt() + 1)}, {"Seen", "y"}});
    };
    ASSERT_TRUE(a.update("App", "Sec", increment));
    EXPECT_EQ(a.get("App", "Sec", "Count"), "1");
    // It reads what another connection saved last.
    ASSERT_TRUE(b.save("App", "Sec", "COUNT", "5"));
    ASSERT_TRUE(a.update("App", "Sec", increment));
    EXPECT_EQ(b.get("App", "Sec", "Count"), "6");
    // A change that gives nothing saves nothing.
    EXPECT_FALSE(a.update("App", "Sec", [](const SettingsStore::Section&) { return std::optional<Values>(); }));
    // The refused update has left both the values and their order alone.
    EXPECT_EQ(a.allKeys("App", "Sec"), keys({{"Count", "6"}, {"Seen", "y"}}));
}

// Opening a store has to notice damage by itself, keep the bad file under a dated name and start
// an empty one at the old path. The caller then gets a store that works and the old bytes stay for
// rescue.
TEST(SettingsStore, ADamagedFileIsMovedAsideAndANewStoreStarted) {
    struct Case { const char* what; bool keepHeader; };
    // The first case loses the SQLite header, so the file is no database at all. The second keeps
    // the first page, so the file still looks like a database and the damage lies deeper, where
    // only a check of the content finds it.
    for (const Case c : {Case{"garbage in place of the database", false}, Case{"a damaged page", true}}) {
        SCOPED_TRACE(c.what);
        const QString path = platform::configFolder() + "/" + c.what + ".db";
        {
            SettingsStore s(path);
            // 200 values of 500 characters make the file far longer than the 12288 bytes up to
            // which the second case writes, so the garbage lands on pages in use. Closing the last
            // connection at the end of the block also moves the write-ahead log into the main
            // file.
            for (int i = 0; i < 200; ++i) s.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), QString(500, 'm'));
        }
        QByteArray garbage(8192, '\xA5');
        // The text is exactly 22 bytes long, so the garbage keeps its length of 8192, two pages of
        // 4096.
        garbage.replace(0, 22, "this is not a database");
        if (c.keepHeader) writeFile(path, garbage, 4096);   // the pages after the first
        else writeFile(path, garbage);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Read before the store is opened again, to show further down that the file set aside was
        // moved as it was, not repaired or cut.
        const QByteArray damaged = f.readAll();
        f.close();

        testing::internal::CaptureStderr();
        SettingsStore s(path);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_NE(err.find(QFile::encodeName(path).toStdString()), std::string::npos) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        const QStringList aside =
            QDir(platform::configFolder()).entryList({QString(c.what) + ".db.damaged-*"}, QDir::Files);
        // One file exactly, and an ASSERT, because the lines below use its first entry.
        ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
        EXPECT_TRUE(QRegularExpression("\\.damaged-\\d{8}-\\d{6}$").match(aside[0]).hasMatch()) << aside[0].toStdString();
        QFile moved(platform::configFolder() + "/" + aside[0]);
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.readAll(), damaged);

        EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MSG_1", "empty"), "empty");
        // The new store has to take writes as well as reads, and opensSound() then shows that a
        // further opening finds nothing wrong with it.
        EXPECT_TRUE(s.save("ZorXKLD", "Msgs", "MSG_1", "new"));
        EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MSG_1"), "new");
        EXPECT_TRUE(opensSound(path));
    }
}

TEST(SettingsStore, SecretsAreStoredProtectedAndReadInClear) {
    auto& s = settings();
    ASSERT_TRUE(s.saveSecret("ZorXKLD", "Settings", "Password", "hunter2"));
    // get() returns the stored form and does not unprotect, which is how the test sees what is
    // really in the file.
    const QString stored = s.get("ZorXKLD", "Settings", "password");
    EXPECT_TRUE(platform::isProtected(stored));
    EXPECT_FALSE(stored.contains("hunter2"));
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "PASSWORD"), "hunter2");

    // A password saved without protection still reads in clear, so values stored before protection
    // came in go on working.
    s.save("ZorXKLD", "Settings", "OldPassword", "plain legacy");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "OldPassword"), "plain legacy");

    // Carries the marker of a protected value but cannot be opened. That gives "", not the
    // default: the default is for keys that are missing, and this one is there.
    s.save("ZorXKLD", "Settings", "Broken", "ZPV1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "Broken", "dflt"), "");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "Missing", "dflt"), "dflt");
}

// A password must not be stored in clear as a way out when there is no usable key. Each case makes
// the key unusable in another way and expects false, a message that names the key file but not the
// password, and no entry at all.
TEST(SettingsStore, ASecretThatCannotBeProtectedIsNotSavedAndTheCallerIsTold) {
    const QString keyPath = platform::configFolder() + "/protect.key";
    // A plain function pointer is enough, as the lambdas capture nothing and get the path as an
    // argument.
    struct Case { const char* what; void (*spoil)(const QString& keyPath); };
    const Case cases[] = {
        {"a key of the wrong size",
         [](const QString& k) {
             QFile key(k);
             ASSERT_TRUE(key.open(QIODevice::WriteOnly));
             key.write("wrong size");
         }},
        // A new key cannot be put there (even by root): the name is taken, but nothing can be read.
        {"a dangling link where the key goes", [](const QString& k) { ASSERT_TRUE(QFile::link(k + ".gone", k)); }},
        {"a folder where the key goes", [](const QString& k) { ASSERT_TRUE(QDir().mkdir(k)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil(keyPath);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(settings().saveSecret("ZorXKLD", "Settings", "Password", "hunter2"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("protect.key"), std::string::npos) << err;
        EXPECT_EQ(err.find("hunter2"), std::string::npos) << err;
        EXPECT_FALSE(settings().contains("ZorXKLD", "Settings", "Password"));

        // One of these two lines does the work and the other fails without harm: remove() takes a
        // file or the link itself, rmdir() an empty folder. Anything left over would keep the next
        // case from putting its own obstacle there.
        QFile::remove(keyPath);
        QDir().rmdir(keyPath);
    }
}

TEST(SettingsStore, PrivateFilesFoundOpenToOthersAreMadeTheUsersAlone) {
    const QString config = platform::configFolder();
    SettingsStore holder(storePath());   // keeps the -wal and -shm files in place
    // Saving a secret makes the key file as well, so all five paths in the table exist before
    // their modes are looked at.
    ASSERT_TRUE(holder.saveSecret("ZorXKLD", "Settings", "Password", "hunter2"));
    struct Case { const char* what; QString path; int wide; int narrow; };
    const Case cases[] = {
        {"the configuration folder", config, 0755, 0700},
        {"the database", storePath(), 0644, 0600},
        {"its write-ahead log", storePath() + "-wal", 0644, 0600},
        {"its shared memory", storePath() + "-shm", 0644, 0600},
        {"the key", config + "/protect.key", 0644, 0600},
    };
    // Private from the start; then opened to others, as an earlier version or a careless copy left them.
    for (const Case& c : cases) {
        ASSERT_EQ(modeOf(c.path), c.narrow) << c.what;
        // chmod() sets the mode exactly as given, whatever the umask, so each path is certain to
        // be open to others before the store is opened again.
        ASSERT_EQ(::chmod(QFile::encodeName(c.path).constData(), mode_t(c.wide)), 0) << c.what;
    }
    // This opens a second connection to the same file and reads the key, which has to narrow all
    // five paths, even those that holder has open.
    EXPECT_EQ(settings().getSecret("ZorXKLD", "Settings", "Password"), "hunter2");   // opens them all
    for (const Case& c : cases) EXPECT_EQ(modeOf(c.path), c.narrow) << c.what;
}

namespace {

// Application, section, the key that holds the count, the prefix of the record keys, and the
// number of records kept. Three is small enough for a fourth insert to push one out.
const SettingsStore::RecordLog kLog{"ZorXKLD", "Msgs", "MsgCount", "MSG_", 3};

// Stops at the first insert that fails, but the ASSERT ends only this helper; the calling test
// goes on and fails at its own comparison.
void insertAll(SettingsStore& s, std::initializer_list<const char*> records) {
    for (const char* r : records) ASSERT_TRUE(s.insertRecord(kLog, r));
}

// "Msgs" holding a plain value beside a log of four records (the log keeps three), and a log key's name as a plain
// value of another section.
void fillMsgsWithALog(SettingsStore& s) {
    // Written before the first record, so allKeys() lists it ahead of the log's own keys.
    s.save("ZorXKLD", "Msgs", "Note", "kept beside the log");
    s.save("ZorXKLD", "Other", "MSG_1", "another section");
    // The newest record has number 1, so these four leave MSG_1 = r4, MSG_2 = r3 and MSG_3 = r2,
    // and r1 drops out.
    insertAll(s, {"r1", "r2", "r3", "r4"});
}

}  // namespace

TEST(SettingsStore, ARecordLogReadsLikePlainValuesFromEveryConnection) {
    SettingsStore s(storePath());
    fillMsgsWithALog(s);

    SettingsStore other(storePath());
    // The same questions go to the store that wrote the log and to one that only opened the file,
    // so neither may lean on something only the writer knows.
    for (SettingsStore* store : {&s, &other}) {
        EXPECT_EQ(store->allKeys("ZorXKLD", "Msgs"),
                  keys({{"Note", "kept beside the log"}, {"MsgCount", "3"}, {"MSG_1", "r4"}, {"MSG_2", "r3"},
                        {"MSG_3", "r2"}}));
        EXPECT_EQ(store->get("zorxkld", "MSGS", "msgcount"), "3");
        EXPECT_EQ(store->get("ZorXKLD", "Msgs", "msg_2"), "r3");
        // Only the keys the log writes are its own.
        for (const char* missing : {"MSG_4", "MSG_0", "MSG_01", "MSG_1x", "MSG_", "MSG_-1"}) {
            // A key counts only in the exact form the log writes. MSG_01 would give 1 if its
            // digits were merely read as a number, and MSG_4 lies beyond the count.
            EXPECT_FALSE(store->contains("ZorXKLD", "Msgs", missing)) << missing;
            EXPECT_EQ(store->get("ZorXKLD", "Msgs", missing, "dflt"), "dflt") << missing;
        }
        EXPECT_EQ(store->get("ZorXKLD", "Other", "MSG_1"), "another section");
        EXPECT_EQ(store->get("Zorvan", "Msgs", "MSG_1", "none"), "none") << "the same section of another app";
    }
}

// A Section has to include a log's keys as if they were plain ones, with the same answers as
// single reads, whichever connection makes it.
TEST(SettingsStore, ASectionWithALogReadAtOnceAnswersAsTheStoreDid) {
    SettingsStore s(storePath());
    fillMsgsWithALog(s);
    SettingsStore other(storePath());
    for (SettingsStore* store : {&s, &other}) {
        const SettingsStore::Section msgs = store->section("zorxkld", "MSGS");
        for (const char* key : {"Note", "msgcount", "MSG_1", "msg_3", "MSG_4", "MSG_01", "Missing"}) {
            EXPECT_EQ(msgs.get(key, "<none>"), store->get("ZorXKLD", "Msgs", key, "<none>")) << key;
            EXPECT_EQ(msgs.contains(key), store->contains("ZorXKLD", "Msgs", key)) << key;
        }
        EXPECT_EQ(msgs.get("MSG_1"), "r4");
        // A section beside a log is plain values only.
        const SettingsStore::Section beside = store->section("ZorXKLD", "Other");
        EXPECT_EQ(beside.get("MSG_1"), "another section");
        EXPECT_FALSE(beside.contains("MsgCount"));
    }
}

TEST(SettingsStore, PlainWritesToALogsKeysWorkAsOnPlainValues) {
    SettingsStore s(storePath());
    insertAll(s, {"r1", "r2", "r3"});
    // The log holds r3, r2, r1 at this point. The save replaces r2 and the delete takes r1 away,
    // while the count stays at 3, as plain writes do not adjust it.
    ASSERT_TRUE(s.save("ZorXKLD", "Msgs", "msg_2", "edited"));
    ASSERT_TRUE(s.deleteKey("ZorXKLD", "Msgs", "MSG_3"));
    EXPECT_EQ(s.allKeys("ZorXKLD", "Msgs"), keys({{"MsgCount", "3"}, {"MSG_1", "r3"}, {"MSG_2", "edited"}}));
    // The next insert reads the section as it stands, the missing record as empty.
    insertAll(s, {"r4"});
    // Every record has moved up one number: r3 from 1 to 2, "edited" from 2 to 3. The empty place
    // at 3 would become 4 and falls to the limit of three.
    EXPECT_EQ(s.allKeys("ZorXKLD", "Msgs"),
              keys({{"MsgCount", "3"}, {"MSG_1", "r4"}, {"MSG_2", "r3"}, {"MSG_3", "edited"}}));

    ASSERT_TRUE(s.saveAll("ZorXKLD", "Msgs", {{"MsgCount", "1"}, {"Note", "n"}}));
    EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MsgCount"), "1");
    EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MSG_2"), "r3") << "plain values beyond a count set by hand stay";

    ASSERT_TRUE(s.deleteSection("zorxkld", "msgs"));
    EXPECT_TRUE(s.allKeys("ZorXKLD", "Msgs").isEmpty());
    insertAll(s, {"again"});
    // Deleting the section took the count with it, so numbering starts over at one record and
    // nothing of the old log comes back.
    EXPECT_EQ(s.allKeys("ZorXKLD", "Msgs"), keys({{"MsgCount", "1"}, {"MSG_1", "again"}}));
}

namespace {

// The text depends on the number, so a value in the wrong place is noticed, and its twenty copies
// make one that was only partly written differ too.
QString crashValue(qint32 i) { return QString("record %1|of the writer|||\r\n").arg(i).repeated(20); }

// The same keys as kLog but with room for 100 records, so that a run of inserts passes the limit
// many times.
const SettingsStore::RecordLog kHistory{"ZorXKLD", "Msgs", "MsgCount", "MSG_", 100};

// Reads one whole number from the pipe, or gives false at its end or on an error. *index is set
// only after all its bytes have come, so a failed read leaves the caller's last good value in
// place.
bool readIndex(int fd, qint32* index) {
    qint32 value = 0;
    size_t got = 0;
    while (got < sizeof value) {
        // A read may return fewer bytes than asked for, so each one goes on where the last
        // stopped. An interrupting signal is no failure and the read is tried again.
        const ssize_t r = ::read(fd, reinterpret_cast<char*>(&value) + got, sizeof value - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += size_t(r);
    }
    *index = value;
    return true;
}

// Another process that writes into the store until it is killed: write(store, i) for i = 0, 1, ...,
// reporting the index of every write that has returned. Killed however the test ends.
class KilledWriter {
public:
    using Write = bool (*)(SettingsStore&, qint32);

    // Either failure, of pipe() or of fork(), leaves the object in a state that started() reports
    // as false, so tests have to ask that first. The parent closes its copy of the writing end;
    // with that open it would wait forever for the end of the reports after the child has died.
    KilledWriter(const QString& path, Write write) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        // Flushed before the fork so that the child does not carry a copy of output still waiting
        // in the buffers.
        std::fflush(stdout);
        std::fflush(stderr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeFds[0]);
            // Does not return, so the child cannot run on into the rest of the test.
            writeForever(path, write, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        reports_ = pipeFds[0];
    }
    ~KilledWriter() {
        // The check matters: kill() with -1 would signal every process the user may signal, and
        // with 0 the test's whole process group. Both values occur here, -1 when nothing was
        // started and 0 after kill() has reaped the child.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reports_ >= 0) ::close(reports_);
    }

    bool started() const { return pid_ > 0 && reports_ >= 0; }
    // Waits until the write of that index has returned; false when the writer stopped before.
    bool waitFor(qint32 index) {
        // Blocks on the pipe until enough reports have come. It ends early when the child is gone
        // and the pipe empty, and last_ then still holds the last index that was read.
        while (last_ < index && readIndex(reports_, &last_)) {}
        return last_ >= index;
    }
    // Kills the writer wherever it is; true when it died of the kill.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        // Waiting for the child comes before the last reports are read, so nothing more can be
        // added to them. Clearing pid_ afterwards keeps the destructor from signalling a number
        // the system may have given to another process.
        const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = 0;
        // Reports stay in the pipe after the writer's death. Reading them to the end counts the
        // writes that had returned but that nobody had asked about yet; without this last() would
        // be too low.
        for (qint32 i; readIndex(reports_, &i);) last_ = i;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // The last write known to have returned; the one after it may have been done or not.
    qint32 last() const { return last_; }

private:
    [[noreturn]] static void writeForever(const QString& path, Write write, int reportFd) {
        // Opened in the child itself, because an SQLite connection must not be carried across a
        // fork.
        SettingsStore store(path);
        for (qint32 i = 0; i < 10'000'000; ++i) {
            // The report goes out only after the write has returned true, so an index in the pipe
            // stands for a finished save. The exit codes 2 and 3 tell a failed save from a failed
            // report, and _exit() skips the clean-up that belongs to the parent's test run.
            if (!write(store, i)) _exit(2);
            if (::write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }

    // -1 before a successful fork, the child's id while it runs, 0 once kill() has reaped it.
    pid_t pid_ = -1;
    int reports_ = -1;
    qint32 last_ = -1;
};

}  // namespace

TEST(SettingsStore, AWriterKilledWhileSavingLosesNothingItSaved) {
    const QString path = storePath();
    // Each save has its own key, so every one of them can be looked up after the kill.
    KilledWriter writer(path, [](SettingsStore& s, qint32 i) {
        return s.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), crashValue(i));
    });
    ASSERT_TRUE(writer.started());
    ASSERT_TRUE(writer.waitFor(100)) << "the writer stopped early";

    // This process uses the file while the other one writes.
    {
        SettingsStore beside(path);
        EXPECT_EQ(beside.get("ZorXKLD", "Msgs", "MSG_50"), crashValue(50));
        EXPECT_TRUE(beside.save("ZorXKLD", "Settings", "Beside", "saved while the other wrote"));
    }
    // Fifty more writes after our own save show that the second connection neither blocked the
    // writer for good nor made one of its saves fail.
    ASSERT_TRUE(writer.waitFor(writer.last() + 50)) << "the writer stopped after our save";

    EXPECT_TRUE(writer.kill());
    const qint32 last = writer.last();

    ASSERT_TRUE(opensSound(path));
    SettingsStore after(path);
    int lost = 0;
    // Goes up to and including the last reported index, hence last + 1 saves. The save that the
    // kill may have interrupted is left out, as either outcome is allowed for it.
    for (qint32 i = 0; i <= last; ++i)
        if (after.get("ZorXKLD", "Msgs", "MSG_" + QString::number(i)) != crashValue(i)) ++lost;
    EXPECT_EQ(lost, 0) << "of " << last + 1 << " saves";
    EXPECT_EQ(after.get("ZorXKLD", "Settings", "Beside"), "saved while the other wrote");
}

TEST(SettingsStore, AHistoryKilledInTheMiddleOfABurstIsWholeAndInOrder) {
    const QString path = storePath();
    KilledWriter writer(path, [](SettingsStore& s, qint32 i) { return s.insertRecord(kHistory, crashValue(i)); });
    ASSERT_TRUE(writer.started());
    ASSERT_TRUE(writer.waitFor(250)) << "the writer stopped early";   // well past the first trims
    EXPECT_TRUE(writer.kill());

    ASSERT_TRUE(opensSound(path));
    SettingsStore after(path);
    // The insert under way when the kill came is there whole or not at all.
    const QString newest = after.get("ZorXKLD", "Msgs", "MSG_1");
    // An insert can be complete although its report was not sent, so the newest record may be one
    // past the last report. Whichever it is fixes top, and all other records are judged from
    // there.
    const qint32 top = newest == crashValue(writer.last() + 1) ? writer.last() + 1 : writer.last();
    EXPECT_EQ(newest, crashValue(top));
    ASSERT_EQ(after.get("ZorXKLD", "Msgs", "MsgCount"), "100");
    // Records count down from top: with top at 300, MSG_1 holds value 300 and MSG_100 holds value
    // 201. One gap, one duplicate or a half-done shift would break the row at that point.
    for (int k = 1; k <= 100; ++k)
        ASSERT_EQ(after.get("ZorXKLD", "Msgs", "MSG_" + QString::number(k)), crashValue(top + 1 - k)) << k;
    EXPECT_FALSE(after.contains("ZorXKLD", "Msgs", "MSG_101"));
    // The 100 records and the count itself.
    EXPECT_EQ(after.allKeys("ZorXKLD", "Msgs").size(), 101);

    // The history goes on where the killed writer left it.
    ASSERT_TRUE(after.insertRecord(kHistory, crashValue(top + 1)));
    EXPECT_EQ(after.get("ZorXKLD", "Msgs", "MSG_1"), crashValue(top + 1));
    // The new record pushes the oldest out: with top at 300, MSG_1 is now value 301 and MSG_100
    // value 202.
    EXPECT_EQ(after.get("ZorXKLD", "Msgs", "MSG_100"), crashValue(top - 98));
}

namespace {

// The log of ZorXKLD/Msgs reads as the records given, newest first, through allKeys (after the plain
// keys written before it) and through get.
testing::AssertionResult readsAs(SettingsStore& s, const QStringList& newestFirst,
                                 const QList<QPair<QString, QString>>& plainBefore = {}) {
    // Builds the full list in the order allKeys() should give it: plain keys, the count, then the
    // records from 1 upwards. For r5 and r4 that is MsgCount = 2, MSG_1 = r5, MSG_2 = r4.
    QList<QPair<QString, QString>> expected = plainBefore;
    expected.append({"MsgCount", QString::number(newestFirst.size())});
    for (int k = 1; k <= newestFirst.size(); ++k) expected.append({"MSG_" + QString::number(k), newestFirst[k - 1]});
    const auto all = s.allKeys("ZorXKLD", "Msgs");
    if (all != expected) return testing::AssertionFailure() << "allKeys: " << testing::PrintToString(all);
    for (const auto& [key, value] : expected)
        if (s.get("ZorXKLD", "Msgs", key) != value) return testing::AssertionFailure() << "get " << key.toStdString();
    // The key just past the end must be missing, so a record that was trimmed cannot still be
    // reached by its name.
    const QString beyond = "MSG_" + QString::number(newestFirst.size() + 1);
    if (s.contains("ZorXKLD", "Msgs", beyond)) return testing::AssertionFailure() << beyond.toStdString() << " is there";
    return testing::AssertionSuccess();
}

}  // namespace

// Each store inserts after the other has changed the log, by an insert, a deletion or a plain
// write. An insert that relied on numbers remembered from its own last one would lose or misplace
// records.
TEST(SettingsStore, TwoConnectionsInsertingIntoOneLogEachSeeWhatTheOtherDid) {
    SettingsStore a(storePath());
    SettingsStore b(storePath());
    // Each insert follows the other connection's, not the state this one last wrote.
    ASSERT_TRUE(a.insertRecord(kLog, "r1"));
    ASSERT_TRUE(b.insertRecord(kLog, "r2"));
    ASSERT_TRUE(a.insertRecord(kLog, "r3"));
    ASSERT_TRUE(a.insertRecord(kLog, "r4"));
    ASSERT_TRUE(b.insertRecord(kLog, "r5"));
    EXPECT_TRUE(readsAs(a, {"r5", "r4", "r3"}));
    EXPECT_TRUE(readsAs(b, {"r5", "r4", "r3"}));

    ASSERT_TRUE(b.deleteSection("ZorXKLD", "Msgs"));
    ASSERT_TRUE(a.insertRecord(kLog, "r6"));
    EXPECT_TRUE(readsAs(b, {"r6"})) << "a new log after the other deleted the section";

    // Replaces r6 in place, so the next insert has to move "by hand" to MSG_2 and put r7 in front
    // of it.
    ASSERT_TRUE(b.save("ZorXKLD", "Msgs", "MSG_1", "by hand"));
    ASSERT_TRUE(a.insertRecord(kLog, "r7"));
    EXPECT_TRUE(readsAs(b, {"r7", "by hand"})) << "the other's plain write taken over";

    // This connection's own plain writes count as much as another's.
    ASSERT_TRUE(a.deleteKey("ZorXKLD", "Msgs", "MsgCount"));
    // A log without its count key counts as empty, so r8 stands alone and the two records before
    // it do not come back.
    ASSERT_TRUE(a.insertRecord(kLog, "r8"));
    EXPECT_TRUE(readsAs(b, {"r8"}));
}

// The limit comes with every insert and is not fixed when the log is made, so it may grow or
// shrink between two inserts.
TEST(SettingsStore, ALogKeepsItsOrderWhenItsSizeChanges) {
    struct Step {
        int maxRecords;
        QStringList inserts;
        QStringList newestFirst;
    };
    // A higher limit does not bring dropped records back: after 3 grows to 5, one insert gives
    // four records, as r1 and r2 are gone. A lower one trims at the next insert, so going from 5
    // to 2 leaves r9 and r8.
    const Step steps[] = {
        {3, {"r1", "r2", "r3", "r4", "r5"}, {"r5", "r4", "r3"}},
        {5, {"r6"}, {"r6", "r5", "r4", "r3"}},
        {5, {"r7", "r8"}, {"r8", "r7", "r6", "r5", "r4"}},
        {2, {"r9"}, {"r9", "r8"}},
        {4, {"r10", "r11", "r12", "r13"}, {"r13", "r12", "r11", "r10"}},
        {1, {"r14"}, {"r14"}},
    };
    SettingsStore s(storePath());
    SettingsStore other(storePath());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.maxRecords);
        // Only the limit differs between steps. The keys stay the same, so every step works on the
        // same log.
        const SettingsStore::RecordLog log{"ZorXKLD", "Msgs", "MsgCount", "MSG_", step.maxRecords};
        for (const QString& record : step.inserts) ASSERT_TRUE(s.insertRecord(log, record));
        EXPECT_TRUE(readsAs(s, step.newestFirst));
        EXPECT_TRUE(readsAs(other, step.newestFirst));
    }
}

TEST(SettingsStore, AStoreOfTheEarlierLogLayoutReadsTheSameAndGoesOn) {
    // As the earlier version left it after 250 inserts: records by number, the top in the log's row.
    const QString path = storePath();
    // sqlite3_open() makes the file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The query at the end numbers its rows 151 to 250, which makes 100 records r151 to r250 under
    // log 7, matching the 250 in that log's row. The note has seq 1 and the log seq 2, which is
    // why Note is expected ahead of the count.
    const char* earlier =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE \"values\"(app_fold TEXT NOT NULL, section_fold TEXT NOT NULL, key_fold TEXT NOT NULL,"
        " app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, seq INTEGER NOT NULL,"
        " PRIMARY KEY (app_fold, section_fold, key_fold));"
        "CREATE INDEX values_seq ON \"values\"(seq);"
        "CREATE TABLE logs(id INTEGER PRIMARY KEY, app_fold TEXT NOT NULL, section_fold TEXT NOT NULL,"
        " app TEXT NOT NULL, section TEXT NOT NULL, count_fold TEXT NOT NULL, count_key TEXT NOT NULL,"
        " prefix_fold TEXT NOT NULL, key_prefix TEXT NOT NULL, top INTEGER NOT NULL, seq INTEGER NOT NULL,"
        " UNIQUE (app_fold, section_fold));"
        "CREATE TABLE records(log INTEGER NOT NULL, n INTEGER NOT NULL, value TEXT NOT NULL,"
        " PRIMARY KEY (log, n)) WITHOUT ROWID;"
        "INSERT INTO \"values\" VALUES ('zorxkld', 'msgs', 'note', 'ZorXKLD', 'Msgs', 'Note', 'kept', 1);"
        "INSERT INTO logs VALUES (7, 'zorxkld', 'msgs', 'ZorXKLD', 'Msgs', 'msgcount', 'MsgCount', 'msg_', 'MSG_',"
        " 250, 2);"
        "WITH RECURSIVE k(n) AS (SELECT 151 UNION ALL SELECT n + 1 FROM k WHERE n < 250)"
        " INSERT INTO records SELECT 7, n, 'r' || n FROM k;";
    ASSERT_EQ(sqlite3_exec(db, earlier, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    const auto history = [](int newest) {
        QStringList records;
        // Gives the hundred records from the newest down: history(250) runs from r250 to r151.
        for (int n = newest; n > newest - 100; --n) records << "r" + QString::number(n);
        return records;
    };
    // The older layout must not be taken for damage and moved aside. This check opens the file
    // once already, so the store below is the second to see it.
    ASSERT_TRUE(opensSound(path));
    SettingsStore s(path);
    EXPECT_TRUE(readsAs(s, history(250), {{"Note", "kept"}}));
    ASSERT_TRUE(s.insertRecord(kHistory, "r251"));
    SettingsStore other(path);
    // A second connection carries on from the first one's insert. After both, r151 and r152 have
    // dropped out and the oldest record is r153, with the note still in front.
    ASSERT_TRUE(other.insertRecord(kHistory, "r252"));
    EXPECT_TRUE(readsAs(s, history(252), {{"Note", "kept"}}));
}
