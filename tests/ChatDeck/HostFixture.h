#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "FakeServer.h"
#include "FakeXQENWindows.h"
#include "FakeZorCSWindows.h"
#include "PrivateSystemBus.h"
#include "../ZorSockDLL/FakeZorSockWindows.h"
#include "ServerList.h"
#include "ZorSockLink.h"
#include "frmMain.h"
#include "modZorCS.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "ZorSockDLL/UseFakeServer.h"

// A host window of one edition in the test process, on the real engine and server link, against a scripted
// server on loopback. The engine's, the link's and the care control's windows record what they would show.
class HostTest : public ::testing::Test {
protected:
    zortest::FakeServer server;
    FakeZorSockWindows linkWindows;
    FakeXQENWindows windows;
    FakeZorCSWindows careWindows;
    std::unique_ptr<frmMain> main;
    int ends = 0;

    void SetUp() override {
        // The hosts' suspend watchers look for a system bus of the tests' own, never the machine's (where they
        // would hold the machine's sleep): there is none unless a test starts it.
        static zortest::PrivateSystemBus ownSystemBus;
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(&linkWindows);
        modZorCS::reset();
        modZorCS::setWindows(&careWindows);
        server.keepCrLfInsideLines(true);
        zortest::useFakeServer(server);
    }
    void TearDown() override {
        if (main) main->ZorEngine1->StopZor();
        main.reset();
        modZorCS::setWindows(nullptr);
        modZorCS::reset();
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(nullptr);
    }

    // Drops this test's window without its stop (the store stays), so that a next start can follow.
    void forget() {
        if (main) main->ZorEngine1->StopZor();
        main.reset();
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(&linkWindows);
    }

    // The window of an edition, made but not started.
    frmMain& make(HostEdition::Kind kind, bool trayAvailable = false) {
        HostEdition edition;
        edition.kind = kind;
        edition.program = kind == HostEdition::Web ? "ChatDeckWeb" : kind == HostEdition::Care ? "ChatDeckCare"
                                                                                                : "ChatDeckPlain";
        main = std::make_unique<frmMain>(edition, trayAvailable);
        main->ZorEngine1->setWindows(&windows);
        main->setEndProgram([this] { ++ends; });
        return *main;
    }
    // The window of an edition through its start.
    frmMain& start(HostEdition::Kind kind, bool trayAvailable = false) {
        frmMain& m = make(kind, trayAvailable);
        m.Form_Load();
        platform::clock().advance(500);   // the engine's own pause at its start
        return m;
    }
    // A start of a registered member that the server welcomes; returns once the member is on line.
    frmMain& startLoggedOn(HostEdition::Kind kind) {
        registered();
        server.answer("LOGON", "LOGON|OK|Welcome|||\n");
        frmMain& m = start(kind);
        EXPECT_TRUE(server.waitForLine("LOGON"));
        EXPECT_TRUE(platform::DoEventsUntil(
            [&] { return m.ZorEngine1->MyStatus() == AVAIL && m.ZorEngine1->session().IsLoggedOn; }, 3000));
        return m;
    }

    static platform::SettingsStore& store() { return platform::settings(); }
    static void save(const QString& key, const QString& value) { store().save("ZorXKLD", "Settings", key, value); }
    static QString setting(const QString& key) { return store().get("ZorXKLD", "Settings", key); }
    static void saveHost(const QString& key, const QString& value) { store().save("Zorvan", "Settings", key, value); }
    static QString hostSetting(const QString& key) { return store().get("Zorvan", "Settings", key); }
    static void registered() {
        save("Registered", "True");
        save("Email Address", "rep@example.com");
        store().saveSecret("ZorXKLD", "Settings", "SUPswd", "pw1");
        save("NickName", "Rep");
    }
};
