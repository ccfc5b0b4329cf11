#pragma once

#include <functional>

#include "egc/StandInEgcWindows.h"

class AlarmWindows;

// The windows a stored EGC reaches while the program has no EGC list: an urgent or distress
// broadcast raises the EGC alarm pop-up.
class EgcWindows final : public StandInEgcWindows
{
public:
    EgcWindows(cErrorQueue &messages, AlarmWindows &alarms);

    void RaiseEgcAlarm() override;
    // A fetch may have brought new form pages: the Forms menu is built anew.
    void UpdateElectronicFormsMenu() override;
    void SetFormsMenuUpdate(std::function<void()> update) { m_updateFormsMenu = std::move(update); }

private:
    AlarmWindows &m_alarms;
    std::function<void()> m_updateFormsMenu;
};
