#include "InboxStore.h"

#include "InboxIndexLine.h"

#include "files/FileLookup.h"
#include "files/FileSync.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
// How much of the end of the index is searched for a message stored before: about a thousand
// lines, far more than one fetch stores.
constexpr qint64 RecentIndexBytes = 64 * 1024;
// The fields that name the message itself; the read mark and the file name follow them.
constexpr int IdentityFields = 9;

QString IdentityOf(const QString &lineText)
{
    return lineText.section(u':', 0, IdentityFields - 1);
}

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

std::optional<RuntimeError> InboxStore::Store(const QString &diskName, const QByteArray &message, const QString &indexLine)
{
    const QString messagePath = PathHelpers::AddBackslash(m_inboxDir) + diskName;
    if (auto error = WholeFile::Save(messagePath, message))
        return error;
    // The file's name must be on the disk before a line names it.
    errno = 0;
    if (!SyncFolderToDisk(m_inboxDir)) {
        const RuntimeError error = SyncError(m_inboxDir);
        QFile::remove(messagePath);
        return error;
    }
    if (auto error = AppendIndexLine(indexLine)) {
        // Without its line the file is never listed; the transceiver keeps the message and
        // the next fetch stores it again.
        QFile::remove(messagePath);
        return error;
    }
    return std::nullopt;
}

bool InboxStore::HoldsMessage(const InboxIndexLine &line) const
{
    QFile index(IndexPath());
    if (!index.open(QIODevice::ReadOnly))
        return false;
    const qint64 start = std::max<qint64>(0, index.size() - RecentIndexBytes);
    if (!index.seek(start))
        return false;
    // The fields that name the message start the line and end with the separator before the
    // read mark.
    const QByteArray identity = TextCodec::Encode(IdentityOf(line.Text()) + u':');
    const QByteArray recent = index.readAll();
    for (qsizetype at = recent.indexOf(identity); at >= 0; at = recent.indexOf(identity, at + 1)) {
        // A match must start a line; the first bytes read may be the end of an older line.
        if (at > 0 ? recent[at - 1] == '\n' : start == 0)
            return true;
    }
    return false;
}

QString InboxStore::IndexPath() const
{
    return FileLookup::ResolveIgnoringCase(m_inboxDir, IndexFileName);
}

std::optional<RuntimeError> InboxStore::AppendIndexLine(const QString &line)
{
    const QString path = IndexPath();
    const bool created = !QFileInfo::exists(path);
    QFile index(path);
    errno = 0;
    if (!index.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return RuntimeError::FromFile(index, errno);
    // A new index must be found after a crash like the lines it will hold.
    errno = 0;
    if (created && !SyncFolderToDisk(m_inboxDir))
        return SyncError(m_inboxDir);
    // A line cut short by an earlier crash belongs to a message that was never deleted on the
    // transceiver: it goes, and the next fetch stores that message whole.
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
