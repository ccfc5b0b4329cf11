#pragma once

#include <QObject>
#include <functional>

class QTimer;

// The timers that carry the program's background work, each calling one plain tick: the
// poll loop (60 ms), the status poll (10 s), the session events (100 ms), the minute's
// checks and the network link (500 ms). They run from a successful start until closing.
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

    void Start();
    void Stop();
    // The poll loop's tick rests while the loop has nothing to time; it runs only while the
    // timers run.
    void SetPollTicking(bool wanted);
    // The status poll rests during terminal mode; it runs only while the timers run.
    void SetStatusPolling(bool wanted);
    // Switches the poll loop, the status poll and the minute's checks, which stop while the
    // program's work is halted; the session events and the network link go on.
    void EnableTimers(bool enabled);

private:
    // A timer that may rest starts or stops as wanted, while the timers run.
    void Follow(QTimer *timer, bool wanted);
    bool IsWorkTimer(const QTimer *timer) const;
    // The poll loop, the status poll and the minute's checks follow what is wanted of them.
    void FollowWork();

    QList<QTimer *> m_timers;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_statusPollTimer = nullptr;
    QTimer *m_minuteTimer = nullptr;
    bool m_running = false;
    bool m_pollWanted = true;
    bool m_statusPollWanted = true;
    bool m_workEnabled = true;
};
