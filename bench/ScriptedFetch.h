#pragma once

// A fetch cycle answered as the transceiver answers it: the listing starts it, and each command
// the program then queues gets its reply in the order the program asks, whatever that order
// is (a type command's reply queues the file's delete command before the next file's type).
#include "core/link/status/StatusReplyRig.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace ScriptedFetch
{
struct FetchCycle
{
    QString listing;
    // The reply to each command of the cycle.
    QHash<QString, QString> replies;
};

// Sends the listing and answers each command of the cycle the program queues until it queues
// no more; lines of no concern to the cycle go out unanswered, as the rig needs no reply to
// them. False unless the program asked for every command of the cycle, each once.
inline bool Answer(StatusReplyRig &rig, const FetchCycle &cycle)
{
    rig.Dispatch(cycle.listing);
    QSet<QString> asked;
    CommandQueue &queue = rig.Engine().Queue();
    for (QString line = queue.TakeLine(); !line.isEmpty(); line = queue.TakeLine()) {
        const QString command = line.trimmed();
        const auto reply = cycle.replies.constFind(command);
        if (reply == cycle.replies.constEnd())
            continue;
        if (asked.contains(command))
            return false;
        asked.insert(command);
        rig.Dispatch(*reply);
    }
    return asked.size() == cycle.replies.size();
}
}
