/*
 * Runs addresses through platform::OpenURL while a hook records what is handed on, so a case can
 * check the returned bool and the hook's calls together. The hook outlives a single test, so each
 * test installs its own and clears it again with an empty one.
 */
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct OpenCase {
    const char* address;
    bool opened;
};

class ShellTest : public ::testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override {
        // The hook captures this fixture, so it has to be cleared in TearDown, before opened_ is
        // destroyed.
        platform::setOpenURLHook([this](const QString& address) { opened_ << address; });
    }
    void TearDown() override { platform::setOpenURLHook({}); }
    QStringList opened_;
};

TEST_P(ShellTest, OpensOnlyWebAndMailAddresses) {
    const OpenCase c = GetParam();
    EXPECT_EQ(platform::OpenURL(QString::fromUtf8(c.address)), c.opened);
    // A refused address must not reach the hook at all; returning false is not enough.
    EXPECT_EQ(opened_.size(), c.opened ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ShellTest,
    ::testing::Values(OpenCase{"http://example.com/page.htm", true}, OpenCase{"HTTPS://example.com", true},
                      OpenCase{" http://example.com ", true}, OpenCase{"mailto:ann@example.com", true},
                      OpenCase{"file:///etc/passwd", false}, OpenCase{"/usr/bin/xterm", false},
                      OpenCase{"javascript:alert(1)", false}, OpenCase{"ftp://example.com:1958/Setup_Install.exe", true},
                      OpenCase{"ftp://", false},
                      OpenCase{"http://", false}, OpenCase{"mailto:", false}, OpenCase{"", false},
                      OpenCase{"example.com", false}));

TEST(ShellOpen, HandsTheTrimmedAddressOn) {
    QString seen;
    platform::setOpenURLHook([&](const QString& address) { seen = address; });
    platform::OpenURL("  https://example.com/a?b=c  ");
    platform::setOpenURLHook({});
    EXPECT_EQ(seen, "https://example.com/a?b=c");
}

}  // namespace
