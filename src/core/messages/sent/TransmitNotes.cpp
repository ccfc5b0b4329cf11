#include "TransmitNotes.h"

#include "ModemFileName.h"

#include "files/PathHelpers.h"
#include "files/WholeFile.h"

#include <QStringList>
#include <algorithm>

namespace
{
const QString UnansweredMark = QStringLiteral("unanswered ");
}

QString TransmitNotes::Path() const
{
    return PathHelpers::AddBackslash(m_folder) + FileName;
}

const QHash<QString, TransmitNotes::Stage> &TransmitNotes::Names()
{
    const QString path = Path();
    if (path == m_readFrom)
        return m_names;
    m_readFrom = path;
    m_names.clear();
    QSet<QString> unanswered;
    const WholeFile::ReadResult read = WholeFile::Load(path);
    for (const QByteArray &line : read.contents.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith(UnansweredMark))
            unanswered.insert(text.mid(UnansweredMark.size()).trimmed().toLower());
        else if (!text.isEmpty())
            m_names.insert(text.toLower(), Stage::Answered);
    }
    for (const QString &name : std::as_const(unanswered))
        if (!name.isEmpty())
            m_names.insert(name, Stage::Unanswered);
    return m_names;
}

TransmitNotes::Stage TransmitNotes::StageOf(const QString &modemFileName)
{
    return Names().value(modemFileName.toLower(), Stage::NotWritten);
}

QString TransmitNotes::UnitNameOf(QStringView outFileName)
{
    const QString file = outFileName.toString();
    auto found = m_unitNames.find(file);
    if (found == m_unitNames.end())
        found = m_unitNames.insert(file, ModemFileName(file).toLower());
    return *found;
}

std::optional<RuntimeError> TransmitNotes::NoteWritten(const QString &modemFileName)
{
    return Note(modemFileName, Stage::Unanswered);
}

std::optional<RuntimeError> TransmitNotes::NoteAnswered(const QString &modemFileName)
{
    return Note(modemFileName, Stage::Answered);
}

std::optional<RuntimeError> TransmitNotes::Note(const QString &modemFileName, Stage stage)
{
    QHash<QString, Stage> names = Names();
    Stage &noted = names[modemFileName.toLower()];
    if (noted == stage || noted == Stage::Answered)
        return std::nullopt;
    noted = stage;
    return Write(names);
}

std::optional<RuntimeError> TransmitNotes::KeepOnly(const QSet<QString> &wanted)
{
    QSet<QString> lowerWanted;
    for (const QString &name : wanted)
        lowerWanted.insert(name.toLower());
    QHash<QString, Stage> names;
    for (auto it = Names().cbegin(); it != Names().cend(); ++it)
        if (lowerWanted.contains(it.key()))
            names.insert(it.key(), it.value());
    if (names.size() == m_names.size())
        return std::nullopt;
    return Write(names);
}

std::optional<RuntimeError> TransmitNotes::Write(const QHash<QString, Stage> &names)
{
    QStringList sorted = names.keys();
    std::sort(sorted.begin(), sorted.end());
    QString text;
    for (const QString &name : std::as_const(sorted))
        text += name + QStringLiteral("\r\n");
    for (const QString &name : std::as_const(sorted))
        if (names.value(name) == Stage::Unanswered)
            text += UnansweredMark + name + QStringLiteral("\r\n");
    const std::optional<RuntimeError> error = text.isEmpty() ? WholeFile::Remove(Path()) : WholeFile::Save(Path(), text.toLatin1());
    if (!error)
        m_names = names;
    return error;
}
