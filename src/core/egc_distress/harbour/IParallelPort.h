#pragma once

#include <QtGlobal>

// The data register of a parallel port, to which an external device may be wired.
class IParallelPort
{
public:
    virtual ~IParallelPort() = default;
    // false when the port could not be opened or written.
    virtual bool WriteData(quint8 value) = 0;
};
