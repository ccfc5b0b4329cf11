#pragma once

#include "InMemoryOutBox.h"

#include "engine/CommandQueue.h"
#include "engine/ReplyFormat.h"
#include "session/CSession.h"
#include "status/CInfo.h"

#include "support/QueuedMessages.h"
#include "support/TestRoot.h"

#include <QStringList>

// A report handler on its own root, with the line ending learnt from an "st -l" echo and
// the shell prompt seen, as after the first status poll.
struct CInfoRig
{
    explicit CInfoRig(const QString &lineEnd = QStringLiteral("\r\n"), const QString &prompt = QStringLiteral("can0:/$ "))
        : le(lineEnd)
    {
        format.LearnFrom(QStringLiteral("st -l") + lineEnd);
        format.SetLastPrompt(prompt);
        info.SetOutBox(&outbox);
    }

    // An "st -l" reply: the echo, each line followed by the line ending, the prompt.
    QString Reply(const QStringList &lines) const
    {
        QString reply = QStringLiteral("st -l") + le;
        for (const QString &line : lines)
            reply += line + le;
        return reply + format.LastPrompt();
    }
    void Check(const QString &reply)
    {
        info.CheckInfos(reply);
        info.CheckErrors(reply);
    }

    // "severity code text" of each info-log line, oldest first.
    QStringList LogLines()
    {
        QStringList lines;
        for (const InfoLogEntry &e : t.root->InfoLog().ReadLog())
            lines.prepend(QStringLiteral("%1 %2 %3").arg(e.Severity).arg(e.Code).arg(e.Text));
        return lines;
    }
    // The queued user messages, oldest first; the queue is emptied.
    QStringList Messages() { return TakeQueuedMessages(t.root->ErrorQueue()); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    QString le;
    CSession session;
    CommandQueue queue{session};
    ReplyFormat format;
    InMemoryOutBox outbox;
    CInfo info{{t.root->Settings(), t.root->User(), t.root->Texts(), t.root->ErrorQueue(), t.root->InfoLog(), t.root->Status(),
                t.root->Clock()},
               session, queue, format};
};
