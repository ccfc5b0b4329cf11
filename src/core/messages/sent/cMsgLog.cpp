#include "cMsgLog.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace
{
// The stored file's name in one line of the index; nothing for an index of another kind.
std::optional<QString> FileNameOf(const QString &line, const QString &indexName)
{
    if (indexName.compare(QStringLiteral("out"), Qt::CaseInsensitive) == 0)
        return line.section(u';', 0, 0);
    if (indexName.compare(QStringLiteral("in"), Qt::CaseInsensitive) == 0
        || indexName.compare(QStringLiteral("egc"), Qt::CaseInsensitive) == 0)
        return line.section(u':', -1);
    return std::nullopt;
}
}

bool cMsgLog::DeleteFromMsgLog(const QString &entry, const QString &folder, const QString &indexName)
{
    if (entry.isEmpty() || folder.isEmpty())
        return false;
    const QString path = FileLookup::ResolveIgnoringCase(folder, indexName + QStringLiteral(".idx"));
    if (!QFileInfo(path).isFile())
        return false;
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return false;
    QStringList lines = TextHelpers::FileLines(TextCodec::Decode(read.contents));
    const auto entryLine = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
        const std::optional<QString> name = FileNameOf(line, indexName);
        return name && *name == entry;
    });
    if (entryLine == lines.end())
        return false;
    lines.erase(entryLine);
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += TextCodec::Encode(line) + QByteArrayLiteral("\r\n");
    return !WholeFile::Save(path, bytes);
}
