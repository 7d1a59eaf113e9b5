/*
 * Drives the engine and its windows with property bags, pushed settings, lines from a server or
 * peer and direct calls of click handlers, then compares the outcome with the value that belongs
 * to the running edition. The choice of column goes through thisEdition() or a direct question to
 * modZorSock::SecondEdition(). Outcomes are mostly read from recorded lists, such as the host's
 * events, the windows shown and the lines received, so a test empties those lists just before the
 * step it measures. Tables walked in a loop share one engine and one settings store between their
 * rows, which makes row order matter in places; the pushedRows table instead gets a new fixture
 * for each row.
 */
#include <QApplication>
#include <QHash>
#include <QInputDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>

#include "AddPersonForm.h"
#include "ArrivalsFixture.h"
#include "AuthReqForm.h"
#include "DialogsFixture.h"
#include "EditionProfile.h"
#include "EngineFixture.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "MsgForm.h"
#include "PendingItem.h"
#include "PrefForm.h"
#include "ProfileDataForm.h"
#include "PropertyBag.h"
#include "PushedEditionFixture.h"
#include "RegForm.h"
#include "clsZorSocketSend.h"
#include "frmBCast.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Form.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
// Both columns must have the same type, because T is deduced from the two arguments together. That
// is why callers wrap literals: "0" and "1961" are character arrays of different lengths and would
// not compile, while QString("0") and QString("1961") do.
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    // Hands back a reference to one of the arguments. For temporaries it lasts until the end of
    // the full expression, so using it inside an EXPECT_EQ is fine, but a result needed later has
    // to be copied into a value, as the defaults test does with its QString.
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

// The addresses are compared, not the contents, so current() has to return the very object that
// first() or second() returns; an equal copy would fail. The library name then ties that object to
// something readable.
TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

namespace {
// One persisted property with its default in each edition. Numbers and booleans are held in the
// text form the bag uses, so a port is "1961" and a switch "True" or "False".
struct BagDefaultRow {
    const char* key;
    const char* first;
    const char* second;
};
// The defaults that differ (the developer's home page is a build setting in the second edition).
const BagDefaultRow kBagDefaults[] = {
    {"HostTCPPortNumber", "0", "1961"},
    {"HostUDPPortNumber", "0", "1960"},
    {"Caption", "C O N T A C T S", "Contacts"},
    {"AppName", "Your App Name Here", "ZA-VI"},
    {"UseEmailIndicatorIcon", "True", "False"},
    {"ShowAgeInREG", "True", "False"},
    {"HasChatButton", "True", "False"},
    {"UseMultiSendWindow", "False", "True"},
    {"ShowControlButtons", "True", "False"},
    {"AllowSearchOtherUsers", "False", "True"},
    {"PopUpNotify", "True", "False"},
};

// Searches the engine's list of persisted names from the front and returns the default of the
// first match.
QString bagDefault(const QString& key) {
    for (const auto& n : ZorEngine::PersistedNames())
        if (n.key == key) return n.defaultValue;
    // The marker tells a key that is not persisted apart from one whose default is an empty
    // string. The test of ProfileKeywordsCaption depends on that difference.
    return "<not kept>";
}

// Spells a property's value the way the bag's defaults spell it, so that both can be compared as
// text.
QString boolWord(bool b) { return b ? "True" : "False"; }

// Picture properties that survive a read and a save in the first edition and are dropped in the
// second. The round-trip test below writes every one of these keys and then looks for every one of
// them in the saved bag.
const QStringList kRemovedPictures = {"IconMain",      "IconChatButton", "IconCallAVAIL",
                                      "IconCallBUSY",  "IconCallDND",    "IconCallRing1",
                                      "IconCallRing2", "IconPager",      "IconMain16"};
}  // namespace

// A default exists in two places, the table of persisted names and the state of a newly made
// control. Both are held against the same expected text, so a change to one of them alone fails
// here.
TEST(EditionFaceTest, BagDefaultsAreTheEditionsAndANewControlStartsWithThem) {
    ZorEngine engine;
    // The keys have to match those of kBagDefaults. A row added there without an entry here reads
    // an empty string from the hash and fails, even when the engine is right.
    const QHash<QString, QString> initial = {
        {"HostTCPPortNumber", QString::number(engine.HostTCPPortNumber())},
        {"HostUDPPortNumber", QString::number(engine.HostUDPPortNumber())},
        {"Caption", engine.Caption()},
        {"AppName", engine.AppName()},
        {"UseEmailIndicatorIcon", boolWord(engine.UseEmailIndicatorIcon())},
        {"ShowAgeInREG", boolWord(engine.ShowAgeInREG())},
        {"HasChatButton", boolWord(engine.HasChatButton())},
        {"UseMultiSendWindow", boolWord(engine.UseMultiSendWindow())},
        {"ShowControlButtons", boolWord(engine.ShowControlButtons())},
        {"AllowSearchOtherUsers", boolWord(engine.AllowSearchOtherUsers())},
        {"PopUpNotify", boolWord(engine.PopUpNotify())},
    };
    // EXPECT is used rather than ASSERT, so one wrong default does not hide the others; the trace
    // names the key that failed.
    for (const BagDefaultRow& row : kBagDefaults) {
        SCOPED_TRACE(row.key);
        const QString want = thisEdition(QString(row.first), QString(row.second));
        EXPECT_EQ(bagDefault(row.key), want);
        EXPECT_EQ(initial.value(row.key), want);
    }
    // The maker's home page: an address of the build's, where the first edition has a placeholder.
    EXPECT_EQ(bagDefault("DeveloperHomePage"), engine.DeveloperHomePage());
    // The exact address is left open because it depends on the build. What is fixed is its form:
    // it begins with "http" in the second edition and does not in the first.
    EXPECT_EQ(engine.DeveloperHomePage().startsWith("http"), thisEdition(false, true));
    EXPECT_EQ(bagDefault("ProfileKeywordsCaption") == "<not kept>", thisEdition(false, true));
    // Pins the size of the persisted table. Adding or dropping a persisted name changes the count
    // of that edition, and the number here has to follow.
    EXPECT_EQ(ZorEngine::PersistedNames().size(), thisEdition(88, 87));
}

// Shows what a key that is absent from the bag does: the property goes to the edition's default
// and does not keep the value it had.
TEST(EditionFaceTest, ABagWithoutThePortsReadsTheEditionsPorts) {
    PropertyBag bag;
    bag.WriteProperty("HostAddress", "10.0.0.5");
    ZorEngine engine;
    // The ports are moved off their defaults first. Without this a read that ignored missing keys
    // would pass too; with it, 2000 has to become 0 or 1961, and 2001 has to become 0 or 1960.
    engine.setHostTCPPortNumber(2000);
    engine.setHostUDPPortNumber(2001);
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.HostAddress(), "10.0.0.5");
    EXPECT_EQ(engine.HostTCPPortNumber(), thisEdition(0, 1961));
    EXPECT_EQ(engine.HostUDPPortNumber(), thisEdition(0, 1960));

    // A new control has nothing to write for them.
    PropertyBag out;
    // The temporary engine lives until the end of this statement, long enough to fill the bag. Its
    // ports still equal the edition's defaults, and such values leave no entry behind.
    ZorEngine().UserControl_WriteProperties(out);
    EXPECT_FALSE(out.contains("HostTCPPortNumber"));
    EXPECT_FALSE(out.contains("HostUDPPortNumber"));
}

// Loads a bag as the first edition would have saved it and saves it again. The shared properties,
// IconOnline and Caption, must come through in both editions, so losing the old keys cannot be
// mistaken for a read that failed.
TEST(EditionFaceTest, AFirstEditionBagLosesWhatTheSecondDoesNotHaveAtTheNextSave) {
    PropertyBag old;
    old.WriteProperty("ProfileKeywordsCaption", "My keywords");
    // Each picture gets a path made from its own key, for example "/pictures/IconPager.png", so a
    // value landing in the wrong property would show.
    for (const QString& key : kRemovedPictures) old.WriteProperty(key, "/pictures/" + key + ".png");
    old.WriteProperty("IconOnline", "/pictures/online.png");
    old.WriteProperty("Caption", "Mine");
    ZorEngine engine;
    engine.UserControl_ReadProperties(old);
    EXPECT_EQ(engine.IconOnline(), "/pictures/online.png");
    EXPECT_EQ(engine.Caption(), "Mine");
    // Reduced to a yes or no, because what the second edition returns for this property is not the
    // point; it just must not be the text from the bag.
    EXPECT_EQ(engine.ProfileKeywordsCaption() == "My keywords", thisEdition(true, false));
    EXPECT_EQ(engine.IconPager(), thisEdition(QString("/pictures/IconPager.png"), QString()));

    // A fresh bag, so that an entry found in it can only have been written by this save and not
    // left over from the one that was read.
    PropertyBag saved;
    engine.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.contains("ProfileKeywordsCaption"), thisEdition(true, false));
    // The key is added to the failure message, as the comparison of two booleans would not say
    // which picture was concerned.
    for (const QString& key : kRemovedPictures)
        EXPECT_EQ(saved.contains(key), thisEdition(true, false)) << key.toStdString();
    EXPECT_EQ(saved.ReadProperty("IconOnline"), "/pictures/online.png");
    EXPECT_EQ(saved.ReadProperty("Caption"), "Mine");
}

// The bag has IconMsg but no entry for the blinking picture. The first edition then answers
// "msg.png" for both, the second leaves the blinking one empty.
TEST(EditionFaceTest, AMissingBlinkingPictureIsTheMessagePictureOnlyInTheFirstEdition) {
    PropertyBag bag;
    bag.WriteProperty("IconMsg", "msg.png");
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.IconMsgBlink(), thisEdition(QString("msg.png"), QString()));
    // And what is read is written back the same.
    PropertyBag saved;
    // A second engine reads what the first one saved, so the filled-in or empty value is checked
    // to be stable over a save and not just right after the first read.
    engine.UserControl_WriteProperties(saved);
    ZorEngine again;
    again.UserControl_ReadProperties(saved);
    EXPECT_EQ(again.IconMsgBlink(), engine.IconMsgBlink());
}

