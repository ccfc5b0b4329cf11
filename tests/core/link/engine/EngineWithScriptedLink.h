#pragma once

#include "RecordingRoutes.h"
#include "ScriptedLink.h"

#include "support/TestRoot.h"

// The command engine of a fresh composition root, talking to a line the test plays. The
// program's reply routes are watched: the steps record their replies and handle nothing.
struct EngineWithScriptedLink
{
    EngineWithScriptedLink() { Engine().Poll().SetLink(&link); }

    CommandEngine &Engine() { return t.root->Engine(); }
    PollLoop &Poll() { return Engine().Poll(); }
    PollLoop::State State() { return Poll().CurrentState(); }

    // Ticks until the loop is idle again, at most a few dozen times.
    void TickUntilIdle()
    {
        for (int i = 0; i < 50 && (i == 0 || State() != PollLoop::State::Idle); ++i)
            Poll().tick();
    }

    // The transceiver's answer to a command it has been sent: echo, reply lines, prompt.
    void Answer(const QByteArray &bytes)
    {
        link.Say(bytes);
        TickUntilIdle();
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    ScriptedLink link;
    RecordingRoutes handlers{Engine().Router()};
};
