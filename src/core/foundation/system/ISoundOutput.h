#pragma once

#include <QString>

// Plays a wave file; the user interface supplies the real output. It must not block: the
// alarm windows call it again from their own timers.
class ISoundOutput
{
public:
    virtual ~ISoundOutput() = default;
    virtual void PlayWaveFile(const QString &path) = 0;
};
