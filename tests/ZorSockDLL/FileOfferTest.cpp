/*
 * Plays both ends of a file offer: the link accepts it and runs a local FTP server, while a test
 * client acts as the contact who uploads. The one-time password travels in the acceptance line,
 * which the tests read at the fake peer, or at the fake server when the contact can't be reached
 * directly, and then use to log on. SetUp must log on and fill in the contact's address and port
 * first, because the acceptance is sent there. The tests cover the password, the announced size,
 * the client's address, a busy port, stopping the server and the events reported to the engine.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QThread>
#include <atomic>

#include "ZorSockLink.h"
#include "ServerLinkFixture.h"
#include "ThreadedFtp.h"
#include "platform/Wait.h"
#include "platform/ZorFTP.h"

namespace {
using ContactClient = zortest::ThreadedFtpClient;
}  // namespace

// Accepting a contact's file offer: a local FTP server for that contact only, with a password of its own.
class FileOfferTest : public ServerLinkTest {
protected:
    zortest::FakePeer peer;
    QTemporaryDir inbox;

    void SetUp() override {
        ServerLinkTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body is not run. It comes after the base
        // SetUp so that the TearDown that still follows finds a complete fixture.
        if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition has no FTP server (see EditionTest)";
        saveSetting("FTPServerPort", "0");   // any free port: 21 needs privileges
        initialize();
        logOn();
        auto& t = ZorSockLink::instance().session.contacts;
        t.setCell(1, 5, "127.0.0.1");
        // With the fake peer's listener on record, an acceptance sent directly to the contact
        // lands in peer, where acceptLine() looks for it.
        t.setCell(1, 8, QString::number(peer.listenerPort()));
        cb.clear();
    }
    // A file of that many bytes in the contact's own folder, to upload.
    QString contactsFile(const QString& name, int bytes) {
        QFile file(outbox.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The data is sure to be on disk once the QFile is destroyed on return, so callers can
        // upload the file straight away.
        file.write(QByteArray(bytes, 'x'));
        return file.fileName();
    }
    // Kept apart from inbox, so that a file found in inbox can only have come through the upload.
    QTemporaryDir outbox;
    // Splits the first acceptance on record into its fields. If none came, value(0) gives an empty
    // string and the list is short, so callers use value(6) or check the size before indexing.
    QStringList acceptLine() {
        EXPECT_TRUE(peer.waitForLine("FTP_ACCEPT"));
        return peer.linesOf("FTP_ACCEPT").value(0).split('|');
    }
};

TEST_F(FileOfferTest, TheOfferingContactUploadsWithTheOneTimePassword) {
    // The offer announces 100000 bytes, exactly the size uploaded below, so the upload sits right
    // at the limit.
    frm().DoTheDataIn("FTP_PUT|A|a@example.org|127.0.0.1|100000|1|photo.jpg|||\n",
                      {LineSource::PeerTCP, "127.0.0.1", 4000, 1});
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    const QStringList f = acceptLine();
    // Must stop the test here, since indexing f[4] to f[6] in a shorter list would be out of
    // range.
    ASSERT_GE(f.size(), 7);
    EXPECT_EQ(f[0], "FTP_ACCEPT");
    EXPECT_EQ(f[4], inbox.path());
    EXPECT_EQ(f[5], "root");
    const QString password = f[6];
    EXPECT_GE(password.size(), 12);
    EXPECT_NE(password, "915");
    // The outcome's note does not carry it.
    ASSERT_EQ(cb.callsTo("FromZorSockSendOutcome").size(), 1);
    EXPECT_FALSE(cb.callsTo("FromZorSockSendOutcome")[0].contains(password));

    const QString photo = contactsFile("photo.jpg", 100000);
    ContactClient client;
    const int port = frm().ZorFTPServer1.Port();
    // A fixed password is tried first and must fail, which shows that the log-on after it succeeds
    // because of the password from the acceptance line.
    EXPECT_FALSE(client.logOn("915", port));
    ASSERT_TRUE(client.logOn(password, port));
    ASSERT_TRUE(client.run([&](platform::ZorFTP& c) { return c.Put(photo); }));
    client.run([](platform::ZorFTP& c) {
        c.Close();
        return true;
    });
    EXPECT_EQ(QFileInfo(inbox.filePath("photo.jpg")).size(), 100000);

    // A second offer gets a new password; the first no longer works.
    peer.clearReceived();
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    // acceptLine() returns the oldest line on record. Without clearing the peer's record before
    // the second acceptance, this would read the first password again.
    const QString second = acceptLine().value(6);
    EXPECT_NE(second, password);
    // The port is asked for again because a start on port 0 may get a different number from the
    // one before.
    EXPECT_FALSE(client.logOn(password, frm().ZorFTPServer1.Port()));
}

TEST_F(FileOfferTest, AnUploadBeyondWhatTheOfferAnnouncedIsRefused) {
    frm().DoTheDataIn("FTP_PUT|A|a@example.org|127.0.0.1|1000|1|small.txt|||\n",
                      {LineSource::PeerTCP, "127.0.0.1", 4000, 1});
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    const QString password = acceptLine().value(6);
    // A hundred times the 1000 bytes announced. The log-on itself must still succeed, so that the
    // refusal comes from the transfer.
    const QString big = contactsFile("big.bin", 100000);
    ContactClient client;
    ASSERT_TRUE(client.logOn(password, frm().ZorFTPServer1.Port()));
    EXPECT_FALSE(client.run([&](platform::ZorFTP& c) { return c.Put(big); }));
    // A refused upload must not leave a partial file behind either.
    EXPECT_FALSE(QFileInfo::exists(inbox.filePath("big.bin")));
}

TEST_F(FileOfferTest, OnlyTheOfferingContactsAddressMayLogIn) {
    ZorSockLink::instance().session.contacts.setCell(1, 5, "127.0.0.9");   // the contact is elsewhere
    // The acceptance then cannot reach the contact directly and goes through the server.
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    ASSERT_TRUE(server.waitForLine("FWDIT"));
    // In the forwarded line the password is field 8, two places further on than field 6 of a
    // direct FTP_ACCEPT.
    const QString password = server.linesOf("FWDIT")[0].split('|').value(8);
    ContactClient client;
    EXPECT_FALSE(client.logOn(password, frm().ZorFTPServer1.Port()));
}

TEST_F(FileOfferTest, APortThatCannotBeOpenedIsShownToTheMember) {
    QTcpServer taken;
    // Port 0 lets the system choose a port, and the listener holds it until the test ends. Its
    // number then replaces the 0 that SetUp saved, so the FTP server has to fail.
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    saveSetting("FTPServerPort", QString::number(taken.serverPort()));
    EXPECT_FALSE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    ASSERT_EQ(windows.shown.size(), 1);
    EXPECT_TRUE(windows.shown[0].startsWith("System(")) << windows.shown[0].toStdString();
    // "System()" alone is 8 characters, so a longer entry means the message carries some text.
    EXPECT_GT(windows.shown[0].size(), QString("System()").size());
    // The contact is told nothing: no acceptance of a server that is not there.
    platform::DoEventsUntil([] { return false; }, 200);
    // Both routes are checked, the direct one and the one through the server, after 200 ms in
    // which a wrongly sent line could arrive.
    EXPECT_TRUE(peer.linesOf("FTP_ACCEPT").isEmpty());
    EXPECT_TRUE(server.linesOf("FWDIT").isEmpty());
}

TEST_F(FileOfferTest, StoppingTheServerEndsUploads) {
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    const QString password = acceptLine().value(6);
    // Read while the server still runs, so that the log-on below tries the port that was really in
    // use.
    const int port = frm().ZorFTPServer1.Port();
    link.StopFTPServer();
    ContactClient client;
    EXPECT_FALSE(client.logOn(password, port));
}

TEST_F(FileOfferTest, TheServersEventsAndTheSendersProgressReachTheEngine) {
    frm().DoTheDataIn("FTP_PUT|A|a@example.org|127.0.0.1|100000|1|photo.jpg|||\n",
                      {LineSource::PeerTCP, "127.0.0.1", 4000, 1});
    ASSERT_TRUE(link.AcceptFTPPutRequest("a@example.org", inbox.path()));
    const QString password = acceptLine().value(6);
    // Progress lines count only from the offering contact's address, straight from it.
    const struct {
        LineSource source;
        bool reaches;
    } sources[] = {{{LineSource::PeerTCP, "127.0.0.1", 4000, 1}, true},
                   {{LineSource::PeerTCP, "127.0.0.9", 4000, 1}, false},
                   {{LineSource::ServerTCP, "127.0.0.1", 4000, -1}, false}};
    for (const auto& s : sources) {
        cb.clear();
        // The sender names a full path, and the engine must be given just the file name, so
        // C:\dir\photo.jpg becomes photo.jpg. The counts 10 and 100000 pass through unchanged.
        frm().DoTheDataIn("FTP_INTRANS|C:\\dir\\photo.jpg|10|100000|||\n", s.source);
        EXPECT_EQ(cb.callsTo("FromZorSockRcvdFTPInTrans"),
                  s.reaches ? QStringList{"FromZorSockRcvdFTPInTrans(a@example.org,photo.jpg,10,100000)"} : QStringList{})
            << s.source.ip.toStdString();
    }

    cb.clear();
    const QString photo = contactsFile("photo.jpg", 100000);
    ContactClient client;
    ASSERT_TRUE(client.logOn(password, frm().ZorFTPServer1.Port()));
    ASSERT_TRUE(client.run([&](platform::ZorFTP& c) { return c.Put(photo); }));
    // The finished event is waited for, since the client's Put may return before this side has
    // handled it. Started is checked afterwards because it must have come by then.
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !cb.callsTo("FromZorSockFTPServerTransferFinished").isEmpty(); }, 3000));
    EXPECT_EQ(cb.callsTo("FromZorSockFTPServerTransferStarted"), QStringList{"FromZorSockFTPServerTransferStarted(photo.jpg)"});
    EXPECT_EQ(cb.callsTo("FromZorSockFTPServerTransferFinished"), QStringList{"FromZorSockFTPServerTransferFinished(photo.jpg)"});
    client.run([](platform::ZorFTP& c) {
        c.Close();
        return true;
    });

    // Once stopped, the contact's progress lines go nowhere.
    link.StopFTPServer();
    EXPECT_EQ(cb.callsTo("FromZorSockFTPServerStopped").size(), 1);
    cb.clear();
    // Channel and address are those accepted earlier, so the silence can only be due to the stop.
    frm().DoTheDataIn("FTP_INTRANS|ZOR_DONE|1|1|||\n", {LineSource::PeerTCP, "127.0.0.1", 4000, 1});
    EXPECT_TRUE(cb.callsTo("FromZorSockRcvdFTPInTrans").isEmpty());
}
