#pragma once

#include "egcreceiver/EgcReceiverSetup.h"

#include "support/TestEngine.h"

// The EGC receiver set-up over the link alone, with no transceiver on it.
struct EgcSetupWithoutTransceiver
{
    TempDataFolder data;
    TestEngine e{data.Path()};
    EgcReceiverSetup setup{{.user = e.stored.user, .configuration = e.configuration, .texts = e.stored.texts},
                           e.engine.Session(),
                           e.engine.Queue(),
                           e.engine.Format(),
                           e.engine.Waits()};
};
