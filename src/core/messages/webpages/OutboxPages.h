#pragma once

#include "IndexTableCache.h"

#include "text/SortArray.h"

#include <QString>

class Localisation;
struct DataFolders;

// The sent items as pages of the local web server: the list of the transmissions and one
// sent message by its file name. It reads the index and the message files and never changes
// them; a list is built again only when the index changed since it was last built.
class OutboxPages
{
public:
    OutboxPages(const DataFolders &folders, const Localisation &texts) : m_folders(folders), m_texts(texts) {}

    // The newest count transmissions (by their message file names) as an HTML table, sorted
    // on the column sortColumn selects.
    QString LoadIndexHTML(int count, int sortColumn, bool descending);

    // The sent message fileName as a page. Only a message name the index lists is shown;
    // fileName receives the full path the name gives.
    QString GetOutBoxMessage(QString &fileName) const;
    // Whether name is a bare sent-message name that a line of the index carries.
    bool ListsMessage(const QString &name) const;

    // The field of an index line a sort selector names; the file name for any selector not
    // listed.
    static int SortField(int sortColumn);

private:
    // The newest count whole lines of the index by their file names, newest first, each split
    // into its cells.
    SortableTable LoadNewestRows(int count) const;
    static QString BuildIndexTable(const SortableTable &table);

    const DataFolders &m_folders;
    const Localisation &m_texts;
    IndexTableCache m_tables;
};
