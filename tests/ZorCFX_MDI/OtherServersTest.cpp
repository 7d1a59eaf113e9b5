/*
 * Pushes the server's lines about links to other servers into the program and checks both what the
 * other-servers window then shows and which lines go back. The fixture logs on, opens the link and
 * takes the window that the program itself made. Replies arrive asynchronously, so the helpers
 * send a line and wait for the matching signal of the link control before a test reads the window.
 * Lines going out are fetched by their first word and their running number, so the order of the
 * actions within a test decides which number belongs to which action.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

#include "CfxAppFixture.h"
#include "KeepGrab.h"
#include "ZorCFX_MDI/frmOtherServers.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "platform/Clock.h"
#include "platform/ZorSGrid.h"

namespace {

// Two records of one reply. After the word come the number of links, the link's place, name,
// address, password and state; state 1 is shown as Connected and 0 as DisConnected. The last value
// is the note, and the x before it reaches no column of the grid.
const QString Links = "ZORIS_ME2S|2|1|North|10.0.0.5|np1|1|x|Main office|\n"
                      "ZORIS_ME2S|2|2|South|10.0.0.6|np2|0|x|Branch|\n";

// The other-servers window after a log-on, with the link's connection open for the server's lines.
class OtherServersTest : public CfxAppTest {
protected:
    OtherServersTest() : CfxAppTest("127.0.0.54") {}
    frmOtherServers* form = nullptr;

    void SetUp() override {
        CfxAppTest::SetUp();
        // A skip or a fatal failure in a called function returns only from that function, so both
        // must be asked for here; otherwise the log-on would go on without its server.
        if (IsSkipped()) return;
        loggedIn();
        openLink();
        if (HasFatalFailure()) return;
        // The cast gives null both when the window is missing and when it has another type, so the
        // assertion after it covers the two cases.
        form = qobject_cast<frmOtherServers*>(mdi->OtherServersForm);
        ASSERT_NE(form, nullptr);
    }
    bool links() {
        // The spy must exist before the line goes out, or the signal could be missed. It is new
        // for each call, so its count starts at 0 and a second call waits for its own reply. Both
        // records together raise the signal once.
        QSignalSpy spy(mdi->ZorCfx1, &ZorCfx::RcvdMe2Servers);
        return push(Links, [&] { return spy.count() == 1; });
    }
    bool outcome(const QString& line) {
        QSignalSpy spy(mdi->ZorCfx1, &ZorCfx::RcvdZORISOutGoingConnectionResults);
        return push(line, [&] { return spy.count() == 1; });
    }
    void boxesHold(const QString& address, const QString& password) {
        form->txtIP->setText(address);
        form->txtPass->setText(password);
    }
    // Rows and columns count from 1. The cells come as name, address, masked password, state and
    // note.
    QStringList row(int r) const {
        QStringList cells;
        for (int c = 1; c <= 5; ++c) cells << form->ZorSGrid2->CellText(r, c);
        return cells;
    }
    // Asks for the timer and the label together. isVisibleTo tells whether the label would show if
    // the form did, so the answer holds while the form itself is hidden.
    bool trying() const { return form->tmrRotate.isActive() && form->lblTrying->isVisibleTo(form); }
};

TEST_F(OtherServersTest, RepliesFillTheWindowHiddenWithThePasswordsMasked) {
    ASSERT_TRUE(links());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(row(1), (QStringList{"North", "10.0.0.5", "********", "Connected", "Main office"}));
    EXPECT_EQ(row(2), (QStringList{"South", "10.0.0.6", "********", "DisConnected", "Branch"}));
    EXPECT_EQ(form->PasswordOf(2), "np2");
    // The clear passwords are in no cell of the grid's model.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_FALSE(form->ZorSGrid2->CellText(r, c).startsWith("np"));

    // A second list replaces the first.
    ASSERT_TRUE(links());
    // Appending would give 4 rows here.
    EXPECT_EQ(form->ZorSGrid2->Rows(), 2);

    QSignalSpy s2me(mdi->ZorCfx1, &ZorCfx::RcvdServers2Me);
    // The second record has an empty address, so its list entry is the bare name without brackets.
    ASSERT_TRUE(push("ZORIS_S2ME|2|1|East|10.0.0.9|\nZORIS_S2ME|2|2|West||\n", [&] { return s2me.count() == 1; }));
    ASSERT_EQ(form->lstDistantServers->count(), 2);
    EXPECT_EQ(form->lstDistantServers->item(0)->text(), "East (10.0.0.9)");
    EXPECT_EQ(form->lstDistantServers->item(1)->text(), "West");
}

// Each of the server's replies about the links puts the window away, also when the administrator had it open.
TEST_F(OtherServersTest, TheLinkRepliesHideAnOpenWindow) {
    // Pairs each line with the signal that reports it, as a pointer to member, so that the loop
    // can set its spy on the right signal before sending.
    const struct {
        const char* line;
        void (ZorCfx::*event)(const QString&, const CfxRows&);
    } replies[] = {
        {"ZORIS_ME2S|1|1|North|10.0.0.5|np1|1|x|Main office|\n", &ZorCfx::RcvdMe2Servers},
        {"ZORIS_S2ME|1|1|East|10.0.0.9|\n", &ZorCfx::RcvdServers2Me},
    };
    for (const auto& r : replies) {
        SCOPED_TRACE(r.line);
        // Opened anew in each round, because the reply of the round before has hidden it. The
        // assertion after it keeps a window that never opened from passing as one that was hidden.
        mdi->ShowForm(form);
        ASSERT_FALSE(form->isHidden());
        QSignalSpy spy(mdi->ZorCfx1, r.event);
        ASSERT_TRUE(push(r.line, [&] { return spy.count() == 1; }));
        EXPECT_TRUE(form->isHidden());
    }
    mdi->ShowForm(form);
    QSignalSpy info(mdi->ZorCfx1, &ZorCfx::RcvdZorXInterServerInfo);
    ASSERT_TRUE(push("ZORIS_INFO|ZorX-Server|pw9|0|\n", [&] { return info.count() == 1; }));
    EXPECT_TRUE(form->isHidden());
    // The outcome of an attempt is not one of them.
    mdi->ShowForm(form);
    ASSERT_TRUE(outcome("ZORIS_OUTCON|10.0.0.5|North|1||\n"));
    EXPECT_FALSE(form->isHidden());
}

TEST_F(OtherServersTest, ThisServersSettingsAreShownAndSentOnlyWhenChangedHere) {
    QSignalSpy info(mdi->ZorCfx1, &ZorCfx::RcvdZorXInterServerInfo);
    ASSERT_TRUE(push("ZORIS_INFO|ZorX-Server|pw9|1|\n", [&] { return info.count() == 1; }));
    EXPECT_EQ(form->txtDistantPassword->text(), "pw9");
    EXPECT_TRUE(form->chkAllowOthers->isChecked());
    EXPECT_TRUE(form->frameNonIntegral->isVisibleTo(form));

    form->txtDistantPassword_LostFocus();
    // The first line of the word is this one: the reply sent nothing back.
    EXPECT_EQ(lineAt("ZORIS_INFO"), "ZORIS_INFO|ZorX-Server|pw9|1|||");
    // Changing the tick sends at once, without waiting for a lost focus, and the password goes
    // along unchanged.
    form->chkAllowOthers->setChecked(false);
    EXPECT_EQ(lineAt("ZORIS_INFO", 2), "ZORIS_INFO|ZorX-Server|pw9|0|||");
    EXPECT_FALSE(form->frameNonIntegral->isVisibleTo(form));

    // No password, or settings not loaded yet: nothing goes.
    form->txtDistantPassword->clear();
    // The tick changes while the password is empty, so no line goes out. The new state is not
    // lost: the third line below carries it as its 1, together with pw10.
    form->chkAllowOthers->setChecked(true);
    form->txtDistantPassword->setText("pw10");
    modZorCfx::state().SettingsLoaded = false;
    form->txtDistantPassword_LostFocus();
    modZorCfx::state().SettingsLoaded = true;
    form->txtDistantPassword_LostFocus();
    EXPECT_EQ(lineAt("ZORIS_INFO", 3), "ZORIS_INFO|ZorX-Server|pw10|1|||");
    // Counted at the end: the tick without a password and the lost focus before the settings were
    // loaded would each have made this more than 3.
    EXPECT_EQ(server.linesOf("ZORIS_INFO").size(), 3);

    form->chkConnInterface->setChecked(true);
    EXPECT_TRUE(form->txtNonIntegralIP->isVisibleTo(form));
}

TEST_F(OtherServersTest, AddAndReConnectTurnTheIndicatorUntilTheOutcomeArrives) {
    ASSERT_TRUE(links());
    struct Refusal {
        const char* address;
        const char* password;
        const char* note;
    };
    // One row for each check: no address, no password, and an address that the grid already holds
    // in row 2. The notes are compared as title, colon and text.
    const Refusal refused[] = {
        {"", "pw", "Please Enter IP Address: Please Enter Numeric IP Address of the Remote ZorX-Server.\n"
                   "IP Address must be in the form xxx.xxx.xxx.xxx"},
        {"10.0.0.7", "", "Please Enter Password: Please Enter the Password for Connection to \n"
                         "the Remote ZorX-Server."},
        // Refused even though the first attempt failed: "ReConnect" retries.
        {"10.0.0.6", "np2", "Cannot Add ZorX-Server: Cannot Add. You Already have a ZorX-Server\n"
                            "at this IP Address in the list."},
    };
    for (const Refusal& r : refused) {
        boxes->notes.clear();
        boxesHold(r.address, r.password);
        form->btnAddServer_Click();
        EXPECT_EQ(boxes->notes, QStringList{r.note});
        EXPECT_EQ(boxes->iconOf[r.note], ZorCfxAppWindows::Icon::Exclamation);
        EXPECT_FALSE(trying());
    }

    boxesHold("10.0.0.7", "pw7");
    form->btnAddServer_Click();
    EXPECT_EQ(lineAt("ZORIS_ADD"), "ZORIS_ADD|10.0.0.7|pw7|||");
    // The new row is there before any answer, with address and mask only. Name and state stay
    // empty until the outcome fills them.
    EXPECT_EQ(row(3), (QStringList{"", "10.0.0.7", "********", "", ""}));
    EXPECT_EQ(form->txtIP->text(), "10.0.0.7");   // the boxes keep their texts
    EXPECT_TRUE(trying());
    // The indicator shows its four pictures in turn, one every 100 ms.
    for (int i = 0; i < 5; ++i) {
        // ShownPicture is -1 while no picture is up, and the first tick then gives 0. From there
        // five ticks show 0, 1, 2, 3, 0, so the loop runs past the wrap. The clock is moved by
        // hand, so no real time passes.
        const int before = form->ShownPicture();
        platform::clock().advance(100);
        EXPECT_EQ(form->ShownPicture(), before < 0 ? 0 : (before + 1) % 4);
    }
    zortest::keepGrab(form, "ZorCfx_frmOtherServers");

    ASSERT_TRUE(outcome("ZORIS_OUTCON|10.0.0.7|West|1||\n"));
    // The outcome finds its row by the address and writes the name and the state into it.
    EXPECT_EQ(row(3), (QStringList{"West", "10.0.0.7", "********", "Connected", ""}));
    EXPECT_FALSE(trying());
    EXPECT_EQ(form->ShownPicture(), -1);
    EXPECT_TRUE(linkWindows->shown.contains("Message(Connection To West (10.0.0.7) was successful.)"));

    // The double-click puts the clear password into the box, not the mask from the cell;
    // reconnecting needs the real one.
    form->ZorSGrid2_DblClick(2, 1);
    EXPECT_EQ(form->txtIP->text(), "10.0.0.6");
    EXPECT_EQ(form->txtPass->text(), "np2");
    form->btnReConnect_Click();
    // Reconnecting uses the same word as adding, so this is the second such line of the test.
    EXPECT_EQ(lineAt("ZORIS_ADD", 2), "ZORIS_ADD|10.0.0.6|np2|||");
    EXPECT_TRUE(trying());
    // An outcome for an address the grid does not hold still ends the wait.
    ASSERT_TRUE(outcome("ZORIS_OUTCON|10.9.9.9|Far|0|Bad password|\n"));
    EXPECT_FALSE(trying());
    EXPECT_TRUE(linkWindows->shown.contains("Message(Connection To 10.9.9.9 Failed. Reason = Bad password)"));
    // The failed attempt was for another address, so row 2 keeps its state.
    EXPECT_EQ(row(2)[3], "DisConnected");

    boxesHold("10.0.0.6", "");
    form->btnReConnect_Click();   // does nothing without both boxes
    EXPECT_FALSE(trying());
    boxesHold("10.0.0.5", "np1");
    form->btnReConnect_Click();
    EXPECT_EQ(lineAt("ZORIS_ADD", 3), "ZORIS_ADD|10.0.0.5|np1|||");
    // The three refusals and the reconnect without a password have added nothing to the two
    // reconnects and the one add.
    EXPECT_EQ(server.linesOf("ZORIS_ADD").size(), 3);
}

TEST_F(OtherServersTest, DeleteRemovesTheServerOfTheAddressBoxAndTellsTheServerOfThatLink) {
    ASSERT_TRUE(links());
    // This address is in no row, so the delete stops with a note before it asks anything.
    boxesHold("10.0.0.8", "pw");
    form->btnDeleteServer_Click();
    EXPECT_EQ(boxes->notes,
              QStringList{"Please Select ZorX-Server First: Dbl Click on Row to select ZorX-Server to delete"});
    EXPECT_TRUE(boxes->questions.isEmpty());

    // The address typed after the double-click names the link that goes; the server is told the boxes' texts.
    form->ZorSGrid2_DblClick(2, 1);
    boxesHold("10.0.0.5", "typed");
    // Used up in order: the first delete is answered No, the second Yes.
    boxes->answers = {false, true};
    form->btnDeleteServer_Click();   // No keeps it
    EXPECT_EQ(form->ZorSGrid2->Rows(), 2);
    form->btnDeleteServer_Click();
    EXPECT_EQ(boxes->questions, QStringList(2, "Confirm Delete: Delete This ZorX-Server ?"));
    // Carries the typed password, not the np1 that the grid keeps for this link.
    EXPECT_EQ(lineAt("ZORIS_RMV"), "ZORIS_RMV|10.0.0.5|typed|||");
    ASSERT_EQ(form->ZorSGrid2->Rows(), 1);
    // Row 1 is gone, so the former row 2 has moved up.
    EXPECT_EQ(form->ZorSGrid2->CellText(1, 2), "10.0.0.6");
    EXPECT_EQ(form->PasswordOf(1), "np2");   // the kept passwords follow their rows
    EXPECT_TRUE(form->txtIP->text().isEmpty() && form->txtPass->text().isEmpty());
    // 0 stands for no chosen row, as rows count from 1.
    EXPECT_EQ(form->SelectedRow(), 0);

    form->ZorSGrid2_DblClick(1, 1);
    ASSERT_TRUE(links());   // a refill forgets the remembered row
    EXPECT_EQ(form->SelectedRow(), 0);
}

}  // namespace