// A value that cannot be used leaves that one property as it was; every other value is still read.
TEST(EditionFaceTest, BadValuesInTheBagLeaveTheRestRead) {
    // Good and bad values alternate. A read that gave up at the first bad one, the port, would
    // never reach "Mine", "App" or the switch at the end.
    PropertyBag bag;
    bag.setEntries({{"HostAddress", "10.0.0.5"},
                    {"HostTCPPortNumber", "not a port"},
                    {"BackColor", "blue"},
                    {"CaptionFont", "garbage"},
                    {"Caption", "Mine"},
                    {"AddlClearance", "1e999"},
                    {"AppName", "App"},
                    {"HostNTCPPorts", "99999999"},
                    {"PopUpNotify", "perhaps"},
                    {"IconOnline", "/no/such/picture.png"},
                    {"AllowAddBuddys", "False"}});
    // An engine that has read nothing supplies the expected values for the bad entries. The test
    // therefore needs no edition columns: the port, for instance, is compared with 0 or 1961,
    // whichever the edition starts with.
    ZorEngine fresh;
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.HostAddress(), "10.0.0.5");
    EXPECT_EQ(engine.HostTCPPortNumber(), fresh.HostTCPPortNumber());
    EXPECT_EQ(engine.Caption(), "Mine");
    // 1e999 is beyond the range of a double, so it cannot become a usable number and the property
    // keeps its starting value.
    EXPECT_FLOAT_EQ(engine.AddlClearance(), fresh.AddlClearance());
    EXPECT_EQ(engine.AppName(), "App");
    EXPECT_EQ(engine.HostNTCPPorts(), fresh.HostNTCPPorts());
    EXPECT_EQ(engine.PopUpNotify(), fresh.PopUpNotify());
    // A picture's path counts as usable text even when no file is there: the property keeps the
    // path, while the image that would be drawn stays null.
    EXPECT_EQ(engine.IconOnline(), "/no/such/picture.png");
    EXPECT_TRUE(engine.BuddyOnlineImage.isNull());
    EXPECT_FALSE(engine.AllowAddBuddys());
}

// The switch itself can be turned on in both editions. What differs is the picture, which the
// second edition keeps hidden and parked at ParkedTop whatever else happens to the control.
TEST(EditionFaceTest, TheDropTargetSwitchShowsThePictureOnlyInTheFirstEdition) {
    FakeXQENWindows windows;
    ZorEngine engine;
    engine.setWindows(&windows);
    // isVisible() is true only if the parents are visible as well. Without showing the engine the
    // first edition's expectation could not be met.
    engine.show();
    // Gives the anonymous label a known place, from which the picture's place follows: its left
    // edge is the label's right edge less 80, here 600 + 1500 - 80 = 2020 twips.
    engine.PlaceTwips(engine.lblAnon, 600, 2500, 1500, 240);
    engine.setUseBuddyDropTarget(true);
    EXPECT_TRUE(engine.UseBuddyDropTarget());
    EXPECT_EQ(engine.imgDrop->isVisible(), thisEdition(true, false));
    // The rest concerns the parked picture, which exists in the second edition alone, so the first
    // edition's run ends here.
    if (!modZorSock::SecondEdition()) return;
    const ZorEngine::TwipRect drop = engine.Twips(engine.imgDrop);
    EXPECT_EQ(drop.Top, ZorEngine::ParkedTop);
    EXPECT_EQ(drop.Left, 600 + 1500 - 80);
    // Nor does laying the control out, or the anonymous line emptying, show it.
    engine.SetTwipsSize(2340, 5775);
    EXPECT_FALSE(engine.imgDrop->isVisible());
    EXPECT_EQ(engine.Twips(engine.imgDrop).Top, ZorEngine::ParkedTop);
    // An item is queued on the anonymous line and then taken by the double-click, which empties
    // the line. In the first edition that brings the picture back, so it is worth checking that it
    // stays hidden here.
    engine.QueueAnonItem(PendingItem::Make({"BUDDYMSG", "web visitor", "Ann", "", "d", "t", "m", ""}), "web visitor");
    engine.ImgAnon_DblClick();
    EXPECT_FALSE(engine.imgDrop->isVisible());
}

// Start, registration and log-on.
TEST_F(EngineTest, EditionStartPausesBeforeTheLogOn) {
    registeredAnn();
    engine->GOZor();   // the clock does not move
    // With the clock standing still the first edition has sent no LOGON by the end of the wait,
    // while the second has. The wait is also how the absence is proved, so it always runs its full
    // length in the first edition.
    EXPECT_EQ(server.waitForLine("LOGON", 300), thisEdition(false, true));
}

// Counts the requests to bring the host to the front while the engine starts and logs on: one in
// the first edition, none in the second.
TEST_F(EngineTest, EditionStartAsksForTheHostsAttentionOnTheLogOnReply) {
    registeredAnn();
    startAndLogOn();
    EXPECT_EQ(windows.hostToFront, thisEdition(1, 0));
}

// The address is cleared before the start. The second edition then shows a message containing "No
// HostAddress" and sends no LOGON; the first shows no such message and logs on all the same.
TEST_F(EngineTest, EditionStartWithoutHostAddress) {
    registeredAnn();
    engine->setHostAddress("");
    start();
    EXPECT_EQ(windows.shown.join(';').contains("No HostAddress"), thisEdition(false, true));
    EXPECT_EQ(server.waitForLine("LOGON", 300), thisEdition(true, false));
}

// Puts many stored and set values in place and then starts once. They all have to be there before
// start(), because the checks look at what the start made of them.
TEST_F(EngineTest, EditionStartSettings) {
    engine->setOtherNETS("ICQ");
    engine->setLogOnAfterGoZor(false);
    save("UseMSend", "False");
    // This stored port is 80 and the port property set below is 8080. They differ on purpose of
    // the check: the help address at the end shows which of the two an edition used, 8080 in the
    // first and 80 in the second.
    save("MPLaunchChan", "80");
    save("GLOBAL_ZORVANTCP", "GLOBAL_ZORVANTCP|1|1|srv.example.test|1961|||\n");
    engine->setZorXServerHTTPPort("8080");
    engine->setHasStockTickerIncluded(true);
    save("ShowStockTicker", "True");
    save("WirelessEmail", "555@pager.test");
    store().save("ZorXKLD", "Appearance", "HasWlessDelivery", "True");
    start();
    EXPECT_EQ(engine->session().NetNames.size(), thisEdition(1, 0));        // other networks from OtherNETS
    EXPECT_EQ(engine->settings().ShowStockTicker, thisEdition(QString("True"), QString("False")));
    EXPECT_EQ(engine->HasWirelessDelivery(), thisEdition(true, false));     // pushed "HasWlessDelivery" "True"
    EXPECT_EQ(engine->imgRemindMe->isVisibleTo(engine.get()), thisEdition(true, false));
    EXPECT_EQ(engine->settings().AlwaysOnTop, thisEdition(QString("False"), QString("True")));   // never chosen
    // The second edition ends with multiple windows on although "False" is stored. The next check
    // shows that it leaves the stored value alone rather than rewriting it.
    EXPECT_EQ(engine->UseMultiSendWindow(), thisEdition(false, true));      // "UseMSend" "False"
    EXPECT_EQ(setting("UseMSend"), "False");
    EXPECT_EQ(engine->BuddyFrame[0]->acceptDrops(), thisEdition(true, false));   // files dropped on a row
    EXPECT_EQ(engine->HelpURL(), thisEdition(QString("http://srv.example.test:8080/HelpIndex&EmailAddress="),
                                             QString("http://srv.example.test:80/HelpIndex&EmailAddress=")));
}

TEST_F(EngineTest, EditionUnRegisterForgetsTheServers) {
    registeredAnn();
    // Taken before unregistering, since the first edition must leave exactly this text in place
    // while the second must empty it.
    const QString lists = setting("GLOBAL_ZORVANTCP");
    engine->UnRegister();
    EXPECT_EQ(setting("Registered"), "False");
    EXPECT_EQ(setting("GLOBAL_ZORVANTCP"), thisEdition(lists, QString()));
    EXPECT_EQ(setting("NBuddys"), thisEdition(QString("1"), QString("0")));
}

