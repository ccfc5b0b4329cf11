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

QString MessageLinkCell(const QString &command, const QString &fileName)
{
    // Only what the query or the page would read otherwise is encoded; other characters stay
    // as they are, for the browser to send in the page's own code page.
    QString id;
    for (const QChar c : fileName) {
        if (c.unicode() <= u' ' || QStringView(u"\"'<>&#%+=?`").contains(c))
            id += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            id += c;
    }
    return QStringLiteral("<td><a href=\"") + command + QStringLiteral("?ID=") + id.toHtmlEscaped() + QStringLiteral("\">") +
           Cell(fileName) + QStringLiteral("</a></td>");
}

QString DataCell(const QString &text)
{
    return QStringLiteral("<td>") + Cell(text) + QStringLiteral("</td>");
}
}
