#pragma once

#include "desktop/ISoundOutput.h"

#include <QStringList>
#include <functional>
#include <vector>

// Keeps every sound asked for; a sound "plays" until the test ends it.
struct RecordingSoundOutput final : ISoundOutput
{
    void PlayWaveFile(const QString &path, std::function<void()> ended) override
    {
        played << path;
        endings.push_back(std::move(ended));
    }
    bool CanPlay() const override { return canPlay; }
    // Ends the sound asked for last.
    void EndSound()
    {
        std::function<void()> ended = std::move(endings.back());
        endings.pop_back();
        ended();
    }

    bool canPlay = true;
    QStringList played;
    std::vector<std::function<void()>> endings;
};
