/*
 * The path is ignored, so every sound request gives the same bell.
 */
#include "BeepSoundOutput.h"

#include <QApplication>

void BeepSoundOutput::PlayWaveFile(const QString &path)
{
    Q_UNUSED(path);
    QApplication::beep();
}
