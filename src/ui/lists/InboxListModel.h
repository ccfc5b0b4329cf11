#pragma once

#include "IndexRows.h"
#include "ListModel.h"

struct InboxListRow;

// The inbox list: one row per line of the inbox index "IN.IDX", nine columns.
class InboxListModel final : public ListModel
{
public:
    static inline const QString IndexFileName = QStringLiteral("IN.IDX");
    static constexpr int DateColumn = 5;

    explicit InboxListModel(const Localisation &texts, QObject *parent = nullptr);

    // The row of one index line; nothing when its priority or presentation is no 16-bit
    // number (an empty line, a broken one).
    static std::optional<ListRow> RowOf(QStringView line);
    // The row of a message just stored: unread.
    static ListRow RowOf(const InboxListRow &stored);
    static IndexRows Read(const QString &inboxDir);
};
