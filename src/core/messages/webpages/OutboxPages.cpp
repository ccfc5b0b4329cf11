#include "OutboxPages.h"

#include "PageTable.h"
#include "StoredMessagePage.h"

#include "sent/OutboxIndex.h"

#include "files/DataFolders.h"
#include "l10n/Localisation.h"
#include "text/TextHelpers.h"

#include <utility>

namespace
{
using Line = OutboxIndexLine;

const QString StyleAndHead = QStringLiteral("<style type=\"text/css\"><!--") + PageTable::LinkStyles + QStringLiteral(
    "--></style>"
    "<table><tr><td><b>File name</b></td><td><b>Address</b></td><td><b>Destination</b></td>"
    "<td><b>LES</b></td><td><b>Language</b></td><td><b>Date</b></td><td><b>Size</b></td><td><b>Ref.no.</b></td><td><b>Status</b></td></th></tr>\r\n");

using PageTable::DataCell;
}

int OutboxPages::SortField(int sortColumn)
{
    switch (sortColumn) {
    case 1: return Line::ToNamesField;
    case 2: return Line::DestinationField;
    case 3: return Line::LesField;
    case 4: return Line::NetworkField;
    case 5: return Line::DateField;
    case 6: return Line::SizeField;
    case 7: return Line::RefNoField;
    case 8: return Line::StatusField;
    default: return Line::FileNameField;
    }
}

// The file names pick the rows before any line is split into its cells: a long sent-items
// index costs one pass over its names, and only the rows the page shows are made. The names
// are sorted as the whole rows would be, so the rows kept and their order are the same.
SortableTable OutboxPages::LoadNewestRows(int count) const
{
    OutboxIndex index(OutboxIndex::PathIn(m_folders.OutboxDir), m_texts.TextCodePage());
    index.Load();
    const QStringList &lines = index.Lines();
    enum { NameCell, LineCell };
    SortableTable names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line cut short (a crash while it was written, a hand edit) is passed over, so the
        // page still shows every whole line.
        const StoredOutboxLine line(lines[i]);
        if (line.FieldCount() >= Line::FieldCount)
            names.append({line.Field(Line::FileNameField).toString(), QString::number(i)});
    }
    PageTable::KeepNewest(names, NameCell, count, NameCell, false);
    SortableTable table;
    table.reserve(names.size());
    for (const QStringList &name : std::as_const(names)) {
        const StoredOutboxLine line(lines[name[LineCell].toLongLong()]);
        QStringList cells;
        cells.reserve(Line::FieldCount);
        for (int field = 0; field < Line::FieldCount; ++field)
            cells.append(line.Field(field).toString());
        table.append(cells);
    }
    return table;
}

QString OutboxPages::LoadIndexHTML(int count, int sortColumn, bool descending)
{
    const QString key = QStringLiteral("%1 %2 %3").arg(count).arg(sortColumn).arg(descending);
    return m_tables.Table(OutboxIndex::PathIn(m_folders.OutboxDir), key, [&] {
        SortableTable table = LoadNewestRows(count);
        // The newest, as in the inbox: a short list shows the latest transmissions.
        PageTable::KeepNewest(table, Line::FileNameField, count, SortField(sortColumn), !descending);
        return BuildIndexTable(table);
    });
}

QString OutboxPages::BuildIndexTable(const SortableTable &table)
{
    QString page = StyleAndHead;
    for (qsizetype row = 0; row < table.size(); ++row) {
        const QStringList &cells = table[row];
        page += QStringLiteral("<tr ") + (row % 2 == 0 ? QStringLiteral("bgcolor=\"#EEEEEE\"") : QString()) + QLatin1Char('>');
        page += PageTable::MessageLinkCell(QStringLiteral("REQUESTTXMSG"), cells[Line::FileNameField]);
        for (const int field : {int(Line::ToNamesField), int(Line::DestinationField), int(Line::LesField), int(Line::NetworkField)})
            page += DataCell(cells[field]);
        page += DataCell(cells[Line::DateField] + QLatin1Char(' ') + cells[Line::TimeField]);
        page += DataCell(cells[Line::SizeField]) + DataCell(cells[Line::RefNoField]);
        page += DataCell(cells[Line::StatusField]) + QStringLiteral("</tr>") + TextHelpers::CrLf;
    }
    return page + QStringLiteral("</table>");
}

QString OutboxPages::GetOutBoxMessage(QString &fileName) const
{
    const QString name = fileName;
    return StoredMessagePage::Page(m_folders.OutboxDir, name, ListsMessage(name), m_texts, fileName);
}

bool OutboxPages::ListsMessage(const QString &name) const
{
    if (!StoredMessagePage::IsMessageName(name, QStringLiteral("out")))
        return false;
    OutboxIndex index(OutboxIndex::PathIn(m_folders.OutboxDir), m_texts.TextCodePage());
    index.Load();
    return index.Lists(name);
}
