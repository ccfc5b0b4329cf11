/*
 * Swaps a fixed English name for its text in the current language through a table of string ids,
 * and hands any other text back as it came.
 */
#include "ShownNames.h"

#include "Localisation.h"

#include <QHash>

QString ShownNames::Shown(const QString &name, const Localisation &texts)
{
    // Built once, at the first call. The keys have to match the stored names exactly, case
    // included: "Safety" finds 4841, while "safety" is shown as it stands.
    static const QHash<QString, int> Ids{
        {QStringLiteral("Routine"), 4840},
        {QStringLiteral("Safety"), 4841},
        {QStringLiteral("Urgent"), 4842},
        {QStringLiteral("Distress"), 4843},
        {QStringLiteral("7 Bit IA5"), 4844},
        {QStringLiteral("5 Bit TELEX"), 4845},
        {QStringLiteral("8 Bit Data"), 4846},
        {QStringLiteral("Unknown"), 4847},
        {QStringLiteral("General Call"), 4848},
        {QStringLiteral("Group Call"), 4849},
        {QStringLiteral("NAV Warning"), 4850},
        {QStringLiteral("System Call"), 4851},
        {QStringLiteral("Coastal Warning/Forecast"), 4852},
        {QStringLiteral("Distress Alert Relay"), 4853},
        {QStringLiteral("EGC System"), 4854},
        {QStringLiteral("MET Warning"), 4855},
        {QStringLiteral("MET/NAV Warning/Forecast"), 4856},
        {QStringLiteral("ENID load/delete"), 4857},
        {QStringLiteral("SAR Coordination"), 4858},
        {QStringLiteral("Chart Correction"), 4859},
        {QStringLiteral("Info"), 4860},
        {QStringLiteral("Error"), 4861},
        {QStringLiteral("Brevanto Info"), 4862},
    };
    // A name not in the table gives 0, so 0 must not be used as a string id here.
    const int id = Ids.value(name);
    return id == 0 ? name : texts.LoadResString(id);
}
