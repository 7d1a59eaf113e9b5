// The contact windows on the real server link against the scripted server and a scripted member: a contact's
// properties, contacts sent to and received from a contact, and a member's profile.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "BuddyPropForm.h"
#include "DesktopXQENWindows.h"
#include "DialogsFixture.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "ProfileDataForm.h"
#include "SendContactsForm.h"
#include "ZorXQEN/frmMsgBox.h"
#include "platform/Clock.h"
#include "platform/FileOpenDialog.h"
#include "platform/InputBox.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

using ZorXQEN::BuddyPropForm;
using ZorXQEN::ProfileDataForm;
using ZorXQEN::SendContactsForm;

namespace {

// Ticks the entry with this text, as a click on its box would.
void tickContact(QListWidget* list, const QString& entry) {
    // Exact matching keeps an entry whose text is merely part of another from being ticked. The
    // check for one match guards the first() below; in a helper it ends only the helper, and the
    // test itself goes on.
    const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << entry.toStdString();
    items.first()->setCheckState(Qt::Checked);
}

}  // namespace

// Alice logged on with bob at the scripted member, three more contacts (dave waiting for his answer), and the
// engine's real windows; the addresses the windows open are recorded.
class ContactWindowsTest : public MessageTest {
protected:
    // Works on the fixture's engine, which in turn points back at it, so the two have to be parted
    // before either is freed.
    std::unique_ptr<ZorXQEN::DesktopXQENWindows> desktop;
    QStringList opened;

