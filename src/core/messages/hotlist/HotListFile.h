#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The file "Hotlist.xml": the version element "2" and one "Item" per entry, in ranking
// order, with the entry's "MenuId" (a number, or an electronic form's file name),
// "ParentMenuId" and "Hits"; CR LF line ends, indented by blanks.
namespace HotListFile
{
// One entry as the file holds it: the texts of its three elements.
struct Entry
{
    QString menuId;
    QString parentMenuId;
    QString hits;
};

QByteArray Write(const QList<Entry> &entries);

// The entries of a file of version 2 or later, read element by element, so that a form's
// file name may hold blanks. An "Item" without "MenuId" or "ParentMenuId" is left out. None
// for a file that is not XML, has no "Version" element or one that is no whole number; an
// empty list for a file of version 1.
std::optional<QList<Entry>> Read(const QByteArray &bytes);
}
