/*
 * Builds the HTML list of the inbox and the page of a single message. LoadIndexHTML asks m_tables
 * for the list and passes it a builder, which loads the index, has PageTable cut and order the
 * rows, and writes them out as a table. GetInBoxMessage hands the name to StoredMessagePage
 * together with whether the index lists it. Both go through LoadInboxTable for the index.
 */
#include "CInbox.h"

#include "PageTable.h"
#include "StoredMessagePage.h"

#include "inbox/InboxIndexLine.h"

#include "files/DataFolders.h"
#include "files/MessageIndexFile.h"
#include "text/TextHelpers.h"

namespace
{
using Line = InboxIndexLine;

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

// Any number outside 1 to 7, 0 included, sorts by the disk file name.
int CInbox::SortColumn(int SortBy)
{
    switch (SortBy) {
    case 1: return Line::TransceiverFilePart;
    case 2: return Line::LesPart;
    case 3: return Line::PresentationPart;
    case 4: return Line::DatePart;
    case 5: return Line::SizePart;
    case 6: return Line::ReferencePart;
    case 7: return Line::RoutingPart;
    default: return Line::DiskFilePart;
    }
}

SortableTable CInbox::LoadInboxTable(bool bUnreadOnly) const
{
    // An index that cannot be read shows as one without messages.
    MessageIndexFile index(m_folders.InboxDir, Line::Shape());
    index.Load();
    SortableTable table = index.WholeLines();
    if (bUnreadOnly)
        table.removeIf([](const QStringList &fields) { return fields[Line::ReadMarkPart] != MessageIndexFile::UnreadMark; });
    return table;
}

QString CInbox::LoadIndexHTML(int Items, int SortBy, bool SortOrderAscending, bool bUnreadOnly)
{
    // The key holds all four arguments that shape the list, so requests that differ in one of them
    // get different keys, as "50 2 1 0" and "50 2 0 0" do. A new argument that changes the rows
    // has to be added here too.
    const QString key = QStringLiteral("%1 %2 %3 %4").arg(Items).arg(SortBy).arg(SortOrderAscending).arg(bUnreadOnly);
    return m_tables.Table(MessageIndexFile::PathIn(m_folders.InboxDir, Line::Shape()), key, [&] {
        SortableTable table = LoadInboxTable(bUnreadOnly);
        PageTable::KeepNewest(table, Line::DiskFilePart, Items, SortColumn(SortBy), SortOrderAscending);
        return BuildIndexTable(table);
    });
}

QString CInbox::BuildIndexTable(const SortableTable &table)
{
    QString page = StyleBlock + TableHead;
    for (qsizetype row = 0; row < table.size(); ++row) {
        const QStringList &cells = table[row];
        // Rows 0, 2, 4 and so on get the grey background. MouseText ends with the bracket that
        // closes the row's opening tag, so it has to come last.
        page += QStringLiteral("<tr ") + (row % 2 == 0 ? QStringLiteral("bgcolor=\"#EEEEEE\"") : QString()) + MouseText;
        page += PageTable::MessageLinkCell(QStringLiteral("REQUESTRXMSG"), cells[Line::DiskFilePart]);
        page += DataCell(cells[Line::TransceiverFilePart]) + DataCell(cells[Line::LesPart]);
        // Headed "Language" as the pages always were, the column shows the priority.
        page += DataCell(cells[Line::PriorityPart]);
        page += DataCell(Line::DateTimeOf(cells));
        page += DataCell(cells[Line::SizePart]) + DataCell(cells[Line::ReferencePart]);
        page += DataCell(cells[Line::RoutingPart]) + QStringLiteral("</tr>") + TextHelpers::CrLf;
    }
    return page + QStringLiteral("</table>");
}

QString CInbox::GetInBoxMessage(QString &strFileName) const
{
    // Copied first, because strFileName is also passed to Page as its last argument and may change
    // there, while the name asked for must not.
    const QString name = strFileName;
    return StoredMessagePage::Page(m_folders.InboxDir, name, ListsMessage(name), m_texts, strFileName);
}

// The form of the name is checked first, so the index is not read for a name that fails it.
// Messages already read count as listed too, hence false.
bool CInbox::ListsMessage(const QString &name) const
{
    return StoredMessagePage::IsMessageName(name, Line::Extension) &&
           PageTable::Lists(LoadInboxTable(false), Line::DiskFilePart, name);
}
