/*
 * Announces a priority alarm as an "Info" box, whatever its priority.
 */
#include "StandInReceivedMessageWindows.h"

#include "logs/cErrorQueue.h"

void StandInReceivedMessageWindows::RaisePriorityAlarm(int, const QString &caption)
{
    m_messages.PostMessageBox(caption, QStringLiteral("Info"));
}
