#pragma once

#include "reporting/DefaultIspChoice.h"
#include "reporting/DefaultLesChoice.h"
#include "reporting/LesListEditor.h"
#include "reporting/LesLists.h"
#include "reporting/ProviderEditor.h"
#include "sending/CcBccFields.h"
#include "sending/SendingProviders.h"
#include "session/CSession.h"

#include "settings/CConfiguration.h"
#include "settings/IspList.h"

#include "support/TestSettings.h"

// The Land Earth Stations and the service providers of a data folder as the crew chooses and
// edits them, over the settings and the configuration they are kept in, without the rest of
// the program.
struct StationsAndProviders
{
    explicit StationsAndProviders(const QString &dataPath)
        : stored(dataPath), isps(dataPath, &stored.prompt, stored.messages, stored.texts),
          stationNames(dataPath, &stored.prompt, stored.texts)
    {
        configuration.SetDataPath(dataPath);
    }

    TestSettings stored;
    CConfiguration configuration;
    CSession session;
    CcBccFields recipientFields;
    IspList isps;
    SendingProviders providers{isps, configuration, stored.table};
    LesLists stations{configuration, &stored.prompt, stored.texts};
    LesListEditor stationNames;
    DefaultLesChoice defaultLes{stored.table, configuration};
    DefaultIspChoice defaultIsp{isps, providers, stored.table, configuration, session, recipientFields};
    ProviderEditor providerEdits{isps, providers, &stored.prompt, stored.texts, stored.messages};
};
