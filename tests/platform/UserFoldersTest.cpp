/*
 * Checks where the program's folders lie, that asking for one creates it, and which permissions
 * the private ones get. The tests steer the answer through environment variables, which EnvGuard
 * sets and puts back at the end of its scope. The first test needs a ZOR_HOME in which none of the
 * four folders exists yet.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestFiles.h"
#include "platform/UserFolders.h"

using zortest::modeOf;

namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvGuard {
public:
    // The old value is saved in the initialiser list, before the body changes the variable. A null
    // value unsets the variable, while an empty but non-null one sets it to empty. Only the name's
    // pointer is kept, so the name must outlive the guard.
    EnvGuard(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~EnvGuard() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

TEST(UserFolders, AllLiveUnderZorHomeAndAreMadeOnFirstUse) {
    const QString home = qEnvironmentVariable("ZOR_HOME");
    // A mode of -1 means that the permissions are not checked.
    struct Case { QString (*folder)(); const char* sub; int mode; };
    const Case cases[] = {
        {platform::programFolder, "program", -1},
        {platform::windowsFolder, "windows", -1},
        {platform::configFolder, "config", 0700},
        {platform::runtimeFolder, "run", 0700},
    };
    for (const Case& c : cases) {
        const QString expected = home + "/" + c.sub;
        ASSERT_FALSE(QFileInfo::exists(expected)) << c.sub;
        EXPECT_EQ(c.folder(), expected);
        EXPECT_TRUE(QFileInfo(expected).isDir()) << c.sub;
        if (c.mode >= 0) {
            EXPECT_EQ(modeOf(expected), c.mode) << c.sub;
        }
        EXPECT_EQ(c.folder(), expected) << "a second call finds the folder made";
    }
}

TEST(UserFolders, ZorHomeIsReadOnEveryCall) {
    QTemporaryDir other;
    const QString first = platform::configFolder();
    {
        EnvGuard guard("ZOR_HOME", other.path().toUtf8());
        EXPECT_EQ(platform::configFolder(), other.path() + "/config");
    }
    // The guard's scope has ended, so ZOR_HOME is back and the first path must return.
    EXPECT_EQ(platform::configFolder(), first);
}

TEST(UserFolders, WithoutZorHomeTheStandardPlacesOfTheUserAreUsed) {
    QTemporaryDir xdg;
    const QByteArray base = xdg.path().toUtf8();
    // The runtime base is made beforehand and given mode 0700 exactly, since mkpath leaves the
    // mode to the umask. The data and config bases are not made, so their parents must be created
    // too.
    QDir().mkpath(xdg.path() + "/runtime");
    ::chmod(QFile::encodeName(xdg.path() + "/runtime").constData(), 0700);
    EnvGuard noHome("ZOR_HOME", QByteArray());
    EnvGuard data("XDG_DATA_HOME", base + "/data");
    EnvGuard config("XDG_CONFIG_HOME", base + "/config");
    EnvGuard runtime("XDG_RUNTIME_DIR", base + "/runtime");

    // Only the data place gets a subfolder for each use; config and runtime end at the
    // ZorMessenger folder itself.
    EXPECT_EQ(platform::programFolder(), xdg.path() + "/data/ZorMessenger/program");
    EXPECT_EQ(platform::windowsFolder(), xdg.path() + "/data/ZorMessenger/windows");
    EXPECT_EQ(platform::configFolder(), xdg.path() + "/config/ZorMessenger");
    EXPECT_EQ(platform::runtimeFolder(), xdg.path() + "/runtime/ZorMessenger");
    EXPECT_TRUE(QFileInfo(xdg.path() + "/data/ZorMessenger/program").isDir());
    EXPECT_EQ(modeOf(xdg.path() + "/config/ZorMessenger"), 0700);
    EXPECT_EQ(modeOf(xdg.path() + "/runtime/ZorMessenger"), 0700);
}

TEST(UserFolders, InstallFolderIsBesideTheProgram) {
    EXPECT_EQ(platform::installFolder(), QCoreApplication::applicationDirPath());
}
