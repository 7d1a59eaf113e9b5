// The second edition's control as the server configures it: client settings only stored, pushed pictures read
// where the link stored them, and the system logo in its own box.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DebianFtpServer.h"
#include "EngineFixture.h"
#include "KeepGrab.h"
#include "modZorSock.h"

namespace {

// Alice logged on with bob, carol and dave on her list, the control laid out as a host would show it.
class SecondEditionLookTest : public EngineTest {
protected:
    // Given to the engine as AppPath; the download test checks at its end that this folder still
    // holds no files.
    QTemporaryDir programFolder;

    // The base SetUp runs first because it makes the engine and its settings. GTEST_SKIP returns
    // from here, and the test body is then not run. NBuddys has to agree with the number of Buddy
    // records, which count from 0. The size of 2800 by 6000 twips is the one from which the logo's
    // place is worked out at the end of the download test.
    void SetUp() override {
        EngineTest::SetUp();
        if (!modZorSock::SecondEdition()) GTEST_SKIP() << "the first edition tells the host and copies the files";
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
        registeredAlice();
        save("AppPath", programFolder.path() + "/");
        save("NBuddys", "3");
        save("Buddy0", "AVAIL|bob@x.test|Bob|Lee|bob|False||True|True|n.wav|False|c.wav|||\n");
        save("Buddy1", "AVAIL|carol@x.test|Carol|Ray|carol|False||True|True|n.wav|False|c.wav|||\n");
        save("Buddy2", "OFFLINE|dave@x.test|Dave|Orr|dave|False||True|True|n.wav|False|c.wav|||\n");
        engine->SetTwipsSize(2800, 6000);
    }

    // The events a first-edition host would hear about the server's web and player settings.
    QStringList webSettingsTold() const {
        // The pattern is anchored at the start and ends at the opening bracket, so a name matches
        // as a whole and an event whose name merely begins alike is not counted.
        return events->events.filter(QRegularExpression(
            "^(DownloadHeaderURLNow|DownloadNimbaraAdURLNow|RcvdStockTickerSettings|RcvdNewsURL|"
            "RcvdMediaPlayerSettings|RcvdSvrSets|UserPreferenceSettings|WidthChanged|ListBottomPositionChanged)\\("));
    }
    // The format follows the suffix: .ico in either letter case is written as ICO, and other names
    // as PNG. The result is false if the picture could not be written.
    static bool writePicture(const QString& path, Qt::GlobalColor colour, QSize size = {16, 16}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(path, path.endsWith(".ico", Qt::CaseInsensitive) ? "ICO" : "PNG");
    }
};

}  // namespace

TEST_F(SecondEditionLookTest, ClientSettingsAreStoredAndTheHostHearsNothingOfThem) {
    startAndLogOn();
    QStringList f{"CLNTSETS"};
    // Field n sits at index n - 1, because the command itself is field 1. Each filler carries its
    // own position, so a setting read from the wrong place shows up at once: ClientHeaderURL must
    // come out as "f5".
    for (int n = 2; n <= 43; ++n) f << "f" + QString::number(n);
    f[8 - 1] = "http://side.example/";
    f[16 - 1] = "http://wx/ad";
    f[37 - 1] = "80";
    server.sendTCP(f.join('|') + "|||\n");
    // Field 37 ends up in MPLaunchChan, so its arrival there shows that the line has come through
    // the link.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return setting("MPLaunchChan") == "80"; }, 3000));
    platform::clock().advance(3000);   // when the first edition would ask for the advert
    platform::DoEvents();

    EXPECT_EQ(webSettingsTold(), QStringList());
    EXPECT_EQ(engine->DeveloperHomePage(), "http://side.example/");
    EXPECT_EQ(engine->ZorXServerHTTPPort(), "80");
    for (const auto& [key, value] : QList<QPair<QString, QString>>{{"SideLogoURL", "http://side.example/"},
                                                                   {"ClientHeaderURL", "f5"},
                                                                   {"NewsURL", "f32"},
                                                                   {"MPChan1", "f34"},
                                                                   {"NimbaraAdURL", "http://wx/ad"}})
        EXPECT_EQ(setting(key), value) << key.toStdString();

    // A value that is no web port is stored as sent and leaves the port as it was.
    engine->ZorReceiver_RcvdClientSettings(f.join('|').replace("|80|", "|80@evil.example|") + "|||");
    EXPECT_EQ(setting("MPLaunchChan"), "80@evil.example");
    EXPECT_EQ(engine->ZorXServerHTTPPort(), "80");
}

