// The people-list windows: adding, creating and modifying a list against the scripted server, and the lists that
// hold the member.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "DesktopXQENWindows.h"
#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "frmAddList.h"
#include "frmWhosLists.h"

using ZorXQEN::frmAddList;
using ZorXQEN::frmWhosLists;

namespace {

// Alice logged on to the fake server; the windows are the desktop's, the boxes recorded by the fake's.
class PeopleListsTest : public MessageTest {
protected:
    // The desktop windows refer to the engine, so they are created once it exists and freed in
    // TearDown before the base takes it down.
    std::unique_ptr<ZorXQEN::DesktopXQENWindows> desktop;

    void SetUp() override {
        MessageTest::SetUp();
        // The stored value is a count followed by that many names; the modify box is filled from
        // it with Team and Club. It is saved before the log-on so that the session starts with it.
        save("MyPLists", "2|Team|Club||||");
        // A fatal failure inside a helper returns from the helper alone. This wrapper ends the
        // set-up as well, so the windows are not built over a failed log-on.
        ASSERT_NO_FATAL_FAILURE(startAndLogOn());
        desktop = std::make_unique<ZorXQEN::DesktopXQENWindows>(*engine);
        engine->setWindows(desktop.get());
        // The log-on's own lines are dropped, so that the tests read just what the windows send.
        server.clearReceived();
    }
    // The order matters: the open windows close first, then the engine is pointed back at the
    // fake, and after that the desktop object is freed. Freeing it earlier would leave the engine
    // with a pointer to a destroyed object.
    void TearDown() override {
        DialogsFixture::closeAll();
        engine->setWindows(&windows);
        desktop.reset();
        MessageTest::TearDown();
    }
    frmAddList* openAddList() {
        engine->windows().ShowAddList();
        return desktop->addList();
    }
    // The boxes the window shows go to the fake, so that a test reads them.
    void boxesToFake(frmAddList*) { engine->setWindows(&windows); }
};

}  // namespace

// Follows one change from start to end: opening the window asks the server for the member's lists,
// the modify page asks leave to change one, the server's reply opens the members page, and the
// final submit sends the whole membership and closes the window.
TEST_F(PeopleListsTest, AMemberAddedToAListBeingModifiedIsSentWithTheOthers) {
    frmAddList* f = openAddList();
    ASSERT_TRUE(f);
    ASSERT_TRUE(server.waitForLine("PLISTGETMINE"));
    EXPECT_EQ(server.linesOf("PLISTGETMINE"), QStringList{"PLISTGETMINE|alice@x.test|||"});
    ASSERT_EQ(f->cmbModName->count(), 2);
    EXPECT_EQ(f->cmbModName->currentText(), "Team");
    EXPECT_EQ(f->cmbModName->itemText(1), "Club");
    zortest::keepGrab(f, "engine_frmAddList_options");

    f->Opt_Click(2);
    EXPECT_EQ(f->ShownFrame(), f->frameModify);
    f->txtModPass->setText(" pw ");
    zortest::keepGrab(f, "engine_frmAddList_modify");
    f->btnModifyThisList_Click();
    ASSERT_TRUE(server.waitForLine("PLISTASKTOMOD"));
    EXPECT_EQ(server.linesOf("PLISTASKTOMOD"), QStringList{"PLISTASKTOMOD|alice@x.test|Team|pw|||"});

    // The reply gives a member as address, comma, name, and the list shows the name first with the
    // address in angle brackets.
    server.sendTCP("PLISTOKTOMOD|Team|pw|ann@example.test|1|bob@example.test,Bob|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return f->ShownFrame() == f->frameAddRemove; }, 3000));
    EXPECT_EQ(f->lblListName->text(), "Team");
    EXPECT_FALSE(f->lblPasswordHOLD->isVisible());
    ASSERT_EQ(f->lstAddRemove->count(), 1);
    EXPECT_EQ(f->lstAddRemove->item(0)->text(), "Bob <bob@example.test>");
    f->txtEmail->setText(" cy@example.test ");
    f->btnAdd_Click();
    // A person typed in without a name is kept as a bare address, trimmed of its spaces.
    EXPECT_EQ(f->lstAddRemove->item(1)->text(), "cy@example.test");
    zortest::keepGrab(f, "engine_frmAddList_members");
    f->btnModifyList_Click();
    ASSERT_TRUE(server.waitForLine("PLISTMOD"));
    // Names are left out of the line: the entry for Bob is reduced to the address in its brackets,
    // and the addresses are joined with commas.
    EXPECT_EQ(server.linesOf("PLISTMOD"),
              QStringList{"PLISTMOD|alice@x.test|Team|pw|bob@example.test,cy@example.test|||"});
    // The closing window needs the event loop to finish, so it runs before IsOpen is asked.
    DialogsFixture::settle();
    EXPECT_FALSE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmAddList));
}

