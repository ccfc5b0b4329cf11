/*
 * Finds a sound file in the program folder and hands it to the output, making sure the caller's
 * ended is passed on or run either way.
 */
#include "SoundFilePlayer.h"

#include "ISoundOutput.h"

#include "files/FileLookup.h"

#include <QDir>
#include <QFileInfo>

SoundFilePlayer::SoundFilePlayer(QString programFolder, ISoundOutput &output)
    : m_programFolder(std::move(programFolder)), m_output(output)
{
}

bool SoundFilePlayer::CanPlay() const
{
    return m_output.CanPlay();
}

QString SoundFilePlayer::PlaySoundFile(const QString &name, std::function<void()> ended)
{
    const QString path = FileLookup::ResolvePathIgnoringCase(QDir(m_programFolder).filePath(name));
    if (path.endsWith(QStringLiteral("wav"), Qt::CaseInsensitive) && QFileInfo(path).isFile())
        m_output.PlayWaveFile(path, std::move(ended));
    else
        ended();
    return path;
}
