/*
 * Runs the main window through its start, log-on page, help links and quit, with fake boxes that
 * record notes and questions in place of real dialogs. MDIForm_Load is the gate: it returns false
 * when another window in the same runtime folder already holds the program, and MDIForm_Unload
 * gives that hold back. Tests that start several windows therefore unload one before they expect
 * the next to load. Addresses meant for the desktop are caught by a hook and compared as text.
 */
#include "CfxAppFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "KeepGrab.h"
#include "ZorCFX_MDI/LinkLabel.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"
#include "platform/ZorHTML.h"

namespace {

// Recorded notes have the form "title: text", and the same whole string is the key into iconOf, so
// a change to a box's title or wording has to be repeated here.
const QString ScreenNote = "ZorCfx : Screen Resolution: ZorCfx operates best with screen\nresolution of 1024x768 or better";
const QString FirstStartNote = "ZorCfx - FYI: Default Logon Password is 'qorth' (lower case).\n"
                               "You must enter the IP Address of the ZorX-Server.";
const QString InstanceNote = "Only 1 Instance of CFX: Only 1 Instance of CFX can be running at a time.";

QColor textColor(QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Records the addresses the program opens with the desktop.
class OpenedAddresses {
public:
    // The hook keeps a pointer to this object, so the destructor must clear it; otherwise a later
    // open would write into a list that no longer exists.
    OpenedAddresses() {
        platform::setOpenURLHook([this](const QString& a) { list << a; });
    }
    ~OpenedAddresses() { platform::setOpenURLHook({}); }
    QStringList list;
};

}  // namespace

TEST_F(CfxAppTest, MainWindowHoldsTheSettingsWindow) {
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(mdi->windowTitle(), "ZorCfx Configuration Tool    (ZorCfx)");
}

TEST_F(CfxAppTest, ScreenBelowTheResolutionGetsItsNote) {
    struct Case {
        QSize screen;
        bool note;
    };
    // Either side alone is enough for the note: 1280x720 fails on height only and 999x1024 on
    // width only, while exactly 1024x768 passes without it.
    const Case cases[] = {{{1024, 768}, false}, {{800, 600}, true}, {{1280, 720}, true}, {{999, 1024}, true},
                          {{1920, 1080}, false}};
    for (const Case& c : cases) {
        platform::resetSettings();
        auto boxes2 = std::make_shared<FakeAppWindows>();
        frmMDI w(boxes2, std::make_shared<FakeCfxWindows>());
        ASSERT_TRUE(w.MDIForm_Load(c.screen));
        EXPECT_EQ(boxes2->notes.contains(ScreenNote), c.note) << c.screen.width() << "x" << c.screen.height();
        if (c.note) {
            EXPECT_EQ(boxes2->iconOf[ScreenNote], ZorCfxAppWindows::Icon::Information);
        }
        // Without this the window of the next round would be turned away as a second instance and
        // its load would return false.
        w.MDIForm_Unload();
    }
}

TEST_F(CfxAppTest, FirstStartShowsItsNoteOnceAndStoresNoPassword) {
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    // The whole list is compared, which works because BigScreen adds no resolution note of its
    // own.
    EXPECT_EQ(boxes->notes, QStringList{FirstStartNote});
    EXPECT_EQ(boxes->iconOf[FirstStartNote], ZorCfxAppWindows::Icon::Question);
    EXPECT_EQ(platform::settings().get("Vantra", "Settings", "HasRun"), "1");
    EXPECT_FALSE(platform::settings().contains("Vantra", "Settings", "Password"));
    // Unloading comes first so that the second start is a later run on the same settings rather
    // than a refused second instance.
    mdi->MDIForm_Unload();

    auto boxes2 = std::make_shared<FakeAppWindows>();
    frmMDI again(boxes2, std::make_shared<FakeCfxWindows>());
    ASSERT_TRUE(again.MDIForm_Load(BigScreen));
    EXPECT_TRUE(boxes2->notes.isEmpty()) << boxes2->notes.join(" / ").toStdString();
    again.MDIForm_Unload();
}

TEST_F(CfxAppTest, OnlyOneInstanceRuns) {
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    auto boxes2 = std::make_shared<FakeAppWindows>();
    {
        // The inner block destroys the refused window before the third one tries, which shows that
        // its destruction does not release the hold of the first.
        frmMDI second(boxes2, std::make_shared<FakeCfxWindows>());
        EXPECT_FALSE(second.MDIForm_Load(BigScreen));
        EXPECT_TRUE(boxes2->notes.contains(InstanceNote));
        EXPECT_EQ(boxes2->iconOf[InstanceNote], ZorCfxAppWindows::Icon::Critical);
        // Its box read, the second one has ended.
        EXPECT_TRUE(second.Unloaded());
    }
    // The first goes on undisturbed and still holds the program.
    EXPECT_FALSE(mdi->Unloaded());
    // The three later windows share one recorder, so the note from the previous refusal must be
    // cleared or it would satisfy the next check by itself.
    boxes2->notes.clear();
    frmMDI third(boxes2, std::make_shared<FakeCfxWindows>());
    EXPECT_FALSE(third.MDIForm_Load(BigScreen));
    EXPECT_TRUE(boxes2->notes.contains(InstanceNote));

    mdi->MDIForm_Unload();
    boxes2->notes.clear();
    frmMDI afterEnd(boxes2, std::make_shared<FakeCfxWindows>());
    EXPECT_TRUE(afterEnd.MDIForm_Load(BigScreen));
    EXPECT_FALSE(boxes2->notes.contains(InstanceNote));
    afterEnd.MDIForm_Unload();
}

TEST_F(CfxAppTest, ASecondInstanceEndsWhenItsBoxIsClosed) {
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    // The desktop's own boxes, as the program shows them.
    frmMDI second(nullptr, std::make_shared<FakeCfxWindows>());
    // The load returns while the message box is still open, so the refused window is not yet
    // unloaded here; closing the box is what ends it.
    ASSERT_FALSE(second.MDIForm_Load(BigScreen));
    QMessageBox* box = nullptr;
    // The box is looked up among the application's top-level widgets by its visible state and the
    // start of its text, since the test holds no pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->text().startsWith("Only 1")) box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Only 1 Instance of CFX");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_FALSE(second.Unloaded());
    box->accept();
    EXPECT_TRUE(second.Unloaded());
    EXPECT_FALSE(mdi->Unloaded());
    mdi->MDIForm_Unload();
}

TEST_F(CfxAppTest, TheLockOfAProgramNoLongerRunningIsTakenOver) {
    // This has to be the very path that MDIForm_Load locks, or the load would succeed without
    // meeting the old lock at all.
    const QString lockPath = platform::runtimeFolder() + "/ZorCfx.lock";
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A process number no system hands out, on this machine, under this program's name.
    file.write(QByteArray("2147480000\n") + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the text to disk, so the load finds a complete lock file with process
    // number, program name and host name.
    file.close();
    EXPECT_TRUE(mdi->MDIForm_Load(BigScreen));
    EXPECT_FALSE(boxes->notes.contains(InstanceNote));
    // And the lock is ours now.
    QLockFile other(lockPath);
    // A stale time of 0 keeps the lock's age from counting, and tryLock(0) does not wait, so the
    // refusal comes from the lock being held by this running process.
    other.setStaleLockTime(0);
    EXPECT_FALSE(other.tryLock(0));
    mdi->MDIForm_Unload();
}

TEST_F(CfxAppTest, BeforeTheLogOnOnlyTheLogOnPageIsOpen) {
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    mdi->show();
    zortest::keepGrab(mdi.get(), "ZorCfx_logon");
    for (QToolButton* b : {mdi->Command2, mdi->Command1, mdi->btnBCast, mdi->btnSendIt, mdi->Command3,
                           mdi->Command5, mdi->Command6, mdi->btnConnect})
        EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    EXPECT_FALSE(mdi->List1->isEnabled());
    EXPECT_EQ(mdi->List1->count(), 33);
    EXPECT_EQ(main->windowTitle(), "Log-On");
    // isVisibleTo asks whether the widget would show if the given ancestor did, so hidden windows
    // further up do not affect the answer.
    EXPECT_TRUE(main->isVisibleTo(mdi.get()));
    EXPECT_TRUE(main->frameLogOn->isVisibleTo(main));
    EXPECT_TRUE(mdi->picSidebar->isVisibleTo(mdi.get()));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(textColor(mdi->lblURL[i]), QColor(0x80, 0x80, 0x80)) << i;
    // The tips stand in the same order as the buttons in the loop below: Command2 is "General
    // Coloring" and btnConnect is "Quit". Reordering one list means reordering the other.
    const QStringList tips = {"General Coloring", "Email Settings", "Wireless Settings", "Broadcasting",
                              "IM Logging", "Other ZorX-Servers", "Customer Service", "Quit"};
    QStringList shown;
    for (QToolButton* b : {mdi->Command2, mdi->Command1, mdi->btnBCast, mdi->btnSendIt, mdi->Command3,
                           mdi->Command5, mdi->Command6, mdi->btnConnect})
        shown << b->toolTip();
    EXPECT_EQ(shown, tips);
}

TEST_F(CfxAppTest, TheStartPageIsShippedBesideTheProgram) {
    const QString page = platform::installFolder() + "/logon.htm";
    EXPECT_TRUE(QFile::exists(page));
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    // Where the help display reports no address the test is skipped, but only after the page's
    // presence on disk and the load have been checked.
    if (mdi->ZorBrowse1->LocationURL().isEmpty()) GTEST_SKIP() << "the help display shows no local pages here";
    EXPECT_EQ(mdi->ZorBrowse1->LocationURL(), QUrl::fromLocalFile(page).toString());
}

TEST_F(CfxAppTest, HelpLinksOpenTheirPagesOnlyOnceTheSettingsAreLoaded) {
    OpenedAddresses opened;
    // All ten links are clicked before the log-on, and none may reach the desktop.
    for (int i = 0; i < 10; ++i) mdi->lblURL_Click(i);
    EXPECT_TRUE(opened.list.isEmpty());

    loggedIn();
    mdi->lblURL_Click(0);
    mdi->lblURL_Click(9);
    mdi->lblURL_Click(5);
    mdi->lblURL_Click(3);
    // The port is changed between two clicks to show that each address is put together at the
    // click: the first four keep 1957 and only the last one carries 80.
    modZorCfx::state().WebPortNumber = "80";
    mdi->lblURL_Click(7);
    EXPECT_EQ(opened.list, QStringList({"http://127.0.0.21:1957/SystemHelp/systemoverview.htm",
                                        "http://127.0.0.21:1957/SystemHelp/6messengers.htm",
                                        "http://127.0.0.21:1957/SystemHelp/ombrix.htm",
                                        "http://127.0.0.21:1957/SystemHelp/3waystoimbroadcast.htm",
                                        "http://127.0.0.21:80/SystemHelp/serveripaddress.htm"}));
}

TEST_F(CfxAppTest, BugReportOpensAMailAddress) {
    OpenedAddresses opened;
    // Unlike the help links, this one works without any log-on or load before it.
    mdi->Label4_Click();
    ASSERT_EQ(opened.list.size(), 1);
    EXPECT_TRUE(opened.list[0].startsWith("mailto:"));
    EXPECT_TRUE(platform::IsOpenableURL(opened.list[0]));
}

TEST_F(CfxAppTest, QuitAsksAndEndsOnlyOnYes) {
    ASSERT_TRUE(mdi->MDIForm_Load(BigScreen));
    logOn();
    // The log-on itself sends lines, so the count is taken after it and serves as the baseline for
    // the check after quitting.
    const int linesBefore = int(server.lines().size());
    boxes->answers = {false};
    mdi->btnConnect_Click();
    EXPECT_EQ(boxes->questions, QStringList{"End Session: End Admin Session ?"});
    EXPECT_FALSE(mdi->Unloaded());

    boxes->answers = {true};
    mdi->btnConnect_Click();
    EXPECT_TRUE(mdi->Unloaded());
    EXPECT_FALSE(mdi->isVisible());
    // Nothing is said to the server on the way out.
    zortest::waitFor([] { return false; }, 200);
    EXPECT_EQ(server.lines().size(), linesBefore);
}

TEST_F(CfxAppTest, TheLogOnPageStartsInTheBoxStillToFill) {
    // EXPECT is used because ASSERT needs a function returning void, and this one returns the
    // focused widget. The pointer is read before the unload and afterwards only compared. The
    // unload also lets the second window of this test start.
    auto focusOnStart = [](frmMDI& w) {
        EXPECT_TRUE(w.MDIForm_Load(BigScreen));
        w.show();
        w.activateWindow();
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // focus can be read only after this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget* focus = QApplication::focusWidget();
        w.MDIForm_Unload();
        return focus;
    };
    EXPECT_EQ(focusOnStart(*mdi), static_cast<QWidget*>(main->txtRemoteIP));
    // A server remembered from before needs only the password.
    platform::settings().save("Vantra", "Settings", "RemoteIP", "127.0.0.21");
    frmMDI again(std::make_shared<FakeAppWindows>(), std::make_shared<FakeCfxWindows>());
    EXPECT_EQ(focusOnStart(again), static_cast<QWidget*>(again.Main->txtLogOnPassword));
}

TEST(ZorCfxHelpers, IsTrueReadsTheFirstCharacterOnly) {
    struct Case {
        const char* text;
        bool yes;
    };
    // "Y" counts only in capitals, "T" in either case.
    const Case cases[] = {{"1", true},  {"-1", false}, {"Y", true},     {"y", false},  {"T", true},
                          {"t", true},  {"TRUE", true}, {"false", false}, {"N", false}, {"0", false},
                          {"", false},  {" 1", false},  {"Yes", true}};
    for (const Case& c : cases) EXPECT_EQ(frmMDI::IsTrue(QString::fromLatin1(c.text)), c.yes) << c.text;
}
