#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ProtectedValue.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"

using platform::SettingsStore;
using platform::settings;

namespace {

QString storePath() { return platform::configFolder() + "/settings.db"; }

QList<QPair<QString, QString>> keys(std::initializer_list<QPair<QString, QString>> list) { return list; }

// Opening runs the store's integrity check: a file that fails it is reported and moved aside.
bool opensSound(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = QDir(folder).entryList({"*.damaged-*"}, QDir::Files);
    testing::internal::CaptureStderr();
    { SettingsStore check(path); }
    const std::string err = testing::internal::GetCapturedStderr();
    return err.empty() && QDir(folder).entryList({"*.damaged-*"}, QDir::Files) == before;
}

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

    ASSERT_TRUE(s.save("ZORXKLD", "settings", "BROADCASTACCEPTANCE", "2"));
    ASSERT_TRUE(s.save("ZorXKLD", "Settings", "zeta", "z2"));
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "BroadCastAcceptance"), "2");
    // Spelling and place of the first writing, whatever the later writes looked like.
    EXPECT_EQ(s.allKeys("zorxkld", "settings"),
              keys({{"BroadCastAcceptance", "2"}, {"Zeta", "z2"}, {"Alpha", "a"}}));

    ASSERT_TRUE(s.save("ZorXKLD", "Settings", QString::fromUtf8("ÄÖÜ"), "umlaut"));
    EXPECT_EQ(s.get("ZorXKLD", "Settings", QString::fromUtf8("äöü")), "umlaut");
}

TEST(SettingsStore, ValuesAreStoredExactly) {
    const QString record = QString("MSG|a@b.com|Hello|||\r\n").repeated(100 * 1024 / 22 + 1);
    const QString values[] = {"", "a|b|||", "line 1\r\nline 2\nline 3\r", QString::fromUtf8("Grüße € 日本"),
                              " padded ", record};
    {
        SettingsStore s(storePath());
        for (int i = 0; i < int(std::size(values)); ++i)
            ASSERT_TRUE(s.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), values[i]));
    }
    SettingsStore reopened(storePath());
    for (int i = 0; i < int(std::size(values)); ++i) {
        EXPECT_TRUE(reopened.contains("ZorXKLD", "Msgs", "MSG_" + QString::number(i))) << i;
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
    EXPECT_TRUE(s.deleteKey("ZorXKLD", "BCasts", "NeverThere"));

    EXPECT_TRUE(s.deleteSection("ZORXKLD", "BCASTS"));
    EXPECT_TRUE(s.allKeys("ZorXKLD", "BCasts").isEmpty());
    EXPECT_EQ(s.get("ZorXKLD", "Settings", "Keep"), "k") << "another section of the app";
    EXPECT_EQ(s.get("Zorvan", "BCasts", "Other"), "o") << "the same section of another app";

    // Written again after a delete, a key is new: its new spelling, at the end.
    s.save("ZorXKLD", "Settings", "First", "1");
    s.deleteKey("ZorXKLD", "Settings", "Keep");
    s.save("ZorXKLD", "Settings", "KEEP", "k2");
    EXPECT_EQ(s.allKeys("ZorXKLD", "Settings"), keys({{"First", "1"}, {"KEEP", "k2"}}));
}

TEST(SettingsStore, SaveAllWritesEveryValueAndKeepsTheCaseRules) {
    SettingsStore s(storePath());
    s.save("ZorXKLD", "Msgs", "MSG_1", "old");
    ASSERT_TRUE(s.saveAll("ZorXKLD", "Msgs", {{"msg_1", "new|one\r\n"}, {"MSG_2", "old"}, {"MsgCount", "2"}}));
    EXPECT_EQ(s.allKeys("ZorXKLD", "Msgs"), keys({{"MSG_1", "new|one\r\n"}, {"MSG_2", "old"}, {"MsgCount", "2"}}));
    // Another connection sees all of it.
    SettingsStore other(storePath());
    EXPECT_EQ(other.get("ZorXKLD", "Msgs", "MsgCount"), "2");
}

TEST(SettingsStore, TheUsersStoreIsReopenedWhereTheUserIs) {
    settings().save("ZorXKLD", "Settings", "Nick", "bob");
    EXPECT_EQ(settings().path(), storePath());

    platform::resetSettings();
    EXPECT_EQ(settings().get("ZorXKLD", "Settings", "Nick"), "bob");
    EXPECT_TRUE(QFileInfo::exists(storePath()));
}

TEST(SettingsStore, TwoStoresOnOneFileSeeEachOthersSaves) {
    SettingsStore a(storePath());
    SettingsStore b(storePath());
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(a.save("ZorXKLD", "Settings", "A" + QString::number(i), "a"));
        ASSERT_TRUE(b.save("ZorXKLD", "Settings", "B" + QString::number(i), "b"));
        EXPECT_EQ(b.get("ZorXKLD", "Settings", "a" + QString::number(i)), "a");
        EXPECT_EQ(a.get("ZorXKLD", "Settings", "b" + QString::number(i)), "b");
    }
    ASSERT_TRUE(b.save("ZorXKLD", "Settings", "a0", "changed by b"));
    EXPECT_EQ(a.get("ZorXKLD", "Settings", "A0"), "changed by b");
    EXPECT_EQ(a.allKeys("ZorXKLD", "Settings").size(), 40);
}

