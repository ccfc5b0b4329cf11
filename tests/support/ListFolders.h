#pragma once

#include "files/DataFolders.h"
#include "support/TempDataFolder.h"

#include <QDir>

// The inbox, sent-items and EGC folders made in a test's data folder and named in the root's
// folders, where the lists read their index files.
inline void MakeListFolders(DataFolders &folders, const TempDataFolder &data)
{
    folders.InboxDir = data.File(QStringLiteral("Inbox"));
    folders.OutboxDir = data.File(QStringLiteral("Sent items"));
    folders.EgcDir = data.File(QStringLiteral("EGC"));
    for (const QString &folder : {folders.InboxDir, folders.OutboxDir, folders.EgcDir})
        QDir().mkpath(folder);
}
