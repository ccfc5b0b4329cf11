#pragma once

#include <QString>

// The remote password in clear, as the check of a remote-configuration packet needs it;
// empty when none is set.
class IRemotePassword
{
public:
    virtual ~IRemotePassword() = default;
    virtual QString RemotePassword() const = 0;
};
