#pragma once

#include "ListModel.h"

struct EgcEntry;

// The EGC list: one row per stored broadcast, ten columns.
class EgcListModel final : public ListModel
{
public:
    explicit EgcListModel(const Localisation &texts, QObject *parent = nullptr);

    static ListRow RowOf(const EgcEntry &entry);

    static constexpr int PriorityColumn = 4;

    QStringList TypicalValues(int column) const override;
    // Red for an urgent or distress priority as the row shows it, whatever the stored text:
    // " 2" and "02" read as urgent too, though the row itself stays black.
    bool SelectedTextRed(int row) const override { return ShowsUrgentOrDistress(row, PriorityColumn); }
    // The service, presentation and priority names.
    QList<int> LongColumns() const override { return {3, 5, 4}; }

protected:
    // The service, priority and presentation.
    bool IsNameColumn(int column) const override { return column >= 3 && column <= 5; }
};
