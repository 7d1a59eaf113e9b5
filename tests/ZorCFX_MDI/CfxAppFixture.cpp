/*
 * Builds the main window against a fake server, brings it to the logged-on state and reads back
 * the lines it sends. logOn() goes through the real log-on exchange, while loggedIn() writes the
 * resulting state directly and openLink() then makes the connection.
 */
#include "CfxAppFixture.h"

#include <QLineEdit>

#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/modZorCfxCtl.h"
#include "platform/Clock.h"

CfxAppTest::CfxAppTest(const char* serverIP) : ServerIP(serverIP) {
    // The two modules keep global state, so it is cleared before the window is built on it.
    modZorCfx::reset();
    modZorCfxCtl::reset();
    listening = server.listenOn(ServerIP, 1959);
    mdi = std::make_unique<frmMDI>(boxes, linkWindows);
    main = mdi->Main;
}

CfxAppTest::~CfxAppTest() {
    // The window goes before the final resets, so that whatever it changes while being destroyed
    // does not reach the next test.
    mdi.reset();
    modZorCfx::reset();
    modZorCfxCtl::reset();
}

void CfxAppTest::SetUp() {
    if (!listening) GTEST_SKIP() << "port 1959 of " << ServerIP << " is taken on this machine";
}

bool CfxAppTest::start() {
    const bool started = mdi->MDIForm_Load(QSize(1280, 1024));
    boxes->notes.clear();
    return started;
}

void CfxAppTest::logOn(const QString& password) {
    server.answer("LOGON", "LOGON|SUCCESS|||\n");
    main->txtRemoteIP->setText(ServerIP);
    main->txtLogOnPassword->setText(password);
    main->btnLogOn_Click();
    EXPECT_TRUE(zortest::waitFor([this] { return main->tmrDisAbleApplyButtons.isActive(); }))
        << "no log-on reply";
    platform::clock().advance(3000);
    EXPECT_TRUE(modZorCfx::state().SettingsLoaded);
}

void CfxAppTest::loggedIn(const QString& password) {
    auto& state = modZorCfx::state();
    state.RemoteIPAddress = ServerIP;
    state.AdminPassword = password;
    state.SettingsLoaded = true;
    mdi->ZorCfx1->InitializeMe(ServerIP, "1959");
    // What the link keeps from the log-on, for the commands that carry it.
    modZorCfxCtl::state().TheAppName = "DV-ZOR";
    // The link's copy of the password is in lower case, while AdminPassword above stays as typed.
    modZorCfxCtl::state().ThePassword = password.toLower();
}

void CfxAppTest::openLink() {
    mdi->ZorCfx1->ConnectToServer(ServerIP, 1959);
    ASSERT_TRUE(server.waitForConnection());
}

bool CfxAppTest::push(const QString& line, const std::function<bool()>& done) {
    server.sendTCP(line);
    return zortest::waitFor(done);
}

QString CfxAppTest::lineAt(const QString& word, int nth) {
    if (!server.waitForLine(word, 3000, nth)) return {};
    const QStringList lines = server.linesOf(word);
    // nth counts from 1, so nth 2 reads index 1.
    return nth - 1 < lines.size() ? lines[nth - 1] : QString();
}
