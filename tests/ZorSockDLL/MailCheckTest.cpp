#include "ZorSockLink.h"
#include "ServerLinkFixture.h"

#include <QTcpServer>
#include <QTimer>
#include <functional>

#include "FakePop3Server.h"
#include "Pop3Check.h"
#include "platform/Winsock.h"

namespace {

const QString Host = "127.0.0.1";

// Runs `what` inside the wait that follows the report being made now.
void duringNextWait(std::function<void()> what) { QTimer::singleShot(0, std::move(what)); }
void skipWait(qint64 ms) { duringNextWait([ms] { platform::clock().advance(ms); }); }

QList<QStringList> finalsOf(const QList<QStringList>& reports) {
    QList<QStringList> out;
    for (const QStringList& r : reports)
        if (r.value(0) == "CHECK_EMAIL") out << r;
    return out;
}

QStringList fail(const QString& note) { return {"CHECK_EMAIL", "ZOR_SEND_FAIL", note, ""}; }

}  // namespace

class MailCheckTest : public ServerLinkTest {
protected:
    zortest::FakePop3Server pop{"alice", "s3cret", 3};

    void SetUp() override {
        ServerLinkTest::SetUp();
        saveSetting("POP3Port", QString::number(pop.port()));
    }

    // Logged on, with the closing pause after a good check passing at once.
    void ready() {
        initialize();
        logOn();
        cb.onMailReport = [](const QStringList& r) {
            if (r.value(1) == "ZOR_SEND_OK") skipWait(Pop3Check::ClosingPauseMs);
        };
    }

    void expectNoPasswordIn(const QString& password) {
        for (const QString& call : cb.calls) EXPECT_FALSE(call.contains(password)) << call.toStdString();
    }
};

TEST_F(MailCheckTest, ReportsEachStepAndTheNewMessageCount) {
    ready();
    link.CheckEmail(Host, "alice", "s3cret");
    const QList<QStringList> expected = {
        {"Connected to Email Server  ", "", "", ""},
        {"Email Server Responds ", "+OK POP3 server ready\r\n", "", ""},
        {"SENT ->", "USER alice", "", ""},
        {"Email Server Responds ", "+OK\r\n", "", ""},
        {"SENT ->", "PASS ", "", ""},
        {"Email Server Responds ", "+OK mailbox locked and ready\r\n", "", ""},
        {"SENT ->", "STAT", "", ""},
        {"Email Server Responds ", "+OK 3 3072\r\n", "", ""},
        {"CHECK_EMAIL", "ZOR_SEND_OK", "  ->  \r\nYou Have 3 Messages", ""},
    };
    EXPECT_EQ(cb.mailReports, expected);
    EXPECT_TRUE(pop.waitForDisconnect());
    EXPECT_EQ(pop.lines(), (QStringList{"USER alice", "PASS s3cret", "STAT", "QUIT"}));
    expectNoPasswordIn("s3cret");
    EXPECT_EQ(frm().PopCheck1.State(), platform::Winsock::sckClosed);
    EXPECT_FALSE(frm().MailCheck.Busy());
}

TEST_F(MailCheckTest, CountIsReadFromTheStatReply) {
    const struct {
        QString stat, note;
    } cases[] = {
        {"+OK 12 40960", "  ->  \r\nYou Have 12 Messages"},
        {"+OK 0 0", "  ->  \r\nNo New Messages On Mail Server"},
        {"+OK", "  ->  \r\nNo New Messages On Mail Server"},
        {"+OK many", "  ->  \r\nNo New Messages On Mail Server"},
        {"+ok 2", "  ->  \r\nYou Have 2 Messages"},
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat.toStdString());
        cb.mailReports.clear();
        pop.answer("STAT", c.stat);
        link.CheckEmail(Host, "alice", "s3cret");
        EXPECT_EQ(finalsOf(cb.mailReports), (QList<QStringList>{{"CHECK_EMAIL", "ZOR_SEND_OK", c.note, ""}}));
    }
}

