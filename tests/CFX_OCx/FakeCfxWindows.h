#pragma once
#include <QStringList>

#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

// Records what the control would show; the waiting window is "up" between ShowWaiting and CloseWaiting, as the
// desktop's is.
class FakeCfxWindows : public ZorCfxWindows {
public:
    QStringList shown;
    bool waitingUp = false;
    void ShowWaiting() override {
        if (!waitingUp) shown << "Waiting";
        waitingUp = true;
        modZorCfxCtl::state().WaitingShown = true;
    }
    void CloseWaiting() override {
        if (waitingUp) shown << "CloseWaiting";
        waitingUp = false;
        modZorCfxCtl::state().WaitingShown = false;
    }
    void ShowUnableToConnect() override { shown << "UnableToConnect"; }
    void ShowServerMessage(const QString& text) override { shown << "Message(" + text + ")"; }
    int count(const QString& what) const { return int(shown.count(what)); }
};
