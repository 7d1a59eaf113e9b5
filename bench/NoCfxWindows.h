#pragma once
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

// The admin link control's windows, showing nothing: a benchmark times the replies, not the windows.
class NoCfxWindows : public ZorCfxWindows {
public:
    void ShowWaiting() override { modZorCfxCtl::state().WaitingShown = true; }
    void CloseWaiting() override { modZorCfxCtl::state().WaitingShown = false; }
    void ShowUnableToConnect() override {}
    void ShowServerMessage(const QString&) override {}
};
