#include "EgcList.h"

#include "EgcDeletionMarks.h"
#include "EgcIndexLine.h"

EgcList LoadEgcList(const QString &egcDir)
{
    EgcList list = ListIndex<EgcEntry>(egcDir, EgcIndexLine::Shape(), [](QStringView line) { return EgcEntry::Parse(line); });
    // A broadcast whose deletion waits for the index to be written is gone already.
    const QSet<QString> gone = EgcDeletionMarks::Pending(egcDir);
    if (!gone.isEmpty())
        list.entries.removeIf([&gone](const EgcEntry &entry) { return gone.contains(entry.DiskFile.toLower()); });
    return list;
}