TEST_F(PeopleListsTest, EachSubmitNeedsANameAndAPasswordAndSendsThemTrimmed) {
    frmAddList* f = openAddList();
    // This comes after the window is opened, because ShowAddList on the fake would not create the
    // desktop's window. From here on, message boxes are recorded and can be compared.
    boxesToFake(f);
    const struct {
        // The option picks the page, and the same number picks that page's boxes from the name and
        // password arrays in the loop.
        int option;
        const char* name;
        const char* password;
        const char* expected;   // the box shown, or the line sent
    } cases[] = {
        {0, " ", "pw", "MsgBox(OK,Please Specify People List Name,Please specify the name of the people list\ryou "
                       "would like to add to your contact list.)"},
        {0, "Club", "", "MsgBox(OK,Please Specify People List Password,Please specify a password for this People "
                        "List.\rYou need the password to add a People List\rto your contact list.)"},
        {0, " Club ", " pw ", "PLISTADD|alice@x.test|Club|pw|||"},
        {1, "", "pw", "MsgBox(OK,Please Specify People List Name,Please specify the name of the people list\ryou "
                      "would like to create)"},
        {1, "Club", " ", "MsgBox(OK,Please Specify People List Password,Please specify a password for this People "
                         "List)"},
        {1, " Club ", "pw", "PLISTCREATE|alice@x.test|Club|pw|Our club two lines|0|||"},
        {2, "", "pw", "MsgBox(OK,Please Specify People List Name,Please specify the name of the People List\ryou "
                      "would like to modify.\rYou must be the owner of the People List to modify it.)"},
        {2, "Club", "", "MsgBox(OK,Please Specify People List Password,Please specify a password for this People "
                        "List.\rYou need the password and be the owner of the People List\rto modify it.)"},
    };
    // The line break in the description is sent as a space, as the PLISTCREATE case expects; a
    // line feed ends a message to the server and would cut this one in two.
    f->Text1->setPlainText("Our club\ntwo lines");
    f->Option1->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        f->Opt_Click(c.option);
        QLineEdit* name[] = {f->txAddtPeopleList, f->txtPListName, f->cmbModName->lineEdit()};
        QLineEdit* password[] = {f->txtAddListPassword, f->txtPListPassword, f->txtModPass};
        name[c.option]->setText(c.name);
        password[c.option]->setText(c.password);
        windows.shown.clear();
        server.clearReceived();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the window and not to a button, so the window itself has to choose the
        // submit that belongs to the page on show.
        QCoreApplication::sendEvent(f, &enter);
        const QString expected = c.expected;
        // A refused submit shows exactly one box. There is no line to wait for, so the case ends
        // here.
        if (expected.startsWith("MsgBox")) {
            EXPECT_EQ(windows.shown, QStringList{expected});
            continue;
        }
        const QString word = expected.section('|', 0, 0);
        ASSERT_TRUE(server.waitForLine(word));
        EXPECT_EQ(server.linesOf(word), QStringList{expected});
        // Sending does not close the window; unlike the members page, these three stay open after
        // the submit.
        EXPECT_TRUE(f->isVisible());
    }
    // Enter typed in a frame's first box submits it, once.
    for (int option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        f->Opt_Click(option);
        QLineEdit* name[] = {f->txAddtPeopleList, f->txtPListName, f->cmbModName->lineEdit()};
        // An empty name turns a submit into one recorded box. If the key were handled by the text
        // box and again by the window around it, two boxes would be counted.
        name[option]->clear();
        windows.shown.clear();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(name[option], &enter);
        ASSERT_EQ(windows.shown.size(), 1);
        EXPECT_TRUE(windows.shown[0].startsWith("MsgBox(OK,Please Specify People List Name,"));
    }
    f->Opt_Click(1);
    zortest::keepGrab(f, "engine_frmAddList_create");
    f->Opt_Click(0);
    zortest::keepGrab(f, "engine_frmAddList_add");
}

