/*
 * Drives the customer service control with server lines and clicks, and compares the lines it
 * sends and the events it raises with what was recorded. The control shares two things with its
 * surroundings: the settings store, which it reads again when it acts, and the module state, which
 * points to the running control and passes its colours to the windows. Tests therefore change a
 * setting just before the action that depends on it.
 */
#include <gtest/gtest.h>

#include "ZorCSFixture.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "KeepGrab.h"

class ControlTest : public ZorCSFixture {
protected:
    // The module is given this object's address, so it is a member and lasts as long as the test.
    FakeZorCSWindows windows;
    void SetUp() override {
        ZorCSFixture::SetUp();
        modZorCS::setWindows(&windows);
    }
};

TEST_F(ControlTest, OnlyAMembersTickSendsAGroupLine) {
    control->setBColor(0xE0E0E0);
    control->setFColor(0x800000);
    // After the count of 2 come company, group and membership in threes, so Sales starts ticked
    // and Support does not.
    control->ProcessStrIN("CUSTSVC|GRPS|2|Acme|Sales|1|Acme|Support|0|||\n");
    EXPECT_TRUE(sent.isEmpty());   // filling the list is not a click
    control->SyncMyStat(ZorCS::AVAIL);
    zortest::keepGrab(control.get(), "ZorCS");
    modZorSock::SaveSetting("Email Address", "rep2@example.com");   // read again at the click
    control->List1->item(1)->setCheckState(Qt::Checked);
    control->List1->item(0)->setCheckState(Qt::Unchecked);
    // Lines follow the order of the clicks, not of the list, with 1 for a tick and 0 for its
    // removal.
    EXPECT_EQ(sent, (QStringList{"CUSTSVC|GRP|rep2@example.com|Acme : Support|1|||\n",
                                 "CUSTSVC|GRP|rep2@example.com|Acme : Sales|0|||\n"}));
    EXPECT_EQ(control->MyEmailAddress(), "rep2@example.com");
    control->ProcessStrIN("CUSTSVC|GRPS|0|||\n");
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(ControlTest, AsksForItsGroupsWithTheStoredAddress) {
    // A differing address is planted first to show that the request replaces it with the stored
    // one.
    control->setMyEmailAddress("old@example.com");
    control->RequestMyGroups();
    EXPECT_EQ(sent, QStringList{"CUSTSVC|MYGRPS|rep@example.com|||\n"});
    EXPECT_EQ(control->MyEmailAddress(), "rep@example.com");
}

TEST_F(ControlTest, StatusLabelNamesTheKnownPresencesOnly) {
    // The unknown values 7 and -1 leave the text after the dash blank instead of keeping the
    // previous name; Away comes back in between to show that the label recovers.
    const struct {
        int stat;
        QString text;
    } cases[] = {{ZorCS::AWAY, "My Status - Away"}, {ZorCS::AVAIL, "My Status - Available"},
                 {ZorCS::DND, "My Status - DND"},   {ZorCS::OFFLINE, "My Status - Offline"},
                 {7, "My Status - "},               {ZorCS::AWAY, "My Status - Away"},
                 {-1, "My Status - "}};
    for (const auto& c : cases) {
        control->SyncMyStat(c.stat);
        EXPECT_EQ(control->lblStatus->text(), c.text) << c.stat;
    }
    ZorCS fresh;
    EXPECT_EQ(fresh.lblStatus->text(), "My Status -");
    fresh.SyncMyStat(ZorCS::Stat(7));
    EXPECT_EQ(fresh.lblStatus->text(), "My Status - ");
}

TEST_F(ControlTest, ClicksRaiseTheStatusMenuAndOpenThePictureWindowForRegisteredMembers) {
    control->lblStatus_Click();
    EXPECT_EQ(events, QStringList{"ShowStatusMenu(2520,0)"});
    control->lblUpload_Click();
    EXPECT_EQ(windows.shown, QStringList{"UploadPic"});
    // The whole word true is needed, in upper or lower case; T and an empty setting open nothing.
    const struct {
        QString registered;
        bool opens;
    } cases[] = {{"True", true}, {"true", true}, {"TRUE", true}, {"T", false}, {"False", false}, {"", false}};
    for (const auto& c : cases) {
        windows.shown.clear();
        modZorSock::SaveSetting("Registered", c.registered);
        control->imgPerson_Click();
        EXPECT_EQ(windows.shown.size(), c.opens ? 1 : 0) << c.registered.toStdString();
    }
}

TEST_F(ControlTest, MessageWindowRequestIsPassedOn) {
    control->ShowSendMessageForm("4567@x", "Bob");
    EXPECT_EQ(events, QStringList{"ShowSendMsgForm(4567@x,Bob)"});
    control->Send2ServerTCP("CUSTSVC|X|||\n");
    EXPECT_EQ(sent, QStringList{"CUSTSVC|X|||\n"});
}

TEST_F(ControlTest, KeepsItsSizeAndTakesColoursFromTheAppearanceSettings) {
    control->resize(800, 50);
    EXPECT_EQ(control->size(), QSize(platform::twips(2200), platform::twips(2340)));

    auto& store = platform::settings();
    store.save("ZorXKLD", "Appearance", "BackColor", "&H800000");
    store.save("ZorXKLD", "Appearance", "CaptionForeColor", "not a colour");
    // Red is the lowest byte, so 0x800000 is blue 128 and 0x00FFFF is red plus green, a yellow. It
    // is set before the settings are read so that the skipped entry has a known colour to leave
    // alone.
    control->setFColor(0x00FFFF);
    control->SetMyColor();
    EXPECT_EQ(control->BColor(), 0x800000u);
    EXPECT_EQ(control->FColor(), 0x00FFFFu);   // a colour that is no number is skipped
    EXPECT_EQ(control->List1->palette().color(QPalette::Base), QColor(0, 0, 128));
    EXPECT_EQ(control->lblInstructions->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    // The values a host stored are taken as they are, and the windows use them.
    control->ReadProperties(0xFF, 0xFF00, "stored@example.com");
    EXPECT_EQ(control->property("BColor").toUInt(), 0xFFu);
    EXPECT_EQ(control->property("MyEmailAddress").toString(), "stored@example.com");
    EXPECT_EQ(modZorCS::ControlBackColor(), QColor(255, 0, 0));
    EXPECT_EQ(modZorCS::ControlForeColor(), QColor(0, 255, 0));
}

TEST_F(ControlTest, StartsWithTheStoredAddressAndAsTheRunningControl) {
    EXPECT_EQ(control->MyEmailAddress(), "rep@example.com");
    EXPECT_EQ(modZorCS::state().TheControl, control.get());
    EXPECT_EQ(control->List1->count(), 0);
    control.reset();
    // The control takes itself out of the module state when destroyed, and without one the
    // background colour falls back to black.
    EXPECT_EQ(modZorCS::state().TheControl, nullptr);
    EXPECT_EQ(modZorCS::ControlBackColor(), QColor(0, 0, 0));
}
