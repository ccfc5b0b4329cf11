#pragma once

#include "files/DataFolders.h"
#include "l10n/Localisation.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QDir>

// A data folder with an inbox and a sent-items folder, as the web pages read them.
struct PageFolder
{
    PageFolder()
    {
        folders.InboxDir = data.File(QStringLiteral("Inbox"));
        folders.OutboxDir = data.File(QStringLiteral("SentItems"));
        QDir().mkpath(folders.InboxDir);
        QDir().mkpath(folders.OutboxDir);
    }

    bool WriteInbox(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(folders.InboxDir + u'/' + name, bytes); }
    bool WriteOutbox(const QString &name, const QByteArray &bytes) const { return WriteFileBytes(folders.OutboxDir + u'/' + name, bytes); }

    TempDataFolder data;
    DataFolders folders;
    Localisation texts{Localisation::BuiltInTables()};
};
