/*
 * Turns an EGC alarm into one "Info" message box, posted without waiting.
 */
#include "StandInEgcWindows.h"

#include "logs/cErrorQueue.h"

void StandInEgcWindows::RaiseEgcAlarm()
{
    m_messages.PostMessageBox(AlarmText, QStringLiteral("Info"));
}