    void SetUp() override {
        MessageTest::SetUp();
        // Bob is already stored as Buddy0, so the three below make the count four.
        save("NBuddys", "4");
        save("Buddy1", "OFFLINE|carol@x.test|Carol|Jones|Carol C|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        save("Buddy2", "AUTH|dave@x.test|Dave|Dunn|dj|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        save("Buddy3", "OFFLINE|erin@x.test|Erin|Eck|Erin|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        // The engine exists once the base SetUp has run. Its windows are exchanged before the
        // logon, so that whatever opens from then on is a real window.
        desktop = std::make_unique<ZorXQEN::DesktopXQENWindows>(*engine);
        engine->setWindows(desktop.get());
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
        logOnWithBob();
    }
    void TearDown() override {
        platform::setInputBoxHook({});
        platform::setFileOpenHook({});
        platform::setOpenURLHook({});
        DialogsFixture::closeAll();
        engine->setWindows(&windows);
        desktop.reset();
        MessageTest::TearDown();
    }

    // Reads the record the engine holds in memory, not the stored setting, so a test can see a
    // change before it is saved. The reference points into the contact list; a test that compares
    // across changes keeps a copy of the text.
    const BuddyRecord& record(const QString& email) const {
        return engine->contacts().at(engine->FindBuddy(email)).record;
    }
    // Sets the row and the address that the engine takes its menu contact from, then opens the
    // window as the menu would. Gives null when the contact is not on the list. After a close,
    // settle before calling this again, so that the old window is gone and a new one is made.
    BuddyPropForm* openProperties(const QString& email) {
        engine->contacts().MenuBuddyIndex = engine->FindBuddy(email);
        engine->contacts().MenuBuddyEmail = email;
        engine->ShowBuddyPropertiesForm();
        return desktop->buddyPropForm();
    }
    // Chooses the contact in the same way as openProperties; here the contact is the one who
    // receives the list.
    SendContactsForm* openSendContacts(const QString& email) {
        engine->contacts().MenuBuddyIndex = engine->FindBuddy(email);
        engine->contacts().MenuBuddyEmail = email;
        engine->ShowSendContactsForm();
        return desktop->sendContactsForm();
    }
    // The outcome the link reports for line k of n sent to bob.
    void contactsOutcome(int k, int n) {
        // The total comes before the line's own number: contactsOutcome(2, 3) reports
        // "CONTACTS|3|2|...", the second line of three. It calls the engine directly, so a test
        // can give outcomes in any order without the network.
        engine->ZorReceiver_SendOutcome("CONTACTS", "ZOR_SEND_OK",
                                        "CONTACTS|" + QString::number(n) + "|" + QString::number(k) +
                                            "|||x|x@x.test|alice@x.test|Alice|Lee|||\n",
                                        "bob@x.test");
    }
    // Contact lines from a member connected to the link's listener, one connection for the whole test; lines on
    // it are read in order.
    std::unique_ptr<zortest::FakePeer> sender;
    // Text in "after" goes out in the same write behind the contact lines. Once a test sees its
    // effect, the contact lines have been read too, which lets a test show that they did nothing.
    void contactsArrive(const QString& from, const QString& first, const QString& last,
                        const QList<QPair<QString, QString>>& rows, const QString& after = {}) {
        // Connected on first use, because the port is known only once the link is listening.
        if (!sender) {
            sender = std::make_unique<zortest::FakePeer>();
            ASSERT_TRUE(sender->connectTo("127.0.0.1", ZorSockLink::instance().session.listenerPort));
        }
        QString lines;
        // Lines count from 1 and the rows from 0. With three rows the first line starts
        // "CONTACTS|3|1|||" followed by the name and address of row 0, and then by who sent them.
        for (int k = 1; k <= rows.size(); ++k)
            lines += "CONTACTS|" + QString::number(rows.size()) + "|" + QString::number(k) + "|||" + rows[k - 1].first +
                     "|" + rows[k - 1].second + "|" + from + "|" + first + "|" + last + "|||\n";
        ASSERT_TRUE(sender->write((lines + after).toUtf8()));
    }
};

// ---------------------------------------------------------------- properties

TEST_F(ContactWindowsTest, PropertiesWriteTheSevenFieldsAndReopenShowingThemBeforeAnySave) {
    const QString busyNow = "Busy " + QString(QChar(0x00A6)) + " now";   // a "|" cannot split the record
    BuddyPropForm* f = openProperties("bob@x.test");
    ASSERT_TRUE(f);
    zortest::keepGrab(f, "engine_BuddyPropForm");
    EXPECT_EQ(f->windowTitle(), "Properties for bob@x.test");
    // The starting flags matter for the clicks below, as each click turns a box over: ignore goes
    // on, pop-up goes off and the logon sound goes on. The message sound is never clicked and
    // stays on.
    EXPECT_FALSE(f->IgnoreCheck->isChecked());
    EXPECT_TRUE(f->PopUpCheck->isChecked());
    EXPECT_TRUE(f->PlayMsgSoundCheck->isChecked());
    EXPECT_FALSE(f->PlayLogOnSoundCheck->isChecked());

    QStringList asked;
    platform::setInputBoxHook([&](const platform::InputBoxRequest& r, platform::InputBoxAnswered a) {
        asked << r.prompt + "|" + r.title + "|" + r.defaultText;
        // The first argument says the question was confirmed; a Cancel passes false, as in the
        // next test. The hook answers at once, while the button's click is still being handled.
        a(true, "Busy | now");
    });
    QStringList dialogs;
    QStringList answers{"/snd/ding.wav", "/snd/hello.wav"};
    platform::setFileOpenHook([&](const QString&, const QString& folder, const QString& filter) {
        dialogs << folder + "|" + filter;
        // The first dialog gets ding.wav and the second hello.wav. There is no third answer, so
        // each sound button may open one dialog only.
        return answers.takeFirst();
    });
    f->IgnoreCheck->click();
    f->PopUpCheck->click();
    f->PlayLogOnSoundCheck->click();
    f->IgnoreBtn->click();
    f->PlayMsgSoundBtn->click();
    f->PlayLogonBtn->click();
    // Lets anything the three buttons put in the event queue run before the questions they asked
    // are read.
    platform::DoEvents();
    EXPECT_EQ(asked, QStringList{"Enter Automatic Ignore Message for bob@x.test|Auto Ignore Message|Im Ignoring you"});
    // The record stores bare names, n.wav and c.wav. The dialogs have to start from the full path
    // in the program folder, which is compared in absolute form.
    const QString programFolder = QDir(platform::programFolder()).absolutePath();
    EXPECT_EQ(dialogs, (QStringList{programFolder + "/n.wav|WAV Files (*.wav)", programFolder + "/c.wav|WAV Files (*.wav)"}));
    f->OKMatchBtn->click();
    EXPECT_FALSE(f->isVisible());
    // The range takes in the seven fields the window edits. Flags are written as TRUE and FALSE,
    // while the loaded record spells them True and False, so readers must accept both.
    EXPECT_EQ(record("bob@x.test").range(BuddyRecord::Ignore, BuddyRecord::LogOnSound),
              (QStringList{"TRUE", busyNow, "FALSE", "TRUE", "/snd/ding.wav", "TRUE", "/snd/hello.wav"}));
    // An ignored contact is struck out in its row as soon as OK is clicked.
    EXPECT_TRUE(engine->Buddy[engine->FindBuddy("bob@x.test")]->font().strikeOut());

    // Nothing saved the list yet: the window shows the contact as it is now, and OK keeps it so.
    DialogsFixture::settle();
    // The stored line still has the old flag and message, so the values shown after reopening can
    // come only from the record in memory.
    EXPECT_TRUE(setting("Buddy0").contains("|False|Im Ignoring you|"));
    f = openProperties("bob@x.test");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IgnoreCheck->isChecked());
    EXPECT_FALSE(f->PopUpCheck->isChecked());
    EXPECT_TRUE(f->PlayLogOnSoundCheck->isChecked());
    EXPECT_EQ(f->IgnoreMsg(), busyNow);
    EXPECT_EQ(f->MsgSoundFile(), "/snd/ding.wav");
    // A second OK without changes tests the round trip: a TRUE the window wrote itself must be
    // read back as ticked and written as TRUE again.
    f->OKMatchBtn->click();
    EXPECT_EQ(record("bob@x.test")(BuddyRecord::PlayLogOnSound), "TRUE");
}

TEST_F(ContactWindowsTest, PropertiesKeepWhatACancelLeavesAndDropEverythingClosedByTheFrame) {
    BuddyPropForm* f = openProperties("carol@x.test");
    ASSERT_TRUE(f);
    platform::setInputBoxHook([](const platform::InputBoxRequest&, platform::InputBoxAnswered a) { a(false, ""); });
    // An empty file name is what a cancelled dialog returns, and it must not replace the stored
    // n.wav.
    platform::setFileOpenHook([](const QString&, const QString&, const QString&) { return QString(); });
    f->IgnoreBtn->click();
    f->PlayMsgSoundBtn->click();
    platform::DoEvents();
    EXPECT_EQ(f->IgnoreMsg(), "Im Ignoring you");
    EXPECT_EQ(f->MsgSoundFile(), "n.wav");
    // An empty answer leaves the stored message as it is.
    platform::setInputBoxHook([](const platform::InputBoxRequest&, platform::InputBoxAnswered a) { a(true, ""); });
    f->IgnoreBtn->click();
    // Return works as OK. The event goes to the window itself and is handled within the call, so
    // the result can be checked on the next line.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &enter);
    EXPECT_FALSE(f->isVisible());
    // The flags go as the window writes them, the texts as they were.
    EXPECT_EQ(record("carol@x.test").range(BuddyRecord::Ignore, BuddyRecord::LogOnSound),
              (QStringList{"FALSE", "Im Ignoring you", "TRUE", "TRUE", "n.wav", "FALSE", "c.wav"}));
    // Taken after the OK above, which has already respelled the flags from False to FALSE; a copy
    // made earlier would differ from the record for that reason alone. It is the measure for the
    // two checks further down.
    const QString before = record("carol@x.test").text();
    DialogsFixture::settle();

    // Changes made and the window closed by its frame (or Escape): the record is untouched.
    f = openProperties("carol@x.test");
    f->IgnoreCheck->click();
    // Escape goes straight to the window like Return above, but the ticked box has to be thrown
    // away.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(record("carol@x.test").text(), before);

    // A contact gone before its window opened gets none.
    DialogsFixture::settle();
    EXPECT_EQ(openProperties("gone@x.test"), nullptr);

    // A question answered after its window went changes nothing.
    DialogsFixture::settle();
    platform::InputBoxAnswered late;
    // Keeps the answer function instead of calling it, so that the question is still open when its
    // window closes.
    platform::setInputBoxHook([&](const platform::InputBoxRequest&, platform::InputBoxAnswered a) { late = a; });
    f = openProperties("carol@x.test");
    f->IgnoreBtn->click();
    f->close();
    // Lets the closed window go before the answer is given, so the kept function runs when there
    // is no window left to write to and has to notice that by itself.
    DialogsFixture::settle();
    ASSERT_TRUE(late);
    late(true, "too late");
    EXPECT_EQ(record("carol@x.test").text(), before);
}

// ---------------------------------------------------------------- sending contacts

TEST_F(ContactWindowsTest, ThreeTickedContactsGoAsThreeLinesAndTheWindowClosesOnTheLastOutcome) {
    SendContactsForm* f = openSendContacts("bob@x.test");
    ASSERT_TRUE(f);
    // Every other contact, the one waiting for an answer too, sorted; never the recipient.
    EXPECT_EQ(SendContactsForm::Entries(f->SendContactsBox),
              (QStringList{"Carol C <carol@x.test>", "dj <dave@x.test>", "Erin <erin@x.test>"}));
    EXPECT_EQ(f->SendContactsToLabel->text(), "Send Contacts To\nbobby <bob@x.test>");
    for (const QString& e : SendContactsForm::Entries(f->SendContactsBox)) tickContact(f->SendContactsBox, e);
    f->SendBtn->click();
    EXPECT_TRUE(f->SendFrame->isVisible());
    EXPECT_EQ(f->SendCaption->text(), "Connecting to bob@x.test ...");
    zortest::keepGrab(f, "engine_SendContactsForm_sending");
    // Closing may free the window as well as hide it. The watched pointer turns null when that
    // happens, so the wait further down can ask about the window without touching freed memory.
    QPointer<SendContactsForm> watched(f);
    // Waits for all three lines, since comparing after the first would depend on how fast the rest
    // arrive.
    ASSERT_TRUE(peer.waitForLine("CONTACTS", 3000, 3));
    EXPECT_EQ(peer.linesOf("CONTACTS"),
              (QStringList{"CONTACTS|3|1|||Carol C|carol@x.test|alice@x.test|Alice|Lee|||",
                           "CONTACTS|3|2|||dj|dave@x.test|alice@x.test|Alice|Lee|||",
                           "CONTACTS|3|3|||Erin|erin@x.test|alice@x.test|Alice|Lee|||"}));
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !watched || !watched->isVisible(); }, 3000));
    // A sending that went well closes without a word; only a failure or an empty choice brings up
    // a box.
    EXPECT_TRUE(desktop->openBoxes().isEmpty());
}

