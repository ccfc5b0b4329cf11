/*
 * Creates five repeating timers, each tied to one callback, and starts or stops them by whether
 * the timers run, whether a tick is wanted and whether work is enabled. The setters record a wish
 * even while stopped, and Start applies it. The session events and the network link bypass the
 * work switch; the other three go through Follow.
 */
#include "ProgramTimers.h"

#include <QTimer>

namespace
{
constexpr int PollInterval = 60;
constexpr int StatusPollInterval = 10000;
constexpr int EventInterval = 100;
constexpr int MinuteInterval = 60000;
constexpr int LanLinkInterval = 500;
}

// The link's tick is copied here, before the body moves it into the table, because Start also
// calls it directly.
ProgramTimers::ProgramTimers(Ticks ticks, QObject *parent) : QObject(parent), m_lanLinkTick(ticks.lanLink)
{
    const struct
    {
        const char *name;
        int interval;
        std::function<void()> tick;
    } timers[] = {{"Timer1", PollInterval, std::move(ticks.poll)},
                  {"Timer2", StatusPollInterval, std::move(ticks.statusPoll)},
                  {"EventTimer", EventInterval, std::move(ticks.events)},
                  {"Timer_60S", MinuteInterval, std::move(ticks.minute)},
                  {"Winsock_timer", LanLinkInterval, std::move(ticks.lanLink)}};
    for (const auto &t : timers) {
        auto *timer = new QTimer(this);
        timer->setObjectName(QLatin1String(t.name));
        timer->setInterval(t.interval);
        connect(timer, &QTimer::timeout, this, t.tick);
        m_timers.append(timer);
    }
    m_pollTimer = m_timers.at(0);
    m_statusPollTimer = m_timers.at(1);
    m_eventTimer = m_timers.at(2);
    m_minuteTimer = m_timers.at(3);
    m_lanLinkTimer = m_timers.at(4);
    // Connected after the tick itself, so the signal goes out once the tick has run.
    connect(m_eventTimer, &QTimer::timeout, this, &ProgramTimers::EventsTicked);
}

void ProgramTimers::Start()
{
    // Set first, because the calls that follow leave the timers alone while it is false.
    m_running = true;
    SetEventTicking(m_eventsWanted);
    SetLanLinkTicking(m_lanLinkWanted);
    FollowWork();
    m_lanLinkTick();
}

void ProgramTimers::Stop()
{
    m_running = false;
    for (QTimer *timer : m_timers)
        timer->stop();
}

void ProgramTimers::SetPollTicking(bool wanted)
{
    m_pollWanted = wanted;
    Follow(m_pollTimer, wanted);
}

void ProgramTimers::SetStatusPolling(bool wanted)
{
    m_statusPollWanted = wanted;
    Follow(m_statusPollTimer, wanted);
}

void ProgramTimers::SetEventTicking(bool wanted)
{
    m_eventsWanted = wanted;
    if (!m_running)
        return;
    // Starting an active QTimer begins its interval again, so requests closer together than 100 ms
    // would keep putting the tick off.
    if (wanted && !m_eventTimer->isActive())
        m_eventTimer->start();
    else if (!wanted)
        m_eventTimer->stop();
}

void ProgramTimers::SetLanLinkTicking(bool wanted)
{
    m_lanLinkWanted = wanted;
    if (!m_running)
        return;
    if (wanted)
        m_lanLinkTimer->start();
    else
        m_lanLinkTimer->stop();
}

void ProgramTimers::EnableTimers(bool enabled)
{
    m_workEnabled = enabled;
    FollowWork();
}

void ProgramTimers::FollowWork()
{
    Follow(m_pollTimer, m_pollWanted);
    Follow(m_statusPollTimer, m_statusPollWanted);
    Follow(m_minuteTimer, true);
}

void ProgramTimers::Follow(QTimer *timer, bool wanted)
{
    if (!m_running)
        return;
    // Halted work stops a wanted timer, but the recorded wish stays and FollowWork applies it once
    // work is enabled again.
    wanted = wanted && m_workEnabled;
    if (wanted && !timer->isActive())
        timer->start();
    else if (!wanted)
        timer->stop();
}
