#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

#include "DesktopXQENWindows.h"
#include "EditionProfile.h"
#include "ZorEngine.h"
#include "platform/Shell.h"

// The engine's real windows, opened through the desktop seam of a fresh engine; every window still open is
// closed and freed afterwards, and addresses the windows open are recorded instead of opened.
class DialogsFixture : public ::testing::Test {
protected:
    std::unique_ptr<ZorEngine> engine = std::make_unique<ZorEngine>();
    ZorXQEN::DesktopXQENWindows desktop{*engine};
    QStringList opened;   // addresses handed to the desktop

    void SetUp() override {
        engine->setWindows(&desktop);
        // An edition that will not start without a server address gets one; nothing listens there.
        if (EditionProfile::current().needsHostAddress) engine->setHostAddress("127.0.0.64");
        platform::setOpenURLHook([this](const QString& a) { opened << a; });
    }
    void TearDown() override {
        if (engine->ZorReceiver) engine->StopZor();   // a window resumed the engine's start
        closeAll();
        platform::setOpenURLHook({});
        engine->setWindows(nullptr);
    }
public:
    // Also for tests on other fixtures that open real windows.
    static void closeAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Frees what was closed (windows delete themselves when closed).
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