// Pushed settings, appearance, layout, status and menus.
namespace {
// One behaviour of the pushed settings. run does the whole set-up and action on the fixture and
// boils the outcome down to a sentence, which is compared with first or second; a failure then
// prints two readable sentences. behaviour and input are used in the failure message alone, while
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PushedRow {
    const char* name;
    const char* behaviour;
    const char* input;
    QString first, second;
    std::function<QString(PushedEditionTest&)> run;
};

QString pushedClientSettings(const QHash<int, QString>& given) {
    QStringList f{"CLNTSETS"};
    for (int n = 2; n <= 43; ++n) f << given.value(n, "f" + QString::number(n));
    return f.join('|') + "|||";
}

// Where a row cannot prepare its files it returns a text such as "no picture" that matches neither
// column, so a failed set-up shows as a failure and not as a pass.
const PushedRow pushedRows[] = {
    {"WirelessSwitchOn", "the server's wireless switch", "on",
     "delivery True, pagers True/False, remind-me shown", "delivery False, pagers True/False, remind-me shown",
     [](PushedEditionTest& t) {
         // The second edition shows the pictures like the first but keeps HasWirelessDelivery
         // False, which is why wirelessLook() reports the property and the pictures separately.
         t.engine->ZorReceiver_RcvdWirelessEnabled(true);
         return t.wirelessLook();
     }},
    {"WirelessSwitchOff", "the server's wireless switch", "on, then off",
     "delivery False, pagers False/False, remind-me hidden", "delivery False, pagers False/False, remind-me hidden",
     [](PushedEditionTest& t) {
         // Switched on first, so that the hidden pictures are the effect of switching off and not
         // just the state they started in.
         t.engine->ZorReceiver_RcvdWirelessEnabled(true);
         t.engine->ZorReceiver_RcvdWirelessEnabled(false);
         return t.wirelessLook();
     }},
    {"GeneralProperties", "the server's general properties", "wireless delivery on, adding allowed",
     "delivery True, stored True, RcvdSvrSets 1", "delivery False, stored True, RcvdSvrSets 0",
     [](PushedEditionTest& t) {
         // Thirteen empty entries, so that index 12, the last, can be assigned; the others stay
         // empty. Both editions store the wireless flag as "True", but only the first turns
         // delivery on and tells the host.
         QStringList other(13);
         other[12] = "1";
         t.engine->ZorReceiver_RcvdGenProps("2", true, true, true, true, true, false, false, "", false, false, other);
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", stored " +
                t.store().get("ZorXKLD", "Appearance", "HasWlessDelivery") + ", RcvdSvrSets " +
                QString::number(t.told({"RcvdSvrSets"}));
     }},
    {"StoredWireless", "SetAppearance", "stored HasWlessDelivery True", "delivery True, remind-me shown",
     "delivery False, remind-me hidden",
     [](PushedEditionTest& t) {
         // SetAppearance reads the stored flag, so it has to be saved before the call. The second
         // edition ignores it although it is there.
         t.store().save("ZorXKLD", "Appearance", "HasWlessDelivery", "True");
         t.engine->SetAppearance();
         return "delivery " + t.yes(t.engine->HasWirelessDelivery()) + ", remind-me " + t.shown(t.engine->imgRemindMe);
     }},
    {"ClientSettingsTold", "client settings, then 3 s", "header, advert, ticker, news and player fields",
     "told 5, MPLaunchChan 80", "told 0, MPLaunchChan 80",
     [](PushedEditionTest& t) {
         // The five events are told after a delay, hence the 3000 ms step of the clock before
         // counting. "told 5" is the sum over the five names. Field 37 is stored as MPLaunchChan
         // by both editions, so the second still takes the line in without telling the host.
         t.engine->ZorReceiver_RcvdClientSettings(pushedClientSettings({{16, "http://wx/ad"}, {37, "80"}}));
         platform::clock().advance(3000);
         return "told " +
                QString::number(t.told({"DownloadHeaderURLNow", "DownloadNimbaraAdURLNow", "RcvdStockTickerSettings",
                                        "RcvdNewsURL", "RcvdMediaPlayerSettings"})) +
                ", MPLaunchChan " + t.stored("MPLaunchChan");
     }},
    {"ClientSettingsHomePage", "client settings", "field 8 a link", "home page http://h, side logo http://side/",
     "home page http://side/, side logo http://side/",
     [](PushedEditionTest& t) {
         t.engine->setDeveloperHomePage("http://h");
         t.engine->ZorReceiver_RcvdClientSettings(pushedClientSettings({{8, "http://side/"}}));
         return "home page " + t.engine->DeveloperHomePage() + ", side logo " + t.stored("SideLogoURL");
     }},
    {"UserSettingsTold", "a preference choice", "wireless icons off", "told 1, stored False",
     "told 0, stored False",
     [](PushedEditionTest& t) {
         // Both editions store the choice; the first also tells the host.
         t.engine->RaiseEventUserSettings(true, false, false, false, false, false, false, false);
         return "told " + QString::number(t.told({"UserPreferenceSettings"})) + ", stored " +
                t.stored("ShowWirelessIcons");
     }},
    {"UserSettingsPictures", "a preference choice with wireless delivery on", "wireless icons off",
     "pagers False/False, remind-me hidden", "pagers True/False, remind-me shown",
     [](PushedEditionTest& t) {
         // The pictures are put on show by hand beforehand. Otherwise there would be nothing to
         // hide, and the two editions would look alike.
         t.engine->setHasWirelessDelivery(true);
         t.engine->imgPhone[0]->show();
         t.engine->imgRemindMe->show();
         t.engine->RaiseEventUserSettings(true, false, false, false, false, false, false, false);
         return "pagers " + t.pagers() + ", remind-me " + t.shown(t.engine->imgRemindMe);
     }},
    {"ChatButton", "the layout, 2340 wide", "HasChatButton True", "chat shown, status 1250 + 1016",
     "chat hidden, status 878 + 1375",
     [](PushedEditionTest& t) {
         // The chat button is asked for in both editions. Where it is not shown, the status button
         // takes up its room: it starts at 878 instead of 1250 and is 1375 wide instead of 1016.
         t.engine->setHasChatButton(true);
         t.engine->SetTwipsSize(2340, 5775);
         const auto status = t.engine->Twips(t.engine->btnClientStatus);
         return "chat " + t.shown(t.engine->btnChat) + ", status " + QString::number(status.Left) + " + " +
                QString::number(status.Width);
     }},
    {"DropTarget", "the layout", "UseBuddyDropTarget True", "drop shown", "drop hidden at 30000",
     [](PushedEditionTest& t) {
         // The horizontal place, the label's right edge less 80, is the same in both editions and
         // is checked first; anything else ends as "misplaced". The words " at 30000" are fixed
         // text added when Top equals ParkedTop, not the measured value.
         t.engine->setUseBuddyDropTarget(true);
         t.engine->SetTwipsSize(2340, 5775);
         const auto drop = t.engine->Twips(t.engine->imgDrop);
         const auto label = t.engine->Twips(t.engine->lblAnon);
         if (drop.Left != label.Left + label.Width - 80) return QString("misplaced");
         return "drop " + t.shown(t.engine->imgDrop) +
                (drop.Top == ZorEngine::ParkedTop ? QString(" at 30000") : QString());
     }},
    {"RemindMe", "the layout, 2340 wide", "wireless delivery on, icons wanted, own pager address",
     "remind-me shown at 1950", "remind-me hidden at 1950",
     [](PushedEditionTest& t) {
         // The layout puts the picture at 1950 in both editions, so hiding it does not mean that
         // it is left out of the placing.
         t.engine->setHasWirelessDelivery(true);
         t.engine->SetTwipsSize(2340, 5775);
         return "remind-me " + t.shown(t.engine->imgRemindMe) + " at " +
                QString::number(t.engine->Twips(t.engine->imgRemindMe).Left);
     }},
    {"SysLogoBox", "the layout, 2340 by 5775", "UseSysLogo False, no control buttons", "logo box hidden",
     "logo box shown at 420,5290,1840,390",
     [](PushedEditionTest& t) {
         // The size and place matter only if the box is shown, so a hidden one returns early. In
         // the second edition the box spans 420 to 2260 of the 2340 twips across and 5290 to 5680
         // of the 5775 down.
         t.engine->setUseSysLogo(false);
         t.engine->setShowControlButtons(false);
         t.engine->SetTwipsSize(2340, 5775);
         if (t.engine->wbSysLogo->isHidden()) return QString("logo box hidden");
         const auto r = t.engine->Twips(t.engine->wbSysLogo);
         return QString("logo box shown at %1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
     }},
    {"LayoutTold", "the layout", "a resize", "told 2", "told 0",
     [](PushedEditionTest& t) {
         // Clearing removes events from the set-up, which would otherwise be counted with those of
         // this resize. The number is the sum over both names.
         t.events->events.clear();
         t.engine->SetTwipsSize(2600, 6000);
         return "told " + QString::number(t.told({"WidthChanged", "ListBottomPositionChanged"}));
     }},
    {"MenuBackground", "the menus", "UsePicMnuBckGrnd True and a background picture", "status True, tools True",
     "status False, tools False",
     [](PushedEditionTest& t) {
         // The picture and the switch have to be in place before the menus are built, because the
         // check looks at the background the menus received while being built.
         t.engine->picMnuBck = QPixmap(8, 8);
         t.engine->setUsePicMnuBckGrnd(true);
         t.engine->BuildPopupMenus();
         return "status " + t.yes(!t.engine->cPStatus->Background().isNull()) + ", tools " +
                t.yes(!t.engine->cPTools->Background().isNull());
     }},
    {"InviteUnregistered", "ShowInviteForm", "not registered", "opened", "nothing",
     [](PushedEditionTest& t) {
         // Registration is deliberately left out: the first edition opens the invitation window
         // even so, the second does nothing.
         t.engine->ShowInviteForm();
         return t.windows.shown.contains("SendInviteForm") ? QString("opened") : QString("nothing");
     }},
    {"PushedPicture", "a pushed presence picture", "ONLINE.ico", "copied, shown from the program folder",
     "not copied, shown from the pushed folder",
     [](PushedEditionTest& t) {
         // The file is placed in the pushed folder first, then its arrival is announced by name.
         // Two things are read back: whether a copy landed in the program folder, and which folder
         // the picture's path now points into.
         if (!t.pushedPicture("ONLINE.ico")) return QString("no picture");
         t.engine->ZorReceiver_RcvdRefreshGraphics({"ONLINE.ico"});
         return QString(t.inProgram("ONLINE.ico") ? "copied" : "not copied") + ", shown from the " +
                t.folderOf(t.engine->IconOnline());
     }},
    {"PushedSound", "a pushed sound", "NOTIFY_WAV.wav", "copied as Notify.wav", "nothing copied",
     [](PushedEditionTest& t) {
         // The folder may not exist yet, so it is made before the file is opened for writing.
         QDir().mkpath(modZorSock::PushedFilesFolder());
         QFile f(QDir(modZorSock::PushedFilesFolder()).filePath("NOTIFY_WAV.wav"));
         if (!f.open(QIODevice::WriteOnly) || f.write("RIFF") != 4) return QString("no sound");
         // Closing flushes the four bytes to disk before the engine is told of the file. The first
         // edition copies it under another name, NOTIFY_WAV.wav becoming Notify.wav, and the
         // listing of the whole program folder shows that nothing else was copied.
         f.close();
         t.engine->ZorReceiver_RcvdRefreshGraphics({"NOTIFY_WAV.wav"});
         const QStringList there = QDir(t.programFolder.path()).entryList(QDir::Files);
         return there.isEmpty() ? QString("nothing copied") : "copied as " + there.join(',');
     }},
    {"PushedSysLogo", "a pushed system logo", "SYSLOGO.png", "logo bar True, logo box False, from the program folder",
     "logo bar True, logo box True, from the pushed folder",
     [](PushedEditionTest& t) {
         // In the second edition the picture ends up on the bar and in the box, in the first on
         // the bar alone, so both pixmaps are reported.
         if (!t.pushedPicture("SYSLOGO.png")) return QString("no picture");
         t.engine->ZorReceiver_RcvdRefreshGraphics({"SYSLOGO.png"});
         return "logo bar " + t.yes(!t.engine->picLogoBar->pixmap().isNull()) + ", logo box " +
                t.yes(!t.engine->wbSysLogo->pixmap().isNull()) + ", from the " + t.folderOf(t.engine->picSysLogo());
     }},
    {"StoredPictures", "SetNewGraphics", "the stored names, each picture in both folders",
     "offline and title bar from the program folder", "offline and title bar from the pushed folder",
     [](PushedEditionTest& t) {
         // Stores the file names that SetNewGraphics looks up afterwards. The pictures are then
         // put in both folders, so the folder chosen is the edition's preference and not simply
         // the one place where a file exists.
         t.engine->SaveFirstFTPGraphicSettings();
         for (const char* name : {"Offline.ico", "Titlebar.gif"}) {
             if (!t.pushedPicture(name) ||
                 !QFile::copy(QDir(modZorSock::PushedFilesFolder()).filePath(name),
                              QDir(t.programFolder.path()).filePath(name)))
                 return QString("no picture");
         }
         t.engine->SetNewGraphics();
         const QStringList title = t.events->eventsNamed("LoadPicTitleBar");
         // The title bar's path is taken from the recorded event: the name with its bracket is 16
         // characters long, and the last character is the closing bracket.
         const QString titleFile = title.value(0).mid(16).chopped(1);   // "LoadPicTitleBar(" ... ")"
         const QString offline = t.folderOf(t.engine->IconOffLine());
         // The short sentence is returned only when both pictures come from the same folder. If
         // they differ, the two places are returned side by side, which matches neither column and
         // shows what went wrong.
         return offline == t.folderOf(titleFile) ? "offline and title bar from the " + offline
                                                 : offline + " / " + titleFile;
     }},
    {"SysLogoProperty", "the host sets picSysLogo", "a picture file", "on the logo bar", "on the logo box",
     [](PushedEditionTest& t) {
         // Exactly one of the two labels may receive the picture. Getting it on both or on neither
         // is reported as a text of its own, so it cannot pass for either edition.
         if (!t.pushedPicture("logo.png")) return QString("no picture");
         t.engine->setpicSysLogo(QDir(modZorSock::PushedFilesFolder()).filePath("logo.png"));
         const bool bar = !t.engine->picLogoBar->pixmap().isNull(), box = !t.engine->wbSysLogo->pixmap().isNull();
         if (bar == box) return QString("on both or neither");
         return bar ? QString("on the logo bar") : QString("on the logo box");
     }},
    {"AboutHeader", "the About window's header picture", "head.png in the program folder, logo.png pushed",
     "head.png", "logo.png",
     [](PushedEditionTest& t) {
         // Two pictures are laid out so that each can be found in one folder only, head.png in the
         // program folder and logo.png in the pushed one. The file that loads therefore gives away
         // the folder the window searched.
         if (!t.pushedPicture("logo.png")) return QString("no picture");
         QImage head(40, 10, QImage::Format_RGB32);
         head.fill(Qt::red);
         if (!head.save(QDir(t.programFolder.path()).filePath("head.png"), "PNG")) return QString("no picture");
         t.store().save("ZorXKLD", "Graphics", "File_ABOUT", "head.png");
         // One window for each file. The stored name has to be saved before the matching
         // Form_Load, since the window picks its picture while loading.
         ZorXQEN::AboutForm program(t.engine.get());
         program.Form_Load();
         t.store().save("ZorXKLD", "Graphics", "File_ABOUT", "logo.png");
         ZorXQEN::AboutForm pushed(t.engine.get());
         pushed.Form_Load();
         const bool fromProgram = !program.picHeader->pixmap().isNull();
         // True when both pictures loaded or both failed: fromProgram equals "pushed has a
         // picture". Only if exactly one loaded does the answer name a folder.
         if (fromProgram == !pushed.picHeader->pixmap().isNull()) return QString("both or neither");
         return fromProgram ? QString("head.png") : QString("logo.png");
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PushedRow. Without it a parameter would be printed as raw bytes.
void PrintTo(const PushedRow& row, std::ostream* os) { *os << row.name; }

// Joins the fixture to the table. As each row becomes a test of its own, settings, folders and
// engine state changed by one row do not reach the next.
class PushedEditionRowsTest : public PushedEditionTest, public ::testing::WithParamInterface<PushedRow> {};
}  // namespace

// The row's function runs on this very fixture and performs its own actions; nothing but the final
// sentence is judged here.
TEST_P(PushedEditionRowsTest, EachEditionGivesItsOwnResult) {
    const PushedRow& row = GetParam();
    EXPECT_EQ(row.run(*this), thisEdition(row.first, row.second)) << row.behaviour << ", " << row.input;
}

// The row's name replaces GoogleTest's running number in the test's name, so inserting a row does
// not rename the ones after it and a single row can be run by name.
INSTANTIATE_TEST_SUITE_P(PushedSettings, PushedEditionRowsTest, ::testing::ValuesIn(pushedRows),
                         [](const ::testing::TestParamInfo<PushedRow>& row) { return std::string(row.param.name); });

// Preferences and the other windows.
namespace {

// The engine's real windows on the desktop, on an engine whose every feature a window asks about is turned on.
class WindowEditionTest : public DialogsFixture {
protected:
    // The base set-up comes first because it connects the engine to the desktop. The features are
    // then turned on, so that a control hidden later is hidden by the edition and not by a switch
    // that happened to be off.
    void SetUp() override {
        DialogsFixture::SetUp();
        // The setters share one signature, a single bool with no result, so pointers to them can
        // be walked in a loop. Another setter of that form can simply be added to the list.
        for (void (ZorEngine::*turnOn)(bool) :
             {&ZorEngine::setUseNimbaraZipCodes, &ZorEngine::setHasWirelessDelivery, &ZorEngine::setIdleTimerOn,
              &ZorEngine::setShowAgeInREG, &ZorEngine::setHasChatButton, &ZorEngine::setHasZorVoiceIncluded,
              &ZorEngine::setShowProfileInPreferences, &ZorEngine::setHasPeopleList, &ZorEngine::setAllowAddBuddys,
              &ZorEngine::setAllowSearchOtherUsers})
            (engine.get()->*turnOn)(true);
        // Off on purpose, unlike the features above: two rows check that the second edition
        // behaves as if multiple windows were on although this flag says otherwise.
        engine->setUseMultiSendWindow(false);
        engine->setOtherNETS("ICQ");
        engine->setProfileKeywordsCaption("Words :");
        engine->imgMain = QPixmap(4, 4);
        // Seen again as the search link's caption in the first edition. The second edition shows
        // its own caption in spite of it.
        platform::settings().save("ZorXKLD", "Settings", "SearchURLText", "Find Friends");
        platform::settings().save("ZorXKLD", "Settings", "MyIPAddress", "10.9.8.7");
    }
public:   // for the rows of the table
    // Opens the preferences the way the tray menu does, which differs from the host's
    // ShowPreferencesForm in what is offered, for instance the stock ticker. The window must exist
    // after the click, since the result is dereferenced at once.
    ZorXQEN::PrefForm& trayPrefs() {
        engine->mnuTrayPref_Click();
        return *desktop.prefForm();
    }
    // Opens a window directly, without going through the engine. It frees itself on closing, so
    // the caller does not delete it, and the reference is good until closeAll() closes the window
    // and delivers the pending deletion.
    template <typename W>
    W& loaded() {
        auto* w = new W(engine.get());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->Form_Load();
        w->show();
        return *w;
    }
    // The rows hold a plain WindowEditionTest reference, through which lambdas written in a
    // derived test class may not reach the protected desktop member. This public function gives
    // them the way in.
    ZorXQEN::DesktopXQENWindows& seam() { return desktop; }
    // Builds a message window for a contact by hand. The contact's details are filled in before
    // Form_Load, so they are there while the window loads. Like loaded(), it leaves freeing to the
    // closing of the window.
    ZorXQEN::MsgForm& conversation() {
        auto* m = new ZorXQEN::MsgForm(engine.get());
        m->setAttribute(Qt::WA_DeleteOnClose);
        ZorXQENWindows::MsgFormFill fill;
        fill.slot = 1;
        fill.name = "bobby";
        fill.email = "bob@x.test";
        m->Fill(fill);
        m->Form_Load();
        m->show();
        return *m;
    }
    // Asks for isHidden() and not isVisible(): a control on a page that is not selected is
    // invisible too, but it was not hidden itself and should count as shown.
    static QString shown(const QWidget* w) { return w->isHidden() ? "hidden" : "shown"; }
};

}  // namespace

// The rows run one after another on the same engine and settings. What a row stores or deletes is
// still so for the rows after it.
TEST_F(WindowEditionTest, WindowsTakeTheirEditionsFixedValues) {
    // Values are compared as text, so that states, captions, fonts and numbers can share one
    // table; yes and no appear as "1" and "0".
    const struct {
        const char* behaviour;
        std::function<QString(WindowEditionTest&)> seen;
        QString first, second;
    } rows[] = {
        {"preferences: Always On Top with nothing stored",
         [](WindowEditionTest& t) { return QString::number(t.trayPrefs().chkAlwaysOnTop->isChecked()); }, "0", "1"},
        {"preferences: weather-alert ZIP codes",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameNBZips); }, "shown", "hidden"},
        {"preferences: wireless delivery",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameWirelessDeliv); }, "shown", "hidden"},
        {"preferences: wireless address", [](WindowEditionTest& t) { return shown(t.trayPrefs().fraWireless); },
         "shown", "hidden"},
        {"preferences: wireless icons", [](WindowEditionTest& t) { return shown(t.trayPrefs().chkShowWireless); },
         "shown", "hidden"},
        {"preferences: away after idle minutes", [](WindowEditionTest& t) { return shown(t.trayPrefs().Combo3); },
         "shown", "hidden"},
        {"preferences: multiple message windows",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().frameMultiWindows); }, "shown", "hidden"},
        {"preferences: multiple windows box with the engine's flag off",
         [](WindowEditionTest& t) { return QString::number(t.trayPrefs().chkUseMultiSendWindow->isChecked()); }, "0",
         "1"},
        {"preferences: server address", [](WindowEditionTest& t) { return shown(t.trayPrefs().txtServerIP); },
         "shown", "hidden"},
        {"preferences: own IP address", [](WindowEditionTest& t) { return t.trayPrefs().lblIPAddress->text(); }, "",
         "10.9.8.7"},
        {"preferences: own IP address before the link stored one",
         [](WindowEditionTest& t) {
             platform::settings().deleteKey("ZorXKLD", "Settings", "MyIPAddress");
             return t.trayPrefs().lblIPAddress->text();
         },
         "", "127.0.0.1"},
        {"preferences: keywords caption", [](WindowEditionTest& t) { return t.trayPrefs().lblKeywords->text(); },
         "Words :", "Subject Keywords for News Alerts from Provider (seperate keywords with comma) :"},
        {"preferences: stock ticker from the tray, the host has none",
         [](WindowEditionTest& t) { return shown(t.trayPrefs().chkShowStocks); }, "hidden", "shown"},
        {"message window: Chat",
         [](WindowEditionTest& t) { return QString::number(t.conversation().btnChat->isEnabled()); }, "1", "0"},
        {"message window: Tele Call", [](WindowEditionTest& t) { return shown(t.conversation().btnVoiceInvite); },
         "shown", "hidden"},
        {"message window: layout of a contact's window with multiple windows off",
         [](WindowEditionTest& t) { return QString(t.conversation().Standard() ? "standard" : "conversation"); },
         "standard", "conversation"},
        {"message window: tool strip holds e-mail",
         [](WindowEditionTest& t) {
             // The strip is recognised by parentage: the button either is a direct child of
             // picControls or has another parent.
             ZorXQEN::MsgForm& m = t.conversation();
             return QString::number(m.btnEmail->parent() == m.picControls);
         },
         "1", "0"},
        {"message window: Esc",
         [](WindowEditionTest& t) {
             // A guarded pointer, because Esc may close the window and closing deletes it. It
             // turns null then, while a plain pointer would dangle.
             QPointer<ZorXQEN::MsgForm> m = &t.conversation();
             m->SetWindow(false);
             zortest::keepGrab(m.data(), "engine_MsgForm_edition");
             // Esc is sent to the two text boxes and to the window itself, as the member's focus
             // could be in any of them. The later presses are skipped once the window is gone.
             QTest::keyClick(m->txtSend, Qt::Key_Escape);
             if (m) QTest::keyClick(m->txtDialog, Qt::Key_Escape);
             if (m) QTest::keyClick(m.data(), Qt::Key_Escape);
             // Delivers a deletion that is still pending, so that the answer rests on the final
             // state and not on a window that is about to go.
             settle();
             return QString(m && m->isVisible() ? "open" : "closed");
         },
         "closed", "open"},
        {"registration: age", [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::RegForm>().cmbAge); },
         "shown", "hidden"},
        {"registration: wireless frame",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::RegForm>().fraWireless); }, "shown", "hidden"},
        {"registration: keywords caption",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::RegForm>().lblKeywords->text(); }, "Words :",
         "Subject Keywords for News Alerts from Provider (seperate keywords with comma) :"},
        {"registration: step font",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::RegForm>().StepLabel[1]->font().family(); },
         "Verdana", "MS Sans Serif"},
        {"registration: a four-digit ZIP code at step 5",
         [](WindowEditionTest& t) {
             // Only the first ZIP box is changed. CheckStep5 is asked directly, which gives the
             // verdict on "1234" without walking through the earlier steps.
             ZorXQEN::RegForm& r = t.loaded<ZorXQEN::RegForm>();
             r.txtZIP[0]->setText("1234");
             return QString(r.CheckStep5() ? "passes" : "refused");
         },
         "refused", "passes"},
        {"authorisation: Get Profile",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AuthReqForm>().Command3); }, "shown", "hidden"},
        {"profile: picture",
         [](WindowEditionTest& t) {
             return QString::number(!t.loaded<ZorXQEN::ProfileDataForm>().Image1->pixmap().isNull());
         },
         "1", "0"},
        {"contact search: other networks",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AddPersonForm>().btnSearchOther); }, "shown",
         "hidden"},
        {"contact search: people lists",
         [](WindowEditionTest& t) { return shown(t.loaded<ZorXQEN::AddPersonForm>().btnAddList); }, "shown",
         "hidden"},
        {"contact search: link caption",
         [](WindowEditionTest& t) { return t.loaded<ZorXQEN::AddPersonForm>().lblSearchZorvan->text(); },
         "Find Friends", "Search User Groups"},
        {"news alert: weather mark",
         [](WindowEditionTest& t) {
             ZorXQENWindows::BCastFill b;
             b.priority = "HIGH";
             b.subject = "Storm";
             b.text = "Stay in";
             // Shown through the desktop and then fetched by its kind. If the result is not a
             // frmBCast the cast gives null, and "no window" fails in both editions.
             t.seam().ShowBCast(b);
             auto* w = qobject_cast<ZorXQEN::frmBCast*>(t.seam().Open(ZorXQENWindows::Kind::frmBCast));
             return w ? shown(w->imgNB) : QString("no window");
         },
         "shown", "hidden"},
    };
    // A failed row does not stop the others.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.behaviour);
        EXPECT_EQ(r.seen(*this), thisEdition(r.first, r.second));
        // Closes and frees the row's windows before the next row starts. Several rows open the
        // same preferences window and need it loaded afresh, with the settings as they are by
        // then.
        closeAll();
    }
}

