#include "InboxStore.h"

#include "files/FileLookup.h"
#include "files/FileSync.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"

#include <QFile>
#include <cerrno>

std::optional<RuntimeError> InboxStore::Store(const QString &diskName, const QByteArray &message, const QString &indexLine)
{
    const QString messagePath = PathHelpers::AddBackslash(m_inboxDir) + diskName;
    if (auto error = WholeFile::Save(messagePath, message))
        return error;
    // The file's name must be on the disk before a line names it.
    SyncFolderToDisk(m_inboxDir);
    if (auto error = AppendIndexLine(indexLine)) {
        // Without its line the file is never listed; the transceiver keeps the message and
        // the next fetch stores it again.
        QFile::remove(messagePath);
        return error;
    }
    return std::nullopt;
}

QString InboxStore::IndexPath() const
{
    return FileLookup::ResolveIgnoringCase(m_inboxDir, IndexFileName);
}

std::optional<RuntimeError> InboxStore::AppendIndexLine(const QString &line)
{
    QFile index(IndexPath());
    errno = 0;
    if (!index.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return RuntimeError::FromFile(index, errno);
    QByteArray bytes = TextCodec::Encode(line) + "\r\n";
    // A line cut short by an earlier crash is closed first, so it cannot swallow this one.
    const qint64 size = index.size();
    if (size > 0 && index.seek(size - 1) && index.read(1) != "\n")
        bytes.prepend("\r\n");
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