TEST_F(PeopleListsTest, PasswordsAreMaskedAndEveryBoxKeepsItsLength) {
    frmAddList* f = openAddList();
    for (QLineEdit* p : {f->txtAddListPassword, f->txtPListPassword, f->txtModPass}) {
        EXPECT_EQ(p->echoMode(), QLineEdit::Password);
        EXPECT_EQ(p->maxLength(), 24);
    }
    for (QLineEdit* n : {f->txAddtPeopleList, f->txtPListName, f->cmbModName->lineEdit()}) {
        // The text is one character over the limit of 96, so the last one must be cut off.
        n->setText(QString(97, u'n'));
        EXPECT_EQ(n->text().size(), 96);
    }
    EXPECT_EQ(f->txtEmail->maxLength(), 128);
    // A multi-line text box has no maximum length of its own in Qt, so the window has to cut the
    // text to 254 itself.
    f->Text1->setPlainText(QString(300, u'd'));
    EXPECT_EQ(f->Text1->toPlainText().size(), 254);
}

TEST_F(PeopleListsTest, TheMembersPageSendsAddressesOnlyAndNeverAnEmptyList) {
    frmAddList* f = openAddList();
    boxesToFake(f);
    // The members page is opened directly, without asking the server. The second entry has
    // brackets in the name too, to show that such a name does no harm.
    f->ShowModify("Team", "pw", {"Bob <bob@example.test>", "Al <b> <al@example.test>"});
    windows.shown.clear();
    f->txtEmail->setText("not-an-address");
    f->btnAdd_Click();
    EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Cant Add Person,Cant Add This Person.\rNot Valid Email Address.)"});
    EXPECT_EQ(f->lstAddRemove->count(), 2);

    // Remove without a choice removes nothing; with one, that one.
    f->lstAddRemove->setCurrentRow(-1);
    f->btnRemove_Click();
    EXPECT_EQ(f->lstAddRemove->count(), 2);
    // Row 0 is removed twice, because the second entry moves up once the first is gone.
    for (int i = 0; i < 2; ++i) {
        f->lstAddRemove->setCurrentRow(0);
        f->btnRemove_Click();
    }
    EXPECT_EQ(f->lstAddRemove->count(), 0);
    windows.shown.clear();
    f->btnModifyList_Click();
    // The empty list is refused with a box and the window stays open, so the member can add
    // someone and submit again, as happens next.
    EXPECT_EQ(windows.shown,
              QStringList{"MsgBox(OK,Empty People List,A People List must have at least one person on it.)"});
    EXPECT_TRUE(f->isVisible());
    // The next submit is the first line sent.
    f->txtEmail->setText("cy@example.test");
    f->btnAdd_Click();
    f->btnModifyList_Click();
    ASSERT_TRUE(server.waitForLine("PLISTMOD"));
    EXPECT_EQ(server.linesOf("PLISTMOD"), QStringList{"PLISTMOD|alice@x.test|Team|pw|cy@example.test|||"});

    const struct {
        const char* entry;
        const char* address;
    } entries[] = {
        {"Bob <bob@example.test>", "bob@example.test"},
        {"cy@example.test", "cy@example.test"},
        {"  cy@example.test  ", "cy@example.test"},
        {"Al <b> <al@example.test>", "al@example.test"},
        {"Dee <dee@example.test", "Dee <dee@example.test"},
    };
    for (const auto& e : entries) EXPECT_EQ(frmAddList::EntryAddress(e.entry), e.address) << e.entry;
}

TEST_F(PeopleListsTest, TheListsHoldingTheMemberFillTheOpenWindowSorted) {
    platform::clock().advance(0);   // the clock held: it ran on while the log-on was awaited
    engine->windows().ShowWhosLists();
    frmWhosLists* f = desktop->whosLists();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->lblWho->text(), "  Getting Lists. One Moment Please ...");
    // The window is raised above the others 100 ms after it is shown, not at once: after 99 ms the
    // flag is still off, and one more millisecond sets it.
    platform::clock().advance(99);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    platform::clock().advance(1);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // The list beginning with Z is sent first, so finding Art Club at the top shows sorting and
    // not order of arrival.
    server.sendTCP("WHOLIST|2|Zed List|zed@x.test|||\n");
    server.sendTCP("WHOLIST|2|Art Club|art@x.test|||\n");
    // The two lines may arrive separately, so the test waits for both rows before it reads the
    // caption and the order.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return f->List1->count() == 2; }, 3000));
    EXPECT_EQ(f->lblWho->text(), "You are on 2 other buddy lists.");
    EXPECT_EQ(f->List1->item(0)->text(), "Art Club <art@x.test>");
    EXPECT_EQ(f->List1->item(1)->text(), "Zed List <zed@x.test>");
    zortest::keepGrab(f, "engine_frmWhosLists");
    f->OKBtn_Click();
    DialogsFixture::settle();
    EXPECT_FALSE(engine->windows().IsOpen(ZorXQENWindows::Kind::frmWhosLists));
}
