#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A host that ends without StopZor, logged on or still waiting for the server, leaves with its own exit
// status: the link stops before the clock its timers run on and the application its sockets need have gone.
// The host is a program of its own (ExitHost.cpp), so its end is the end of a process.
TEST(HostExit, AHostThatEndsWithoutStopZorLeavesWithItsOwnStatus) {
    const struct {
        const char* mode;
        int status;
    } cases[] = {
        {"logged-on", 0},    // returns from main
        {"mid-log-on", 2},   // returns from main on an error
        {"exit", 3},         // leaves through exit(), its application object never destroyed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOR_HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // A program that leaves through exit() never frees what its application object holds; a leak
        // checker built in would report that and change the status under test.
        if (c.status == 3) env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
        QProcess host;
        host.setProcessEnvironment(env);
        host.start(ZOR_EXIT_HOST, {c.mode});
        ASSERT_TRUE(host.waitForFinished(120000)) << "the host did not end";
        const std::string output = host.readAllStandardError().toStdString();
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(host.exitCode(), c.status) << output;
    }
}
