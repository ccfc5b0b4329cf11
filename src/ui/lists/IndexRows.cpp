/*
 * Loads an index file and turns its lines into list rows through a function the caller supplies. A
 * missing index is no error in itself: it is created and gives no rows. Lines the function refuses
 * are collected, so the caller can tell them from empty ones.
 */
#include "IndexRows.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

IndexRows ReadIndexRows(const QString &folder, const QString &fileName,
                        const std::function<std::optional<ListRow>(QStringView line)> &rowOf)
{
    IndexRows read;
    read.path = FileLookup::ResolveIgnoringCase(folder, fileName);
    if (!QFileInfo::exists(read.path)) {
        // Append keeps WriteOnly from truncating the file, should it have appeared since the
        // check.
        QFile created(read.path);
        // Cleared first, so that a value left by an earlier call is not reported as the cause.
        errno = 0;
        if (!created.open(QIODevice::WriteOnly | QIODevice::Append))
            read.error = RuntimeError::FromFile(created, errno);
        return read;
    }
    const WholeFile::ReadResult file = WholeFile::Load(read.path);
    if (file.error) {
        read.error = file.error;
        return read;
    }
    const QString text = TextCodec::Decode(file.contents);
    // The views point into text, which must therefore live until the loop ends; a skipped line is
    // copied for the same reason.
    const QList<QStringView> lines = TextHelpers::FileLineViews(text);
    read.rows.reserve(lines.size());
    for (const QStringView line : lines) {
        if (std::optional<ListRow> row = rowOf(line))
            read.rows.append(std::move(*row));
        else if (!line.isEmpty())
            read.skipped.append(line.toString());
    }
    return read;
}
