#pragma once

#include <QString>

// Queues a command line for the transceiver. allowDuplicate: queue it even when the same
// command already waits; urgent: put it before everything that waits.
class ICommandSender
{
public:
    virtual ~ICommandSender() = default;
    virtual bool SendCommand(const QString &command, bool allowDuplicate, bool urgent) = 0;
};
