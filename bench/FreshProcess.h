#pragma once
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

// Runs `run` in a child process of its own and hands back what it returned. A case timed this way starts from a
// fresh heap whatever ran before it, so a measured run and its floor are compared from the same state. Call it
// before the process starts any thread or Qt application: the child begins as a copy of the caller.
template <typename Results>
bool RunInFreshProcess(const std::function<Results()>& run, Results& out) {
    static_assert(std::is_trivially_copyable_v<Results>, "the results cross a pipe as bytes");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return false;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        const Results results = run();
        std::fflush(stdout);
        std::fflush(stderr);
        const bool written = write(pipeEnds[1], &results, sizeof results) == ssize_t(sizeof results);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&out);
    while (got < sizeof out) {
        const ssize_t n = read(pipeEnds[0], bytes + got, sizeof out - got);
        if (n <= 0) break;
        got += std::size_t(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == sizeof out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
