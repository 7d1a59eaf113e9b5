/*
 * Drives the graphics and sound pages by calling their drop handlers directly, then follows the
 * dropped file from the size and type checks, through its copy in the staging folder and the FTP
 * upload, to the setting that names it. The outcome is read from the bytes in the staging folder
 * and in the FTP server's folder, from the settings store, and from the message boxes collected in
 * `boxes->notes`. Tests that need the FTP server call `serve()` first and skip when it returns
 * null. Other tests cover the way back: file names reported by the server, pictures shown at load,
 * and the play buttons.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "CfxAppFixture.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "DebianFtpServer.h"
#include "KeepGrab.h"
#include "MissingPackage.h"
#include "ZorCFX_MDI/frmWebPageIcons.h"
#include "frmUploading.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Sound.h"
#include "TestFiles.h"

namespace {

// Content that depends on position and seed: with seed 3 the bytes start 3, 10, 17, and byte 36
// wraps to 255 % 251 = 4. A truncated or shifted file therefore differs from its source, and two
// seeds below 251 differ at every position, so a mixed-up file shows too.
QByteArray bytes(qint64 n, int seed = 3) {
    QByteArray b(n, '\0');
    for (qint64 i = 0; i < n; ++i) b[i] = char((i * 7 + seed) % 251);
    return b;
}

// Reads the value straight from the store, past the windows, so a test sees what was really saved.
// The tests take an empty result to mean that nothing was stored.
QString setting(const QString& key, const QString& section = "Settings") {
    return platform::settings().get("Vantra", section, key);
}

// Builds the path only; the file need not exist, which lets the tests also use it for names that
// were stored without a picture behind them.
QString staged(const QString& name) { return QDir(frmMDI::StagingFolder()).filePath(name); }

}  // namespace

// The graphics pages with a staging folder, a folder for dropped files and, where a test needs it, the server's
// upload account: a Debian FTP server on port 1958 of the fake server's address.
class GraphicsTest : public CfxAppTest {
protected:
    // `remote` is the folder the FTP server writes to, so an upload is checked by reading the disk
    // rather than by a second transfer. Both folders are deleted with the fixture.
    QTemporaryDir work, remote;
    QString skipped;

    // A skip in the base `SetUp` only returns from that function, so this one has to look for it
    // and leave by itself before using the program. The staging folder is made here because an
    // upload is refused while it is missing.
    void SetUp() override {
        CfxAppTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(work.isValid() && remote.isValid());
        ASSERT_TRUE(QDir().mkpath(frmMDI::StagingFolder()));
        loggedIn();
    }
    // The hooks set by the sound tests hold a reference to a local list of the test. Clearing them
    // here also covers a test that an ASSERT ended early, so that no hook outlives its list.
    void TearDown() override { platform::setPlayWaveHook({}); }

    // Creates or overwrites a file to drop and returns its path. EXPECT is used because a failing
    // ASSERT cannot leave a function that returns a value. The file is closed, and so completely
    // written, when `f` goes out of scope at the return.
    QString file(const QString& name, qint64 size, int seed = 3) {
        const QString path = QDir(work.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes(size, seed));
        return path;
    }
    // Null, with the reason in `skipped`, when the server cannot run here.
    std::unique_ptr<zortest::DebianFtpServer> serve(const QString& password = "70915", int port = 1958) {
        // The caller owns the server and must keep the pointer while uploads are expected;
        // `reset()` on it is how a test takes the server away.
        auto ftp = std::make_unique<zortest::DebianFtpServer>(remote.path(), ServerIP, port, "IM", password);
        if (ftp->missing) {
            zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
            skipped = "python3-pyftpdlib is missing";
        } else if (ftp->taken) {
            // Port 21 usually needs special rights on Linux, so this is the likely outcome for the
            // test that asks for it; the test is then skipped, not failed.
            skipped = "port " + QString::number(port) + " of " + QString(ServerIP) + " is taken or not open to this user";
        } else if (ftp->port <= 0) {
            skipped = "python3-pyftpdlib will not start here";
        } else {
            return ftp;
        }
        return nullptr;
    }
    // Where a file of this name lands on the server's side; like `staged`, it does not check that
    // the file is there.
    QString uploaded(const QString& name) const { return QDir(remote.path()).filePath(name); }
};

// Follows one accepted picture all the way and then the life of the progress window. The clock
// matters in the second half: the window closes by the program's clock, which stands still unless
// the test advances it.
TEST_F(GraphicsTest, ADroppedTitleBarPictureIsStagedAndArrivesWholeOnTheServer) {
    auto ftp = serve();
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    const QString dropped = file("logo.GIF", 500000);   // exactly the limit is taken
    main->picTitleBar_OLEDragDrop(dropped);
    platform::clock().advance(0);   // the upload ran on real time; from here the test moves the clock

    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    // The staged name is fixed but takes its extension, capitals included, from the dropped file:
    // logo.GIF becomes Titlebar.GIF.
    EXPECT_EQ(zortest::fileContents(staged("Titlebar.GIF")), zortest::fileContents(dropped));
    EXPECT_EQ(zortest::fileContents(uploaded("Titlebar.GIF")), zortest::fileContents(dropped));
    EXPECT_EQ(setting("TitleBar"), dropped);   // the title bar's setting names the dropped file itself

    // The progress window stays a moment after the upload (less what the test's own steps took).
    ASSERT_NE(mdi->UploadWindow, nullptr);
    EXPECT_TRUE(mdi->UploadWindow->isVisible());
    EXPECT_TRUE(modZorCfx::state().UploadWindowShown);
    zortest::keepGrab(mdi->UploadWindow, "ZorCfx_frmUploading");
    // The window is still up after 2500 and gone by 3000 in total. The gap between the two checks
    // leaves room for the time the test's own steps took.
    platform::clock().advance(2500);
    EXPECT_TRUE(mdi->UploadWindow->isVisible());
    platform::clock().advance(500);
    EXPECT_FALSE(mdi->UploadWindow->isVisible());
    EXPECT_FALSE(modZorCfx::state().UploadWindowShown);
}

// The server is started with a password the program does not use, so the connection works and the
// log-in fails. The picture, its setting and the server's folder must then be as they were before
// the drop.
TEST_F(GraphicsTest, ARefusedLogInIsShownAndChangesNothing) {
    auto ftp = serve("another-password");
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    // An earlier setting and an earlier staged picture are put in place first; without them the
    // test could not tell "kept" from "never written".
    platform::settings().save("Vantra", "Settings", "HeaderFile", staged("About.gif"));
    {
        QFile older(staged("About.gif"));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the picture the server has");
    }
    main->picHeaderGIF_OLEDragDrop(file("header.gif", 2048));

    ASSERT_EQ(boxes->notes.size(), 1);
    EXPECT_TRUE(boxes->notes[0].startsWith("Upload failed: About.gif could not be uploaded to the server: "))
        << boxes->notes[0].toStdString();
    EXPECT_FALSE(boxes->notes[0].contains("70915"));   // the password is never shown
    EXPECT_EQ(setting("HeaderFile"), staged("About.gif"));
    EXPECT_EQ(zortest::fileContents(staged("About.gif")), "the picture the server has");
    EXPECT_FALSE(QFile::exists(uploaded("About.gif")));
    // The staging folder holds just the old picture: neither the refused one nor a helper copy
    // made along the way is left behind.
    EXPECT_EQ(QDir(frmMDI::StagingFolder()).entryList(QDir::Files), QStringList{"About.gif"});
    EXPECT_FALSE(modZorCfx::state().UploadWindowShown);
}

TEST_F(GraphicsTest, UploadsGoToTheFtpPortChosen) {
    auto ftp = serve("70915", 21);
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    // This must match the port given to `serve`, and be set before the drop, since the upload
    // reads the port from the program's state.
    modZorCfx::state().FTPPortNumber = "21";
    const QString dropped = file("brand.gif", 700);
    main->picSysLogo1_OLEDragDrop(dropped);
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    EXPECT_EQ(zortest::fileContents(uploaded("SysLogo.gif")), zortest::fileContents(dropped));
}

// The two pictures have different sizes, 150 x 40 and 120 x 30, so the size alone tells which one
// is on the page or in the staging folder.
TEST_F(GraphicsTest, TheTargetShowsTheStagedPictureAndAfterAFailureTheOneBefore) {
    auto ftp = serve();
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    // The format is named when saving because Qt would otherwise choose it from the .gif ending,
    // which it has no writer for.
    auto picture = [this](const QString& name, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = QDir(work.path()).filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));   // read by its content, whatever its name says
        return path;
    };
    main->picHeaderGIF_OLEDragDrop(picture("first.gif", {150, 40}));
    EXPECT_EQ(main->picHeaderGIF->pixmap().size(), QSize(150, 40));
    EXPECT_EQ(setting("HeaderFile"), staged("About.gif"));

    ftp.reset();   // the server is gone: the next upload fails
    main->picHeaderGIF_OLEDragDrop(picture("second.gif", {120, 30}));
    ASSERT_EQ(boxes->notes.size(), 1);
    EXPECT_TRUE(boxes->notes[0].startsWith("Upload failed: ")) << boxes->notes[0].toStdString();
    EXPECT_EQ(main->picHeaderGIF->pixmap().size(), QSize(150, 40));
    // The file is checked as well as the page: a page still showing the old pixmap would hide a
    // staged copy that had already been replaced.
    EXPECT_EQ(QImage(staged("About.gif")).size(), QSize(150, 40));
}

// The server accepts just the password stored here, so an upload that arrives proves that the
// stored secret was used in place of the default.
TEST_F(GraphicsTest, TheUploadPasswordComesFromTheProtectedStore) {
    auto ftp = serve("s3cret-upload");
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    platform::settings().saveSecret("Vantra", "Settings", "UploadPassword", "s3cret-upload");
    // Read as an ordinary setting, the key must not give away the password in plain text.
    EXPECT_FALSE(setting("UploadPassword").contains("s3cret"));
    const QString dropped = file("side.jpg", 1000);
    main->picSideLogo_OLEDragDrop(dropped);
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    EXPECT_EQ(zortest::fileContents(uploaded("SideLogo.jpg")), zortest::fileContents(dropped));
    // Like the title bar, the side logo's setting keeps the path of the dropped file, not that of
    // the staged copy.
    EXPECT_EQ(setting("SideLogoFile"), dropped);
}

// Runs one drop per target through the same three checks: staged copy, server copy and setting. A
// new target needs just another row. The index passed to a handler selects the kind, for example 6
// for Away and 8 for OffLine in `picIcon`.
TEST_F(GraphicsTest, EachKindIsStagedUnderItsOwnNameAndSetting) {
    auto ftp = serve();
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    auto* webIcons = qobject_cast<frmWebPageIcons*>(mdi->WebPageIcons);
    ASSERT_NE(webIcons, nullptr);
    struct Case {
        std::function<void(const QString&)> drop;
        QString dropped, stagedName, key;
    };
    // An empty key skips the setting check; the title bar has one because its setting names the
    // dropped file, which the first test covers.
    const Case cases[] = {
        {[this](const QString& p) { main->picTitleBar_OLEDragDrop(p); }, "Logo.JPG", "Titlebar.JPG", ""},
        {[this](const QString& p) { main->picSysLogo1_OLEDragDrop(p); }, "brand.bmp", "SysLogo.bmp", "SysLogoFile"},
        {[this](const QString& p) { main->picIcon_OLEDragDrop(6, p); }, "away.ico", "Away.ico", "Away"},
        {[this](const QString& p) { main->picIcon_OLEDragDrop(8, p); }, "gone.ico", "OffLine.ico", "OffLine"},
        {[this](const QString& p) { main->picIcon_OLEDragDrop(9, p); }, "wait.ico", "Auth.ico", "Auth"},
        {[this](const QString& p) { main->picControlButton_OLEDragDrop(0, p); }, "main.gif", "MAINBUTTON.gif",
         "MAINBUTTON"},
        {[this](const QString& p) { main->picControlButton_OLEDragDrop(1, p); }, "add.jpg", "ADDBUTTON.jpg",
         "AddButton"},
        {[this](const QString& p) { main->Image1_OLEDragDrop(0, p); }, "ding.wav", "Notify_Wav.wav",
         "NotifySoundFile"},
        {[this](const QString& p) { main->Image1_OLEDragDrop(1, p); }, "knock.wav", "Auth_Wav.wav", "AuthSoundFile"},
        {[this](const QString& p) { main->Image1_OLEDragDrop(2, p); }, "news.wav", "NewsAlert_Wav.wav",
         "NewsAlertSoundFile"},
        {[webIcons](const QString& p) { webIcons->picWebOnline_OLEDragDrop(p); }, "on.gif", "picWebOnline.gif",
         "picWebOnline"},
        {[webIcons](const QString& p) { webIcons->picWebOffline_OLEDragDrop(p); }, "off.jpg", "picWebOffline.jpg",
         "picWebOffline"},
    };
    // A new seed for each row gives every dropped file its own bytes, so a handler that staged or
    // sent another row's file would be noticed.
    int seed = 0;
    for (const Case& c : cases) {
        const QString dropped = file(c.dropped, 300, ++seed);
        c.drop(dropped);
        EXPECT_EQ(zortest::fileContents(staged(c.stagedName)), zortest::fileContents(dropped)) << c.stagedName.toStdString();
        EXPECT_EQ(zortest::fileContents(uploaded(c.stagedName)), zortest::fileContents(dropped)) << c.stagedName.toStdString();
        if (!c.key.isEmpty()) {
            EXPECT_EQ(setting(c.key), staged(c.stagedName)) << c.key.toStdString();
        }
    }
    EXPECT_TRUE(boxes->notes.isEmpty()) << boxes->notes.join("\n").toStdString();
    webIcons->show();
    zortest::keepGrab(webIcons, "ZorCfx_frmWebPageIcons");
    main->frameStatusIcons->show();
    zortest::keepGrab(main->frameStatusIcons, "ZorCfx_StatusIcons");
    main->frameSoundFiles->show();
    zortest::keepGrab(main->frameSoundFiles, "ZorCfx_SoundFiles");

    // A dropped sound is what its play button plays.
    QStringList played;
    platform::setPlayWaveHook([&played](const QString& path) { played << path; });
    // Play button 1 belongs to sound target 1, whose drop above stored Auth_Wav.wav under
    // AuthSoundFile.
    main->btnPlay[1]->click();
    EXPECT_EQ(played, QStringList{staged("Auth_Wav.wav")});
}

// No FTP server is needed here, because a refused file must not get as far as an upload. The
// checks after the loop prove it: nothing staged, no setting, no progress window.
TEST_F(GraphicsTest, FilesTooLargeOrOfTheWrongTypeAreRefusedBeforeAnythingChanges) {
    auto* webIcons = qobject_cast<frmWebPageIcons*>(mdi->WebPageIcons);
    ASSERT_NE(webIcons, nullptr);
    const QString tooLarge = "Max File Size Exceeded: File Size Exceeded - 500 Kb MAX Allowed";
    const QString wrongType = "File Type Mismatch: .GIF or .JPG file Required";
    struct Case {
        std::function<void(const QString&)> drop;
        QString dropped;
        qint64 size;
        QString note;
    };
    // The oversized rows sit just past the limit where it counts: 500001 bytes for the pages and
    // 100001 for the web images. The type check goes by the ending, so .jpeg is refused although
    // .jpg is accepted, and .bmp is refused for a web image although the system logo takes it.
    const Case cases[] = {
        {[this](const QString& p) { main->picTitleBar_OLEDragDrop(p); }, "logo.GIF", 500001, tooLarge},
        {[this](const QString& p) { main->picTitleBar_OLEDragDrop(p); }, "logo.jpeg", 100, wrongType},
        {[this](const QString& p) { main->picSideLogo_OLEDragDrop(p); }, "side.png", 100, wrongType},
        {[this](const QString& p) { main->picControlButton_OLEDragDrop(0, p); }, "button.ico", 100, wrongType},
        {[this](const QString& p) { main->picIcon_OLEDragDrop(5, p); }, "big.ico", 500001, tooLarge},
        {[this](const QString& p) { main->Image1_OLEDragDrop(2, p); }, "long.wav", 600000, tooLarge},
        {[webIcons](const QString& p) { webIcons->picWebOnline_OLEDragDrop(p); }, "on.gif", 100001,
         "Max File Size Exceeded: File Size Exceeded - 100 Kb MAX Allowed"},
        {[webIcons](const QString& p) { webIcons->picWebOffline_OLEDragDrop(p); }, "off.bmp", 100, wrongType},
    };
    for (const Case& c : cases) {
        boxes->notes.clear();
        c.drop(file(c.dropped, c.size));
        EXPECT_EQ(boxes->notes, QStringList{c.note}) << c.dropped.toStdString();
    }
    EXPECT_TRUE(QDir(frmMDI::StagingFolder()).isEmpty());
    EXPECT_TRUE(setting("TitleBar").isEmpty());
    EXPECT_TRUE(setting("picWebOnline").isEmpty());
    EXPECT_EQ(mdi->UploadWindow, nullptr);   // no upload began
}

// Two failures that come before any transfer, so no server is started. The copy failure has to be
// tried first, since the second half removes the staging folder.
TEST_F(GraphicsTest, AMissingStagingFolderOrAFailedCopyStopsBeforeTheUpload) {
    const QString older = staged("SysLogo.gif");
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older logo");
    }
    // A folder cannot be copied as a file: the older staged copy stays.
    const QString folder = QDir(work.path()).filePath("pictures.gif");
    ASSERT_TRUE(QDir().mkpath(folder));
    main->picSysLogo1_OLEDragDrop(folder);
    ASSERT_EQ(boxes->notes.size(), 1);
    EXPECT_TRUE(boxes->notes[0].startsWith("Upload failed: pictures.gif could not be copied to ")) << boxes->notes[0].toStdString();
    EXPECT_EQ(zortest::fileContents(older), "older logo");
    // The failed copy left no partial file beside the older logo.
    EXPECT_EQ(QDir(frmMDI::StagingFolder()).entryList(QDir::Files), QStringList{"SysLogo.gif"});

    ASSERT_TRUE(QDir(frmMDI::StagingFolder()).removeRecursively());
    boxes->notes.clear();
    main->picSysLogo1_OLEDragDrop(file("brand.gif", 100));
    ASSERT_EQ(boxes->notes.size(), 1);
    EXPECT_EQ(boxes->notes[0],
              "Upload failed: The staging folder " + frmMDI::StagingFolder() + " is missing; nothing was uploaded.");
    // Holds for both failures above: neither the uncopied folder nor the file without a staging
    // folder was recorded as the logo.
    EXPECT_TRUE(setting("SysLogoFile").isEmpty());
    EXPECT_EQ(mdi->UploadWindow, nullptr);
}

// `UploadFile` returns only when its upload is over, but handles events meanwhile. The zero timer
// therefore fires inside the first call, while that upload is under way.
TEST_F(GraphicsTest, ASecondUploadWhileOneRunsIsRefused) {
    auto ftp = serve();
    if (!ftp) GTEST_SKIP() << skipped.toStdString();
    const QString first = file("one.gif", 4000), second = file("two.gif", 4000, 9);
    // Starts as true so that false can only come from the refused call; if the timer never fired,
    // the check below would fail.
    bool secondResult = true;
    // The FTP control runs the event loop while it works: another upload may be asked for meanwhile.
    QTimer::singleShot(0, mdi.get(), [&] { secondResult = mdi->UploadFile(second); });
    EXPECT_TRUE(mdi->UploadFile(first));
    EXPECT_FALSE(secondResult);
    EXPECT_EQ(zortest::fileContents(uploaded("one.gif")), zortest::fileContents(first));
    EXPECT_FALSE(QFile::exists(uploaded("two.gif")));
    // Once it is done the next one goes.
    EXPECT_TRUE(mdi->UploadFile(second));
    EXPECT_EQ(zortest::fileContents(uploaded("two.gif")), zortest::fileContents(second));
}

TEST_F(GraphicsTest, TheServersFileNamesAreFiledByTheirFirstLetters) {
    const QString line =
        "ZOR_FTPFILES|TITLEBAR|1|Titlebar.GIF|SYSLOGO|1|SysLogo.gif|AUTH_WAV|1|Auth_Wav.wav|AUTH|1|Auth.ico|"
        "ONLINE|1|online.ico|OFFLINE|1|OffLine.ico|AWAY|1|Away.ico|DND|1|DND.ico|NOTIFY|1|Notify_Wav.wav|"
        "NEWS|1|NewsAlert_Wav.wav|ABOUT|1|About.gif|SIDE|1|SideLogo.jpg|ALERT|1|AlertLogo.gif|MAIN|1|"
        "MAINBUTTON.gif|OTHER|1|Other.gif|||\n";
    openLink();
    ASSERT_TRUE(push(line, [] { return !setting("File_ALERTLOGO", "Graphics").isEmpty(); }));
    const std::pair<const char*, const char*> filed[] = {
        {"File_TITLEBAR", "Titlebar.GIF"},     {"File_SYSLOGO", "SysLogo.gif"},   {"File_AUTH_WAV", "Auth_Wav.wav"},
        {"File_AUTH", "Auth.ico"},             {"File_ONLINE", "online.ico"},     {"File_OFFLINE", "OffLine.ico"},
        {"File_AWAY", "Away.ico"},             {"File_DND", "DND.ico"},           {"File_NOTIFY_WAV", "Notify_Wav.wav"},
        {"File_NEWSALERT_WAV", "NewsAlert_Wav.wav"}, {"File_ABOUT", "About.gif"}, {"File_SIDELOGO", "SideLogo.jpg"},
        {"File_ALERTLOGO", "AlertLogo.gif"},   {"File_MAINBUTTON", "MAINBUTTON.gif"},
    };
    for (const auto& [key, name] : filed) EXPECT_EQ(setting(key, "Graphics"), name) << key;
    // The line carries 15 names and 14 are filed: Other.gif matches no known beginning and must
    // not create a key of its own.
    EXPECT_EQ(platform::settings().allKeys("Vantra", "Graphics").size(), int(std::size(filed)));

    // The list ends at its first empty name.
    mdi->ZorCfx1_RcvdGraphicFileNames(CfxList::from({"AUTH_WAV.wav", "", "ADDBUTTON.gif"}));
    // The new name replaces the Auth_Wav.wav filed above, while the button after the gap is never
    // reached.
    EXPECT_EQ(setting("File_AUTH_WAV", "Graphics"), "AUTH_WAV.wav");
    EXPECT_TRUE(setting("File_ADDBUTTON", "Graphics").isEmpty());
}

// Settings and pictures are laid out before `Form_Load` is called, as the load reads them. They
// cover a key with its own picture, an empty key with a staged default, and empty keys with no
// file at all.
TEST_F(GraphicsTest, TheLoadShowsTheStoredPicturesAndStoresDefaultsForEmptyKeys) {
    auto picture = [](const QString& path, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QString ownTitleBar = picture(QDir(work.path()).filePath("bar.gif"), {200, 20});
    platform::settings().save("Vantra", "Settings", "TitleBar", ownTitleBar);
    platform::settings().save("Vantra", "Settings", "AuthSoundFile", "/elsewhere/knock.wav");
    picture(staged("SysLogo.gif"), {128, 25});
    picture(staged("picWebOnline.gif"), {60, 20});

    main->Form_Load();
    // A stored key is kept and its picture shown; an empty one gets the staged default first.
    EXPECT_EQ(setting("TitleBar"), ownTitleBar);
    EXPECT_EQ(main->picTitleBar->pixmap().size(), QSize(200, 20));
    EXPECT_EQ(main->picSysLogo1->pixmap().size(), QSize(128, 25));
    const std::pair<const char*, const char*> defaults[] = {
        {"SysLogoFile", "SysLogo.gif"}, {"SideLogoFile", "SideLogo.gif"}, {"HeaderFile", "About.gif"},
        {"Online", "Online.ico"},       {"Away", "Away.ico"},             {"DND", "DND.ico"},
        {"Offline", "OffLine.ico"},     {"Auth", "Auth.ico"},             {"MainButton", "MAINBUTTON.ico"},
        {"AddButton", "ADDBUTTON.ico"},
        // The sounds are stored anew at every load, whatever they named before.
        {"NotifySoundFile", "Notify_Wav.wav"}, {"AuthSoundFile", "Auth_Wav.wav"},
        {"NewsAlertSoundFile", "NewsAlert_Wav.wav"},
    };
    // Just two pictures were staged, so most of these names point to files that do not exist: the
    // default is stored without looking for the file.
    for (const auto& [key, name] : defaults) EXPECT_EQ(setting(key), staged(name)) << key;
    EXPECT_TRUE(main->picIcon[5]->pixmap().isNull());   // a missing default file leaves its box empty

    // The web-image window shows its default picture while no key names one, and stores nothing.
    auto* webIcons = qobject_cast<frmWebPageIcons*>(mdi->WebPageIcons);
    ASSERT_NE(webIcons, nullptr);
    webIcons->Form_Load();
    EXPECT_EQ(webIcons->picWebOnline->pixmap().size(), QSize(60, 20));
    EXPECT_TRUE(webIcons->picWebOffline->pixmap().isNull());
    EXPECT_TRUE(setting("picWebOnline").isEmpty());
}

TEST_F(GraphicsTest, PlayButtonsPlayOnlyASoundThatIsThere) {
    QStringList played;
    platform::setPlayWaveHook([&played](const QString& path) { played << path; });
    main->btnPlay_Click(0);   // no setting: nothing
    platform::settings().save("Vantra", "Settings", "NewsAlertSoundFile", staged("NewsAlert_Wav.wav"));
    main->btnPlay_Click(2);   // no file: nothing
    EXPECT_TRUE(played.isEmpty());
    QFile sound(staged("NewsAlert_Wav.wav"));
    // Opening for writing creates an empty file, which is enough: the button looks for the file's
    // presence, and the hook receives the path in place of real playback.
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.close();
    main->btnPlay[2]->click();
    EXPECT_EQ(played, QStringList{staged("NewsAlert_Wav.wav")});
}
