#pragma once

#include "CommandEngine.h"

#include "system/Clock.h"

#include <QTest>
#include <functional>

// Drives an engine's poll loop from a test: tick after tick, with the events of the links
// handled in between, until a condition holds or the limit passes.
struct PollTicks
{
    static constexpr int TimeoutMs = 10000;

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

    // Ticks until the condition holds, with the clock standing still except while the loop
    // holds a reply that ends in a prompt: then it moves a second per tick, so that a typed
    // text short of its listed length is handed on by the time-out as the transceiver left it.
    bool TickUntilShortTextsHandedOn(const std::function<bool()> &condition)
    {
        return TickUntil([&] {
            const PollLoop &poll = engine.Poll();
            if (poll.CurrentState() == PollLoop::State::Receiving && poll.Reply().endsWith(QStringLiteral("can0:/$ ")))
                clock.AdvanceSecs(1);
            return condition();
        });
    }

    // Every queued command written and its reply dispatched.
    bool Settle(int advanceMs = 0)
    {
        return TickUntil([this] { return engine.Queue().Text().isEmpty() && engine.Poll().CurrentState() == PollLoop::State::Idle; },
                         advanceMs);
    }
};
