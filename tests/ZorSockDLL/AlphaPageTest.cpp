/*
 * Sends alphanumeric pages through the link to a fake paging provider on the loopback address and
 * judges each run by two records: the reports the callback received and the lines the provider
 * got. A page goes through greeting, PAGE, MESS, SEND and QUIT, and the tests break it off on the
 * way by an error reply, by silence or by a terminating call. The socket traffic has to be waited
 * for, while the reply wait and the closing pause follow platform::clock(), which the tests
 * advance themselves. A test therefore waits for the report that shows the step reached before it
 * moves the clock.
 */
#include "ServerLinkFixture.h"

#include <QTcpServer>

#include "AlphaPager.h"
#include "FakePagingServer.h"
#include "TestWait.h"
#include "platform/Winsock.h"

namespace {

const QString Host = "127.0.0.1";
const QString PagerID = "5551234";

// Field 1 tells an outcome from a progress report, which has other text or nothing there. value()
// yields an empty string for a list that is too short, so such a report counts as not final.
bool isFinal(const QStringList& r) { return r.value(1) == "ZOR_SEND_OK" || r.value(1) == "ZOR_SEND_FAIL"; }

// Keeps the order of arrival, so last() of the result is the newest outcome and its size tells
// whether a page reported more than one.
QList<QStringList> finalsOf(const QList<QStringList>& reports) {
    QList<QStringList> out;
    for (const QStringList& r : reports)
        if (isFinal(r)) out << r;
    return out;
}

// The whole report of a failed page: the note stands in field 2 and the last field stays empty.
QStringList fail(const QString& note) { return {"SEND_ALPHAPAGE", "ZOR_SEND_FAIL", note, ""}; }
const QStringList SentOK = {"SEND_ALPHAPAGE", "ZOR_SEND_OK", "  ->  AlphaNumeric Page Sent OK", ""};

}  // namespace

// Adds a paging provider to the logged-on server link. Tests that run several cases make a
// provider for each case instead, so that lines and settings of one case cannot reach the next.
class AlphaPageTest : public ServerLinkTest {
protected:
    zortest::FakePagingServer pager;

    // The order matters: a page asked for after initialize() but before logOn() is refused with
    // "Not Logged On to Zorvan".
    void ready() {
        initialize();
        logOn();
    }

    // With terminate 1 the same call ends the running page instead of starting one; the message is
    // then left null.
    void page(zortest::FakePagingServer& provider, const QString& message = "Call me back", int terminate = 0) {
        link.SendAlphaPage(Host, PagerID, message, provider.port(), terminate);
    }

    // Counts the outcomes gathered since pageReports was last cleared, so a test that already
    // holds one must ask for 2 to wait for the next.
    bool waitForFinal(int count = 1) {
        return zortest::waitFor([=, this] { return finalsOf(cb.pageReports).size() >= count; });
    }
    // Searches the whole list, not just its end. A matching report left from an earlier page would
    // satisfy it at once, which is why the loops clear pageReports before they send.
    bool waitForReport(const QStringList& firstTwo) {
        return zortest::waitFor([&] {
            return std::any_of(cb.pageReports.begin(), cb.pageReports.end(),
                               [&](const QStringList& r) { return r.mid(0, 2) == firstTwo; });
        });
    }
    AlphaPager& pagerOfLink() { return frm().Pager; }
};

