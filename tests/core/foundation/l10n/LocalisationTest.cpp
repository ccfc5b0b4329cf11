/*
 * Checks the lookup of texts by id, the change of language with its signal, the names of the
 * languages and the parsing of a table. The lookups run on SmallTables, whose English table has
 * ids the other two lack, so the fallback to English shows. Parsing works on bytes in memory and
 * needs no file.
 */
#include "l10n/Localisation.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
QHash<int, Localisation::StringTable> SmallTables()
{
    QHash<int, Localisation::StringTable> tables;
    tables.insert(Localisation::English, {{12, "Info"}, {2740, "Mobile not connected"}, {2985, "No Ocean"}});
    tables.insert(Localisation::French, {{2740, "Mobile non connecté"}});
    tables.insert(Localisation::Russian, {{2740, "Терминал не подключен"}});
    return tables;
}
}

TEST(Localisation, AnswersInTheCurrentLanguageAndFallsBackToEnglish)
{
    Localisation loc(SmallTables());
    EXPECT_EQ(loc.LoadResString(2740), QStringLiteral("Mobile not connected"));
    loc.SetLanguage(Localisation::French);
    EXPECT_EQ(loc.LoadResString(2740), QStringLiteral("Mobile non connecté"));
    // The French table has no 2985, so the English text answers.
    EXPECT_EQ(loc.LoadResString(2985), QStringLiteral("No Ocean"));
    loc.SetLanguage(Localisation::Russian);
    EXPECT_EQ(loc.LoadResString(2740), QStringLiteral("Терминал не подключен"));
    // An id that no table has gives an empty text.
    EXPECT_EQ(loc.LoadResString(99999), QString());
}

TEST(Localisation, UnsupportedLanguageSetsEnglishAndTellsTheListeners)
{
    Localisation loc(SmallTables());
    QSignalSpy changed(&loc, &Localisation::LanguageChanged);
    loc.SetLanguage(Localisation::Russian, QStringLiteral("Russian"));
    EXPECT_EQ(loc.Language(), Localisation::Russian);
    EXPECT_EQ(loc.CharsetForLanguage(), 204);
    loc.SetLanguage(1031, QStringLiteral("German"));
    EXPECT_EQ(loc.Language(), Localisation::English);
    EXPECT_EQ(loc.CharsetForLanguage(), 0);
    // Both calls send the signal, and the second one carries English, the language really set, not
    // the 1031 asked for.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), Localisation::English);
}

TEST(Localisation, NamesItsLanguages)
{
    // The order of the list is checked as well.
    EXPECT_EQ(Localisation::SupportedLanguages(), (QList<int>{1033, 1049, 1036}));
    EXPECT_EQ(Localisation::LanguageName(1033), QStringLiteral("English (United States)"));
    EXPECT_EQ(Localisation::LanguageName(1036), QStringLiteral("French (France)"));
    EXPECT_EQ(Localisation::LanguageName(1049), QStringLiteral("Russian"));
    EXPECT_EQ(Localisation::LanguageName(1031), QStringLiteral("Invalid Language Index"));
}

TEST(Localisation, ParsesTableFilesWithEscapesAndSkipsMalformedLines)
{
    // Four of these nine lines are kept. The doubled backslashes put a backslash and a letter into
    // the data, which the parser has to turn into the control character, and the last line holds
    // "é" as its two UTF-8 bytes.
    const QByteArray file = "# comment\r\n"
                            "12\tInfo\r\n"
                            "\n"
                            "2808\tInformation was lost. \n"
                            "3\tline one\\r\\nline two\\ttab \\\\ back\n"
                            "x\tnot an id\n"
                            "no tab at all\n"
                            "\tmissing id\n"
                            "2740\tMobile non connect\xc3\xa9\n";
    const Localisation::StringTable table = Localisation::ParseTable(file);
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.value(12), QStringLiteral("Info"));
    EXPECT_EQ(table.value(2808), QStringLiteral("Information was lost. "));
    EXPECT_EQ(table.value(3), QStringLiteral("line one\r\nline two\ttab \\ back"));
    EXPECT_EQ(table.value(2740), QStringLiteral("Mobile non connecté"));
}
