#pragma once

#include <QObject>
#include <functional>

class QTimer;

// The timers that carry the program's background work, each calling one plain tick: the
// poll loop (60 ms), the status poll (10 s), the session events (100 ms), the minute's
// checks and the network link (500 ms). They run from a successful start until closing, each
// only while it has work: an idle program with its link up wakes for the status poll alone.
class ProgramTimers final : public QObject
{
    Q_OBJECT

public:
    struct Ticks
    {
        std::function<void()> poll;
        std::function<void()> statusPoll;
        std::function<void()> events;
        std::function<void()> minute;
        std::function<void()> lanLink;
    };

    explicit ProgramTimers(Ticks ticks, QObject *parent = nullptr);

    // The network link takes its first step at once.
    void Start();
    void Stop();
    // The poll loop's tick rests while the loop has nothing to time; it runs only while the
    // timers run.
    void SetPollTicking(bool wanted);
    // The status poll rests during terminal mode; it runs only while the timers run.
    void SetStatusPolling(bool wanted);
    // The session events' tick rests while nothing waits for it; it runs only while the
    // timers run.
    void SetEventTicking(bool wanted);
    // The network link's tick rests while the link is up. Wanted, it starts its interval
    // afresh, so a wait the link has just begun lasts whole ticks. It runs only while the
    // timers run.
    void SetLanLinkTicking(bool wanted);
    // Switches the poll loop, the status poll and the minute's checks, which stop while the
    // program's work is halted; the session events and the network link go on.
    void EnableTimers(bool enabled);

signals:
    // The session events' tick ran: a fetch or the distress test may have ended.
    void EventsTicked();

private:
    // A timer that may rest starts or stops as wanted, while the timers run.
    void Follow(QTimer *timer, bool wanted);
    // The poll loop, the status poll and the minute's checks follow what is wanted of them.
    void FollowWork();

    QList<QTimer *> m_timers;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_statusPollTimer = nullptr;
    QTimer *m_eventTimer = nullptr;
    QTimer *m_minuteTimer = nullptr;
    QTimer *m_lanLinkTimer = nullptr;
    std::function<void()> m_lanLinkTick;
    bool m_running = false;
    bool m_pollWanted = true;
    bool m_statusPollWanted = true;
    bool m_eventsWanted = true;
    bool m_lanLinkWanted = true;
    bool m_workEnabled = true;
};