// Follows the host's way to the preferences from opening to OK. The five captions are compared as
// a list, so the order of the tabs counts as well as their presence.
TEST_F(WindowEditionTest, TheHostsPreferencesOfferTheEnginesPagesWithoutTickerOrPlayer) {
    // Stored as wanted beforehand, so that the "False" found after OK is the result of the window
    // and not the starting value.
    platform::settings().save("ZorXKLD", "Settings", "ShowStockTicker", "True");
    engine->setBroadcastsEnabled(true);
    engine->setShowEmailSectionInPreferences(true);
    engine->ShowPreferencesForm();
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    QStringList captions;
    for (int i = 0; i < f->tabPref->count(); ++i) captions << f->tabPref->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Contacts", "News Alerts", "Profile", "Network", "Email"}));
    EXPECT_EQ(f->SelectedKey(), "CONTACTS");
    EXPECT_TRUE(f->Panel[0]->isVisible());
    EXPECT_TRUE(f->chkShowStocks->isHidden());
    EXPECT_TRUE(f->chkShowMPlayer->isHidden());
    // Their unticking is a change of the member's (the first edition unticks them unseen, for a host without them).
    EXPECT_EQ(f->OKBtn->isEnabled(), thisEdition(false, true));
    zortest::keepGrab(f, "engine_PrefForm_host");
    // Opened again while open: one tab per page still.
    engine->ShowPreferencesForm();
    EXPECT_EQ(f->tabPref->count(), 5);
    // OK writes the hidden boxes as well. The ticker is stored as "False" in both editions, while
    // UseMSend follows the multiple windows box, which the second edition ticks even though the
    // engine's flag is off.
    f->OKBtn_Click();
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "ShowStockTicker"), "False");
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "UseMSend"),
              thisEdition(QString("False"), QString("True")));
}

