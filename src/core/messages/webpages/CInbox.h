#pragma once

#include "IndexTableCache.h"

#include "text/SortArray.h"

#include <QString>

class Localisation;
struct DataFolders;

// The inbox as pages of the local web server: the list of the stored messages and one
// message by its file name. It reads the index and the texts the inbox store writes and
// never changes them; a list is built again only when the index changed since it was last
// built.
class CInbox
{
public:
    CInbox(const DataFolders &folders, const Localisation &texts) : m_folders(folders), m_texts(texts) {}

    // The newest Items messages (by their file names in the folder) as an HTML table, sorted
    // on the column SortBy selects; only those not yet read when bUnreadOnly.
    QString LoadIndexHTML(int Items, int SortBy, bool SortOrderAscending, bool bUnreadOnly);

    // The message strFileName as a page. Only a message name the index lists is shown;
    // strFileName receives the full path the name gives.
    QString GetInBoxMessage(QString &strFileName) const;
    // Whether name is a bare received-message name that a line of the index carries.
    bool ListsMessage(const QString &name) const;

    // The column of the inbox table a sort selector names; the file name in the folder for
    // any selector not listed.
    static int SortColumn(int SortBy);

private:
    SortableTable LoadInboxTable(bool bUnreadOnly) const;
    static QString BuildIndexTable(const SortableTable &table);

    const DataFolders &m_folders;
    const Localisation &m_texts;
    IndexTableCache m_tables;
};
