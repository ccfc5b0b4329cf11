/*
 * Keeps one table whose index is the row number shared by the window lists, the recognition of
 * reported words and the letters, so the order of the rows is part of the contract.
 */
#include "LandMobileNatureCodes.h"

#include "l10n/Localisation.h"

namespace LandMobileNatureCodes
{
const std::array<Row, Count> &Rows()
{
    static const std::array<Row, Count> rows{{
        {2859, "Unspecified", 'U', {"Unspecified", "Unspecified"}},
        {2860, "Ambulance", 'E', {"Ambulance", "Explosion"}},
        {2861, "Fire", 'F', {"Fire", "Flooding"}},
        {2862, "Police", 'C', {"Police", "Collision"}},
        {2863, "Hijack", 'G', {"Hijack", "Grounding"}},
        {2864, "Under attack/threat of attack", 'L', {"attack", "Listing"}},
        {2865, "Dangerous cargo leak/spill", 'S', {"Danger", "Sinking"}},
        {2866, "Accident", 'D', {"Accident", "Disabled and adrift"}},
        {2867, "Vehicle breakdown", 'A', {"Vehicle breakdown", "Abandoning ship"}},
        {2868, "Severe weather", 'R', {"Severe weather", "Require assistance"}},
    }};
    return rows;
}

QStringList Texts(const Localisation &texts)
{
    QStringList list;
    for (const Row &row : Rows())
        list.append(texts.LoadResString(row.stringId));
    return list;
}

std::optional<int> RowOfReportedNature(const QString &nature)
{
    std::optional<int> found;
    // There is no early exit: a text holding both "Fire" and "attack" matches rows 2 and 5 and
    // gives 5. Without a match the result stays empty.
    for (int i = 0; i < Count; ++i) {
        for (const char *word : Rows()[i].words) {
            if (nature.contains(QLatin1String(word)))
                found = i;
        }
    }
    return found;
}

QChar Letter(int row)
{
    // at() throws std::out_of_range for a row outside 0 to 9.
    return QLatin1Char(Rows().at(row).letter);
}
}
