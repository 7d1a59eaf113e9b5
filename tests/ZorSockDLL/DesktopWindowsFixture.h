#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ZorSockWindows.h"
#include "modZorSock.h"

// The server link opening its real windows; every window still open is closed and freed afterwards.
class DesktopWindowsFixture : public ::testing::Test {
protected:
    DesktopZorSockWindows desktop;
    ZorSockWindows* before = nullptr;

    void SetUp() override {
        modZorSock::ResetState();
        before = modZorSock::state().windows;
        modZorSock::state().windows = &desktop;
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modZorSock::state().windows = before;
        modZorSock::ResetState();
    }
};