// With the three optional pages off, just two keys remain. A command that wants a missing page
// still opens the window, and the contacts page steps in for it.
TEST_F(WindowEditionTest, PagesTheEngineDoesNotOfferHaveNoTabAndTheirOpenersShowContacts) {
    engine->setBroadcastsEnabled(false);
    engine->setShowProfileInPreferences(false);
    engine->setShowEmailSectionInPreferences(false);
    engine->mnuCheckEmail_Click();
    ZorXQEN::PrefForm* f = desktop.prefForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TabKeys(), (QStringList{"CONTACTS", "CONNECTION"}));
    EXPECT_EQ(f->SelectedKey(), "CONTACTS");
    // Goes through the seven panels to make sure that exactly the first is on view, so a panel
    // without a tab cannot lie on top of it.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f->Panel[i]->isVisible(), i == 0) << i;
    // Opening from the tray again must leave the chosen page alone. Panels are numbered by page
    // and not by tab: CONNECTION is the second tab here, yet its panel is number 2, counted from
    // 0.
    f->SelectTab("CONNECTION");
    engine->mnuTrayPref_Click();
    EXPECT_EQ(f->SelectedKey(), "CONNECTION");
    EXPECT_TRUE(f->Panel[2]->isVisible());
}

namespace {

// The preferences on an engine on the real link, for changes of the member's profile in each status.
class ProfileChangeEditionTest : public EngineTest {
protected:
    // Guarded, because the window deletes itself when closed and the fixture would otherwise be
    // left with a dangling pointer.
    QPointer<ZorXQEN::PrefForm> form;
    void SetUp() override {
        EngineTest::SetUp();
        registeredAlice();
        // The recorded windows do not set up tabs themselves, so the request is passed on to the
        // real form. The form is looked up at the time of the call, which lets one callback serve
        // every window opened later; without a window it does nothing.
        windows.prefTabs = [this](const QStringList& keys) {
            if (form) form->Configure(keys);
        };
    }
    void TearDown() override {
        // The window holds a pointer to the engine, so it goes before the base fixture is taken
        // down. Deleting is harmless when it has already closed, as the guarded pointer is null
        // then.
        delete form.data();
        DialogsFixture::closeAll();
        EngineTest::TearDown();
    }
    // Replaces a window left open by an earlier round and returns a new one. The test keeps
    // ownership, and the reference is good until the window closes or this is called again.
    ZorXQEN::PrefForm& openPrefs() {
        delete form.data();
        form = new ZorXQEN::PrefForm(engine.get());
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The form is made known as the open preferences window before it loads and before the
        // engine configures it, so the engine deals with this form. ConfigurePrefForm then reaches
        // it through the prefTabs callback.
        windows.openAs(ZorXQENWindows::Kind::PrefForm, form);
        form->Form_Load();
        engine->ConfigurePrefForm();
        form->show();
        return *form;
    }
};

}  // namespace

