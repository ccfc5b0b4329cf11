#include "les_isp/LesListEditor.h"

#include "l10n/Localisation.h"

#include "support/FileBytes.h"
#include "StationsAndProviders.h"

#include <gtest/gtest.h>

namespace
{
const char *const ListFiles[] = {"les_aorw.dat", "les_aore.dat", "les_por.dat", "les_ior.dat"};

struct Lists
{
    Lists()
    {
        for (const char *name : ListFiles)
            EXPECT_TRUE(WriteFileBytes(data.File(QLatin1String(name)), original));
    }
    QByteArray Bytes(quint8 ocean) const { return FileBytes(data.File(QLatin1String(ListFiles[ocean]))); }

    // Lines the program would never write itself: another line ending, a station without a
    // name, one the pickers do not show and a name in Windows-1252.
    const QByteArray original = "101|Southbury\n112|Burum\r\n164\r\n000|Nobody|extra\r\n120|Therm\xf6pylae\r\n121|Aussaguel";
    TempDataFolder data;
    StationsAndProviders s{data.Path()};
};
}

// A new name changes the first line of its station in the region's file, keeping that line's
// ending; every other line of that file, and every other file, keeps its bytes.
TEST(LesListEditor, RenamingChangesOnlyThatStationsLine)
{
    const struct
    {
        const char *id;
        const char *name;
        const char *item;
        QByteArray file;
    } cases[] = {
        {"112", "  Burum 2 ", "112, Burum 2",
         "101|Southbury\n112|Burum 2\r\n164\r\n000|Nobody|extra\r\n120|Therm\xf6pylae\r\n121|Aussaguel"},
        {"101", "S\xe9te", "101, S\xe9te",
         "101|S\xe9te\n112|Burum\r\n164\r\n000|Nobody|extra\r\n120|Therm\xf6pylae\r\n121|Aussaguel"},
        {"121", "Toulouse", "121, Toulouse",
         "101|Southbury\n112|Burum\r\n164\r\n000|Nobody|extra\r\n120|Therm\xf6pylae\r\n121|Toulouse"},
        // A station the transceiver offers but the file lacks gets a line of its own.
        {"105", "Fucino", "105, Fucino",
         "101|Southbury\n112|Burum\r\n164\r\n000|Nobody|extra\r\n120|Therm\xf6pylae\r\n121|Aussaguel\r\n105|Fucino\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Lists lists;
        const auto item = lists.s.stationNames.RenameStation(1, QLatin1String(c.id), QString::fromLatin1(c.name));
        EXPECT_EQ(item, QString::fromLatin1(c.item));
        EXPECT_EQ(lists.Bytes(1), c.file);
        for (const quint8 other : {0, 2, 3})
            EXPECT_EQ(lists.Bytes(other), lists.original);
        EXPECT_TRUE(lists.s.stored.prompt.shown.isEmpty());
    }
}

// A name that would split the picker item or the file's line is refused with a message, and
// a blank name changes nothing: the file keeps its bytes.
TEST(LesListEditor, ARefusedOrBlankNameLeavesTheFile)
{
    const struct
    {
        const char *name;
        bool refused;
    } cases[] = {{"Burum, NL", true}, {"Burum|NL", true}, {"   ", false}, {"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Lists lists;
        EXPECT_FALSE(lists.s.stationNames.RenameStation(1, QStringLiteral("112"), QLatin1String(c.name)));
        EXPECT_EQ(lists.Bytes(1), lists.original);
        ASSERT_EQ(lists.s.stored.prompt.shown.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(lists.s.stored.prompt.shown[0].text, QStringLiteral("A station name cannot hold \",\" or \"|\"."));
            EXPECT_EQ(lists.s.stored.prompt.shown[0].title, QStringLiteral("Validation error"));
        }
    }
}

// The lists are Windows-1252 in every language: a name with a letter that has no byte there is
// refused with the letters named, also in the Russian program, and the file keeps its bytes.
TEST(LesListEditor, ANameWithALetterTheListCannotHoldIsRefused)
{
    for (const int language : {Localisation::English, Localisation::Russian}) {
        SCOPED_TRACE(language);
        Lists lists;
        lists.s.stored.texts.SetLanguage(language);
        EXPECT_FALSE(lists.s.stationNames.RenameStation(1, QStringLiteral("112"), QStringLiteral("Бурум")));
        EXPECT_EQ(lists.Bytes(1), lists.original);
        ASSERT_EQ(lists.s.stored.prompt.shown.size(), 1);
        EXPECT_TRUE(lists.s.stored.prompt.shown[0].text.endsWith(QStringLiteral(" Б у р м"))) << lists.s.stored.prompt.shown[0].text.toStdString();
    }
}

// "Default" asks first; Yes writes the built-in stations as the region's file and lists them, No changes nothing.
TEST(LesListEditor, DefaultAsksThenWritesTheBuiltInList)
{
    for (const PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        Lists lists;
        lists.s.stored.prompt.answers.push_back(answer);
        std::optional<QStringList> items;
        lists.s.stationNames.LoadDefaultLesList(2, [&items](const QStringList &loaded) { items = loaded; });

        ASSERT_EQ(lists.s.stored.prompt.shown.size(), 1);
        EXPECT_EQ(lists.s.stored.prompt.shown[0].text, QStringLiteral("Do you want to load Default LES Names for Pacific Ocean?\r\n\r\n"
                                                               "(This will overwrite the user defined LES names)"));
        EXPECT_EQ(lists.s.stored.prompt.shown[0].title, QStringLiteral("Load Default LES names"));
        EXPECT_EQ(lists.s.stored.prompt.shown[0].buttons, PromptButtons::YesNo);
        if (answer == PromptAnswer::Yes) {
            EXPECT_EQ(lists.Bytes(2), QByteArray("201|Southbury\r\n202|Burum\r\n203|Yamaguchi\r\n204|Eik\r\n210|Sentosa\r\n"
                                                 "211|Beijing\r\n212|Burum\r\n217|Nudol\r\n221|Aussaguel\r\n"));
            ASSERT_TRUE(items.has_value());
            EXPECT_EQ(items->size(), 9);
            EXPECT_EQ(items->front(), QStringLiteral("201, Southbury"));
        } else {
            EXPECT_EQ(lists.Bytes(2), lists.original);
            EXPECT_FALSE(items.has_value());
        }
        for (const quint8 other : {0, 1, 3})
            EXPECT_EQ(lists.Bytes(other), lists.original);
    }
}
