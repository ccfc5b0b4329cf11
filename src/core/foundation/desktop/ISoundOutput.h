#pragma once

#include <QString>
#include <functional>

// Plays a wave file; the user interface supplies the real output. It must not block the link:
// it returns at once and calls ended once the sound is over (or could not be played), so an
// alarm repeats its sound a second after the last one ended.
class ISoundOutput
{
public:
    virtual ~ISoundOutput() = default;
    virtual void PlayWaveFile(const QString &path, std::function<void()> ended) = 0;
    // Whether a sound can be heard at all: false without an audio device.
    virtual bool CanPlay() const = 0;
};
