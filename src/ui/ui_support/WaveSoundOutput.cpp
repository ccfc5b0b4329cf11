/*
 * Requests wait in m_waiting, and one shared QSoundEffect plays them in order. While m_playing is
 * set, PlayWaveFile only queues; Finish, reached through the effect's signals, clears it, runs the
 * request's callback and goes on to the next.
 */
#include "WaveSoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

WaveSoundOutput::WaveSoundOutput(QObject *parent) : QObject(parent)
{
}

// Defined here, where QSoundEffect is a complete type, because the unique_ptr has to delete it.
WaveSoundOutput::~WaveSoundOutput() = default;

bool WaveSoundOutput::CanPlay() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void WaveSoundOutput::PlayWaveFile(const QString &path, std::function<void()> ended)
{
    if (!CanPlay()) {
        // The callback runs before PlayWaveFile returns, so the caller must be ready for it by
        // then.
        ended();
        return;
    }
    m_waiting.enqueue({path, std::move(ended)});
    if (!m_playing)
        PlayNext();
}

void WaveSoundOutput::PlayNext()
{
    if (m_waiting.isEmpty())
        return;
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this] {
            if (!m_effect->isPlaying())
                Finish();
        });
        connect(m_effect.get(), &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error)
                Finish();
        });
    }
    Request request = m_waiting.dequeue();
    m_playingEnded = std::move(request.ended);
    // Set before the source: Finish would drop an error reported from within setSource or play
    // while this is still false.
    m_playing = true;
    m_effect->setSource(QUrl::fromLocalFile(request.path));
    m_effect->play();
}

void WaveSoundOutput::Finish()
{
    if (!m_playing)
        return;
    m_playing = false;
    const std::function<void()> ended = std::move(m_playingEnded);
    m_playingEnded = nullptr;
    ended();
    PlayNext();
}
