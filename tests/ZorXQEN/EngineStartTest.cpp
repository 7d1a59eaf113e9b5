/*
 * Runs a complete engine against a scripted server and checks what a start, a log-on, a stop or an
 * exit leaves behind: the lines sent, the events raised to the host, the stored settings, the
 * caption and the tray. The tests fill the settings and script the server's answer first, because
 * the start depends on both. Timer steps come from moving the platform clock by hand, while
 * traffic is awaited by pumping events. To show that a line is not sent, a test pumps events for a
 * fixed while on a condition that stays false. The last group repeats the start under an identity
 * typed in for one run.
 */
#include "EngineFixture.h"

#include <QFile>

#include "EditionSkip.h"
#include "MessageFixture.h"
#include "platform/InputBox.h"
#include "platform/UserFolders.h"

TEST_F(EngineTest, StartLogsOnAndAsksForTheContactsDetails) {
    registeredAnn({"bob@ex.net", "cy@ex.net"});
    // Set before the start, since the log-on time is stored from this clock. Month 7, day 4 and
    // second 9 show the order and the padding: the entry must read 07/04/26 15:07:09.
    platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7, 9)));
    startAndLogOn();
    // Loaded offline until the server tells otherwise.
    EXPECT_TRUE(engine->contacts().at(0).record.text().startsWith("OFFLINE|bob@ex.net|"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("ann@ex.net", "pw1", 2)});
    ASSERT_TRUE(server.waitForLine("BUDDYINFO"));
    EXPECT_EQ(server.linesOf("BUDDYINFO"), QStringList{"BUDDYINFO|bob@ex.net,cy@ex.net|ann@ex.net|pw1|||"});
    // The status event carries the old status first, then the new one: 3 is offline and 0 is
    // available, so this is one step from offline to available.
    EXPECT_EQ(hostEvents(), (QStringList{"RcvdLogOnResponse(0,5)", "MyStatusChanged(3,0)"}));
    EXPECT_EQ(caption(), "Available");
    EXPECT_EQ(engine->StatusMenuTicked(), 2);
    EXPECT_EQ(engine->TrayItemTicked(), "Available");
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_EQ(setting("LastLogonTime"), "07/04/26 15:07:09");
    // The password is stored protected, never as it is typed.
    EXPECT_NE(setting("SUPswd"), "pw1");
    // Read with the secret reader, the same key gives the typed text back. Together with the check
    // above, this shows that the password is transformed in the store but not lost.
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw1");
    EXPECT_TRUE(engine->session().IsLoggedOn);
    EXPECT_FALSE(engine->tmrLogOn.isActive());
    EXPECT_TRUE(engine->tmrLogOnOtherNets.isActive());   // the other networks follow, once
    EXPECT_TRUE(engine->tmrLogOnOtherNets.isSingleShot());
    // More than five seconds must still be left here, so the other networks cannot start together
    // with the log-on itself.
    EXPECT_GT(engine->tmrLogOnOtherNets.remainingTime(), 5000);
    EXPECT_EQ(engine->Tray().toolTip, "ZorMessenger <ann@ex.net>");
    EXPECT_EQ(trayPicture(), engine->BuddyOnlineImage.cacheKey());
    EXPECT_EQ(imgSys(), engine->BuddyOnlineImage.cacheKey());
    // The presence note about three seconds later is the link's.
    platform::clock().advance(3000);
    EXPECT_TRUE(server.waitForLine("IMHERE"));
    EXPECT_EQ(server.linesOf("IMHERE").value(0), "IMHERE|ann@ex.net|AVAIL|||");
}