TEST_F(ContactWindowsTest, OnlyTheLastLinesOutcomeOrAFailureEndsTheSending) {
    SendContactsForm* f = openSendContacts("bob@x.test");
    ASSERT_TRUE(f);
    // Before anything is sent an outcome means nothing to the window.
    contactsOutcome(1, 1);
    EXPECT_TRUE(f->isVisible());
    // Nothing ticked: the member is told and nothing goes.
    f->SendBtn->click();
    ASSERT_EQ(desktop->openBoxes().size(), 1);
    EXPECT_EQ(desktop->openBoxes().first()->windowTitle(), "No Contacts");
    // The box is answered and out of the way before the real sending starts, so the single box
    // counted after the failure below is a new one.
    desktop->openBoxes().first()->close();
    EXPECT_FALSE(f->Sending());

    tickContact(f->SendContactsBox, "Erin <erin@x.test>");
    f->SendBtn->click();
    ASSERT_TRUE(f->Sending());
    // The arrow is moved by a timer on the platform clock, so advancing the clock by 350 is enough
    // to see it move.
    EXPECT_TRUE(f->SendTimer.isActive());
    const int left = f->SendArrow->x();
    platform::clock().advance(350);
    EXPECT_GT(f->SendArrow->x(), left);
    // One contact was ticked, yet the outcomes speak of three lines. The window goes by the
    // numbers in the outcome: 1 of 3 and 2 of 3 leave it open and 3 of 3 closes it. Had it counted
    // its own ticks, the first would have closed it.
    contactsOutcome(1, 3);
    contactsOutcome(2, 3);
    EXPECT_TRUE(f->isVisible());
    contactsOutcome(3, 3);
    EXPECT_FALSE(f->isVisible());
    DialogsFixture::settle();

    // A failure says so once, and the window goes when the box is answered.
    f = openSendContacts("bob@x.test");
    tickContact(f->SendContactsBox, "Erin <erin@x.test>");
    f->SendBtn->click();
    const QString label = f->SendContactsToLabel->text();
    // A failure names neither a line nor a recipient, so the window cannot tie it to one contact
    // and ends the whole sending. The second one finds the box already up and must not add
    // another.
    for (int i = 0; i < 2; ++i)
        engine->ZorReceiver_SendOutcome("CONTACTS", "ZOR_SEND_FAIL", "ERR:Connection Timed Out", "");
    ASSERT_EQ(desktop->openBoxes().size(), 1);
    ZorXQEN::frmMsgBox* box = desktop->openBoxes().first();
    EXPECT_EQ(box->windowTitle(), "Cannot Connect");
    EXPECT_TRUE(f->isVisible());
    // The window follows its box, hidden or freed, so the last check has to allow for either.
    QPointer<SendContactsForm> watched(f);
    box->close();
    EXPECT_TRUE(!watched || !watched->isVisible());
}

