// Broadcasts: the priority filter, repeats, the history of the last 40, shown at once or queued, the counter's
// start, and the host told.
#include <gtest/gtest.h>

#include <QDir>
#include <QTextBlock>

#include "ArrivalsFixture.h"
#include "DesktopXQENWindows.h"
#include "DialogsFixture.h"
#include "EngineFixture.h"
#include "PendingItem.h"
#include "frmBCast.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

namespace {

// Puts broadcast lines into the engine and follows them through its checks: the id against the
// last one kept, the priority against the setting, then the history, and last the window or a
// queue. bcast() builds such a line, with character 6 where the text breaks and the age as days,
// hours, minutes and seconds. The first fixture calls the handler directly and reads what the
// recorded windows were given. The second sends the line through the fake server and looks at the
// real window. Ids have to rise within a test, since the engine ignores one that is not newer than
// the last.
QString bcast(int id, const QString& priority = "HIGH", const QString& from = "Ops Team",
              const QString& kind = "ALLTEXT", const QString& age = "00:01:02:03") {
    return "ZOR_BCAST|" + QString::number(id) + "|" + priority + "|" + kind + "|" + age + "|Maintenance|" + from +
           "|ops@x.test|Down at 5pm" + QChar(6) + "Back at 6pm|CENTER|http://x.test/info|0|http://x.test|"
           "http://x.test/b.gif|||";
}

}  // namespace

class BCastTest : public ArrivalsFixture {
protected:
    void SetUp() override {
        ArrivalsFixture::SetUp();
        // With both settings at "0" even a LOW broadcast is taken and shown at once. Tests that
        // need a filter or a queue tighten them.
        engine->settings().BroadCastPriority = "0";
        engine->settings().BroadCastacceptance = "0";
        store().save("ZorXKLD", "Settings", "LastLogonTime",
                     platform::clock().now().addSecs(-120).toString("MM/dd/yy HH:mm:ss"));
        engine->show();
    }
    static QString bcasts(const QString& key) { return store().get("ZorXKLD", "BCasts", key); }
};

TEST_F(BCastTest, AHighBroadcastShowsOnceAndIsKept) {
    engine->ZorReceiver_RcvdBCast(bcast(17));
    ASSERT_EQ(windows.bcasts.size(), 1);
    const ZorXQENWindows::BCastFill& f = windows.bcasts.first();
    // Character 6 stands in for the line break while the text travels, and the window receives a
    // carriage return and line feed in its place.
    EXPECT_EQ(f.text, "Down at 5pm\r\nBack at 6pm");
    EXPECT_EQ(f.justify, "CENTER");
    // The age 00:01:02:03 is taken apart as 0 days, 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(QList<int>({f.days, f.hours, f.minutes, f.seconds}), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(f.banner, "http://x.test/b.gif");
    EXPECT_TRUE(f.hasMoreInfo);
    EXPECT_EQ(played.filter("NewsAlert.wav").size(), 1);
    EXPECT_EQ(bcasts("BCastLastID"), "17");
    EXPECT_EQ(bcasts("BCastCount"), "1");
    EXPECT_TRUE(bcasts("BCAST_1").startsWith("ZOR_BCAST|17|HIGH|ALLTEXT|00:01:02:03|Maintenance|"));
    // The time of arrival, here the fixture's clock, is added to the kept line before the closing
    // bars. A history entry is thus one field longer than the line that came.
    EXPECT_TRUE(bcasts("BCAST_1").endsWith("|07/04/26 15:07:00|||\n"));
    EXPECT_EQ(events->eventsNamed("RcvdBroadCast").size(), 1);

    engine->ZorReceiver_RcvdBCast(bcast(17));   // again: nothing
    // Id 3 has not been seen before, but it is lower than the last one kept, 17, and is dropped
    // just like the repeat.
    engine->ZorReceiver_RcvdBCast(bcast(3));
    EXPECT_EQ(windows.bcasts.size(), 1);
    EXPECT_EQ(played.size(), 1);
    EXPECT_EQ(events->eventsNamed("RcvdBroadCast").size(), 1);
}

