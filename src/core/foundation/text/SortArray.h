#pragma once

#include <QList>
#include <QStringList>

// The table behind a web page's list: one row per record, one text cell per field.
using SortableTable = QList<QStringList>;

// Sorts the rows in place by their texts in keyColumn (compared by character codes, case
// counts; a missing cell is an empty text). It sorts by passes over shrinking gaps, as the
// pages always have: rows with equal keys are never swapped with each other in one
// comparison, but their order may still change, and the pages show them in that order.
void SortArray(SortableTable &table, int keyColumn, bool ascending);
