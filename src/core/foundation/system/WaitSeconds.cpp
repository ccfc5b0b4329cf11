#include "WaitSeconds.h"

#include "Clock.h"

#include <algorithm>
#include <cmath>

void WaitSeconds::Start(double seconds)
{
    m_start = m_clock.NowUtc();
    m_end = m_start.addMSecs(std::llround(std::max(seconds, 0.0) * 1000.0));
}

bool WaitSeconds::IsOver() const
{
    if (!m_end.isValid())
        return true;
    const QDateTime now = m_clock.NowUtc();
    return now >= m_end || now < m_start;
}
