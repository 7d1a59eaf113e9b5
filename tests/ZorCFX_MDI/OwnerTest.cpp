/*
 * Checks the settings window's owner, e-mail, station-buddy and wireless pages in both directions:
 * a reply must fill the controls without sending anything back, and a user's edit must go out as
 * one exact line. Silence cannot be waited for, so the fixture ends such checks with a marker
 * line: once the fake server has it, the lines before it are all that were sent. Changes made
 * under a FillGuard count as filling and send nothing. What a page may send also hangs on the
 * shared SettingsLoaded state, which a test that turns it off must turn on again.
 */
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CfxAppFixture.h"
#include "KeepGrab.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "frmExWireless.h"
#include "platform/Form.h"
#include "platform/ZorSGrid.h"

namespace {

// Logged on and linked before each test, with helpers that fill the buddy grid, read it back and
// bring up a single page.
class OwnerTest : public CfxAppTest {
protected:
    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        loggedIn();
        openLink();
    }

    // Sends a line that the page always sends and waits for it: the lines before it are all that went out.
    QStringList linesUntilMarker() {
        main->btnCheckEmailServer_Click();
        // Waits for the marker of this call by its number, so a second call in one test is not
        // satisfied by the first one's marker. If it never comes, the list holds a text in place
        // of lines, and an expectation of an empty list fails.
        if (lineAt("CHK_EMLSVR", ++markers_).isEmpty()) return {"no marker"};
        QStringList out;
        for (const QString& l : server.lines()) out << l;
        // Takes out the markers of earlier calls too, so the caller sees only lines that the test
        // itself caused.
        out.removeAll("CHK_EMLSVR|DV-ZOR|secret|||");
        return out;
    }
    // Clears first, because AppendRows adds to what the grid already holds.
    void setRows(const QList<QStringList>& rows) {
        main->ZorSGrid2->ClearRows();
        main->ZorSGrid2->AppendRows(rows);
    }
    // Gives each row as address, slash, nickname, so that a whole grid can be compared in one
    // expectation.
    QStringList gridRows() const {
        QStringList out;
        for (int r = 1; r <= main->ZorSGrid2->Rows(); ++r)
            out << main->ZorSGrid2->CellText(r, 1) + "/" + main->ZorSGrid2->CellText(r, 2);
        return out;
    }
    void showPage(QFrame* frame) {
        // The other pages must go first, or one of them could lie over the frame being shown. The
        // place and size below are those that the page list gives a frame.
        main->HideAllFrames();
        platform::Form::place(frame, 20, 60, 6555, 7955);
        frame->show();
    }

    // How many markers this test has sent. GoogleTest makes a new fixture for each test, so it
    // starts from 0 every time, as does the fake server's count.
    int markers_ = 0;
};

// The empty value after the application name stands where the AFFSETS line carries the password;
// the page fills that box from the log-on instead. The other values come back in the same order
// when the record is applied.
const QString AffInfo =
    "AFFINFO|DV-ZOR||Acme IM|1 Main St|Jo|jo@acme.com|555|556|http://acme.com|owner@acme.com|Y|N|N|N|\n";

TEST_F(OwnerTest, AskedForOwnerDetailsOpensTheOwnerPageWithItsMessage) {
    const QString text = "Please Enter Your Company Information and Then Click the Apply Button";
    // Waiting for the message is enough, since the page has been chosen by the time the
    // expectations below run.
    ASSERT_TRUE(push("NEEDAFFSETS|\n", [&] { return linkWindows->shown.contains("Message(" + text + ")"); }));
    // The owner page is the list's last line.
    EXPECT_EQ(mdi->List1->currentRow(), mdi->List1->count() - 1);
    EXPECT_EQ(mdi->List1->currentItem()->text(), "OWNER INFO");
    EXPECT_TRUE(main->frameInfo->isVisibleTo(main));
    // Opening the page and showing the message must not count as an edit.
    EXPECT_TRUE(linesUntilMarker().isEmpty());
}

