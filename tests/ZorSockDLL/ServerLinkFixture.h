#pragma once
#include <gtest/gtest.h>

#include "ZorSockLink.h"
#include "QtPrinters.h"

#include "FakeServer.h"
#include "FakeZorSockWindows.h"
#include "RecordingCallBack.h"
#include "ServerList.h"
#include "clsZorSocketSend.h"
#include "frmZorSock.h"
#include "modZorSock.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Wait.h"
#include "ZorSockDLL/UseFakeServer.h"

// Behaviour that belongs to the first edition alone; the differences are checked in EditionTest.
#define FIRST_EDITION_ONLY() \
    if (modZorSock::SecondEdition()) GTEST_SKIP() << "the second edition differs here (see EditionTest)"

// A server link initialised against a fake server on loopback, with a recording call-back object and
// windows that answer at once.
class ServerLinkTest : public ::testing::Test {
protected:
    zortest::FakeServer server;
    RecordingCallBack cb;
    FakeZorSockWindows windows;
    clsZorSocketSend link;

    void SetUp() override {
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(&windows);
        server.keepCrLfInsideLines(true);
        zortest::useFakeServer(server);
        saveSetting("NBuddys", "2");
    }
    void TearDown() override {
        link.StopZor();
        ZorSockLink::reset();
        ZorSockLink::instance().setWindows(nullptr);
    }

    static void saveSetting(const QString& key, const QString& value) {
        platform::settings().save("ZorXKLD", "Settings", key, value);
    }

    void initialize(float timeOut = 2) {
        link.SetCallBackForZorSock(&cb);
        link.SetServerHostandPort("127.0.0.1", 1, 1);
        link.InitializeZorSock("me@example.org", "DevCo", "Me", "First", "Last", "pw123", false, 2,
                               {"a@example.org", "b@example.org"}, true, timeOut, "ChatDeck", false,
                               "http://dev.example.org", "http://invite", "Join me", true);
        ASSERT_TRUE(link.LoggedOn() == false);
    }

    frmZorSock& frm() { return *ZorSockLink::instance().window(); }

    // Logs on: AVAIL, the fake's LOGON answer, and the call-backs it makes.
    void logOn() {
        server.answer("LOGON", "LOGON|OK|Welcome|||\n");
        link.setMyStatus(AVAIL);
        ASSERT_TRUE(server.waitForLine("LOGON"));
        ASSERT_TRUE(platform::DoEventsUntil([&] { return link.LoggedOn(); }, 3000));
        server.clearAnswers();
    }

    static QStringList fields(const QString& line) { return line.split('|'); }
};