TEST_F(AlphaPageTest, GoesThroughTheExchangeWithTheMessageOnOneLine) {
    ready();
    // CR and LF each become one space: "Call me\r\nback" goes out as "Call me  back" with two
    // spaces, "now\nplease" as "now please" with one. A line break left in would split the MESS
    // command in two.
    page(pager, "Call me\r\nback now\nplease");
    ASSERT_TRUE(waitForFinal());
    // The report of the message shows its first 12 characters and then " ...": "Call me  bac" is 4
    // + 1 + 2 + 2 + 3 characters. The provider still gets the full text, as the check of its lines
    // shows.
    const QList<QStringList> expected = {
        {"SEND_ALPHAPAGE", "", "Connecting To : 127.0.0.1", ""},
        {"Connected to Paging Provider Server :  ", "127.0.0.1", "", ""},
        {"Paging Provider Server Responds ", "220 Paging gateway ready\r\n", "", ""},
        {"SENT ->", "PAGE ID : 5551234", "", ""},
        {"Paging Server Responds ", "250 Pager ID accepted\r\n", "", ""},
        {"SENT ->", "MESSAGE Call me  bac ...", "", ""},
        {"Paging Server Responds ", "250 Message OK\r\n", "", ""},
        {"SENT ->", "SEND", "", ""},
        {"Paging Server Responds ", "250 Message sent\r\n", "", ""},
        SentOK,
    };
    EXPECT_EQ(cb.pageReports, expected);
    EXPECT_TRUE(pagerOfLink().Busy());   // until the closing pause has passed
    platform::clock().advance(AlphaPager::ClosingPauseMs);
    EXPECT_FALSE(pagerOfLink().Busy());
    EXPECT_EQ(frm().AlphaPage1.State(), platform::Winsock::sckClosed);
    // The provider's lines are read after the disconnect, when QUIT has surely arrived.
    EXPECT_TRUE(pager.waitForDisconnect());
    EXPECT_EQ(pager.lines(), (QStringList{"PAGE 5551234", "MESS Call me  back now please", "SEND", "QUIT"}));
    // Compared a second time because the closing pause and the disconnect must not add a report.
    EXPECT_EQ(cb.pageReports, expected);
}

// An "ERR" in the provider's answer ends the page at once, never in "Page Sent OK".
TEST_F(AlphaPageTest, ErrReplyEndsThePageAtOnce) {
    // The three replies hold the word as "ERR", "Error" and "err:", so the match has to ignore
    // letter case and accept it inside a longer word. In each case the provider gets no further
    // command but QUIT.
    const struct {
        QString word, reply;
        QStringList lines;
    } cases[] = {
        {"PAGE", "550 ERR Invalid Pager ID", {"PAGE 5551234", "QUIT"}},
        {"MESS", "554 Error, message too long", {"PAGE 5551234", "MESS Call me back", "QUIT"}},
        {"SEND", "554 err: queue full", {"PAGE 5551234", "MESS Call me back", "SEND", "QUIT"}},
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        zortest::FakePagingServer provider;
        provider.answer(c.word, c.reply);
        cb.pageReports.clear();

        page(provider);

        ASSERT_TRUE(waitForFinal());
        // After an error the pager is free without any clock movement, unlike after a page sent
        // OK, which stays busy for the closing pause.
        EXPECT_FALSE(pagerOfLink().Busy());
        ASSERT_GE(cb.pageReports.size(), 2);
        // The provider's reply is reported, line end included, just before the failure. The size
        // check above keeps this index from going negative.
        EXPECT_EQ(cb.pageReports[cb.pageReports.size() - 2],
                  (QStringList{"Paging Server Responds ", c.reply + "\r\n", "", ""}));
        EXPECT_EQ(finalsOf(cb.pageReports),
                  QList<QStringList>{fail("ERR: Error Sending AlphaNumeric Page:127.0.0.1 PageID:5551234")});
        EXPECT_TRUE(provider.waitForDisconnect());
        EXPECT_EQ(provider.lines(), c.lines);
    }
}

// Each reply is awaited for 18 s of clock time; a provider that stays silent ends the page there.
TEST_F(AlphaPageTest, SilentServerEndsAfterTheReplyWait) {
    // Each case names the step left unanswered, the last report before the wait, the note of the
    // time-out and the lines sent until then. Silence after MESS gives the "Password Response
    // TimeOut" note. None of the cases ends with QUIT: a timed-out page just disconnects.
    const struct {
        QString silentOn;   // empty: no greeting
        QStringList waitAfter;
        QString note;
        QStringList lines;
    } cases[] = {
        {"", {"Connected to Paging Provider Server :  ", "127.0.0.1"}, "ERR: Server Response TimeOut", {}},
        {"PAGE", {"SENT ->", "PAGE ID : 5551234"}, "ERR: PagerID Response TimeOut", {"PAGE 5551234"}},
        {"MESS", {"SENT ->", "MESSAGE Call me back ..."}, "ERR: Password Response TimeOut",
         {"PAGE 5551234", "MESS Call me back"}},
        {"SEND", {"SENT ->", "SEND"}, "ERR: SEND Response TimeOut", {"PAGE 5551234", "MESS Call me back", "SEND"}},
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        zortest::FakePagingServer provider;
        if (c.silentOn.isEmpty()) provider.setGreeting(QString());
        else provider.silentOn(c.silentOn);
        cb.pageReports.clear();

        page(provider);
        // This report shows that the command is out and its reply is being awaited. Moving the
        // clock earlier would spend the time before that wait had begun.
        ASSERT_TRUE(waitForReport(c.waitAfter));
        EXPECT_TRUE(finalsOf(cb.pageReports).isEmpty());
        platform::clock().advance(AlphaPager::ReplyWaitMs);

        // No waiting here: the time-out has to be reported within advance() itself.
        ASSERT_GE(cb.pageReports.size(), 2);
        EXPECT_EQ(cb.pageReports.last(), fail(c.note));
        EXPECT_EQ(cb.pageReports[cb.pageReports.size() - 2].mid(0, 2), c.waitAfter);
        EXPECT_FALSE(pagerOfLink().Busy());
        EXPECT_TRUE(provider.waitForDisconnect());
        EXPECT_EQ(provider.lines(), c.lines);
    }
}

