#include "IndexTableCache.h"

#include "files/WholeFile.h"

// A missing or unreadable index reads as one without lines, as the tables read it.
const QByteArray &IndexTableCache::Read(const QString &path)
{
    if (path.isEmpty() || !WholeFile::ReadInto(path, m_read))
        m_read.resize(0);
    return m_read;
}

QString IndexTableCache::Table(const QString &path, const QString &key, const Build &build)
{
    const QByteArray &bytes = Read(path);
    if (path != m_path || bytes != m_bytes) {
        m_tables.clear();
        m_path = path;
        // A copy of its own: the read buffer is filled again by the next request.
        m_bytes = QByteArray(bytes.constData(), bytes.size());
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
