/*
 * Mirrors a text file of names as a lower-case set in memory. Names loads the file when the path
 * differs from the last one read; Add and KeepOnly change a copy of the set and pass it to Write,
 * which replaces the mirror only after the disk has taken the change.
 */
#include "AcceptedTransmissions.h"

#include "files/PathHelpers.h"
#include "files/WholeFile.h"

#include <QStringList>
#include <algorithm>

QString AcceptedTransmissions::Path() const
{
    return PathHelpers::AddBackslash(m_folder) + FileName;
}

const QSet<QString> &AcceptedTransmissions::Names()
{
    const QString path = Path();
    // The path ends in FileName and m_readFrom starts empty, so the first call loads the file.
    if (path == m_readFrom)
        return m_names;
    m_readFrom = path;
    m_names.clear();
    const WholeFile::ReadResult read = WholeFile::Load(path);
    for (const QByteArray &line : read.contents.split('\n'))
        if (const QString name = QString::fromLatin1(line).trimmed(); !name.isEmpty())
            m_names.insert(name.toLower());
    return m_names;
}

bool AcceptedTransmissions::Contains(const QString &modemFileName)
{
    return Names().contains(modemFileName.toLower());
}

std::optional<RuntimeError> AcceptedTransmissions::Add(const QString &modemFileName)
{
    QSet<QString> names = Names();
    names.insert(modemFileName.toLower());
    return Write(names);
}

std::optional<RuntimeError> AcceptedTransmissions::KeepOnly(const QSet<QString> &wanted)
{
    QSet<QString> names = Names();
    QSet<QString> lowerWanted;
    for (const QString &name : wanted)
        lowerWanted.insert(name.toLower());
    names.intersect(lowerWanted);
    // Names has just brought m_names up to date, so equal sets mean the file needs no rewriting.
    if (names == m_names)
        return std::nullopt;
    return Write(names);
}

std::optional<RuntimeError> AcceptedTransmissions::Write(const QSet<QString> &names)
{
    QStringList sorted(names.cbegin(), names.cend());
    // QSet has no fixed order; sorting gives the same names the same file.
    std::sort(sorted.begin(), sorted.end());
    const std::optional<RuntimeError> error = sorted.isEmpty()
        ? WholeFile::Remove(Path())
        : WholeFile::Save(Path(), (sorted.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    // After a failure the old set stays, so Contains does not report a name that was not saved.
    if (!error)
        m_names = names;
    return error;
}
