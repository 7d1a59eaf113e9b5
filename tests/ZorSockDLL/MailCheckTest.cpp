/*
 * Runs the mail check that CheckEmail starts against a POP3 server on loopback, and compares the
 * reports collected in cb with the lines that server received. The sockets are real and are
 * awaited with waitFor, while reply waits and the closing pause are ended by moving
 * platform::clock() by hand. The link must be initialized and logged on before a check can reach
 * the server, and the POP3Port setting must name the server's port before CheckEmail is called.
 * Progress reports come first; the outcome is the report whose first field is CHECK_EMAIL. The
 * last test reads the port setting alone, without a link.
 */
#include "ZorSockLink.h"
#include "ServerLinkFixture.h"

#include <QTcpServer>

#include "FakePop3Server.h"
#include "Pop3Check.h"
#include "TestWait.h"
#include "platform/Winsock.h"

namespace {

// Failure notes quote this host, which is why the expected texts below contain 127.0.0.1.
const QString MailHost = "127.0.0.1";

// Keeps the outcomes in their order of arrival and drops the progress reports. value(0) yields an
// empty string for an empty report, so such a report is skipped rather than read out of range.
QList<QStringList> checkOutcomesOf(const QList<QStringList>& reports) {
    QList<QStringList> out;
    for (const QStringList& r : reports)
        if (r.value(0) == "CHECK_EMAIL") out << r;
    return out;
}

QStringList checkFailed(const QString& note) { return {"CHECK_EMAIL", "ZOR_SEND_FAIL", note, ""}; }
const QStringList ThreeMessages = {"CHECK_EMAIL", "ZOR_SEND_OK", "  ->  \r\nYou Have 3 Messages", ""};

// Holds the clock still at a report, so that a wait the check starts right after it ends at a known
// clock time; moveTo then takes the clock to exactly `ms` after the report.
class ClockMark {
public:
    // Called from within the report callback, so that the time taken is that of the report itself
    // and not of a later turn of the event loop.
    void set() {
        platform::clock().advance(0);
        at_ = platform::clock().elapsedMs();
    }
    bool isSet() const { return at_ >= 0; }
    void moveTo(qint64 ms) const {
        platform::clock().advance(0);
        // The step is the distance from the present time to the target. With the mark at 5000 and
        // the clock now at 5200, moveTo(18000) advances by 17800 and lands on 23000.
        platform::clock().advance(at_ + ms - platform::clock().elapsedMs());
    }

private:
    // Negative until set() has run. Zero cannot serve as the unset value, because isSet() takes a
    // mark at clock time 0 as valid.
    qint64 at_ = -1;
};

// A mailbox whose server can go away in the middle of the exchange.
class DroppingPop3Server : public zortest::FakePop3Server {
public:
    using FakePop3Server::FakePop3Server;
    using LoopbackListener::dropConnections;
};

}  // namespace

class MailCheckTest : public ServerLinkTest {
protected:
    // Three messages in the mailbox: the count behind "+OK 3 3072" and behind ThreeMessages.
    zortest::FakePop3Server pop{"alice", "s3cret", 3};

    // The server is a member and already has its port here. The setting goes in after the base
    // fixture's own set-up and before a test starts its check.
    void SetUp() override {
        ServerLinkTest::SetUp();
        saveSetting("POP3Port", QString::number(pop.port()));
    }

    // The time-out is in seconds. Tests that need the check to get as far as the server call this
    // first, since a check without a log-on ends with a failure.
    void ready(float connectTimeOut = 2) {
        initialize(connectTimeOut);
        logOn();
    }

    // Looks at all reports collected so far, so an outcome left from an earlier check would
    // satisfy it at once. Loops therefore clear cb.mailReports before each check.
    bool waitForFinal() {
        return zortest::waitFor([this] { return !checkOutcomesOf(cb.mailReports).isEmpty(); });
    }
    // Compares the first two fields only, the step and its text, and also accepts a report that
    // arrived before the call.
    bool waitForReport(const QStringList& textAndReply) {
        return zortest::waitFor([&] {
            return std::any_of(cb.mailReports.begin(), cb.mailReports.end(),
                               [&](const QStringList& r) { return r.mid(0, 2) == textAndReply; });
        });
    }

    // A whole check: the call, the outcome and the closing pause.
    void runCheck(const QString& user, const QString& password) {
        link.CheckEmail(MailHost, user, password);
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // statement.
        ASSERT_TRUE(waitForFinal());
        // After a good outcome the check stays busy for the closing pause. Without this step the
        // next CheckEmail would be turned down as already running.
        platform::clock().advance(Pop3Check::ClosingPauseMs);
        EXPECT_FALSE(frm().MailCheck.Busy());
    }

