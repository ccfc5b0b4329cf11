/*
 * Checks the tables of names through the function from id to text that the constructor takes, so
 * most tests need no string file. IdText answers with "#" and the id, All reads one accessor over
 * a range of indexes, and IdTexts builds the expected list, so a whole table is compared at once,
 * order included. The last test passes the texts of the English string resource instead, which
 * ties the ids to their real wording.
 */
#include "l10n/FixedNames.h"

#include "support/StringTableFile.h"

#include <QMap>
#include <gtest/gtest.h>

namespace
{
// Each id answers with a text naming it, so a wrong id shows in the result.
QString IdText(int id)
{
    return QStringLiteral("#%1").arg(id);
}

// The accessor is a pointer to a const member function, so one helper serves every table. The
// count comes from the caller: one that is too small would leave the end of a table unchecked.
QStringList All(const FixedNames &names, QString (FixedNames::*accessor)(int) const, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append((names.*accessor)(i));
    return texts;
}

QStringList IdTexts(std::initializer_list<int> ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(IdText(id));
    return texts;
}
}

TEST(FixedNames, LocalisedTablesTakeTheirTextsByIdInTableOrder)
{
    const FixedNames names(IdText);
    EXPECT_EQ(All(names, &FixedNames::OceanName, 5), IdTexts({2963, 2964, 2341, 2340, 2985}));
    // The first two oceans use the same ids as their long names. The other three have ids of their
    // own, and 2947 is also the last entry of the status table.
    EXPECT_EQ(All(names, &FixedNames::OceanShortName, 5), IdTexts({2963, 2964, 2986, 2987, 2947}));
    // The status table's oceans run West, East, Indian, Pacific, None.
    EXPECT_EQ(All(names, &FixedNames::StatusText, 26),
              IdTexts({2740, 52, 59, 2741, 50, 2957, 2958, 54, 55, 56, 57, 58, 60,
                       61, 2959, 2960, 63, 2961, 64, 2962, 66, 2963, 2964, 2340, 2341, 2947}));
}

TEST(FixedNames, StatusTextIdsAreThoseOfTheStatusTableAndZeroOutsideIt)
{
    const FixedNames names(IdText);
    // Ties the two accessors together: index 0 gives the id 2740 and the text "#2740".
    for (int index = 0; index < 26; ++index)
        EXPECT_EQ(IdText(FixedNames::StatusTextId(index)), names.StatusText(index)) << index;
    // 26 is the first index past the end of the table.
    for (int outside : {-1, 26, 1000})
        EXPECT_EQ(FixedNames::StatusTextId(outside), 0) << outside;
}

TEST(FixedNames, TablesAreFilledOnceAndKeepTheLanguageOfTheirConstruction)
{
    int calls = 0;
    QString language = QStringLiteral("en");
    // The function captures by reference, so a table that asked for its texts later would both
    // raise the count and answer in the changed language.
    const FixedNames names([&](int id) {
        ++calls;
        return language + QString::number(id);
    });
    // The count itself is not fixed here; what matters is that reading names later adds nothing to
    // it.
    const int callsWhileFilling = calls;
    language = QStringLiteral("fr");
    EXPECT_EQ(names.OceanName(0), QStringLiteral("en2963"));
    EXPECT_EQ(names.StatusText(25), QStringLiteral("en2947"));
    EXPECT_EQ(calls, callsWhileFilling);
}

TEST(FixedNames, FixedTablesHoldTheirExactTexts)
{
    // None of the texts expected below has the "#" of IdText, so a table that took its texts by id
    // would fail.
    const FixedNames names(IdText);
    EXPECT_EQ(All(names, &FixedNames::LesFileName, 4),
              QStringList({"les_aorw.dat", "les_aore.dat", "les_por.dat", "les_ior.dat"}));
    EXPECT_EQ(All(names, &FixedNames::PriorityName, 4), QStringList({"Routine", "Safety", "Urgent", "Distress"}));
    EXPECT_EQ(All(names, &FixedNames::DestinationType, 9),
              QStringList({"E-Mail", "Telex", "Fax", "InmC", "PSTN", "SAC", "DNID", "X.25", "SMS"}));
    EXPECT_EQ(All(names, &FixedNames::MobileClassName, 6),
              QStringList({"<unknown>", "Landmobile", "Maritime", "Fishery", "Aero",
                           "Maritime for Ship Security Alert System"}));
    // The blank at the end of a model name is part of the text; only "<unknown>" and "6450M SSAS"
    // have none.
    EXPECT_EQ(All(names, &FixedNames::ModelName, 21),
              QStringList({"<unknown>", "6410A/B ", "6410C ", "6430C ", "6430D ", "6430E ", "6440A ",
                           "6450L ", "6450M ", "6450M SSAS", "6450S ", "6450D ", "6450C ", "6470L ",
                           "6470M ", "6470SSA ", "6470LRIT ", "6470D ", "6470C ", "6470GD ", "6470GM "}));
}

TEST(FixedNames, IndexesOutsideATableGiveAnEmptyText)
{
    const FixedNames names(IdText);
    const struct
    {
        const char *table;
        QString (FixedNames::*accessor)(int) const;
        int size;
    } tables[] = {
        {"LesFileName", &FixedNames::LesFileName, 4},
        {"OceanName", &FixedNames::OceanName, 5},
        {"OceanShortName", &FixedNames::OceanShortName, 5},
        {"PriorityName", &FixedNames::PriorityName, 4},
        {"DestinationType", &FixedNames::DestinationType, 9},
        {"MobileClassName", &FixedNames::MobileClassName, 6},
        {"ModelName", &FixedNames::ModelName, 21},
        {"StatusText", &FixedNames::StatusText, 26},
    };
    for (const auto &t : tables)
    {
        // The last index must have a text and the index after it none, so a table that grows or
        // shrinks fails until its size here is changed too.
        EXPECT_FALSE((names.*t.accessor)(t.size - 1).isEmpty()) << t.table;
        for (int index : {-1, t.size, 255, INT_MIN, INT_MAX})
            EXPECT_TRUE((names.*t.accessor)(index).isEmpty()) << t.table << " " << index;
    }
}

// The resource lives in a static library; its initialiser must be named outside any namespace.
TEST(FixedNames, EnglishTableResourceGivesTheKnownNames)
{
    Q_INIT_RESOURCE(strings);
    const StringTableFile english = StringTableFile::Read(QStringLiteral(":/strings/strings_1033.txt"));
    ASSERT_TRUE(english.opened);
    // An id the file lacks gives an empty text, which fails the comparisons below.
    const FixedNames names([&](int id) { return english.texts.value(id); });
    EXPECT_EQ(names.StatusText(0), QStringLiteral("Mobile not connected"));
    EXPECT_EQ(names.OceanName(0), QStringLiteral("West Atlantic"));
    EXPECT_EQ(names.OceanName(4), QStringLiteral("No Ocean"));
    EXPECT_EQ(names.OceanShortName(2), QStringLiteral("Pacific"));
    // Index 23 of the status table is id 2340, which OceanName has at index 3: the two tables
    // order the Indian and Pacific oceans differently.
    EXPECT_EQ(names.StatusText(23), QStringLiteral("Indian Ocean"));
}
