#include "platform/SingleInstance.h"

#include <QLockFile>

#include "platform/UserFolders.h"

namespace platform {

SingleInstance::SingleInstance(const QString& program)
    : lock_(std::make_unique<QLockFile>(runtimeFolder() + QLatin1Char('/') + program + QStringLiteral(".lock"))) {
    // No age makes a lock stale: only one whose process has gone is.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::RunsAlone() {
    if (lock_->isLocked() || lock_->tryLock(0)) return true;
    return lock_->error() != QLockFile::LockFailedError;
}

}  // namespace platform