TEST_F(OwnerTest, ApplySendsTheOwnerRecordWithTheDetailsTheServerGave) {
    ASSERT_TRUE(push(AffInfo, [&] { return main->txtName->text() == "Acme IM"; }));
    EXPECT_EQ(mdi->lblName->text(), "ZorX-Server:  Acme IM");
    EXPECT_EQ(main->txtPassword->text(), "Secret");   // the log-on's, not a reply value
    // The echo mode hides the text: six characters give six stars, while text() still returns the
    // password itself.
    EXPECT_EQ(main->txtPassword->displayText(), "******");
    EXPECT_EQ(main->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(main->txtAppName->text(), "DV-ZOR");
    EXPECT_EQ(main->txtAddress->text(), "1 Main St");
    EXPECT_EQ(main->txtNewRegEmail->text(), "owner@acme.com");
    EXPECT_FALSE(main->frameInfo->rect().intersects(main->txtHomePage->geometry()));   // out of view

    main->btnApplyInfo->setEnabled(false);   // as the log-on's timer leaves it
    // Emptying the box is a change as well, but it must not wake the Apply button; only a password
    // that is not empty does.
    main->txtPassword->setText("");
    EXPECT_FALSE(main->btnApplyInfo->isEnabled());
    main->txtPassword->setText("NewPass");
    EXPECT_TRUE(main->btnApplyInfo->isEnabled());
    // click() does nothing on a disabled button, so the line below also depends on the button
    // having been enabled by the new password.
    main->btnApplyInfo->click();
    // The home page goes back although its box lies out of view, so the box must stay and keep its
    // text. The three N values that closed the reply are not repeated after the Y.
    EXPECT_EQ(lineAt("AFFSETS"),
              "AFFSETS|DV-ZOR|NewPass|Acme IM|1 Main St|Jo|jo@acme.com|555|556|http://acme.com|owner@acme.com|Y||||");
    // The caption after an apply differs in wording and spacing from the one after a reply, and
    // both are compared to the letter.
    EXPECT_EQ(mdi->lblName->text(), "Zor-X Server: Acme IM");
    EXPECT_FALSE(main->btnApplyInfo->isEnabled());
    EXPECT_EQ(server.lines().first().left(8), "AFFSETS|");   // the reply's filling sent nothing
}

TEST_F(OwnerTest, GetPasswordAsksForAFilledAddressOnly) {
    // With the box still empty, neither the button nor a key sends a request.
    main->btnGetIt_Click();
    main->txtEmail_KeyUp(65);
    main->txtEmail->setText("bob@acme.com");
    main->txtEmail_KeyUp(65);   // any key but Enter
    emit main->txtEmail->returnPressed();
    EXPECT_EQ(lineAt("GETPSWD"), "GETPSWD|bob@acme.com|DV-ZOR|secret|||");
    // Four tries were made, and only the Enter on a filled box produced a line.
    EXPECT_EQ(server.lines().size(), 1);
    ASSERT_TRUE(push("MSG|Password for bob@acme.com is pw2|\n", [&] {
        return linkWindows->shown.contains("Message(Password for bob@acme.com is pw2)");
    }));
}

TEST_F(OwnerTest, SendsTheEmailRecordOnlyWhenWirelessHasItsFourBoxes) {
    // The blanks around the name are there on purpose: the line must carry it trimmed.
    main->txtEmailServer->setText(" mail.acme.com ");
    main->txtEmailUserName->setText("pool");
    main->txtEmailPassword->setText("pw");
    main->txtEmailTrailer->setText("wl.acme.com");
    EXPECT_EQ(main->txtEmailPassword->echoMode(), QLineEdit::Password);
    {
        // Sets the tick as a reply would, without a line. The guard lasts to the closing brace, so
        // the next tick does send, and carries this one as its last 1.
        frmMain::FillGuard guard(*main);
        main->chkAllowInvitations->setChecked(true);
    }
    main->chkEnableWireless->setChecked(true);
    EXPECT_EQ(lineAt("ZOR_EMLSVR"), "ZOR_EMLSVR|1|mail.acme.com|pool|pw|wl.acme.com|1|||");

    // Setting the text alone sends nothing; the lost focus is what triggers the send.
    main->txtEmailTrailer->setText("");
    main->txtEmailTrailer_LostFocus();   // wireless on, a box empty: nothing
    main->txtEmailTrailer->setText("  ");
    main->txtEmailTrailer_LostFocus();   // blanks are not an empty box; the line trims them
    EXPECT_EQ(lineAt("ZOR_EMLSVR", 2), "ZOR_EMLSVR|1|mail.acme.com|pool|pw||1|||");
    main->txtEmailTrailer->setText("");
    // Turning wireless off lifts the demand for four filled boxes, so the record goes out with an
    // empty trailer.
    main->chkEnableWireless->setChecked(false);
    EXPECT_EQ(lineAt("ZOR_EMLSVR", 3), "ZOR_EMLSVR|0|mail.acme.com|pool|pw||1|||");
    main->txtEmailServer->setText("");
    main->txtEmailServer_LostFocus();   // wireless off: always sent
    EXPECT_EQ(lineAt("ZOR_EMLSVR", 4), "ZOR_EMLSVR|0||pool|pw||1|||");
    // Exactly the four lines read above: the lost focus with an empty trailer has added none.
    EXPECT_EQ(linesUntilMarker().size(), 4);
}

TEST_F(OwnerTest, TestEmailChecksItsBoxesInOrder) {
    struct Case {
        int empty;   // the box left empty, 1 to 5
        const char* note;
    };
    // Each row leaves a single box empty and names the note that must appear, alone, for it.
    const Case cases[] = {
        {1, "Send Error: Please specify To Email Address"},   {2, "Send Error: Please specify From Name"},
        {3, "Send Error: Please specify From Email Address"}, {4, "Send Error: Please specify a Subject"},
        {5, "Send Error: Please specify a body to the message"},
    };
    QLineEdit* boxes1to4[] = {main->e1, main->e2, main->e3, main->e4};
    for (const Case& c : cases) {
        // Boxes count from 1 and the array from 0. With empty = 3, index 2 gets no text and the
        // others get an x. The fifth box holds several lines and is of another type, so it is set
        // apart on the next line.
        for (int i = 0; i < 4; ++i) boxes1to4[i]->setText(i + 1 == c.empty ? "" : "x");
        main->e5->setPlainText(c.empty == 5 ? "" : "x");
        boxes->notes.clear();
        main->btnSendTestEmail_Click();
        EXPECT_EQ(boxes->notes, QStringList{c.note});
    }

    main->e1->setText("bob@acme.com");
    main->e2->setText("Admin");
    main->e3->setText("admin@acme.com");
    main->e4->setText("Test");
    main->e5->setPlainText("Hi\nthere");
    // All boxes are filled now, so only this state can hold the message back. It is shared by the
    // whole program and is set back right after the press.
    modZorCfx::state().SettingsLoaded = false;
    main->btnSendTestEmail_Click();   // not before the pages send
    modZorCfx::state().SettingsLoaded = true;
    main->btnSendTestEmail->click();
    // The line break in the body travels as character 6, which keeps the whole message within one
    // line.
    EXPECT_EQ(lineAt("TEST_EMAIL"), QString("TEST_EMAIL|bob@acme.com|Admin|admin@acme.com|Test|Hi") + QChar(6) +
                                        "there|||");
    EXPECT_EQ(linesUntilMarker().size(), 1);
    // Pins the marker's own text, which linesUntilMarker takes out by exact comparison.
    EXPECT_EQ(server.linesOf("CHK_EMLSVR").value(0), "CHK_EMLSVR|DV-ZOR|secret|||");
}

TEST_F(OwnerTest, AddsAStationBuddyOnceWhateverTheLetterCase) {
    // With both boxes empty only the address is asked for; the nickname's note comes on the next
    // press, once there is an address.
    main->btnAddBuddy_Click();
    main->txtCoName->setText("front@acme.com");
    main->btnAddBuddy_Click();
    EXPECT_EQ(boxes->notes, (QStringList{"Registered Email Address Please: Please Enter A Registered Email Address",
                                         "Display Nick Name Please: Please Enter A Display Nick Name like Sales "
                                         "Dept. or X-Ray Room, etc."}));
    main->txtCoGroup->setText("Front Desk");
    main->btnAddBuddy->click();
    // The two N/A values stand for no hint mate. Then comes the number of buddies and an address
    // and nickname for each.
    EXPECT_EQ(lineAt("ZORHINTMATE"), "ZORHINTMATE|DV-ZOR|N/A|N/A|1|front@acme.com|Front Desk||||");
    EXPECT_EQ(main->txtCoName->text(), "");
    EXPECT_EQ(main->txtCoGroup->text(), "");

    boxes->notes.clear();
    // Both texts differ from the first buddy in letter case only, so the pair counts as already
    // there.
    main->txtCoName->setText("FRONT@acme.com");
    main->txtCoGroup->setText("front desk");
    main->btnAddBuddy_Click();
    EXPECT_EQ(boxes->notes,
              QStringList{"Already Exists: Already have this Registered Email Address and Display Nick Name"});
    EXPECT_EQ(main->ZorSGrid2->Rows(), 1);

    main->txtCoGroup->setText("Lobby");   // the same address with another nickname is another buddy
    {
        frmMain::FillGuard guard(*main);   // as a reply leaves the hint mate
        main->chkIncludeHintMate->setChecked(true);
        main->txtHintMateEmail->setText(" tips@acme.com ");
        main->txtHintMateNickName->setText("Tips");
    }
    main->btnAddBuddy_Click();
    // The hint mate's address has lost its blanks, and the buddy's address keeps the capitals it
    // was typed with although the comparison ignores them.
    EXPECT_EQ(lineAt("ZORHINTMATE", 2),
              "ZORHINTMATE|DV-ZOR|tips@acme.com|Tips|2|front@acme.com|Front Desk|FRONT@acme.com|Lobby||||");
    // Row 2, column 2: the second buddy's nickname, both counted from 1.
    EXPECT_EQ(main->StationBuddyArray(2, 2), "Lobby");
}

TEST_F(OwnerTest, DeletesTheRowTheBoxesName) {
    setRows({{"a@acme.com", "Ann"}, {"b@acme.com", "Bob"}, {"c@acme.com", "Cy"}});
    EXPECT_EQ(main->SelectedBuddyRow(), 0);
    const QString selectFirst =
        "Make Selection First: Dbl Click on Row to select Registered Email Address/Display Nick Name to delete";

    // Nothing chosen, or boxes that name no row.
    main->btnDeleteBuddy_Click();
    main->txtCoName->setText("z@acme.com");
    main->txtCoGroup->setText("Zed");
    main->btnDeleteBuddy_Click();
    EXPECT_EQ(boxes->notes, (QStringList{selectFirst, selectFirst}));
    EXPECT_TRUE(boxes->questions.isEmpty());

    // Chosen, then answered No: the row stays.
    main->ZorSGrid2_DblClick(2, 1);
    EXPECT_EQ(main->SelectedBuddyRow(), 2);
    EXPECT_EQ(main->txtCoName->text(), "b@acme.com");
    EXPECT_EQ(main->txtCoGroup->text(), "Bob");
    // One answer only, a No, for the next question.
    boxes->answers = {false};
    main->btnDeleteBuddy_Click();
    EXPECT_EQ(boxes->questions, QStringList{"Confirm Delete: Delete Registered Email Address/Display Nick Name ?"});
    EXPECT_EQ(gridRows().size(), 3);

    // Row 2 chosen, but the boxes now name row 3 (in other letter case): row 3 goes.
    main->txtCoName->setText("C@ACME.COM");
    main->txtCoGroup->setText("cy");
    main->btnDeleteBuddy->click();
    // The boxes decide, not the chosen row: choosing row 2 has kept Bob no less than Ann.
    EXPECT_EQ(gridRows(), (QStringList{"a@acme.com/Ann", "b@acme.com/Bob"}));
    EXPECT_EQ(main->SelectedBuddyRow(), 0);
    EXPECT_EQ(main->txtCoName->text(), "");
    EXPECT_EQ(lineAt("ZORHINTMATE"), "ZORHINTMATE|DV-ZOR|N/A|N/A|2|a@acme.com|Ann|b@acme.com|Bob||||");
    // The delete that was answered No has sent nothing, so the one line is that of the real
    // delete.
    EXPECT_EQ(linesUntilMarker().size(), 1);
}

TEST_F(OwnerTest, AnEditInTheGridGoesOutWithTheNextSend) {
    setRows({{"a@acme.com", "Ann"}});
    QAbstractItemModel* cells = main->ZorSGrid2->model();
    // The model counts from 0 and the grid's own methods from 1: index 0, 1 is the nickname in row
    // 1.
    ASSERT_TRUE(cells->flags(cells->index(0, 1)) & Qt::ItemIsEditable);
    ASSERT_TRUE(cells->setData(cells->index(0, 1), "Annie", Qt::EditRole));   // what the cell's editor hands back
    // Leaving any box of this page sends the whole list, and the grid is read at that moment, so
    // the edited name goes along.
    main->txtHintMateNickName_LostFocus();
    EXPECT_EQ(lineAt("ZORHINTMATE"), "ZORHINTMATE|DV-ZOR|N/A|N/A|1|a@acme.com|Annie||||");
    EXPECT_EQ(linesUntilMarker().size(), 1);   // the edit itself sent nothing
}

TEST_F(OwnerTest, RepliesFillThePagesAndSendNothing) {
    main->ZorSGrid2_DblClick(0, 1);   // no such row: nothing chosen
    // An old row, chosen below, gives the reply something to replace. The grid then holds 1 row,
    // so the wait for 2 cannot end before the reply is in.
    setRows({{"old@acme.com", "Old"}});
    main->ZorSGrid2_DblClick(1, 1);
    ASSERT_TRUE(push("ZORHINTMATE|tips@acme.com|Tips|2|a@acme.com|Ann|b@acme.com|Bob|\n",
                     [&] { return main->ZorSGrid2->Rows() == 2; }));
    EXPECT_TRUE(main->chkIncludeHintMate->isChecked());
    EXPECT_EQ(main->txtHintMateEmail->text(), "tips@acme.com");
    EXPECT_EQ(gridRows(), (QStringList{"a@acme.com/Ann", "b@acme.com/Bob"}));
    EXPECT_EQ(main->SelectedBuddyRow(), 0);   // the refill forgets the chosen row

    ASSERT_TRUE(push("ZOR_EMLSVR|1|mail.acme.com|pool|pw|wl.acme.com|1|\n",
                     [&] { return main->txtEmailServer->text() == "mail.acme.com"; }));
    EXPECT_TRUE(main->chkEnableWireless->isChecked());
    EXPECT_TRUE(main->chkAllowInvitations->isChecked());
    EXPECT_EQ(main->txtEmailTrailer->text(), "wl.acme.com");
    ASSERT_TRUE(push(AffInfo, [&] { return main->txtName->text() == "Acme IM"; }));
    // N/A twice and a count of 0 empty the page again: no tick, no address, no rows.
    ASSERT_TRUE(push("ZORHINTMATE|N/A|N/A|0|\n", [&] { return main->ZorSGrid2->Rows() == 0; }));
    EXPECT_FALSE(main->chkIncludeHintMate->isChecked());
    EXPECT_EQ(main->txtHintMateEmail->text(), "");
    ASSERT_TRUE(push("ZOR_EMLSVR|0||||||\n", [&] { return !main->chkEnableWireless->isChecked(); }));

    // Five replies changed ticks, texts and rows in both directions, and none of it was taken for
    // an edit.
    EXPECT_TRUE(linesUntilMarker().isEmpty());
}

TEST_F(OwnerTest, TheWirelessPageOpensTheExamplesOnce) {
    showPage(main->frameWireless);
    main->show();
    EXPECT_EQ(main->lblWirelessExamples->text().contains("Wireless Address Examples"), true);
    // Emitted by hand, as a click on the label's link would do it.
    emit main->lblWirelessExamples->linkActivated("examples");
    ZorXQEN::frmExWireless* first = main->ExWirelessWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    main->lblWirelessExamples_Click();
    // The second request must reuse the window already open, not make another.
    EXPECT_EQ(main->ExWirelessWindow(), first);
    zortest::keepGrab(main->frameWireless, "admin_frameWireless");
    zortest::keepGrab(first, "admin_frmExWireless");
    first->close();
    EXPECT_TRUE(linesUntilMarker().isEmpty());
}

TEST_F(OwnerTest, PagesLookAsTheyShould) {
    main->show();
    ASSERT_TRUE(push(AffInfo, [&] { return main->txtName->text() == "Acme IM"; }));
    setRows({{"front@acme.com", "Front Desk"}, {"xray@acme.com", "X-Ray Room"}});
    // Each frame with the name under which its picture is kept.
    const std::pair<QFrame*, const char*> pages[] = {{main->frameInfo, "admin_frameInfo"},
                                                     {main->frameEmailSettings, "admin_frameEmailSettings"},
                                                     {main->frameHintMate, "admin_frameHintMate"},
                                                     {main->frameInvite, "admin_frameInvite"}};
    for (const auto& [frame, name] : pages) {
        showPage(frame);
        zortest::keepGrab(frame, name);
    }
    EXPECT_EQ(main->ZorSGrid2->Cols(), 2);
    EXPECT_EQ(main->ZorSGrid2->columnWidth(0), 150);
}

}  // namespace
