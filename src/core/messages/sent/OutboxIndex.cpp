/*
 * Holds the sent-items index in memory, finds and changes its lines, and writes it back. Load only
 * decodes the text; the first access splits it into lines and their parsed fields, two lists that
 * share positions, and the first lookup by Ref.No. builds a map from that value to line positions.
 * A change has to keep all three in step. Nothing reaches the disk until Save, which writes the
 * whole index anew or, when lines were only appended, puts them behind the text as loaded.
 */
#include "OutboxIndex.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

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
}

QString OutboxIndex::PathIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(folder, DataFolders::OutboxIndexName);
}

std::optional<RuntimeError> OutboxIndex::Load()
{
    *this = OutboxIndex(m_path, m_page);
    // No file is no error: the index is then empty.
    if (m_path.isEmpty() || !QFileInfo::exists(m_path))
        return std::nullopt;
    const WholeFile::ReadResult read = WholeFile::Load(m_path);
    if (read.error)
        return read.error;
    m_text = TextCodec::Decode(read.contents, m_page);
    return std::nullopt;
}

void OutboxIndex::SplitLines()
{
    if (m_split)
        return;
    m_split = true;
    if (!m_text.isEmpty())
        m_lines = TextHelpers::FileLines(m_text);
    // Lines from this position on were appended since loading; Save adds just these when nothing
    // else changed.
    m_linesRead = m_lines.size();
    m_fields.reserve(m_lines.size());
    for (const QString &line : std::as_const(m_lines)) {
        m_fields.append(StoredOutboxLine(line));
        m_hasEmptyLines = m_hasEmptyLines || line.isEmpty();
    }
}

const QStringList &OutboxIndex::Lines()
{
    SplitLines();
    return m_lines;
}

// The map's keys are trimmed, so a key with blanks around it finds nothing.
const QList<int> &OutboxIndex::LinesWithRefNo(const QString &key)
{
    static const QList<int> None;
    SplitLines();
    if (!m_byRefNo) {
        // The map must exist before the loop, as Remember does nothing without one.
        m_byRefNo.emplace();
        for (int line = 0; line < m_lines.size(); ++line)
            Remember(line);
    }
    const auto found = m_byRefNo->find(key);
    return found == m_byRefNo->end() ? None : found->second;
}

void OutboxIndex::Remember(int line)
{
    const StoredOutboxLine &fields = m_fields.at(line);
    if (!m_byRefNo || fields.FieldCount() < LookupFieldCount)
        return;
    QList<int> &lines = (*m_byRefNo)[Trimmed(fields.RefNo())];
    // Positions stay ascending even when a changed line joins the list late, so the first entry is
    // the topmost line in the file.
    lines.insert(std::lower_bound(lines.begin(), lines.end(), line), line);
}

void OutboxIndex::Forget(int line)
{
    const StoredOutboxLine &fields = m_fields.at(line);
    if (!m_byRefNo || fields.FieldCount() < LookupFieldCount)
        return;
    const auto found = m_byRefNo->find(Trimmed(fields.RefNo()));
    if (found != m_byRefNo->end())
        found->second.removeOne(line);
}

void OutboxIndex::Take(int line, const QString &text)
{
    // Taking a line, even with its text unchanged, makes the next Save leave out empty lines; if
    // the file had some, that alone calls for a rewrite.
    m_dropEmptyLines = true;
    if (m_hasEmptyLines)
        m_rewrite = m_changed = true;
    if (text == m_lines.at(line))
        return;
    // Must come before the fields are replaced: the old Ref.No. tells which list holds the line.
    Forget(line);
    m_lines[line] = text;
    m_fields[line] = StoredOutboxLine(m_lines.at(line));
    Remember(line);
    m_rewrite = m_changed = true;
}

// A line for which change gives no text is passed over and not counted, so without all the search
// goes on to the first line that change accepts. The count includes accepted lines whose text
// stayed the same.
int OutboxIndex::TakeFrom(const QList<int> &candidates, const Change &change, bool all)
{
    int count = 0;
    for (const int line : candidates) {
        if (!all && count > 0)
            break;
        if (!m_fields.at(line).Updatable())
            continue;
        if (const std::optional<QString> text = change(m_fields.at(line))) {
            ++count;
            Take(line, *text);
        }
    }
    return count;
}

