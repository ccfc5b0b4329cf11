#include "InstanceLock.h"

#include <QDir>

InstanceLock::Result InstanceLock::TryAcquire(const QString &dataPath)
{
    auto lock = std::make_unique<QLockFile>(QDir(dataPath).filePath(FileName));
    lock->setStaleLockTime(0);   // only a living holder counts, however old its lock
    if (!lock->tryLock(0))
        return lock->error() == QLockFile::LockFailedError ? Result::HeldByOther : Result::CannotLock;
    m_lock = std::move(lock);
    return Result::Acquired;
}

void InstanceLock::Release()
{
    m_lock.reset();
}