// Runs the rows on one engine in a fixed order. The row that has never logged on must come first,
// because the later rows log on once and stay so; being offline after a log-on is a case of its
// own and comes last.
TEST_F(ProfileChangeEditionTest, AProfileChangeIsRefusedOfflineAndSentAsTheEditionAllows) {
    const QString refusal = "MsgBox(OK,Cannot Change Profile,Cannot change your Profile at this time.\r"
                            "You must be Logged On and Available to change your Profile.)";
    // "kept": the window takes the change, but nothing reaches the server.
    const struct {
        const char* status;
        Presence set;   // the own status before Apply, once logged on
        bool logOn;
        QString first, second;
    } rows[] = {
        {"never logged on", AVAIL, false, "kept", "refused"},
        {"AWAY", AWAY, true, "refused", "sent"},
        {"DND", DND, true, "refused", "sent"},
        {"AVAIL", AVAIL, true, "sent", "sent"},
        {"OFFLINE after logging on", OFFLINE, true, "refused", "refused"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.status);
        // Logs on at the first row that needs it and is skipped afterwards.
        if (r.logOn && !engine->session().IsLoggedOn) startAndLogOn();
        if (r.logOn) {
            // The server is given an empty answer to STATE before the status changes. The loop
            // then waits until the link reports the new status, as Apply must not be pressed while
            // the old one still holds.
            server.answer("STATE", "");
            engine->ZorSocketSend().setMyStatus(r.set);
            ASSERT_TRUE(platform::DoEventsUntil([&] { return engine->ZorSocketSend().MyStatus() == r.set; }, 3000));
        }
        // Both copies of the nickname are noted, the stored one and the engine's own, since a
        // refusal must leave both untouched.
        const QString nickBefore = setting("NickName"), engineNickBefore = engine->settings().NickName;
        // Takes the first word of the row's label, so "OFFLINE after logging on" gives
        // "alice-OFFLINE". A different name in each row keeps a value saved by an earlier row from
        // passing as this row's.
        const QString nick = "alice-" + QString(r.status).section(' ', 0, 0);
        ZorXQEN::PrefForm& f = openPrefs();
        f.NickNameBox->setFocus();
        f.NickNameBox->selectAll();
        // Typed key by key over the selected text, so the window sees an edit as a member would
        // make it, which setting the text from code would not imitate fully.
        QTest::keyClicks(f.NickNameBox, nick);
        // Both records are emptied after the window is open, leaving just what pressing OK causes.
        windows.shown.clear();
        server.clearReceived();
        f.OKBtn_Click();
        const QString expected = thisEdition(r.first, r.second);
        if (expected == u"refused") {
            // The whole list is compared: one message with exactly this text and nothing else. The
            // window also has to stay open, so that the member's typing is not lost.
            EXPECT_EQ(windows.shown, QStringList{refusal});
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(setting("NickName"), nickBefore);
            EXPECT_EQ(engine->settings().NickName, engineNickBefore);
            continue;
        }
        EXPECT_TRUE(windows.shown.filter("Cannot Change Profile").isEmpty());
        // Holds for "kept" as well as "sent"; in both the new name is stored. They differ in
        // whether a PROFILEUPDATE line goes to the server.
        EXPECT_EQ(setting("NickName"), nick);
        if (expected == u"sent") {
            ASSERT_TRUE(server.waitForLine("PROFILEUPDATE"));
            // The bars around the name make sure that it fills a whole field of the line and is
            // not merely part of another.
            EXPECT_TRUE(server.linesOf("PROFILEUPDATE").value(0).contains("|" + nick + "|"));
        } else {
            EXPECT_TRUE(server.linesOf("PROFILEUPDATE").isEmpty());
        }
    }
}

// Restoring contacts logs on a second time. The first edition keeps Krellspin in that log-on, the
// second leaves it out although the engine has it turned on.
TEST_F(ProfileChangeEditionTest, RestoreContactsLogsOnWithKrellspinAsTheEditionSays) {
    engine->setHasKrellspin(true);
    startAndLogOn();
    // Drops the line of the first log-on, so the LOGON examined below is the one caused by the
    // button. The answer is then set before the click, ready for the new log-on.
    server.clearReceived();
    server.answer("LOGON", "LOGON|OK|Welcome|||\n");
    openPrefs().Command6_Click();
    ASSERT_TRUE(server.waitForLine("LOGON"));
    // The whole line is compared with the one expected without Krellspin. A difference anywhere
    // else would also count as "with", which is why the line itself is printed on failure.
    const bool withoutKrellspin = server.linesOf("LOGON").value(0) == logOnLine("alice@x.test", "pw", 0);
    EXPECT_EQ(withoutKrellspin, thisEdition(false, true)) << server.linesOf("LOGON").value(0).toStdString();
}

// Contacts, messages, the tray, and the features the edition does not have.

namespace {
// Counts the requests to put a window in front of the others: each raise tells the window of its new place.
class RaiseCounter : public QObject {
public:
    // Watches the widget from outside through an event filter, so the engine needs no counting
    // code of its own. Qt drops the filter when this object is destroyed.
    explicit RaiseCounter(QWidget* w) { w->installEventFilter(this); }
    int raised = 0;

protected:
    // Returning false lets the event travel on to the widget; the counter looks and does not
    // interfere.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange) ++raised;
        return false;
    }
};
}  // namespace

// Adds a combined view of what was recorded. seen() puts the host's events before the windows, so
// its order says nothing about which of the two happened first.
class EditionContactsTest : public ArrivalsFixture {
protected:
    // What the host and the member see after something arrives: the host's events, then the windows opened.
    QStringList seen() const { return events->events + windows.shown; }
    // Empties both lists that seen() joins. Clearing just one would leave old entries in the next
    // comparison.
    void clearSeen() {
        events->events.clear();
        windows.shown.clear();
    }
};

// The second edition treats one exact word as a request for the authorisation window and passes
// anything else to the host. The name shown is the list's own for a contact ("bobby", not the
// "Bob" that was sent), the sent nick for a stranger, and the address if there is no nick.
TEST_F(EditionContactsTest, APeersRequestToBeShownTheAuthorisationWindow) {
    const QString bob = rec("AVAIL", "bob@x.test", "bobby"), ignored = rec("AVAIL", "bob@x.test", "bobby", "True");
    const struct {
        // The cases mark the limits of the match: the first string decides even when more follow,
        // while another case, a trailing blank or an empty list is no match. An ignored contact's
        // request vanishes without reaching the host either.
        const char* what;
        QString record;
        bool windowBusy;
        QString from, nick;
        QStringList strings;
        QStringList first, second;
        int queued;   // on the sender's row, in the second edition
    } cases[] = {
        {"the word from a contact", bob, false, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {"AuthReqForm(2,bobby,bob@x.test,)"}, 0},
        {"the word from a stranger, with a nick", bob, false, "carol@x.test", "Caro", {"KESTO", "x"},
         {"RcvdZorStrings(carol@x.test,Caro,[KESTO,x])"}, {"AuthReqForm(2,Caro,carol@x.test,)"}, 0},
        {"the word from a stranger, without a nick", bob, false, "carol@x.test", "", {"KESTO"},
         {"RcvdZorStrings(carol@x.test,,[KESTO])"}, {"AuthReqForm(2,carol@x.test,carol@x.test,)"}, 0},
        {"the word in other case", bob, false, "bob@x.test", "Bob", {"Kesto"},
         {"RcvdZorStrings(bob@x.test,Bob,[Kesto])"}, {"RcvdZorStrings(bob@x.test,Bob,[Kesto])"}, 0},
        {"the word with a trailing blank", bob, false, "bob@x.test", "Bob", {"KESTO "},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO ])"}, {"RcvdZorStrings(bob@x.test,Bob,[KESTO ])"}, 0},
        {"no strings at all", bob, false, "bob@x.test", "Bob", {},
         {"RcvdZorStrings(bob@x.test,Bob,[])"}, {"RcvdZorStrings(bob@x.test,Bob,[])"}, 0},
        {"an ignored contact", ignored, false, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {}, 0},
        {"while the window shows another request", bob, true, "bob@x.test", "Bob", {"KESTO"},
         {"RcvdZorStrings(bob@x.test,Bob,[KESTO])"}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setList({c.record});
        windows.closeStandIn(ZorXQENWindows::Kind::AuthReqForm);
        if (c.windowBusy) windows.openStandIn(ZorXQENWindows::Kind::AuthReqForm);
        clearSeen();
        // Called as the link would call it, with the sender's address, nick and strings.
        engine->ZorReceiver_RcvdZorStrings(c.from, c.nick, c.strings);
        EXPECT_EQ(seen(), thisEdition(c.first, c.second));
        // A request that finds the window busy is not lost but waits on the sender's row.
        EXPECT_EQ(queue(0).size(), thisEdition(0, c.queued));
        EXPECT_FALSE(engine->isVisible());   // the host stays hidden
    }
    // The request that waited shows when the member takes it from the row.
    if (!modZorSock::SecondEdition()) return;
    // The busy case is the last in the table, so its request is still waiting here. With the
    // window free again, the double-click takes it off the row and shows it under the same name as
    // a direct request.
    windows.closeStandIn(ZorXQENWindows::Kind::AuthReqForm);
    clearSeen();
    engine->BuddyStat_DblClick(0);
    EXPECT_EQ(seen(), QStringList{"AuthReqForm(2,bobby,bob@x.test,)"});
    EXPECT_TRUE(queue(0).isEmpty());
}

