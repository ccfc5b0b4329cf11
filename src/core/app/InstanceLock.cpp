#include "InstanceLock.h"

#include <QDir>

bool InstanceLock::TryAcquire(const QString &dataPath)
{
    auto lock = std::make_unique<QLockFile>(QDir(dataPath).filePath(FileName));
    lock->setStaleLockTime(0);   // only a living holder counts, however old its lock
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

void InstanceLock::Release()
{
    m_lock.reset();
}
