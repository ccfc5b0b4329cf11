/*
 * Edits the inbox and EGC indexes, text files with one colon-separated line per message. An edit
 * reads the whole index into lines, changes them in memory and writes all of them back, so nothing
 * is kept between calls. Deleting finds its line by the exact last field, while marking takes the
 * lines with the right ending. Errors come back to the caller, except from DeleteFromMsgLog, which
 * tells only whether a line went.
 */
#include "cMsgLog.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace
{
const QString UnreadMark = QStringLiteral("No");

bool IsIndex(const QString &indexName, const char *kind)
{
    return indexName.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

// The stored file's name in one line of the index; nothing for an index of another kind.
std::optional<QString> FileNameOf(const QString &line, const QString &indexName)
{
    // section with -1 takes the text after the last colon, so "a:b:x.txt" gives "x.txt"; a line
    // without a colon is taken whole.
    if (IsIndex(indexName, "in") || IsIndex(indexName, "egc"))
        return line.section(u':', -1);
    return std::nullopt;
}

struct IndexRead
{
    QString path;
    QStringList lines;
    std::optional<RuntimeError> error;
};

// A missing index reads as one without lines.
IndexRead ReadIndex(const QString &folder, const QString &indexName)
{
    IndexRead read;
    read.path = FileLookup::ResolveIgnoringCase(folder, indexName + QStringLiteral(".idx"));
    if (!QFileInfo(read.path).isFile())
        return read;
    const WholeFile::ReadResult file = WholeFile::Load(read.path);
    read.error = file.error;
    read.lines = TextHelpers::FileLines(TextCodec::Decode(file.contents));
    return read;
}

std::optional<RuntimeError> SaveIndex(const QString &path, const QStringList &lines)
{
    // The file is built in memory first and handed to WholeFile::Save in one piece; the last line
    // ends in CR LF too.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextCodec::Encode(line) + QByteArrayLiteral("\r\n");
    return WholeFile::Save(path, bytes);
}

struct Removal
{
    bool removed = false;
    std::optional<RuntimeError> error;
};

Removal RemoveIndexLine(const QString &entry, const QString &folder, const QString &indexName)
{
    if (entry.isEmpty() || folder.isEmpty())
        return {};
    IndexRead read = ReadIndex(folder, indexName);
    if (read.error)
        return {false, read.error};
    const auto entryLine = std::find_if(read.lines.begin(), read.lines.end(), [&](const QString &line) {
        const std::optional<QString> name = FileNameOf(line, indexName);
        return name && *name == entry;
    });
    if (entryLine == read.lines.end())
        return {};
    read.lines.erase(entryLine);
    if (const auto error = SaveIndex(read.path, read.lines))
        return {false, error};
    return {true, std::nullopt};
}

// The parts of one line of each index that holds read marks, and where the mark is.
struct MarkedIndexShape
{
    // readMark counts from 0: of the 11 inbox parts, number 9 is the last but one, just before the
    // file name in number 10.
    int parts;
    int readMark;
};
std::optional<MarkedIndexShape> ShapeOf(const QString &indexName)
{
    if (IsIndex(indexName, "in"))
        return MarkedIndexShape{11, 9};
    if (IsIndex(indexName, "egc"))
        return MarkedIndexShape{12, 10};
    return std::nullopt;
}
}

bool cMsgLog::DeleteFromMsgLog(const QString &entry, const QString &folder, const QString &indexName)
{
    return RemoveIndexLine(entry, folder, indexName).removed;
}

std::optional<RuntimeError> cMsgLog::DeleteMessage(const QString &entry, const QString &folder, const QString &indexName)
{
    if (const auto error = RemoveIndexLine(entry, folder, indexName).error)
        return error;
    // RemoveIndexLine reports no error for empty names, so they are stopped here before a file
    // path is made of them.
    if (entry.isEmpty() || folder.isEmpty())
        return std::nullopt;
    return WholeFile::Remove(FileLookup::ResolveIgnoringCase(folder, entry));
}

cMsgLog::MarkResult cMsgLog::MarkUnread(const QString &entry, const QString &folder, const QString &indexName)
{
    const std::optional<MarkedIndexShape> shape = ShapeOf(indexName);
    // An index kind without read marks also ends here as FileMissing. An empty entry must be
    // refused, because every line ends with an empty text and all of them would be marked.
    if (!shape || entry.isEmpty() || folder.isEmpty()
        || !QFileInfo(FileLookup::ResolveIgnoringCase(folder, entry)).isFile())
        return {MarkOutcome::FileMissing, std::nullopt};
    IndexRead read = ReadIndex(folder, indexName);
    if (read.error)
        return {MarkOutcome::Failed, read.error};
    bool changed = false;
    for (QString &line : read.lines) {
        if (!line.endsWith(entry, Qt::CaseInsensitive))
            continue;
        QStringList parts = line.split(u':');
        parts.resize(shape->parts);
        parts[shape->readMark] = UnreadMark;
        line = parts.join(u':');
        changed = true;
    }
    // No line matched: nothing is written, and the default result still says Marked.
    if (!changed)
        return {};
    if (const auto error = SaveIndex(read.path, read.lines))
        return {MarkOutcome::Failed, error};
    return {};
}