// The server is given no answer for LOGON, so the start stays in its waiting state until the tick
// limit ends it.
TEST_F(EngineTest, StartShowsLogOnAndAnimatesUntilTheAnswer) {
    registeredAnn();
    start();
    EXPECT_EQ(caption(), "Log On");
    EXPECT_EQ(trayPicture(), engine->I1Image.cacheKey());
    EXPECT_TRUE(engine->tmrLogOn.isActive());
    EXPECT_TRUE(engine->Running());
    EXPECT_TRUE(server.waitForLine("LOGON"));
    // No answer: after 24 ticks of half a second the engine gives up.
    platform::clock().advance(11500);
    EXPECT_TRUE(engine->tmrLogOn.isActive());
    platform::clock().advance(500);
    EXPECT_FALSE(engine->tmrLogOn.isActive());
    EXPECT_EQ(engine->MyStatus(), OFFLINE);
    // The count must be back at zero, or the next attempt would begin with part of its wait
    // already used up.
    EXPECT_EQ(engine->session().LogOnTicks, 0);
    EXPECT_EQ(caption(), "Offline");   // the link confirmed it
    EXPECT_EQ(trayPicture(), engine->BuddyOffLineImage.cacheKey());
    EXPECT_EQ(imgSys(), engine->BuddyOffLineImage.cacheKey());
    EXPECT_FALSE(engine->tmrFlashTray.isActive());
}

// GOZor returns before LOGON goes out, and the stop falls into that gap. A start that survived it
// would show up in the sixty seconds that follow, and the server is ready to accept it.
TEST_F(EngineTest, AStopDuringThePauseEndsTheStart) {
    registeredAnn();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->GOZor();
    engine->StopZor();
    platform::clock().advance(60000);
    // Moving the clock only fires timers; what they post or send still needs a turn of the event
    // loop before the server's list can be trusted to be empty.
    platform::DoEvents();
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_TRUE(engine->session().EngineStopped);
    EXPECT_FALSE(engine->Running());
}

// Both calls fall within the same pause. The second must replace the first one's pending log-on,
// not add another to it.
TEST_F(EngineTest, ASecondStartDuringThePauseTakesOver) {
    SKIP_WITHOUT("pause in its start");
    registeredAnn();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    engine->GOZor();
    engine->GOZor();
    platform::clock().advance(500);
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The condition is never true, so events are pumped for the full 300 ms. Without this a
    // duplicate LOGON still on its way would escape the count.
    platform::DoEventsUntil([] { return false; }, 300);
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
}

// The option stays false throughout. What changes is OfflineStartDone, set by the first start: the
// option holds back that start alone, and the second one logs on.
TEST_F(EngineTest, WithoutLogOnAfterStartTheFirstStartStaysOfflineAndTheNextLogsOn) {
    registeredAnn();
    engine->setLogOnAfterGoZor(false);
    start();
    EXPECT_EQ(caption(), "Offline");
    EXPECT_TRUE(engine->session().OfflineStartDone);
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
    startAndLogOn();
    EXPECT_EQ(server.linesOf("LOGON").size(), 1);
}

TEST_F(EngineTest, AnAccountNotRegisteredIsNotLoggedOn) {
    // Only the address is saved, without the registration that registeredAnn provides. An address
    // alone must lead to the registration window and not to a log-on.
    save("Email Address", "ann@ex.net");
    start();
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_EQ(caption(), "Register");
    EXPECT_FALSE(engine->Registered());
    EXPECT_TRUE(windows.shown.contains("RegForm"));
}

namespace {

// Puts the first-start file with these contents where the engine looks for it; returns its path.
QString writeFirstStartFile(const QByteArray& contents) {
    const QString folder = platform::programFolder() + "/";
    platform::settings().save("ZorXKLD", "Settings", "AppPath", folder);
    QFile file(folder + "ZorIP.Zor");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return file.fileName();
}

}  // namespace

// The one address in the file must end up in both server lists, with port 1961 for TCP and 1960
// for UDP, and without its line ending. The file is deleted afterwards, so a later start works
// from the stored lists.
TEST_F(EngineTest, FirstStartFileGivesTheServerListsAndIsConsumed) {
    const QString path = writeFirstStartFile("127.0.0.1\r\n");
    start();
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.lines().isEmpty());
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|127.0.0.1|1961|||\n");
    EXPECT_EQ(setting("GLOBAL_ZORVANUDP"), "GLOBAL_ZORVANUDP|1|1|127.0.0.1|1960|||\n");
    EXPECT_EQ(setting("NBuddys"), "0");
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(caption(), "Register");
    EXPECT_TRUE(windows.shown.contains("RegForm"));
}

