#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "ZorSockLink.h"
#include "QtPrinters.h"

#include "EditionProfile.h"
#include "EventRecorder.h"
#include "FakeServer.h"
#include "FakeXQENWindows.h"
#include "FirstEditionHost.h"
#include "PswdForm.h"
#include "../ZorSockDLL/FakeZorSockWindows.h"
#include "ServerList.h"
#include "ZorEngine.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "clsZorSocketSend.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "ZorSockDLL/UseFakeServer.h"

// An engine on the real server link, against a scripted server on loopback; the engine's and the link's
// windows answer at once and record what they were asked to show.
class EngineTest : public ::testing::Test {
protected:
    zortest::FakeServer server;
    FakeZorSockWindows linkWindows;
    FakeXQENWindows windows;
    std::unique_ptr<ZorEngine> engine;
    std::unique_ptr<EventRecorder> events;

    void SetUp() override {
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(&linkWindows);
        server.keepCrLfInsideLines(true);
        zortest::useFakeServer(server);
        engine = std::make_unique<ZorEngine>();
        placeAsFirstEditionHost(*engine);
        engine->setWindows(&windows);
        engine->setDeveloperName("Dev");
        engine->setAppName("App");
        engine->setDeveloperHomePage("http://h");
        engine->setEmailInvitationHTMLLink("");
        // An edition that will not start without a server address gets the scripted server's (its lists still
        // name the server the link uses).
        if (EditionProfile::current().needsHostAddress) engine->setHostAddress(server.host());
        // Pictures of their own, so that a test can tell which one is shown.
        for (QPixmap* p : {&engine->BuddyOnlineImage, &engine->BuddyOffLineImage, &engine->AwayImage,
                           &engine->DNDImage, &engine->I1Image, &engine->I2Image, &engine->BuddyAwayImage,
                           &engine->BuddyDNDImage})
            *p = QPixmap(2, 2);
        events = std::make_unique<EventRecorder>(engine.get());
    }
    void TearDown() override {
        if (engine) engine->StopZor();
        events.reset();
        engine.reset();
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(nullptr);
    }

    // The events of the log-on, the registration and the own presence, with their values as numbers, in order.
    QStringList hostEvents() const {
        static const QRegularExpression host("^(MyStatusChanged|RcvdLogOnResponse|RcvdRegisterResponse|RcvdUNKN|"
                                             "RcvdReleaseMe|UserWantsToExit|ClickWithOutBeingRegistered)\\(");
        return events->events.filter(host);
    }

    QStringList hostEventsNamed(const QString& name) const { return events->eventsNamed(name); }

    static platform::SettingsStore& store() { return platform::settings(); }
    static void save(const QString& key, const QString& value) { store().save("ZorXKLD", "Settings", key, value); }
    static QString setting(const QString& key) { return store().get("ZorXKLD", "Settings", key); }

    // A registered member, Alice Lee (nick "alice", password "pw"), as the store keeps her.
    void registeredAlice() {
        save("Registered", "True");
        save("Email Address", "alice@x.test");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw");
        save("NickName", "alice");
        save("First Name", "Alice");
        save("Last Name", "Lee");
    }
    // A registered member, Ann, with the given contacts (addresses) stored as available rows.
    void registeredAnn(const QStringList& contacts = {"bob@ex.net"}) {
        save("Registered", "True");
        save("Email Address", "ann@ex.net");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
        save("NickName", "Ann");
        save("NBuddys", QString::number(contacts.size()));
        for (int i = 0; i < contacts.size(); ++i)
            save("Buddy" + QString::number(i), "AVAIL|" + contacts[i] + "|Bob|Lee|Bobby|False|Im Ignoring you|True|True|"
                                                   "n.wav|False|c.wav|||\n");
    }

    // GOZor and its half-second pause (where the edition has one).
    void start() {
        engine->GOZor();
        if (EditionProfile::current().startPauseMs > 0) platform::clock().advance(500);
    }
    // A start that the server answers with a welcome; returns once the engine shows the member available.
    void startAndLogOn() {
        server.answer("LOGON", "LOGON|OK|Welcome|||\n");
        start();
        ASSERT_TRUE(server.waitForLine("LOGON"));
        // The presence turns Available as the start asks for it; the log-on is done only when its answer is in.
        ASSERT_TRUE(platform::DoEventsUntil(
            [&] { return engine->MyStatus() == AVAIL && engine->session().IsLoggedOn; }, 3000));
        server.clearAnswers();
    }
    // The member types the password into the real password window and presses "&Next", which resumes the start.
    void passwordWindowNext(const QString& password, bool askAgain = true) {
        ZorXQEN::PswdForm form(engine.get());
        form.Form_Load();
        form.PasswordBox->setText(password);
        form.chkPrompt->setChecked(askAgain);
        form.NextBtn_Click();
    }

    // The LOGON line of a member of this fixture, with the link's own address and ports. The second edition
    // gives the link the maker's home page, not the property's.
    static QString logOnLine(const QString& email, const QString& password, int contacts) {
        const auto& s = ZorSockLink::instance().session;
        const QString homePage = modZorSock::SecondEdition() ? "http://www.zorvan.com" : "http://h";
        return "LOGON|Dev|" + email + "|127.0.0.2|Dev|" + QString::number(s.peerSocketPort) + "|" +
               QString::number(s.listenerPort) + "|" + QString::number(s.myUDPPort) + "|1|2.1|0|" + password +
               "|App|" + homePage + "||" + QString::number(contacts) + "|0|0|||";
    }

    // Moves the clock on in steps of 5 s, handling what arrives in between (the keep-alive checks every 2
    // minutes on a 5 s tick).
    static void passMinutes(double minutes) {
        for (int t = 0; t < minutes * 12; ++t) {
            platform::clock().advance(5000);
            platform::DoEvents();
        }
    }

    // The link's two-minute check that logs on again by itself when the connection is down.
    static bool keepAliveRunning() {
        frmZorSock* f = ZorSockLink::instance().window();
        return f && f->tmrKeepAlive.isActive();
    }

    QString caption() const { return engine->btnClientStatus->text(); }
    qint64 imgSys() const { return engine->ImgSys->pixmap().cacheKey(); }
    qint64 trayPicture() const { return engine->Tray().picture.cacheKey(); }
};
