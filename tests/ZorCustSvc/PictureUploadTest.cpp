/*
 * Drives the picture upload from the window's drop handler, or straight through UploadMyPic, to a
 * real FTP server on a loopback address, and checks what is left at each end. A picture passes
 * through three places: the dropped file, a copy in the pushed-files folder, and the file on the
 * server; MyPic names the copy once the upload has succeeded. Transfers run on real time, while
 * the delays afterwards run on the test clock, which a test moves by hand. Tests that need the
 * server are skipped where it cannot start.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "DebianFtpServer.h"
#include "MissingPackage.h"
#include "ServerList.h"
#include "ZorCSFixture.h"
#include "frmUploadPic.h"
#include "frmUploading.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "KeepGrab.h"
#include "TestFiles.h"

namespace {

// The pattern starts 3, 10, 17 and repeats after 251 bytes, a length that does not divide the
// usual block sizes, so a lost, doubled or shifted block changes the content. It is no real image:
// the tests that use it rely on the file's name and size alone.
QByteArray bytes(qint64 n) {
    QByteArray b(n, '\0');
    for (qint64 i = 0; i < n; ++i) b[i] = char((i * 7 + 3) % 251);
    return b;
}

// Read from the store at each call, so a check sees what the upload or the erasing has just saved.
QString myPic() { return platform::settings().get("ZorCustSvc", "Settings", "MyPic"); }

const QString CopyName = "MYPICrepexample.com.gif";

}  // namespace

class PictureUploadTest : public ZorCSFixture {
protected:
    RecordingDesktopWindows windows;
    QTemporaryDir work, remote;

    void SetUp() override {
        ZorCSFixture::SetUp();
        // Set after the base SetUp, so that from here on the control's window calls arrive at this
        // test's own object.
        modZorCS::setWindows(&windows);
        ASSERT_TRUE(work.isValid() && remote.isValid());
    }
    void TearDown() override {
        // Closed while the control and the rest of the base fixture are still set up, since open
        // windows may have timers running.
        windows.CloseAll();
        ZorCSFixture::TearDown();
    }
    QString file(const QString& name, qint64 size) {
        const QString path = QDir(work.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is complete on disk only when f closes at the end of this function, so callers
        // get the path after the last byte is written.
        f.write(bytes(size));
        return path;
    }
    frmUploadPic& openWindow() {
        // Goes through the control's own label, the way a user opens the window, so the state
        // flags are set as in real use.
        control->lblUpload_Click();
        frmUploadPic* w = windows.UploadPic();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void useServer(const QString& host) {
        // The list entry carries port 1961 while the FTP server listens on 1958: the upload takes
        // the host from the list, but not the port.
        modZorSock::SaveSetting("GLOBAL_ZORVANTCP", ServerList::Make("GLOBAL_ZORVANTCP", {{host, 1961}}));
    }
    // The upload account's server on port 1958 of a loopback address; null, with the reason in skipped,
    // when the test cannot run here.
    QString skipped;
    // The caller owns the server and keeps it for the length of the test. The tests that start one
    // each use a different loopback address, so the fixed port does not make them collide when
    // they run side by side.
    std::unique_ptr<zortest::DebianFtpServer> serve(const QString& address, const QString& password) {
        auto server = std::make_unique<zortest::DebianFtpServer>(remote.path(), address, 1958, "IM", password);
        if (server->missing) {
            zortest::missingPackage("pyftpdlib", "python3-pyftpdlib");
            skipped = "python3-pyftpdlib is missing";
        } else if (server->taken) {
            skipped = "port 1958 of " + address + " is taken on this machine";
        } else if (server->port <= 0) {
            skipped = "python3-pyftpdlib will not start here";
        } else {
            return server;
        }
        return nullptr;
    }
};

TEST_F(PictureUploadTest, ADroppedPictureIsCopiedAndArrivesWholeOnTheServer) {
    auto server = serve("127.0.0.5", "70915");
    if (!server) GTEST_SKIP() << skipped.toStdString();
    useServer("127.0.0.5");
    frmUploadPic& w = openWindow();
    EXPECT_TRUE(modZorCS::state().UploadPicShown);
    const QString dropped = file("face.jpg", 1024);
    // Returns after the transfer has ended, which is why the files can be compared straight away.
    w.Picture1_OLEDragDrop(dropped);
    platform::clock().advance(0);   // the upload ran on real time; from here the test moves the clock

    const QString copy = QDir(modZorSock::PushedFilesFolder()).filePath(CopyName);
    EXPECT_EQ(zortest::fileContents(copy), zortest::fileContents(dropped));
    EXPECT_EQ(zortest::fileContents(QDir(remote.path()).filePath(CopyName)), zortest::fileContents(dropped));
    // The setting names the copy, not the dropped file, so the picture can still be shown after
    // the user moves or deletes the original.
    EXPECT_EQ(myPic(), copy);
    EXPECT_TRUE(windows.messages.isEmpty()) << windows.messages.join("\n").toStdString();
    ASSERT_NE(windows.Uploading(), nullptr);
    EXPECT_TRUE(windows.Uploading()->isVisible());
    // The buttons stay off after a successful upload until the window closes, which also keeps a
    // second drop out during that time.
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_FALSE(w.btnErase->isEnabled());

    // Both windows stay a moment after the upload (less what the upload's own end took).
    platform::clock().advance(2500);
    EXPECT_TRUE(w.isVisible());
    // Makes 3000 ms in all. The windows are still there at 2500 and gone now, so the delay ends
    // between the two.
    platform::clock().advance(500);
    EXPECT_FALSE(windows.Uploading()->isVisible());
    EXPECT_FALSE(w.isVisible());
    // The flags have to fall together with the windows, as other code asks the flags and not the
    // windows.
    EXPECT_FALSE(modZorCS::state().UploadingShown);
    EXPECT_FALSE(modZorCS::state().UploadPicShown);

    // Opened again, it starts afresh with the picture uploaded.
    frmUploadPic& again = openWindow();
    // The buttons were off when the window closed, so opening has to turn them on again.
    EXPECT_TRUE(again.Command1->isEnabled());
    EXPECT_TRUE(again.btnErase->isEnabled());
}

TEST_F(PictureUploadTest, ARefusedLogOnIsToldAndChangesNothing) {
    // No password is stored in this test, so the upload sends its built-in one, and the server
    // expects another.
    auto server = serve("127.0.0.6", "another-password");
    if (!server) GTEST_SKIP() << skipped.toStdString();
    useServer("127.0.0.6");
    // An earlier picture, to show that a failed upload does not replace the setting.
    platform::settings().save("ZorCustSvc", "Settings", "MyPic", "/old/picture.gif");
    frmUploadPic& w = openWindow();
    w.Picture1_OLEDragDrop(file("face.gif", 2048));

    ASSERT_EQ(windows.messages.size(), 1);
    // Just the beginning is compared, because the rest of the text depends on the reason given for
    // the failure.
    EXPECT_TRUE(windows.messages[0].startsWith("System(Upload Failed,Your picture could not be uploaded: "));
    EXPECT_FALSE(windows.messages[0].contains("70915"));   // the password is never shown
    EXPECT_EQ(myPic(), "/old/picture.gif");
    EXPECT_FALSE(QFile::exists(QDir(remote.path()).filePath(CopyName)));
    EXPECT_TRUE(w.isVisible());
    // Unlike after a success, the buttons come back at once, so the user can try again in the same
    // window.
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_TRUE(w.btnErase->isEnabled());
    EXPECT_FALSE(windows.Uploading()->isVisible());
    // Well past the 3000 ms after which a successful upload closes the window: a failure must not
    // start that delay.
    platform::clock().advance(5000);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PictureUploadTest, TheUploadPasswordComesFromTheProtectedStore) {
    auto server = serve("127.0.0.7", "s3cret-upload");
    if (!server) GTEST_SKIP() << skipped.toStdString();
    useServer("127.0.0.7");
    platform::settings().saveSecret("ZorCustSvc", "Settings", "UploadPassword", "s3cret-upload");
    // An ordinary read of the same key must not give the password in plain text.
    EXPECT_FALSE(platform::settings().get("ZorCustSvc", "Settings", "UploadPassword").contains("s3cret"));
    // Called without opening the upload window, which the transfer does not need. The server
    // accepts just the stored password, so success shows that it was the one sent.
    EXPECT_TRUE(control->UploadMyPic(file("face.gif", 100)));
    EXPECT_TRUE(QFile::exists(QDir(remote.path()).filePath(CopyName)));
}

TEST_F(PictureUploadTest, APictureArrivingWhileAnUploadWaitsOnTheServerIsNotStarted) {
    auto server = serve("127.0.0.8", "70915");
    if (!server) GTEST_SKIP() << skipped.toStdString();
    useServer("127.0.0.8");
    // The shorter content is the beginning of the longer one, so it is the length, 500 or 700,
    // that tells which file arrived.
    const QString first = file("first.gif", 500), second = file("second.gif", 700);
    // Stays empty if the timer never ran, which keeps "not tried" apart from "tried and refused".
    std::optional<bool> nested;
    // Runs while the first upload waits for the server.
    QTimer::singleShot(0, control.get(), [&] { nested = control->UploadMyPic(second); });
    EXPECT_TRUE(control->UploadMyPic(first));
    // Fails if the upload blocked without handling events, in which case the check below would
    // prove nothing.
    ASSERT_TRUE(nested.has_value());
    EXPECT_FALSE(*nested);
    EXPECT_EQ(zortest::fileContents(QDir(remote.path()).filePath(CopyName)), zortest::fileContents(first));
    // Both pictures would be copied to the same name, so the second has to be turned away before
    // it is copied, or it would replace the file being sent.
    EXPECT_EQ(zortest::fileContents(QDir(modZorSock::PushedFilesFolder()).filePath(CopyName)), zortest::fileContents(first));
    // The refused second picture gives no message either.
    EXPECT_TRUE(windows.messages.isEmpty()) << windows.messages.join("\n").toStdString();
    // Once it is over, the next picture goes up.
    EXPECT_TRUE(control->UploadMyPic(second));
    EXPECT_EQ(zortest::fileContents(QDir(remote.path()).filePath(CopyName)), zortest::fileContents(second));
}

// The limit is inclusive: 100000 bytes pass and 100001 do not. The ending is compared without
// regard to case, so .JPG passes, while .jpeg is refused although it names the same format.
TEST_F(PictureUploadTest, OnlyGifAndJpgFilesUpToOneHundredThousandBytesAreTaken) {
    const struct {
        QString name;
        qint64 size;
        QString refusal;   // empty: taken
    } cases[] = {
        {"a.gif", 100000, ""},
        {"b.gif", 100001, "System(Max File Size Exceeded,File Size Exceeded - 100 Kb MAX Allowed)"},
        {"c.JPG", 1000, ""},
        {"d.jpeg", 1000, "System(File Type MisMatch,.GIF or .JPG file is required for uploading.)"},
        {"e.png", 10, "System(File Type MisMatch,.GIF or .JPG file is required for uploading.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        windows.messages.clear();
        // A copy left by an earlier case would make the check for a refused file fail.
        QFile::remove(QDir(modZorSock::PushedFilesFolder()).filePath(CopyName));
        // The window is still open from the case before, so this also shows that asking for it
        // again does no harm.
        frmUploadPic& w = openWindow();
        w.Picture1_OLEDragDrop(file(c.name, c.size));
        if (c.refusal.isEmpty()) {
            // Taken and copied; without a server list it goes no further, and says so.
            EXPECT_EQ(zortest::fileContents(QDir(modZorSock::PushedFilesFolder()).filePath(CopyName)).size(), c.size);
            EXPECT_EQ(windows.messages,
                      QStringList{"System(Upload Failed,Your picture could not be uploaded: no server is set up.)"});
        } else {
            EXPECT_EQ(windows.messages, QStringList{c.refusal});
            EXPECT_FALSE(QFile::exists(QDir(modZorSock::PushedFilesFolder()).filePath(CopyName)));
            // A refused file is turned away before the uploading window comes up.
            EXPECT_FALSE(modZorCS::state().UploadingShown);
        }
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_TRUE(w.isVisible());
        // Neither a refusal nor an upload that fails after the copy may record a picture.
        EXPECT_EQ(myPic(), QString());
    }
}

TEST_F(PictureUploadTest, TheWindowOpensWithThePictureLastUploadedInTheControlsColours) {
    const QString picture = QDir(work.path()).filePath("mine.gif");
    QImage image(150, 185, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "PNG"));   // read by its content, whatever its name says
    platform::settings().save("ZorCustSvc", "Settings", "MyPic", picture);
    // The control's colours hold blue in the high byte and red in the low one: 0x00FFFF is red
    // 255, green 255, blue 0, which is yellow, and 0xFF0000 is pure blue.
    control->setBColor(0x00FFFF);
    control->setFColor(0xFF0000);
    frmUploadPic& w = openWindow();
    EXPECT_EQ(w.windowTitle(), "Upload My Cust. Svc. Picture to Server");
    EXPECT_FALSE(w.Picture1->pixmap().isNull());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(w.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Closing by the button clears the shown flag at once, without the delay that follows an
    // upload.
    w.Command1_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(modZorCS::state().UploadPicShown);
}

TEST_F(PictureUploadTest, ADropWhileAnUploadHoldsTheButtonsIsIgnored) {
    frmUploadPic& w = openWindow();
    // Stands in for a running upload: the drop handler takes disabled buttons as the sign that one
    // is under way.
    w.Command1->setEnabled(false);
    w.btnErase->setEnabled(false);
    w.Picture1_OLEDragDrop(file("face.gif", 10));
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_FALSE(modZorCS::state().UploadingShown);
    EXPECT_FALSE(QFile::exists(QDir(modZorSock::PushedFilesFolder()).filePath(CopyName)));
}

TEST_F(PictureUploadTest, AnAddressWithoutAtSignOrAFailedCopyIsToldLikeAFailedUpload) {
    // Nothing has to listen there. The entry keeps the missing server list from being the reason
    // that is reported.
    useServer("127.0.0.5");
    frmUploadPic& w = openWindow();
    // Changed after the window opened, so the address must be read when the picture is dropped.
    modZorSock::SaveSetting("Email Address", "nobody");
    w.Picture1_OLEDragDrop(file("face.gif", 10));
    EXPECT_EQ(windows.messages,
              QStringList{"System(Upload Failed,Your picture could not be uploaded: your e-mail address is missing or incomplete.)"});
    EXPECT_TRUE(w.Command1->isEnabled());

    // A copy that fails leaves the older copy as it was.
    windows.messages.clear();
    modZorSock::SaveSetting("Email Address", "rep@example.com");
    const QString older = QDir(modZorSock::PushedFilesFolder()).filePath(CopyName);
    // QFile::copy neither creates folders nor overwrites a file. The copy below therefore also
    // shows that the refused upload above left nothing under this name.
    QDir().mkpath(modZorSock::PushedFilesFolder());
    ASSERT_TRUE(QFile::copy(file("older.gif", 321), older));
    // No such file was ever made, so the upload fails at the copying step.
    EXPECT_FALSE(control->UploadMyPic(QDir(work.path()).filePath("gone.gif")));
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_TRUE(windows.messages[0].contains("could not be copied"));
    EXPECT_EQ(zortest::fileContents(older), bytes(321));
    // Just the older copy is in the folder, so the failed attempt left no partial or temporary
    // file behind.
    EXPECT_EQ(QDir(modZorSock::PushedFilesFolder()).entryList(QDir::Files), QStringList{CopyName});
    EXPECT_EQ(myPic(), QString());

    // An address that would lead out of the folder names no file.
    windows.messages.clear();
    // Dropping the at sign alone would leave "a../../x", whose slashes would make the file name a
    // path.
    modZorSock::SaveSetting("Email Address", "a@../../x");
    EXPECT_FALSE(control->UploadMyPic(file("face.gif", 10)));
    EXPECT_EQ(windows.messages.size(), 1);
}

TEST_F(PictureUploadTest, EraseAskedAndAnsweredYesSendsTheLineAndForgetsThePicture) {
    platform::settings().save("ZorCustSvc", "Settings", "MyPic", "/old/picture.gif");
    frmUploadPic& w = openWindow();
    w.btnErase_Click();
    EXPECT_EQ(windows.messages, QStringList{"MsgBox(Y/N,Erase Current Picture ?)"});
    EXPECT_TRUE(sent.isEmpty());   // nothing until the answer
    // Calls the stored answer, as the message box would when its button is pressed. Sending the
    // line, clearing the setting and closing the window all wait for it.
    windows.questions.takeFirst()(MsgBoxAnswer::Yes);
    EXPECT_EQ(sent, QStringList{"CUSTSVC|DELPIC|rep@example.com|||\n"});
    EXPECT_EQ(myPic(), QString());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PictureUploadTest, EraseAnsweredNoChangesNothing) {
    // Not checked here; the two colours, light grey and dark blue, are for the picture of the
    // window taken at the end.
    control->setBColor(0xE0E0E0);
    control->setFColor(0x800000);
    platform::settings().save("ZorCustSvc", "Settings", "MyPic", "/old/picture.gif");
    frmUploadPic& w = openWindow();
    w.btnErase_Click();
    windows.questions.takeFirst()(MsgBoxAnswer::No);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(myPic(), "/old/picture.gif");
    EXPECT_TRUE(w.isVisible());
    zortest::keepGrab(w, "frmUploadPic");
}
