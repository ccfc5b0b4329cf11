#pragma once

#include <QString>

// A log that remote configuration and other unattended work write their steps into.
class ILog
{
public:
    virtual ~ILog() = default;
    virtual void SetLogFile(const QString &fileName) = 0;
    // False when nothing could be written.
    virtual bool Log(const QString &text) = 0;
};
