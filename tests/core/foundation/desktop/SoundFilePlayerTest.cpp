/*
 * Plays wave files from a temporary program folder through an output that records the paths it is
 * given. The first test follows the end-of-sound callback, which waits for the output or, with
 * nothing to play, runs at once. The second settles which names count as playable and which path
 * comes back.
 */
#include "desktop/SoundFilePlayer.h"

#include "support/FileBytes.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempDataFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(SoundFilePlayer, TheCallerHearsOfTheEndOnlyWhenTheSoundEndsOrAtOnceWhenNothingPlays)
{
    TempDataFolder program;
    ASSERT_TRUE(WriteFileBytes(program.File(QStringLiteral("alarm.wav")), "RIFF"));
    RecordingSoundOutput output;
    SoundFilePlayer player(program.Path(), output);

    int ended = 0;
    player.PlaySoundFile(QStringLiteral("alarm.wav"), [&] { ++ended; });
    EXPECT_EQ(ended, 0) << "still playing";
    ASSERT_EQ(output.endings.size(), 1u);
    output.EndSound();
    EXPECT_EQ(ended, 1);

    // No file of this name exists, so the output gets nothing: the callback has run by the time
    // the call returns, and one sound stays the total played.
    player.PlaySoundFile(QStringLiteral("missing.wav"), [&] { ++ended; });
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(output.played.size(), 1);
}

TEST(SoundFilePlayer, PlaysOnlyWaveFilesThatArePresentInTheProgramFolder)
{
    TempDataFolder program;
    for (const char *name : {"alarm.wav", "BEEP.WAV", "tune.mp3", "alarm.wave"})
        ASSERT_TRUE(WriteFileBytes(program.File(QString::fromLatin1(name)), "RIFF"));

    // Letter case is ignored, but the extension must be exactly wav: tune.mp3 and alarm.wave are
    // on disk and still not played.
    const struct
    {
        const char *name;
        const char *fileOnDisk;   // the file played, or nullptr
    } cases[] = {
        {"alarm.wav", "alarm.wav"},
        {"ALARM.Wav", "alarm.wav"},
        {"beep.wav", "BEEP.WAV"},
        {"tune.mp3", nullptr},
        {"missing.wav", nullptr},
        {"alarm.wave", nullptr},
    };
    for (const auto &c : cases) {
        RecordingSoundOutput output;
        SoundFilePlayer player(program.Path(), output);
        const QString path = player.PlaySoundFile(QString::fromLatin1(c.name));
        const QStringList expected = c.fileOnDisk ? QStringList{program.File(QString::fromLatin1(c.fileOnDisk))} : QStringList{};
        EXPECT_EQ(output.played, expected) << c.name;
        // A played file comes back in its spelling on disk, ALARM.Wav as alarm.wav; otherwise the
        // path holds the name as it was asked.
        if (c.fileOnDisk)
            EXPECT_EQ(path, expected.first()) << c.name;
        else
            EXPECT_EQ(path, program.File(QString::fromLatin1(c.name))) << c.name;
    }
}
