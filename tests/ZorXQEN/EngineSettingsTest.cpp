// What the engine loads from the settings store at start.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "EditionSkip.h"
#include "EventRecorder.h"
#include "FakeXQENWindows.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "ZorWire.h"
#include "platform/SettingsStore.h"

// Gives a test an engine of its own that opens its windows through a fake. The fake is declared
// before the engine, so it is destroyed after it and stays valid for as long as the engine may
// call it.
class EngineSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine.setWindows(&fake); }
    platform::SettingsStore& store() { return platform::settings(); }
    // The fallback text tells a key that was never written apart from one stored as empty or
    // False, a difference some settings depend on.
    QString setting(const QString& key) { return store().get("ZorXKLD", "Settings", key, "<absent>"); }
    void look(const QString& key, const QString& value) { store().save("ZorXKLD", "Appearance", key, value); }

    FakeXQENWindows fake;
    ZorEngine engine;
};

// One load does three things: it fills the settings, writes some defaults back to the store and
// raises events for the host. All three are checked after a single call.
TEST_F(EngineSettingsTest, AnEmptyStoreGivesTheDefaults) {
    // Attached before the load, because the events are raised during it.
    EventRecorder events(&engine);
    engine.LoadSettings();
    EXPECT_EQ(engine.settings().AppTitle, "ZorMessenger");
    EXPECT_EQ(engine.settings().Country, "United States");
    EXPECT_EQ(engine.settings().ProxyServerPort, "80");
    EXPECT_EQ(engine.settings().FireWallType, 3);
    EXPECT_FALSE(engine.settings().FireWall);
    EXPECT_TRUE(engine.settings().AuthReq);
    EXPECT_TRUE(engine.settings().EnableAutoResp);
    EXPECT_TRUE(engine.settings().SocksUserPass);
    EXPECT_EQ(engine.settings().AwayMsg, "I'm away from my PC at the moment ...");
    EXPECT_EQ(engine.settings().DNDMsg, "I'm busy now, please do not disturb me ...");
    EXPECT_EQ(engine.settings().MailCheckInterval, "Never");
    EXPECT_EQ(engine.settings().ShowStockTicker, "False");   // the host has no ticker
    EXPECT_EQ(engine.settings().SideLogoURL, "http://www.zorvan.com");
    EXPECT_EQ(engine.settings().SUPswd, "");
    EXPECT_FALSE(engine.session().PasswordAccepted);
    EXPECT_FALSE(engine.Registered());
    EXPECT_FALSE(engine.tmrCheckMail.isActive());
    // From here the store itself is read: the load has written these defaults to it. Registered is
    // not among them, so a member who never registered has no such key.
    EXPECT_EQ(setting("PopUpNotify"), "True");
    EXPECT_EQ(setting("UseMSend"), "True");
    EXPECT_EQ(setting("StartColor"), "&H800000");
    EXPECT_EQ(setting("EndColor"), "&H800000");
    EXPECT_EQ(setting("Registered"), "<absent>");
    EXPECT_TRUE(engine.PopUpNotify());
    EXPECT_TRUE(engine.UseMultiSendWindow());
    EXPECT_EQ(engine.Caption(), "");   // no heading stored: the heading is emptied
    EXPECT_TRUE(engine.BordersVisible());
    EXPECT_FALSE(engine.ShowControlButtons());   // menu style "1"
    EXPECT_TRUE(engine.ShowChangeUser());
    EXPECT_TRUE(engine.BroadcastsEnabled());
    EXPECT_FALSE(engine.HasWirelessDelivery());
    EXPECT_TRUE(engine.AllowEmailInvitations());
    EXPECT_FALSE(engine.AllowSearchOtherUsers());
    EXPECT_TRUE(engine.AllowAddBuddys());
    EXPECT_EQ(engine.CaptionFont().pointSize(), 9);
    EXPECT_EQ(events.eventsNamed("RcvdMenuStyle"), QStringList({"RcvdMenuStyle(1)"}));
    EXPECT_EQ(events.eventsNamed("CanAllowEmailInvitations"), QStringList({"CanAllowEmailInvitations(True)"}));
    // "AlwaysOnTop" never chosen is on in the second edition.
    EXPECT_EQ(events.eventsNamed("UserPreferenceSettings"),
              modZorSock::SecondEdition()   // which only stores the choice
                  ? QStringList()
                  : QStringList({"UserPreferenceSettings(False,False,False,True,False,False,False,False)"}));
    EXPECT_EQ(events.eventsNamed("RcvdColoring").size(), 1);
}

