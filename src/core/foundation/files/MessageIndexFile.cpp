/*
 * Holds the index as two lists of equal length, the line texts and their line ends, which Load
 * fills and Save joins again. The edits go through SetLine and RemoveLine, which keep the lists in
 * step and set the flag without which Save writes nothing. Load has to come before an edit, and
 * loading again drops changes not yet saved. MarkRead and MarkUnread share one walk over the lines
 * and differ in the function they hand to it.
 */
#include "MessageIndexFile.h"

#include "FileLookup.h"
#include "WholeFile.h"

#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace
{
const QString CrLf = QStringLiteral("\r\n");
}

QString MessageIndexFile::PathIn(const QString &folder, const Shape &shape)
{
    return folder.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(folder, shape.fileName);
}

QString MessageIndexFile::DiskFileOf(QStringView line)
{
    // Without a separator the index is -1, so the slice starts at 0 and the whole line is the
    // name.
    const qsizetype separator = line.lastIndexOf(Separator);
    return line.sliced(separator + 1).toString();
}

QString MessageIndexFile::Field(const QString &value)
{
    return TextHelpers::IndexField(value, Separator);
}

// PathIn has to read the parameter before it is moved from. That holds because m_path is declared
// before m_shape, and members are set up in the order of declaration.
MessageIndexFile::MessageIndexFile(const QString &folder, Shape shape) : m_path(PathIn(folder, shape)), m_shape(std::move(shape))
{
}

std::optional<RuntimeError> MessageIndexFile::Load()
{
    // Cleared before anything can fail, so a failed read leaves no lines of an earlier load
    // behind.
    m_lines.clear();
    m_ends.clear();
    m_changed = false;
    if (m_path.isEmpty() || !QFileInfo(m_path).isFile())
        return std::nullopt;
    const WholeFile::ReadResult read = WholeFile::Load(m_path);
    if (read.error)
        return read.error;
    const QString text = TextCodec::Decode(read.contents);
    // For "a\r\nb" the first round has end 3 and textEnd 1, which gives "a" with "\r\n"; the
    // second finds no line feed and gives "b" with an empty end.
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype lf = text.indexOf(u'\n', start);
        const qsizetype end = lf < 0 ? text.size() : lf + 1;
        qsizetype textEnd = end;
        while (textEnd > start && (text[textEnd - 1] == u'\n' || text[textEnd - 1] == u'\r'))
            --textEnd;
        m_lines.append(text.sliced(start, textEnd - start));
        m_ends.append(text.sliced(textEnd, end - textEnd));
        start = end;
    }
    return std::nullopt;
}

std::optional<RuntimeError> MessageIndexFile::LoadOrCreate()
{
    if (m_path.isEmpty() || QFileInfo::exists(m_path))
        return Load();
    m_lines.clear();
    m_ends.clear();
    m_changed = false;
    QFile created(m_path);
    // Zeroed so that an older failure's number is not taken for the cause of this one.
    errno = 0;
    // Append keeps the open from emptying a file that has come into being since the test above.
    if (!created.open(QIODevice::WriteOnly | QIODevice::Append))
        return RuntimeError::FromFile(created, errno);
    return std::nullopt;
}

QList<QStringList> MessageIndexFile::WholeLines() const
{
    QList<QStringList> whole;
    for (const QString &line : m_lines) {
        const QStringList parts = line.split(Separator);
        if (parts.size() >= m_shape.parts)
            whole.append(parts.mid(0, m_shape.parts));
    }
    return whole;
}

void MessageIndexFile::SetLine(qsizetype line, const QString &text)
{
    // The same text again is no change, so it does not make Save rewrite the file.
    if (m_lines.at(line) == text)
        return;
    m_lines[line] = text;
    m_changed = true;
}

void MessageIndexFile::RemoveLine(qsizetype line)
{
    m_lines.removeAt(line);
    m_ends.removeAt(line);
    m_changed = true;
}

// The ending is only a quick first test, and change has the last word on a line. True means that
// change accepted a line, even one whose text came out the same: marking a "No" line unread gives
// true, yet Save has nothing to write.
template <typename Change>
bool MessageIndexFile::ChangeLinesEndingWith(const QString &diskFile, Qt::CaseSensitivity sensitivity, Change change)
{
    if (diskFile.isEmpty())
        return false;
    bool changed = false;
    for (qsizetype line = 0; line < m_lines.size(); ++line) {
        // Most lines name another file: they are not split at all.
        if (!m_lines.at(line).endsWith(diskFile, sensitivity))
            continue;
        QStringList parts = m_lines.at(line).split(Separator);
        if (!change(parts))
            continue;
        SetLine(line, Join(parts));
        changed = true;
    }
    return changed;
}

bool MessageIndexFile::MarkRead(const QString &diskFile)
{
    return ChangeLinesEndingWith(diskFile, Qt::CaseSensitive, [&](QStringList &parts) {
        // The whole last part is compared because "12.txt" also ends with "2.txt". The mark must
        // stand before the file name: with readMarkPart 3, a line needs at least 5 parts.
        if (parts.constLast() != diskFile || m_shape.readMarkPart >= parts.size() - 1 || !IsUnread(parts.at(m_shape.readMarkPart)))
            return false;
        parts[m_shape.readMarkPart] = ReadMark;
        return true;
    });
}

bool MessageIndexFile::MarkUnread(const QString &diskFile)
{
    return ChangeLinesEndingWith(diskFile, Qt::CaseInsensitive, [&](QStringList &parts) {
        // Resizing first makes sure the part for the mark exists, provided readMarkPart is below
        // parts.
        parts.resize(m_shape.parts);
        parts[m_shape.readMarkPart] = UnreadMark;
        return true;
    });
}

bool MessageIndexFile::RemoveFirst(const QString &diskFile)
{
    if (diskFile.isEmpty())
        return false;
    for (qsizetype line = 0; line < m_lines.size(); ++line) {
        if (DiskFileOf(m_lines.at(line)) == diskFile) {
            RemoveLine(line);
            return true;
        }
    }
    return false;
}

std::optional<RuntimeError> MessageIndexFile::Save()
{
    if (!m_changed)
        return std::nullopt;
    QString text;
    for (qsizetype line = 0; line < m_lines.size(); ++line) {
        // A line without its line end is ended when another follows it.
        const QString &end = m_ends.at(line).isEmpty() && line + 1 < m_lines.size() ? CrLf : m_ends.at(line);
        text += m_lines.at(line) + end;
    }
    if (auto error = WholeFile::Save(m_path, TextCodec::Encode(text)))
        return error;
    // Cleared only after a successful write, so Save can be tried again after a failure.
    m_changed = false;
    return std::nullopt;
}
