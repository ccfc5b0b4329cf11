#pragma once

#include "core/link/engine/EngineOnSim.h"

#include <QStringList>

// The program's core on the simulated transceiver, settled after start-up, its command log
// emptied, ready for the position-reporting and network-identity roads.
struct ReportingOnSim : EngineOnSim
{
    ReportingOnSim()
    {
        handlers.StopWatching();
        settled = Settle();
        sim.ClearCommandLog();
    }

    WaitWindows &Waits() { return Engine().Waits(); }
    // The user messages waiting, oldest first, but for the notices the first identity of a
    // unit brings.
    QStringList Queued()
    {
        QStringList texts;
        for (QString text; !(text = t.root->ErrorQueue().Dequeue()).isEmpty();)
            if (!text.startsWith(QStringLiteral("When using Brevanto")) &&
                !text.contains(QStringLiteral("not supported by")))
                texts.append(text);
        return texts;
    }

    bool settled = false;
};
