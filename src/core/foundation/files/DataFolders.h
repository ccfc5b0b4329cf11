#pragma once

#include <QString>

// The folders the stores live in, named by the settings file and held for the whole run.
// The start-up check may replace one by its fallback under the data folder.
struct DataFolders
{
    // The sent-items index in OutboxDir: the spelling it gets when it is created; one under
    // any other letter case is the same file.
    static inline const QString OutboxIndexName = QStringLiteral("OUT.IDX");

    QString AddressBookDir;
    QString DraftsDir;
    QString EgcDir;
    QString InboxDir;
    QString OutboxDir;
    QString SavedFilesDir;
    QString WorkingDir;
};
