#include "IndexedFolder.h"

#include "FileLookup.h"
#include "FileSync.h"
#include "PathHelpers.h"
#include "WholeFile.h"

#include "text/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
// How much of the end of the index is searched for a text stored before: about a thousand
// lines, far more than one fetch stores.
constexpr qint64 RecentIndexBytes = 64 * 1024;

// The length of the file up to and including its last LF: what follows is a line cut short
// by a crash while it was appended.
qint64 WholeLinesLength(QFile &index)
{
    constexpr qint64 Step = 4096;
    for (qint64 end = index.size(); end > 0;) {
        const qint64 start = std::max<qint64>(0, end - Step);
        if (!index.seek(start))
            return -1;
        const QByteArray chunk = index.read(end - start);
        if (chunk.size() != end - start)
            return -1;
        const qsizetype lf = chunk.lastIndexOf('\n');
        if (lf >= 0)
            return start + lf + 1;
        end = start;
    }
    return 0;
}

RuntimeError SyncError(const QString &path)
{
    return RuntimeError::FromErrno(errno, path);
}
}

std::optional<RuntimeError> IndexedFolder::Store(const QString &diskName, const QByteArray &contents, const QString &indexLine)
{
    const QString path = PathHelpers::AddBackslash(m_folder) + diskName;
    if (auto error = WholeFile::Save(path, contents))
        return error;
    // The file's name must be on the disk before a line names it.
    errno = 0;
    if (!SyncFolderToDisk(m_folder)) {
        const RuntimeError error = SyncError(m_folder);
        QFile::remove(path);
        return error;
    }
    if (auto error = AppendIndexLine(indexLine)) {
        // Without its line the file is never listed; the transceiver keeps its copy and the
        // next fetch stores it again.
        QFile::remove(path);
        return error;
    }
    return std::nullopt;
}

bool IndexedFolder::HoldsRecentLine(const QString &lineStart) const
{
    QFile index(IndexPath());
    if (!index.open(QIODevice::ReadOnly))
        return false;
    const qint64 start = std::max<qint64>(0, index.size() - RecentIndexBytes);
    if (!index.seek(start))
        return false;
    const QByteArray wanted = TextCodec::Encode(lineStart);
    const QByteArray recent = index.readAll();
    for (qsizetype at = recent.indexOf(wanted); at >= 0; at = recent.indexOf(wanted, at + 1)) {
        // A match must start a line; the first bytes read may be the end of an older line.
        if (at > 0 ? recent[at - 1] == '\n' : start == 0)
            return true;
    }
    return false;
}

QString IndexedFolder::IndexPath() const
{
    return FileLookup::ResolveIgnoringCase(m_folder, m_indexFileName);
}

std::optional<RuntimeError> IndexedFolder::AppendIndexLine(const QString &line)
{
    const QString path = IndexPath();
    const bool created = !QFileInfo::exists(path);
    QFile index(path);
    errno = 0;
    if (!index.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return RuntimeError::FromFile(index, errno);
    // A new index must be found after a crash like the lines it will hold.
    errno = 0;
    if (created && !SyncFolderToDisk(m_folder))
        return SyncError(m_folder);
    // A line cut short by an earlier crash belongs to a text that was never deleted on the
    // transceiver: it goes, and the next fetch stores that text whole.
    const qint64 size = WholeLinesLength(index);
    errno = 0;
    if (size < 0 || (size < index.size() && !index.resize(size)))
        return RuntimeError::FromFile(index, errno);
    const QByteArray bytes = TextCodec::Encode(line) + "\r\n";
    errno = 0;
    if (!index.seek(size) || index.write(bytes) != bytes.size() || !SyncToDisk(index)) {
        const int code = errno;
        const RuntimeError error = RuntimeError::FromFile(index, code);
        // Take back whatever part of the line reached the file.
        index.resize(size);
        return error;
    }
    return std::nullopt;
}
