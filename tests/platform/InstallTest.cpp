// The install a user makes (the README's command) into a prefix of the test's own, the installed administration
// program on a virtual screen, and the removal.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "MissingPackage.h"

namespace {

// What is in a folder, files and folders alike, by path below it.
QSet<QString> contents(const QString& root) {
    QSet<QString> all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) all << QDir(root).relativeFilePath(it.next());
    return all;
}

// Runs a command to its end; its output, or "" and a failure noted by the test when it failed.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000)) p.kill();
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return out;
}

QString entryValue(const QString& entryFile, const QString& key) {
    QFile f(entryFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + "=")) return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

// An X server of the test's own, on a display number it picks itself.
class VirtualScreen {
public:
    bool start() {
        server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!server_.waitForStarted() || !server_.waitForReadyRead(20000)) return false;
        display_ = ":" + QString::fromLatin1(server_.readLine().trimmed());
        return display_.size() > 1;
    }
    ~VirtualScreen() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

}  // namespace

class InstallTest : public ::testing::Test {
protected:
    QTemporaryDir prefix, home, elsewhere;
    QString manifest;

    // The user's own build/install_manifest.txt is what they remove an install of theirs by: this install names
    // the (only) component, which gives it a manifest of its own.
    bool install() {
        int code = 0;
        const QString out = run(CMAKE_COMMAND, {"--install", ZOR_BUILD_DIR, "--prefix", prefix.path(), "--component",
                                                "Unspecified"}, &code);
        manifest = QString(ZOR_BUILD_DIR) + "/install_manifest_Unspecified.txt";
        EXPECT_EQ(code, 0) << out.toStdString();
        return code == 0;
    }
    QStringList manifestFiles() const {
        QFile f(manifest);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The installed program on that display, started from another folder as a new user.
    std::unique_ptr<QProcess> startZorCfx(const QString& display) { return startInstalled(display, "ZorCfx"); }
    std::unique_ptr<QProcess> startInstalled(const QString& display, const QString& program) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LD_LIBRARY_PATH");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
        env.insert("ZOR_HOME", home.path());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(elsewhere.path());
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(prefix.path() + "/bin/" + program, {});
        EXPECT_TRUE(p->waitForStarted()) << p->errorString().toStdString();
        return p;
    }
    // xdotool on that display, for up to 30 s (its --sync waits until a window is there).
    static QString xdotool(const QString& display, const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        if (!p.waitForFinished(30000)) p.kill();
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }
};

