#include "OutboxIndex.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>

namespace
{
using Line = OutboxIndexLine;

const QString CrLf = QStringLiteral("\r\n");
// Fewer fields than this and a line holds no Ref.No. to look a value up by.
constexpr int LookupFieldCount = 8;

QString Trimmed(QStringView field)
{
    return TextHelpers::TrimBlanks(field.toString());
}

QString Joined(const QList<QStringView> &lines)
{
    QString text;
    for (const QStringView line : lines)
        text.append(line).append(CrLf);
    return text;
}
}

QString OutboxIndex::PathIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(folder, DataFolders::OutboxIndexName);
}

std::optional<RuntimeError> OutboxIndex::Load()
{
    m_text.clear();
    m_changed = false;
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return std::nullopt;
    const WholeFile::ReadResult read = WholeFile::Load(m_path);
    if (read.error)
        return read.error;
    m_text = TextCodec::Decode(read.contents);
    return std::nullopt;
}

QList<QStringView> OutboxIndex::Lines() const
{
    if (m_text.isEmpty())
        return {};
    return TextHelpers::FileLineViews(m_text);
}

int OutboxIndex::Update(const Change &change, bool all)
{
    const QList<QStringView> lines = Lines();
    int count = 0;
    QString kept;
    for (const QStringView line : lines) {
        if (line.isEmpty())
            continue;
        const StoredOutboxLine stored(line);
        std::optional<QString> changed;
        if ((all || count == 0) && stored.Updatable())
            changed = change(stored);
        if (changed)
            ++count;
        kept.append(changed ? QStringView(*changed) : line).append(CrLf);
    }
    // A count that changes nothing leaves the file as it is, line ends and all.
    if (count > 0 && kept != Joined(lines)) {
        m_text = kept;
        m_changed = true;
    }
    return count;
}

std::optional<QString> OutboxIndex::Value(int keyField, const QString &key, int valueField) const
{
    for (const QStringView text : Lines()) {
        const StoredOutboxLine line(text);
        if (line.FieldCount() < LookupFieldCount || keyField < 0 || keyField >= line.FieldCount()
            || Trimmed(line.Field(keyField)) != key)
            continue;
        if (valueField < 0 || valueField >= line.FieldCount())
            return std::nullopt;
        return Trimmed(line.Field(valueField));
    }
    return std::nullopt;
}

bool OutboxIndex::Lists(const QString &fileName) const
{
    for (const QStringView text : Lines()) {
        const StoredOutboxLine line(text);
        if (line.FieldCount() >= Line::FieldCount && line.FileName() == fileName)
            return true;
    }
    return false;
}

bool OutboxIndex::Remove(const QString &fileName)
{
    QList<QStringView> lines = Lines();
    for (qsizetype at = 0; at < lines.size(); ++at) {
        if (StoredOutboxLine(lines[at]).FileName() != fileName)
            continue;
        lines.removeAt(at);
        m_text = Joined(lines);
        m_changed = true;
        return true;
    }
    return false;
}

void OutboxIndex::Append(const OutboxIndexLine &line)
{
    if (!m_text.isEmpty() && !m_text.endsWith(u'\n'))
        m_text += CrLf;
    m_text += line.Text() + CrLf;
    m_changed = true;
}

std::optional<RuntimeError> OutboxIndex::Save()
{
    if (!m_changed)
        return std::nullopt;
    if (auto error = WholeFile::Save(m_path, TextCodec::Encode(m_text)))
        return error;
    m_changed = false;
    return std::nullopt;
}
