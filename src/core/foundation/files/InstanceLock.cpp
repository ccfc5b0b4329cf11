#include "InstanceLock.h"

#include <QDir>
#include <QTemporaryFile>
#include <cerrno>

namespace
{
// About what the lock file holds: the process, the program and the host.
constexpr qsizetype ProbeBytes = 64;

// The lock tells only that it failed. A file of its size written beside it meets the same
// cause and names it; when that file can be written the cause has passed, and the lock's
// own account is all there is.
RuntimeError CauseOfFailure(const QString &dataPath, QLockFile::LockError lockError)
{
    QTemporaryFile probe(InstanceLock::FilePath(dataPath) + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!probe.open())
        return RuntimeError::FromFile(probe, errno);
    errno = 0;
    if (probe.write(QByteArray(ProbeBytes, ' ')) != ProbeBytes || !probe.flush())
        return RuntimeError::FromFile(probe, errno);
    return RuntimeError::FromNumber(lockError == QLockFile::PermissionError ? RuntimeError::PermissionDenied
                                                                           : RuntimeError::PathFileAccessError);
}
}

QString InstanceLock::FilePath(const QString &dataPath)
{
    return QDir(dataPath).filePath(FileName);
}

InstanceLock::Result InstanceLock::TryAcquire(const QString &dataPath)
{
    auto lock = std::make_unique<QLockFile>(FilePath(dataPath));
    lock->setStaleLockTime(0);   // only a living holder counts, however old its lock
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return Result::HeldByOther;
        m_failure = CauseOfFailure(dataPath, lock->error());
        return Result::CannotLock;
    }
    m_lock = std::move(lock);
    return Result::Acquired;
}

void InstanceLock::Release()
{
    m_lock.reset();
}
