#include "IndexedFolder.h"

#include "FileLookup.h"
#include "FileSync.h"
#include "PathHelpers.h"

#include "text/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>

namespace
{
// How much of the end of the index is searched for a text stored before: about a thousand
// lines, far more than one fetch stores.
constexpr qint64 RecentIndexBytes = 64 * 1024;
constexpr qint64 TailStep = 4096;

RuntimeError SyncError(const QString &path)
{
    return RuntimeError::FromErrno(errno, path);
}

// The offset just after the last LF of the file; 0 when it has none, -1 on a read error.
qint64 EndOfLastLf(QFile &index)
{
    for (qint64 end = index.size(); end > 0;) {
        const qint64 start = std::max<qint64>(0, end - TailStep);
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

QString WithoutLineEnd(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

// Replaces target if it exists: the working file's bytes are the ones the index line stands for.
bool RenameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
}

std::optional<RuntimeError> IndexedFolder::Store(const QString &diskName, const QByteArray &contents, const QString &indexLine)
{
    const QString path = PathHelpers::AddBackslash(m_folder) + diskName;
    const QString working = path + WorkingSuffix;
    {
        QFile text(working);
        errno = 0;
        if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return RuntimeError::FromFile(text, errno);
        errno = 0;
        if (text.write(contents) != contents.size() || !SyncToDisk(text)) {
            const RuntimeError error = RuntimeError::FromFile(text, errno);
            text.close();
            QFile::remove(working);
            return error;
        }
    }
    // The working file's name must be on the disk before a line names it.
    errno = 0;
    if (!SyncFolderToDisk(m_folder)) {
        const RuntimeError error = SyncError(m_folder);
        QFile::remove(working);
        return error;
    }
    Observe(Step::TextWritten);

    qint64 sizeBefore = 0;
    if (auto error = AppendIndexLine(indexLine, sizeBefore)) {
        // Without its line the text is never listed; the transceiver keeps its copy and the
        // next fetch stores it again.
        QFile::remove(working);
        return error;
    }
    Observe(Step::LineAppended);

    errno = 0;
    if (!RenameOver(working, path)) {
        const RuntimeError error = RuntimeError::FromErrno(errno, path);
        QFile index(IndexPath());
        if (index.open(QIODevice::ReadWrite))
            index.resize(sizeBefore);
        QFile::remove(working);
        return error;
    }
    // Should the rename not outlive a power cut, the start finds the working file and its line
    // and renames it again.
    Observe(Step::Renamed);
    return std::nullopt;
}

QList<QByteArray> IndexedFolder::RecentRawLines() const
{
    QFile index(IndexPath());
    if (!index.open(QIODevice::ReadOnly))
        return {};
    const qint64 start = std::max<qint64>(0, index.size() - RecentIndexBytes);
    if (!index.seek(start))
        return {};
    QList<QByteArray> lines = index.readAll().split('\n');
    // The first bytes read may be the end of an older line.
    if (start > 0 && !lines.isEmpty())
        lines.removeFirst();
    return lines;
}

QStringList IndexedFolder::RecentLines(const QString &lineStart) const
{
    QStringList found;
    const QByteArray wanted = TextCodec::Encode(lineStart);
    const QList<QByteArray> lines = RecentRawLines();
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].startsWith(wanted))
            found.append(WithoutLineEnd(TextCodec::Decode(lines[i])));
    return found;
}

QSet<QString> IndexedFolder::RecentFirstParts() const
{
    QSet<QString> parts;
    for (const QByteArray &line : RecentRawLines())
        if (line.contains(MessageIndexFile::Separator.toLatin1()))
            parts.insert(MessageIndexFile::Parts(TextCodec::Decode(line)).constFirst().toString());
    return parts;
}

bool IndexedFolder::FileHolds(const QString &diskName, const QByteArray &contents) const
{
    if (diskName.isEmpty() || diskName.contains(u'/') || diskName.contains(u'\\'))
        return false;
    QFile text(FileLookup::ResolveIgnoringCase(m_folder, diskName));
    if (!text.open(QIODevice::ReadOnly) || text.size() != contents.size())
        return false;
    return text.readAll() == contents;
}

IndexedFolder::Recovery IndexedFolder::FinishInterruptedStore()
{
    Recovery recovery;
    const QString indexPath = IndexPath();
    if (QFileInfo::exists(indexPath)) {
        QFile index(indexPath);
        errno = 0;
        if (!index.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            recovery.error = RuntimeError::FromFile(index, errno);
            return recovery;
        }
        const std::optional<Tail> tail = ReadTail(index);
        errno = 0;
        const bool mended = tail
            && (tail->end >= index.size() || index.resize(tail->end))
            && (tail->closing.isEmpty() || (index.seek(tail->end) && index.write(tail->closing) == tail->closing.size()))
            && SyncToDisk(index);
        if (!mended) {
            recovery.error = RuntimeError::FromFile(index, errno);
            return recovery;
        }
    }

    const QDir folder(m_folder);
    const QStringList working = folder.entryList({QStringLiteral("*.") + m_shape.extension + WorkingSuffix}, QDir::Files);
    if (working.isEmpty())
        return recovery;
    QSet<QString> named;
    QFile index(indexPath);
    if (index.open(QIODevice::ReadOnly))
        for (const QByteArray &line : index.readAll().split('\n'))
            named.insert(DiskFileOf(WithoutLineEnd(TextCodec::Decode(line))).toLower());
    for (const QString &name : working) {
        const QString diskName = name.chopped(WorkingSuffix.size());
        const bool lineNamesIt = named.contains(diskName.toLower());
        errno = 0;
        const bool done = lineNamesIt ? RenameOver(folder.filePath(name), folder.filePath(diskName)) : QFile::remove(folder.filePath(name));
        if (!done) {
            recovery.error = RuntimeError::FromErrno(errno, folder.filePath(name));
            continue;
        }
        (lineNamesIt ? recovery.finished : recovery.undone).append(diskName);
    }
    errno = 0;
    if (!SyncFolderToDisk(m_folder) && !recovery.error)
        recovery.error = SyncError(m_folder);
    return recovery;
}

QString IndexedFolder::IndexPath() const
{
    return FileLookup::ResolveIgnoringCase(m_folder, m_shape.fileName);
}

std::optional<IndexedFolder::Tail> IndexedFolder::ReadTail(QFile &index) const
{
    const qint64 lastLf = EndOfLastLf(index);
    if (lastLf < 0 || !index.seek(lastLf))
        return std::nullopt;
    const QByteArray last = index.readAll();
    if (last.isEmpty())
        return Tail{lastLf, {}};
    // A line that is whole but for its line end (written by hand, or by a crash that came
    // just before it) stays; a line cut short belongs to a text whose store never finished.
    if (!IsWholeLine(last))
        return Tail{lastLf, {}};
    return Tail{index.size(), last.endsWith('\r') ? QByteArray("\n") : QByteArray("\r\n")};
}

bool IndexedFolder::IsWholeLine(const QByteArray &raw) const
{
    const QString line = WithoutLineEnd(TextCodec::Decode(raw));
    if (MessageIndexFile::Parts(line).size() != m_shape.parts)
        return false;
    const QString diskName = DiskFileOf(line);
    if (diskName.isEmpty())
        return false;
    // A name cut short has lost the end of its extension; a name of another form must be there.
    return diskName.endsWith(u'.' + m_shape.extension, Qt::CaseInsensitive)
           || QFileInfo::exists(FileLookup::ResolveIgnoringCase(m_folder, diskName));
}

std::optional<RuntimeError> IndexedFolder::AppendIndexLine(const QString &line, qint64 &sizeBefore)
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
    const std::optional<Tail> tail = ReadTail(index);
    errno = 0;
    if (!tail || (tail->end < index.size() && !index.resize(tail->end)))
        return RuntimeError::FromFile(index, errno);
    sizeBefore = tail->end;
    const QByteArray bytes = tail->closing + TextCodec::Encode(line) + "\r\n";
    errno = 0;
    if (!index.seek(sizeBefore) || index.write(bytes) != bytes.size() || !SyncToDisk(index)) {
        const int code = errno;
        const RuntimeError error = RuntimeError::FromFile(index, code);
        // Take back whatever part of the line reached the file.
        index.resize(sizeBefore);
        return error;
    }
    return std::nullopt;
}

void IndexedFolder::Observe(Step step) const
{
    if (m_observer)
        m_observer(step);
}
