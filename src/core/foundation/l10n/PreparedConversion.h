#pragma once

#include "StoredTextConversion.h"

#include <QHash>
#include <QList>
#include <atomic>
#include <functional>
#include <optional>

// The long part of a change of code page, which writes nothing: each file is read and
// checked, and its bytes in the new code page made. It runs away from the windows' thread
// while the program goes on, and may write the files meanwhile: the stamp of what was read
// tells the change which ones to read again before it writes them.
namespace PreparedConversion
{
struct Preparation
{
    QList<StoredTextConversion::TextFile> files;
    QHash<QString, StoredTextConversion::FileCheck> checks;   // by path
    QList<StoredTextConversion::Missing> missing;
    std::optional<StoredTextConversion::FileError> error;
    bool cancelled = false;

    bool Refused() const { return !missing.isEmpty(); }
    bool Ready() const { return !Refused() && !error && !cancelled; }
};

using Progress = std::function<void(qsizetype done, qsizetype total)>;

// Every file is read, even once a letter turns up that the new code page cannot hold, so the
// crew learns of every such letter at once.
Preparation Prepare(const QList<StoredTextConversion::TextFile> &files, CodePage from, CodePage to, const Progress &progress,
                    const std::atomic<bool> &cancel);
}