// A stored value that cannot be read as its type leaves the default in place, so one damaged entry
// does not keep the others from loading.
TEST_F(EngineSettingsTest, StoredValuesReachTheMirrorsAndProperties) {
    store().save("ZorXKLD", "Settings", "Email Address", "ann@ex.net");
    store().save("ZorXKLD", "Settings", "NickName", "Ann");
    store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
    store().save("ZorXKLD", "Settings", "Registered", "True");
    // A signed 16-bit number ends at 32767, so 70000 is refused as a whole instead of being cut,
    // and the type stays 3.
    store().save("ZorXKLD", "Settings", "FireWallType", "70000");   // no 16-bit number: unchanged
    store().save("ZorXKLD", "Settings", "AuthReq", "maybe");        // no Boolean: unchanged
    store().save("ZorXKLD", "Settings", "PopUpNotify", "False");
    store().save("ZorXKLD", "Settings", "UseMSend", "false");
    store().save("ZorXKLD", "Settings", "SearchZorvanURLYN", "Y");
    // Present but empty differs from absent: an empty EndColor becomes &HFF0000, while a key never
    // stored becomes &H800000, as in the test of the defaults.
    store().save("ZorXKLD", "Settings", "EndColor", "");
    engine.LoadSettings();
    EXPECT_EQ(engine.settings().EmailAddress, "ann@ex.net");
    EXPECT_EQ(engine.MyEmailAddress(), "ann@ex.net");
    EXPECT_EQ(engine.MyNickName(), "Ann");
    EXPECT_EQ(engine.settings().SUPswd, "pw1");
    EXPECT_TRUE(engine.Registered());
    EXPECT_EQ(engine.settings().FireWallType, 3);
    EXPECT_TRUE(engine.settings().AuthReq);
    EXPECT_FALSE(engine.PopUpNotify());
    EXPECT_EQ(engine.UseMultiSendWindow(), modZorSock::SecondEdition());   // the second edition's is always on
    EXPECT_EQ(setting("UseMSend"), "false");
    EXPECT_TRUE(engine.AllowSearchOtherUsers());
    EXPECT_EQ(setting("EndColor"), "&HFF0000");
}

TEST_F(EngineSettingsTest, TheMailTimerRunsUnlessTheIntervalIsNever) {
    // Written in lower case on purpose: the default is "Never", and both must keep the timer off.
    store().save("ZorXKLD", "Settings", "MailCheckInterval", "never");
    engine.LoadSettings();
    EXPECT_FALSE(engine.tmrCheckMail.isActive());
    store().save("ZorXKLD", "Settings", "MailCheckInterval", "5");
    engine.LoadSettings();
    EXPECT_TRUE(engine.tmrCheckMail.isActive());
    // The timer ticks every 60000 ms, one minute, although the stored interval is 5, so the
    // member's interval cannot be read from the timer.
    EXPECT_EQ(engine.tmrCheckMail.interval(), 60000);
}

TEST_F(EngineSettingsTest, BordersShowForYesOneOrTrue) {
    // "Tx" shows that more than the exact word True is accepted. The values are loaded one after
    // another into the same engine, and the last two check that a later load can also hide borders
    // that were shown.
    for (const auto& [value, shown] : {std::pair<QString, bool>{"1", true}, {"Y", true}, {"True", true},
                                       {"Tx", true}, {"N", false}, {"0", false}}) {
        look("BordersVisible", value);
        engine.LoadSettings();
        EXPECT_EQ(engine.BordersVisible(), shown) << value.toStdString();
    }
}

TEST_F(EngineSettingsTest, TheHeadingFontAndColoursComeFromTheAppearance) {
    look("CaptionSize", "10.7");
    look("CaptionFont", "Dejavu Serif");
    look("CaptionBoldYN", "Y");
    look("CaptionUnderline", "N");
    look("BackColor", "&H00FF00");
    look("CaptionForeColor", "255");
    look("OnlineColor", "not a colour");
    look("Caption", "Friends");
    look("MenuStyle", "2");
    EventRecorder events(&engine);
    engine.LoadSettings();
    // The size is cut to whole points, 10.7 to 10 and not 11, and the family name comes back in
    // capitals.
    EXPECT_EQ(engine.CaptionFont().pointSize(), 10);
    EXPECT_EQ(engine.CaptionFont().family(), "DEJAVU SERIF");
    EXPECT_TRUE(engine.CaptionFont().bold());
    EXPECT_FALSE(engine.CaptionFont().underline());
    // Colours are read both as &H hexadecimal and as decimal numbers. Text that is neither leaves
    // the present colour alone, as OnlineColor shows below.
    EXPECT_EQ(engine.BackColor(), 0x00FF00u);
    EXPECT_EQ(engine.CaptionForeColor(), 255u);
    // No divider colour is stored in this test; it takes the heading's.
    EXPECT_EQ(engine.BuddyDividerForeColor(), 255u);
    EXPECT_EQ(engine.BuddyOnlineForeColor(), 0xFF0000u);   // unchanged
    EXPECT_EQ(engine.Caption(), "Friends");
    EXPECT_TRUE(engine.ShowControlButtons());
    const QStringList coloring = events.eventsNamed("RcvdColoring");
    ASSERT_EQ(coloring.size(), 1);
    // arg writes 0x00FF00 in decimal, so the event must begin with "RcvdColoring(65280,255,", the
    // back colour first.
    EXPECT_TRUE(coloring[0].startsWith(QString("RcvdColoring(%1,255,").arg(0x00FF00)));
}