// The quoted address holds four separators of its own. A correct list entry has seven; copied as
// it stands, the address would make eleven, and its 9 would be taken for the port. The end of the
// cleaned address is left open, only its beginning and the separator count are fixed.
TEST_F(EngineTest, FirstStartFileAddressNeverSplitsTheServerLists) {
    writeFirstStartFile("\"10.0.0.1|9|||\",second\n");
    start();
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP").count('|'), QString("GLOBAL_ZORVANTCP|1|1|x|1961|||\n").count('|'));
    EXPECT_TRUE(setting("GLOBAL_ZORVANTCP").startsWith("GLOBAL_ZORVANTCP|1|1|10.0.0.1"));
}

// The stored password is not used when the prompt is on. The start stops at the window, and LOGON
// goes out only after Next, with the password typed there.
TEST_F(EngineTest, PasswordPromptPausesTheStartAndNextResumesIt) {
    registeredAnn();
    save("PromptForPassword", "True");
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    start();
    // The second edition asks at once, the first a second later.
    if (!modZorSock::SecondEdition()) {
        EXPECT_FALSE(windows.shown.contains("PswdForm"));
        platform::clock().advance(1000);
    }
    EXPECT_TRUE(windows.shown.contains("PswdForm"));
    // The server would accept a log-on at this point, so an empty list after 200 ms shows that the
    // start is really held by the open window.
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
    // The trailing space is deliberate: LOGON below must carry pw7, so the input is trimmed before
    // use.
    passwordWindowNext("pw7 ");
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("ann@ex.net", "pw7", 1)});
    // The mark that a start is waiting to be resumed has to be cleared, or a later Next could
    // continue a start that is already over.
    EXPECT_FALSE(engine->session().ResumeStart);
}

// Each case gives the list of codes and the rows expected from it. A single code counts without a
// comma, but a later one counts only when a comma closes it. An unknown code keeps its row with an
// empty name, and an empty entry ends the reading, so the code after it is not taken.
TEST_F(EngineTest, OtherNetworksTableIsBuiltAfreshEachStart) {
    SKIP_WITHOUT("other networks");
    const struct {
        QString nets;
        QVector<QPair<QString, QString>> rows;
    } cases[] = {
        {"", {}},
        {"ICQ", {{"ICQ", "ICQ"}}},
        {"ICQ,YHO,", {{"ICQ", "ICQ"}, {"YHO", "Yahoo !"}}},
        {"ICQ,YHO", {{"ICQ", "ICQ"}}},
        {"MSN,PWW,XYZ,", {{"MSN", "MSN"}, {"PWW", "Pow Wow"}, {"XYZ", ""}}},
        {"ICQ,,YHO,", {{"ICQ", "ICQ"}}},
    };
    // The same engine is started again for each case without a stop. Rows left from the case
    // before would make the comparison fail, which is how the rebuilding is proved.
    for (const auto& c : cases) {
        engine->setOtherNETS(c.nets);
        // The table is ready when GOZor returns, so no clock step is needed before reading it.
        engine->GOZor();
        QVector<QPair<QString, QString>> rows;
        for (const auto& n : engine->session().NetNames) rows.append({n.code, n.name});
        EXPECT_EQ(rows, c.rows) << c.nets.toStdString();
    }
}

// An empty entry is replaced by the default and written back, while a stored colour is kept. Both
// happen inside GOZor, ahead of any log-on.
TEST_F(EngineTest, StartWritesTheStripColoursBack) {
    save("StartColor", "");
    save("EndColor", "&HFF00");
    engine->GOZor();
    EXPECT_EQ(setting("StartColor"), "&H800000");
    EXPECT_EQ(setting("EndColor"), "&HFF00");
    EXPECT_EQ(engine->settings().StartColor, "&H800000");
    EXPECT_EQ(engine->settings().AppTitle, "ZorMessenger");
}

