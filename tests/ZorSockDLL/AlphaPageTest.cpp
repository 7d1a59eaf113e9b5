#include "ServerLinkFixture.h"

#include <QTcpServer>
#include <QTimer>
#include <functional>

#include "AlphaPager.h"
#include "FakePagingServer.h"
#include "platform/Winsock.h"

namespace {

const QString Host = "127.0.0.1";
const QString PagerID = "5551234";

// Runs `what` inside the wait that follows the report being made now.
void duringNextWait(std::function<void()> what) { QTimer::singleShot(0, std::move(what)); }
void skipWait(qint64 ms) { duringNextWait([ms] { platform::clock().advance(ms); }); }

bool isFinal(const QStringList& r) { return r.value(1) == "ZOR_SEND_OK" || r.value(1) == "ZOR_SEND_FAIL"; }

QList<QStringList> finalsOf(const QList<QStringList>& reports) {
    QList<QStringList> out;
    for (const QStringList& r : reports)
        if (isFinal(r)) out << r;
    return out;
}

QStringList fail(const QString& note) { return {"SEND_ALPHAPAGE", "ZOR_SEND_FAIL", note, ""}; }
const QStringList SentOK = {"SEND_ALPHAPAGE", "ZOR_SEND_OK", "  ->  AlphaNumeric Page Sent OK", ""};

}  // namespace

class AlphaPageTest : public ServerLinkTest {
protected:
    zortest::FakePagingServer pager;

    // Logged on, with the closing pause after a page sent passing at once.
    void ready() {
        initialize();
        logOn();
        cb.onPageReport = [](const QStringList& r) {
            if (r.value(1) == "ZOR_SEND_OK") skipWait(AlphaPager::ClosingPauseMs);
        };
    }

    void page(zortest::FakePagingServer& provider, const QString& message = "Call me back", int terminate = 0) {
        link.SendAlphaPage(Host, PagerID, message, provider.port(), terminate);
    }
};

TEST_F(AlphaPageTest, GoesThroughTheExchangeWithTheMessageOnOneLine) {
    ready();
    page(pager, "Call me\r\nback now\nplease");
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
    EXPECT_TRUE(pager.waitForDisconnect());
    EXPECT_EQ(pager.lines(), (QStringList{"PAGE 5551234", "MESS Call me  back now please", "SEND", "QUIT"}));
    EXPECT_EQ(frm().AlphaPage1.State(), platform::Winsock::sckClosed);
    EXPECT_FALSE(frm().Pager.Busy());
}

// An "ERR" in the provider's answer ends the page at once, never in "Page Sent OK".
TEST_F(AlphaPageTest, ErrReplyEndsThePageAtOnce) {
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

        ASSERT_GE(cb.pageReports.size(), 2);
        EXPECT_EQ(cb.pageReports[cb.pageReports.size() - 2],
                  (QStringList{"Paging Server Responds ", c.reply + "\r\n", "", ""}));
        EXPECT_EQ(finalsOf(cb.pageReports),
                  QList<QStringList>{fail("ERR: Error Sending AlphaNumeric Page:127.0.0.1 PageID:5551234")});
        EXPECT_TRUE(provider.waitForDisconnect());
        EXPECT_EQ(provider.lines(), c.lines);
        EXPECT_FALSE(frm().Pager.Busy());
    }
}

// Each reply is awaited for 18 s of clock time; a provider that stays silent ends the page there.
TEST_F(AlphaPageTest, SilentServerEndsAfterTheReplyWait) {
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
        const QStringList waitAfter = c.waitAfter;
        cb.onPageReport = [waitAfter](const QStringList& r) {
            if (r.mid(0, 2) == waitAfter) skipWait(AlphaPager::ReplyWaitMs);
        };

        page(provider);

        ASSERT_GE(cb.pageReports.size(), 2);
        EXPECT_EQ(cb.pageReports.last(), fail(c.note));
        EXPECT_EQ(cb.pageReports[cb.pageReports.size() - 2].mid(0, 2), c.waitAfter);
        EXPECT_TRUE(provider.waitForDisconnect());
        EXPECT_EQ(provider.lines(), c.lines);
    }
}

TEST_F(AlphaPageTest, TerminatePageDuringAWaitQuitsWithoutAReport) {
    ready();
    pager.silentOn("MESS");
    cb.onPageReport = [this](const QStringList& r) {
        if (r.mid(0, 2) != QStringList{"SENT ->", "MESSAGE Call me back ..."}) return;
        duringNextWait([this] {
            page(pager, QString(), 1);
            skipWait(AlphaPager::ClosingPauseMs);
        });
    };
    page(pager);
    EXPECT_TRUE(finalsOf(cb.pageReports).isEmpty());
    EXPECT_EQ(cb.pageReports.last(), (QStringList{"SENT ->", "MESSAGE Call me back ...", "", ""}));
    EXPECT_TRUE(pager.waitForDisconnect());
    EXPECT_EQ(pager.lines(), (QStringList{"PAGE 5551234", "MESS Call me back", "QUIT"}));
    EXPECT_FALSE(frm().Pager.Busy());
}

TEST_F(AlphaPageTest, SecondPageWhileOneRunsOnlyReportsAFailure) {
    ready();
    bool started = false;
    cb.onPageReport = [&](const QStringList& r) {
        if (r.value(1) == "ZOR_SEND_OK") skipWait(AlphaPager::ClosingPauseMs);
        if (r.mid(0, 2) == QStringList{"SENT ->", "PAGE ID : 5551234"} && !started) {
            started = true;
            duringNextWait([&] { page(pager, "Another one"); });
        }
    };
    page(pager);
    EXPECT_EQ(finalsOf(cb.pageReports), (QList<QStringList>{fail("ERR: AlphaNumeric Page Already Running"), SentOK}));
    EXPECT_EQ(pager.acceptedCount(), 1);
    EXPECT_TRUE(pager.waitForDisconnect());
    EXPECT_EQ(pager.lines(), (QStringList{"PAGE 5551234", "MESS Call me back", "SEND", "QUIT"}));
}

TEST_F(AlphaPageTest, EndsBeforeTheExchangeWhenItCannotStart) {
    page(pager);   // the link is not set up: nothing at all
    EXPECT_TRUE(cb.pageReports.isEmpty());

    initialize();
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

    cb.pageReports.clear();
    platform::Winsock::setLocalIPOverride("127.0.0.2");
    int closedPort = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        closedPort = closed.serverPort();
    }
    link.SendAlphaPage(Host, PagerID, "Call me back", closedPort, 0);
    const QString note = "ERR: Connection Timed Out to Paging Provider Server: 127.0.0.1 User:5551234";
    EXPECT_EQ(cb.pageReports,
              (QList<QStringList>{{"SEND_ALPHAPAGE", "", "Connecting To : 127.0.0.1", ""}, fail(note)}));
    EXPECT_EQ(pager.acceptedCount(), 0);
}
