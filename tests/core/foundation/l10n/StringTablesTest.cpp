/*
 * Holds the English, French and Russian string tables to common rules: well-formed lines, rising
 * ids, the same ids in each language, and equal placeholders and access keys. LoadTables registers
 * the resource and reads the files once, and the tests share that constant copy. The lists of
 * languages pair a name for the messages with a pointer to a member of Tables, so one loop body
 * serves each table, with English as the measure.
 */
#include "support/StringTableFile.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace
{
// The initialisers of the members read the files, so the resource must be registered before an
// object of this type is built.
struct Tables
{
    StringTableFile english = StringTableFile::Read(QStringLiteral(":/strings/strings_1033.txt"));
    StringTableFile french = StringTableFile::Read(QStringLiteral(":/strings/strings_1036.txt"));
    StringTableFile russian = StringTableFile::Read(QStringLiteral(":/strings/strings_1049.txt"));
};

}

// The resource lives in a static library; its initialiser must be named outside any namespace.
static const Tables &LoadTables()
{
    Q_INIT_RESOURCE(strings);
    // Built at the first call, after the line above has registered the resource. An object at
    // namespace scope could be built too early and find no files.
    static const Tables tables;
    return tables;
}

namespace
{
// The result is a set, so a translation may reorder or repeat its placeholders: "%1 in %0" and
// "%0: %1" both give %0 and %1.
QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

struct Language
{
    const char *name;
    const StringTableFile Tables::*table;
};

const Language kLanguages[] = {
    {"1033", &Tables::english},
    {"1036", &Tables::french},
    {"1049", &Tables::russian},
};
}

TEST(StringTables, EveryLineIsAnIdATabAndAnEscapedTextWithIdsUniqueAndAscending)
{
    for (const auto &language : kLanguages)
    {
        const StringTableFile &table = LoadTables().*language.table;
        ASSERT_TRUE(table.opened) << language.name;
        EXPECT_TRUE(table.faults.isEmpty()) << language.name << ": " << table.faults.join(u'\n').toStdString();
        ASSERT_FALSE(table.ids.isEmpty()) << language.name;
        // The comparison is strict, so a repeated id fails as well as one out of order.
        for (qsizetype i = 1; i < table.ids.size(); ++i)
            EXPECT_LT(table.ids.at(i - 1), table.ids.at(i)) << language.name << " after id " << table.ids.at(i - 1);
    }
}

TEST(StringTables, TranslationsCoverOnlyEnglishIdsAndKeepTheirPlaceholders)
{
    const Tables &tables = LoadTables();
    for (const auto &language : kLanguages)
    {
        const StringTableFile &table = tables.*language.table;
        for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it)
        {
            // Stops at the first id English lacks, as there would be no English text to compare
            // the placeholders with.
            ASSERT_TRUE(tables.english.texts.contains(it.key())) << language.name << " id " << it.key();
            EXPECT_EQ(Placeholders(it.value()), Placeholders(tables.english.texts.value(it.key())))
                << language.name << " id " << it.key();
        }
    }
}

TEST(StringTables, KeepExactSpacingAndPlaceholdersOfKnownTexts)
{
    const Tables &tables = LoadTables();
    EXPECT_EQ(tables.english.texts.value(2808),
              QStringLiteral("Message not saved due to very low disk space. Information was lost. "));
    EXPECT_EQ(tables.english.texts.value(2840), QStringLiteral(" Continue anyway?"));
    EXPECT_EQ(tables.english.texts.value(2572), QStringLiteral("(cFile.Save) Error '%0': %1."));
    EXPECT_EQ(tables.english.texts.value(3008), QStringLiteral("MES Cleared"));
    // The translations keep the outer blank on the same side as the English text.
    EXPECT_TRUE(tables.french.texts.value(2808).endsWith(u' '));
    EXPECT_TRUE(tables.russian.texts.value(2840).startsWith(u' '));
}

namespace
{
// The access keys of a caption: a "&" before any character but a blank or a second "&".
int AccessKeys(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("&[^&\\s]"));
    int count = 0;
    QString rest = text;
    // Pairs go first, or the second "&" of a pair would count as a key: "A &&B" has none, "&File"
    // has one.
    rest.replace(QStringLiteral("&&"), QString());
    for (auto it = key.globalMatch(rest); it.hasNext(); it.next())
        ++count;
    return count;
}

// English is left out here because the translations are measured against it.
const Language kTranslations[] = {
    {"1036", &Tables::french},
    {"1049", &Tables::russian},
};
}

TEST(StringTables, EveryEnglishIdHasATextInEachTranslation)
{
    const Tables &tables = LoadTables();
    for (const auto &language : kTranslations)
    {
        const StringTableFile &table = tables.*language.table;
        QStringList missing;
        // An empty translation counts as missing unless the English text is empty too.
        for (auto it = tables.english.texts.cbegin(); it != tables.english.texts.cend(); ++it)
            if (!table.texts.contains(it.key()) || (table.texts.value(it.key()).isEmpty() && !it.value().isEmpty()))
                missing.append(QString::number(it.key()));
        // The message gives the full number of missing ids but lists only the first 20.
        EXPECT_TRUE(missing.isEmpty()) << language.name << " lacks " << missing.size() << " ids: "
                                       << missing.mid(0, 20).join(u' ').toStdString();
    }
}

TEST(StringTables, TranslationsKeepTheAccessKeysOfTheEnglishTexts)
{
    const Tables &tables = LoadTables();
    for (const auto &language : kTranslations)
    {
        const StringTableFile &table = tables.*language.table;
        // Only the number of keys must agree, so a translation is free to use another letter.
        for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it)
            EXPECT_EQ(AccessKeys(it.value()), AccessKeys(tables.english.texts.value(it.key())))
                << language.name << " id " << it.key() << ": " << it.value().toStdString();
    }
}
