/*
 * Checks how the host window passes things on between the member and the engine: clicks on its
 * links become requests to the engine, and the engine's signals change the window's look, labels
 * and visibility. The common tests run for all three editions, the others on the plain one.
 * Signals are raised by hand, and the windows the engine would open are recorded as text in the
 * fixture's windows.shown. Dragging by the title bar is tested last.
 */
#include <QRegularExpression>
#include <QTest>

#include "HostFixture.h"

namespace {

using RelayTest = HostTest;

// Each edition relays the engine's common events the same way.
class CommonRelayTest : public HostTest, public ::testing::WithParamInterface<HostEdition::Kind> {};

TEST_P(CommonRelayTest, TheStatusLineFollowsTheOwnPresence) {
    frmMain& m = start(GetParam());
    const struct {
        Presence status;
        const char* line;
    } cases[] = {{AVAIL, "I'm Available"}, {AWAY, "I'm Away"}, {DND, "DND Me"}, {OFFLINE, "I'm Offline"}};
    for (const auto& c : cases) {
        // Only the second argument differs from case to case, and the line has to follow it.
        emit m.ZorEngine1->MyStatusChanged(AVAIL, c.status);
        EXPECT_EQ(m.lblBottom->text(), c.line) << c.status;
    }
}

TEST_P(CommonRelayTest, TheEnginesRequestsGoBackToIt) {
    frmMain& m = start(GetParam());
    // The last three cases show that the request to be added is known by its first string, in
    // capitals: KESTO in first place opens the form, while kesto, or KESTO in second place, opens
    // nothing.
    const struct {
        const char* why;
        std::function<void()> raise;
        QString shown;   // the pattern of what the engine's windows were asked for, or empty for nothing
    } cases[] = {
        // Before a registration the engine offers it in place of its menus.
        {"the link Menu", [&] { m.lblMenu_Click(); }, "^RegForm$"},
        {"the link Status", [&] { m.lblStatus_Click(); }, "^RegForm$"},
        {"the link Add", [&] { m.lblAdd_Click(); }, "^RegForm$"},
        {"the link Invite", [&] { m.lblInvite_Click(); }, "^SendInviteForm$"},
        // Only the plain edition's status line is a link.
        {"the status line", [&] { m.lblBottom_Click(); }, GetParam() == HostEdition::Plain ? "^RegForm$" : ""},
        {"a double-click on a contact's caption",
         [&] { emit m.ZorEngine1->BuddyCaptionDblClick("bob@ex.net", "B", "L", "Bobby", AVAIL, "", "", "", "", ""); },
         "^MsgForm\\(\\d+,.*,bob@ex.net\\)$"},
        {"a double-click on a contact's icon",
         [&] { emit m.ZorEngine1->BuddyIconDblClick("cy@ex.net", "C", "Y", "Cy", AVAIL, "", "", "", "", ""); },
         "^MsgForm\\(\\d+,.*,cy@ex.net\\)$"},
        {"a contact's application asks to be added",
         [&] { emit m.ZorEngine1->RcvdZorStrings("bob@ex.net", "Bob", {"KESTO", "x"}); }, "^AuthReqForm\\(2,Bob,bob@ex.net,"},
        {"the same in other letters",
         [&] { emit m.ZorEngine1->RcvdZorStrings("bob@ex.net", "Bob", {"kesto", "x"}); }, ""},
        {"other application strings",
         [&] { emit m.ZorEngine1->RcvdZorStrings("bob@ex.net", "Bob", {"TICTAC", "KESTO"}); }, ""},
    };
    for (const auto& c : cases) {
        // The record is cleared for each case, so its first entry belongs to this case. If nothing
        // was shown, value(0) gives an empty text, which none of the patterns match.
        windows.shown.clear();
        c.raise();
        if (c.shown.isEmpty()) EXPECT_TRUE(windows.shown.isEmpty()) << c.why;
        else EXPECT_TRUE(windows.shown.value(0).contains(QRegularExpression(c.shown)))
            << c.why << ": " << windows.shown.join(';').toStdString();
    }
}

TEST_P(CommonRelayTest, AnAddRequestBringsTheHiddenWindowBack) {
    // Together with a tray this starts the window hidden, so that the request has something to
    // bring back.
    save("StartMin", "True");
    frmMain& m = start(GetParam(), true);
    ASSERT_FALSE(m.isVisible());
    emit m.ZorEngine1->RcvdZorStrings("bob@ex.net", "Bob", {"KESTO"});
    EXPECT_TRUE(m.ShownToMember());
}

TEST_P(CommonRelayTest, ThePushedLookAndSettingsReachTheWindow) {
    frmMain& m = start(GetParam());
    // The colours are numbers with red in the lowest byte: 0x0000FF gives the text QColor(255, 0,
    // 0), not blue, and 0x00FF00 gives the bars pure green.
    emit m.ZorEngine1->RcvdColoring(0x00FF00, 0x0000FF, "Arial");
    EXPECT_EQ(m.picTitlebar->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(m.picStretch->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(m.lblBottom->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The new font must keep the links underlined and not bold.
    EXPECT_FALSE(m.lblMenu->font().bold());
    EXPECT_TRUE(m.lblMenu->font().underline());

    emit m.ZorEngine1->CanAllowEmailInvitations(false);
    EXPECT_TRUE(m.lblInvite->isHidden());
    emit m.ZorEngine1->CanAllowEmailInvitations(true);
    EXPECT_FALSE(m.lblInvite->isHidden());

    // The first of the eight flags alone decides. It is on here with the other seven off, and
    // below it is off with the other seven on.
    emit m.ZorEngine1->UserPreferenceSettings(true, false, false, false, false, false, false, false);
    EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
    emit m.ZorEngine1->UserPreferenceSettings(false, true, true, true, true, true, true, true);
    EXPECT_FALSE(m.windowFlags() & Qt::WindowStaysOnTopHint);

    // Only "0" hides the Add link; "1", an empty entry and an empty list all show it. Without it
    // the other two move left by 470, Status from 1100 to 630 and Invite from 1770 to 1300. The
    // hiding case runs first, so the next one also proves that the links move back.
    const struct {
        QStringList sets;
        bool addShown;
        double status, invite;
    } cases[] = {{{"0"}, false, 630, 1300}, {{"1"}, true, 1100, 1770}, {{""}, true, 1100, 1770}, {{}, true, 1100, 1770}};
    for (const auto& c : cases) {
        emit m.ZorEngine1->RcvdSvrSets(c.sets);
        EXPECT_EQ(!m.lblAdd->isHidden(), c.addShown) << c.sets.join(',').toStdString();
        EXPECT_EQ(m.Twips(m.lblStatus).left(), c.status);
        EXPECT_EQ(m.Twips(m.lblInvite).left(), c.invite);
    }
}

TEST_P(CommonRelayTest, ATitleBarPictureThatWillNotLoadLeavesTheOldOne) {
    frmMain& m = start(GetParam());
    const QString file = QDir(qEnvironmentVariable("ZOR_HOME")).filePath("bar.png");
    QPixmap(30, 20).save(file);
    emit m.ZorEngine1->LoadPicTitleBar(file);
    EXPECT_EQ(m.picTitlebar->pixmap().size(), QSize(30, 20));
    emit m.ZorEngine1->LoadPicTitleBar(file + ".missing");
    // The size of the first picture shows that the failed load neither blanked nor replaced it.
    EXPECT_EQ(m.picTitlebar->pixmap().size(), QSize(30, 20));
}

INSTANTIATE_TEST_SUITE_P(Editions, CommonRelayTest,
                         ::testing::Values(HostEdition::Web, HostEdition::Care, HostEdition::Plain));

TEST_F(RelayTest, ALinkClickIsAClickOnTheLabel) {
    frmMain& m = start(HostEdition::Plain);
    // Style 1 brings up the link bar before the click.
    emit m.ZorEngine1->RcvdMenuStyle("1");
    windows.shown.clear();   // the start's own registration window
    QTest::mouseClick(m.lblAdd, Qt::LeftButton);
    // The contact search first asks an unregistered member to register.
    EXPECT_EQ(windows.shown, QStringList{"RegForm"});
}

TEST_F(RelayTest, MinimisingHidesTheWindowWhereATrayBringsItBack) {
    for (bool tray : {true, false}) {
        frmMain& m = start(HostEdition::Plain, tray);
        ASSERT_TRUE(m.ShownToMember());
        m.Command1_Click();
        // Qt calls a minimised window visible, so isVisible alone would not show that the member
        // no longer sees it. ShownToMember must be false either way.
        EXPECT_FALSE(m.ShownToMember()) << tray;
        EXPECT_EQ(m.isVisible(), !tray) << "in the task bar only without a tray";
        forget();
    }
}

}  // namespace

namespace {

using TitleBarTest = HostTest;

TEST_F(TitleBarTest, TheWindowFollowsTheMouseWhereTheWindowSystemCannotMoveIt) {
    frmMain& m = start(HostEdition::Plain);
    m.move(100, 100);
    // The off-screen window system moves no window itself, so the title bar moves it.
    QTest::mousePress(m.picTitlebar, Qt::LeftButton, {}, QPoint(10, 5));
    // The pointer goes from (10, 5) to (30, 25), 20 pixels each way, so the window goes from (100,
    // 100) to (120, 120). The event is built by hand so that it reports the left button as held.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), m.picTitlebar->mapToGlobal(QPointF(30, 25)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(m.picTitlebar, &move);
    EXPECT_EQ(m.pos(), QPoint(120, 120));
    QTest::mouseRelease(m.picTitlebar, Qt::LeftButton, {}, QPoint(30, 25));
    // This event still reports the left button as held, so the window stays put only if the
    // release itself has ended the drag.
    QMouseEvent after(QEvent::MouseMove, QPointF(60, 60), m.picTitlebar->mapToGlobal(QPointF(60, 60)), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(m.picTitlebar, &after);
    EXPECT_EQ(m.pos(), QPoint(120, 120));
}

}  // namespace
