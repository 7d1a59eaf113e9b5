// The design-time properties a host keeps for the engine.
#include <gtest/gtest.h>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "EditionSkip.h"
#include "Module1.h"
#include "PropertyBag.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

// A write whose value equals its default leaves no entry, so a later read falls back on the
// default it is given itself: "AppName" written as "x" with default "x" reads back as "dflt".
TEST(PropertyBag, NamesIgnoreLetterCaseAndDefaultsAreNotStored) {
    PropertyBag bag;
    bag.WriteProperty("BackColor", "255", "0");
    bag.WriteProperty("AppName", "x", "x");
    EXPECT_EQ(bag.ReadProperty("backcolor", "0"), "255");
    EXPECT_FALSE(bag.contains("AppName"));
    EXPECT_EQ(bag.ReadProperty("APPNAME", "dflt"), "dflt");
    bag.WriteProperty("BACKCOLOR", "0", "0");   // the default again: nothing stored
    // Going back to the default has to remove the earlier "255", although it was written under
    // another letter case; a leftover entry would bring the old colour back at the next read.
    EXPECT_FALSE(bag.contains("BackColor"));
    EXPECT_TRUE(bag.entries().isEmpty());
}

// A property stays out of the bag while its initial value equals the default it is written
// against. If the two ever disagree for a property, its key turns up here as an extra entry.
TEST(EngineProperties, ANewControlWritesNothingButItsSounds) {
    ZorEngine engine;
    engine.UserControl_InitProperties();
    PropertyBag bag;
    engine.UserControl_WriteProperties(bag);
    QStringList keys;
    for (const auto& e : bag.entries()) keys << e.first;
    // Sorted so that the comparison does not depend on the order in which the bag keeps its
    // entries.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"DefaultLogonSoundFile", "DefaultPopUpMessageSoundFile"}));
    // Just the end of the path is compared, so the folder in front of it does not matter.
    EXPECT_TRUE(bag.ReadProperty("DefaultPopUpMessageSoundFile").endsWith("/media/notify.wav"));
    EXPECT_TRUE(bag.ReadProperty("DefaultLogonSoundFile").endsWith("/media/chimes.wav"));
}

TEST(EngineProperties, PersistedNamesAndDefaults) {
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition has its own defaults and keys (EditionTest)";
    const auto names = ZorEngine::PersistedNames();
    // 92 properties; the own status, address, nickname and IP address are not persisted.
    EXPECT_EQ(names.size(), 88);
    // Compares the keys exactly, unlike the bag, so a change of spelling in the table is noticed.
    // "<missing>" keeps an absent key apart from one whose default is empty.
    auto def = [&](const QString& key) {
        for (const auto& n : names)
            if (n.key == key) return n.defaultValue;
        return QString("<missing>");
    };
    EXPECT_EQ(def("BuddyOfflineForeColor"), "255");
    EXPECT_EQ(def("BroadCastsEnabled"), "True");
    // The top bit is set, so the value does not fit a signed 32-bit number; it is kept as the
    // unsigned decimal 2147483663.
    EXPECT_EQ(def("BackColor"), QString::number(0x8000000Fu));
    EXPECT_EQ(def("Caption"), "C O N T A C T S");
    EXPECT_EQ(def("SoundFile"), "0");
    EXPECT_EQ(def("HostNTCPPorts"), "1");
    EXPECT_EQ(def("ZorXServerHTTPPort"), "1957");
    EXPECT_EQ(def("LastIncomingSenderName"), "a Buddy");
    EXPECT_EQ(def("MyParentAppName"), "Zorvan");
    EXPECT_EQ(def("HostTCPPortNumber"), "0");
    EXPECT_EQ(def("MyStatus"), "<missing>");
    EXPECT_EQ(def("BuddyOffLineForeColor"), "<missing>");   // kept under its own spelling only
}

