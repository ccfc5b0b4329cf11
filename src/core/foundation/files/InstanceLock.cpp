#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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

// Whether a living process holds the lock file. The holder keeps the file open with a lock of
// the system on it, which ends with the process whatever the file says: a lock file left
// empty or cut short by a crash on a full disk names no process, yet nobody holds it.
bool HeldByLivingProcess(const QString &path)
{
#ifdef Q_OS_UNIX
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return errno != ENOENT;
    const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return held;
#else
    Q_UNUSED(path);
    return true;
#endif
}
}

QString InstanceLock::FilePath(const QString &dataPath)
{
    return QDir(dataPath).filePath(FileName);
}

bool InstanceLock::HeldByAnother(const QString &dataPath)
{
    return QFile::exists(FilePath(dataPath)) && HeldByLivingProcess(FilePath(dataPath));
}

InstanceLock::Result InstanceLock::TryAcquire(const QString &dataPath)
{
    auto lock = std::make_unique<QLockFile>(FilePath(dataPath));
    lock->setStaleLockTime(0);   // only a living holder counts, however old its lock
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError && !HeldByLivingProcess(FilePath(dataPath)) &&
        lock->removeStaleLockFile())
        locked = lock->tryLock(0);
    if (!locked) {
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
