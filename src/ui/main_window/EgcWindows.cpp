#include "EgcWindows.h"

#include "alarms/AlarmWindows.h"

EgcWindows::EgcWindows(cErrorQueue &messages, AlarmWindows &alarms) : StandInEgcWindows(messages), m_alarms(alarms)
{
}

void EgcWindows::RaiseEgcAlarm()
{
    m_alarms.RaiseEgcAlarm();
}
