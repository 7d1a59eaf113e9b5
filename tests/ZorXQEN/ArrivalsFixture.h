#pragma once
#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <memory>

#include "BuddyRowsFixture.h"
#include "EventRecorder.h"
#include "ZorSockLink.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

// An engine with contact rows that things arrive at: its events recorded, the sounds it plays kept by name, the
// clock at 7/04/2026 3:07 p and "AppPath" a folder of its own.
class ArrivalsFixture : public BuddyRowsFixture {
protected:
    std::unique_ptr<EventRecorder> events;
    QStringList played;

    void SetUp() override {
        BuddyRowsFixture::SetUp();
        events = std::make_unique<EventRecorder>(engine.get());
        platform::setPlayWaveHook([this](const QString& p) { played << p; });
        platform::clock().setNow(QDateTime(QDate(2026, 7, 4), QTime(15, 7)));
        store().save("ZorXKLD", "Settings", "AppPath", QDir::tempPath() + "/");
    }
    void TearDown() override {
        platform::setPlayWaveHook({});
        ZorSockLink::instance().session.myStatus = OFFLINE;
        events.reset();
        BuddyRowsFixture::TearDown();
    }
};
