#pragma once

#include "text/SortArray.h"

#include <QChar>
#include <QString>
#include <functional>

// The rows of a store's index that a web page lists.
namespace PageTable
{
// One row of the first columnCount fields per line of the index at indexPath that splits at
// separator into at least that many fields and that keep accepts. A line cut short (a crash
// while it was written, a hand edit) is passed over, so the page still shows every whole
// line. A missing index reads as one without lines.
SortableTable Read(const QString &indexPath, QChar separator, int columnCount,
                   const std::function<bool(const QStringList &fields)> &keep = {});

// Keeps the newest count rows, by the dated file names in nameColumn, and sorts them on
// sortColumn.
void KeepNewest(SortableTable &table, int nameColumn, int count, int sortColumn, bool ascending);

// Whether some row of table holds name in column.
bool Lists(const SortableTable &table, int column, const QString &name);

// A cell as it goes into the page: an index field comes from a satellite sender or from a
// name the user typed, so "<", ">", "&" and quotes are shown, never read as markup.
QString Cell(const QString &text);
// The cell as a column of a list: "<td>", the cell, "</td>".
QString DataCell(const QString &text);

// The style of the links that open the messages, which every list starts with.
inline const QString LinkStyles = QStringLiteral(
    "A:link { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:visited { COLOR: black; TEXT-DECORATION: none; font-weight: normal }"
    "A:active { COLOR: black; TEXT-DECORATION: none }"
    "A:hover { COLOR: blue; TEXT-DECORATION: none; font-weight: none }");
}
