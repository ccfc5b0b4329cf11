#include "ReceivedMessageWindows.h"

#include "files/PathHelpers.h"
#include "system/ISoundOutput.h"

ReceivedMessageWindows::ReceivedMessageWindows(cErrorQueue &messages, ITrayIcon &trayIcon, ISoundOutput &sound, const QString &dataFolder)
    : StandInReceivedMessageWindows(messages), m_trayIcon(trayIcon), m_sound(sound),
      m_alarmFile(PathHelpers::AddBackslash(dataFolder) + QStringLiteral("alarm.wav"))
{
}

void ReceivedMessageWindows::RaisePriorityAlarm(const QString &caption)
{
    StandInReceivedMessageWindows::RaisePriorityAlarm(caption);
    m_sound.PlayWaveFile(m_alarmFile);
}

void ReceivedMessageWindows::ShowNewMessageIcon()
{
    m_trayIcon.ShowTrayIcon();
}
