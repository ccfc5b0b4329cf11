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

ProgramTimers::ProgramTimers(Ticks ticks, QObject *parent) : QObject(parent)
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
}

void ProgramTimers::Start()
{
    m_running = true;
    for (QTimer *timer : m_timers)
        if ((timer != m_pollTimer || m_pollWanted) && (timer != m_statusPollTimer || m_statusPollWanted))
            timer->start();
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

void ProgramTimers::Follow(QTimer *timer, bool wanted)
{
    if (!m_running)
        return;
    if (wanted && !timer->isActive())
        timer->start();
    else if (!wanted)
        timer->stop();
}
