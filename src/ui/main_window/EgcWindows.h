#pragma once

#include "egc/StandInEgcWindows.h"

#include <QString>

class ISoundOutput;

// The windows a stored EGC reaches while the program has no EGC list or alarm window: an
// urgent or distress broadcast sounds the alarm once besides being queued for the operator.
class EgcWindows final : public StandInEgcWindows
{
public:
    // dataFolder holds "alarm.wav".
    EgcWindows(cErrorQueue &messages, ISoundOutput &sound, const QString &dataFolder);

    void RaiseEgcAlarm() override;

private:
    ISoundOutput &m_sound;
    QString m_alarmFile;
};
