/*
 * Checks that one holder per program name runs alone, first among objects in one process, then
 * against a child process that is killed. RunsAlone can change its answer: an object refused
 * earlier wins once the holder is gone, so the order of starts, resets and questions matters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <memory>
#include <signal.h>
#include <vector>

#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"

TEST(SingleInstance, OneCopyOfEachProgramRuns) {
    struct Start {
        const char* program;
        bool alone;
        const char* why;
    };
    const Start starts[] = {
        {"ZorCfx", true, "the first start takes the lock"},
        {"ZorCfx", false, "a second of the same program is refused"},
        {"ChatDeckWeb", true, "another program is not"},
        {"ChatDeckWeb", false, "and is alone in its turn"},
        {"ZorCfx", false, "the first still holds its own"},
    };
    // Every start runs on to the end of the test.
    std::vector<std::unique_ptr<platform::SingleInstance>> running;
    for (const Start& s : starts) {
        running.push_back(std::make_unique<platform::SingleInstance>(s.program));
        EXPECT_EQ(running.back()->RunsAlone(), s.alone) << s.program << ": " << s.why;
    }
    EXPECT_TRUE(running[0]->RunsAlone()) << "asking again changes nothing for the one that runs";

    running[0].reset();
    // This call gives running[1] the lock, which is why the new object on the next line is
    // refused.
    EXPECT_TRUE(running[1]->RunsAlone()) << "once the first has ended, a copy refused before may run";
    EXPECT_FALSE(platform::SingleInstance("ZorCfx").RunsAlone());
}

TEST(SingleInstance, TheLockOfAKilledProcessIsTakenOver) {
    QProcess holder;
    holder.start(ZOR_LOCK_HOLDER, {"ChatDeckCare"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.errorString().toStdString();
    // The child's line shows it already holds the lock; without waiting for it, the object below
    // could get there first.
    ASSERT_EQ(holder.readLine(), "alone\n");

    platform::SingleInstance meanwhile("ChatDeckCare");
    EXPECT_FALSE(meanwhile.RunsAlone());

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // SIGKILL leaves the child no chance to clean up, so its lock file stays.
    ASSERT_TRUE(holder.waitForFinished());
    EXPECT_TRUE(QFile::exists(platform::runtimeFolder() + "/ChatDeckCare.lock")) << "the killed one left its lock";
    EXPECT_TRUE(meanwhile.RunsAlone());
}
