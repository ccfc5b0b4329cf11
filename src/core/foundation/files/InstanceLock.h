#pragma once

#include "logs/RuntimeError.h"

#include <QLockFile>
#include <QString>
#include <memory>

// Makes sure one program at a time works on a data folder. The lock names the process that
// holds it, so a lock left by a process that died is taken over at the next start.
class InstanceLock
{
public:
    static inline const QString FileName = QStringLiteral("Brevanto.lock");

    enum class Result
    {
        Acquired,
        HeldByOther,     // another running program works on the folder
        CannotLock       // the folder cannot hold the lock at all; Failure() tells why
    };
    Result TryAcquire(const QString &dataPath);
    void Release();

    static QString FilePath(const QString &dataPath);
    // Whether another running program works on the folder now.
    static bool HeldByAnother(const QString &dataPath);
    // Why the last try gave CannotLock: a full disk, no write access.
    const RuntimeError &Failure() const { return m_failure; }

private:
    std::unique_ptr<QLockFile> m_lock;
    RuntimeError m_failure;
};