TEST(SettingsStore, ADamagedFileIsMovedAsideAndANewStoreStarted) {
    struct Case { const char* what; bool keepHeader; };
    for (const Case c : {Case{"garbage in place of the database", false}, Case{"a damaged page", true}}) {
        SCOPED_TRACE(c.what);
        const QString path = platform::configFolder() + "/" + c.what + ".db";
        {
            SettingsStore s(path);
            for (int i = 0; i < 200; ++i) s.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), QString(500, 'm'));
        }
        QByteArray garbage(8192, '\xA5');
        garbage.replace(0, 22, "this is not a database");
        if (c.keepHeader) writeFile(path, garbage, 4096);   // the pages after the first
        else writeFile(path, garbage);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray damaged = f.readAll();
        f.close();

        testing::internal::CaptureStderr();
        SettingsStore s(path);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_NE(err.find(QFile::encodeName(path).toStdString()), std::string::npos) << err;
        EXPECT_NE(err.find("damaged"), std::string::npos) << err;
        const QStringList aside =
            QDir(platform::configFolder()).entryList({QString(c.what) + ".db.damaged-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << aside.join(", ").toStdString();
        EXPECT_TRUE(QRegularExpression("\\.damaged-\\d{8}-\\d{6}$").match(aside[0]).hasMatch()) << aside[0].toStdString();
        QFile moved(platform::configFolder() + "/" + aside[0]);
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.readAll(), damaged);

        EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MSG_1", "empty"), "empty");
        EXPECT_TRUE(s.save("ZorXKLD", "Msgs", "MSG_1", "new"));
        EXPECT_EQ(s.get("ZorXKLD", "Msgs", "MSG_1"), "new");
        EXPECT_TRUE(opensSound(path));
    }
}

TEST(SettingsStore, SecretsAreStoredProtectedAndReadInClear) {
    auto& s = settings();
    ASSERT_TRUE(s.saveSecret("ZorXKLD", "Settings", "Password", "hunter2"));
    const QString stored = s.get("ZorXKLD", "Settings", "password");
    EXPECT_TRUE(platform::isProtected(stored));
    EXPECT_FALSE(stored.contains("hunter2"));
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "PASSWORD"), "hunter2");

    s.save("ZorXKLD", "Settings", "OldPassword", "plain legacy");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "OldPassword"), "plain legacy");

    s.save("ZorXKLD", "Settings", "Broken", "ZPV1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "Broken", "dflt"), "");
    EXPECT_EQ(s.getSecret("ZorXKLD", "Settings", "Missing", "dflt"), "dflt");
}

TEST(SettingsStore, ASecretThatCannotBeProtectedIsNotSaved) {
    QFile key(platform::configFolder() + "/protect.key");
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write("wrong size");
    key.close();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(settings().saveSecret("ZorXKLD", "Settings", "Password", "hunter2"));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(settings().contains("ZorXKLD", "Settings", "Password"));
}

namespace {

QString crashValue(qint32 i) { return QString("record %1|of the writer|||\r\n").arg(i).repeated(20); }

bool readIndex(int fd, qint32* index) {
    qint32 value = 0;
    size_t got = 0;
    while (got < sizeof value) {
        const ssize_t r = ::read(fd, reinterpret_cast<char*>(&value) + got, sizeof value - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        got += size_t(r);
    }
    *index = value;
    return true;
}

// The child: saves forever and reports the index of every save that has returned.
[[noreturn]] void writeForever(const QString& path, int reportFd) {
    SettingsStore store(path);
    for (qint32 i = 0; i < 10'000'000; ++i) {
        if (!store.save("ZorXKLD", "Msgs", "MSG_" + QString::number(i), crashValue(i))) _exit(2);
        if (::write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

// Ends the writer however the test ends.
struct KillOnExit {
    pid_t pid;
    ~KillOnExit() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

}  // namespace

TEST(SettingsStore, AWriterKilledWhileSavingLosesNothingItSaved) {
    const QString path = storePath();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        writeForever(path, pipeFds[1]);
    }
    KillOnExit writer{child};
    ::close(pipeFds[1]);
    const int reports = pipeFds[0];

    qint32 last = -1;
    while (last < 100 && readIndex(reports, &last)) {}
    ASSERT_GE(last, 100) << "the writer stopped early";

    // This process uses the file while the other one writes.
    {
        SettingsStore beside(path);
        EXPECT_EQ(beside.get("ZorXKLD", "Msgs", "MSG_50"), crashValue(50));
        EXPECT_TRUE(beside.save("ZorXKLD", "Settings", "Beside", "saved while the other wrote"));
    }
    const qint32 afterOurSave = last + 50;
    while (last < afterOurSave && readIndex(reports, &last)) {}
    ASSERT_GE(last, afterOurSave) << "the writer stopped after our save";

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    writer.pid = 0;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    for (qint32 i; readIndex(reports, &i);) last = i;
    ::close(reports);

    ASSERT_TRUE(opensSound(path));
    SettingsStore after(path);
    int lost = 0;
    for (qint32 i = 0; i <= last; ++i)
        if (after.get("ZorXKLD", "Msgs", "MSG_" + QString::number(i)) != crashValue(i)) ++lost;
    EXPECT_EQ(lost, 0) << "of " << last + 1 << " saves";
    EXPECT_EQ(after.get("ZorXKLD", "Settings", "Beside"), "saved while the other wrote");
}
