#include "sent/TransmitNotes.h"

#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Stage = TransmitNotes::Stage;

// What goes beside the index: every name whose "tx" went out, and those whose answer was never
// seen once more after "unanswered". An answer seen is never taken back.
TEST(TransmitNotes, EachTransmitIsNotedAsItGoesAndAgainWhenAnswered)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("OUT.TXOK"));
    const QString where = folder.path();
    TransmitNotes notes(where);
    EXPECT_TRUE(notes.IsEmpty());
    ASSERT_FALSE(notes.NoteWritten(QStringLiteral("26121401.out")).has_value());
    ASSERT_FALSE(notes.NoteWritten(QStringLiteral("26121402.out")).has_value());
    ASSERT_FALSE(notes.NoteAnswered(QStringLiteral("26121402.out")).has_value());
    ASSERT_FALSE(notes.NoteWritten(QStringLiteral("26121402.out")).has_value());
    ASSERT_FALSE(notes.NoteAnswered(QStringLiteral("26121403.OUT")).has_value());
    EXPECT_EQ(FileBytes(path), "26121401.out\r\n26121402.out\r\n26121403.out\r\nunanswered 26121401.out\r\n");

    // Read again, as by the program started anew.
    TransmitNotes again(where);
    EXPECT_EQ(again.StageOf(QStringLiteral("26121401.out")), Stage::Unanswered);
    EXPECT_EQ(again.StageOf(QStringLiteral("26121402.OUT")), Stage::Answered);
    EXPECT_EQ(again.StageOf(QStringLiteral("26121403.out")), Stage::Answered);
    EXPECT_EQ(again.StageOf(QStringLiteral("26121404.out")), Stage::NotWritten);

    ASSERT_FALSE(again.KeepOnly({QStringLiteral("26121401.out")}).has_value());
    EXPECT_EQ(FileBytes(path), "26121401.out\r\nunanswered 26121401.out\r\n");
    ASSERT_FALSE(again.KeepOnly({}).has_value());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(again.IsEmpty());
}

// Older programs wrote every name bare, as the "tx" went out and again when it was answered: such
// a name keeps its meaning, a message the unit took.
TEST(TransmitNotes, ANameAnOlderProgramWroteCountsAsAnswered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("OUT.TXOK")), "26121401.out\r\n 26121402.out \n\r\nunanswered 26121403.out\r\n"));
    const QString where = folder.path();
    TransmitNotes notes(where);
    EXPECT_EQ(notes.StageOf(QStringLiteral("26121401.out")), Stage::Answered);
    EXPECT_EQ(notes.StageOf(QStringLiteral("26121402.out")), Stage::Answered);
    // A mark without its bare line still names a "tx" that went out.
    EXPECT_EQ(notes.StageOf(QStringLiteral("26121403.out")), Stage::Unanswered);
}