// The second engine gets nothing but the bag, so each value has to survive being turned into text
// and back. Colours, texts, switches, a font, a fraction, a port number and picture names are all
// tried.
TEST(EngineProperties, EveryKindSurvivesTheRoundTrip) {
    ZorEngine first;
    first.setBackColor(0x123456);
    first.setCaption("My List");
    first.setBordersVisible(false);
    first.setSoundFile("ring.wav");
    first.setAppName("App");
    first.setDeveloperName("Dev");
    // With the top bit set this must travel as 2147483666; written as a negative number it would
    // not match the check on the bag below.
    first.setBuddyOffLineForeColor(0x80000012);
    first.setCaptionFont(QFont("DejaVu Sans", 11, QFont::Bold, true));
    // 1600.5 is exact in binary, so a difference after reading can come only from the text form,
    // such as a lost fraction.
    first.setAddlClearance(1600.5f);
    first.setHostTCPPortNumber(1961);
    first.setBroadcastsEnabled(false);
    first.setShowControlButtons(false);
    first.setIconOnline("/pictures/online.png");
    first.setIconMsg("msg.png");
    first.setDefaultLogonSoundFile("/s/chimes.wav");
    PropertyBag bag;
    first.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("broadcastsenabled"), "False");
    EXPECT_EQ(bag.ReadProperty("BuddyOfflineForeColor"), QString::number(0x80000012u));

    ZorEngine second;
    second.UserControl_ReadProperties(bag);
    EXPECT_EQ(second.BackColor(), 0x123456u);
    EXPECT_EQ(second.Caption(), "My List");
    EXPECT_FALSE(second.BordersVisible());
    EXPECT_EQ(second.SoundFile(), "ring.wav");
    EXPECT_EQ(second.AppName(), "App");
    EXPECT_EQ(second.DeveloperName(), "Dev");
    // The session keeps its own copy of the name, so reading the bag has to reach that as well as
    // the property.
    EXPECT_EQ(second.session().DeveloperName, "Dev");
    EXPECT_EQ(second.BuddyOffLineForeColor(), 0x80000012u);
    EXPECT_EQ(second.CaptionFont().family(), "DejaVu Sans");
    EXPECT_EQ(second.CaptionFont().pointSize(), 11);
    EXPECT_TRUE(second.CaptionFont().bold());
    EXPECT_TRUE(second.CaptionFont().italic());
    EXPECT_FLOAT_EQ(second.AddlClearance(), 1600.5f);
    EXPECT_EQ(second.HostTCPPortNumber(), 1961);
    EXPECT_FALSE(second.BroadcastsEnabled());
    EXPECT_FALSE(second.ShowControlButtons());
    EXPECT_EQ(second.IconOnline(), "/pictures/online.png");
    EXPECT_EQ(second.IconMsg(), "msg.png");
    EXPECT_EQ(second.DefaultLogonSoundFile(), "/s/chimes.wav");

    // Writing the restored engine must give the same bag. The equal size rules out additional
    // entries, and the loop finds those that are absent or changed.
    PropertyBag again;
    second.UserControl_WriteProperties(again);
    EXPECT_EQ(again.entries().size(), bag.entries().size());
    for (const auto& [key, value] : bag.entries()) EXPECT_EQ(again.ReadProperty(key), value) << key.toStdString();
}

// The blinking picture's default is the value of another property, not a fixed text: with no entry
// of its own it takes "msg.png" from IconMsg.
TEST(EngineProperties, AHostThatNeverKeptTheBlinkingPictureGetsTheMessagePicture) {
    if (modZorSock::SecondEdition())
        GTEST_SKIP() << "the second edition has its own default for the blinking picture (EditionTest)";
    PropertyBag bag;
    bag.WriteProperty("IconMsg", "msg.png");
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.IconMsgBlink(), "msg.png");
}

