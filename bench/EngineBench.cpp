// How long the engine takes for one command round trip against the simulated transceiver,
// and how much processor time the idle engine takes per simulated minute.
#include "core/link/engine/EngineOnSim.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace
{
constexpr int PollIntervalMs = 60;
constexpr int TicksPerMinute = 60000 / PollIntervalMs;
constexpr int EventTicksPerMinute = 60000 / 100;

// The engine connected to the simulator, or the benchmark skipped.
bool Connected(EngineOnSim &rig, benchmark::State &state)
{
    if (rig.simStarted && rig.started && rig.Settle())
        return true;
    state.SkipWithError("the simulator did not start");
    return false;
}

// One command written, its reply collected and dispatched. The loop ticks as fast as it
// can; "ticks" tells how many 60 ms timer ticks the round trip takes in the program.
void CommandRoundTrip(benchmark::State &state)
{
    EngineOnSim rig;
    if (!Connected(rig, state))
        return;
    CommandEngine &engine = rig.Engine();
    qint64 ticks = 0;
    for (auto _ : state) {
        engine.Queue().SendCommand(QStringLiteral("ver"), true, false);
        do {
            QCoreApplication::processEvents();
            engine.Poll().tick();
            ++ticks;
        } while (!engine.Queue().Text().isEmpty() || engine.Poll().CurrentState() != PollLoop::State::Idle);
    }
    state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CommandRoundTrip)->Unit(benchmark::kMicrosecond);

// One minute of a connected engine with nothing to do: the poll loop's and the event
// check's ticks, the clock moved by hand.
void IdleMinute(benchmark::State &state)
{
    EngineOnSim rig;
    if (!Connected(rig, state))
        return;
    CommandEngine &engine = rig.Engine();
    for (auto _ : state) {
        for (int i = 0; i < TicksPerMinute; ++i) {
            engine.Poll().tick();
            if (i % (TicksPerMinute / EventTicksPerMinute) == 0)
                engine.EventTick();
            rig.t.clock->AdvanceMs(PollIntervalMs);
        }
    }
}
BENCHMARK(IdleMinute)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
}