// A refused step ends the check at once: QUIT, a failure that names the step and quotes the server,
// and never the password.
TEST_F(MailCheckTest, RefusedStepEndsWithQuitAndAFailureNamingIt) {
    const struct {
        const char* name;
        QString user, password, passCue, statCue;
        QStringList lines;
        QString note;
    } cases[] = {
        {"wrong password", "alice", "wr0ng-pw", "", "", {"USER alice", "PASS wr0ng-pw", "QUIT"},
         "ERR: PASS Refused by POP3 Mail Server: 127.0.0.1 Reply:-ERR invalid password"},
        {"unknown mailbox", "bob", "s3cret", "", "", {"USER bob", "QUIT"},
         "ERR: USER Refused by POP3 Mail Server: 127.0.0.1 Reply:-ERR no such mailbox"},
        {"refused STAT", "alice", "s3cret", "", "-ERR mailbox in use", {"USER alice", "PASS s3cret", "STAT", "QUIT"},
         "ERR: STAT Refused by POP3 Mail Server: 127.0.0.1 Reply:-ERR mailbox in use"},
        {"password echoed", "alice", "wr0ng-pw", "-ERR password wr0ng-pw rejected", "",
         {"USER alice", "PASS wr0ng-pw", "QUIT"},
         "ERR: PASS Refused by POP3 Mail Server: 127.0.0.1 Reply:-ERR password ******** rejected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zortest::FakePop3Server mailbox{"alice", "s3cret", 3};
        if (!c.passCue.isEmpty()) mailbox.answer("PASS", c.passCue);
        if (!c.statCue.isEmpty()) mailbox.answer("STAT", c.statCue);
        saveSetting("POP3Port", QString::number(mailbox.port()));
        if (!ZorSockLink::instance().session.loggedOn) ready();
        cb.calls.clear();
        cb.mailReports.clear();

        link.CheckEmail(Host, c.user, c.password);

        ASSERT_FALSE(cb.mailReports.isEmpty());
        EXPECT_EQ(cb.mailReports.last(), fail(c.note));
        EXPECT_EQ(finalsOf(cb.mailReports).size(), 1);
        EXPECT_TRUE(mailbox.waitForDisconnect());
        EXPECT_EQ(mailbox.lines(), c.lines);
        expectNoPasswordIn(c.password);
        EXPECT_FALSE(frm().MailCheck.Busy());
    }
}

// Each reply is awaited for 18 s of clock time; a server that stays silent ends the check there.
TEST_F(MailCheckTest, SilentServerEndsAfterTheReplyWait) {
    const struct {
        QString silentOn;   // empty: no greeting
        QStringList waitAfter;
        QString note;
        QStringList lines;
    } cases[] = {
        {"", {"Connected to Email Server  ", ""}, "ERR: Server Response TimeOut", {}},
        {"USER", {"SENT ->", "USER alice"}, "ERR: UserName Response TimeOut", {"USER alice"}},
        {"PASS", {"SENT ->", "PASS "}, "ERR: Password Response TimeOut", {"USER alice", "PASS s3cret"}},
        {"STAT", {"SENT ->", "STAT"}, "ERR: STAT Response TimeOut", {"USER alice", "PASS s3cret", "STAT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        zortest::FakePop3Server mailbox{"alice", "s3cret", 3};
        if (c.silentOn.isEmpty()) mailbox.setGreeting(QString());
        else mailbox.silentOn(c.silentOn);
        saveSetting("POP3Port", QString::number(mailbox.port()));
        if (!ZorSockLink::instance().session.loggedOn) ready();
        cb.mailReports.clear();
        const QStringList waitAfter = c.waitAfter;
        cb.onMailReport = [waitAfter](const QStringList& r) {
            if (r.mid(0, 2) == waitAfter) skipWait(Pop3Check::ReplyWaitMs);
        };

        link.CheckEmail(Host, "alice", "s3cret");

        ASSERT_FALSE(cb.mailReports.isEmpty());
        EXPECT_EQ(cb.mailReports.last(), fail(c.note));
        EXPECT_EQ(cb.mailReports[cb.mailReports.size() - 2].mid(0, 2), c.waitAfter);
        EXPECT_TRUE(mailbox.waitForDisconnect());
        EXPECT_EQ(mailbox.lines(), c.lines);
    }
}

TEST_F(MailCheckTest, SecondCheckWhileOneRunsOnlyReportsAFailure) {
    ready();
    bool started = false;
    cb.onMailReport = [&](const QStringList& r) {
        if (r.value(1) == "ZOR_SEND_OK") skipWait(Pop3Check::ClosingPauseMs);
        if (r == QStringList{"SENT ->", "USER alice", "", ""} && !started) {
            started = true;
            duringNextWait([&] { link.CheckEmail(Host, "alice", "s3cret"); });
        }
    };
    link.CheckEmail(Host, "alice", "s3cret");
    EXPECT_EQ(finalsOf(cb.mailReports),
              (QList<QStringList>{fail("ERR: POP3 Mail Check Already Running"),
                                  {"CHECK_EMAIL", "ZOR_SEND_OK", "  ->  \r\nYou Have 3 Messages", ""}}));
    EXPECT_EQ(pop.acceptedCount(), 1);
    EXPECT_TRUE(pop.waitForDisconnect());
    EXPECT_EQ(pop.lines(), (QStringList{"USER alice", "PASS s3cret", "STAT", "QUIT"}));
}

TEST_F(MailCheckTest, StoppingTheLinkDuringAWaitEndsTheCheckWithoutAWord) {
    ready();
    pop.silentOn("USER");
    cb.onMailReport = [this](const QStringList& r) {
        if (r.mid(0, 2) == QStringList{"SENT ->", "USER alice"}) duringNextWait([this] { link.StopZor(); });
    };
    link.CheckEmail(Host, "alice", "s3cret");
    EXPECT_TRUE(finalsOf(cb.mailReports).isEmpty());
    EXPECT_TRUE(pop.waitForDisconnect());
}

TEST_F(MailCheckTest, EndsBeforeTheExchangeWhenItCannotStart) {
    initialize();
    link.CheckEmail(Host, "alice", "s3cret");
    EXPECT_EQ(cb.mailReports, QList<QStringList>{fail("ERR: Not Logged On to Zorvan")});

    logOn();
    cb.mailReports.clear();
    platform::Winsock::setLocalIPOverride("127.0.0.1");   // no network
    link.CheckEmail(Host, "alice", "s3cret");
    EXPECT_EQ(cb.mailReports, QList<QStringList>{fail("ERR: Cant Connect to POP3 Mail Server: 127.0.0.1 User:alice")});

    cb.mailReports.clear();
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        saveSetting("POP3Port", QString::number(closed.serverPort()));
    }
    link.CheckEmail(Host, "alice", "s3cret");
    EXPECT_EQ(cb.mailReports,
              QList<QStringList>{fail("ERR: Connection Timed Out to POP3 Mail Server: 127.0.0.1 User:alice")});
    EXPECT_EQ(pop.acceptedCount(), 0);
}

TEST(Pop3CheckPort, IsThePop3PortUnlessTheSettingNamesAnother) {
    EXPECT_EQ(Pop3Check::Port(), 110);
    const struct {
        QString setting;
        int port;
    } cases[] = {{"2110", 2110}, {"0", 110}, {"70000", 110}, {"pop", 110}};
    for (const auto& c : cases) {
        modZorSock::SaveSetting("POP3Port", c.setting);
        EXPECT_EQ(Pop3Check::Port(), c.port) << c.setting.toStdString();
    }
}
