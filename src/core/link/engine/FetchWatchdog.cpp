/*
 * Holds one deadline that Start sets afresh and Stop or firing clears again.
 */
#include "FetchWatchdog.h"

#include "system/Clock.h"

void FetchWatchdog::Start()
{
    m_deadlineMs = m_clock.ElapsedMs() + TimeoutSeconds * 1000;
}

bool FetchWatchdog::Fired()
{
    if (!IsRunning() || m_clock.ElapsedMs() < *m_deadlineMs)
        return false;
    Stop();
    return true;
}