    // Searches every recorded callback, not just the mail reports, so a password that slipped out
    // by another call is found too.
    void expectNoPasswordIn(const QString& password) {
        for (const QString& call : cb.calls) EXPECT_FALSE(call.contains(password)) << call.toStdString();
    }
};

TEST_F(MailCheckTest, ReportsEachStepAndTheNewMessageCount) {
    ready();
    ClockMark reportedOK;
    // The closing pause starts right after the OK report, so the mark is taken inside the
    // callback. Marked after waitForFinal, it could be later than the start of the pause.
    cb.onMailReport = [&](const QStringList& r) {
        if (r.value(1) == "ZOR_SEND_OK") reportedOK.set();
    };
    link.CheckEmail(MailHost, "alice", "s3cret");
    ASSERT_TRUE(waitForFinal());
    // The whole sequence is compared, so an extra, missing or reordered report fails. The password
    // step is reported as a bare "PASS ", although the server gets the password in full.
    const QList<QStringList> expected = {
        {"Connected to Email Server  ", "", "", ""},
        {"Email Server Responds ", "+OK POP3 server ready\r\n", "", ""},
        {"SENT ->", "USER alice", "", ""},
        {"Email Server Responds ", "+OK\r\n", "", ""},
        {"SENT ->", "PASS ", "", ""},
        {"Email Server Responds ", "+OK mailbox locked and ready\r\n", "", ""},
        {"SENT ->", "STAT", "", ""},
        {"Email Server Responds ", "+OK 3 3072\r\n", "", ""},
        ThreeMessages,
    };
    EXPECT_EQ(cb.mailReports, expected);

    // The socket is let go when the closing pause has passed.
    reportedOK.moveTo(Pop3Check::ClosingPauseMs - 1);
    // One millisecond before the end the check must still be busy; together with the next step
    // this pins the pause to its exact length.
    EXPECT_TRUE(frm().MailCheck.Busy());
    reportedOK.moveTo(Pop3Check::ClosingPauseMs);
    EXPECT_FALSE(frm().MailCheck.Busy());
    EXPECT_EQ(frm().PopCheck1.State(), platform::Winsock::sckClosed);

    // The lines are read only after the disconnect, when QUIT must have arrived as well.
    EXPECT_TRUE(pop.waitForDisconnect());
    EXPECT_EQ(pop.lines(), (QStringList{"USER alice", "PASS s3cret", "STAT", "QUIT"}));
    expectNoPasswordIn("s3cret");
    // Compared once more because the event loop has run since: neither the pause nor the
    // disconnect may add a report.
    EXPECT_EQ(cb.mailReports, expected);
}

TEST_F(MailCheckTest, CountIsReadFromTheStatReply) {
    // The first number after the status word is the count: "+OK 12 40960" gives 12, and the 40960
    // is not used. A missing or unreadable number counts as no messages rather than as a failure,
    // and "+ok" is accepted in small letters.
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
        // Replaces the answer on the same server, which serves all the cases in turn.
        pop.answer("STAT", c.stat);
        runCheck("alice", "s3cret");
        EXPECT_EQ(checkOutcomesOf(cb.mailReports), (QList<QStringList>{{"CHECK_EMAIL", "ZOR_SEND_OK", c.note, ""}}));
    }
}

// A refused step ends the check at once: QUIT, a failure that names the step and quotes the server,
// and never the password.
TEST_F(MailCheckTest, RefusedStepEndsWithQuitAndAFailureNamingIt) {
    // An empty passCue or statCue leaves the server its own answer. In the last case the server
    // repeats the password in its refusal, and the note must show asterisks in its place while
    // keeping the rest of the reply.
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
        // A new server for each case keeps its lines() free of the commands of earlier cases. The
        // port setting is saved again below because each server has its own port.
        zortest::FakePop3Server mailbox{"alice", "s3cret", 3};
        if (!c.passCue.isEmpty()) mailbox.answer("PASS", c.passCue);
        if (!c.statCue.isEmpty()) mailbox.answer("STAT", c.statCue);
        saveSetting("POP3Port", QString::number(mailbox.port()));
        // The link outlives the loop pass, so only the first case initializes it and logs on.
        if (!ZorSockLink::instance().session.loggedOn) ready();
        cb.calls.clear();
        cb.mailReports.clear();

        link.CheckEmail(MailHost, c.user, c.password);

        ASSERT_TRUE(waitForFinal());
        EXPECT_EQ(cb.mailReports.last(), checkFailed(c.note));
        // No clock step is needed here: after a refusal the check is free at once, without the
        // closing pause that follows a good outcome.
        EXPECT_FALSE(frm().MailCheck.Busy());
        EXPECT_TRUE(mailbox.waitForDisconnect());
        EXPECT_EQ(checkOutcomesOf(cb.mailReports).size(), 1);
        EXPECT_EQ(mailbox.lines(), c.lines);
        expectNoPasswordIn(c.password);
    }
}