TEST_F(EngineTest, StopLogsOffAndReleasesTheLink) {
    registeredAnn();
    startAndLogOn();
    engine->StopZor();
    // StopZor drops the link, yet the LOGOFF line must still reach the server. Waiting for it here
    // shows that the release does not cut it off.
    ASSERT_TRUE(server.waitForLine("LOGOFF"));
    EXPECT_EQ(server.linesOf("LOGOFF"), QStringList{"LOGOFF|ann@ex.net|||"});
    EXPECT_FALSE(engine->tmrLogOn.isActive());
    // The receiver is null after a stop, so whatever runs later has to check it before use.
    EXPECT_EQ(engine->ZorReceiver, nullptr);
    EXPECT_FALSE(engine->Tray().shown);
    EXPECT_FALSE(engine->Running());
}

// The event list is not cleared between the steps, so the counts add up: none after No, one after
// Yes, two after ShutDownParent.
TEST_F(EngineTest, ExitAskedOnceRaisesOneRequestOnYesAndNoneOnNo) {
    windows.questionAnswer = MsgBoxAnswer::No;
    engine->mnuExit_Click();
    EXPECT_TRUE(hostEventsNamed("UserWantsToExit").isEmpty());
    windows.questionAnswer = MsgBoxAnswer::Yes;
    engine->mnuExit_Click();
    EXPECT_EQ(hostEventsNamed("UserWantsToExit").size(), 1);
    EXPECT_TRUE(windows.shown.contains("MsgBox(Y/N,Exit ?,Are you sure you want to quit now ?)"));
    engine->ShutDownParent();
    EXPECT_EQ(hostEventsNamed("UserWantsToExit").size(), 2);
}

TEST_F(EngineTest, TheButtonsWaitForTheStart) {
    // As the control is made, before any start.
    EXPECT_TRUE(engine->frameAnon->isHidden());
    EXPECT_FALSE(engine->btnClientStatus->isEnabled());
    EXPECT_FALSE(engine->btnAdd->isEnabled());
    EXPECT_EQ(engine->session().DeveloperName, "Dev");
    // GOZor alone enables the buttons; no clock step and no answer from the server is needed.
    engine->GOZor();
    EXPECT_TRUE(engine->btnClientStatus->isEnabled());
    EXPECT_TRUE(engine->btnPref->isEnabled());
    EXPECT_FALSE(engine->session().EngineStopped);
}

// Alice's messenger started with the developers' switch on: the boxes of the temporary identity answered here.
class TempIdentityTest : public MessageTest {
protected:
    // The input boxes in the order they were raised. Its size also decides which answer comes
    // next.
    QList<platform::InputBoxRequest> asked;
    // Used both in the expected text of the warning and as the key by which a test answers that
    // box.
    static constexpr const char* Caption = "DEVELOPERS ONLY : UseTemporaryEmailAddress";

    // The base must run first, as the engine is used right after it. Holding the answers keeps
    // each message box open until a test answers it by caption, so the state in between can be
    // checked.
    void SetUp() override {
        MessageTest::SetUp();
        engine->setUseTemporaryEmailAddressForDebug(true);
        windows.holdAnswers = true;
    }
    // The hook is shared by the whole process and captures this fixture. It must be removed before
    // the fixture goes, or a later box would call into a destroyed object.
    void TearDown() override {
        platform::setInputBoxHook({});
        MessageTest::TearDown();
    }
    // Every input box answered from the list; an answer past its end cancels.
    void answerBoxes(const QStringList& answers) {
        platform::setInputBoxHook([this, answers](const platform::InputBoxRequest& r, platform::InputBoxAnswered a) {
            asked << r;
            // The request was appended just before, so the first box has index 0. With one answer
            // in the list, the second box gets 1 < 1, which is false, and counts as cancelled with
            // an empty text.
            const int i = int(asked.size()) - 1;
            a(i < answers.size(), answers.value(i));
        });
    }
    QString storedPassword() const { return store().getSecret("ZorXKLD", "Settings", "SUPswd"); }
};