// TerminatePage while the provider's answer is awaited (or while the engine hears of the command just sent):
// QUIT at once, no report, the socket let go after the closing pause. Given before PAGE was sent, the page
// ends once the provider has greeted.
TEST_F(AlphaPageTest, TerminatePageEndsTheRunningPageWithQuitAndNoReport) {
    // An empty silentOn means a provider that answers everything, unlike in the test above. The
    // first case terminates while the page is still connecting, so the greeting comes in and QUIT
    // is the one line sent. The last case terminates from within the callback that reports MESS.
    const struct {
        QString silentOn;
        QStringList terminateAfter;
        bool insideTheReport;
        QStringList lines;
    } cases[] = {
        {"", {"SEND_ALPHAPAGE", ""}, false, {"QUIT"}},
        {"PAGE", {"SENT ->", "PAGE ID : 5551234"}, false, {"PAGE 5551234", "QUIT"}},
        {"MESS", {"SENT ->", "MESSAGE Call me back ..."}, false, {"PAGE 5551234", "MESS Call me back", "QUIT"}},
        {"SEND", {"SENT ->", "SEND"}, false, {"PAGE 5551234", "MESS Call me back", "SEND", "QUIT"}},
        {"", {"SENT ->", "MESSAGE Call me back ..."}, true, {"PAGE 5551234", "MESS Call me back", "QUIT"}},
    };
    ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.terminateAfter.join(' ').toStdString());
        zortest::FakePagingServer provider;
        if (!c.silentOn.isEmpty()) provider.silentOn(c.silentOn);
        cb.pageReports.clear();
        const QStringList terminateAfter = c.terminateAfter;
        // Calls back into the link while it is still delivering a report, so the pager must cope
        // with being ended in the middle of its own step.
        cb.onPageReport = [&](const QStringList& r) {
            if (c.insideTheReport && r.mid(0, 2) == terminateAfter) page(provider, QString(), 1);
        };

        page(provider);
        ASSERT_TRUE(waitForReport(c.terminateAfter));
        if (!c.insideTheReport) page(provider, QString(), 1);
        // QUIT has to reach the provider before the clock moves, since the closing pause ends with
        // the socket closed.
        ASSERT_TRUE(zortest::waitFor([&] { return provider.lines().contains("QUIT"); }));
        EXPECT_EQ(provider.lines(), c.lines);
        EXPECT_TRUE(pagerOfLink().Busy());
        platform::clock().advance(AlphaPager::ClosingPauseMs);
        EXPECT_FALSE(pagerOfLink().Busy());
        EXPECT_EQ(frm().AlphaPage1.State(), platform::Winsock::sckClosed);
        platform::clock().advance(AlphaPager::ReplyWaitMs);   // no reply wait is left to end
        EXPECT_TRUE(finalsOf(cb.pageReports).isEmpty());
        // With QUIT as the one line sent, the page got as far as the greeting, and that is its
        // last report. Otherwise nothing may follow the report after which it was terminated.
        const QStringList lastReport =
            c.lines.size() == 1 ? QStringList{"Paging Provider Server Responds ", "220 Paging gateway ready\r\n"}
                                : c.terminateAfter;
        EXPECT_EQ(cb.pageReports.last().mid(0, 2), lastReport);
        // The lambda refers to this round's provider and locals, which are about to go out of
        // scope.
        cb.onPageReport = nullptr;
    }
}