TEST_F(EngineSettingsTest, AStoredHeadingSizeOutOfRangeGivesABoundedHeading) {
    // Zero-like and negative sizes and text that is no number fall back to 9, and sizes above 72
    // are held at 72. Infinity counts as too large and gives 72, while nan, which no comparison
    // can place, gives 9. The bounds matter because converting a double that does not fit an int
    // is undefined in C++.
    const struct {
        const char* stored;
        int points;
    } cases[] = {{"1e30", 72}, {"5000", 72}, {"72", 72}, {"-3", 9}, {"0.5", 9}, {"", 9},
                 {"abc", 9},   {"nan", 9},   {"inf", 72}, {"-1e30", 9}, {"12", 12}};
    for (const auto& c : cases) {
        look("CaptionSize", c.stored);
        engine.LoadSettings();
        EXPECT_EQ(engine.CaptionFont().pointSize(), c.points) << c.stored;
    }
}

TEST_F(EngineSettingsTest, StoredNumbersThatDoNotFitKeepTheirDefaults) {
    // The limits of a signed 16-bit number are -32768 and 32767, so 70000 and -40000 each miss by
    // being just out of range, while 1e30, nan and x fail in other ways.
    for (const char* stored : {"1e30", "70000", "-40000", "nan", "x"}) {
        for (const char* key : {"AwayStatusTime", "FireWallType", "SocksChoice"})
            store().save("ZorXKLD", "Settings", key, stored);
        // A new object for each value, so that nothing carries over from the round before and the
        // defaults are truly its own.
        EngineSettings settings;
        settings.LoadSettings(store(), false, false);
        EXPECT_EQ(settings.AwayStatusTime, 0) << stored;
        EXPECT_EQ(settings.FireWallType, 3) << stored;
        EXPECT_EQ(settings.SocksChoice, 0) << stored;
    }
}

// Two things must hold together for the picture: delivery is switched on in the appearance and a
// wireless address is stored. A load applies both anew, so switching delivery off hides the
// picture although the address remains.
TEST_F(EngineSettingsTest, WirelessDeliveryShowsTheRemindMePictureOnlyWithAnAddress) {
    SKIP_WITHOUT("wireless delivery");
    // A Qt widget counts as visible only when its parents are shown too, so without this the
    // picture could not pass the check.
    engine.show();
    look("HasWlessDelivery", "True");
    engine.LoadSettings();
    EXPECT_TRUE(engine.HasWirelessDelivery());
    EXPECT_FALSE(engine.imgRemindMe->isVisible());
    store().save("ZorXKLD", "Settings", "WirelessEmail", "555@pager.net");
    engine.LoadSettings();
    EXPECT_TRUE(engine.imgRemindMe->isVisible());
    look("HasWlessDelivery", "False");
    engine.LoadSettings();
    EXPECT_FALSE(engine.HasWirelessDelivery());
    EXPECT_FALSE(engine.imgRemindMe->isVisible());
}

TEST_F(EngineSettingsTest, APasswordStoredInClearIsUsedAndProtectedAtTheNextWrite) {
    store().save("ZorXKLD", "Settings", "SUPswd", "old-clear");
    // Text that saveSecret did not write is returned as it stands, so a member with such an entry
    // keeps the password; the next saveSecret replaces it with the protected form.
    engine.LoadSettings();
    EXPECT_EQ(engine.settings().SUPswd, "old-clear");
    store().saveSecret("ZorXKLD", "Settings", "SUPswd", "old-clear");
    EXPECT_NE(setting("SUPswd"), "old-clear");
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "old-clear");
}

TEST_F(EngineSettingsTest, UnregisteredWithoutAnIdentityWaitsForARegistration) {
    engine.LoadSettings();
    engine.LoadRegistration();
    EXPECT_FALSE(engine.Registered());
    EXPECT_EQ(engine.MyStatus(), OFFLINE);
    EXPECT_EQ(engine.btnClientStatus->text(), "Register");
    EXPECT_EQ(engine.Tray().toolTip, "ZorMessenger  (No Presence Yet)");
    EXPECT_EQ(fake.shown, QStringList({"RegForm"}));
    // Waiting for a registration decides nothing, so nothing is written: the key stays absent,
    // unlike the take-over without an address, which stores False.
    EXPECT_EQ(setting("Registered"), "<absent>");

    fake.shown.clear();
    engine.setAutomaticRegister(false);
    engine.LoadRegistration();
    EXPECT_TRUE(fake.shown.isEmpty());
}

