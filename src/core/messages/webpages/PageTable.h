#pragma once

#include "text/SortArray.h"

#include <QString>

// The rows of a store's index that a web page lists.
namespace PageTable
{
// Keeps the newest count rows, by the dated file names in nameColumn, and sorts them on
// sortColumn.
void KeepNewest(SortableTable &table, int nameColumn, int count, int sortColumn, bool ascending);

// Whether some row of table holds name in column.
bool Lists(const SortableTable &table, int column, const QString &name);

// A cell as it goes into the page: an index field comes from a satellite sender or from a
// name the user typed, so "<", ">", "&" and quotes are shown, never read as markup.
QString Cell(const QString &text);
// The cell of a list that opens a stored message: a link to command with the file name as
// its "ID", the name shown; the address is quoted, and the characters that would end it or
// change the query ("&", "#", "%", "+", blanks, quotes) cannot leave it.
QString MessageLinkCell(const QString &command, const QString &fileName);
// The cell as a column of a list: "<td>", the cell, "</td>".
QString DataCell(const QString &text);

// The style of the links that open the messages, which every list starts with.
inline const QString LinkStyles = QStringLiteral(
    "A:link { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:visited { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:active { COLOR: black; TEXT-DECORATION: none }"
    "A:hover { COLOR: blue; TEXT-DECORATION: none; font-weight: none }");
}
