#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

// The tables a page builds from an index file, kept while the file's bytes stay as they
// were: a page asked for again and again reads the index but builds each table once. Any
// change to the file, by this program or another, shows on the next page, whatever its
// size or time stamp say.
class IndexTableCache
{
public:
    using Build = std::function<QString()>;

    // The table key names for the index at path: the one kept when the file reads as it did
    // when that table was built, else what build makes of it now.
    QString Table(const QString &path, const QString &key, const Build &build);

private:
    const QByteArray &Read(const QString &path);

    QString m_path;
    QByteArray m_bytes;
    QByteArray m_read;   // the room each read of the index goes to
    QHash<QString, QString> m_tables;
};
