#pragma once

#include <QString>

class ISoundOutput;

// Plays the sound files that ship beside the program ("alarm.wav").
class SoundFilePlayer
{
public:
    SoundFilePlayer(QString programFolder, ISoundOutput &output);

    // Plays name from the program folder when it ends in "wav" (any case) and the file is
    // there; otherwise nothing happens and nothing is reported. Returns the full path.
    QString PlaySoundFile(const QString &name);

private:
    QString m_programFolder;
    ISoundOutput &m_output;
};
