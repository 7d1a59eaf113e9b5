/*
 * Checks what a host window does while it starts: it takes its place, size and visibility from the
 * stored settings, writes settings and sound files of its own, and then offers the registration or
 * logs on. Settings a test needs are stored before the fixture's start is called, because the
 * window reads them as it loads. The last two tests cover a second copy in the same process and a
 * server named by a file beside the program.
 */
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "HostFixture.h"
#include "KeepGrab.h"
#include "platform/UserFolders.h"

namespace {

using StartTest = HostTest;

struct StartMinCase {
    const char* stored;   // nullptr: none stored
    bool hidden;
};

class StartMinTest : public HostTest, public ::testing::WithParamInterface<StartMinCase> {};

TEST_P(StartMinTest, HidesForOneStartOnly) {
    if (GetParam().stored) save("StartMin", GetParam().stored);
    frmMain& m = start(HostEdition::Plain);
    EXPECT_EQ(m.ShownToMember(), !GetParam().hidden);
    // The value ends as False whatever it was, even when none was stored, so the next start shows
    // the window.
    EXPECT_EQ(setting("StartMin"), "False");
}

// An empty value hides the window while an absent one does not. The single letters t and f work
// like the full words.
INSTANTIATE_TEST_SUITE_P(Values, StartMinTest,
                         ::testing::Values(StartMinCase{"True", true}, StartMinCase{"t", true},
                                           StartMinCase{"", true}, StartMinCase{"False", false},
                                           StartMinCase{"f", false}, StartMinCase{nullptr, false}));

TEST_F(StartTest, StartingHiddenWithATrayHidesTheWindowAndWithoutOneIconifiesIt) {
    save("StartMin", "True");
    frmMain& withTray = start(HostEdition::Plain, true);
    EXPECT_FALSE(withTray.isVisible());
    forget();
    // Stored again, because the first start has put it back to False.
    save("StartMin", "True");
    frmMain& without = start(HostEdition::Plain, false);
    // With no tray to bring a hidden window back, it has to stay reachable as an icon.
    EXPECT_TRUE(without.isVisible());
    EXPECT_TRUE(without.isMinimized());
}

struct PlacementCase {
    const char* name;
    const char* top;
    const char* left;
    double wantTop;    // < -1e8: a share of the screen height
    double wantLeft;
};

class PlacementTest : public HostTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, ComesBackOntoTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    // The far edges of the whole desktop in twips, at 15 to a pixel: a desktop 800 pixels high
    // that starts at 0 gives 12000.
    const double screenHeight = (screen.y() + screen.height()) * 15.0;
    const double screenWidth = (screen.x() + screen.width()) * 15.0;
    const PlacementCase& c = GetParam();
    // SH and SW in a case stand for the screen's height and width, which are not known when the
    // table is written.
    auto value = [&](const char* v) {
        QString s = QString::fromLatin1(v);
        return s.replace("SH", QString::number(screenHeight)).replace("SW", QString::number(screenWidth));
    };
    if (c.top) saveHost("MainTop", value(c.top));
    if (c.left) saveHost("MainLeft", value(c.left));
    frmMain& m = start(HostEdition::Plain);
    const QRectF r = m.Twips(&m);
    // An expected top below -1e8 is a marker for 2 percent of the screen height, for example 240
    // twips on a screen of 12000.
    const double wantTop = c.wantTop < -1e8 ? 0.02 * screenHeight : c.wantTop;
    EXPECT_NEAR(r.top(), wantTop, 15) << c.name;
    EXPECT_NEAR(r.left(), c.wantLeft, 15) << c.name;
}

// Negative places are kept as stored, and text that is no number counts as 0. A window stored at
// the bottom edge comes back near the top, and one stored at the right edge comes back to a left
// of 200.
INSTANTIATE_TEST_SUITE_P(
    Values, PlacementTest,
    ::testing::Values(PlacementCase{"none stored", nullptr, nullptr, 0, 0},
                      PlacementCase{"on the screen", "1500", "3000", 1500, 3000},
                      PlacementCase{"below the screen", "SH", "300", -1e9, 300},
                      PlacementCase{"right of the screen", "300", "SW", 300, 200},
                      PlacementCase{"negative", "-300", "-600", -300, -600},
                      PlacementCase{"not a number", "abc", "x1", 0, 0}),
    [](const auto& p) { return QString(p.param.name).replace(' ', '_').toStdString(); });

struct SizeCase {
    HostEdition::Kind kind;
    const char* height;
    double wantHeight;
};

class WindowSizeTest : public HostTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WindowSizeTest, KeepsItsWidthAndTheEditionsLeastHeight) {
    // The stored width differs from the expected 2375 on purpose, to show that it has no effect.
    saveHost("MainWidth", "5000");
    if (GetParam().height) saveHost("MainHeight", GetParam().height);
    frmMain& m = start(GetParam().kind);
    const QRectF r = m.Twips(&m);
    EXPECT_NEAR(r.width(), 2375, 15);
    EXPECT_NEAR(r.height(), GetParam().wantHeight, 15);
}

// The least height is 4500 for the plain edition and 6000 for the other two, so a stored 3000
// becomes 4500 in the first and a stored 5000 becomes 6000 in the others. With nothing stored the
// plain edition opens at 6000 - 765 = 5235.
INSTANTIATE_TEST_SUITE_P(Values, WindowSizeTest,
                         ::testing::Values(SizeCase{HostEdition::Plain, nullptr, 6000 - 765},
                                           SizeCase{HostEdition::Plain, "5000", 5000},
                                           SizeCase{HostEdition::Plain, "3000", 4500},
                                           SizeCase{HostEdition::Web, nullptr, 6000},
                                           SizeCase{HostEdition::Web, "5000", 6000},
                                           SizeCase{HostEdition::Care, "5000", 6000},
                                           SizeCase{HostEdition::Care, "7500", 7500}));

