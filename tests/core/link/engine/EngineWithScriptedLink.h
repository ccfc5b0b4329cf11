#pragma once

#include "RecordingRoutes.h"
#include "ScriptedLink.h"

#include "support/TestRoot.h"

#include <QRegularExpression>

// The command engine of a fresh composition root, talking to a line the test plays, on which
// nothing has been said yet. The program's reply routes are watched: the steps record their
// replies and handle nothing.
struct EngineWithScriptedLink
{
    EngineWithScriptedLink() { Engine().Poll().SetLink(&link, PollLoop::LineStart::Clear); }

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

    // Whether the line written last is the loop's own command that brings the line in step:
    // "ls" of a file named with eight letters and digits and ".SYN".
    bool SyncWrittenLast() const
    {
        static const QRegularExpression Sync(QStringLiteral("\\Als [A-Z0-9]{8}\\.SYN\r\n\\z"));
        return !link.written.isEmpty() && Sync.match(QString::fromLatin1(link.written.last())).hasMatch();
    }
    // That command answered as the transceiver answers it, and the quiet tick that ends the
    // answer: the next queued command goes out. False when it was not the line written last.
    bool AnswerSync()
    {
        if (!SyncWrittenLast())
            return false;
        const QByteArray echo = link.written.last().chopped(2);
        link.Say(echo + "\r\n" + echo.mid(3) + ": file not found\r\ncan0:/$ ");
        Poll().tick();
        Poll().tick();
        return true;
    }

    TempDataFolder data;
    TestRoot t{data.Path()};
    ScriptedLink link;
    RecordingRoutes handlers{Engine().Router()};
};
