// Wireless delivery: the pager icons, the wireless message window and the paging providers.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "BuddyRowsFixture.h"
#include "DialogsFixture.h"
#include "EditionSkip.h"
#include "EngineFixture.h"
#include "MsgForm.h"
#include "RowMouse.h"

// Each row stands for one wireless case: bob has a device address, carol a bare number, dave
// nothing, and erin an address but no authorisation yet. Alice has an address of her own and the
// wish to see the icons, so the server's switch is the condition left for a test to set.
class WirelessRowsTest : public BuddyRowsFixture {
protected:
    void SetUp() override {
        BuddyRowsFixture::SetUp();
        store().save("ZorXKLD", "Settings", "WirelessEmail", "alice@pager.test");
        engine->settings().ShowWirelessIcons = true;
        // Bob and carol on line, dave off line, erin waiting for authorisation.
        setList({rec("AVAIL", "bob@x.test", "bob", "False", "bob@pager.test"),
                 rec("AVAIL", "carol@x.test", "carol", "False", "5551234"), rec("OFFLINE", "dave@x.test", "dave"),
                 rec("AUTH", "erin@x.test", "erin", "False", "erin@pager.test")});
    }
    // Rows are found by address, so the tests do not rely on the order in which the list is shown.
    // An address that is not listed gives -1.
    int row(const QString& email) const { return emails().indexOf(email); }
    // isHidden reads the icon's own flag, so it also works when the window around it was never
    // shown. isVisible would then be false for every row.
    QList<bool> phonesShown() const {
        QList<bool> out;
        for (int i = 0; i < n(); ++i) out << !engine->imgPhone[i]->isHidden();
        return out;
    }
    bool remindMeShown() const { return !engine->imgRemindMe->isHidden(); }
};

TEST_F(WirelessRowsTest, TheServersSwitchShowsAndHidesThePagerIconsAndTheRemindMe) {
    SKIP_WITHOUT("wireless delivery");
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    EXPECT_TRUE(engine->HasWirelessDelivery());
    EXPECT_TRUE(remindMeShown());
    for (int i = 0; i < n(); ++i) {
        // The expectation comes from the row's own record: bob, carol and erin have an address and
        // dave has none. Erin's pending authorisation therefore does not hide her icon.
        const bool wireless = !field(i, BuddyRecord::WirelessEmail).isEmpty();
        EXPECT_EQ(!engine->imgPhone[i]->isHidden(), wireless) << key(i).toStdString();
        if (wireless) {
            // Copies of one pixmap share their cacheKey, so this tells which picture is set
            // without comparing pixels.
            EXPECT_EQ(engine->imgPhone[i]->pixmap().cacheKey(), engine->imgPager.cacheKey());
        }
    }

    engine->ZorReceiver_RcvdWirelessEnabled(false);
    EXPECT_FALSE(engine->HasWirelessDelivery());
    EXPECT_FALSE(remindMeShown());
    EXPECT_EQ(phonesShown(), QList<bool>(n(), false));
}

TEST_F(WirelessRowsTest, TheRemindMeNeedsTheWishAndAnAddressOfHisOwn) {
    // wish goes into the ShowWirelessIcons setting and own into Alice's stored WirelessEmail. The
    // server's switch is on in every case, so a hidden remind-me is due to the missing address in
    // the second case and to the missing wish in the third.
    struct Case {
        bool wish;
        QString own;
        bool shown;
    };
    for (const Case& c : {Case{true, "alice@pager.test", true}, Case{true, "", false},
                          Case{false, "alice@pager.test", false}}) {
        engine->settings().ShowWirelessIcons = c.wish;
        store().save("ZorXKLD", "Settings", "WirelessEmail", c.own);
        // Called again in each pass, so that the engine works out the remind-me from the settings
        // just changed.
        engine->ZorReceiver_RcvdWirelessEnabled(true);
        EXPECT_EQ(remindMeShown(), c.shown) << c.wish << c.own.toStdString();
    }
}

