#include "PageTable.h"


#include <algorithm>

namespace PageTable
{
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
