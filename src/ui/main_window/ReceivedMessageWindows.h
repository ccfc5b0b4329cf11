#pragma once

#include "inbox/StandInReceivedMessageWindows.h"

#include "system/NewMessageTrayIcon.h"

#include <QString>

class ISoundOutput;
class ITrayIcon;

// The windows a stored message reaches while the program has no inbox list or alarm window:
// the "new messages" icon goes into the notification area, and an urgent or distress message
// sounds the alarm once besides being queued for the operator.
class ReceivedMessageWindows final : public StandInReceivedMessageWindows
{
public:
    // dataFolder holds "alarm.wav".
    ReceivedMessageWindows(cErrorQueue &messages, ITrayIcon &trayIcon, ISoundOutput &sound, const QString &dataFolder);

    void RaisePriorityAlarm(const QString &caption) override;
    void ShowNewMessageIcon() override;

    // The main window removes the icon through this when the operator clicks it.
    NewMessageTrayIcon &TrayIcon() { return m_trayIcon; }

private:
    NewMessageTrayIcon m_trayIcon;
    ISoundOutput &m_sound;
    QString m_alarmFile;
};