// Both editions post the text into the open conversation. The second tells the host in addition,
// whereas the first keeps quiet about it.
TEST_F(EditionContactsTest, AMessageIntoAnOpenConversationIsToldToTheHost) {
    engine->setUseMultiSendWindow(true);
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    // Opens the conversation that the message is to land in; without it there would be no window
    // to post to. The record is cleared afterwards, as the opening itself is recorded.
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    clearSeen();
    engine->ZorReceiver_RcvdMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"7/04/2026", u"3:07 p", u"hi", u"",
                                             u"bobby");
    const QStringList posted{"PostToMsgForm(1,hi,bobby)"};
    const QStringList told{"RcvdMessageFromBuddy(bob@x.test,Bob,Smith,7/04/2026,3:07 p,hi,,bobby)"};
    EXPECT_EQ(windows.shown, posted);
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy"), thisEdition(QStringList(), told));
}

TEST_F(EditionContactsTest, AContactsMessageShownAtOnceWithoutConversations) {
    engine->setUseMultiSendWindow(false);
    windows.shown.clear();
    engine->ShowPendingItem(PendingItem::Make({"BUDDYMSG", "bob@x.test", "Bob", "Smith", "d", "t", "hi", "", ""}));
    // The pattern is anchored because "IncomingMsgForm(" contains "MsgForm(" too. Without the
    // anchor the first edition's window would be counted on this line as well.
    EXPECT_EQ(windows.shown.filter(QRegularExpression("^MsgForm\\(")).size(), thisEdition(0, 1));
    EXPECT_EQ(windows.shown.filter("IncomingMsgForm").size(), thisEdition(1, 0));
}

// The contact's record carries the same pager address as the message. The first edition tells the
// host and queues the item on the row, the second drops it, and neither plays a sound.
TEST_F(EditionContactsTest, AContactsWirelessMessage) {
    setList({rec("AVAIL", "bob@x.test", "bobby", "False", "555@pager.test")});
    engine->setHasWirelessDelivery(true);
    clearSeen();
    engine->ZorReceiver_RcvdWirelessMessageFromBuddy(u"bob@x.test", u"Bob", u"Smith", u"d", u"t", u"yo",
                                                     u"555@pager.test", u"bobby", u"555@pager.test");
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy").size(), thisEdition(1, 0));
    EXPECT_EQ(queue(0).size(), thisEdition(1, 0));
    EXPECT_EQ(played.size(), 0);
}

TEST_F(EditionContactsTest, TheTraysDoubleClickAndTheHostsPlace) {
    // Attached before the engine is first shown. That showing may count too, which is why the
    // counter is set to zero before each measured double-click.
    RaiseCounter host(engine.get());
    QWidget other;
    other.show();
    // Another window takes the activation first; the engine is then shown over it.
    other.activateWindow();
    // Visible and in front: only the first edition asks for the front again.
    engine->show();
    host.raised = 0;
    engine->TrayDblClick();
    EXPECT_EQ(host.raised, thisEdition(1, 0));
    // Minimised with nothing waiting: both restore it; only the first edition puts it in front.
    engine->showMinimized();
    // Reset after minimising, so that only the double-click is measured. The first edition causes
    // two changes of place while the window is restored, the second none, though both end with it
    // visible and no longer minimised.
    host.raised = 0;
    engine->TrayDblClick();
    EXPECT_FALSE(engine->isMinimized());
    EXPECT_TRUE(engine->isVisible());
    EXPECT_EQ(host.raised, thisEdition(2, 0));
}

// The first contact has a pager address and the second has none. The settings that ask for the
// picture are on in both editions, so its absence is due to the edition.
TEST_F(EditionContactsTest, PhoneAndPagerPicturesOnTheRows) {
    engine->settings().ShowWirelessIcons = true;
    engine->setHasWirelessDelivery(true);
    engine->setHasZorVoiceIncluded(true);
    setList({rec("AVAIL", "bob@x.test", "bobby", "False", "555@pager.test"), rec("AVAIL", "carol@x.test", "caro")});
    EXPECT_EQ(!engine->imgPhone[0]->isHidden(), thisEdition(true, false));
    // Copies of a pixmap share their cache key, so comparing keys tells whether the row shows this
    // very picture without comparing pixels.
    const qint64 pager = engine->imgPager.cacheKey();
    EXPECT_EQ(engine->imgPhone[0]->pixmap().cacheKey() == pager, thisEdition(true, false));
    // Setting the icon and sorting the rows both redraw a row. The same two checks are repeated to
    // show that neither swaps, hides or brings back the picture.
    engine->SetBuddyIcon("AVAIL", "bob@x.test");
    engine->SortBuddyGroups();
    EXPECT_EQ(engine->imgPhone[0]->pixmap().cacheKey() == pager, thisEdition(true, false));
    EXPECT_EQ(!engine->imgPhone[0]->isHidden(), thisEdition(true, false));
    // The double-click on the phone picture opens the wireless window only where it can be the pager's.
    engine->imgPhone[0]->setPixmap(engine->imgPager);
    windows.shown.clear();
    // The row has been given the pager picture by force, so the second edition ignores the
    // double-click even with the right picture in place.
    engine->imgPhone_DblClick(0);
    EXPECT_EQ(windows.shown.filter("MsgForm").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, WhatTheHostHearsOfAContactComingOnline) {
    setList({rec("OFFLINE", "bob@x.test", "bobby")});
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
    const QStringList online{"BuddyStatusChanged(bob@x.test,bobby,3,0)"};
    // The first edition raises two events for one change, the second just BuddyStatusChanged. The
    // pattern picks out these two, so that other events do not disturb the count.
    EXPECT_EQ(events->events.filter(QRegularExpression("^(BuddyStatusChanged|OnlineBuddyInformation)\\(")).size(),
              thisEdition(2, 1));
    EXPECT_EQ(events->eventsNamed("BuddyStatusChanged"), online);
    events->events.clear();
    // Handed to the receiver directly as a complete line. The first edition passes it to the host,
    // the second keeps it to itself.
    engine->ZorReceiver_RcvdBuddyInfo("BUDDYINFO|bob@x.test|Bobby|Bob|Smith|10.1.1.1|Dev|8|4000|4001|1|12|2.1|App|"
                                      "Dev|16|17|18|19|20|21|22|555@pager.test|");
    EXPECT_EQ(events->eventsNamed("RcvdBuddyInfo").size(), thisEdition(1, 0));
}

TEST_F(EditionContactsTest, TheRenamePromptsPlace) {
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Not the exact middle: half the screen's width less 200 twips, and half its height plus 200
    // twips, both turned into pixels.
    const QPoint centred(screen.width() / 2 - platform::twips(200), screen.height() / 2 + platform::twips(200));
    // Looks for the prompt among the open top-level windows and returns null if there is none. It
    // relies on RenameBuddy returning while the prompt is still open.
    const auto openBox = []() -> QInputDialog* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) return box;
        return nullptr;
    };
    engine->show();
    // Tried with the host at a place of its own and maximised, because a place derived from the
    // host would change between the two. The second edition's must be the same in both.
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at a place of its own");
        if (maximised) engine->showMaximized();
        else engine->move(40, 30);
        // RenameBuddy works on the contact that the menu was opened for, so these two are set as
        // the menu would have left them.
        engine->contacts().MenuBuddyIndex = 0;
        engine->contacts().MenuBuddyEmail = "bob@x.test";
        engine->RenameBuddy();
        QInputDialog* box = openBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->labelText(), "Enter New Name For bobby");
        EXPECT_EQ(box->pos() == centred, thisEdition(false, true)) << box->pos().x() << "," << box->pos().y();
        box->reject();
        // Deleted at once, so that the next round cannot find this prompt instead of its own.
        delete box;
    }
}

// Pressing a row in the first edition marks a drag as pending and starts the hold timer; in the
// second neither happens, even with the drop target switched on.
TEST_F(EditionContactsTest, ARowPressedNeverStartsADragWhereThereIsNone) {
    engine->setUseBuddyDropTarget(true);
    setList({rec("AVAIL", "bob@x.test", "bobby")});
    engine->Buddy_MouseDown(0, 1, 0, 0, 0);
    EXPECT_EQ(engine->DragPending, thisEdition(true, false));
    EXPECT_EQ(engine->tmrDragHold.isActive(), thisEdition(true, false));
    // The handler is called without a dragged source, which it has to bear in both editions. The
    // first tells the host of the drop.
    engine->imgDrop_DragDrop(nullptr, 0, 0);
    EXPECT_EQ(events->eventsNamed("BuddyWasDropped").size(), thisEdition(1, 0));
}

// In the first edition the picture gives way to the anonymous line and returns when the line
// empties. The second leaves the picture as it finds it.
TEST_F(EditionContactsTest, TheAnonymousLineAndTheDropTarget) {
    engine->setUseBuddyDropTarget(true);
    // Shown by hand so that both editions begin alike. It is hidden by hand again before the line
    // is emptied, which makes any return of the picture visible.
    engine->imgDrop->show();
    engine->QueueAnonItem(PendingItem::Make({"BUDDYMSG", "carol@x.test", "", "", "d", "t", "hi", "", "caro"}),
                          "carol@x.test");
    EXPECT_EQ(engine->imgDrop->isHidden(), thisEdition(true, false));
    engine->imgDrop->hide();
    engine->ImgAnon_DblClick();
    EXPECT_TRUE(engine->contacts().AnonQueue.isEmpty());
    EXPECT_EQ(engine->imgDrop->isHidden(), thisEdition(false, true));
}

// The member is registered with an accepted password but not logged on, and searching for others
// is off. The first edition answers with a message, the second opens the window for adding a
// person.
TEST_F(EditionContactsTest, TheAddButtonWhileOffline) {
    store().save("ZorXKLD", "Settings", "Registered", "True");
    engine->LoadRegistration();
    engine->session().PasswordAccepted = true;
    engine->setAllowAddBuddys(true);
    engine->setAllowSearchOtherUsers(false);
    windows.shown.clear();
    engine->btnAdd_Click();
    EXPECT_EQ(windows.shown.filter("MsgBox").size(), thisEdition(1, 0));
    EXPECT_EQ(windows.shown.filter("AddPersonForm").size(), thisEdition(0, 1));
}