TEST_F(BCastTest, PriorityAcceptanceAndTheQueue) {
    struct Case {
        const char* what;
        QString line;
        QString priorityWanted, acceptance;
        Presence own;
        bool stored, shown, queuedNews, queuedSys;
    };
    // The ids run from 101 to 106 in table order, because a braced list is evaluated from left to
    // right. A case with an older id would be dropped as a repeat and say nothing about the
    // filter.
    int id = 100;
    const Case cases[] = {
        {"LOW under priority 1 is dropped", bcast(++id, "LOW"), "1", "0", AVAIL, false, false, false, false},
        {"MEDIUM under priority 1 is taken", bcast(++id, "MEDIUM"), "1", "0", AVAIL, true, true, false, false},
        {"MEDIUM under priority 2 is dropped", bcast(++id, "MEDIUM"), "2", "0", AVAIL, false, false, false, false},
        {"acceptance 1 queues what is not HIGH", bcast(++id, "LOW"), "0", "1", AVAIL, true, false, true, false},
        {"busy queues even HIGH", bcast(++id, "HIGH"), "0", "0", DND, true, false, true, false},
        {"a weather alert waits with the system", bcast(++id, "LOW", "Nimbara Weather Service"), "0", "1", AVAIL,
         true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Windows and queues are emptied so that the sizes below count this case alone.
        windows.bcasts.clear();
        engine->contacts().BCastQueue.clear();
        engine->contacts().SysQueue.clear();
        engine->settings().BroadCastPriority = c.priorityWanted;
        engine->settings().BroadCastacceptance = c.acceptance;
        // The status is set on the shared link, which outlives the engine. The fixture puts it
        // back to OFFLINE at the end.
        ZorSockLink::instance().session.myStatus = c.own;
        // Whether a broadcast was kept is read from the last id: it moves on for one that is taken
        // and stays as it was for one dropped by priority.
        const QString before = bcasts("BCastLastID");
        engine->ZorReceiver_RcvdBCast(c.line);
        EXPECT_EQ(bcasts("BCastLastID") != before, c.stored);
        EXPECT_EQ(windows.bcasts.size(), c.shown ? 1 : 0);
        EXPECT_EQ(engine->contacts().BCastQueue.size(), c.queuedNews ? 1 : 0);
        EXPECT_EQ(engine->contacts().SysQueue.size(), c.queuedSys ? 1 : 0);
    }
}

TEST_F(BCastTest, TheFortyFirstDropsTheOldest) {
    // The newest goes into slot 1 and pushes the others down. After 41 broadcasts slot 1 holds id
    // 41, slot 40 holds id 2, and id 1 has gone.
    for (int id = 1; id <= 41; ++id) engine->ZorReceiver_RcvdBCast(bcast(id, "LOW"));
    EXPECT_EQ(bcasts("BCastCount"), "40");
    EXPECT_TRUE(bcasts("BCAST_1").startsWith("ZOR_BCAST|41|"));
    EXPECT_TRUE(bcasts("BCAST_40").startsWith("ZOR_BCAST|2|"));
}

TEST_F(BCastTest, AQueuedBroadcastCountsFromWhenItWasSentPlusSinceItCame) {
    // At acceptance "1" a MEDIUM broadcast is queued, which leaves time to pass before it is
    // opened.
    engine->settings().BroadCastacceptance = "1";
    engine->ZorReceiver_RcvdBCast(bcast(5, "MEDIUM", "Ops Team", "ALLTEXT", "00:00:01:50"));
    ASSERT_EQ(engine->contacts().BCastQueue.size(), 1);
    platform::clock().setNow(platform::clock().now().addSecs(90));
    // The double click takes the waiting broadcast from the queue and opens it. The time waited is
    // worked out at this point.
    engine->imgBCast_DblClick();
    ASSERT_EQ(windows.bcasts.size(), 1);
    const ZorXQENWindows::BCastFill& f = windows.bcasts.first();
    // 1 min 50 s when sent and 1 min 30 s since: the parts summed, the counter carries them.
    EXPECT_EQ(QList<int>({f.days, f.hours, f.minutes, f.seconds}), QList<int>({0, 0, 2, 80}));
}

TEST_F(BCastTest, TheTimeSinceIssueInWholeSeconds) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each part. 86399 is the last second before a full
    // day, the days may grow past two digits, and a negative time counts as none.
    const std::pair<qint64, QString> cases[] = {
        {90061, "01:01:01:01"}, {59, "00:00:00:59"}, {86399, "00:23:59:59"}, {0, "00:00:00:00"},
        {100LL * 86400, "100:00:00:00"}, {-5, "00:00:00:00"},
    };
    for (const auto& [secs, text] : cases) EXPECT_EQ(ZorEngine::FormatTimeSinceIssue(secs), text) << secs;
}

TEST_F(BCastTest, AWeatherLinkCarriesTheAffiliateAndAWebPageOpensItsPage) {
    engine->setAppName("App");
    QString line = bcast(7, "HIGH", "NIMBARA WEATHER");
    // Turns the flag after the link from 0 to 1 in this one line. The link then gains the
    // application's name, "App", as its affiliate.
    line.replace("|0|http://x.test|", "|1|http://x.test|");
    engine->ZorReceiver_RcvdBCast(line);
    ASSERT_EQ(windows.bcasts.size(), 1);
    EXPECT_TRUE(windows.bcasts[0].weather);
    EXPECT_EQ(windows.bcasts[0].moreInfoLink, "http://x.test/info?Aff=App");
    // The kind SENDWEB makes the link the page to open, and for this sender it stays without the
    // affiliate.
    engine->ZorReceiver_RcvdBCast(bcast(8, "HIGH", "Ops", "SENDWEB"));
    ASSERT_EQ(windows.bcasts.size(), 2);
    EXPECT_TRUE(windows.bcasts[1].webPage);
    EXPECT_EQ(windows.bcasts[1].pageLink, "http://x.test/info");
}

// A member logged on to the fake server, whose broadcasts open the desktop's windows.
class BCastLineTest : public EngineTest {
protected:
    std::unique_ptr<ZorXQEN::DesktopXQENWindows> desktop;
    QStringList sounds;