TEST(EngineProperties, OlderSpellingsOfKeysAreReadWhateverTheirCase) {
    PropertyBag bag;
    // Set as raw entries, so the keys keep this odd letter case. The switches also come in two
    // forms, "False" and "0", and both have to read as off.
    bag.setEntries({{"buddyofflineforecolor", "128"}, {"BROADCASTSENABLED", "False"}, {"showcontrolbuttons", "0"}});
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.BuddyOffLineForeColor(), 128u);
    EXPECT_FALSE(engine.BroadcastsEnabled());
    EXPECT_FALSE(engine.ShowControlButtons());
}

TEST(EngineProperties, SettersTellTheHostExceptTheAddress) {
    ZorEngine engine;
    QSignalSpy spy(&engine, &ZorEngine::PropertyChanged);
    // The address is set between two properties that do tell, so two signals in this order show
    // that it was the address that stayed silent.
    engine.setAppName("x");
    engine.setMyEmailAddress("me@ex.net");
    engine.setIconAway("away.png");
    // Stops the test here if a signal is absent, since spy[1] below would then be out of range.
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toString(), "AppName");
    EXPECT_EQ(spy[1][0].toString(), "IconAway");
}

// The contacts are added before the colours are set, so the new colours have to reach rows that
// exist already. The state is the first field of each record, and "Auth" takes the waiting colour.
TEST(EngineProperties, RowColoursFollowTheStateWordInAnyLetterCase) {
    ZorEngine engine;
    engine.contacts().append("a@x.net", "avail|a@x.net|||||");
    engine.contacts().append("b@x.net", "OFFLINE|b@x.net|||||");
    engine.contacts().append("c@x.net", "Auth|c@x.net|||||");
    // Colours hold red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue, while QColor
    // takes red first.
    engine.setBuddyOnlineForeColor(0x00FF00);
    engine.setBuddyOffLineForeColor(0x0000FF);
    engine.setBuddyWaitingForeColor(0xFF0000);
    auto colour = [&](int i) { return engine.Buddy[i]->foreColor(); };
    EXPECT_EQ(colour(0), QColor(0, 255, 0));
    EXPECT_EQ(colour(1), QColor(255, 0, 0));
    EXPECT_EQ(colour(2), QColor(0, 0, 255));
    // The indicator beside the first row has to take the same colour as that row's text.
    EXPECT_EQ(engine.lblAppInd[0]->foreColor(), QColor(0, 255, 0));
}

// One property feeds two images, and both are loaded from the file as soon as the name is set. The
// property itself goes on returning the path.
TEST(EngineProperties, PicturesGoWhereTheyAreShown) {
    QTemporaryDir dir;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QString file = dir.filePath("dnd.png");
    ASSERT_TRUE(red.save(file));
    ZorEngine engine;
    engine.setIconDND(file);
    EXPECT_FALSE(engine.DNDImage.isNull());
    EXPECT_FALSE(engine.BuddyDNDImage.isNull());
    EXPECT_EQ(engine.IconDND(), file);
    // An empty name has to take the loaded picture away instead of leaving the last one in place.
    engine.setIconDND("");
    EXPECT_TRUE(engine.DNDImage.isNull());
}

// The setter stores the switch at once, as the word "False", with no bag written.
TEST(EngineProperties, UseSysLogoIsKeptInTheSettings) {
    ZorEngine engine;
    engine.setUseSysLogo(false);
    EXPECT_EQ(platform::settings().get("ZorXKLD", "Settings", "UseSysLogo"), "False");
}

TEST(EngineProperties, TheDropPictureShowsOnlyWhenDropsAreTaken) {
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition has a drop picture that never shows (EditionTest)";
    ZorEngine engine;
    // A child of a hidden window does not count as visible. Without this the first check would
    // prove nothing and the second would fail.
    engine.show();
    EXPECT_FALSE(engine.imgDrop->isVisible());
    engine.setUseBuddyDropTarget(true);
    EXPECT_TRUE(engine.imgDrop->isVisible());
}

