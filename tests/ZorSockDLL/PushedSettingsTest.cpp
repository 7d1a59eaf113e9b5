/*
 * Checks what a logged-on link does with the settings its server sends: server lists, a redirect,
 * switches, named lists and lists of files. The tests hand lines straight to the link's line
 * handler as if they had come over the server's TCP connection, then read the outcome from the
 * settings store, the session or the timers. Work that waits for a timer, such as the log-on after
 * a redirect or the fetching of files, is brought on by advancing the clock. The file tests add
 * recorded versions and a folder to download from to the same logged-on state.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZorSockLink.h"
#include "DebianFtpServer.h"
#include "ServerLinkFixture.h"

namespace {
QString setting(const QString& key) { return platform::settings().get("ZorXKLD", "Settings", key); }
QString graphics(const QString& key) { return platform::settings().get("ZorXKLD", "Graphics", key); }
}  // namespace

class PushedSettingsTest : public ServerLinkTest {
protected:
    void SetUp() override {
        ServerLinkTest::SetUp();
        initialize();
        logOn();
    }
    // The line is handled within this call, so a test can check the settings right after it
    // without waiting.
    void fromServer(const QString& line) { frm().DoTheDataIn(line, {LineSource::ServerTCP, "127.0.0.1", 1}); }
};

TEST_F(PushedSettingsTest, ServerListsAreStoredAndLoaded) {
    // A range entry gives a host, a first port and a number of ports: t1, 1961, 10 becomes ports
    // 1961 to 1970, each stored as a numbered server. Two limits cut it short: the announced
    // count, so a count of 1 keeps 1961 alone, and port 65535, so five ports from 65534 leave two
    // servers and a stored count of 2.
    const struct {
        const char* why;
        QString line;
        // The ending of key also picks the list to count below: TCP for tcpServers(), anything
        // else for udpServers().
        QString key, stored;
        int loaded;
    } cases[] = {
        {"TCP list as received", "GLOBAL_ZORVANTCP|2|1|h1|1961|2|h2|1962|||", "GLOBAL_ZORVANTCP",
         "GLOBAL_ZORVANTCP|2|1|h1|1961|2|h2|1962|||", 2},
        {"UDP servers", "UDPPORTSAVAIL|2|u1|1960|u2|1970|||", "GLOBAL_ZORVANUDP",
         "GLOBAL_ZORVANUDP|2|1|u1|1960|2|u2|1970||||\n", 2},
        {"one range of ten ports", "TCPPORTSAVAIL|10|t1|1961|10|||", "GLOBAL_ZORVANTCP",
         "GLOBAL_ZORVANTCP|10|1|t1|1961|2|t1|1962|3|t1|1963|4|t1|1964|5|t1|1965|6|t1|1966|7|t1|1967|8|t1|1968|9|t1|"
         "1969|10|t1|1970||||\n",
         10},
        {"expansion stops at the count announced", "TCPPORTSAVAIL|1|t1|1961|10|||", "GLOBAL_ZORVANTCP",
         "GLOBAL_ZORVANTCP|1|1|t1|1961||||\n", 1},
        {"no port beyond 65535", "TCPPORTSAVAIL|5|t1|65534|5|||", "GLOBAL_ZORVANTCP",
         "GLOBAL_ZORVANTCP|2|1|t1|65534|2|t1|65535||||\n", 2},
        {"a count of a billion is cut to the servers present", "UDPPORTSAVAIL|1000000000|u1|1960|||",
         "GLOBAL_ZORVANUDP", "GLOBAL_ZORVANUDP|1|1|u1|1960||||\n", 1},
    };
    for (const auto& c : cases) {
        fromServer(c.line);
        EXPECT_EQ(setting(c.key), c.stored) << c.why;
        const ServerConnection& s = ZorSockLink::instance().connection;
        EXPECT_EQ((c.key.endsWith("TCP") ? s.tcpServers() : s.udpServers()).size(), c.loaded) << c.why;
    }
    // The last case was a UDP list naming u1, so a UDP list leaves this address alone.
    EXPECT_EQ(setting("HostAddress"), "t1");
}

TEST_F(PushedSettingsTest, RedirectMovesTheLinkButNotTheLists) {
    zortest::FakeServer other;
    const QString listBefore = setting("GLOBAL_ZORVANTCP");
    fromServer("REDIRECT|127.0.0.1|" + QString::number(other.tcpPort()) + "|127.0.0.1|" +
               QString::number(other.udpPort()) + "|||");
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), listBefore);
    ASSERT_TRUE(frm().tmrReDirectLogon.isActive());
    EXPECT_EQ(frm().tmrReDirectLogon.interval(), 2000);
    // The redirect line only arms the timer; the log-on at the other server needs these two
    // seconds to pass.
    platform::clock().advance(2000);
    ASSERT_TRUE(other.waitForLine("LOGON"));
    EXPECT_EQ(other.linesOf("LOGON")[0].split('|').value(16), "1");   // the silent re-log-on
}

TEST_F(PushedSettingsTest, SwitchesAndListsOfTheServer) {
    // Switched on and then off, so one of the two checks sees a real change whatever the starting
    // value was.
    fromServer("LOGIMS|1|||");
    EXPECT_TRUE(ZorSockLink::instance().session.messagesThroughServer);
    fromServer("LOGIMS|0|||");
    EXPECT_FALSE(ZorSockLink::instance().session.messagesThroughServer);
    fromServer("PLISTGETMINE|2|friends|work|||");
    EXPECT_EQ(setting("MyPLists"), "2|friends|work|||||");   // the count, two lists, one empty value, "|||"
}

// A list of pushed pictures and sounds with the versions already recorded.
class PushedFilesTest : public PushedSettingsTest {
protected:
    QTemporaryDir remote;
    void SetUp() override {
        PushedSettingsTest::SetUp();
        auto& store = platform::settings();
        store.save("ZorXKLD", "Graphics", "File_AUTH_COUNT", "2");
        // Chosen for the step from 9 to 10: compared as text, "10" would sort before "9" and the
        // file would look old.
        store.save("ZorXKLD", "Graphics", "File_SIDELOGO_COUNT", "9");
        store.save("ZorXKLD", "Graphics", "File_MISC", "old.gif");
        store.save("ZorXKLD", "Graphics", "File_MISC_COUNT", "4");
        for (const char* name : {"auth.gif", "side.gif"}) {
            QFile f(QDir(remote.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("GIF89a") + name);
        }
    }
    // Triples: kind, version, file name.
    void pushList(const QStringList& triples) { fromServer("ZOR_FTPFILES|" + triples.join('|') + "|||"); }
};

TEST_F(PushedFilesTest, NewerFilesAreFetchedIntoThePerUserFolderAndRecordedOnceArrived) {
    zortest::DebianFtpServer ftp(remote.path(), true);
    if (ftp.port <= 0) GTEST_SKIP() << "python3-pyftpdlib will not start here (scripts/deps.sh installs it)";
    // The download takes its port from this setting, so it is saved before the list is pushed.
    saveSetting("MPLaunchChan", QString::number(ftp.port));
    pushList({"auth", "3", "auth.gif",           // newer: fetched
              "SIDELOGO", "10", "side.gif",      // 10 > 9 as numbers
              "ONLINE", "1", "../escape.gif",    // a path: skipped
              "", "", "",                        // empty: skipped, the MISC entry stays
              "TITLEBAR", "0", "title.gif"});    // not newer: recorded at once
    EXPECT_EQ(graphics("File_TITLEBAR"), "title.gif");
    EXPECT_EQ(graphics("File_MISC"), "old.gif");
    EXPECT_EQ(graphics("File_AUTH_COUNT"), "2");   // not before the file is here
    ASSERT_TRUE(frm().tmrFTPFiles.isActive());

    cb.clear();
    // The files are checked right after this call, so the whole fetch has to finish inside it.
    platform::clock().advance(3000);
    const QDir folder(modZorSock::PushedFilesFolder());
    EXPECT_TRUE(folder.exists("auth.gif"));
    EXPECT_TRUE(folder.exists("side.gif"));
    EXPECT_FALSE(QFileInfo::exists(QDir(modZorSock::PushedFilesFolder()).filePath("../escape.gif")));
    EXPECT_TRUE(folder.absolutePath().startsWith(QDir(qEnvironmentVariable("ZOR_HOME")).absolutePath()));
    // The kind arrived as lower-case auth, so the settings key is built from its upper-case form.
    EXPECT_EQ(graphics("File_AUTH"), "auth.gif");
    EXPECT_EQ(graphics("File_AUTH_COUNT"), "3");
    EXPECT_EQ(graphics("File_SIDELOGO_COUNT"), "10");
    EXPECT_FALSE(platform::settings().contains("ZorXKLD", "Graphics", "File_ONLINE"));
}

TEST_F(PushedFilesTest, AFailedDownloadRecordsNoVersion) {
    saveSetting("MPLaunchChan", "1");   // nothing serves there
    pushList({"AUTH", "3", "auth.gif"});
    // Shortens the wait for a server that is not there; it must be set before the clock sets off
    // the fetch.
    frm().ZorFTP1.setTimeOutSeconds(2);
    platform::clock().advance(3000);
    // With 2 still on record, a later push of version 3 counts as newer and the file gets another
    // try.
    EXPECT_EQ(graphics("File_AUTH_COUNT"), "2");
    EXPECT_FALSE(QDir(modZorSock::PushedFilesFolder()).exists("auth.gif"));
}

TEST_F(PushedFilesTest, NothingNewerStartsNoDownload) {
    // Version 2 equals the recorded AUTH version and 1 is below the recorded 4 for MISC, so
    // neither is fetched.
    pushList({"AUTH", "2", "auth.gif", "whatever", "1", "misc.gif"});
    EXPECT_FALSE(frm().tmrFTPFiles.isActive());
    EXPECT_EQ(graphics("File_AUTH"), "auth.gif");
    EXPECT_EQ(graphics("File_MISC"), "misc.gif");   // an unknown kind counts as MISC
    // The pushed version replaces the recorded one even when it is lower: 4 becomes 1.
    EXPECT_EQ(graphics("File_MISC_COUNT"), "1");
}
