/*
 * Tests file transfers between contacts in both directions, from dropped files or an incoming
 * offer through acceptance and FTP upload to the state after an end, a cancel or a stop. The first
 * groups drive one engine and feed it the other member's lines by hand, with an FTP server or
 * client on another thread; later ones look at the real windows or run a second member in his own
 * process. The sender's waits follow a clock that the tests advance, while socket traffic needs
 * the event loop, so tests alternate between moving the clock and waiting for a condition. An
 * upload needs the offer, its acceptance and then the waits, in that order.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include "DesktopXQENWindows.h"
#include "KeepGrab.h"
#include "MessageFixture.h"
#include "RowMouse.h"
#include "ThreadedFtp.h"
#include "frmRcvFTP.h"
#include "frmSendFTP.h"
#include "frmZorSock.h"
#include "clsFromZorSock.h"
#include "platform/FileOpenDialog.h"
#include "EditionSkip.h"

namespace {

// Bytes that differ from position to position, so a file put together wrongly shows.
QByteArray patternBytes(qint64 size) {
    QByteArray b(size, Qt::Uninitialized);
    // Within a run of 251 positions each value from 0 to 250 occurs once, and i / 251 shifts the
    // next run by one: position 0 holds 0, position 1 holds 7, and position 251 holds (1757 + 1) %
    // 251 = 1. The pattern repeats after 251 * 251 = 63001 bytes, a period that no power-of-two
    // block size matches.
    for (qint64 i = 0; i < size; ++i) b[i] = char((i * 7 + i / 251) % 251);
    return b;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives a text of its own and not empty bytes, so a missing file
    // is told from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

}  // namespace

// Files between alice and bob: bob is the fake peer of the message tests; his FTP client or server runs on a
// thread of its own, as in his own program.
class FileTransferTest : public MessageTest {
protected:
    // makeFile() writes into outbox, whoever is the sender; inbox is where arriving files land,
    // bob's or alice's depending on the direction.
    QTemporaryDir outbox, inbox;
    FileTransferState& ft() { return engine->fileTransfer(); }
    static frmZorSock& frm() { return *ZorSockLink::instance().window(); }

    QString makeFile(const QString& name, qint64 size) {
        QFile f(outbox.filePath(name));
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
        // void. The file is closed when f goes out of scope, so its bytes are written out by the
        // time the caller has the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(patternBytes(size));
        return f.fileName();
    }
    // A line from bob's program, straight from where the server said he is.
    static void fromBob(const QString& line, const QString& ip = "127.0.0.1") {
        // The line enters the engine directly and not through a socket, so a test can check its
        // effect as soon as this returns. Passing another address makes the line come from
        // elsewhere than bob's program.
        frm().DoTheDataIn(line + "\n", {LineSource::PeerTCP, ip, 40000, 1});
    }
    QStringList peerProgressWords() const {
        // Keeps ZOR_NEXT and ZOR_DONE and drops the byte counts sent under the same command, such
        // as `FTP_INTRANS|big.bin|20971520|20971520|||`. The whole line is searched, so a test
        // file must not have `ZOR_` in its name.
        QStringList out;
        for (const QString& l : peer.linesOf("FTP_INTRANS"))
            if (l.contains("ZOR_")) out << l;
        return out;
    }
    // Alice drops the files on bob's row and sends them; bob's program has the offer once this returns.
    void offerToBob(const QStringList& files) {
        engine->Buddy_OLEDragDrop(0, files);
        engine->frmSendFTP_btnSend_Click();
        ASSERT_TRUE(peer.waitForLine("FTP_PUT"));
        // The line reaching bob does not complete the offer: the engine must still hear of the
        // delivery, and it counts the wait for an answer from then on. A test's acceptance is
        // meant to come after this point.
        ASSERT_TRUE(platform::DoEventsUntil([&] { return ft().send.counting; }, 3000));
    }
    // The sender's loop: the wait before each file (its upload), the wait after it.
    static void twoSeconds() { platform::clock().advance(2000); }
};

TEST_F(FileTransferTest, ThreeFilesReachBobsServerByteForByteAndTheWireCarriesTheSteps) {
    SKIP_WITHOUT("uploads to a peer that accepted an offer");
    logOnWithBob();
    // Serves inbox under the password that the acceptance below hands to the engine; the two texts
    // must agree for the upload to log on.
    zortest::ThreadedFtpServer bobs(inbox.path(), "s3cret-for-this-one");
    ASSERT_TRUE(bobs.started());
    // The acceptance line has no field for a port, so the engine's client takes it from this
    // setting, which must be saved before the upload begins.
    save("FTPServerPort", QString::number(bobs.port()));
    const QStringList files = {makeFile("notes.txt", 1000), makeFile("big.bin", 20 * 1024 * 1024),
                               makeFile("README", 5)};
    // Comes to 20972525 bytes, the number expected both in the send window and in the offer line.
    const qint64 total = 1000 + 20 * 1024 * 1024 + 5;

    engine->Buddy_OLEDragDrop(0, files);
    EXPECT_TRUE(windows.shown.contains("frmSendFTP"));
    // A reference, so the checks below see the state as the engine changes it.
    const FileTransferState::Send& s = ft().send;
    EXPECT_EQ(s.caption, "Send 3 Files to bobby");
    EXPECT_EQ(s.entries.value(0), files[0] + " (1000 bytes)");
    EXPECT_EQ(s.totalBytes, QString::number(total) + " bytes");

    engine->frmSendFTP_btnSend_Click();
    EXPECT_EQ(s.progress, "Contacting bobby for file transfer. One moment please ...");
    EXPECT_FALSE(s.sendVisible);
    ASSERT_TRUE(peer.waitForLine("FTP_PUT"));
    // After the command come the sender's name, address and IP, the total in bytes, the number of
    // files and then their full paths.
    EXPECT_EQ(peer.linesOf("FTP_PUT").value(0), "FTP_PUT|alice|alice@x.test|127.0.0.2|" + QString::number(total) +
                                                    "|3|" + files.join('|') + "|||");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return s.counting; }, 3000));
    EXPECT_EQ(s.progress, "bobby contacted, waiting for reply. One moment please ...");

    // The acceptance names an address of its own; the upload goes where the server said bob is.
    fromBob("FTP_ACCEPT|Bob|bob@x.test|10.99.99.99|/home/bob|root|s3cret-for-this-one|||");
    EXPECT_EQ(s.stage, FileTransferState::Send::Accepted);
    EXPECT_FALSE(s.counting);
    // A file takes two waits, so three files need six advances. One long advance would reach the
    // same end but skip the checks between the steps.
    for (int i = 0; i < 3; ++i) {
        twoSeconds();   // the file goes; once it is in, the next one is shown
        // The selection runs 1, 2, 2: after the last file there is no next row, so it stays at
        // index 2.
        EXPECT_EQ(s.selected, std::min(i + 1, 2));
        if (i == 0) {
            // An acceptance counts once: another changes nothing.
            const QString progress = s.progress;
            fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|another|||");
            EXPECT_EQ(s.progress, progress);
        }
        twoSeconds();   // the word after it
    }
    ASSERT_TRUE(peer.waitForLine("FTP_INTRANS", 3000, 1));
    // The words still have to travel to the peer after the clock has passed the last wait, so the
    // event loop runs until the third is in.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return peerProgressWords().size() == 3; }, 3000));
    // ZOR_NEXT follows a file while another is left and ZOR_DONE follows the last, which makes two
    // and one for three files.
    EXPECT_EQ(peerProgressWords(), (QStringList{"FTP_INTRANS|ZOR_NEXT|1|1|||", "FTP_INTRANS|ZOR_NEXT|1|1|||",
                                                "FTP_INTRANS|ZOR_DONE|1|1|||"}));
    EXPECT_TRUE(peer.linesOf("FTP_INTRANS").contains("FTP_INTRANS|big.bin|20971520|20971520|||"));
    for (const QString& f : files) EXPECT_EQ(fileBytes(inbox.filePath(QFileInfo(f).fileName())), fileBytes(f)) << f.toStdString();
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Transfer Complete,Transfer to bobby complete.)"));
    EXPECT_TRUE(windows.shown.contains("CloseSendFTP"));

    // The client logs off five seconds after the end was shown.
    EXPECT_TRUE(frm().ZorFTP1.IsConnected());
    platform::clock().advance(5000);
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
}

TEST_F(FileTransferTest, AFileGoneBeforeItsTurnEndsWithErrorsAndTheEndStillReachesBob) {
    SKIP_WITHOUT("uploads to a peer that accepted an offer");
    logOnWithBob();
    zortest::ThreadedFtpServer bobs(inbox.path(), "pw2");
    save("FTPServerPort", QString::number(bobs.port()));
    const QStringList files = {makeFile("a.txt", 10), makeFile("b.txt", 20)};
    offerToBob(files);
    fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|pw2|||");
    // Removed after the acceptance, so the drop and the offer still saw a valid file and the
    // failure comes at the file's own turn.
    QFile::remove(files[1]);
    for (int i = 0; i < 4; ++i) twoSeconds();
    // The text is the list entry made at the drop, which is why it still gives 20 bytes for a file
    // that is gone.
    EXPECT_EQ(ft().send.progress, "Problem Transferring " + files[1] + " (20 bytes)");
    ASSERT_TRUE(platform::DoEventsUntil([&] { return peerProgressWords().size() == 2; }, 3000));
    // ZOR_DONE goes out although the last file failed; without it the receiving side would get no
    // word that the transfer is over.
    EXPECT_EQ(peerProgressWords(), (QStringList{"FTP_INTRANS|ZOR_NEXT|1|1|||", "FTP_INTRANS|ZOR_DONE|1|1|||"}));
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Transfer Complete,Transfer to bobby completed with errors.)"));
    EXPECT_EQ(fileBytes(inbox.filePath("a.txt")), fileBytes(files[0]));
}

TEST_F(FileTransferTest, CancellingEndsTheUploadAtItsNextWaitAndLogsOff) {
    SKIP_WITHOUT("uploads to a peer that accepted an offer");
    logOnWithBob();
    zortest::ThreadedFtpServer bobs(inbox.path(), "pw3");
    save("FTPServerPort", QString::number(bobs.port()));
    offerToBob({makeFile("a.txt", 10), makeFile("b.txt", 20)});
    fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|pw3|||");
    twoSeconds();
    EXPECT_TRUE(frm().ZorFTP1.IsConnected());
    // The first file has had its wait, but the word after it is still due. Cancelling at this
    // point shows that the sender gives up before that word, so not even one ZOR_NEXT reaches bob.
    engine->frmSendFTP_Unload();   // "&Cancel"
    twoSeconds();
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
    EXPECT_EQ(ft().send.stage, FileTransferState::Send::Closed);
    // Further advances, to show that no later step of the upload was left waiting on the clock.
    for (int i = 0; i < 4; ++i) twoSeconds();
    platform::DoEvents();
    EXPECT_TRUE(peerProgressWords().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(inbox.filePath("b.txt")));
}

TEST_F(FileTransferTest, TheEnginesStopEndsBothTransfersAndNothingOfThemActsAfter) {
    logOnWithBob();
    zortest::ThreadedFtpServer bobs(inbox.path(), "pw5");
    save("FTPServerPort", QString::number(bobs.port()));
    offerToBob({makeFile("a.txt", 10), makeFile("b.txt", 20)});
    fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|pw5|||");
    // An offer in the other direction, so that the stop meets both halves of the transfer state at
    // once.
    fromBob("FTP_PUT|bobby|bob@x.test|127.0.0.1|10|1|c.txt|||");
    twoSeconds();
    windows.shown.clear();
    engine->StopZor();
    EXPECT_TRUE(windows.shown.contains("CloseSendFTP"));
    EXPECT_TRUE(windows.shown.contains("CloseRcvFTP"));
    // The search for "MsgBox" further down matches substrings and would find this entry too, so it
    // has to be removed first.
    windows.shown.removeAll("CloseMsgBoxes");
    windows.shown.removeAll("CloseSendFTP");
    windows.shown.removeAll("CloseRcvFTP");
    for (int i = 0; i < 6; ++i) twoSeconds();
    EXPECT_TRUE(windows.shown.filter("MsgBox").isEmpty());
    EXPECT_EQ(ft().send.stage, FileTransferState::Send::Closed);
    EXPECT_EQ(ft().rcv.stage, FileTransferState::Rcv::Closed);
    EXPECT_TRUE(peerProgressWords().isEmpty());
}

TEST_F(FileTransferTest, OnlyBobsOwnAcceptanceWhileTheOfferWaitsStartsAnUpload) {
    logOnWithBob();
    const QString file = makeFile("a.txt", 10);
    const struct {
        const char* name;
        bool sent;   // the offer went out first
        QString line;
    } cases[] = {
        {"from another member", true, "FTP_ACCEPT|Carol|carol@x.test|127.0.0.1|/c|root|pw|||"},
        {"before anything was offered", false, "FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/b|root|pw|||"},
        {"a line cut short", true, "FTP_ACCEPT|Bob|||"},
    };
    for (const auto& c : cases) {
        // Closes what the pass before left, so each pass starts from a new drop and not from an
        // offer still waiting.
        engine->frmSendFTP_Unload();
        engine->Buddy_OLEDragDrop(0, {file});
        if (c.sent) engine->frmSendFTP_btnSend_Click();
        // Read after the optional send, so the comparison is with the state just before bob's line
        // comes in.
        const auto before = ft().send.stage;
        // Carol's line arrives from the same address as bob's would, so it is the member named in
        // the line that rules it out.
        fromBob(c.line);
        EXPECT_EQ(ft().send.stage, before) << c.name;
        EXPECT_FALSE(frm().ZorFTP1.IsConnected()) << c.name;
    }
}

TEST_F(FileTransferTest, AnOfferThatCannotBeDeliveredSaysSoAndCloses) {
    logOnWithBob();
    engine->Buddy_OLEDragDrop(0, {makeFile("a.txt", 10)});
    engine->frmSendFTP_btnSend_Click();
    // The failed delivery is reported by hand instead of being provoked; the address names the
    // contact whose offer it concerns.
    engine->FTPPutOutcome("ZOR_SEND_FAIL", "bob@x.test");
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Cannot Contact bobby,Unable to establish a direct connection\rto bobby)"));
    EXPECT_TRUE(windows.shown.contains("CloseSendFTP"));
    EXPECT_EQ(ft().send.stage, FileTransferState::Send::Closed);
}

TEST_F(FileTransferTest, WhatADropOffers) {
    logOnWithBob();
    QStringList many;
    // One file more than an offer takes, to reach the limit of 100.
    for (int i = 0; i < 101; ++i) many << makeFile("f" + QString::number(i) + ".dat", 1);
    const QString linkToFolder = outbox.filePath("folder-link");
    QFile::link(outbox.path(), linkToFolder);
    const struct {
        const char* name;
        QStringList files;
        int offered;   // -1: refused with the box
    } cases[] = {
        {"a folder", {outbox.path()}, -1},
        {"a link to a folder", {linkToFolder}, -1},
        {"a file among them that is gone", {many[0], outbox.filePath("gone.txt")}, -1},
        {"any extension or none", {makeFile("archive.tar.gz", 1), makeFile("Makefile", 1)}, 2},
        {"more than a hundred", many, 100},
    };
    for (const auto& c : cases) {
        engine->frmSendFTP_Unload();
        windows.shown.clear();
        engine->Buddy_OLEDragDrop(0, c.files);
        if (c.offered < 0) {
            // The whole list is compared, so the send window must not have opened beside the box.
            // One bad path refuses the entire drop, valid files included.
            EXPECT_EQ(windows.shown, QStringList{"MsgBox(OK,Problem with Files,You cannot transfer a directory.\rOne "
                                                 "or more of these files is not a valid file.)"})
                << c.name;
        } else {
            EXPECT_EQ(ft().send.entries.size(), c.offered) << c.name;
            EXPECT_EQ(windows.shown, QStringList{"frmSendFTP"}) << c.name;
        }
    }
    // A contact still waiting for authorisation takes no files.
    engine->frmSendFTP_Unload();
    windows.shown.clear();
    // With AUTH as the record's first field the drop is ignored without even a box.
    engine->contacts().setRecord(0, "AUTH|bob@x.test|Bob|Smith|bobby|||\n");
    engine->BuddyStat_OLEDragDrop(0, {many[0]});
    EXPECT_TRUE(windows.shown.isEmpty());
}

// The second edition offers files but never uploads them: bob's acceptance changes nothing and goes unanswered.
TEST_F(FileTransferTest, AnAcceptedOfferIsLeftAsItWasWhereNothingIsUploaded) {
    if (!modZorSock::SecondEdition()) GTEST_SKIP() << "the first edition uploads an accepted offer";
    logOnWithBob();
    zortest::ThreadedFtpServer bobs(inbox.path(), "pw5");
    save("FTPServerPort", QString::number(bobs.port()));
    offerToBob({makeFile("a.txt", 10)});
    const QString progress = ft().send.progress;
    // Emptied after the offer, so anything the peer holds at the end would be an answer to the
    // acceptance.
    peer.clearReceived();
    windows.shown.clear();
    fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|pw5|||");
    for (int i = 0; i < 3; ++i) twoSeconds();
    platform::DoEvents();
    EXPECT_EQ(ft().send.stage, FileTransferState::Send::Offered);
    EXPECT_EQ(ft().send.progress, progress);
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
    EXPECT_TRUE(peer.received().isEmpty());
    EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(inbox.filePath("a.txt")));
}

// ---------------------------------------------------------------- alice receives

class FileReceiveTest : public FileTransferTest {
protected:
    QStringList bobsFiles;
    // SetUp adds up 1000 + 3145728 + 7 = 3146735 bytes. GoogleTest builds a new fixture for each
    // test, so the sum starts from 0 again.
    qint64 total = 0;

    void SetUp() override {
        // The base comes first because GoogleTest calls TearDown() even when SetUp() skips the
        // test.
        FileTransferTest::SetUp();
        SKIP_WITHOUT("receiving files");
        save("FTPServerPort", "0");   // any free port: 21 needs privileges
        bobsFiles = {makeFile("a.txt", 1000), makeFile("big.bin", 3 * 1024 * 1024), makeFile("c", 7)};
        for (const QString& f : bobsFiles) total += QFileInfo(f).size();
    }
    void offerFromBob() {
        // The names come as a Windows path, a Unix path and a bare name. Their last parts are the
        // names of bobsFiles, which is what lets the files put later match the offer.
        fromBob("FTP_PUT|bobby|bob@x.test|127.0.0.1|" + QString::number(total) + "|3|C:\\docs\\a.txt|/home/bob/big.bin|c|||");
    }
    // Alice confirms the inbox and begins; returns bob's password.
    QString acceptIntoInbox() {
        // Needs an open offer. The folder comes first, since beginning without a confirmed one
        // does nothing.
        engine->frmRcvFTP_FolderChosen(inbox.path());
        engine->frmRcvFTP_btnAccept_Click();
        EXPECT_TRUE(peer.waitForLine("FTP_ACCEPT"));
        // Splitting at the bars puts FTP_ACCEPT at 0 and the password at 6, after name, address,
        // IP, folder and user. The first acceptance the peer holds is read, so a test that accepts
        // repeatedly must clear the peer in between.
        return peer.linesOf("FTP_ACCEPT").value(0).split('|').value(6);
    }
    bool put(zortest::ThreadedFtpClient& bob, const QString& file) {
        return bob.run([&](platform::ZorFTP& c) { return c.Put(file); });
    }
};

TEST_F(FileReceiveTest, BobsFilesArriveInTheConfirmedFolderAndTheWindowFollows) {
    logOnWithBob();
    offerFromBob();
    EXPECT_TRUE(windows.shown.contains("frmRcvFTP"));
    const FileTransferState::Rcv& r = ft().rcv;
    EXPECT_EQ(r.caption, "Incoming File Transfer from bobby");
    EXPECT_EQ(r.entries, (QStringList{"a.txt", "big.bin", "c"}));
    EXPECT_EQ(r.nFiles, "3");
    EXPECT_EQ(r.totalBytes, QString::number(total) + " bytes");
    EXPECT_EQ(r.progress, "Accept or Reject this Transfer");

    // Nothing begins before a folder is confirmed; browsing past one only shows it.
    engine->frmRcvFTP_btnAccept_Click();
    engine->frmRcvFTP_SelectionChanged(inbox.path(), true);
    EXPECT_EQ(r.progress, "Save to Directory: " + inbox.path());
    EXPECT_FALSE(r.beginOffered);
    // An empty path confirms nothing, so the second attempt to begin has as little effect as the
    // first.
    engine->frmRcvFTP_FolderChosen(QString());
    engine->frmRcvFTP_btnAccept_Click();
    platform::DoEvents();
    EXPECT_TRUE(peer.linesOf("FTP_ACCEPT").isEmpty());
    EXPECT_FALSE(frm().ZorFTPServer1.IsRunning());

    const QString password = acceptIntoInbox();
    EXPECT_EQ(r.stage, FileTransferState::Rcv::Accepted);
    ASSERT_TRUE(frm().ZorFTPServer1.IsRunning());
    zortest::ThreadedFtpClient bob;
    ASSERT_TRUE(bob.logOn(password, frm().ZorFTPServer1.Port()));
    ASSERT_TRUE(put(bob, bobsFiles[0]));
    EXPECT_EQ(r.selected, 0);
    EXPECT_FALSE(r.listEnabled);
    // The row moves on bob's word and not on the file's arrival: after the first Put the selection
    // is still 0.
    fromBob("FTP_INTRANS|ZOR_NEXT|1|1|||");
    EXPECT_EQ(r.selected, 1);
    ASSERT_TRUE(put(bob, bobsFiles[1]));
    // The count is shown as the line gives it, so the bar stands at 1024 although the file has
    // already been put completely.
    fromBob("FTP_INTRANS|big.bin|1024|3145728|||");
    EXPECT_EQ(r.progress, "Saving " + QDir(inbox.path()).filePath("big.bin"));
    EXPECT_EQ(r.barValue, 1024);
    fromBob("FTP_INTRANS|ZOR_NEXT|1|1|||");
    ASSERT_TRUE(put(bob, bobsFiles[2]));
    fromBob("FTP_INTRANS|ZOR_DONE|1|1|||");

    // The expected text has two spaces before bobby, and the whole entry must match.
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Transfer Successful,Transfer from  bobby successful.\rTransfer Complete.)"));
    EXPECT_TRUE(windows.shown.contains("CloseRcvFTP"));
    EXPECT_FALSE(frm().ZorFTPServer1.IsRunning());
    for (const QString& f : bobsFiles) EXPECT_EQ(fileBytes(inbox.filePath(QFileInfo(f).fileName())), fileBytes(f));
}

TEST_F(FileReceiveTest, HowAReceiveEnds) {
    logOnWithBob();
    const struct {
        const char* name;
        int filesPut;
        // What ends the receive, or tries to, once the files have been put.
        std::function<void(ZorEngine&)> then;
        QString box;        // empty: none
        bool serverRuns;
    } cases[] = {
        {"the end from elsewhere is no end", 3, [](ZorEngine&) { fromBob("FTP_INTRANS|ZOR_DONE|1|1|||", "127.0.0.9"); },
         "", true},
        {"a file missing", 2, [](ZorEngine&) { fromBob("FTP_INTRANS|ZOR_DONE|1|1|||"); },
         "MsgBox(OK,Transfer Complete,Transfer from  bobby completed with errors.)", false},
        {"rejected while it runs", 1, [](ZorEngine& e) { e.frmRcvFTP_btnReject_Click(); }, "", false},
        {"the server's idle stop", 1, [](ZorEngine&) { frm().ZorFTPServer1.tmrIdle_Timer(); },
         "MsgBox(OK,Transfer Incomplete,Transfer from  bobby did not complete.)", false},
    };
    for (const auto& c : cases) {
        // The first case leaves its server running, so the old receive must be closed before a new
        // offer is made.
        engine->frmRcvFTP_Unload();
        // acceptIntoInbox() reads the first acceptance the peer holds; one left from the pass
        // before would give an outdated password.
        peer.clearReceived();
        // Starts from an empty folder, so a file left by an earlier pass cannot stand in for the
        // one that "a file missing" leaves out.
        for (const QString& n : QDir(inbox.path()).entryList(QDir::Files)) QFile::remove(inbox.filePath(n));
        offerFromBob();
        const QString password = acceptIntoInbox();
        zortest::ThreadedFtpClient bob;
        ASSERT_TRUE(bob.logOn(password, frm().ZorFTPServer1.Port())) << c.name;
        for (int i = 0; i < c.filesPut; ++i) ASSERT_TRUE(put(bob, bobsFiles[i])) << c.name;
        // From here the list holds what the ending itself shows, without the opening of the
        // receive window.
        windows.shown.clear();
        c.then(*engine);
        EXPECT_EQ(windows.shown.filter("MsgBox"), c.box.isEmpty() ? QStringList{} : QStringList{c.box}) << c.name;
        EXPECT_EQ(frm().ZorFTPServer1.IsRunning(), c.serverRuns) << c.name;
    }
}

TEST_F(FileReceiveTest, WhatAnOfferMayName) {
    logOnWithBob();
    QStringList hundredAndOne;
    // Runs from f0 to f100; the accepted list is to stop at f99.
    for (int i = 0; i < 101; ++i) hundredAndOne << "f" + QString::number(i);
    const struct {
        const char* name;
        QString tail;   // from field 6 on
        QStringList listed;
    } cases[] = {
        {"a count beyond the names given", "9|a.txt|b.txt|||", {"a.txt", "b.txt"}},
        {"paths of either kind, and names that are no file", "4|..|C:\\x\\..|/etc/passwd|.|||", {"passwd"}},
        {"more than a hundred", "500|" + hundredAndOne.join('|') + "|||", hundredAndOne.mid(0, 100)},
        {"no count", "x|a.txt|||", {}},
    };
    for (const auto& c : cases) {
        engine->frmRcvFTP_Unload();
        windows.shown.clear();
        // In the second case the last parts are `..`, `..`, `passwd` and `.`; three of them name
        // no file and fall away, which leaves one entry. In the first, a count of 9 yields the two
        // names present.
        fromBob("FTP_PUT|bobby|bob@x.test|127.0.0.1|10|" + c.tail);
        EXPECT_EQ(windows.shown.contains("frmRcvFTP"), !c.listed.isEmpty()) << c.name;
        if (!c.listed.isEmpty()) {
            EXPECT_EQ(ft().rcv.entries, c.listed) << c.name;
        } else {
            // A count that is no number opens no window and leaves no offer behind.
            EXPECT_EQ(ft().rcv.stage, FileTransferState::Rcv::Closed) << c.name;
        }
    }
}

TEST_F(FileReceiveTest, OnlyAnExistingWritableFolderCanBeConfirmed) {
    logOnWithBob();
    offerFromBob();
    const struct {
        const char* name;
        QString folder;
        bool taken;
    } cases[] = {
        {"a folder that is not there", inbox.filePath("nowhere"), false},
        {"a file", makeFile("plain.txt", 1), false},
        {"her inbox", inbox.path(), true},
    };
    for (const auto& c : cases) {
        // The two refused folders come before the good one, and for them the stored folder is
        // expected to be empty.
        engine->frmRcvFTP_FolderChosen(c.folder);
        EXPECT_EQ(ft().rcv.beginOffered, c.taken) << c.name;
        EXPECT_EQ(ft().FTPRcvFolder, c.taken ? QFileInfo(c.folder).absoluteFilePath() : QString()) << c.name;
    }
}

TEST_F(FileReceiveTest, AServerThatCannotStartSaysSoAndTheOfferStays) {
    logOnWithBob();
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    // The socket above holds this port until the test ends, so the FTP server cannot listen on it.
    // This replaces the setting that SetUp() made.
    save("FTPServerPort", QString::number(taken.serverPort()));
    offerFromBob();
    engine->frmRcvFTP_FolderChosen(inbox.path());
    engine->frmRcvFTP_btnAccept_Click();
    EXPECT_EQ(windows.shown.filter("MsgBox").value(0),
              "MsgBox(OK,Error starting FTP Services,There was an error starting the FTP services.\rFile Transfer "
              "Aborted.\r(Check Port " + QString::number(taken.serverPort()) + " on this PC.))");
    // The failed start does not use up the offer: its stage is still Offered and not Closed.
    EXPECT_EQ(ft().rcv.stage, FileTransferState::Rcv::Offered);
    // The condition is never met, so this lets events run for the full 200 ms; a late FTP_ACCEPT
    // would otherwise escape the check below.
    platform::DoEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(peer.linesOf("FTP_ACCEPT").isEmpty());
}

// ---------------------------------------------------------------- the windows

class FileTransferWindowsTest : public FileTransferTest {};

TEST_F(FileTransferWindowsTest, TheSendWindowCountsFromTheDeliveryToTheAcceptanceAndCancels) {
    SKIP_WITHOUT("uploads to a peer that accepted an offer");
    logOnWithBob();
    zortest::ThreadedFtpServer bobs(inbox.path(), "pw4");
    save("FTPServerPort", QString::number(bobs.port()));
    engine->Buddy_OLEDragDrop(0, {makeFile("holiday.jpg", 4000), makeFile("notes.txt", 300)});
    ZorXQEN::frmSendFTP f(engine.get());
    // The window fills itself from the state the drop left in the engine, so the drop has to come
    // first.
    f.Form_Load();
    f.show();
    EXPECT_EQ(f.windowTitle(), "Send 2 Files to bobby");
    EXPECT_EQ(f.lstFiles->count(), 2);
    EXPECT_FALSE(f.imgThe->isVisible());

    f.btnSend_Click();
    EXPECT_FALSE(f.btnSend->isVisible());
    EXPECT_TRUE(f.tmrAni.isActive());
    // A pixmap's cache key differs once the label is given another picture, which shows the
    // animation moving without comparing pixels.
    const qint64 first = f.imgThe->pixmap().cacheKey();
    platform::clock().advance(500);
    EXPECT_NE(f.imgThe->pixmap().cacheKey(), first);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return ft().send.counting; }, 3000));
    EXPECT_FALSE(f.tmrAni.isActive());
    // The count starts with the delivery and not with the click, so three seconds from here read
    // 3.
    platform::clock().advance(3000);
    EXPECT_EQ(f.lblTimeCount->text(), "3");
    fromBob("FTP_ACCEPT|Bob|bob@x.test|127.0.0.1|/home/bob|root|pw4|||");
    // A count still running would read 4 now; the label is empty because the acceptance ended it.
    platform::clock().advance(1000);
    EXPECT_EQ(f.lblTimeCount->text(), "");
    EXPECT_EQ(f.lblProgress->text(), "Beginning Transferring ...");
    twoSeconds();
    EXPECT_EQ(f.lstFiles->currentRow(), 1);   // the first is in: the next is shown
    zortest::keepGrab(f, "frmSendFTP");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ft().FTPSendCancelled);
    // The cancel is a mark that the sender meets when its current wait ends, so the clock must
    // move before the client is logged off.
    twoSeconds();
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
}

TEST_F(FileTransferWindowsTest, TheReceiveWindowOffersBeginOnlyForAConfirmedFolder) {
    SKIP_WITHOUT("receiving files");
    logOnWithBob();
    save("FTPServerPort", "0");   // any free port: 21 needs privileges, and other tests may hold it
    fromBob("FTP_PUT|bobby|bob@x.test|127.0.0.1|3000|2|C:\\pics\\sunset.jpg|notes.txt|||");
    ZorXQEN::frmRcvFTP f(engine.get());
    f.Form_Load();
    f.show();
    EXPECT_EQ(f.windowTitle(), "Incoming File Transfer from bobby");
    EXPECT_EQ(f.lblNFiles->text(), "2");
    EXPECT_EQ(f.lblIPAddressHOLD->text(), "127.0.0.1");
    EXPECT_TRUE(f.btnSaveAs->isVisible());
    EXPECT_FALSE(f.btnAccept->isVisible());
    zortest::keepGrab(f, "frmRcvFTP-offer");

    // Clears the hook however the test ends, a failed ASSERT included: the function set below
    // refers to a local of this test and must not be called after it.
    struct Hook {
        ~Hook() { platform::setFolderHook({}); }
    } hook;
    // The folders gone through in the dialog, the last being the one chosen, and whether that
    // choice was confirmed; false stands for a cancel.
    platform::FolderAnswer answer{{QDir::homePath(), inbox.path()}, false};
    platform::setFolderHook([&](const QString&, const QString&) { return answer; });
    f.btnSaveAs_Click();
    platform::DoEvents();
    EXPECT_EQ(f.lblProgress->text(), "Accept or Reject this Transfer");   // a cancel keeps nothing
    EXPECT_TRUE(f.btnSaveAs->isVisible());
    answer.confirmed = true;
    f.btnSaveAs_Click();
    platform::DoEvents();
    EXPECT_FALSE(f.btnSaveAs->isVisible());
    EXPECT_TRUE(f.btnAccept->isVisible());
    EXPECT_EQ(f.lblProgress->text(), "Save to Directory: " + inbox.path());

    f.btnAccept_Click();
    ASSERT_TRUE(peer.waitForLine("FTP_ACCEPT"));
    EXPECT_FALSE(f.btnAccept->isEnabled());
    fromBob("FTP_INTRANS|sunset.jpg|1500|2600|||");
    EXPECT_EQ(f.ZorBar1->Value(), 1500);
    // The maximum is the 2600 of this line, which concerns one file, and not the 3000 bytes
    // offered in all.
    EXPECT_EQ(f.ZorBar1->Max(), 2600);
    zortest::keepGrab(f, "frmRcvFTP-transfer");
    // Escape does not end a transfer under way; "&Reject" does, and stops the server.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &escape);
    EXPECT_TRUE(f.isVisible());
    f.btnReject->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(frm().ZorFTPServer1.IsRunning());
}

// ---------------------------------------------------------------- two members

// Ann Lee in this process and Bob, the second member, in a process of his own with his own folders, his own
// scripted server and his own link; both on one free FTP port. Each server places the other member at
// 127.0.0.1, where the kernel connects from whatever address a member advertises, so what a member's server
// admits is the address the other's connections really come from.
class TwoMembersTest : public EngineTest {
protected:
    QTemporaryDir bobsHome, inbox, outbox;
    QProcess bob;
    QStringList said;   // by Bob, in order
    QStringList annGot;   // the acceptances Ann's engine received
    static frmZorSock& frm() { return *ZorSockLink::instance().window(); }

    void SetUp() override {
        EngineTest::SetUp();
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
        // The engine starts from these settings, so they are written before startAndLogOn().
        save("Registered", "True");
        save("Email Address", "ann@example.test");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw");
        save("NickName", "Ann");
        save("FirstName", "Ann");
        save("LastName", "Lee");
        save("NBuddys", "1");
        save("Buddy0", "OFFLINE|bob@example.test|Bob|Stone|Bob|False|Im Ignoring you|True|True|n.wav|False|c.wav|||\n");
        int ftpPort = 0;
        {
            // Asks the system for a free port and lets go of it at the end of the block, because
            // an FTP server has to listen on that number later.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            ftpPort = probe.serverPort();
        }
        save("FTPServerPort", QString::number(ftpPort));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOR_HOME", bobsHome.path());
        // Both processes must use the same FTP port, and the acceptance line has no field that
        // would tell Ann about it.
        env.insert("ZOR_SECOND_FTP_PORT", QString::number(ftpPort));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        bob.setProcessEnvironment(env);
        bob.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Output may arrive in pieces; canReadLine() leaves an unfinished line in the buffer until
        // its end is there.
        QObject::connect(&bob, &QProcess::readyReadStandardOutput, [this] {
            while (bob.canReadLine()) said << QString::fromUtf8(bob.readLine()).trimmed();
        });
        bob.start(ZOR_SECOND_MEMBER);
        // Bob is started first because Ann's server has to announce his port. From `READY 5000`
        // the part after the blank, 5000, is taken.
        ASSERT_TRUE(bobSaid("READY "));
        const QString bobsPort = bobsLine("READY ").section(' ', 1);

        startAndLogOn();
        QObject::connect(engine->ZorReceiver, &clsFromZorSock::RcvdFTPAcceptRequest, [this](const QString& t) { annGot << t; });
        server.sendTCP("BUDDYINFO|bob@example.test|Bob|Bob|Stone|127.0.0.1|Dev|x|" + bobsPort + "|" + bobsPort +
                       "|1|x|2.1|App|Dev|x|1|||\n");
        const ContactTable& t = ZorSockLink::instance().session.contacts;
        // The line passes through the link before it reaches the contact table, so SetUp() waits
        // until Bob's row shows his port; an offer made earlier could not be addressed to it.
        ASSERT_TRUE(platform::DoEventsUntil(
            [&] {
                const int row = t.find(u"bob@example.test", Qt::CaseInsensitive);
                return row >= 0 && t.cell(row, 8) == bobsPort;
            },
            5000));
        // The other direction: Bob's program is told where Ann listens and confirms it with ANN.
        tellBob("ann " + QString::number(ZorSockLink::instance().session.listenerPort));
        ASSERT_TRUE(bobSaid("ANN"));
    }
    void TearDown() override {
        // Closes Bob's standard input, after which he has ten seconds to end before he is killed,
        // so a hanging process cannot hold up the run.
        bob.closeWriteChannel();
        if (!bob.waitForFinished(10000)) bob.kill();
        EngineTest::TearDown();
    }
    void tellBob(const QString& command) { bob.write((command + "\n").toUtf8()); }
    bool bobSaid(const QString& start, int timeoutMs = 15000) {
        // Lines already received count as well, so `said` must be cleared before waiting anew for
        // a line that has come once.
        return platform::DoEventsUntil([&] { return !bobsLine(start).isNull(); }, timeoutMs);
    }
    QString bobsLine(const QString& start) const {
        for (const QString& l : said)
            if (l.startsWith(start)) return l;
        // A null string stands for no match, and bobSaid() relies on it.
        return QString();
    }
    // The start is escaped because it may hold a bar, as in `LINE FTP_INTRANS|ZOR_`, which a
    // regular expression would read as a choice between two patterns.
    QStringList bobsLines(const QString& start) const { return said.filter(QRegularExpression("^" + QRegularExpression::escape(start))); }
    QString makeFile(const QString& name, qint64 size) {
        QFile f(outbox.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(patternBytes(size));
        return f.fileName();
    }
    // Ann's offer of the files, up to Bob's window showing it.
    void annOffers(const QStringList& files) {
        engine->Buddy_OLEDragDrop(0, files);
        engine->frmSendFTP_btnSend_Click();
        ASSERT_TRUE(bobSaid("LINE FTP_PUT")) << said.join('\n').toStdString();
        ASSERT_TRUE(bobSaid("RCVFTP "));
    }
    static void twoSeconds() { platform::clock().advance(2000); }
};

TEST_F(TwoMembersTest, ThreeFilesOneOf20MBArriveByteForByte) {
    SKIP_WITHOUT("file transfers between members");
    const QStringList files = {makeFile("notes.txt", 1000), makeFile("big.bin", 20 * 1024 * 1024),
                               makeFile("plan.pdf", 4321)};
    const qint64 total = 1000 + 20 * 1024 * 1024 + 4321;
    annOffers(files);
    EXPECT_EQ(bobsLine("LINE FTP_PUT"), "LINE FTP_PUT|Ann|ann@example.test|127.0.0.2|" + QString::number(total) +
                                            "|3|" + files.join('|') + "|||");
    EXPECT_EQ(bobsLine("RCVFTP "), "RCVFTP Incoming File Transfer from Ann|notes.txt,big.bin,plan.pdf");

    tellBob("accept " + inbox.path());
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !annGot.isEmpty(); }, 10000));
    const QStringList accept = annGot[0].split('|');
    ASSERT_GE(accept.size(), 7);
    EXPECT_EQ(accept.mid(0, 6), (QStringList{"FTP_ACCEPT", "Bob", "bob@example.test", "127.0.0.3", inbox.path(), "root"}));
    EXPECT_GE(accept[6].size(), 12);   // a password of its own for this acceptance
    ASSERT_EQ(engine->fileTransfer().send.stage, FileTransferState::Send::Accepted);

    // Two waits for each of the three files.
    for (int i = 0; i < 6; ++i) twoSeconds();
    ASSERT_TRUE(bobSaid("BOX Transfer Successful", 20000));
    // Bob's program prints the carriage return as a backslash and an r, which keeps a box on one
    // line of output.
    EXPECT_EQ(bobsLine("BOX Transfer Successful"), "BOX Transfer Successful|Transfer from  Ann successful.\\rTransfer Complete.");
    EXPECT_TRUE(windows.shown.contains("MsgBox(OK,Transfer Complete,Transfer to Bob complete.)"));
    ASSERT_TRUE(bobSaid("SERVERSTOPPED"));
    ASSERT_TRUE(bobSaid("LINE FTP_INTRANS|ZOR_DONE"));   // told after what it made him do
    for (const QString& f : files) EXPECT_EQ(fileBytes(inbox.filePath(QFileInfo(f).fileName())), fileBytes(f));
    const QStringList words = bobsLines("LINE FTP_INTRANS|ZOR_");
    EXPECT_EQ(words, (QStringList{"LINE FTP_INTRANS|ZOR_NEXT|1|1|||", "LINE FTP_INTRANS|ZOR_NEXT|1|1|||",
                                  "LINE FTP_INTRANS|ZOR_DONE|1|1|||"}));
    EXPECT_TRUE(said.contains("LINE FTP_INTRANS|big.bin|20971520|20971520|||"));
    EXPECT_TRUE(frm().ZorFTP1.IsConnected());
    platform::clock().advance(5000);
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
}

TEST_F(TwoMembersTest, RejectAFileGoneAndCancel) {
    SKIP_WITHOUT("file transfers between members");
    const QString a = makeFile("a.txt", 100);
    // Written anew in each pass, since the second case deletes it. The cases capture it by
    // reference and so see the path of the current pass.
    QString b;
    auto bobAccepts = [this] {
        tellBob("accept " + inbox.path());
        return platform::DoEventsUntil([&] { return !annGot.isEmpty(); }, 10000);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        QString bobsBox;   // empty: Bob is shown nothing
        QString annsBox;   // empty: Ann is shown nothing
        bool annWaits;     // Ann's window still counts the seconds of her wait
    } cases[] = {
        {"Bob rejects", [this] { tellBob("reject"); }, "", "", true},
        {"a file gone before its turn",
         [&] {
             ASSERT_TRUE(bobAccepts());
             QFile::remove(b);
             for (int i = 0; i < 4; ++i) twoSeconds();
         },
         "BOX Transfer Complete|Transfer from  Ann completed with errors.",
         "MsgBox(OK,Transfer Complete,Transfer to Bob completed with errors.)", false},
        {"Ann cancels after the first file",
         [&] {
             ASSERT_TRUE(bobAccepts());
             twoSeconds();
             engine->frmSendFTP_Unload();
             for (int i = 0; i < 3; ++i) twoSeconds();
         },
         "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine->frmSendFTP_Unload();
        // Lines of the pass before would satisfy bobSaid() at once, and the check after the loop
        // needs `said` to hold the final pass alone.
        said.clear();
        annGot.clear();
        windows.shown.clear();
        b = makeFile("b.txt", 200);
        annOffers({a, b});
        c.act();
        if (!c.bobsBox.isEmpty()) {
            ASSERT_TRUE(bobSaid("BOX ", 20000));
        } else {
            platform::DoEventsUntil([] { return false; }, 300);   // time for anything Bob would say
        }
        EXPECT_EQ(bobsLines("BOX "), c.bobsBox.isEmpty() ? QStringList{} : QStringList{c.bobsBox});
        EXPECT_EQ(windows.shown.filter("MsgBox"), c.annsBox.isEmpty() ? QStringList{} : QStringList{c.annsBox});
        // A rejection tells Ann nothing, so her count goes on; an acceptance has stopped it in the
        // other two cases.
        EXPECT_EQ(engine->fileTransfer().send.counting, c.annWaits);
        if (!c.annsBox.isEmpty()) {
            ASSERT_TRUE(bobSaid("LINE FTP_INTRANS|ZOR_DONE"));
            EXPECT_EQ(bobsLines("LINE FTP_INTRANS|ZOR_DONE").size(), 1);
        }
    }
    // The cancelled upload sent no end, and Ann's client is off.
    EXPECT_TRUE(bobsLines("LINE FTP_INTRANS|ZOR_").isEmpty());
    EXPECT_FALSE(frm().ZorFTP1.IsConnected());
}

TEST_F(FileTransferWindowsTest, FilesDroppedOnARowAndAnOfferOpenTheDesktopWindows) {
    SKIP_WITHOUT("files dropped on contact rows");
    logOnWithBob();
    // A null pointer brings back the engine's own windows, which the cast then shows to be the
    // desktop ones.
    engine->setWindows(nullptr);
    auto* desk = dynamic_cast<ZorXQEN::DesktopXQENWindows*>(&engine->windows());
    ASSERT_NE(desk, nullptr);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(makeFile("a.txt", 10)), QUrl::fromLocalFile(makeFile("b.txt", 20))});
    // The same data is dropped on two different parts of the row, and each must open the send
    // window.
    for (ContactRow::Part* target : {engine->Buddy[0], engine->BuddyStat[0]}) {
        EXPECT_TRUE(dropOnPart(target, QPointF(2, 2), data));
        ASSERT_NE(desk->sendFTP(), nullptr);
        EXPECT_TRUE(desk->sendFTP()->isVisible());
        EXPECT_EQ(desk->sendFTP()->lstFiles->count(), 2);
        desk->sendFTP()->btnCancel->click();
        // The window goes away through the event loop and not within the click, so its pointer is
        // awaited before the next drop.
        platform::DoEventsUntil([&] { return desk->sendFTP() == nullptr; }, 3000);
        EXPECT_EQ(desk->sendFTP(), nullptr);
    }

    fromBob("FTP_PUT|bobby|bob@x.test|127.0.0.1|30|2|a.txt|b.txt|||");
    ASSERT_NE(desk->rcvFTP(), nullptr);
    EXPECT_TRUE(desk->rcvFTP()->isVisible());
    // The rejection is made through the engine and not through the window's button, and it must
    // still close the window.
    engine->frmRcvFTP_btnReject_Click();
    platform::DoEventsUntil([&] { return desk->rcvFTP() == nullptr; }, 3000);
    EXPECT_EQ(desk->rcvFTP(), nullptr);
    EXPECT_EQ(ft().rcv.stage, FileTransferState::Rcv::Closed);
}