int OutboxIndex::Update(const Change &change, bool all)
{
    SplitLines();
    QList<int> every(m_lines.size());
    std::iota(every.begin(), every.end(), 0);
    return TakeFrom(every, change, all);
}

int OutboxIndex::UpdateByRefNo(const QString &refNo, const Change &change, bool all)
{
    // A copy: taking a line moves it to the list of its new Ref.No.
    const QList<int> candidates = LinesWithRefNo(Trimmed(refNo));
    return TakeFrom(candidates, change, all);
}

QList<int> OutboxIndex::UpdatableWithRefNo(const QString &refNo)
{
    QList<int> lines;
    // The map matches trimmed values; the field itself must also equal refNo exactly, blanks
    // included.
    for (const int line : LinesWithRefNo(Trimmed(refNo)))
        if (m_fields.at(line).Updatable() && m_fields.at(line).RefNo() == refNo)
            lines.append(line);
    return lines;
}

std::optional<QString> OutboxIndex::Value(int keyField, const QString &key, int valueField)
{
    SplitLines();
    const auto valueOf = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (valueField < 0 || valueField >= line.FieldCount())
            return std::nullopt;
        return Trimmed(line.Field(valueField));
    };
    if (keyField == Line::RefNoField) {
        const QList<int> &lines = LinesWithRefNo(key);
        if (lines.isEmpty())
            return std::nullopt;
        // The topmost line with the key decides: if it lacks the value field the result is empty,
        // and later lines are not tried. The scan below does the same.
        return valueOf(m_fields.at(lines.first()));
    }
    for (const StoredOutboxLine &line : std::as_const(m_fields)) {
        if (line.FieldCount() < LookupFieldCount || keyField < 0 || keyField >= line.FieldCount() || Trimmed(line.Field(keyField)) != key)
            continue;
        return valueOf(line);
    }
    return std::nullopt;
}

bool OutboxIndex::Lists(const QString &fileName)
{
    SplitLines();
    return std::any_of(m_fields.cbegin(), m_fields.cend(), [&](const StoredOutboxLine &line) {
        return line.FieldCount() >= Line::FieldCount && line.FileName() == fileName;
    });
}

bool OutboxIndex::Remove(const QString &fileName)
{
    SplitLines();
    const auto found = std::find_if(m_fields.cbegin(), m_fields.cend(),
                                    [&](const StoredOutboxLine &line) { return line.FileName() == fileName; });
    if (found == m_fields.cend())
        return false;
    const qsizetype line = found - m_fields.cbegin();
    m_fields.removeAt(line);
    m_lines.removeAt(line);
    if (line < m_linesRead)
        --m_linesRead;
    // Every line below the removed one moved up, so the stored positions are wrong; the next
    // lookup builds the map again.
    m_byRefNo.reset();
    m_rewrite = m_changed = true;
    return true;
}

void OutboxIndex::Append(const OutboxIndexLine &line)
{
    SplitLines();
    m_lines.append(line.Text());
    m_fields.append(StoredOutboxLine(m_lines.constLast()));
    // Without a map yet this does nothing, and the first lookup then includes the new line.
    Remember(int(m_lines.size() - 1));
    m_changed = true;
}

std::optional<RuntimeError> OutboxIndex::Save()
{
    if (!m_changed)
        return std::nullopt;
    QString text;
    if (m_rewrite) {
        for (const QString &line : std::as_const(m_lines))
            if (!line.isEmpty() || !m_dropEmptyLines)
                text += line + CrLf;
    } else {
        // Only lines appended: the file stays as it was in front of them.
        text = m_text;
        // A last line without a line break would otherwise run together with the first appended
        // one.
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += CrLf;
        // The loaded text and this start stay as they were after a Save, so a later one writes all
        // appended lines again: with 3 lines read and 2 appended in turn, the second Save adds
        // positions 3 and 4 to the loaded text.
        for (qsizetype line = m_linesRead; line < m_lines.size(); ++line)
            text += m_lines.at(line) + CrLf;
    }
    // On failure the index still counts as changed, so another Save tries again.
    if (auto error = WholeFile::Save(m_path, TextCodec::Encode(text, m_page)))
        return error;
    m_changed = false;
    return std::nullopt;
}