// The first edition takes the port from the property, here 80, whatever is stored. The second
// takes the stored text if it is a plain number from 1 to 65535 and otherwise falls back to 1957.
TEST_F(EditionContactsTest, TheAllUsersPagesPort) {
    store().save("ZorXKLD", "Settings", "GLOBAL_ZORVANUDP", ServerList::Make("GLOBAL_ZORVANUDP", {{"10.1.2.3", 4000}}));
    store().save("ZorXKLD", "Settings", "Email Address", "alice@x.test");
    engine->setZorXServerHTTPPort("80");
    const struct {
        const char* stored;
        const char* secondPort;
    } cases[] = {
        {"8080", "8080"}, {"", "1957"}, {"80@evil.example", "1957"}, {"0", "1957"}, {"65536", "1957"},
        {"65535", "65535"}, {" 80", "1957"}, {"123456", "1957"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store().save("ZorXKLD", "Settings", "MPLaunchChan", c.stored);
        EXPECT_EQ(engine->AllUsersPageURL(), "http://10.1.2.3:" + thisEdition(QString("80"), QString(c.secondPort)) +
                                                 "/users.htm&EmailAddress=alice@x.test");
    }
}

// Calls the handlers directly, past the controls and link messages that would normally lead to
// them. For the second edition the complete record is compared, for the first it is enough that
// the expected entry is among it.
TEST_F(EditionContactsTest, TheHandlersOfTheRemovedFeatures) {
    ZorEngine& e = *engine;
    const struct {
        const char* what;
        std::function<void()> act;
        const char* first;    // what the first edition shows of it
        QStringList second;   // all the second edition shows
    } cases[] = {
        {"a chat invitation from the dialogs",
         [&] { e.RaiseEventUserWantsToIssueChatInvitation("bobby", "bob@x.test"); },
         "UserWantsToIssueChatInvitation(bobby,bob@x.test)", {}},
        {"a voice call from the dialogs", [&] { e.RaiseEventUserWantsToPlaceVoiceCall("bobby", "bob@x.test"); },
         "UserWantsToPlaceVoiceCall(bobby,bob@x.test)", {}},
        {"the link's release request", [&] { e.ZorReceiver_RcvdReleaseMe(7); }, "RcvdReleaseMe(7)", {}},
        {"the remind-me picture", [&] { e.imgRemindMe_Click(); }, "frmRemindMe", {}},
        {"an other network's log-on", [&] { e.ZorReceiver_LoggedInOtherNet("ICQ", false); },
         "RcvdLoginResultsOtherNet(ICQ,False)",
         {"PropertyChanged(HasShownTrayMsgForm)", "TrayMsgForm(Unable to log-in to ICQ Network)"}},
        {"the advertisement's timer", [&] {
             // The timer is started by hand, so that it runs in both editions, and the clock is
             // moved on by exactly its interval. In the second edition it then fires without any
             // effect.
             e.tmrLoadNimbaraADURL.start(3000);
             platform::clock().advance(3000);
         },
         "DownloadNimbaraAdURLNow(", {}},
        {"15 s after the control is made", [&] { platform::clock().advance(15000); }, "frmEmailSig(", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a later case would see the entries of the one before, and the second
        // edition's exact comparison would fail.
        clearSeen();
        c.act();
        if (modZorSock::SecondEdition()) EXPECT_EQ(seen(), c.second);
        else EXPECT_FALSE(seen().filter(c.first).isEmpty()) << seen().join('\n').toStdString();
    }
    // Both timers have to be at rest in either edition once the clock has passed their times, so
    // neither is left repeating.
    EXPECT_FALSE(e.tmrLoadNimbaraADURL.isActive());
    EXPECT_FALSE(e.tmrShowEmailSigForm.isActive());

    // Mail found with the indicator asked for: the host hears of it either way; only the first edition shows
    // the flag and makes it blink.
    e.setUseEmailIndicatorIcon(true);
    clearSeen();
    // Imitates a mail check in order: the command STAT goes out, then the server's reply comes in.
    // In a POP3 reply to STAT the numbers are the count of messages and their size, so this one
    // reports 2 messages of 300 octets in total.
    e.ZorReceiver_CheckEmailOutCome("SENT ->", "STAT", "", "");
    e.ZorReceiver_CheckEmailOutCome("Email Server Responds", "+OK 2 300", "", "");
    EXPECT_EQ(events->eventsNamed("YouveGotMail").size(), 1);
    EXPECT_EQ(!e.imgEmailFlag->isHidden(), thisEdition(true, false));
    EXPECT_EQ(e.tmrMailFlash.isActive(), thisEdition(true, false));
}

// The features the second edition does not have, as the server and peers reach them: in the first edition each
// reaches the host or a window; in the second nothing at all happens, and messages still arrive.
class EditionRemovedFeaturesTest : public MessageTest {};

// Feeds lines into the link at the point where received data enters, so parsing is tested along
// with the handlers. Wireless delivery is turned on in both editions, to show that the second
// ignores these lines even then.
TEST_F(EditionRemovedFeaturesTest, WhatArrivesForThemLeavesNoTrace) {
    logOnWithBob();
    engine->setHasWirelessDelivery(true);
    // The link's window is there once logOnWithBob() has run; the pointer is dereferenced without
    // a check, so the log-on has to come first.
    frmZorSock& link = *ZorSockLink::instance().window();
    // The source goes along with the line and tells the link whether it came from the server over
    // TCP or from a peer over UDP. Lines of the table carry the one they would arrive by.
    const LineSource fromServer{LineSource::ServerTCP, "127.0.0.1", server.tcpPort(), -1};
    const LineSource fromBob{LineSource::PeerUDP, "127.0.0.1", 5000, -1};
    const struct {
        const char* what;
        QString line;
        LineSource source;
        const char* first;   // what the first edition shows of it
    } cases[] = {
        {"chat invitation", "CHATINVITE|bob@x.test|bobby|4001|127.0.0.1|||", fromServer, "RcvdChatInvite("},
        {"voice chat invitation", "VCHATINVITE|bobby|bob@x.test|127.0.0.1|to|5000|5002|hn|he|||", fromBob,
         "RcvdVoiceChatInvite("},
        {"call", "CALL|REQ|bob@x.test|Bob|Smith|bobby|127.0.0.1|x|d|t|||", fromBob, "RcvdCallInfo("},
        {"call state", "CALLSTATE|bob@x.test|1|||", fromBob, "RcvdCallState("},
        {"wireless message", "BUDDYMSGWLS|yo|bob@x.test|Bob|Smith|127.0.0.1|1|d|t|555@pager.test|alice@x.test|bobby|||",
         fromServer, "RcvdMessageFromBuddy("},
        {"a peer's file offer", "FTP_PUT|bobby|bob@x.test|127.0.0.1|10|1|c.txt|||", fromBob, "RcvFTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All four records are emptied for each line: host events, windows, and what the server
        // and the peer have received.
        events->events.clear();
        windows.shown.clear();
        server.clearReceived();
        peer.clearReceived();
        link.DoTheDataIn(c.line, c.source);
        // Lets pending events run, so that an answer sent a moment later would still be noticed.
        platform::DoEvents();
        const QStringList seen = events->events + windows.shown;
        if (modZorSock::SecondEdition()) {
            EXPECT_EQ(seen, QStringList());
            // Silence towards the sender counts too: the second edition sends no refusal or
            // acknowledgement to the server or the peer.
            EXPECT_TRUE(server.received().isEmpty());
            EXPECT_TRUE(peer.received().isEmpty());
        } else {
            EXPECT_FALSE(seen.filter(c.first).isEmpty()) << seen.join('\n').toStdString();
        }
    }
    events->events.clear();
    // An ordinary message after all these lines shows that ignoring them has not upset the link.
    // Its fields reach the host in another order than they have in the line, with the text after
    // the date and time.
    link.DoTheDataIn("BUDDYMSG|still here|bob@x.test|Bob|Smith|127.0.0.1|1|d|t||alice@x.test|bobby|||", fromServer);
    EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy"),
              QStringList{"RcvdMessageFromBuddy(bob@x.test,Bob,Smith,d,t,still here,,bobby)"});
}

// The same rule as for a message handed to the engine directly, here all the way from the server's
// line.
TEST_F(EditionRemovedFeaturesTest, MessagesFromTheServerIntoAnOpenConversation) {
    logOnWithBob();
    engine->setUseMultiSendWindow(true);
    engine->ShowSendMessageForm("bob@x.test", "bobby", "");
    frmZorSock& link = *ZorSockLink::instance().window();
    const LineSource fromServer{LineSource::ServerTCP, "127.0.0.1", server.tcpPort(), -1};
    // Sent twice, so that the second message also finds the conversation open and goes to window
    // 1, with the host told anew in the second edition.
    for (const QString text : {"one", "two"}) {
        SCOPED_TRACE(text.toStdString());
        events->events.clear();
        windows.shown.clear();
        link.DoTheDataIn("BUDDYMSG|" + text + "|bob@x.test|Bob|Smith|127.0.0.1|1|d|t||alice@x.test|bobby|||",
                         fromServer);
        EXPECT_EQ(windows.shown, QStringList{"PostToMsgForm(1," + text + ",bobby)"});
        EXPECT_EQ(events->eventsNamed("RcvdMessageFromBuddy").size(), thisEdition(0, 1));
    }
}

// Checks the word as it arrives in a peer's line. The host hears of it in the first edition alone;
// the second opens the authorisation window under "Bob Smith", although the line itself says
// "bobby".
TEST_F(EditionRemovedFeaturesTest, AKestoLineFromAPeer) {
    logOnWithBob();
    frmZorSock& link = *ZorSockLink::instance().window();
    events->events.clear();
    windows.shown.clear();
    link.DoTheDataIn("ZORSTRING|bob@x.test|bobby|KESTO|||", {LineSource::PeerUDP, "127.0.0.1", 5000, -1});
    EXPECT_EQ(events->eventsNamed("RcvdZorStrings").size(), thisEdition(1, 0));
    const QStringList shown{"AuthReqForm(2,Bob Smith,bob@x.test,)"};
    EXPECT_EQ(windows.shown.filter("AuthReqForm"), thisEdition(QStringList(), shown));
}
