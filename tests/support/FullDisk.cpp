/*
 * Makes writes to the files of one folder fail with ENOSPC once they need more blocks than the
 * folder held when the FullDisk was made. The replaced write() asks the standing object through
 * Fits, which works out the blocks a write would add and compares them with a fresh count of the
 * folder. What passes goes on to the kernel. Only the capacity is remembered, so shortening a file
 * makes room at once.
 */
#include "FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Atomic because write() may run on any thread while the test's thread sets or clears it.
std::atomic<FullDisk *> Standing{nullptr};

const std::string DeletedTail = " (deleted)";

qint64 Blocks(qint64 size)
{
    // Rounds up: 0 bytes take no block, 5 and 4096 take one, 4097 take two.
    return (size + FullDisk::BlockSize - 1) / FullDisk::BlockSize;
}

// The path the kernel gives for an open file, and whether the file has lost its name.
bool PathOf(int fd, std::string &path, bool &nameless)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    // readlink adds no terminating zero, so the path is built from the length it returned.
    path.assign(target, size_t(length));
    nameless = path.size() > DeletedTail.size() && path.compare(path.size() - DeletedTail.size(), DeletedTail.size(), DeletedTail) == 0;
    if (nameless)
        path.resize(path.size() - DeletedTail.size());
    return true;
}

bool DirectlyIn(const std::string &path, const std::string &folder)
{
    // The slash check keeps /a/bc/x out of folder /a/b, and the last search keeps out files of
    // subfolders such as /a/b/c/x.
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/'
           && path.find('/', folder.size() + 1) == std::string::npos;
}
}

FullDisk::FullDisk(const QString &folder) : m_folder(QFile::encodeName(QDir(folder).canonicalPath()).toStdString())
{
    // What is in use now becomes the whole capacity, so FreeBytes starts at 0.
    m_capacityBlocks = UsedBlocks();
    FullDisk *none = nullptr;
    if (!Standing.compare_exchange_strong(none, this))
        std::abort();
}

FullDisk::~FullDisk()
{
    Standing.store(nullptr);
}

qint64 FullDisk::FreeBytes() const
{
    return (m_capacityBlocks - UsedBlocks()) * BlockSize;
}

qint64 FullDisk::UsedBlocks() const
{
    // Inodes already counted, so a file with several hard links or open descriptors counts once.
    std::set<ino_t> counted;
    qint64 used = 0;
    if (DIR *folder = opendir(m_folder.c_str())) {
        while (const dirent *entry = readdir(folder)) {
            struct stat status{};
            if (fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
                && counted.insert(status.st_ino).second)
                used += Blocks(status.st_size);
        }
        closedir(folder);
    }
    if (DIR *open = opendir("/proc/self/fd")) {
        while (const dirent *entry = readdir(open)) {
            char *end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            std::string path;
            bool nameless = false;
            struct stat status{};
            // Passes over "." and "..", which are no numbers, and files that still have a name,
            // which the folder loop above deals with.
            if (end == entry->d_name || *end != '\0' || !PathOf(int(fd), path, nameless) || !nameless || !DirectlyIn(path, m_folder))
                continue;
            if (fstat(int(fd), &status) == 0 && S_ISREG(status.st_mode) && counted.insert(status.st_ino).second)
                used += Blocks(status.st_size);
        }
        closedir(open);
    }
    return used;
}

bool FullDisk::Fits(int fd, size_t count)
{
    struct stat status{};
    if (count == 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    std::string path;
    bool nameless = false;
    if (!PathOf(fd, path, nameless) || !DirectlyIn(path, m_folder))
        return true;
    const int flags = fcntl(fd, F_GETFL);
    // An O_APPEND write lands at the end wherever the descriptor stands; otherwise seeking by 0
    // reads the position without moving it.
    const off_t at = flags >= 0 && (flags & O_APPEND) ? status.st_size : lseek(fd, 0, SEEK_CUR);
    if (at < 0)
        return true;
    // Only growth counts: appending 10 bytes to a file of 5 needs 1 - 1 = 0 blocks, to one of 4090
    // it needs 2 - 1 = 1.
    const qint64 needed = Blocks(std::max<qint64>(status.st_size, qint64(at) + qint64(count))) - Blocks(status.st_size);
    if (needed <= 0 || UsedBlocks() + needed <= m_capacityBlocks)
        return true;
    ++m_refused;
    return false;
}

// Stands in for the C library's write() in the test program: Qt and the program write files
// through it. Without a FullDisk it only writes.
extern "C" ssize_t write(int fd, const void *buffer, size_t count)
{
    if (FullDisk *disk = Standing.load(); disk && !disk->Fits(fd, count)) {
        errno = ENOSPC;
        return -1;
    }
    // A direct system call, since calling write() here would come back to this function.
    return ssize_t(syscall(SYS_write, fd, buffer, count));
}
