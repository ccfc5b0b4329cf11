#pragma once

#include "ListModel.h"

struct InfoLogEntry;

// The info-log list: one row per line of "InfoLog.txt", four columns (date, type, number,
// text). Reports that concern distress traffic are bold and red. The Number column sorts by
// value.
class InfoLogListModel final : public ListModel
{
public:
    static constexpr int DateColumn = 0;
    static constexpr int TypeColumn = 1;
    static constexpr int NumberColumn = 2;
    static constexpr int TextColumn = 3;

    explicit InfoLogListModel(const Localisation &texts, QObject *parent = nullptr);

    // The row of one entry, as read from the log or as it arrives.
    static ListRow RowOf(const InfoLogEntry &entry);

    QStringList TypicalValues(int column) const override;

protected:
    bool IsNumberColumn(int column) const override;
    // The entry type.
    bool IsNameColumn(int column) const override { return column == TypeColumn; }
};
