#include "CfxAppFixture.h"

#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

CfxAppTest::CfxAppTest() {
    modZorCfx::ResetState();
    modZorCfxCtl::ResetState();
    listening = server.listenOn(ServerIP, 1959);
    mdi = std::make_unique<frmMDI>(boxes, linkWindows);
    main = mdi->Main;
}

CfxAppTest::~CfxAppTest() {
    mdi.reset();
    modZorCfx::ResetState();
    modZorCfxCtl::ResetState();
}

void CfxAppTest::SetUp() {
    if (!listening) GTEST_SKIP() << "port 1959 of " << ServerIP << " is taken on this machine";
}

void CfxAppTest::logOn(const QString& password) {
    // Filled in with the log-on page.
    (void)password;
}

void CfxAppTest::loggedIn(const QString& password) {
    auto& state = modZorCfx::State();
    state.RemoteIPAddress = ServerIP;
    state.AdminPassword = password;
    state.SettingsLoaded = true;
    mdi->ZorCfx1->InitializeMe(ServerIP, "1959");
}

bool CfxAppTest::push(const QString& line, const std::function<bool()>& done) {
    server.sendTCP(line);
    return zortest::waitFor(done);
}

QString CfxAppTest::lineAt(const QString& word, int nth) {
    if (!server.waitForLine(word, 3000, nth)) return {};
    const QStringList lines = server.linesOf(word);
    return nth - 1 < lines.size() ? lines[nth - 1] : QString();
}
