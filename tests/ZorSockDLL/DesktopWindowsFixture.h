#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ZorSockLink.h"
#include "ZorSockWindows.h"
#include "modZorSock.h"

// The server link opening its real windows; every window still open is closed and freed afterwards.
class DesktopWindowsFixture : public ::testing::Test {
protected:
    DesktopZorSockWindows desktop;
    ZorSockWindows* before = nullptr;

    void SetUp() override {
        ZorSockLink::reset();
        before = ZorSockLink::instance().windows();
        ZorSockLink::instance().setWindows(&desktop);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZorSockLink::instance().setWindows(before);
        ZorSockLink::reset();
    }
};
