#pragma once

#include "RuntimeError.h"

#include <optional>

// A failure that comes back at every fetch cycle while its cause lasts (a read-only inbox, a
// full disk): the operator is told once per cause, and once that it works again.
class RecurringFailure
{
public:
    // Whether this failure is to be told: the first one, and each one of another cause than
    // the one told last.
    bool IsNewCause(const RuntimeError &error);
    // Whether this success is to be told: the first one after a failure that was.
    bool Recovered();

private:
    std::optional<int> m_cause;   // the error number told last, while it lasts
};
