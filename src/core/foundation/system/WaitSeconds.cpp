/*
 * Keeps a pause as its start and end in steady milliseconds.
 */
#include "WaitSeconds.h"

#include "Clock.h"

#include <algorithm>
#include <cmath>

void WaitSeconds::Start(double seconds)
{
    m_started = true;
    m_start = m_clock.ElapsedMs();
    // A negative length counts as 0, so the pause is over at once; 0.5 gives 500.
    m_end = m_start + std::llround(std::max(seconds, 0.0) * 1000.0);
}

bool WaitSeconds::IsOver() const
{
    if (!m_started)
        return true;
    const qint64 now = m_clock.ElapsedMs();
    return now >= m_end || now < m_start;
}