TEST(EngineProperties, NumbersOutOfRangeInABagKeepTheDefault) {
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition has ports of its own by default (EditionTest)";
    PropertyBag bag;
    // "1e30" is a number too large for an int, "nan" can be parsed as a floating-point value but
    // has no integer value, and "x" is no number. Converting the first two without a range check
    // would be undefined behaviour in C++. The plain "2380" shows that good entries beside them
    // are still read.
    bag.setEntries({{"HostTCPPortNumber", "1e30"}, {"HostUDPPortNumber", "nan"}, {"AddlClearance", "2380"},
                    {"HostNTCPPorts", "x"}});
    ZorEngine engine;
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(engine.HostTCPPortNumber(), 0);
    EXPECT_EQ(engine.HostUDPPortNumber(), 0);
    EXPECT_FLOAT_EQ(engine.AddlClearance(), 2380.f);
    EXPECT_EQ(engine.HostNTCPPorts(), 1);
}

namespace {
// Counts the resize events a control gets: the layout runs on each.
class ResizeCounter : public QObject {
public:
    int count = 0;
    // Returning false passes the event on to the control; true would swallow it and the layout
    // would not run.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) ++count;
        return false;
    }
};
}  // namespace

TEST(EngineProperties, TheButtonRowSwitchLaysTheControlOutAtOnce) {
    ZorEngine engine;
    ResizeCounter counter;
    // Installed after construction, so resizes made by the constructor are not counted. Qt drops a
    // filter object by itself when it is destroyed, and the counter goes before the engine.
    engine.installEventFilter(&counter);
    engine.setShowControlButtons(false);
    // Exactly one: the setter brings about the layout itself, and does not do it twice.
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(engine.ShowControlButtons());

    // Restoring it from the bag does not: the first resize does.
    PropertyBag bag;
    bag.WriteProperty("ShowControlButtons", "False", "True");
    engine.UserControl_ReadProperties(bag);
    EXPECT_EQ(counter.count, 1);
}

TEST(EngineProperties, BorderLinesTakeTheirColoursAndVisibility) {
    ZorEngine engine;
    engine.show();
    // Red for the inner lines and green for the outer ones, with red in the low byte. The indexes
    // below tell which lines of each array belong to which group.
    engine.setBorderColorInner(0x0000FF);
    engine.setBorderColorOuter(0x00FF00);
    // The line's colour is read from the WindowText role of its palette, so the setters have to
    // put it there.
    auto colour = [](QFrame* line) { return line->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(engine.LineCaption[1]), QColor(255, 0, 0));
    EXPECT_EQ(colour(engine.LineVert[6]), QColor(255, 0, 0));
    EXPECT_EQ(colour(engine.LineHoriz[9]), QColor(255, 0, 0));
    EXPECT_EQ(colour(engine.LineCaption[2]), QColor(0, 255, 0));
    EXPECT_EQ(colour(engine.LineVert[10]), QColor(0, 255, 0));
    EXPECT_EQ(colour(engine.LineHoriz[5]), QColor(0, 255, 0));
    engine.setBordersVisible(false);
    EXPECT_FALSE(engine.BordersVisible());
    EXPECT_FALSE(engine.LineHoriz[0]->isVisible());
    engine.setBordersVisible(true);
    EXPECT_TRUE(engine.LineHoriz[0]->isVisible());
    EXPECT_FALSE(engine.LineHoriz[2]->isVisible());   // not one of the system's lines
}

TEST(EngineProperties, TheTrayIconFollowsItsSwitchOnceTheTrayIsThere) {
    ZorEngine engine;
    engine.setUseTrayIcon(true);
    EXPECT_FALSE(engine.Tray().shown);   // no tray window yet
    engine.session().TrayFormLoaded = true;
    // The same value is set a second time on purpose: the setter has to act on it again now that
    // the tray is there, and not return early because nothing changed.
    engine.setUseTrayIcon(true);
    EXPECT_TRUE(engine.Tray().shown);
    engine.setUseTrayIcon(false);
    EXPECT_FALSE(engine.Tray().shown);
}
