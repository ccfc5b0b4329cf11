#include "CInbox.h"

#include "PageTable.h"
#include "StoredMessagePage.h"

#include "inbox/InboxStore.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "text/TextHelpers.h"

namespace
{
// The parts of an index line cut at every ":"; the time of day holds one of them.
enum Column
{
    TransceiverFileColumn = 0,
    LesColumn = 1,
    PriorityColumn = 2,
    PresentationColumn = 3,
    DateColumn = 4,
    MinuteColumn = 5,
    SizeColumn = 6,
    ReferenceColumn = 7,
    RoutingColumn = 8,
    ReadMarkColumn = 9,
    DiskFileColumn = 10,
    ColumnCount = 11
};

const QString Unread = QStringLiteral("No");

const QString StyleBlock = QStringLiteral("<style type=\"text/css\"><!--") + PageTable::LinkStyles + QStringLiteral(
    "tr { foreground-color: #DDDDDD}"
    ".initial { foreground-color: #DDDDDD; color:#000000 }"
    ".normal { foreground-color: #CCCCCC }"
    ".highlight { foreground-color: #8888FF }"
    "--></style>");

const QString TableHead = QStringLiteral(
    "<table><tr><td><b>File name</b></td><td><b>Modem file name</b></td><td><b>LES</b></td>"
    "<td><b>Language</b></td><td><b>Date</b></td><td><b>Size</b></td><td><b>Ref.no.</b></td><td><b>Routing</b></td></th></tr>\r\n");

const QString MouseText = QStringLiteral(" onMouseOver=\"this.className='highlight'\" onMouseOut=\"this.className='normal'\">");

using PageTable::DataCell;
}

int CInbox::SortColumn(int SortBy)
{
    switch (SortBy) {
    case 1: return TransceiverFileColumn;
    case 2: return LesColumn;
    case 3: return PresentationColumn;
    case 4: return DateColumn;
    case 5: return SizeColumn;
    case 6: return ReferenceColumn;
    case 7: return RoutingColumn;
    default: return DiskFileColumn;
    }
}

QString CInbox::IndexPath() const
{
    return FileLookup::ResolveIgnoringCase(m_folders.InboxDir, InboxStore::IndexFileName);
}

SortableTable CInbox::LoadInboxTable(bool bUnreadOnly) const
{
    return PageTable::Read(IndexPath(), QLatin1Char(':'), ColumnCount, [&](const QStringList &fields) {
        return !bUnreadOnly || fields[ReadMarkColumn] == Unread;
    });
}

QString CInbox::LoadIndexHTML(int Items, int SortBy, bool SortOrderAscending, bool bUnreadOnly) const
{
    SortableTable table = LoadInboxTable(bUnreadOnly);
    PageTable::KeepNewest(table, DiskFileColumn, Items, SortColumn(SortBy), SortOrderAscending);
    return BuildIndexTable(table);
}

QString CInbox::BuildIndexTable(const SortableTable &table)
{
    QString page = StyleBlock + TableHead;
    for (qsizetype row = 0; row < table.size(); ++row) {
        const QStringList &cells = table[row];
        const QString diskFile = PageTable::Cell(cells[DiskFileColumn]);
        page += QStringLiteral("<tr ") + (row % 2 == 0 ? QStringLiteral("bgcolor=#EEEEEE") : QString()) + MouseText;
        page += QStringLiteral("<td><a href=REQUESTRXMSG?ID=") + diskFile + QLatin1Char('>') + diskFile + QStringLiteral("</a></td>");
        page += DataCell(cells[TransceiverFileColumn]) + DataCell(cells[LesColumn]);
        // Headed "Language" as the pages always were, the column shows the priority.
        page += DataCell(cells[PriorityColumn]);
        page += DataCell(cells[DateColumn] + QLatin1Char(':') + cells[MinuteColumn]);
        page += DataCell(cells[SizeColumn]) + DataCell(cells[ReferenceColumn]);
        page += DataCell(cells[RoutingColumn]) + QStringLiteral("</tr>") + TextHelpers::CrLf;
    }
    return page + QStringLiteral("</table>");
}

QString CInbox::GetInBoxMessage(QString &strFileName) const
{
    const QString name = strFileName;
    return StoredMessagePage::Page(m_folders.InboxDir, name, ListsMessage(name), m_texts, strFileName);
}

bool CInbox::ListsMessage(const QString &name) const
{
    return StoredMessagePage::IsMessageName(name, QStringLiteral("in")) &&
           PageTable::Lists(LoadInboxTable(false), DiskFileColumn, name);
}
