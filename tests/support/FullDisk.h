#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <optional>
#include <string>

// A disk that holds one folder and has no room left: from the moment it is made, a write of this
// process that needs a block the folder's files do not hold already fails with "No space left
// on device", until files of the folder are deleted or cut short and give their blocks back.
// Files count in blocks of 4 KiB: a file of 5 bytes takes one, and an append that stays inside
// a file's last block needs none. A file that is open without a name in the folder (deleted
// while open, or a temporary file not linked yet) keeps its blocks until it is closed, as on a
// real disk. Every write of the test program goes through the stand-in for write() beside this
// class; only while a FullDisk stands does it check anything. One FullDisk stands at a time.
class FullDisk
{
public:
    static constexpr qint64 BlockSize = 4096;

    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Room on the disk now, as the program's free-space check reports it: whole kB.
    qint64 FreeBytes() const;
    std::optional<qint32> FreeKB() const { return qint32(FreeBytes() / 1024); }
    // Writes refused for want of room so far.
    int Refused() const { return m_refused.load(); }

    // For the stand-in for write(): whether a write of count bytes at fd's place fits, counting
    // a refusal.
    bool Fits(int fd, size_t count);

private:
    qint64 UsedBlocks() const;

    std::string m_folder;   // canonical, as the kernel names the open files in it
    qint64 m_capacityBlocks = 0;
    std::atomic<int> m_refused{0};
};
