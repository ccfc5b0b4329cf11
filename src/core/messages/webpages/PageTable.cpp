#include "PageTable.h"

#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>
#include <algorithm>

namespace PageTable
{
SortableTable Read(const QString &indexPath, QChar separator, int columnCount,
                   const std::function<bool(const QStringList &fields)> &keep)
{
    SortableTable table;
    if (!QFileInfo(indexPath).isFile())
        return table;
    const WholeFile::ReadResult read = WholeFile::Load(indexPath);
    for (const QString &line : TextHelpers::FileLines(TextCodec::Decode(read.contents))) {
        const QStringList fields = line.split(separator);
        if (fields.size() < columnCount || (keep && !keep(fields)))
            continue;
        table.append(fields.mid(0, columnCount));
    }
    return table;
}

void KeepNewest(SortableTable &table, int nameColumn, int count, int sortColumn, bool ascending)
{
    if (table.isEmpty())
        return;
    SortArray(table, nameColumn, false);
    if (count < table.size())
        table.resize(std::max(count, 0));
    SortArray(table, sortColumn, ascending);
}

bool Lists(const SortableTable &table, int column, const QString &name)
{
    return std::any_of(table.cbegin(), table.cend(), [&](const QStringList &row) { return row.value(column) == name; });
}

QString Cell(const QString &text)
{
    return text.toHtmlEscaped();
}

QString DataCell(const QString &text)
{
    return QStringLiteral("<td>") + Cell(text) + QStringLiteral("</td>");
}
}
