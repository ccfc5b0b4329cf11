/*
 * Turns hot list entries into XML bytes and back, treating each value as text and leaving its
 * meaning to the caller. Write builds the document by hand in a fixed layout. Read walks through
 * the elements, collects the values of one Item at a time and adds the entry at the Item's end.
 * Whether the file counts at all is decided last, from the parser's error state and the version.
 */
#include "HotListFile.h"

#include <QXmlStreamReader>

namespace HotListFile
{
namespace
{
constexpr int CurrentVersion = 2;

QByteArray Element(int indent, const char *name, const QString &text)
{
    // Escaping keeps a file name such as "A&B" from breaking the XML. The header written below
    // names no encoding, which in XML means UTF-8, the encoding used here.
    return QByteArray(indent, ' ') + '<' + name + '>' + text.toHtmlEscaped().toUtf8() + "</" + name + ">\r\n";
}
}

QByteArray Write(const QList<Entry> &entries)
{
    QByteArray bytes = "<?xml version='1.0'?>\r\n<HotList>\r\n";
    bytes += Element(4, "Version", QString::number(CurrentVersion));
    for (const Entry &entry : entries) {
        bytes += "    <Item>\r\n";
        bytes += Element(8, "MenuId", entry.menuId);
        bytes += Element(8, "ParentMenuId", entry.parentMenuId);
        bytes += Element(8, "Hits", entry.hits);
        bytes += "    </Item>\r\n";
    }
    bytes += "</HotList>\r\n";
    return bytes;
}

std::optional<QList<Entry>> Read(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // The optionals tell an element that is absent from one that is present but empty.
    std::optional<QString> version;
    QList<Entry> entries;
    std::optional<QString> menuId;
    std::optional<QString> parentMenuId;
    QString hits;
    bool inItem = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"Item") {
                inItem = true;
                // Values of the previous Item are cleared, so an incomplete Item cannot inherit
                // them.
                menuId.reset();
                parentMenuId.reset();
                hits.clear();
            } else if (name == u"Version" && !version) {
                // readElementText also consumes the closing tag, so the loop goes on after the
                // element. The first Version element counts.
                version = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (inItem && name == u"MenuId") {
                menuId = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (inItem && name == u"ParentMenuId") {
                parentMenuId = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (inItem && name == u"Hits") {
                hits = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        } else if (reader.isEndElement() && reader.name() == u"Item") {
            inItem = false;
            // An empty ParentMenuId is accepted, an empty MenuId is not; missing Hits leave an
            // empty text.
            if (menuId && parentMenuId && !menuId->isEmpty())
                entries.append({*menuId, *parentMenuId, hits});
        }
    }
    // An error at any point discards the entries already collected, so a truncated file gives none
    // instead of a partial list.
    if (reader.hasError() || !version)
        return std::nullopt;
    bool number = false;
    const int versionNumber = version->toInt(&number);
    if (!number)
        return std::nullopt;
    // An older version yields an empty list, not nullopt: the file is readable but its entries are
    // not used.
    if (versionNumber < CurrentVersion)
        return QList<Entry>{};
    return entries;
}
}
