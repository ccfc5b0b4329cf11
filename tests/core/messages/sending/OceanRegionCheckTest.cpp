#include "sending/OceanRegionCheck.h"

#include "status/MobileStatusField.h"
#include "status/StatusReport.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"


#include <gtest/gtest.h>

// The send command waits for an ocean region: with no status shown yet, with no last ocean,
// or with the transceiver not connected it does not go on. Distress and link-test states are
// later checks and pass this one.
TEST(OceanRegionFound, NeedsAShownStatusAConnectedTransceiverAndAnOceanRegion)
{
    const int noStatusYet = -1;
    const int eastAtlantic = StatusReport::EastAtlantic;
    const struct
    {
        int status;
        quint8 lastOcean;
        bool found;
    } cases[] = {
        {noStatusYet, 1, false},
        {MobileStatusField::NotConnected, 1, false},
        {eastAtlantic, CConfiguration::NoOcean, false},
        {eastAtlantic, 0, true},
        {eastAtlantic, 3, true},
        {StatusReport::SendingDistress, 2, true},
    };
    const Localisation texts(Localisation::BuiltInTables());
    for (const auto &c : cases) {
        MobileStatusField field(texts);
        if (c.status != noStatusYet)
            field.SetMobileStatus(c.status);
        CConfiguration configuration;
        configuration.SetLastOcean(c.lastOcean);
        EXPECT_EQ(OceanRegionFound(field, configuration), c.found) << c.status << ' ' << int(c.lastOcean);
    }
}
