#include <QHash>

#include "EditionProfile.h"
#include "EngineFixture.h"
#include "PendingItem.h"
#include "PropertyBag.h"
#include "modZorSock.h"

// Where the two editions of the engine differ: one row each, with what the first edition gives and what the
// second gives. The same rows run in both test programs; each checks its own edition's column.
namespace {
template <typename T>
const T& thisEdition(const T& first, const T& second) {
    return modZorSock::SecondEdition() ? second : first;
}
}  // namespace

TEST(EditionProfileTest, TheProfileIsTheLinksEdition) {
    EXPECT_EQ(&EditionProfile::current(), &thisEdition(EditionProfile::first(), EditionProfile::second()));
    EXPECT_EQ(EditionProfile::current().libraryName, thisEdition(QString("ZorXQEN"), QString("Ombrix")));
}

// The control's face: its persisted properties and their defaults.

namespace {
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

QString bagDefault(const QString& key) {
    for (const auto& n : ZorEngine::PersistedNames())
        if (n.key == key) return n.defaultValue;
    return "<not kept>";
}

QString boolWord(bool b) { return b ? "True" : "False"; }

const QStringList kRemovedPictures = {"IconMain",      "IconChatButton", "IconCallAVAIL",
                                      "IconCallBUSY",  "IconCallDND",    "IconCallRing1",
                                      "IconCallRing2", "IconPager",      "IconMain16"};
}  // namespace

TEST(EditionFaceTest, BagDefaultsAreTheEditionsAndANewControlStartsWithThem) {
    ZorEngine engine;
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
    for (const BagDefaultRow& row : kBagDefaults) {
        SCOPED_TRACE(row.key);
        const QString want = thisEdition(QString(row.first), QString(row.second));
        EXPECT_EQ(bagDefault(row.key), want);
        EXPECT_EQ(initial.value(row.key), want);
    }
    // The maker's home page: an address of the build's, where the first edition has a placeholder.
    EXPECT_EQ(bagDefault("DeveloperHomePage"), engine.DeveloperHomePage());
    EXPECT_EQ(engine.DeveloperHomePage().startsWith("http"), thisEdition(false, true));
    EXPECT_EQ(bagDefault("ProfileKeywordsCaption") == "<not kept>", thisEdition(false, true));
    EXPECT_EQ(ZorEngine::PersistedNames().size(), thisEdition(88, 87));
}

TEST(EditionFaceTest, ABagWithoutThePortsReadsTheEditionsPorts) {
    PropertyBag bag;
    bag.WriteProperty("HostAddress", "10.0.0.5");
    ZorEngine engine;
    engine.setHostTCPPortNumber(2000);
    engine.setHostUDPPortNumber(2001);
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.HostAddress(), "10.0.0.5");
    EXPECT_EQ(engine.HostTCPPortNumber(), thisEdition(0, 1961));
    EXPECT_EQ(engine.HostUDPPortNumber(), thisEdition(0, 1960));

    // A new control has nothing to write for them.
    PropertyBag out;
    ZorEngine().UserControl_WriteProperties(out);
    EXPECT_FALSE(out.contains("HostTCPPortNumber"));
    EXPECT_FALSE(out.contains("HostUDPPortNumber"));
}

