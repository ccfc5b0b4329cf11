#pragma once

#include "AlarmPopup.h"

#include <QPointer>
#include <QString>
#include <functional>

class Localisation;
class TestSoundForm;
class QWidget;
class SoundFilePlayer;

// The two alarm pop-ups: at most one for EGCs and one for received messages, each standing
// until acknowledged, side by side when both are raised. They are opened at once, never
// queued behind the ordinary notices.
class AlarmWindows
{
public:
    struct Services
    {
        const Localisation &texts;
        SoundFilePlayer &sound;
        const QWidget *mainWindow;
        std::function<void()> closeScreenSaver;
        std::function<void()> showEgcList;   // after the EGC alarm is acknowledged
        std::function<void()> showInbox;     // after the message alarm is acknowledged
    };

    static constexpr int UrgentPriority = 2;
    static constexpr int DistressPriority = 3;

    explicit AlarmWindows(Services services);
    ~AlarmWindows();

    void RaiseEgcAlarm();
    // headline for the message's priority; an urgent message never relabels a standing
    // distress alarm.
    void RaiseMessageAlarm(int priority, const QString &headline);

    // The sound test, over the main window; the one already open when there is one.
    TestSoundForm *OpenTestSound();

    AlarmPopup *EgcAlarm() const { return m_egcAlarm; }
    AlarmPopup *MessageAlarm() const { return m_messageAlarm; }

private:
    AlarmPopup *Open(const AlarmPopup::Design &design, std::function<void()> acknowledged);

    Services m_services;
    QPointer<AlarmPopup> m_egcAlarm;
    QPointer<AlarmPopup> m_messageAlarm;
    QPointer<TestSoundForm> m_testSound;
    bool m_distressStanding = false;
};
