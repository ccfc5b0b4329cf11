/*
 * Passes the events of a stored message on to the alarm windows, the tray icon and the Forms menu
 * callback.
 */
#include "ReceivedMessageWindows.h"

#include "alarms/AlarmWindows.h"

ReceivedMessageWindows::ReceivedMessageWindows(cErrorQueue &messages, ITrayIcon &trayIcon, AlarmWindows &alarms)
    : StandInReceivedMessageWindows(messages), m_trayIcon(trayIcon), m_alarms(alarms)
{
}

void ReceivedMessageWindows::RaisePriorityAlarm(int priority, const QString &caption)
{
    m_alarms.RaiseMessageAlarm(priority, caption);
}

void ReceivedMessageWindows::ShowNewMessageIcon()
{
    m_trayIcon.ShowTrayIcon();
}

void ReceivedMessageWindows::UpdateElectronicFormsMenu()
{
    // The callback is empty until SetFormsMenuUpdate supplies one, and calling an empty
    // std::function throws.
    if (m_updateFormsMenu)
        m_updateFormsMenu();
}
