/*
 * Pushes written data through to the disk at three scopes: one open file, one folder's entries, or
 * a batch of files. The batch form on Linux reduces the files to their folders and the folders to
 * their file systems, and syncs each file system once.
 */
#include "FileSync.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool SyncToDisk(QFile &file)
{
    // fsync and _commit cover only what the system has received, so Qt's own buffer must be handed
    // over first.
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

bool SyncFolderToDisk(const QString &folder)
{
#ifdef Q_OS_WIN
    // Windows commits a folder's entries with the files themselves.
    (void)folder;
    return true;
#else
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    close(handle);
    return synced;
#endif
}

bool SyncWrittenFiles(const QStringList &files)
{
#ifdef Q_OS_WIN
    // Windows has no sync of a whole file system for a user: each file is committed.
    bool synced = true;
    for (const QString &path : files) {
        QFile file(path);
        // synced stands last so that a failure of one file does not keep the later ones from being
        // committed.
        synced = file.open(QIODevice::ReadWrite) && SyncToDisk(file) && synced;
    }
    return synced;
#else
    QSet<QString> folders;
    for (const QString &path : files)
        folders.insert(QFileInfo(path).absolutePath());
    bool synced = true;
#ifdef Q_OS_LINUX
    QSet<dev_t> done;
    for (const QString &folder : std::as_const(folders)) {
        const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status{};
        if (handle < 0 || fstat(handle, &status) != 0) {
            synced = false;
        } else if (!done.contains(status.st_dev)) {
            // Two folders on one device, say an inbox and an outbox side by side, cost a single
            // syncfs.
            done.insert(status.st_dev);
            synced = syncfs(handle) == 0 && synced;
        }
        if (handle >= 0)
            close(handle);
    }
#else
    if (!folders.isEmpty())
        sync();
#endif
    return synced;
#endif
}