// Each reply is awaited for 18 s of clock time; a server that stays silent ends the check then, not before.
TEST_F(MailCheckTest, SilentServerEndsWhenTheReplyWaitPasses) {
    // waitAfter holds the first two fields of the report that comes just before the wait under
    // test. The expected lines have no QUIT, since a check that times out closes the connection
    // without one.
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
        ClockMark waitStarted;
        const QStringList waitAfter = c.waitAfter;
        // The mark is set as the step is reported, which is where its reply wait begins.
        cb.onMailReport = [&](const QStringList& r) {
            if (r.mid(0, 2) == waitAfter) waitStarted.set();
        };

        link.CheckEmail(MailHost, "alice", "s3cret");
        ASSERT_TRUE(zortest::waitFor([&] { return waitStarted.isSet(); }));
        // With the mark at 1000 the clock goes to 18999, where nothing may have ended, and then to
        // 19000, where the outcome must be there.
        waitStarted.moveTo(Pop3Check::ReplyWaitMs - 1);
        EXPECT_TRUE(checkOutcomesOf(cb.mailReports).isEmpty());
        EXPECT_TRUE(frm().MailCheck.Busy());
        waitStarted.moveTo(Pop3Check::ReplyWaitMs);

        ASSERT_FALSE(cb.mailReports.isEmpty());
        EXPECT_EQ(cb.mailReports.last(), checkFailed(c.note));
        // The report before the outcome is still the step that was waiting, so nothing was
        // reported in between.
        EXPECT_EQ(cb.mailReports[cb.mailReports.size() - 2].mid(0, 2), c.waitAfter);
        EXPECT_FALSE(frm().MailCheck.Busy());
        EXPECT_TRUE(mailbox.waitForDisconnect());
        EXPECT_EQ(mailbox.lines(), c.lines);
    }
}

// A server that closes the connection instead of answering ends the wait at once, as its time-out would.
TEST_F(MailCheckTest, ServerGoneInMidExchangeEndsTheWaitAtOnce) {
    DroppingPop3Server mailbox{"alice", "s3cret", 3};
    mailbox.silentOn("USER");
    saveSetting("POP3Port", QString::number(mailbox.port()));
    ready();
    link.CheckEmail(MailHost, "alice", "s3cret");
    // The drop has to come after USER arrived; earlier it would hit the connect or the greeting,
    // which report other notes.
    ASSERT_TRUE(zortest::waitFor([&] { return mailbox.lines() == QStringList{"USER alice"}; }));
    mailbox.dropConnections();
    // Far less clock time than the reply wait.
    ASSERT_TRUE(waitForFinal());
    EXPECT_EQ(checkOutcomesOf(cb.mailReports), QList<QStringList>{checkFailed("ERR: UserName Response TimeOut")});
    EXPECT_FALSE(frm().MailCheck.Busy());
}

// CheckEmail only starts the check, and the steps then run from the event loop. A line to the
// server sent in the middle of a reply wait must therefore get through.
TEST_F(MailCheckTest, CheckEmailReturnsAtOnceAndTheLinkGoesOnWhileItWaits) {
    ready();
    pop.silentOn("USER");
    link.CheckEmail(MailHost, "alice", "s3cret");
    EXPECT_TRUE(frm().MailCheck.Busy());
    EXPECT_TRUE(cb.mailReports.isEmpty());   // not even connected yet
    ASSERT_TRUE(waitForReport({"SENT ->", "USER alice"}));

    link.SendToServerTCP("NOTE|sent while the mail check waits|\n");
    EXPECT_TRUE(server.waitForLine("NOTE"));
    EXPECT_TRUE(checkOutcomesOf(cb.mailReports).isEmpty());
    EXPECT_TRUE(frm().MailCheck.Busy());
}

