/*
 * Writes and reads lists of station codes and names, one list for each ocean index from 0 to 3.
 * The built-in lists are saved as code, bar, name and CR LF, and the reader accepts looser lines
 * than that. When a list cannot be read, the caller gets no value and the prompt has already shown
 * a numbered error.
 */
#include "files/LesListFiles.h"
#include "l10n/Localisation.h"

#include "support/RecordingPrompt.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}

TEST(LesListFiles, TheBuiltInListsAreWrittenByteForByte)
{
    TempDataFolder data;
    const QString path = data.File(QStringLiteral("les_aorw.dat"));
    ASSERT_TRUE(LesListFiles::SaveLesList(path, *LesListFiles::GetDefaultLesList(0)));
    EXPECT_EQ(Read(path), QByteArray("001|Southbury\r\n002|Burum\r\n003|Yamaguchi\r\n004|Eik\r\n012|Burum\r\n021|Aussaguel\r\n"));
    EXPECT_EQ(LesListFiles::GetDefaultLesList(1)->size(), 9);
    EXPECT_EQ(LesListFiles::GetDefaultLesList(2)->at(4).Name, QStringLiteral("Sentosa"));
    EXPECT_EQ(LesListFiles::GetDefaultLesList(3)->last().Id, QStringLiteral("335"));
    // Index 3 is the last ocean; beyond it there is no list, so the result must be checked before
    // it is used.
    EXPECT_FALSE(LesListFiles::GetDefaultLesList(4).has_value());
    EXPECT_FALSE(LesListFiles::SaveLesList(data.File(QStringLiteral("missing/les_aorw.dat")), {}));
}

TEST(LesListFiles, ReadsCodesByPositionAndNamesByField)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    // No string tables at all: these tests do not depend on any translation.
    const Localisation texts{QHash<int, Localisation::StringTable>{}};
    QFile f(data.File(QStringLiteral("LES_AORE.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The code is the first three characters and the name the second field between bars. So
    // 1234|Long|extra gives 123 and Long, and 102Burum, having no bar, gives 102 and an empty
    // name. The blank line stays as an empty entry, while the last line end adds none, which makes
    // five.
    f.write("101|Southbury\r\n102Burum\r\n\r\n1234|Long|extra\r\n117|Nudol\xe9\r\n");
    // Closing flushes the buffered bytes, so that the reader below finds the whole file.
    f.close();
    const auto list = LesListFiles::ReadDefaultLesFile(data.Path(), 1, &prompt, texts);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 5);
    EXPECT_EQ(list->at(0).Id, QStringLiteral("101"));
    EXPECT_EQ(list->at(0).Name, QStringLiteral("Southbury"));
    EXPECT_EQ(list->at(1).Id, QStringLiteral("102"));
    EXPECT_EQ(list->at(1).Name, QString());
    EXPECT_EQ(list->at(2).Id, QString());
    EXPECT_EQ(list->at(3).Id, QStringLiteral("123"));
    EXPECT_EQ(list->at(3).Name, QStringLiteral("Long"));
    EXPECT_EQ(list->at(4).Name, QStringLiteral("Nudol\u00e9"));
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST(LesListFiles, AMissingListOrAnUnknownOceanIsShownAtOnce)
{
    TempDataFolder data;
    RecordingPrompt prompt;
    const Localisation texts{QHash<int, Localisation::StringTable>{}};
    // The folder is empty, so index 2 ends in File not found; index 7 is refused as a subscript
    // before any file matters.
    EXPECT_FALSE(LesListFiles::ReadDefaultLesFile(data.Path(), 2, &prompt, texts).has_value());
    EXPECT_FALSE(LesListFiles::ReadDefaultLesFile(data.Path(), 7, &prompt, texts).has_value());
    ASSERT_EQ(prompt.shown.size(), 2);
    EXPECT_TRUE(prompt.shown[0].text.startsWith(QStringLiteral("(ReadDefaultLesFile) Error '53': File not found.")));
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Error 53"));
    EXPECT_TRUE(prompt.shown[1].text.startsWith(QStringLiteral("(ReadDefaultLesFile) Error '9': Subscript out of range.")));
}
