#pragma once

#include "CommandEngine.h"
#include "PollTicks.h"
#include "RecordingRoutes.h"
#include "StartUp.h"

#include "support/TestRoot.h"
#include "transceiver_sim/TransceiverSim.h"

#include <QTest>

// The program's core started on a simulated transceiver behind a pseudo-terminal, the way
// a user with "[HOST Interface]" "COM" starts it. The serial port is named by a symbolic
// link that follows the simulator's device when a cut line comes back on another one.
// Time stands still unless a test moves the clock, so no reply ever times out by accident.
struct EngineOnSim
{
    static constexpr int TimeoutMs = PollTicks::TimeoutMs;

    explicit EngineOnSim(LineEnding ending = LineEnding::CrLf)
    {
        sim.SetLineEnding(ending);
        simStarted = sim.StartPty(data.File(QStringLiteral("ttySIM")));
        SettingsTable &settings = t.root->Settings();
        settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
        settings.SetIniValue(QStringLiteral("[HOST Interface]"), QStringLiteral("COM"), true);
        settings.SetIniValue(QStringLiteral("[COM port]"), data.File(QStringLiteral("ttySIM")), true);
        started = StartUp(*t.root).Run({}, nullptr) == StartUpOutcome::Started;
    }

    CommandEngine &Engine() { return t.root->Engine(); }

    // The poll loop ticked until the condition holds, or every command answered (PollTicks).
    bool TickUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return PollTicks{Engine(), *t.clock}.TickUntil(condition, advanceMs);
    }
    bool Settle(int advanceMs = 0) { return PollTicks{Engine(), *t.clock}.Settle(advanceMs); }
    bool PollStatusUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return PollTicks{Engine(), *t.clock}.PollStatusUntil(condition, advanceMs);
    }

    // The lines the simulator received, as text with their exact endings.
    QList<ReceivedLine> Received() const { return sim.CommandLog(); }
    // The same lines as text alone.
    QList<QByteArray> ReceivedTexts() const
    {
        QList<QByteArray> texts;
        for (const ReceivedLine &line : sim.CommandLog())
            texts.append(line.text);
        return texts;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    TransceiverSim sim;
    RecordingRoutes handlers{Engine().Router()};
    bool simStarted = false;
    bool started = false;
};
