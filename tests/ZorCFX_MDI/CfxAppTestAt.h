#pragma once
#include "CfxAppFixture.h"
#include "ZorCfxCtl/ZorCfx.h"

// The program against its fake server on a loopback address of the suite's own, so that suites run at the same
// time on the shared address do not make its tests skip.
class CfxAppTestAt : public CfxAppTest {
protected:
    explicit CfxAppTestAt(const char* address) : address_(address) { listening = server.listenOn(address_, 1959); }
    // The state after a log-on to that address.
    void loggedIn(const QString& password = "Secret") {
        auto& state = modZorCfx::State();
        state.RemoteIPAddress = address_;
        state.AdminPassword = password;
        state.SettingsLoaded = true;
        mdi->ZorCfx1->InitializeMe(address_, "1959");
    }

private:
    const QString address_;
};
