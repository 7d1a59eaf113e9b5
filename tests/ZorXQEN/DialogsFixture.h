#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "DesktopXQENWindows.h"
#include "Module1.h"
#include "platform/Shell.h"

// The engine's real windows, opened through the desktop seam with a fresh module; every window still
// open is closed and freed afterwards, and addresses the windows open are recorded instead of opened.
class DialogsFixture : public ::testing::Test {
protected:
    ZorXQEN::DesktopXQENWindows& desktop = ZorXQEN::DesktopXQENWindows::instance();
    QStringList opened;   // addresses handed to the desktop

    void SetUp() override {
        Module1::reset();
        Module1::setWindows(&desktop);
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
    }
    void TearDown() override {
        closeAll();
        platform::setOpenURLHook({});
        Module1::setWindows(nullptr);
        Module1::reset();
    }
    static void closeAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Frees what was closed (windows delete themselves when closed).
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