TEST_F(ContactWindowsTest, ContactsArrivingDuringASendTakeTheWindowAndTheSendNoLongerClosesIt) {
    SendContactsForm* f = openSendContacts("bob@x.test");
    ASSERT_TRUE(f);
    tickContact(f->SendContactsBox, "Erin <erin@x.test>");
    f->SendBtn->click();
    ASSERT_TRUE(f->Sending());
    // The contacts are handed straight to the windows, without the network, so they arrive exactly
    // while the sending is under way. They come from bob, the very contact being sent to.
    ZorXQENWindows::ReceivedContactsFill fill;
    fill.email = "bob@x.test";
    fill.first = "Bob";
    fill.last = "Smith";
    fill.contacts = {{"Zed", "zed@x.test"}};
    desktop->ShowReceivedContacts(fill);
    // The same window changes over to receiving; no second one is opened.
    EXPECT_EQ(desktop->sendContactsForm(), f);
    // The sending state and its timer end with the changeover. The outcome 1 of 1 below would
    // close a window that was still sending, and the member would lose the contacts just received.
    EXPECT_FALSE(f->Sending());
    EXPECT_FALSE(f->SendTimer.isActive());
    contactsOutcome(1, 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Panel[1]->isVisible());
}

// ---------------------------------------------------------------- receiving contacts

