#pragma once

#include "ListRow.h"

#include "logs/RuntimeError.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// The rows of a list read from an index file of a message folder.
struct IndexRows
{
    QList<ListRow> rows;
    QStringList skipped;   // lines that give no row, empty lines aside
    std::optional<RuntimeError> error;
    QString path;          // the index as found, or as created
};

// Reads the index fileName in folder (found under any letter case, created empty under that
// spelling when missing) and makes a row of each line that rowOf accepts.
IndexRows ReadIndexRows(const QString &folder, const QString &fileName,
                        const std::function<std::optional<ListRow>(QStringView line)> &rowOf);
