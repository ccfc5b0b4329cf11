/*
 * Passes the EGC alarm to the alarm windows and the forms update to a callback, if one is set.
 */
#include "EgcWindows.h"

#include "alarms/AlarmWindows.h"

EgcWindows::EgcWindows(cErrorQueue &messages, AlarmWindows &alarms) : StandInEgcWindows(messages), m_alarms(alarms)
{
}

void EgcWindows::RaiseEgcAlarm()
{
    m_alarms.RaiseEgcAlarm();
}

void EgcWindows::UpdateElectronicFormsMenu()
{
    if (m_updateFormsMenu)
        m_updateFormsMenu();
}
