#pragma once
#include "CfxAppFixture.h"
#include "ZorCfxCtl/ZorCfx.h"

// The program against a fake server on port 1959 of a loopback address of the suite's own, so that suites run at
// the same time on this machine do not take each other's port. Hides the base's server and its helpers.
class OwnAddressCfxTest : public CfxAppTest {
protected:
    explicit OwnAddressCfxTest(const char* address) : ServerIP(address) {
        ownListening_ = server.listenOn(ServerIP, 1959);
    }
    void SetUp() override {
        if (!ownListening_) GTEST_SKIP() << "port 1959 of " << ServerIP << " is taken on this machine";
    }
    // The state after a log-on to this address, with the link's connection open for the server's lines.
    void loggedIn(const QString& password = "Secret") {
        auto& state = modZorCfx::State();
        state.RemoteIPAddress = ServerIP;
        state.AdminPassword = password;
        state.SettingsLoaded = true;
        mdi->ZorCfx1->InitializeMe(ServerIP, "1959");
        mdi->ZorCfx1->ConnectToServer(ServerIP, 1959);
        ASSERT_TRUE(server.waitForConnection());
    }
    bool push(const QString& line, const std::function<bool()>& done) {
        server.sendTCP(line);
        return zortest::waitFor(done);
    }
    QString lineAt(const QString& word, int nth = 1) {
        if (!server.waitForLine(word, 3000, nth)) return {};
        const QStringList lines = server.linesOf(word);
        return nth - 1 < lines.size() ? lines[nth - 1] : QString();
    }

    const char* ServerIP;
    zortest::FakeServer server;

private:
    bool ownListening_ = false;
};
