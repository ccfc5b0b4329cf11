#pragma once

#include <functional>

#include "inbox/StandInReceivedMessageWindows.h"

#include "desktop/NewMessageTrayIcon.h"

class AlarmWindows;
class ITrayIcon;

// The windows a stored message reaches while the program has no inbox list: the "new
// messages" icon goes into the notification area, and an urgent or distress message raises
// the message alarm pop-up.
class ReceivedMessageWindows final : public StandInReceivedMessageWindows
{
public:
    ReceivedMessageWindows(cErrorQueue &messages, ITrayIcon &trayIcon, AlarmWindows &alarms);

    void RaisePriorityAlarm(int priority, const QString &caption) override;
    void ShowNewMessageIcon() override;
    // A fetch may have brought new form pages: the Forms menu is built anew.
    void UpdateElectronicFormsMenu() override;
    void SetFormsMenuUpdate(std::function<void()> update) { m_updateFormsMenu = std::move(update); }

    // The main window removes the icon through this when the operator clicks it.
    NewMessageTrayIcon &TrayIcon() { return m_trayIcon; }

private:
    NewMessageTrayIcon m_trayIcon;
    AlarmWindows &m_alarms;
    std::function<void()> m_updateFormsMenu;
};
