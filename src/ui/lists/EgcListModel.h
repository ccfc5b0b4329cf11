#pragma once

#include "ListModel.h"

struct EgcEntry;

// The EGC list: one row per stored broadcast, ten columns.
class EgcListModel final : public ListModel
{
public:
    explicit EgcListModel(const Localisation &texts, QObject *parent = nullptr);

    static ListRow RowOf(const EgcEntry &entry);

    QStringList TypicalValues(int column) const override;
    // The service, presentation and priority names.
    QList<int> LongColumns() const override { return {3, 5, 4}; }

protected:
    // The service, priority and presentation.
    bool IsNameColumn(int column) const override { return column >= 3 && column <= 5; }
};