TEST_F(TempIdentityTest, TheAnswersLogOnForThisRunOnlyAndNothingOfThemIsStored) {
    SKIP_WITHOUT("temporary identity for developers");
    save("PromptForPassword", "True");   // the temporary password is the one given: no second question
    answerBoxes({"cy@x.test", "Cy", "Young", "cyy", "pw2"});
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    start();
    ASSERT_EQ(windows.open.size(), 1);
    EXPECT_EQ(windows.shown.value(0),
              QString("SystemBox(Warning,") + Caption +
                  ",Method: UseTemporaryEmailAddress\r\rThis is for Developers Only !!\rNever Use This Method in Your "
                  "Real Application\r\rThis Method is Included with Zorvan So That You can\rRun Two Instances of "
                  "Zorvan on the Same PC With\rDifferent Email Addresses For Debugging Purposes\r\rYou Must Have "
                  "Already Registered Both Email Addresses)");
    EXPECT_TRUE(asked.isEmpty());   // the start waits for the box
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());

    ASSERT_TRUE(windows.answer(Caption, MsgBoxAnswer::OK));
    // The first four boxes offer the stored identity as their preset. The password box offers
    // nothing and is masked, and its prompt names the address typed in the first box, so it can
    // only be built after that answer.
    const struct {
        QString prompt, preset;
        bool masked;
    } boxes[] = {{"Temporary : Enter your Email Address", "alice@x.test", false},
                 {"Temporary : Enter your First Name", "Alice", false},
                 {"Temporary : Enter your Last Name", "Lee", false},
                 {"Temporary : Enter your Nick Name", "alice", false},
                 {"Temporary : Enter your Password for cy@x.test", "", true}};
    ASSERT_EQ(asked.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i].title, "InputBox Demo");
        EXPECT_EQ(asked[i].prompt, boxes[i].prompt);
        EXPECT_EQ(asked[i].defaultText, boxes[i].preset);
        EXPECT_EQ(asked[i].password, boxes[i].masked);
    }
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("cy@x.test", "pw2", 1)});
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->MyStatus() == AVAIL; }, 3000));
    EXPECT_FALSE(windows.shown.contains("PswdForm"));
    EXPECT_EQ(engine->MyEmailAddress(), "cy@x.test");
    EXPECT_EQ(engine->MyNickName(), "cyy");
    // Checked after a successful log-on, because a log-on writes settings too. The stored entries
    // must still be Alice's although the engine now answers with Cy's address.
    const QStringList keys{"Email Address", "FirstName", "LastName", "NickName"};
    QStringList stored;
    for (const QString& k : keys) stored << setting(k);
    EXPECT_EQ(stored, (QStringList{"alice@x.test", "Alice", "Lee", "alice"}));
    EXPECT_EQ(storedPassword(), "pw");

    // Nor does a password change of the run's identity reach the store.
    engine->session().NewPassword = "pw3";
    server.sendTCP("CHNGPSWD|OK|pw3|||\n");
    // The condition does the answering itself: it stays false until the box is open, then presses
    // OK and ends the wait.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return windows.answer("Password Change Successful", MsgBoxAnswer::OK); },
                                        3000));
    EXPECT_EQ(engine->settings().SUPswd, "pw3");
    EXPECT_EQ(storedPassword(), "pw");
}

// One box is answered and the second cancelled. The address already typed must be dropped as well:
// LOGON carries Alice's address and password, not a mixture of the two identities.
TEST_F(TempIdentityTest, ABoxCancelledLeavesTheStoredIdentityInUse) {
    SKIP_WITHOUT("temporary identity for developers");
    answerBoxes({"cy@x.test"});
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    start();
    ASSERT_TRUE(windows.answer(Caption, MsgBoxAnswer::OK));
    EXPECT_EQ(asked.size(), 2);   // no more boxes after the cancelled one
    ASSERT_TRUE(server.waitForLine("LOGON"));
    EXPECT_EQ(server.linesOf("LOGON"), QStringList{logOnLine("alice@x.test", "pw", 1)});
    EXPECT_FALSE(engine->session().RunOnlyIdentity);
}

// Closing the warning through a stop must not count as OK. Otherwise the input boxes would follow
// and a stopped engine would log on.
TEST_F(TempIdentityTest, AStopWhileTheBoxIsOpenEndsTheStart) {
    SKIP_WITHOUT("temporary identity for developers");
    answerBoxes({"cy@x.test", "Cy", "Young", "cyy", "pw2"});
    start();
    engine->StopZor();   // the box answers as closed
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(server.linesOf("LOGON").isEmpty());
}
