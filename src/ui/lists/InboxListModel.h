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

    static constexpr int PriorityColumn = 3;

    QStringList TypicalValues(int column) const override;
    // Red for an urgent or distress priority as the row shows it, whatever the stored text:
    // " 2" and "02" read as urgent too, though the row itself stays black.
    bool SelectedTextRed(int row) const override { return ShowsUrgentOrDistress(row, PriorityColumn); }

protected:
    // The priority and presentation.
    bool IsNameColumn(int column) const override { return column == 3 || column == 4; }
};
