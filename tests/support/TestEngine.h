#pragma once

#include "CommandEngine.h"

#include "files/DataFolders.h"
#include "logs/CommLog.h"
#include "logs/cErrorLog.h"
#include "logs/cInfoLog.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "system/StatusText.h"

#include "support/TestSettings.h"

#include <QHostAddress>

// The link to the transceiver over the foundation of a data folder, without the subsystems
// and without the program's reply routes: for a part of the link that a test drives by its
// own calls. The clock is set by the test.
struct TestEngine
{
    explicit TestEngine(const QString &dataPath)
        : stored(dataPath), errorLog(dataPath, clock, stored.texts), infoLog(dataPath, stored.texts, stored.messages, errorLog),
          commLog(dataPath), status(clock),
          engine({.settings = stored.table,
                  .user = stored.user,
                  .configuration = configuration,
                  .texts = stored.texts,
                  .messages = stored.messages,
                  .errorLog = errorLog,
                  .infoLog = infoLog,
                  .commLog = commLog,
                  .status = status,
                  .clock = clock,
                  .folders = folders})
    {
        // A new settings file selects the network link; its discovery must not leave the machine.
        engine.Slp().SetTarget(QHostAddress::LocalHost, SlpClient::Port);
    }

    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(8, 0))};
    TestSettings stored;
    CConfiguration configuration;
    cErrorLog errorLog;
    cInfoLog infoLog;
    CommLog commLog;
    StatusText status;
    DataFolders folders;
    CommandEngine engine;
};
