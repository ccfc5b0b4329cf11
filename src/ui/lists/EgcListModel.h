#pragma once

#include "IndexRows.h"
#include "ListModel.h"

struct EgcListRow;

// The EGC list: one row per line of the EGC index "EGC.IDX", ten columns.
class EgcListModel final : public ListModel
{
public:
    static inline const QString IndexFileName = QStringLiteral("EGC.IDX");

    explicit EgcListModel(const Localisation &texts, QObject *parent = nullptr);

    // The row of one index line; nothing for a line of fewer than 12 parts.
    static std::optional<ListRow> RowOf(QStringView line);
    // The row of a broadcast just stored: unread.
    static ListRow RowOf(const EgcListRow &stored);
    static IndexRows Read(const QString &egcDir);
};
