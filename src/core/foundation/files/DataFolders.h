#pragma once

#include <QString>

// The folders the stores live in, named by the settings file and held for the whole run.
// The start-up check may replace one by its fallback under the data folder.
struct DataFolders
{
    // The sent-items index in OutboxDir: the spelling it gets when it is created; one under
    // any other letter case is the same file.
    static inline const QString OutboxIndexName = QStringLiteral("OUT.IDX");
    // The inbox index in InboxDir and the EGC index in EgcDir, by the same rule.
    static inline const QString InboxIndexName = QStringLiteral("IN.IDX");
    static inline const QString EgcIndexName = QStringLiteral("egc.idx");

    QString AddressBookDir;
    QString DraftsDir;
    QString EgcDir;
    QString InboxDir;
    QString OutboxDir;
    QString SavedFilesDir;
    QString WorkingDir;
};
