#pragma once

#include "desktop/ISoundOutput.h"

#include <QObject>
#include <QQueue>
#include <memory>

class QSoundEffect;

// Plays wave files through the desktop's audio, one after the other: two alarms standing
// together sound in turn. Without an audio device nothing is played and the caller hears of
// the end at once.
class WaveSoundOutput final : public QObject, public ISoundOutput
{
    Q_OBJECT

public:
    explicit WaveSoundOutput(QObject *parent = nullptr);
    ~WaveSoundOutput() override;

    void PlayWaveFile(const QString &path, std::function<void()> ended) override;
    bool CanPlay() const override;

private:
    struct Request
    {
        QString path;
        std::function<void()> ended;
    };

    void PlayNext();
    void Finish();

    QQueue<Request> m_waiting;
    std::unique_ptr<QSoundEffect> m_effect;   // made at the first sound: the audio system is not woken before
    std::function<void()> m_playingEnded;
    bool m_playing = false;
};