TEST_F(AlphaPageTest, SendAlphaPageReturnsAtOnceAndTheLinkGoesOnWhileItWaits) {
    ready();
    // An unanswered PAGE holds the page in its reply wait for the rest of the test.
    pager.silentOn("PAGE");
    page(pager);
    // Checked without waiting: the call itself marks the pager busy and makes the first report,
    // and the connection goes on later.
    EXPECT_TRUE(pagerOfLink().Busy());
    EXPECT_EQ(cb.pageReports, (QList<QStringList>{{"SEND_ALPHAPAGE", "", "Connecting To : 127.0.0.1", ""}}));
    ASSERT_TRUE(waitForReport({"SENT ->", "PAGE ID : 5551234"}));

    link.SendToServerTCP("NOTE|sent while the page waits|\n");
    EXPECT_TRUE(server.waitForLine("NOTE"));
    EXPECT_TRUE(finalsOf(cb.pageReports).isEmpty());
    EXPECT_TRUE(pagerOfLink().Busy());
}

TEST_F(AlphaPageTest, SecondPageWhileOneRunsOnlyReportsAFailure) {
    ready();
    page(pager);
    ASSERT_TRUE(waitForReport({"SENT ->", "PAGE ID : 5551234"}));
    page(pager, "Another one");
    // The refusal is reported within the call, and the running page is left as it was.
    EXPECT_EQ(finalsOf(cb.pageReports), QList<QStringList>{fail("ERR: AlphaNumeric Page Already Running")});

    // The refusal was the first outcome, so the second one belongs to the page that was running.
    // The single accepted connection shows that the refused page never reached the provider.
    ASSERT_TRUE(waitForFinal(2));
    EXPECT_EQ(finalsOf(cb.pageReports).last(), SentOK);
    EXPECT_EQ(pager.acceptedCount(), 1);
    EXPECT_TRUE(pager.waitForDisconnect());
    EXPECT_EQ(pager.lines(), (QStringList{"PAGE 5551234", "MESS Call me back", "SEND", "QUIT"}));
}

// Goes through the conditions in the order they stop a page: link not set up, not logged on, no
// network, connection refused. Each step removes the obstacle of the one before.
TEST_F(AlphaPageTest, EndsBeforeTheExchangeWhenItCannotStart) {
    page(pager);   // the link is not set up: nothing at all
    EXPECT_TRUE(cb.pageReports.isEmpty());

    initialize(60);
    page(pager);
    EXPECT_EQ(cb.pageReports, QList<QStringList>{fail("ERR: Not Logged On to Zorvan")});

    logOn();
    cb.pageReports.clear();
    page(pager, QString(), 1);   // ending a page when none runs: nothing to say
    EXPECT_TRUE(cb.pageReports.isEmpty());

    platform::Winsock::setLocalIPOverride("127.0.0.1");   // no network
    page(pager);
    EXPECT_EQ(cb.pageReports,
              QList<QStringList>{fail("ERR: Cant Connect to Paging Provider Server: 127.0.0.1 User:5551234")});

    // Refused, the connect ends at once (well inside the minute's connect time-out) with what its time-out says.
    cb.pageReports.clear();
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    int closedPort = 0;
    {
        // Port 0 lets the system pick a free port. Leaving the block closes the listener, so
        // nobody listens on that port and the connect is refused.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        closedPort = closed.serverPort();
    }
    link.SendAlphaPage(Host, PagerID, "Call me back", closedPort, 0);
    ASSERT_TRUE(waitForFinal());
    const QString note = "ERR: Connection Timed Out to Paging Provider Server: 127.0.0.1 User:5551234";
    EXPECT_EQ(cb.pageReports,
              (QList<QStringList>{{"SEND_ALPHAPAGE", "", "Connecting To : 127.0.0.1", ""}, fail(note)}));
    EXPECT_FALSE(pagerOfLink().Busy());
    // Holds for the whole test: none of the attempts above opened a connection to the provider.
    EXPECT_EQ(pager.acceptedCount(), 0);
}