TEST_F(InstallTest, PutsEachFileInItsPlaceAndRemovesCleanly) {
    const struct {
        const char* tool;
        const char* package;
    } tools[] = {{"desktop-file-validate", "desktop-file-utils"}, {"Xvfb", "xvfb"}, {"xdotool", "xdotool"}};
    for (const auto& t : tools)
        if (QStandardPaths::findExecutable(t.tool).isEmpty()) return zortest::missingPackage(t.tool, t.package);
    // A prefix that is in use already, as ~/.local is.
    for (const char* other : {"bin/other", "lib/libother.so", "share/applications/other.desktop",
                              "share/icons/hicolor/scalable/apps/other.svg"}) {
        QDir().mkpath(QFileInfo(prefix.filePath(other)).path());
        QFile f(prefix.filePath(other));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QSet<QString> before = contents(prefix.path());
    ASSERT_TRUE(install());

    struct Expected {
        const char* path;
        bool executable;
    };
    const Expected expected[] = {
        {"bin/ZorCfx", true},
        {"bin/ChatDeckWeb", true},
        {"bin/ChatDeckCare", true},
        {"bin/ChatDeckPlain", true},
        {"lib/libZorXQEN.so", false},
        {"lib/libZorSockKLD.so", false},
        {"lib/libZorCustSvc.so", false},
        {"lib/libzplatform_dbus.so", false},
        {"share/ZorMessenger/headergif.gif", false},
        {"share/applications/ChatDeckPlain.desktop", false},
        {"share/icons/hicolor/scalable/apps/ChatDeckPlain.svg", false},
        {"lib/libzplatform.so", false},
        {"lib/libzplatform_ui.so", false},
        {"lib/libzorwire.so", false},
        {"lib/libzorwindows.so", false},
        {"lib/libZorCfxCtl.so", false},
        {"share/ZorMessenger/logon.htm", false},
        {"share/ZorMessenger/ExamplePeopleList.txt", false},
        {"share/ZorMessenger/DingDing.wav", false},
        {"share/ZorMessenger/media/chimes.wav", false},
        {"share/ZorMessenger/media/notify.wav", false},
        {"share/ZorMessenger/media/logon1.png", false},
        {"share/applications/ZorCfx.desktop", false},
        {"share/icons/hicolor/scalable/apps/ZorCfx.svg", false},
    };
    for (const Expected& e : expected) {
        const QFileInfo f(prefix.filePath(e.path));
        EXPECT_TRUE(f.isFile()) << e.path;
        EXPECT_EQ(f.isExecutable(), e.executable) << e.path;
    }
    // Exactly what the manifest lists is new, and nothing of the build tree's tests or benchmarks is among it.
    QSet<QString> added = contents(prefix.path()) - before;
    QSet<QString> listed;
    for (const QString& file : manifestFiles()) listed << QDir(prefix.path()).relativeFilePath(file);
    for (auto it = added.begin(); it != added.end();)
        it = QFileInfo(prefix.filePath(*it)).isDir() ? added.erase(it) : std::next(it);
    EXPECT_EQ(added, listed);
    const QStringList programs = {"ChatDeckCare", "ChatDeckPlain", "ChatDeckWeb", "ZorCfx"};
    EXPECT_EQ(QDir(prefix.filePath("bin")).entryList(QDir::Files, QDir::Name), programs + QStringList{"other"});

    // Each program loads the installed libraries, each of ours from the prefix's lib/ and none from the build tree.
    QSet<QString> ours;
    for (const QString& program : programs) {
        const QString libraries = run("ldd", {prefix.filePath("bin/" + program)});
        EXPECT_FALSE(libraries.contains("not found")) << libraries.toStdString();
        const QRegularExpression loaded("^\\s*(\\S+) => (\\S+) ", QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& m : loaded.globalMatch(libraries))
            if (QFile::exists(prefix.filePath("lib/" + m.captured(1)))) {
                ours << m.captured(1);
                EXPECT_EQ(QFileInfo(m.captured(2)).canonicalFilePath(),
                          QFileInfo(prefix.filePath("lib/" + m.captured(1))).canonicalFilePath());
            }
    }
    // And every library installed is one of them loads.
    EXPECT_EQ(ours.size(), QDir(prefix.filePath("lib")).entryList({"libZor*", "libzor*", "libzplatform*"}).size());

    // Each desktop entry starts its installed program with its own icon.
    int code = 0;
    for (const QString& program : programs) {
        const QString entry = prefix.filePath("share/applications/" + program + ".desktop");
        const QString verdict = run("desktop-file-validate", {entry}, &code);
        EXPECT_EQ(code, 0) << verdict.toStdString();
        EXPECT_EQ(verdict, "") << program.toStdString();
        EXPECT_EQ(entryValue(entry, "Exec"), "\"" + prefix.filePath("bin/" + program) + "\"");
        EXPECT_EQ(entryValue(entry, "Icon"), program);
        EXPECT_FALSE(entryValue(entry, "Categories").isEmpty());
        EXPECT_EQ(entryValue(entry, "StartupWMClass"), program);
    }
    const QString windowClass = "ZorCfx";

    // Started on a screen as a new user would, from another folder: its window carries the entry's class. A
    // second start says that one runs already and ends once its box is closed; the first runs on.
    {
        VirtualScreen screen;
        ASSERT_TRUE(screen.start());
        auto first = startZorCfx(screen.display());
        const QString windows = xdotool(screen.display(), {"search", "--sync", "--onlyvisible", "--class",
                                                           "^" + windowClass + "$"});
        EXPECT_FALSE(windows.isEmpty());
        // Waited for as the window is: on a busy machine the titled window can be found a moment later.
        const QString titled = xdotool(screen.display(), {"search", "--sync", "--onlyvisible", "--name",
                                                          "ZorCfx Configuration Tool"});
        EXPECT_TRUE(titled.contains(QRegularExpression("^\\d+")));
        if (!qEnvironmentVariableIsEmpty("ZOR_GRAB_DIR"))
            run("import", {"-display", screen.display(), "-window", "root",
                           qEnvironmentVariable("ZOR_GRAB_DIR") + "/ZorCfx_installed.png"});

        auto second = startZorCfx(screen.display());
        const QString box = xdotool(screen.display(), {"search", "--sync", "--onlyvisible", "--name",
                                                       "^Only 1 Instance of CFX$"});
        ASSERT_FALSE(box.isEmpty());
        xdotool(screen.display(), {"windowfocus", "--sync", box.split('\n').first(), "key", "Return"});
        EXPECT_TRUE(second->waitForFinished(30000));
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first->state(), QProcess::Running);
        const QStringList still =
            xdotool(screen.display(), {"search", "--onlyvisible", "--class", "^" + windowClass + "$"}).split('\n');
        for (const QString& w : windows.split('\n')) EXPECT_TRUE(still.contains(w)) << w.toStdString();
        first->terminate();
        first->waitForFinished(10000);

        // The installed messenger puts its sounds and banner beside itself from what the install shipped.
        auto messenger = startInstalled(screen.display(), "ChatDeckPlain");
        EXPECT_FALSE(xdotool(screen.display(), {"search", "--sync", "--onlyvisible", "--class", "^ChatDeckPlain$"})
                         .isEmpty());
        for (const char* shipped : {"notify.wav", "chimes.wav", "headergif.gif"})
            EXPECT_TRUE(QFileInfo::exists(home.filePath(QString("program/") + shipped))) << shipped;
        if (!qEnvironmentVariableIsEmpty("ZOR_GRAB_DIR"))
            run("import", {"-display", screen.display(), "-window", "root",
                           qEnvironmentVariable("ZOR_GRAB_DIR") + "/ChatDeckPlain_installed.png"});
        messenger->terminate();
        messenger->waitForFinished(10000);
    }

    // The README's removal: the files the install listed, then the folders it left empty.
    run("bash", {"-c", "xargs -r -d '\\n' rm -f -- < \"$0\" && xargs -r -d '\\n' dirname -- < \"$0\" | sort -u | "
                       "xargs -r -d '\\n' rmdir -p --ignore-fail-on-non-empty --",
                 manifest}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contents(prefix.path()), before);
}