TEST_F(SecondEditionLookTest, PushedFilesAreReadWhereTheLinkStoredThemAndTheLogoShowsInItsBox) {
    QTemporaryDir remote;
    ASSERT_TRUE(writePicture(QDir(remote.path()).filePath("ONLINE.ico"), Qt::green));
    ASSERT_TRUE(writePicture(QDir(remote.path()).filePath("SYSLOGO.png"), Qt::darkBlue, {120, 20}));
    QFile sound(QDir(remote.path()).filePath("NOTIFY_WAV.wav"));
    // "RIFF-notify" is 11 bytes, so a short write fails here; the close that follows flushes the
    // file before the server has to send it.
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly) && sound.write("RIFF-notify") == 11);
    sound.close();
    zortest::DebianFtpServer ftp(remote.path(), true);
    if (ftp.port <= 0) GTEST_SKIP() << "python3-pyftpdlib will not start here (scripts/deps.sh installs it)";
    // The port is whichever one the server got, so it is saved before the log-on and before the
    // files are announced.
    save("MPLaunchChan", QString::number(ftp.port));
    startAndLogOn();
    engine->UpdateBuddyStatus("bob@x.test", "OFFLINE", "AVAIL", "");
    const int bob = engine->FindBuddy("bob@x.test");
    ASSERT_GE(bob, 0);
    // Copies of a QPixmap share one cache key and a newly loaded picture gets another, so keys
    // tell whether a picture was replaced without comparing pixels.
    const qint64 oldOnline = engine->BuddyOnlineImage.cacheKey();
    ASSERT_EQ(engine->BuddyStat[bob]->pixmap().cacheKey(), oldOnline);

    server.sendTCP("ZOR_FTPFILES|ONLINE|2|ONLINE.ico|SYSLOGO|1|SYSLOGO.png|NOTIFY_WAV|1|NOTIFY_WAV.wav|||\n");
    // The clock may move only once this timer is running; time advanced before the line arrived
    // would not count towards it.
    ASSERT_TRUE(platform::DoEventsUntil(
        [] { return ZorSockLink::instance().window() && ZorSockLink::instance().window()->tmrFTPFiles.isActive(); },
        3000));
    platform::clock().advance(3000);   // the link downloads, then the engine applies
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !engine->picSysLogo().isEmpty(); }, 5000));

    const QDir pushed(modZorSock::PushedFilesFolder());
    EXPECT_EQ(engine->IconOnline(), pushed.filePath("ONLINE.ico"));
    EXPECT_EQ(engine->picSysLogo(), pushed.filePath("SYSLOGO.png"));
    EXPECT_NE(engine->BuddyOnlineImage.cacheKey(), oldOnline);
    // Bob's row has to change together with the engine's picture, although his status did not
    // change after the new icon came.
    EXPECT_EQ(engine->BuddyStat[bob]->pixmap().cacheKey(), engine->BuddyOnlineImage.cacheKey());
    // Nothing was copied into AppPath; the paths checked above point into the folder of pushed
    // files instead.
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

    // Laying the control out again gives the logo its box now that there is a picture to show.
    engine->SetTwipsSize(2800, 6000);
    EXPECT_FALSE(engine->wbSysLogo->isHidden());
    EXPECT_FALSE(engine->wbSysLogo->pixmap().isNull());
    EXPECT_FALSE(engine->picLogoBar->pixmap().isNull());
    // The box keeps its distance from the bottom edge: 3435 - 2950 = 485, so at a height of 6000
    // its top is at 5515 twips.
    EXPECT_EQ(engine->Twips(engine->wbSysLogo).Top, 6000 - (3435 - 2950));
    zortest::keepGrab(engine.get(), "Ombrix_ZorEngine_Started");
}
