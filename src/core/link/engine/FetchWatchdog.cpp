#include "FetchWatchdog.h"

#include "system/Clock.h"

void FetchWatchdog::Start()
{
    m_deadline = m_clock.NowUtc().addSecs(TimeoutSeconds);
}

bool FetchWatchdog::Fired()
{
    if (!IsRunning() || m_clock.NowUtc() < m_deadline)
        return false;
    Stop();
    return true;
}
