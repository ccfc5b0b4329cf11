#pragma once

#include "les_isp/DefaultIspChoice.h"
#include "les_isp/DefaultLesChoice.h"
#include "les_isp/LesListEditor.h"
#include "les_isp/LesLists.h"
#include "les_isp/ProviderEditor.h"
#include "sending/CcBccFields.h"
#include "sending/SendingProviders.h"
#include "session/CSession.h"

#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"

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
