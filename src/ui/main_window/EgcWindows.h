#pragma once

#include "egc/StandInEgcWindows.h"

class AlarmWindows;

// The windows a stored EGC reaches while the program has no EGC list: an urgent or distress
// broadcast raises the EGC alarm pop-up.
class EgcWindows final : public StandInEgcWindows
{
public:
    EgcWindows(cErrorQueue &messages, AlarmWindows &alarms);

    void RaiseEgcAlarm() override;

private:
    AlarmWindows &m_alarms;
};
