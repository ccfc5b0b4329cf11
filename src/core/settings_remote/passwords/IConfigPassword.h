#pragma once

#include <QString>

// The stored configuration password as the gate sees it: whether one is set, and whether a
// typed text is it.
class IConfigPassword
{
public:
    virtual ~IConfigPassword() = default;
    virtual bool IsSet() const = 0;
    virtual bool Matches(const QString &typed) const = 0;
};
