#pragma once

#include <QString>
#include <functional>

class ISoundOutput;

// Plays the sound files that ship beside the program ("alarm.wav").
class SoundFilePlayer
{
public:
    SoundFilePlayer(QString programFolder, ISoundOutput &output);

    // Plays name from the program folder when it ends in "wav" (any case) and the file is
    // there; otherwise nothing is played, nothing is reported and ended runs at once. ended
    // runs when the sound is over. Returns the full path.
    QString PlaySoundFile(const QString &name, std::function<void()> ended = [] {});
    // Whether the output can be heard at all.
    bool CanPlay() const;

private:
    QString m_programFolder;
    ISoundOutput &m_output;
};
