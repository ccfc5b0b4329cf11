#pragma once

#include <QtGlobal>

class IClock;

// A short pause in timer-driven work (0.5 s after an upload command, 0.1 s before an
// upload). The thread never blocks: the work starts the pause, and each later tick asks
// whether it is over and goes on when it is. Measured on the clock's steady time, so a pause
// across midnight or a change of the PC's clock still ends on time.
class WaitSeconds
{
public:
    explicit WaitSeconds(const IClock &clock) : m_clock(clock) {}

    void Start(double seconds);
    // True once the time has passed, and when no pause was started. A clock that runs
    // backwards ends the pause rather than stretching it.
    bool IsOver() const;

private:
    const IClock &m_clock;
    bool m_started = false;
    qint64 m_start = 0;
    qint64 m_end = 0;
};
