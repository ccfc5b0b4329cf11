#pragma once

#include "ListModel.h"

struct InboxEntry;

// The inbox list: one row per received message, nine columns.
class InboxListModel final : public ListModel
{
public:
    static constexpr int DateColumn = 5;

    explicit InboxListModel(const Localisation &texts, QObject *parent = nullptr);

    static ListRow RowOf(const InboxEntry &entry);

    QStringList TypicalValues(int column) const override;

protected:
    // The priority and presentation.
    bool IsNameColumn(int column) const override { return column == 3 || column == 4; }
};
