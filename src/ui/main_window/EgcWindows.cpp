#include "EgcWindows.h"

#include "files/PathHelpers.h"
#include "system/ISoundOutput.h"

EgcWindows::EgcWindows(cErrorQueue &messages, ISoundOutput &sound, const QString &dataFolder)
    : StandInEgcWindows(messages), m_sound(sound), m_alarmFile(PathHelpers::AddBackslash(dataFolder) + QStringLiteral("alarm.wav"))
{
}

void EgcWindows::RaiseEgcAlarm()
{
    StandInEgcWindows::RaiseEgcAlarm();
    m_sound.PlayWaveFile(m_alarmFile);
}
