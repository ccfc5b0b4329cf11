#pragma once

#include "CommandEngine.h"

#include "system/Clock.h"

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

// Drives an engine's poll loop from a test: tick after tick, with the events of the links
// handled in between, until a condition holds. A machine under full load only makes the wait
// longer: it gives up once the link has stood still for StandStillMs (no line written, no reply
// handed on, nothing more of the reply in hand), or after MaxWaitMs however it moves.
struct PollTicks
{
    // Generous, so that a machine under full load still passes: a condition that holds ends
    // the wait at once. Also what other waits of the on-sim rigs allow for one event.
    static constexpr int StandStillMs = 60000;
    static constexpr int TimeoutMs = StandStillMs;
    static constexpr int MaxWaitMs = 10 * StandStillMs;

    CommandEngine &engine;
    ManualClock &clock;

    // Ticks the poll loop until the condition holds; the clock moves advanceMs per tick.
    bool TickUntil(const std::function<bool()> &condition, int advanceMs = 0)
    {
        PollLoop &poll = engine.Poll();
        qint64 steps = 0;
        const auto step = [&steps] { ++steps; };
        const QMetaObject::Connection written = QObject::connect(&poll, &PollLoop::CommandWriting, step);
        const QMetaObject::Connection handled = QObject::connect(&poll, &PollLoop::ReplyHandled, step);
        const auto movement = [&] { return std::pair{steps, poll.Reply().size()}; };
        auto seen = movement();
        QDeadlineTimer still(StandStillMs);
        bool met = false;
        (void)QTest::qWaitFor(
            [&] {
                poll.tick();
                clock.AdvanceMs(advanceMs);
                if (condition())
                    return met = true;
                if (const auto now = movement(); now != seen) {
                    seen = now;
                    still.setRemainingTime(StandStillMs);
                }
                return still.hasExpired();
            },
            MaxWaitMs);
        QObject::disconnect(written);
        QObject::disconnect(handled);
        return met;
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