TEST_F(StartTest, WritesItsSettingsAndPutsTheSoundsBesideTheProgram) {
    frmMain& m = start(HostEdition::Plain);
    // AppPath is stored with a slash at its end, so the expected folder needs one too.
    const QString folder = platform::programFolder() + "/";
    EXPECT_EQ(setting("EnterSends"), "TRUE");
    EXPECT_EQ(setting("IsRunning"), "True");
    EXPECT_EQ(setting("AppPath"), folder);
    for (const char* name : {"notify.wav", "chimes.wav", "headergif.gif"})
        EXPECT_TRUE(QFileInfo::exists(folder + name)) << name;
    EXPECT_EQ(m.ZorEngine1->DefaultPopUpMessageSoundFile(), folder + "notify.wav");
    EXPECT_EQ(m.ZorEngine1->DefaultLogonSoundFile(), folder + "chimes.wav");
}

TEST_F(StartTest, KeepsASoundTheMemberPutBesideTheProgram) {
    const QString own = platform::programFolder() + "/notify.wav";
    QFile f(own);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // If the start copied its own sound over the file, these four letters would be gone when it is
    // read again.
    f.write("mine");
    f.close();
    start(HostEdition::Plain);
    QFile again(own);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "mine");
}

TEST_F(StartTest, StaysAboveOtherWindowsOnlyWhenAskedTo) {
    // True counts in both letter cases; "yes" does not.
    for (const auto& [stored, onTop] : {std::pair{"True", true}, {"true", true}, {"False", false}, {"yes", false}}) {
        save("AlwaysOnTop", stored);
        frmMain& m = start(HostEdition::Plain);
        EXPECT_EQ(bool(m.windowFlags() & Qt::WindowStaysOnTopHint), onTop) << stored;
        forget();
    }
}

TEST_F(StartTest, ANewMemberIsOfferedTheRegistration) {
    frmMain& m = start(HostEdition::Plain);
    EXPECT_EQ(m.lblBottom->text(), "Registration");
    // The form may come after start has returned, so events are run until the engine has asked for
    // it, up to a time limit.
    EXPECT_TRUE(platform::DoEventsUntil([&] { return windows.shown.contains("RegForm"); }, 3000))
        << windows.shown.join('\n').toStdString();
    zortest::keepGrab(m, "ChatDeckPlain");
}

TEST_F(StartTest, ARegisteredMemberIsLoggedOn) {
    registered();
    frmMain& m = start(HostEdition::Plain);
    EXPECT_EQ(m.lblBottom->text(), "Logging On ...");
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The stored address must stand in the line as a whole field, between two bars.
    EXPECT_TRUE(server.linesOf("LOGON").value(0).contains("|rep@example.com|"));
}

TEST_F(StartTest, ASecondCopySaysSoAndEndsLeavingTheFirstAlone) {
    frmMain& first = start(HostEdition::Plain);
    int secondEnds = 0;
    HostEdition edition;
    edition.kind = HostEdition::Plain;
    edition.program = "ChatDeckPlain";
    // This window is made by hand because the fixture holds just one, and its start would replace
    // the first.
    frmMain second(edition, false);
    second.ZorEngine1->setWindows(&windows);
    second.setEndProgram([&] { ++secondEnds; });
    EXPECT_FALSE(second.Form_Load());
    ASSERT_TRUE(second.AlreadyRunningBox);
    EXPECT_EQ(second.AlreadyRunningBox->windowTitle(), "Messeger Already Running");
    EXPECT_EQ(second.AlreadyRunningBox->text(),
              "Messenger Already Running.\nClick Cntrl-Alt-Del to terminate the Messenger if necessary.");
    EXPECT_EQ(second.AlreadyRunningBox->icon(), QMessageBox::Critical);
    // Ending waits for the member's answer: the count is 0 while the box is open and 1 once it is
    // accepted.
    EXPECT_EQ(secondEnds, 0);
    second.AlreadyRunningBox->accept();
    EXPECT_EQ(secondEnds, 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(ends, 0);
    // The second copy must not clear this on its way out, since the first is still running.
    EXPECT_EQ(setting("IsRunning"), "True");
}

TEST_F(StartTest, ReachesTheServerThatZorIPNamesForARegistration) {
    // The file beside the program names the server, which listens on the fixed port.
    zortest::FakeServer named;
    // Another program may hold the fixed port, which says nothing about the messenger, so the test
    // is skipped then.
    if (!named.listenOn("127.0.0.124", 1961)) GTEST_SKIP() << "port 1961 of 127.0.0.124 is taken on this machine";
    QFile ip(platform::programFolder() + "/ZorIP.Zor");
    ASSERT_TRUE(ip.open(QIODevice::WriteOnly));
    ip.write("127.0.0.124\n");
    ip.close();
    frmMain& m = start(HostEdition::Plain);
    m.ZorEngine1->RegisterMe("new@example.com", "New", "pw9", "New", "Member", false, false, "", "", "", "", "30",
                             ZorEngine::M, "", "", "");
    EXPECT_TRUE(named.waitForLine("REGNEW", 5000)) << named.lines().join('\n').toStdString();
    // The fixture's own server gets nothing, which shows that the address in the file takes its
    // place and is not tried in addition.
    EXPECT_TRUE(server.linesOf("REGNEW").isEmpty());
}

}  // namespace