TEST(EditionFaceTest, AFirstEditionBagLosesWhatTheSecondDoesNotHaveAtTheNextSave) {
    PropertyBag old;
    old.WriteProperty("ProfileKeywordsCaption", "My keywords");
    for (const QString& key : kRemovedPictures) old.WriteProperty(key, "/pictures/" + key + ".png");
    old.WriteProperty("IconOnline", "/pictures/online.png");
    old.WriteProperty("Caption", "Mine");
    ZorEngine engine;
    engine.UserControl_ReadProperties(old);
    EXPECT_EQ(engine.IconOnline(), "/pictures/online.png");
    EXPECT_EQ(engine.Caption(), "Mine");
    EXPECT_EQ(engine.ProfileKeywordsCaption() == "My keywords", thisEdition(true, false));
    EXPECT_EQ(engine.IconPager(), thisEdition(QString("/pictures/IconPager.png"), QString()));

    PropertyBag saved;
    engine.UserControl_WriteProperties(saved);
    EXPECT_EQ(saved.contains("ProfileKeywordsCaption"), thisEdition(true, false));
    for (const QString& key : kRemovedPictures)
        EXPECT_EQ(saved.contains(key), thisEdition(true, false)) << key.toStdString();
    EXPECT_EQ(saved.ReadProperty("IconOnline"), "/pictures/online.png");
    EXPECT_EQ(saved.ReadProperty("Caption"), "Mine");
}

TEST(EditionFaceTest, AMissingBlinkingPictureIsTheMessagePictureOnlyInTheFirstEdition) {
    PropertyBag bag;
    bag.WriteProperty("IconMsg", "msg.png");
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.IconMsgBlink(), thisEdition(QString("msg.png"), QString()));
    // And what is read is written back the same.
    PropertyBag saved;
    engine.UserControl_WriteProperties(saved);
    ZorEngine again;
    again.UserControl_ReadProperties(saved);
    EXPECT_EQ(again.IconMsgBlink(), engine.IconMsgBlink());
}

// A value that cannot be used leaves that one property as it was; every other value is still read.
TEST(EditionFaceTest, BadValuesInTheBagLeaveTheRestRead) {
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
    ZorEngine fresh;
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.HostAddress(), "10.0.0.5");
    EXPECT_EQ(engine.HostTCPPortNumber(), fresh.HostTCPPortNumber());
    EXPECT_EQ(engine.Caption(), "Mine");
    EXPECT_FLOAT_EQ(engine.AddlClearance(), fresh.AddlClearance());
    EXPECT_EQ(engine.AppName(), "App");
    EXPECT_EQ(engine.HostNTCPPorts(), fresh.HostNTCPPorts());
    EXPECT_EQ(engine.PopUpNotify(), fresh.PopUpNotify());
    EXPECT_EQ(engine.IconOnline(), "/no/such/picture.png");
    EXPECT_TRUE(engine.BuddyOnlineImage.isNull());
    EXPECT_FALSE(engine.AllowAddBuddys());
}

TEST(EditionFaceTest, TheDropTargetSwitchShowsThePictureOnlyInTheFirstEdition) {
    FakeXQENWindows windows;
    ZorEngine engine;
    engine.setWindows(&windows);
    engine.show();
    engine.PlaceTwips(engine.lblAnon, 600, 2500, 1500, 240);
    engine.setUseBuddyDropTarget(true);
    EXPECT_TRUE(engine.UseBuddyDropTarget());
    EXPECT_EQ(engine.imgDrop->isVisible(), thisEdition(true, false));
    if (!modZorSock::SecondEdition()) return;
    const ZorEngine::TwipRect drop = engine.Twips(engine.imgDrop);
    EXPECT_EQ(drop.Top, ZorEngine::ParkedTop);
    EXPECT_EQ(drop.Left, 600 + 1500 - 80);
    // Nor does laying the control out, or the anonymous line emptying, show it.
    engine.SetTwipsSize(2340, 5775);
    EXPECT_FALSE(engine.imgDrop->isVisible());
    EXPECT_EQ(engine.Twips(engine.imgDrop).Top, ZorEngine::ParkedTop);
    engine.QueueAnonItem(PendingItem::Make({"BUDDYMSG", "web visitor", "Ann", "", "d", "t", "m", ""}), "web visitor");
    engine.ImgAnon_DblClick();
    EXPECT_FALSE(engine.imgDrop->isVisible());
}

// Start, registration and log-on.

// Pushed settings, appearance, layout, status and menus.

// Preferences and the other windows.

// Contacts, messages, the tray, and the features the edition does not have.