TEST_F(MailCheckTest, SecondCheckWhileOneRunsOnlyReportsAFailure) {
    ready();
    link.CheckEmail(MailHost, "alice", "s3cret");
    ASSERT_TRUE(waitForReport({"SENT ->", "USER alice"}));
    link.CheckEmail(MailHost, "alice", "s3cret");
    // Read without any waiting: the second call reports its failure before it returns, and the
    // running check has no outcome yet.
    EXPECT_EQ(checkOutcomesOf(cb.mailReports), QList<QStringList>{checkFailed("ERR: POP3 Mail Check Already Running")});

    // Two outcomes in all, first the refusal and then the result of the check that was running and
    // went on undisturbed.
    ASSERT_TRUE(zortest::waitFor([this] { return checkOutcomesOf(cb.mailReports).size() == 2; }));
    EXPECT_EQ(checkOutcomesOf(cb.mailReports).last(), ThreeMessages);
    // A single accepted connection shows that the refused call never reached the mail server.
    EXPECT_EQ(pop.acceptedCount(), 1);
    EXPECT_TRUE(pop.waitForDisconnect());
    EXPECT_EQ(pop.lines(), (QStringList{"USER alice", "PASS s3cret", "STAT", "QUIT"}));
}

TEST_F(MailCheckTest, StoppingTheLinkDuringAWaitEndsTheCheckWithoutAWord) {
    ready();
    pop.silentOn("USER");
    link.CheckEmail(MailHost, "alice", "s3cret");
    ASSERT_TRUE(waitForReport({"SENT ->", "USER alice"}));
    link.StopZor();
    // Goes past the end of the reply wait, where a time-out still pending would report its
    // failure.
    platform::clock().advance(Pop3Check::ReplyWaitMs);
    EXPECT_TRUE(checkOutcomesOf(cb.mailReports).isEmpty());
    EXPECT_TRUE(pop.waitForDisconnect());
    // Asked again because waiting for the disconnect ran the event loop, which could have
    // delivered a late outcome.
    EXPECT_TRUE(checkOutcomesOf(cb.mailReports).isEmpty());
}

TEST_F(MailCheckTest, EndsBeforeTheExchangeWhenItCannotStart) {
    // Initialized but not logged on. Both failures in this test are reported before CheckEmail
    // returns, so nothing is awaited.
    initialize();
    link.CheckEmail(MailHost, "alice", "s3cret");
    EXPECT_EQ(cb.mailReports, QList<QStringList>{checkFailed("ERR: Not Logged On to Zorvan")});

    logOn();
    cb.mailReports.clear();
    platform::Winsock::setLocalIPOverride("127.0.0.1");   // no network
    link.CheckEmail(MailHost, "alice", "s3cret");
    EXPECT_EQ(cb.mailReports,
              QList<QStringList>{checkFailed("ERR: Cant Connect to POP3 Mail Server: 127.0.0.1 User:alice")});
    // The check gave up on the local address alone, without trying the server.
    EXPECT_EQ(pop.acceptedCount(), 0);
}

// Refused, the connect ends at once with what its time-out reports: well inside a connect time-out of a minute.
TEST_F(MailCheckTest, RefusedConnectReportsAtOnceWhatTheTimeOutReports) {
    ready(60);
    {
        // Listening on port 0 gets a free port from the system. Leaving the block closes the
        // listener, so the saved port is one that refuses connections.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        saveSetting("POP3Port", QString::number(closed.serverPort()));
    }
    link.CheckEmail(MailHost, "alice", "s3cret");
    ASSERT_TRUE(waitForFinal());
    // The sole report: no "Connected to Email Server" may come before a connect that failed.
    EXPECT_EQ(cb.mailReports,
              QList<QStringList>{checkFailed("ERR: Connection Timed Out to POP3 Mail Server: 127.0.0.1 User:alice")});
    EXPECT_FALSE(frm().MailCheck.Busy());
    EXPECT_EQ(pop.acceptedCount(), 0);
}

TEST(Pop3CheckPort, IsThePop3PortUnlessTheSettingNamesAnother) {
    EXPECT_EQ(Pop3Check::Port(), 110);
    // 0 and 70000 are numbers but lie outside the usable port range, and "pop" is no number; all
    // three fall back to 110.
    const struct {
        QString setting;
        int port;
    } cases[] = {{"2110", 2110}, {"0", 110}, {"70000", 110}, {"pop", 110}};
    for (const auto& c : cases) {
        modZorSock::SaveSetting("POP3Port", c.setting);
        EXPECT_EQ(Pop3Check::Port(), c.port) << c.setting.toStdString();
    }
}
