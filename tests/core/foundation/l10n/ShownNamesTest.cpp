#include "l10n/EgcCodeNames.h"
#include "l10n/Localisation.h"
#include "l10n/ShownNames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{
// Every name the code tables give, each once.
QStringList AllCodeNames()
{
    QSet<QString> names;
    for (int code = -1; code <= 255; ++code) {
        names.insert(EgcCodeNames::ConvertEGCServiceNo(code));
        names.insert(EgcCodeNames::ConvertEGCPriorityNo(code));
        names.insert(EgcCodeNames::ConvertEGCLanguage(code));
    }
    return names.values();
}
}

TEST(ShownNames, PutsTheFixedNamesInTheLanguageAndLeavesOtherTextsAsTheyAre)
{
    Localisation texts(Localisation::BuiltInTables());
    const struct
    {
        int language;
        const char *name;
        QString shown;
    } cases[] = {
        {Localisation::English, "Distress", "Distress"},
        {Localisation::French, "Distress", "D\u00e9tresse"},
        {Localisation::Russian, "Distress", "\u0411\u0435\u0434\u0441\u0442\u0432\u0438\u0435"},
        {Localisation::French, "Safety", "S\u00e9curit\u00e9"},
        {Localisation::French, "Urgent", "Urgence"},
        {Localisation::Russian, "Routine", "\u041e\u0431\u044b\u0447\u043d\u044b\u0439"},
        {Localisation::French, "MET/NAV Warning/Forecast", "Avis/pr\u00e9visions MET/NAV"},
        {Localisation::Russian, "7 Bit IA5", "IA5 7 \u0431\u0438\u0442"},
        {Localisation::French, "Brevanto Info", "Info Brevanto"},
        {Localisation::Russian, "Error", "\u041e\u0448\u0438\u0431\u043a\u0430"},
        // Only the exact names are known: anything else read from a file is shown as stored.
        {Localisation::French, "distress", "distress"},
        {Localisation::French, "Distress ", "Distress "},
        {Localisation::Russian, "Flash", "Flash"},
        {Localisation::Russian, "", ""},
    };
    for (const auto &c : cases) {
        texts.SetLanguage(c.language);
        EXPECT_EQ(ShownNames::Shown(QString::fromUtf8(c.name), texts), c.shown) << c.language << " " << c.name;
    }
}

// English shows each name exactly as stored; Russian has a text of its own for every name
// the code tables give, so none is left in English.
TEST(ShownNames, EveryCodeNameIsEnglishAsStoredAndTranslatedInRussian)
{
    Localisation texts(Localisation::BuiltInTables());
    const QStringList names = AllCodeNames();
    ASSERT_GT(names.size(), 15);
    for (const QString &name : names) {
        texts.SetLanguage(Localisation::English);
        EXPECT_EQ(ShownNames::Shown(name, texts), name);
        texts.SetLanguage(Localisation::Russian);
        EXPECT_NE(ShownNames::Shown(name, texts), name) << name.toStdString();
    }
}
