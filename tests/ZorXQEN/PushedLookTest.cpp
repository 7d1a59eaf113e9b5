/*
 * Checks how the look a server pushes reaches the control, the settings store and the host. Most
 * tests log on, send a line over the link and wait for the last event it raises; others call the
 * ZorReceiver_ handlers directly to try odd fields. Colours, menu style and the invitation switch
 * are stored under "Appearance", from which SetAppearance restores them in a new engine. Pictures
 * and sounds go from the pushed files' folder to the program folder, using the names kept under
 * "Graphics". Timed steps run on a test clock that moves when a test advances it.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QTemporaryDir>

#include "DebianFtpServer.h"
#include "EditionSkip.h"
#include "EngineFixture.h"
#include "KeepGrab.h"
#include "modZorSock.h"

// Alice logged on with bob on her list; what the server pushes arrives over the real link.
class PushedLookTest : public EngineTest {
protected:
    // The base has to be set up first, since the rest works on the store and clock it prepares.
    // The contact is saved before a test starts the engine, so bob is on the list at logon.
    void SetUp() override {
        EngineTest::SetUp();
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
        registeredAlice();
        save("NBuddys", "1");
        save("Buddy0", "AVAIL|bob@x.test|Bob|Lee|bob|False||True|True|n.wav|False|c.wav|||\n");
    }
    // Sends a line as the server and waits until the engine has raised the event it ends with.
    void push(const QString& line, const QString& lastEvent) {
        // Counted before sending, so that an event of the same name from an earlier push is not
        // taken for the answer to this one.
        const int before = hostEventsNamed(lastEvent).size();
        server.sendTCP(line + "\n");
        // A failed ASSERT leaves just this helper and not the test that called it, so the line is
        // printed to show which push got no answer.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return hostEventsNamed(lastEvent).size() > before; }, 3000))
            << line.toStdString();
    }
    static QString look(const QString& key) { return store().get("ZorXKLD", "Appearance", key); }

    // Numbers come as &H hexadecimal or as plain decimal. After the border switch and the two
    // border colours follow the background &HC0C0C0, then waiting 128, offline 255 and online
    // &HFF0000.
    static inline const QString GenColor =
        "GENCOLOR|Y|&HFFFFFF|&H808080|&HC0C0C0|128|255|&HFF0000|0|Acme Messenger|Y|Arial|N|10.7|N|||";
    // The "0" near the end is element 13, counting the command word as the first; it forbids
    // adding contacts.
    static inline const QString GenProps = "GENPROPS|2|TRUE|FALSE|TRUE|TRUE|FALSE|FALSE|FALSE||FALSE|FALSE|0|||";
};

TEST_F(PushedLookTest, ColouringIsAppliedStoredAndTold) {
    startAndLogOn();
    engine->SetTwipsSize(3600, 6000);
    push(GenColor, "RcvdColoring");
    // The host gets the background as a decimal number, 0xC0C0C0 being 12632256, and the font name
    // in capitals although it was sent as "Arial".
    EXPECT_EQ(hostEventsNamed("RcvdColoring").last(), "RcvdColoring(12632256,0,ARIAL)");
    EXPECT_EQ(engine->BackColor(), 0xC0C0C0u);
    EXPECT_EQ(engine->BuddyOnlineForeColor(), 0xFF0000u);
    EXPECT_EQ(engine->BuddyOffLineForeColor(), 255u);
    EXPECT_EQ(engine->BuddyWaitingForeColor(), 128u);
    EXPECT_EQ(engine->Caption(), "Acme Messenger");
    const QFont font = engine->CaptionFont();
    EXPECT_EQ(font.family(), "ARIAL");
    // The fraction is cut off and not rounded: 10.7 gives 10 points, while the store keeps "10.7"
    // as it was sent.
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(look("BackColor"), "&HC0C0C0");
    EXPECT_EQ(look("CaptionFont"), "ARIAL");
    EXPECT_EQ(look("CaptionSize"), "10.7");
    EXPECT_EQ(look("CaptionBoldYN"), "Y");
    EXPECT_EQ(look("BordersVisible"), "Y");
    zortest::keepGrab(engine.get(), "ZorEngine_Coloured");
}

// A colour that cannot be read, whether a word or empty, leaves the property alone, yet the text
// itself is stored: "blue" is kept under BackColor while the control stays at 0x123456.
TEST_F(PushedLookTest, AColourThatIsNoNumberLeavesThePropertyAndAnEmptySizeIsNine) {
    engine->setBackColor(0x123456);
    engine->setBuddyOnlineForeColor(0x00FF00);
    // Called directly, so the fields arrive just as written here, without the link in between.
    engine->ZorReceiver_RcvdGenColor(u"N", u"1", u"2", u"blue", u"4", u"5", u"", u"6", u"Friends", u"N", u"", u"Y",
                                     u"", u"Y");
    EXPECT_EQ(engine->BackColor(), 0x123456u);
    EXPECT_EQ(engine->BuddyOnlineForeColor(), 0x00FF00u);
    EXPECT_EQ(engine->BorderColorInner(), 1u);
    EXPECT_FALSE(engine->BordersVisible());
    EXPECT_EQ(look("BackColor"), "blue");
    EXPECT_EQ(look("CaptionSize"), "9");
    EXPECT_EQ(engine->CaptionFont().pointSize(), 9);
    EXPECT_TRUE(engine->CaptionFont().italic());
    EXPECT_TRUE(engine->CaptionFont().underline());
    // The event reports the colour in use and not the refused text: 1193046 is 0x123456. The font
    // name is empty because none was given.
    EXPECT_EQ(hostEventsNamed("RcvdColoring").last(), "RcvdColoring(1193046,6,)");
}

TEST_F(PushedLookTest, GeneralPropertiesAreAppliedStoredAndTold) {
    SKIP_WITHOUT("server-settings event or wireless delivery");
    startAndLogOn();
    // Drops what the logon raised, so that the lists below can be compared as a whole and show
    // exactly one event of each kind.
    events->events.clear();
    push(GenProps, "RcvdSvrSets");
    EXPECT_EQ(hostEventsNamed("RcvdMenuStyle"), QStringList{"RcvdMenuStyle(2)"});
    EXPECT_EQ(hostEventsNamed("RcvdSvrSets"), QStringList{"RcvdSvrSets([0])"});
    EXPECT_TRUE(engine->ShowControlButtons());
    EXPECT_TRUE(engine->ShowChangeUser());
    EXPECT_FALSE(engine->BroadcastsEnabled());
    EXPECT_TRUE(engine->HasWirelessDelivery());
    EXPECT_TRUE(engine->ShowEmailSectionInPreferences());
    EXPECT_FALSE(engine->ShowProfileInPreferences());
    EXPECT_FALSE(engine->AllowAddBuddys());
    EXPECT_EQ(look("MenuStyle"), "2");   // the menus leave out "&Check Email" and "Preferences" by it
    EXPECT_EQ(look("ShwChangeUser"), "True");
    EXPECT_EQ(look("BCastsEnabled"), "False");
    EXPECT_EQ(look("ShowProfSection"), "False");
    EXPECT_EQ(look("AllowAddBuddys"), "0");

    // Style 1 hides the button row; element 13 missing lets contacts be added.
    engine->ZorReceiver_RcvdGenProps("1", false, true, false, false, true, false, false, "", false, false, {});
    EXPECT_FALSE(engine->ShowControlButtons());
    EXPECT_TRUE(engine->AllowAddBuddys());
    // With no elements left over the host gets an empty list, where the pushed line above gave it
    // "[0]".
    EXPECT_EQ(hostEventsNamed("RcvdSvrSets").last(), "RcvdSvrSets([])");
}

TEST_F(PushedLookTest, TheInvitationSwitch) {
    startAndLogOn();
    push("ALLOWINVITES|0|||", "CanAllowEmailInvitations");
    EXPECT_FALSE(engine->AllowEmailInvitations());
    EXPECT_EQ(look("CanAllowEmailInvitations"), "N");
    push("ALLOWINVITES|1|||", "CanAllowEmailInvitations");
    // The first event of this name was raised before the two pushes, so it is skipped. The
    // server's 0 and 1 reach the host as False and True and the store as "N" and "Y".
    EXPECT_EQ(hostEventsNamed("CanAllowEmailInvitations").mid(1),
              (QStringList{"CanAllowEmailInvitations(False)", "CanAllowEmailInvitations(True)"}));
    EXPECT_EQ(look("CanAllowEmailInvitations"), "Y");
}

namespace {
// A client-settings line with field n holding "f<n>" unless given.
QString clientSettings(const QHash<int, QString>& given) {
    // The command word is field 1, so n below is the position in the line, counted from one.
    QStringList f{"CLNTSETS"};
    // A field given as an empty text stays empty; the "f<n>" filler stands in just for fields not
    // named. As each filler is different, a value that lands under the wrong key is noticed.
    for (int n = 2; n <= 43; ++n) f << given.value(n, "f" + QString::number(n));
    return f.join('|') + "|||";
}
}  // namespace

TEST_F(PushedLookTest, ClientSettingsAreStoredAndToldAndTheWeatherAdvertFollowsThreeSecondsLater) {
    SKIP_WITHOUT("advertisement download");
    startAndLogOn();
    // The blanks around fields 4 and 13 have to be trimmed. Field 37 serves twice, as the media
    // player's launch channel and as the web port.
    push(clientSettings({{2, "Y"}, {4, "  Find people "}, {9, ""}, {12, "1"}, {13, " Join me "}, {16, "http://wx/ad"},
                         {22, "Y"}, {33, "Y"}, {37, "1957"}}),
         "RcvdMediaPlayerSettings");
    // The order matters as well as the content. Field 23 goes out in two events, with the stock
    // ticker and as the news link, and the media player gets fields 41 to 43 ahead of 38 to 40.
    const QStringList expected = {
        "DownloadHeaderURLNow(f5,)",
        "RcvdStockTickerSettings([f18,f19,f20,f21,Y,f23,f24,f25,f26,f27,f28,f29])",
        "RcvdNewsURL(True,f23)",
        "RcvdMediaPlayerSettings(True,f34,f35,f36,1957,f41,f42,f43,f38,f39,f40)"};
    QStringList told;
    // The advert's event would match "Download" too, but it waits for the clock, which has not
    // moved since the push.
    for (const QString& e : events->events)
        if (e.startsWith("Download") || e.startsWith("RcvdStock") || e.startsWith("RcvdNews") || e.startsWith("RcvdMedia"))
            told << e;
    EXPECT_EQ(told, expected);
    const QList<QPair<QString, QString>> stored = {
        {"SideLogoText", "ZorMessenger"}, {"SideLogoURL", "f8"},   {"SearchZorvanURLYN", "Y"},
        {"SearchZorvanURL", ""},          {"SearchURLText", "Find people"}, {"ClientHeaderURL", "f5"},
        {"BCastLogoURL", "f6"},           {"StartColor", ""},       {"EndColor", "f10"},
        {"SysLogoURL", "f15"},            {"NimbaraAdURL", "http://wx/ad"}, {"ZorvanAdURL", "f17"},
        {"HelpURL", "f30"},               {"URLAd1", "f24"},        {"URLAd2", "f25"},
        {"URLAd3", "f26"},                {"IncludeNews", "f31"},   {"NewsURL", "f32"},
        {"ShowMPlayer", "Y"},             {"MPChan1", "f34"},       {"MPLaunchChan", "1957"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(setting(key), value) << key.toStdString();
    EXPECT_TRUE(engine->AllowSearchOtherUsers());
    EXPECT_TRUE(engine->AddButtonLaunchAllUsersPage());
    EXPECT_EQ(engine->EmailInvitationNote(), "Join me");
    EXPECT_EQ(engine->ZorXServerHTTPPort(), "1957");
    EXPECT_EQ(engine->settings().AppTitle, "ZorMessenger");
    EXPECT_EQ(engine->settings().SideLogoURL, "f8");
    EXPECT_EQ(engine->settings().StartColor, "&H800000");   // stored empty, the strip's own colour in use
    EXPECT_EQ(engine->settings().EndColor, "f10");

    // The advert is asked for once, 3 s after the settings that name it.
    platform::clock().advance(3000);
    EXPECT_EQ(hostEventsNamed("DownloadNimbaraAdURLNow"), QStringList{"DownloadNimbaraAdURLNow(http://wx/ad,)"});
    // Cleared so that the second round is counted by itself: settings naming the same link again
    // must ask for the advert again.
    events->events.clear();
    engine->ZorReceiver_RcvdClientSettings(clientSettings({{16, "http://wx/ad"}}));
    EXPECT_TRUE(hostEventsNamed("DownloadNimbaraAdURLNow").isEmpty());
    // One millisecond short of the three seconds, so nothing may have been asked for yet.
    platform::clock().advance(2999);
    EXPECT_TRUE(hostEventsNamed("DownloadNimbaraAdURLNow").isEmpty());
    platform::clock().advance(1);
    // Twice the delay again: a timer that repeated would have asked two more times by now.
    platform::clock().advance(6000);
    EXPECT_EQ(hostEventsNamed("DownloadNimbaraAdURLNow"), QStringList{"DownloadNimbaraAdURLNow(http://wx/ad,)"});
}

TEST_F(PushedLookTest, OnlyTheServersWebPortsChangeTheWebPortAndEmptyLinksAskForNothing) {
    engine->setZorXServerHTTPPort("80");
    // The web port changes on an exact match, so "1957 " with its trailing blank is refused
    // although "1957" is taken in the test above. The store keeps each text as it came, refused or
    // not.
    for (const char* port : {"8080", "", "1957 "}) {
        engine->ZorReceiver_RcvdClientSettings(clientSettings({{5, ""}, {16, ""}, {37, port}}));
        EXPECT_EQ(engine->ZorXServerHTTPPort(), "80") << port;
        EXPECT_EQ(setting("MPLaunchChan"), port);
    }
    EXPECT_TRUE(hostEventsNamed("DownloadHeaderURLNow").isEmpty());
    // With an empty advert link the timer is not even started.
    EXPECT_FALSE(engine->tmrLoadNimbaraADURL.isActive());
    // A line cut short must not be read past its end: the absent fields take their defaults, here
    // the end colour &HFF0000 and no search for other users.
    engine->ZorReceiver_RcvdClientSettings("CLNTSETS");   // every field missing
    EXPECT_EQ(engine->settings().EndColor, "&HFF0000");
    EXPECT_FALSE(engine->AllowSearchOtherUsers());
}

TEST_F(PushedLookTest, SetAppearanceAfterARestartPutsThePushedLookBack) {
    SKIP_WITHOUT("server-settings event or wireless delivery");
    startAndLogOn();
    push(GenColor, "RcvdColoring");
    push(GenProps, "RcvdSvrSets");
    push("ALLOWINVITES|0|||", "CanAllowEmailInvitations");
    engine->StopZor();
    // The recorder listens to the engine, so it goes before the engine is replaced; a new one is
    // attached to the new engine below.
    events.reset();
    // The new engine shares nothing with the old one but the store, so what SetAppearance brings
    // back has to come from there.
    engine = std::make_unique<ZorEngine>();   // the design-time look again
    engine->setWindows(&windows);
    events = std::make_unique<EventRecorder>(engine.get());
    // Makes sure the new engine does not have the pushed colour already, as the checks below would
    // then prove nothing.
    ASSERT_NE(engine->BackColor(), 0xC0C0C0u);

    engine->SetAppearance();
    EXPECT_EQ(engine->BackColor(), 0xC0C0C0u);
    EXPECT_EQ(engine->BuddyOnlineForeColor(), 0xFF0000u);
    EXPECT_EQ(engine->Caption(), "Acme Messenger");
    EXPECT_EQ(engine->CaptionFont().family(), "ARIAL");
    // The store holds "10.7", which is cut to 10 here just as it was when it was pushed.
    EXPECT_EQ(engine->CaptionFont().pointSize(), 10);
    EXPECT_TRUE(engine->ShowControlButtons());
    EXPECT_FALSE(engine->BroadcastsEnabled());
    EXPECT_TRUE(engine->HasWirelessDelivery());
    EXPECT_FALSE(engine->ShowProfileInPreferences());
    EXPECT_FALSE(engine->AllowEmailInvitations());
    // The host is told again as if the server had just sent the settings: first colours, then menu
    // style, then invitations.
    EXPECT_EQ(events->events.filter(QRegularExpression("^(RcvdColoring|RcvdMenuStyle|CanAllow)")),
              (QStringList{"RcvdColoring(12632256,0,ARIAL)", "RcvdMenuStyle(2)", "CanAllowEmailInvitations(False)"}));
}

// Values that were never pushed must not be taken for zero or black: the background set by the
// host stays.
TEST_F(PushedLookTest, SetAppearanceWithNothingPushedKeepsTheDesignTimeColours) {
    engine->setBackColor(0x0000AA);
    engine->SetAppearance();
    EXPECT_EQ(engine->BackColor(), 0x0000AAu);
    EXPECT_TRUE(engine->BordersVisible());
    EXPECT_FALSE(engine->ShowControlButtons());
    EXPECT_TRUE(engine->AllowEmailInvitations());
    // A caption size that was never stored gives 9, the same as an empty size from the server.
    EXPECT_EQ(engine->CaptionFont().pointSize(), 9);
}

// ---- Pictures and sounds

class PushedGraphicsTest : public PushedLookTest {
protected:
    QTemporaryDir programFolder;
    void SetUp() override {
        PushedLookTest::SetUp();
        // QTemporaryDir gives its path without a slash at the end, so one is added.
        save("AppPath", programFolder.path() + "/");
    }
    // "File_" and the kind hold a file's name; the same key with "_COUNT" holds the version last
    // received.
    static QString graphic(const QString& key) { return store().get("ZorXKLD", "Graphics", key); }
    static bool writePicture(const QString& path, Qt::GlobalColor colour) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        // A picture by its content whatever its name says (Qt writes no GIF).
        return image.save(path, path.endsWith(".ico", Qt::CaseInsensitive) ? "ICO" : "PNG");
    }
    // The length is compared too, so a file written in part makes the ASSERT around the call fail.
    static bool writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The folder is made first, as a test may put a file there before the link has received any.
    static QString pushedFile(const QString& name) {
        QDir().mkpath(modZorSock::PushedFilesFolder());
        return QDir(modZorSock::PushedFilesFolder()).filePath(name);
    }
    QString inProgram(const QString& name) const { return QDir(programFolder.path()).filePath(name); }
};

TEST_F(PushedGraphicsTest, TheDefaultNamesAreWrittenOnceAndResetForgetsEveryVersion) {
    engine->SaveFirstFTPGraphicSettings();
    EXPECT_EQ(graphic("File_OFFLINE"), "Offline.ico");
    EXPECT_EQ(graphic("File_NOTIFY_WAV"), "Notify_Wav.wav");
    EXPECT_EQ(graphic("File_ADDBUTTON_COUNT"), "0");
    // MISC gets no default name, unlike the kinds checked above.
    EXPECT_FALSE(store().contains("ZorXKLD", "Graphics", "File_MISC"));
    store().save("ZorXKLD", "Graphics", "File_ONLINE", "Mine.ico");
    store().save("ZorXKLD", "Graphics", "File_ONLINE_COUNT", "4");
    // The second call must leave existing entries alone, or each start would undo the names and
    // versions the server has sent.
    engine->SaveFirstFTPGraphicSettings();
    EXPECT_EQ(graphic("File_ONLINE"), "Mine.ico");
    EXPECT_EQ(graphic("File_ONLINE_COUNT"), "4");

    // The versions go back to 0 but the names stay, so "Mine.ico" is still on record afterwards.
    engine->ResetGraphics();
    for (const char* kind : {"ABOUT", "ADDBUTTON", "ALERTLOGO", "AUTH", "AUTH_WAV", "AWAY", "DND", "MAINBUTTON", "MISC",
                             "NEWSALERT_WAV", "NOTIFY_WAV", "OFFLINE", "ONLINE", "SIDELOGO", "SYSLOGO", "TITLEBAR"})
        EXPECT_EQ(graphic(QString("File_%1_COUNT").arg(kind)), "0") << kind;
    EXPECT_EQ(graphic("File_ONLINE"), "Mine.ico");
}

TEST_F(PushedGraphicsTest, OnlyPlainNamesOfPicturesAndSoundsAreCopied) {
    // A name passes if it is plain and its last extension is a known one in any letter case, so
    // "x.gif.so" fails. Slashes, backslashes, colons, blanks and a leading dot are refused, which
    // keeps the copy inside its folder. The name with a line break at its end is there because $
    // in a regular expression also matches just before a final line break.
    const struct {
        const char* name;
        bool copied;
    } cases[] = {
        {"ONLINE.ico", true},  {"a.GIF", true},        {"b.bmp", true},          {"c.jpg", true},
        {"d.png", true},       {"Notify.wav", true},   {"evil.so", false},       {"evil.dll", false},
        {"x.gif.so", false},   {"../x.gif", false},    {"sub/x.gif", false},     {"/etc/x.gif", false},
        {"a\\b.gif", false},   {"C:x.gif", false},     {".gif", false},          {"noextension", false},
        {" x.gif", false},     {"x.gif\n", false},     {"", false},              {".bashrc.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ZorEngine::PushedFileName(c.name), c.copied) << c.name;
}

TEST_F(PushedGraphicsTest, APushedSetChangesTheRowsOfTheOldPictureAndKeepsTheSound) {
    SKIP_WITHOUT("copies of pushed files in the program folder");
    save("NBuddys", "2");
    save("Buddy1", "OFFLINE|carol@x.test|Carol|Ray|carol|False||True|True|n.wav|False|c.wav|||\n");
    QTemporaryDir remote;
    ASSERT_TRUE(writePicture(QDir(remote.path()).filePath("ONLINE.ico"), Qt::green));
    ASSERT_TRUE(writeFile(QDir(remote.path()).filePath("NOTIFY_WAV.wav"), "RIFF-notify"));
    // The literal is split because E and F are hexadecimal digits: written in one piece, \x7fE
    // would be read as a single escape.
    ASSERT_TRUE(writeFile(QDir(remote.path()).filePath("evil.so"), "\x7f" "ELF"));
    zortest::DebianFtpServer ftp(remote.path(), true);
    if (ftp.port <= 0) GTEST_SKIP() << "python3-pyftpdlib will not start here (scripts/deps.sh installs it)";
    // The download takes its port from this setting, so the link reaches the local test server.
    save("MPLaunchChan", QString::number(ftp.port));
    startAndLogOn();
    // Bob has to show the online picture before the push; his row can then prove that rows with
    // the replaced picture are changed.
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
    const int bob = engine->FindBuddy("bob@x.test"), carol = engine->FindBuddy("carol@x.test");
    ASSERT_GE(bob, 0);
    ASSERT_GE(carol, 0);
    // A cache key stays the same for copies of one pixmap and differs for a newly loaded one, so
    // it tells which picture a row shows without comparing pixels.
    const qint64 oldOnline = engine->BuddyOnlineImage.cacheKey();
    ASSERT_EQ(engine->BuddyStat[bob]->pixmap().cacheKey(), oldOnline);
    const qint64 carolBefore = engine->BuddyStat[carol]->pixmap().cacheKey();

    // The files come in threes of kind, version and name, and the third one carries a name that
    // may not be copied.
    server.sendTCP("ZOR_FTPFILES|ONLINE|2|ONLINE.ico|NOTIFY_WAV|1|NOTIFY_WAV.wav|MISC|1|evil.so|||\n");
    // The line arrives over a real connection. Moving the clock before this timer runs would start
    // the three seconds too late and nothing would be downloaded.
    ASSERT_TRUE(platform::DoEventsUntil(
        [] { return ZorSockLink::instance().window() && ZorSockLink::instance().window()->tmrFTPFiles.isActive(); },
        3000));
    platform::clock().advance(3000);   // the link downloads, then the engine applies
    ASSERT_TRUE(platform::DoEventsUntil([&] { return QFile::exists(inProgram("Notify.wav")); }, 5000));

    EXPECT_NE(engine->BuddyOnlineImage.cacheKey(), oldOnline);
    EXPECT_EQ(engine->BuddyStat[bob]->pixmap().cacheKey(), engine->BuddyOnlineImage.cacheKey());
    // Carol is offline, so her row keeps its picture: just the rows that showed the old online
    // picture change.
    EXPECT_EQ(engine->BuddyStat[carol]->pixmap().cacheKey(), carolBefore);
    EXPECT_EQ(engine->IconOnline(), inProgram("ONLINE.ico"));
    EXPECT_TRUE(QFile::exists(inProgram("ONLINE.ico")));
    QFile sound(inProgram("Notify.wav"));
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    EXPECT_EQ(sound.readAll(), "RIFF-notify");
    EXPECT_FALSE(QFile::exists(inProgram("evil.so")));
    // The sound is kept under its stored default name "Notify.wav" and not under the name the
    // server used.
    EXPECT_FALSE(QFile::exists(inProgram("NOTIFY_WAV.wav")));
}

TEST_F(PushedGraphicsTest, TheRefreshEndsAtANameWithoutADotAndCopiesNothingFromOutsideItsFolder) {
    SKIP_WITHOUT("copies of pushed files in the program folder");
    ASSERT_TRUE(writePicture(pushedFile("about.gif"), Qt::red));
    ASSERT_TRUE(writePicture(pushedFile("SYSLOGO.png"), Qt::blue));
    ASSERT_TRUE(writePicture(pushedFile("x.gif"), Qt::blue));
    store().save("ZorXKLD", "Graphics", "File_ABOUT", "About.GIF");     // found in any letter case
    store().save("ZorXKLD", "Graphics", "File_MISC", "../x.gif");       // an old record naming a path
    // "NODOT" ends the list, so the SYSLOGO.png after it is not touched. "ABOUT.gif" leads to the
    // stored name "About.GIF", which finds about.gif on disk and is also the name of the copy.
    engine->ZorReceiver_RcvdRefreshGraphics({"ABOUT.gif", "whatever.gif", "NODOT", "SYSLOGO.png"});
    EXPECT_TRUE(QFile::exists(inProgram("About.GIF")));
    EXPECT_FALSE(QFile::exists(QDir(programFolder.path()).filePath("../x.gif")));
    EXPECT_TRUE(engine->picSysLogo().isEmpty());   // after the end
    EXPECT_TRUE(hostEventsNamed("LoadPicTitleBar").isEmpty());

    ASSERT_TRUE(writePicture(pushedFile("Title.gif"), Qt::blue));
    store().save("ZorXKLD", "Graphics", "File_TITLEBAR", "Title.gif");
    engine->ZorReceiver_RcvdRefreshGraphics({"SYSLOGO.png", "TITLEBAR.gif", "AUTH.ico"});   // AUTH.ico not here
    // No name was stored for SYSLOGO, so the one in the list is used. The AUTH.ico that is not
    // there does not stop the files before it.
    EXPECT_EQ(engine->picSysLogo(), inProgram("SYSLOGO.png"));
    EXPECT_FALSE(engine->picLogoBar->pixmap().isNull());
    EXPECT_EQ(hostEventsNamed("LoadPicTitleBar"), QStringList{"LoadPicTitleBar(" + inProgram("Title.gif") + ")"});
}

TEST_F(PushedGraphicsTest, AtStartTheStoredPicturesAreLoadedInAnyLetterCase) {
    SKIP_WITHOUT("copies of pushed files in the program folder");
    // The default names have to be stored first, since the pictures are looked up by them.
    engine->SaveFirstFTPGraphicSettings();
    ASSERT_TRUE(writePicture(inProgram("OFFLINE.ICO"), Qt::gray));   // stored as "Offline.ico"
    ASSERT_TRUE(writePicture(inProgram("dnd.ico"), Qt::red));        // stored as "Dnd.ico"
    ASSERT_TRUE(writePicture(inProgram("MainButton.ico"), Qt::red));
    const qint64 online = engine->BuddyOnlineImage.cacheKey();
    engine->SetNewGraphics();
    // The property gives the name as it is on disk, "OFFLINE.ICO", and not the stored
    // "Offline.ico".
    EXPECT_EQ(engine->IconOffLine(), inProgram("OFFLINE.ICO"));
    EXPECT_EQ(engine->IconDND(), inProgram("dnd.ico"));
    EXPECT_FALSE(engine->BuddyDNDImage.isNull());
    EXPECT_EQ(engine->IconPrefButton(), inProgram("MainButton.ico"));
    EXPECT_EQ(engine->BuddyOnlineImage.cacheKey(), online);   // no file: the picture stays
    // This event carries the path made from the stored name, although no Titlebar.gif was put in
    // the folder; a host cannot take it as proof that the file exists.
    EXPECT_EQ(hostEventsNamed("LoadPicTitleBar"), QStringList{"LoadPicTitleBar(" + inProgram("Titlebar.gif") + ")"});
}