    void SetUp() override {
        EngineTest::SetUp();
        // The desktop's windows are built on the engine, so the base fixture has to have made it
        // first.
        desktop = std::make_unique<ZorXQEN::DesktopXQENWindows>(*engine);
        engine->setWindows(desktop.get());
        platform::setPlayWaveHook([this](const QString& p) { sounds << p; });
        save("AppPath", QDir::tempPath() + "/");
    }
    void TearDown() override {
        // The engine gets the recorded windows back before the desktop's are destroyed, so it is
        // never left pointing at an object that is gone.
        engine->setWindows(&windows);
        DialogsFixture::closeAll();
        desktop.reset();
        platform::setPlayWaveHook({});
        EngineTest::TearDown();
    }
    // Sends a line the engine does not know after what was sent, and waits until the engine has it: what came
    // before it has been handled.
    bool handledSoFar() {
        // The count is taken before sending, so an unknown line from earlier cannot end the wait
        // too soon.
        const qsizetype before = hostEventsNamed("RcvdUNKN").size();
        server.sendTCP("SOMETHINGNEW|x|||\n");
        return platform::DoEventsUntil([&] { return hostEventsNamed("RcvdUNKN").size() > before; }, 3000);
    }
};

TEST_F(BCastLineTest, ABroadcastFromTheServerShowsSoundsIsKeptAndIsToldOnce) {
    registeredAnn();
    startAndLogOn();
    const QString line = "ZOR_BCAST|17|HIGH|ALLTEXT|00:01:02:03|Maintenance|Ops Team|ops@x.test|Down at 5pm" +
                         QString(QChar(6)) +
                         "Back at 6pm|CENTER|http://x.test/info|0|http://x.test|http://x.test/b.gif|||\n";
    // The counter as the window stood when the host was told, before any second passed.
    qint64 counterAtEvent = -1;
    QObject::connect(engine.get(), &ZorEngine::RcvdBroadCast, engine.get(), [&] {
        if (auto* w = qobject_cast<ZorXQEN::frmBCast*>(desktop->Open(ZorXQENWindows::Kind::frmBCast)))
            counterAtEvent = w->ZorTimeCountUp1->TotalSeconds();
    });
    server.sendTCP(line);
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !hostEventsNamed("RcvdBroadCast").isEmpty(); }, 3000));

    auto* w = qobject_cast<ZorXQEN::frmBCast*>(desktop->Open(ZorXQENWindows::Kind::frmBCast));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    const QTextDocument* text = w->txtBCastMessage->document();
    ASSERT_EQ(text->blockCount(), 2);
    EXPECT_EQ(text->firstBlock().text(), "Down at 5pm");
    EXPECT_EQ(text->lastBlock().text(), "Back at 6pm");
    // Alignment is a property of each paragraph, so both are checked. The mask leaves out any
    // vertical flags.
    for (QTextBlock b = text->firstBlock(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // 1 hour, 2 minutes and 3 seconds make 3723 seconds.
    EXPECT_EQ(counterAtEvent, ((1 * 60) + 2) * 60 + 3);
    EXPECT_TRUE(w->ZorTimeCountUp1->Running());
    platform::Form tall;   // the banner's band makes the window 6975 twips high
    // Sizing a second form by the same call puts the expected twips through the same conversion to
    // pixels, whatever the screen's resolution.
    tall.setFixedFormSize(7515, 6975);
    EXPECT_EQ(w->size(), tall.size());
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_TRUE(sounds.first().endsWith("/NewsAlert.wav"));
    EXPECT_EQ(store().get("ZorXKLD", "BCasts", "BCastLastID"), "17");
    EXPECT_EQ(store().get("ZorXKLD", "BCasts", "BCastCount"), "1");
    // The last four characters are the closing bars and the line feed. The kept record has the
    // time of arrival at that point, so they are cut off before comparing.
    EXPECT_TRUE(store().get("ZorXKLD", "BCasts", "BCAST_1").startsWith(line.chopped(4)));
    // The host is given the fields in the line's order, except that the flag sent as 0 comes last,
    // as False.
    EXPECT_EQ(hostEventsNamed("RcvdBroadCast"),
              QStringList{"RcvdBroadCast(17,HIGH,ALLTEXT,00:01:02:03,Maintenance,Ops Team,ops@x.test,Down at 5pm" +
                          QString(QChar(6)) +
                          "Back at 6pm,CENTER,http://x.test/info,http://x.test,http://x.test/b.gif,False)"});

    // The same line again: nothing.
    server.sendTCP(line);
    // Nothing happening cannot be waited for. The unknown line sent after the repeat shows, once
    // the engine has it, that the repeat was dealt with too.
    ASSERT_TRUE(handledSoFar());
    EXPECT_EQ(hostEventsNamed("RcvdBroadCast").size(), 1);
    EXPECT_EQ(sounds.size(), 1);
    EXPECT_EQ(store().get("ZorXKLD", "BCasts", "BCastCount"), "1");
    EXPECT_TRUE(engine->contacts().BCastQueue.isEmpty());
    EXPECT_EQ(desktop->Open(ZorXQENWindows::Kind::frmBCast), w);
}
