#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace platform {

// One running copy of a program for each user: a lock file named after the program in the runtime folder,
// held for as long as this object lives. A lock left by a process that is no longer running is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& program);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when no other copy of the program runs (this one holds the lock from then on). A lock that cannot
    // be made at all (a folder without rights) does not keep the program from running.
    bool RunsAlone();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace platform
