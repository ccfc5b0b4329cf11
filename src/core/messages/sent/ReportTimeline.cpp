#include "ReportTimeline.h"

#include <algorithm>

void ReportTimeline::NoteWritten(const QString &unitName)
{
    m_written.insert(unitName, Next());
    m_followed.insert(unitName);
    ++m_version;
}

void ReportTimeline::NoteAnswered(const QString &unitName)
{
    // The unit reports a take only once it answered the "tx", so no report on the message
    // can have gone astray before the answer.
    if (m_written.contains(unitName)) {
        m_followed.insert(unitName);
        m_inOrder.insert(unitName);
        ++m_version;
    }
    Next();
}

void ReportTimeline::NoteNamed(const QString &outFile)
{
    m_named.insert(outFile, Next());
}

void ReportTimeline::NoteReportsMayBeLost()
{
    LoseReportOrder();
    m_possibleRestarts.append(Next());
}

void ReportTimeline::NoteRestart()
{
    NoteReportsMayBeLost();
    m_released.clear();
    ++m_version;
}

bool ReportTimeline::RestartPossibleBetween(Moment from, Moment to) const
{
    if (from == BeforeThisRun && to == BeforeThisRun)
        return true;
    if (to <= from)
        return false;
    const auto after = std::upper_bound(m_possibleRestarts.cbegin(), m_possibleRestarts.cend(), from);
    return after != m_possibleRestarts.cend() && *after < to;
}
