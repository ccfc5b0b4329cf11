/*
 * Combines the status label's text and number with the last ocean region; an empty text refuses
 * whatever the number says.
 */
#include "OceanRegionCheck.h"

#include "status/MobileStatusField.h"

#include "settings/CConfiguration.h"

bool OceanRegionFound(const MobileStatusField &mobileStatus, const CConfiguration &configuration)
{
    return !mobileStatus.Text().isEmpty() && configuration.LastOcean() != CConfiguration::NoOcean
        && mobileStatus.Status() != MobileStatusField::NotConnected;
}
