#include "IndexTableCache.h"

#include "files/WholeFile.h"

#include <QFileInfo>

QByteArray IndexTableCache::Read(const QString &path)
{
    // A missing or unreadable index shows as one without lines, as the tables read it.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    WholeFile::ReadResult read = WholeFile::Load(path);
    return read.error ? QByteArray() : std::move(read.contents);
}

QString IndexTableCache::Table(const QString &path, const QString &key, const Build &build)
{
    const QByteArray bytes = Read(path);
    if (path != m_path || bytes != m_bytes) {
        m_tables.clear();
        m_path = path;
        m_bytes = bytes;
    }
    if (const auto kept = m_tables.constFind(key); kept != m_tables.cend())
        return *kept;
    const QString table = build();
    // The file may have been rewritten while the table was built: it is kept only when
    // the file still reads as it did before.
    if (Read(path) == m_bytes)
        m_tables.insert(key, table);
    return table;
}
