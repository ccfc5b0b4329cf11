#pragma once

#include <QString>

class UserSettings;

// The six free texts that describe the vessel, kept per user in the section "Settings".
struct VesselDescription
{
    QString VesselName;
    QString VesselType;
    QString VesselFlag;
    QString VesselDestination;
    QString VesselCargo;
    QString VesselComment;

    bool operator==(const VesselDescription &) const = default;
};

namespace VesselData
{
VesselDescription Load(const UserSettings &settings);
// Stores every text unchanged, an empty one as the empty text.
void Save(UserSettings &settings, const VesselDescription &vessel);
}
