/*
 * Changes "No" to "Yes" in the index lines that name a given text file, working on raw bytes so
 * that the rest is copied unchanged. MarkRead walks the index line by line, lets Marked decide on
 * each one, and saves only when a line has changed.
 */
#include "IndexReadMark.h"

#include "WholeFile.h"

#include "text/TextCodec.h"

#include <QByteArrayView>
#include <QList>

namespace
{
const QByteArray ReadMark = QByteArrayLiteral("Yes");

qsizetype TextEnd(QByteArrayView contents, qsizetype start, qsizetype end)
{
    while (end > start && (contents[end - 1] == '\n' || contents[end - 1] == '\r'))
        --end;
    return end;
}

// The line read again with its read mark; nothing when it stays as it is.
std::optional<QByteArray> Marked(QByteArrayView line, QByteArrayView diskFile, int readMarkPart)
{
    // Most lines name another file: they are not split at all.
    if (!line.endsWith(diskFile))
        return std::nullopt;
    QList<QByteArray> parts = line.toByteArray().split(':');
    // The last part must equal the name as a whole: "11.in" ends with "1.in" but is another file.
    // The read mark must lie before that last part, so a short line is left alone. With
    // readMarkPart 1, "a:no:1.in" becomes "a:Yes:1.in".
    if (parts.constLast() != diskFile || readMarkPart >= parts.size() - 1 || parts[readMarkPart].toUpper() != "NO")
        return std::nullopt;
    parts[readMarkPart] = ReadMark;
    return parts.join(':');
}
}

IndexReadMark::Result IndexReadMark::MarkRead(const QString &indexPath, const QString &diskFile, int readMarkPart)
{
    Result result;
    if (diskFile.isEmpty())
        return result;
    const WholeFile::ReadResult read = WholeFile::Load(indexPath);
    if (read.error) {
        result.error = read.error;
        return result;
    }
    const QByteArray name = TextCodec::Encode(diskFile);
    const QByteArrayView contents(read.contents);
    QByteArray rewritten;
    qsizetype copied = 0;   // the bytes before this are in rewritten
    bool changed = false;
    for (qsizetype start = 0; start < contents.size();) {
        const qsizetype lf = contents.indexOf('\n', start);
        // A last line without LF ends at the end of the file.
        const qsizetype end = lf < 0 ? contents.size() : lf + 1;
        const qsizetype textEnd = TextEnd(contents, start, end);
        if (const auto line = Marked(contents.sliced(start, textEnd - start), name, readMarkPart)) {
            if (!changed)
                rewritten.reserve(contents.size() + 1);
            rewritten += contents.sliced(copied, start - copied);
            rewritten += *line;
            // The line end is not copied here; it goes over with the next stretch of unchanged
            // bytes, or with the rest after the loop.
            copied = textEnd;
            changed = true;
        }
        start = end;
    }
    if (!changed)
        return result;
    rewritten += contents.sliced(copied);
    result.error = WholeFile::Save(indexPath, rewritten);
    result.marked = !result.error;
    return result;
}
