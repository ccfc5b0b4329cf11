#pragma once

#include <QtGlobal>

#include <optional>

class IClock;

// Ends a message or EGC fetch that has run for a minute without finishing, so a stuck
// fetch never blocks the next listing or the closing of the program.
class FetchWatchdog
{
public:
    static constexpr int TimeoutSeconds = 60;

    explicit FetchWatchdog(const IClock &clock) : m_clock(clock) {}

    void Start();
    void Stop() { m_deadlineMs.reset(); }
    bool IsRunning() const { return m_deadlineMs.has_value(); }
    // True once, when the minute is over; the watchdog is then stopped.
    bool Fired();

private:
    const IClock &m_clock;
    std::optional<qint64> m_deadlineMs;   // on the clock's steady time
};