TEST_F(WirelessRowsTest, WithoutTheWishThePreferenceHidesEveryPhoneIcon) {
    SKIP_WITHOUT("wireless delivery");
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    // Without this check the test would also pass if no icon had ever been shown.
    ASSERT_TRUE(phonesShown().contains(true));
    // All eight preferences go off together. The wireless wish is one of them, as the stored value
    // below shows, and it hides the icons although the server had switched delivery on.
    engine->RaiseEventUserSettings(false, false, false, false, false, false, false, false);
    EXPECT_EQ(phonesShown(), QList<bool>(n(), false));
    EXPECT_FALSE(remindMeShown());
    EXPECT_EQ(stored("ShowWirelessIcons"), "False");
}

TEST_F(WirelessRowsTest, ThePagerIconOpensTheMessageWindowForTheDevice) {
    SKIP_WITHOUT("pager pictures on the rows");
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    const int bob = row("bob@x.test");
    // A double-click of the left button on the picture itself.
    mouseOnPart(engine->imgPhone[bob], QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(windows.msgForms.size(), 1);
    const ZorXQENWindows::MsgFormFill& f = windows.msgForms.first();
    EXPECT_EQ(f.slot, 0);
    EXPECT_TRUE(f.wireless);
    EXPECT_TRUE(f.wirelessDelivery);
    EXPECT_EQ(f.wirelessAddress, "bob@pager.test");
    // The name is taken from the row's label, so the check holds however the row writes it.
    EXPECT_EQ(f.caption, "Send Wireless Message to " + engine->Buddy[bob]->text());
    EXPECT_EQ(f.emailHold, "bob@x.test");
    EXPECT_TRUE(f.otherEnabled);
    // Carol's address has no at sign and erin waits for authorisation: neither is offered.
    const QString bobEntry = engine->Buddy[bob]->text() + " <bob@pager.test>";
    EXPECT_EQ(f.others, QStringList{bobEntry});
    // ownEntry repeats one line of others word for word. The window test further down expects that
    // line to be the current item of its list.
    EXPECT_EQ(f.ownEntry, bobEntry);
}

TEST_F(WirelessRowsTest, APhoneIconShowingACallPictureOpensNothing) {
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    const int bob = row("bob@x.test");
    // Bob keeps his wireless address and only the picture changes, so the double-click has to go
    // by the picture that is showing.
    engine->imgPhone[bob]->setPixmap(engine->imgPhoneAvail);
    engine->imgPhone_DblClick(bob);
    engine->imgPhone_DblClick(row("dave@x.test"));   // no wireless address, no picture
    // -1 and MaxRows are out of range on either side, and neither may open a window.
    engine->imgPhone_DblClick(-1);
    engine->imgPhone_DblClick(ZorEngine::MaxRows);
    EXPECT_TRUE(windows.msgForms.isEmpty());
}

TEST_F(WirelessRowsTest, WithoutWirelessDeliveryTheWindowLeavesTheSwitchAlone) {
    SKIP_WITHOUT("pager pictures on the rows");
    engine->ZorReceiver_RcvdWirelessEnabled(true);
    const int bob = row("bob@x.test");
    // Setting the flag directly, not through RcvdWirelessEnabled, leaves the icons as they are.
    // The window then opens for a device while wirelessDelivery is false.
    engine->setHasWirelessDelivery(false);   // the icon still shows the pager picture
    engine->imgPhone_DblClick(bob);
    ASSERT_EQ(windows.msgForms.size(), 1);
    EXPECT_TRUE(windows.msgForms.first().wireless);
    EXPECT_FALSE(windows.msgForms.first().wirelessDelivery);
}

TEST_F(WirelessRowsTest, ThePagingProvidersAreKeptUpToTheFirstEmptyName) {
    // The nameless third entry ends the list: Acme and Beta before it are kept, and Gamma behind
    // it is dropped although its own name is filled.
    engine->ZorReceiver_RcvdPageProviders({{"Acme", "pager.acme.test", "444"}, {"Beta", "b.test", "1"},
                                           {"", "x.test", "2"}, {"Gamma", "g.test", "3"}});
    EXPECT_EQ(engine->PageProviders(),
              (QList<QStringList>{{"Acme", "pager.acme.test", "444"}, {"Beta", "b.test", "1"}}));
    EXPECT_TRUE(windows.shown.isEmpty());
    engine->ZorReceiver_RcvdAlphaPageOutcome("ALPHAPAGE", "FAIL", "no route", "bob@x.test");
    EXPECT_TRUE(windows.shown.isEmpty());
}

TEST_F(WirelessRowsTest, FirstAvailPhoneMSGIsZeroWithEverySlotTaken) {
    // A reference to the engine's own list, so what is written here is what the search reads.
    QStringList& notes = engine->messageSlots().PhoneMsgs;
    for (QString& s : notes) s = "IN_USE";
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 0);
    // Slots are numbered from 1, which leaves 0 free to mean that none is available. Clearing
    // index 41 therefore gives slot 42.
    notes[41].clear();
    EXPECT_EQ(engine->FirstAvailPhoneMSG(), 42);
}

