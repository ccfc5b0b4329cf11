#pragma once

#include "logs/cErrorQueue.h"

#include <QStringList>

// The user messages waiting in the queue, oldest first; the queue is emptied.
inline QStringList TakeQueuedMessages(cErrorQueue &queue)
{
    QStringList texts;
    while (queue.Count() > 0)
        texts.append(queue.Dequeue());
    return texts;
}
