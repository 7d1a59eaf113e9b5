#pragma once
#include "ZorSockLink.h"
#include "../ZorSockDLL/ServerLinkFixture.h"
#include "EventRecorder.h"
#include "clsFromZorSock.h"
#include "platform/Clock.h"

// A logged-on server link whose call-backs go to the engine's call-back object.
class ReceivedLinesTest : public ServerLinkTest {
protected:
    clsFromZorSock engine;
    EventRecorder events{&engine};

    void SetUp() override {
        ServerLinkTest::SetUp();
        initialize();
        logOn();
        link.SetCallBackForZorSock(&engine);
        auto& t = ZorSockLink::instance().session.contacts;
        t.setCell(1, 5, "127.0.0.9");   // a@example.org is known at 127.0.0.9
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
    }
    static LineSource from(LineSource::Channel c, const QString& ip = "127.0.0.1", int element = -1) {
        return LineSource{c, ip, 5000, element};
    }
};
