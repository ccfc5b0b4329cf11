#pragma once

#include "system/ISoundOutput.h"

// Sounds the desktop's bell for a wave file: the wave player needs a multimedia package
// that is not installed here. The bell returns at once, so an alarm never holds up the
// link.
class BeepSoundOutput final : public ISoundOutput
{
public:
    void PlayWaveFile(const QString &path) override;
};
