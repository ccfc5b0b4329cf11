#pragma once

#include "MessageIndexFile.h"

#include "logs/RuntimeError.h"

#include <QList>
#include <QStringList>
#include <optional>

// A message index as a list shows it: one entry per line that reads as one, in file order.
template <typename Entry>
struct IndexListing
{
    QList<Entry> entries;
    QStringList skipped;   // lines that give no entry, empty lines aside
    std::optional<RuntimeError> error;
    QString path;          // the index as found, or as created
};

// Reads the index of shape in folder, a missing one created empty; parse gives the entry of a
// line, or nothing.
template <typename Entry, typename Parse>
IndexListing<Entry> ListIndex(const QString &folder, const MessageIndexFile::Shape &shape, Parse parse)
{
    IndexListing<Entry> listing;
    MessageIndexFile index(folder, shape);
    listing.path = index.Path();
    if ((listing.error = index.LoadOrCreate()))
        return listing;
    listing.entries.reserve(index.LineCount());
    for (const QString &line : index.Lines()) {
        if (std::optional<Entry> entry = parse(line))
            listing.entries.append(std::move(*entry));
        else if (!line.isEmpty())
            listing.skipped.append(line);
    }
    return listing;
}
