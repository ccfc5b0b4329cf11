/*
 * Keeps the unit's files in one list and its two reception logs in others. Adding a reception
 * picks a free name, stores the file and then appends the log line. Removing a file leaves the
 * logs alone, so its number can be given out again and two log lines may carry the same file name.
 */
#include "SimFileSystem.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
bool SameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}

QByteArray SimFileSystem::NextFreeName(const QByteArray &prefix)
{
    // The unit numbers its files 001..999 and takes the lowest number not in use.
    for (int n = 1; n <= 999; ++n) {
        const QByteArray name = prefix + '.' + QByteArray::number(n).rightJustified(3, '0');
        if (!Find(name))
            return name;
    }
    // With all 999 in use, the name of the last is returned, and Store() then replaces that file.
    return prefix + ".999";
}

QByteArray SimFileSystem::AddReceivedMessage(const ReceivedMessage &message)
{
    const QByteArray name = NextFreeName("IN");
    Store(name, message.content, message.received);
    // Store() has just appended the file, so last() is the new one. The size must be set before
    // the log line asks for ListedSize().
    m_files.last().listedSize = message.listedSize;
    m_inLog.append({message, name, m_files.last().ListedSize()});
    return name;
}

QByteArray SimFileSystem::AddEgc(const EgcBroadcast &egc)
{
    const QByteArray name = NextFreeName("EGC");
    Store(name, egc.content, egc.received);
    m_egcLog.append({egc, name, egc.content.size()});
    return name;
}

void SimFileSystem::Store(const QByteArray &name, const QByteArray &content, const QDateTime &stamp)
{
    // Removing first keeps names unique whatever their case; a replaced file moves to the end of
    // the list.
    Remove(name);
    m_files.append({name, content, stamp});
}

bool SimFileSystem::Remove(const QByteArray &name)
{
    return m_files.removeIf([&](const SimFile &f) { return SameName(f.name, name); }) > 0;
}

const SimFile *SimFileSystem::Find(const QByteArray &name) const
{
    const auto it = std::find_if(m_files.cbegin(), m_files.cend(), [&](const SimFile &f) { return SameName(f.name, name); });
    // The pointer leads into m_files and may dangle after the next Store() or Remove().
    return it == m_files.cend() ? nullptr : &*it;
}

QList<SimFile> SimFileSystem::Matching(const QByteArray &pattern) const
{
    // The converted pattern is anchored, so it must cover the whole name: "IN.*" finds IN.001,
    // "IN" does not.
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(pattern)),
                                   QRegularExpression::CaseInsensitiveOption);
    QList<SimFile> found;
    std::copy_if(m_files.cbegin(), m_files.cend(), std::back_inserter(found),
                 [&](const SimFile &f) { return match.match(QString::fromLatin1(f.name)).hasMatch(); });
    return found;
}

qint64 SimFileSystem::FreeBytes() const
{
    qint64 used = 0;
    for (const SimFile &f : m_files)
        used += f.content.size();
    // Store() does not check Capacity, so the result is held at 0 when the files exceed it. True
    // content sizes count here, not listed ones.
    return qMax<qint64>(0, Capacity - used);
}
