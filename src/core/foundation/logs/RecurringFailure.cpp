/*
 * Tells a new failure from a repeat by its number, until a recovery forgets it.
 */
#include "RecurringFailure.h"

bool RecurringFailure::IsNewCause(const RuntimeError &error)
{
    if (m_cause == error.number)
        return false;
    m_cause = error.number;
    return true;
}

bool RecurringFailure::Recovered()
{
    return std::exchange(m_cause, std::nullopt).has_value();
}