// The switch over the real link, as Alice is logged on.
class WirelessLinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registeredAlice();
        // Both settings are stored before the engine starts. Without either of them the server's
        // switch would not bring up the remind-me.
        save("WirelessEmail", "alice@pager.test");
        save("ShowWirelessIcons", "True");
    }
};

TEST_F(WirelessLinkTest, TheServerTurnsWirelessDeliveryOnAndOff) {
    SKIP_WITHOUT("wireless delivery");
    startAndLogOn();
    server.sendTCP("WIRELESSENABLED|1|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->HasWirelessDelivery(); }, 3000));
    // There is no second wait, so the remind-me must already have changed by the time the flag is
    // seen.
    EXPECT_FALSE(engine->imgRemindMe->isHidden());
    server.sendTCP("WIRELESSENABLED|0|||\n");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !engine->HasWirelessDelivery(); }, 3000));
    EXPECT_TRUE(engine->imgRemindMe->isHidden());
}

// The message window itself in its wireless mode.
class WirelessMsgFormTest : public DialogsFixture {};

TEST_F(WirelessMsgFormTest, TheWindowIsSetForTheDeviceAndForgetsItWhenFilledAgain) {
    ZorXQENWindows::MsgFormFill fill;
    fill.caption = "Send Wireless Message to Bob";
    fill.name = fill.nameHold = "Bob";
    fill.email = fill.emailHold = "bob@x.test";
    fill.wireless = true;
    fill.wirelessAddress = "bob@pager.test";
    fill.wirelessDelivery = true;
    fill.others = {"Bob <bob@pager.test>", "Ann <ann@pager.test>"};
    fill.ownEntry = "Bob <bob@pager.test>";
    desktop.ShowMsgForm(fill);
    ZorXQEN::MsgForm* m = desktop.msgForm(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Send Wireless Message to Bob");
    EXPECT_EQ(m->URLCaption->text(), "Address :");
    EXPECT_EQ(m->URLBox->text(), "bob@pager.test");
    EXPECT_TRUE(m->btnOptions->isHidden());
    EXPECT_TRUE(m->btnChat->isHidden());
    EXPECT_EQ(m->Frame2->title(), "Other Wireless");
    EXPECT_FALSE(m->chkSendToWireless->isHidden());
    EXPECT_TRUE(m->chkSendToWireless->isChecked());
    EXPECT_EQ(m->chkSendToWireless->text(), "Send to Bob's wireless device");
    EXPECT_EQ(m->lblTypeMsg->text(), "Instant Message to Wireless Device");
    EXPECT_EQ(m->WirelessEmailBoxHOLD, "bob@pager.test");
    ASSERT_EQ(m->OtherListBox->count(), 2);
    EXPECT_EQ(m->OtherListBox->currentItem()->text(), "Bob <bob@pager.test>");

    // Filled again for a desktop message, the window forgets the device.
    ZorXQENWindows::MsgFormFill plain;
    // m still points to the window of the first fill. The second fill is expected to reuse that
    // window, so everything the wireless mode changed has to be put back, not just left unset.
    plain.name = plain.nameHold = "Bob";
    plain.email = plain.emailHold = "bob@x.test";
    desktop.ShowMsgForm(plain);
    EXPECT_TRUE(m->chkSendToWireless->isHidden());
    EXPECT_FALSE(m->chkSendToWireless->isChecked());
    EXPECT_TRUE(m->WirelessEmailBoxHOLD.isEmpty());
    EXPECT_EQ(m->Frame2->title(), " Other Recipients ");
    EXPECT_FALSE(m->btnOptions->isHidden());
    EXPECT_FALSE(m->btnChat->isHidden());
}
