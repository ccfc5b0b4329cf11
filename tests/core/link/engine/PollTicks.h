#pragma once

#include "CommandEngine.h"

#include "system/Clock.h"

#include <QTest>
#include <functional>

// Drives an engine's poll loop from a test: tick after tick, with the events of the links
// handled in between, until a condition holds or the limit passes.
struct PollTicks
{
    // Generous, so that a machine under full load still passes: a condition that holds ends
    // the wait at once.
    static constexpr int TimeoutMs = 60000;

    CommandEngine &engine;
    ManualClock &clock;

    // Ticks the poll loop until the condition holds; the clock moves advanceMs per tick.
    bool TickUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return QTest::qWaitFor(
            [&] {
                engine.Poll().tick();
                clock.AdvanceMs(advanceMs);
                return condition();
            },
            TimeoutMs);
    }

    // Every queued command written and its reply dispatched.
    bool Settle(int advanceMs = 0) { return TickUntil([this] { return Settled(); }, advanceMs); }

    // Status polls, as the program's status timer runs them, each once the loop has settled,
    // until the condition holds with the loop settled: however many a busy machine needs.
    bool PollStatusUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        return TickUntil(
            [&] {
                if (!Settled())
                    return false;
                if (condition())
                    return true;
                engine.Status().tick();
                return false;
            },
            advanceMs);
    }

    bool Settled() const { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; }
};
