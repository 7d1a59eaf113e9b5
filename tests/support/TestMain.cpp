// Every test runs with its own settings and data folders, the real clock and 127.0.0.2 as this machine's
// address (127.0.0.1 means "no network" to the messenger), under an off-screen QApplication, so tests never
// touch the user's files and can run in parallel.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/Winsock.h"

namespace {

class FreshFolders : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        // A test that runs this program as a child process hands it the folders to work in; the child may be
        // killed, so it makes none of its own that would be left behind.
        const QByteArray given = qgetenv("ZOR_TEST_HOME");
        if (given.isEmpty()) {
            dir_ = std::make_unique<QTemporaryDir>();
            qputenv("ZOR_HOME", dir_->path().toUtf8());
        } else {
            qputenv("ZOR_HOME", given);
        }
        platform::resetSettings();
        platform::clock().reset();
        platform::Winsock::setLocalIPOverride("127.0.0.2");
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        platform::resetSettings();
        dir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // ZOR_TEST_CORE_APP runs the chosen tests without a window system, as a program without widgets would.
    std::unique_ptr<QCoreApplication> app;
    if (qEnvironmentVariableIsSet("ZOR_TEST_CORE_APP")) app = std::make_unique<QCoreApplication>(argc, argv);
    else app = std::make_unique<QApplication>(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
    return RUN_ALL_TESTS();
}
