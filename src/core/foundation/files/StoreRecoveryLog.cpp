/*
 * Turns the outcome of a folder's crash recovery into error log lines: the completed stores first,
 * then those taken back, then the failure, if there is one.
 */
#include "StoreRecoveryLog.h"

#include "logs/cErrorLog.h"
#include "logs/ErrorReport.h"

void LogStoreRecovery(cErrorLog &errorLog, const QString &folder, const IndexedFolder::Recovery &recovery)
{
    for (const QString &name : recovery.finished)
        errorLog.AddLine(QStringLiteral("%1 in %2: a store cut off by a crash was completed").arg(name, folder));
    for (const QString &name : recovery.undone)
        errorLog.AddLine(QStringLiteral("%1 in %2: a store cut off by a crash was taken back").arg(name, folder));
    // Names and an error can come together, so the failure adds a line and replaces none.
    if (recovery.error)
        errorLog.AddLine(ErrorReport::Plain(QStringLiteral("FinishInterruptedStore"), *recovery.error) + u' ' + folder);
}