TEST(SendContactsEntryTest, AnEntrySplitsAtItsLastAngleAndNeedsItsClosingOne) {
    struct Case {
        const char* entry;
        bool splits;
        const char* name;
        const char* address;
    } cases[] = {
        {"Carol C <carol@x.test>", true, "Carol C", "carol@x.test"},
        {"Mallory <carol@x.test> <mal@x.test>", true, "Mallory <carol@x.test>", "mal@x.test"},
        {"a<b <c@x.test>", true, "a<b", "c@x.test"},
        {" <c@x.test>", true, "", "c@x.test"},
        {"Nobody <>", true, "Nobody", ""},
        {"Carol <carol@x.test", false, "", ""},
        {"Carol<carol@x.test>", false, "", ""},
        {"carol@x.test", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto split = SendContactsForm::SplitEntry(c.entry);
        ASSERT_EQ(split.has_value(), c.splits);
        // The entries that must not split are done here; there is nothing to read from an empty
        // result.
        if (!split) continue;
        EXPECT_EQ(split->first, c.name);
        EXPECT_EQ(split->second, c.address);
        // Joining the two parts gives back the entry letter for letter, so nothing is trimmed or
        // lost on the way from list to record.
        EXPECT_EQ(SendContactsForm::Entry(split->first, split->second), c.entry);
    }
}

TEST_F(ContactWindowsTest, ContactsFromAContactAreAskedForExceptThoseOnTheList) {
    // Three rows for three cases: zed is new, carol is on the list already, and the third has
    // carol's address in its name but one of its own.
    contactsArrive("bob@x.test", "Bob", "Smith",
                   {{"Zed", "zed@x.test"}, {"Carol C", "carol@x.test"}, {"Mallory <carol@x.test>", "mal@x.test"}});
    // The lines come in over a real connection, so the window appears only after events have run
    // for a while.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop->sendContactsForm() != nullptr; }, 3000));
    SendContactsForm* f = desktop->sendContactsForm();
    EXPECT_EQ(f->windowTitle(), "Contacts Incoming from <bob@x.test>");
    EXPECT_EQ(f->ReceivedContactsFromlabel->text(), "Contacts Incoming from Bob Smith <bob@x.test>");
    // The engine keeps the name of the contact who sent the lines; the reason text in the requests
    // below carries the same name.
    EXPECT_EQ(engine->LastIncomingSenderName(), "Bob Smith");
    EXPECT_TRUE(f->Panel[1]->isVisible());
    EXPECT_FALSE(f->Panel[0]->isVisible());
    const QStringList entries = SendContactsForm::Entries(f->ReceivedContactsBox);
    EXPECT_EQ(entries, (QStringList{"Carol C <carol@x.test>", "Mallory <carol@x.test> <mal@x.test>", "Zed <zed@x.test>"}));
    zortest::keepGrab(f, "engine_SendContactsForm_received");
    for (const QString& e : entries) tickContact(f->ReceivedContactsBox, e);
    // Lines from the logon are dropped here, so that what is counted later comes from the Add
    // button alone.
    server.clearReceived();
    f->AddBtn->click();
    EXPECT_FALSE(f->isVisible());
    // Three entries are ticked but two requests are expected, because carol needs none.
    ASSERT_TRUE(server.waitForLine("AUTHADD", 3000, 2));
    // The wait above ends with the second line. The pause gives a wrong third one time to arrive,
    // which would otherwise go unseen.
    platform::Pause(50);
    const QString reason =
        "Please Add Me. Bob Smith <bob@x.test> forwarded your email address using the Send Contacts feature.";
    EXPECT_EQ(server.linesOf("AUTHADD"),
              (QStringList{"AUTHADD|mal@x.test|Alice|Lee|alice@x.test|" + reason + "|||7/04/2026|3:07 p|Mallory <carol@x.test>|alice|||",
                           "AUTHADD|zed@x.test|Alice|Lee|alice@x.test|" + reason + "|||7/04/2026|3:07 p|Zed|alice|||"}));
}

TEST_F(ContactWindowsTest, ContactsFromSomeoneNotOnTheListOpenNothing) {
    // A message from the same stranger after the contacts shows when they have been read.
    contactsArrive("stranger@x.test", "Sly", "Stone", {{"Zed", "zed@x.test"}},
                   "BUDDYMSG|hi|stranger@x.test|||||||||Sly|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !events->eventsNamed("RcvdMessageFromAnonymous").isEmpty(); }, 3000));
    EXPECT_EQ(desktop->sendContactsForm(), nullptr);
    // The sender's name is not taken over either, whereas the same kind of lines from bob set it
    // to "Bob Smith".
    EXPECT_NE(engine->LastIncomingSenderName(), "Sly Stone");
}

// ---------------------------------------------------------------- profiles

TEST_F(ContactWindowsTest, AnAskedProfileShowsAndItsLinksOpenOnlyMailAndWebPages) {
    server.clearReceived();
    engine->GetPersonalProfile("bob@x.test");
    ASSERT_TRUE(server.waitForLine("GETPROFILE"));
    // The address asked for comes first and the member's own second.
    EXPECT_EQ(server.linesOf("GETPROFILE"), QStringList{"GETPROFILE|bob@x.test|alice@x.test|||"});
    server.sendTCP("PROFILEDATA|bob@x.test|bobby|Bob|Smith|Austin|TX|USA|40|M|555-0100|file:///etc/passwd|Likes tea|"
                   "7/04/2026|App|Dev|http://dev.example.test|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop->profileDataForm() != nullptr; }, 3000));
    ProfileDataForm* f = desktop->profileDataForm();
    zortest::keepGrab(f, "engine_ProfileDataForm");
    EXPECT_EQ(f->windowTitle(), "Profile for bob@x.test");
    QStringList values;
    // The captions follow the order of the fields in the line. The twelfth field, the comments, is
    // too long for a caption: its place stays empty and the text goes to the box checked below.
    for (ZorXQEN::ClickLabel* l : f->DataCaption) values << l->text();
    EXPECT_EQ(values, (QStringList{"bob@x.test", "bobby", "Bob", "Smith", "Austin", "TX", "USA", "40", "M", "555-0100",
                                   "file:///etc/passwd", "", "7/04/2026", "App", "Dev", "http://dev.example.test"}));
    EXPECT_EQ(f->CommentsBox->toPlainText(), "Likes tea");

    // The home page came as a file address. Neither the value nor the label beside it may open it,
    // as the text is whatever the other member chose to enter.
    f->DataCaption_Click(ProfileDataForm::HomePage);
    f->Label1_Click(ProfileDataForm::HomePage);
    EXPECT_TRUE(opened.isEmpty());
    // The mail address gets "MailTo:" put in front, and an http page is opened as it stands; value
    // and label act alike.
    f->DataCaption_Click(ProfileDataForm::Email);
    f->Label1_Click(ProfileDataForm::Email);
    f->DataCaption_Click(ProfileDataForm::DevHomePage);
    EXPECT_EQ(opened, (QStringList{"MailTo:bob@x.test", "MailTo:bob@x.test", "http://dev.example.test"}));

    // The button switches between the two widths, so a second click brings the narrow window back.
    f->btnComments->click();
    EXPECT_EQ(f->WidthTwips(), ProfileDataForm::WideWidth);
    zortest::keepGrab(f, "engine_ProfileDataForm_comments");
    f->btnComments->click();
    EXPECT_EQ(f->WidthTwips(), ProfileDataForm::NarrowWidth);
    platform::clock().advance(250);
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ContactWindowsTest, AProfileOpensOnlyAsTheAnswerToAnAsk) {
    const QString carol = "PROFILEDATA|carol@x.test|cj|Carol|Jones||||||||||||||\n";
    server.sendTCP(carol);   // nobody asked
    // Nothing signals that a line was ignored, so the test gives it time to be read before looking
    // for a window.
    platform::Pause(100);
    EXPECT_EQ(desktop->profileDataForm(), nullptr);

    // The server asks the engine to fetch it, with the member's password; then the answer shows, once.
    server.clearReceived();
    server.sendTCP("RCVDGETPROFILE|carol@x.test|pw|||\n");
    ASSERT_TRUE(server.waitForLine("GETPROFILE"));
    server.sendTCP("PROFILEDATA|Carol@X.test|cj|Carol|Jones||||||||||||||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return desktop->profileDataForm() != nullptr; }, 3000));
    desktop->profileDataForm()->OKBtn->click();
    DialogsFixture::settle();
    // The answer above used up the ask, so the same profile sent again counts as unasked and opens
    // nothing.
    server.sendTCP(carol);
    platform::Pause(100);
    EXPECT_EQ(desktop->profileDataForm(), nullptr);
}

TEST_F(ContactWindowsTest, OnlyTheLatestAsksWaitForTheirProfiles) {
    engine->setWindows(&windows);   // each profile shown is recorded
    const QString newest = "p" + QString::number(ZorEngine::MaxProfilesAsked) + "@x.test";
    // Runs from 0 up to and including the limit, one ask more than is kept, so p0 has to make room
    // for the newest.
    for (int i = 0; i <= ZorEngine::MaxProfilesAsked; ++i) engine->GetPersonalProfile("p" + QString::number(i) + "@x.test");
    // The oldest ask was forgotten: its answer opens nothing, the answer to the newest does.
    server.sendTCP("PROFILEDATA|p0@x.test|||||||||||||||||\n");
    // Sent after the answer for p0 over the same connection. Once this one shows, the other has
    // been read as well, and one wait serves for both.
    server.sendTCP("PROFILEDATA|" + newest + "|||||||||||||||||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !windows.shown.filter("ProfileData(").isEmpty(); }, 3000));
    platform::DoEvents();
    EXPECT_EQ(windows.shown.filter("ProfileData("), QStringList{"ProfileData(" + newest + ")"});
}
