/*
 * Keeps a small text file of names and their stages in step with a copy in memory. Every question
 * goes through Names(), which reads the file once per folder path, and every change is built on
 * copies and handed to Write(), which saves the whole file before it replaces the copy in memory.
 * Lookups use lower case throughout, so the case a caller gives does not matter.
 */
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
    // The path is the cache key: the file is read again when the folder changes, not when
    // something else rewrites it.
    if (path == m_readFrom)
        return m_names;
    m_readFrom = path;
    m_names.clear();
    m_order.clear();
    QSet<QString> unanswered;
    const WholeFile::ReadResult read = WholeFile::Load(path);
    for (const QByteArray &line : read.contents.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith(UnansweredMark)) {
            // Gathered apart and applied after the loop, so a mark counts wherever it stands in
            // the file.
            unanswered.insert(text.mid(UnansweredMark.size()).trimmed().toLower());
        } else if (!text.isEmpty() && !m_names.contains(text.toLower())) {
            m_names.insert(text.toLower(), Stage::Answered);
            m_order.append(text.toLower());
        }
    }
    // A mark without its name (an older program's file) still tells the "tx" went out.
    for (const QString &name : std::as_const(unanswered)) {
        if (name.isEmpty())
            continue;
        if (!m_names.contains(name))
            m_order.append(name);
        // Replaces the Answered that the bare name was given above.
        m_names.insert(name, Stage::Unanswered);
    }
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
    // Works on copies, so a failed write leaves the names in memory as they were and the same call
    // can be tried again.
    QHash<QString, Stage> names = Names();
    QStringList order = m_order;
    const QString name = modemFileName.toLower();
    if (!names.contains(name))
        order.append(name);
    // A name not yet known is created here as NotWritten, the first stage, so it passes the check
    // below and is written, even when it is noted as answered straight away.
    Stage &noted = names[name];
    if (noted == stage || noted == Stage::Answered)
        return std::nullopt;
    noted = stage;
    return Write(names, order);
}

qsizetype TransmitNotes::OrderOf(const QString &modemFileName)
{
    // Called for its effect: it fills m_order when the folder has not been read yet.
    Names();
    return m_order.indexOf(modemFileName.toLower());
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
    // The kept names are a subset of the noted ones, so equal counts mean none was dropped and the
    // file needs no rewrite.
    if (names.size() == m_names.size())
        return std::nullopt;
    return Write(names, m_order);
}

std::optional<RuntimeError> TransmitNotes::Write(const QHash<QString, Stage> &names, const QStringList &order)
{
    // In the order the "tx" lines went out, which is the order the unit took them.
    QStringList kept;
    // After KeepOnly the order still holds the dropped names; they are left out here.
    for (const QString &name : order)
        if (names.contains(name))
            kept.append(name);
    QString text;
    for (const QString &name : std::as_const(kept))
        text += name + QStringLiteral("\r\n");
    for (const QString &name : std::as_const(kept))
        if (names.value(name) == Stage::Unanswered)
            text += UnansweredMark + name + QStringLiteral("\r\n");
    const std::optional<RuntimeError> error = text.isEmpty() ? WholeFile::Remove(Path()) : WholeFile::Save(Path(), text.toLatin1());
    if (!error) {
        m_names = names;
        m_order = kept;
    }
    return error;
}