TEST_F(EngineSettingsTest, ARegisteredAccountIsLeftAsItIs) {
    store().save("ZorXKLD", "Settings", "Registered", "true");
    // This address would be taken over if the account were unregistered. The stored flag, accepted
    // in lower case too, keeps it out, and the store gets no address.
    engine.ZorGetCookie1.EmailAddress = "web@ex.net";
    engine.LoadRegistration();
    EXPECT_TRUE(engine.Registered());
    EXPECT_EQ(setting("Email Address"), "<absent>");
    EXPECT_TRUE(fake.shown.isEmpty());
}

// With an identity from the sign-up no wizard is needed: LoadRegistration stores the address, the
// password in its protected form and a full server record built around the given server address,
// and then counts the account as registered.
TEST_F(EngineSettingsTest, AnIdentityFromTheWebSignUpIsTakenOver) {
    engine.ZorGetCookie1.EmailAddress = "web@ex.net";
    engine.ZorGetCookie1.NickName = "Web";
    engine.ZorGetCookie1.Password = "pw";
    engine.ZorGetCookie1.ServerAddress = "10.0.0.5";
    engine.LoadRegistration();
    EXPECT_TRUE(engine.Registered());
    EXPECT_EQ(setting("Registered"), "True");
    EXPECT_EQ(setting("Email Address"), "web@ex.net");
    EXPECT_EQ(store().getSecret("ZorXKLD", "Settings", "SUPswd"), "pw");
    EXPECT_NE(setting("SUPswd"), "pw");
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), "GLOBAL_ZORVANTCP|1|1|10.0.0.5|1961|||\n");
    EXPECT_TRUE(fake.shown.isEmpty());

    // A server address without an address to log on with leaves the account unregistered.
    store().save("ZorXKLD", "Settings", "Registered", "");
    // The server address set above is still there. Without a member's address it is not enough:
    // the stored flag goes from empty to False, and the running engine turns unregistered again.
    engine.ZorGetCookie1.EmailAddress = "";
    engine.LoadRegistration();
    EXPECT_FALSE(engine.Registered());
    EXPECT_EQ(setting("Registered"), "False");
}

TEST_F(EngineSettingsTest, DisplayPreferencesReachTheHostAndSetTheWirelessIcons) {
    SKIP_WITHOUT("preference event for the host");
    EventRecorder events(&engine);
    engine.show();
    // A contact's record has 24 fields, starting here as empty ones; index 0 is the status, 1 the
    // address and 22 the wireless address. Only the first contact gets the last of these, so only
    // its phone picture may appear.
    QStringList withPager(24, QString()), without(24, QString());
    withPager[0] = without[0] = "AVAIL";
    withPager[1] = "bob@ex.net";
    withPager[22] = "555@pager.net";
    without[1] = "cy@ex.net";
    engine.contacts().append("bob@ex.net", ZorWire::JoinFields(24, FieldArray(withPager)) + "|||");
    engine.contacts().append("cy@ex.net", ZorWire::JoinFields(24, FieldArray(without)) + "|||");
    // The frames are shown by hand, because a picture inside a hidden frame is not visible
    // whatever its own state.
    engine.BuddyFrame[0]->show();
    engine.BuddyFrame[1]->show();

    // Without wireless delivery only the preference is kept.
    engine.RaiseEventUserSettings(true, false, true, false, false, false, false, false);
    EXPECT_EQ(events.eventsNamed("UserPreferenceSettings"),
              QStringList{"UserPreferenceSettings(True,False,True,False,False,False,False,False)"});
    EXPECT_EQ(setting("ShowWirelessIcons"), "False");
    EXPECT_FALSE(engine.settings().ShowWirelessIcons);

    engine.setHasWirelessDelivery(true);
    store().save("ZorXKLD", "Settings", "WirelessEmail", "me@pager.net");
    // The fourth flag carries the choice of wireless icons. With delivery on and the member's own
    // wireless address stored, it shows both the remind-me picture and the phone of the contact
    // that has such an address.
    engine.RaiseEventUserSettings(false, false, false, true, false, false, false, false);
    EXPECT_EQ(setting("ShowWirelessIcons"), "True");
    EXPECT_TRUE(engine.imgRemindMe->isVisible());
    EXPECT_TRUE(engine.imgPhone[0]->isVisible());
    EXPECT_FALSE(engine.imgPhone[1]->isVisible());

    // Clearing the flag hides both pictures at once, with no new load of the settings.
    engine.RaiseEventUserSettings(false, false, false, false, false, false, false, false);
    EXPECT_FALSE(engine.imgRemindMe->isVisible());
    EXPECT_FALSE(engine.imgPhone[0]->isVisible());
}
