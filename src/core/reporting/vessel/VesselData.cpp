/*
 * Moves the vessel's description between its struct and the user settings. Load and Save both walk
 * one table that pairs a settings key with a member, so they cannot disagree about which text
 * belongs to which key.
 */
#include "VesselData.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"

namespace
{
// A text added to VesselDescription is kept only once it has a row in the table below; renaming a
// key there loses the text stored under the old one.
const QString Section = QStringLiteral("Settings");

// Each key with its member, in the order the texts are stored.
const std::pair<const char *, QString VesselDescription::*> Keys[] = {
    {"VesselName", &VesselDescription::VesselName},
    {"VesselComment", &VesselDescription::VesselComment},
    {"VesselType", &VesselDescription::VesselType},
    {"VesselFlag", &VesselDescription::VesselFlag},
    {"VesselDestination", &VesselDescription::VesselDestination},
    {"VesselCargo", &VesselDescription::VesselCargo},
};
}

VesselDescription VesselData::Load(const UserSettings &settings)
{
    VesselDescription vessel;
    for (const auto &[key, member] : Keys)
        vessel.*member = settings.ReadSetting(AppName, Section, QLatin1String(key), QString());
    return vessel;
}

void VesselData::Save(UserSettings &settings, const VesselDescription &vessel)
{
    for (const auto &[key, member] : Keys)
        settings.WriteSetting(AppName, Section, QLatin1String(key), vessel.*member);
}
