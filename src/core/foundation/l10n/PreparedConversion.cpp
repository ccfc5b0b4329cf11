#include "PreparedConversion.h"

#include "system/FileWorkThreads.h"

#include <QtConcurrent/QtConcurrentMap>
#include <mutex>
#include <numeric>

namespace PreparedConversion
{
using namespace StoredTextConversion;

// The files are read several at a time: they are many and small, and each waits on the system
// more than on the processor.
Preparation Prepare(const QList<TextFile> &files, CodePage from, CodePage to, const Progress &progress, const std::atomic<bool> &cancel)
{
    QList<FileCheck> checks(files.size());
    QList<qsizetype> order(files.size());
    std::iota(order.begin(), order.end(), 0);
    std::mutex telling;
    qsizetype done = 0;
    QtConcurrent::blockingMap(&FileWorkThreads(), order, [&](qsizetype i) {
        if (cancel)
            return;
        checks[i] = CheckFile(files[i], from, to);
        if (progress) {
            const std::lock_guard lock(telling);
            progress(++done, files.size());
        }
    });

    Preparation preparation;
    preparation.files = files;
    preparation.cancelled = cancel;
    for (qsizetype i = 0; i < files.size() && !preparation.cancelled; ++i) {
        FileCheck &check = checks[i];
        if (check.error && !preparation.error)
            preparation.error = check.error;
        preparation.missing.append(check.missing);
        preparation.checks.insert(files[i].path, std::move(check));
    }
    // A refusal keeps no new bytes: the files are not written.
    if (preparation.Refused())
        for (FileCheck &check : preparation.checks) {
            check.oldBytes.clear();
            check.newBytes.clear();
        }
    return preparation;
}
}
