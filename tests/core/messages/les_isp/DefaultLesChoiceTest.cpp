#include "les_isp/DefaultLesChoice.h"

#include "SettingsFileEntry.h"

#include "support/FileBytes.h"
#include "StationsAndProviders.h"

#include <gtest/gtest.h>

namespace
{
struct Defaults
{
    Defaults()
    {
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_aorw.dat")), "021|Aussaguel\r\n"));
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_aore.dat")), "112|Burum\r\n"));
        s.stored.table.ReadIniFile();
    }
    SettingsTable &Settings() { return s.stored.table; }

    TempDataFolder data;
    StationsAndProviders s{data.Path()};
};
}

// The window opens with each stored default as a picker shows it, and the file written.
TEST(DefaultLesChoice, StoredDefaultsShowAsCodeAndName)
{
    Defaults d;
    d.Settings().SetIniValue(QStringLiteral("[Default LES West]"), QStringLiteral("21"), false);
    d.Settings().SetIniValue(QStringLiteral("[Default LES East]"), QStringLiteral("105"), false);
    d.Settings().SetIniValue(QStringLiteral("[Default LES Indian]"), QString(), false);
    const DefaultLesChoice::RegionTexts texts = d.s.defaultLes.CurrentTexts();
    // A fresh settings file holds "000" for the Pacific.
    EXPECT_EQ(texts, (DefaultLesChoice::RegionTexts{"021, Aussaguel", "105", "000", ""}));
    EXPECT_EQ(SettingsFileEntry(d.Settings().FilePath(), "[Default LES West]"), QStringLiteral("21"));
}

// OK writes the four entries from the first three characters of each text, and the same defaults take effect at once.
TEST(DefaultLesChoice, OkStoresTheFourDefaults)
{
    Defaults d;
    d.s.defaultLes.Store({"021, Aussaguel", "112, Burum", "", "3"});
    const char *const entries[] = {"[Default LES West]", "[Default LES East]", "[Default LES Pacific]", "[Default LES Indian]"};
    const char *const stored[] = {"021", "112", "", "3"};
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        EXPECT_EQ(SettingsFileEntry(d.Settings().FilePath(), entries[ocean]), QLatin1String(stored[ocean])) << entries[ocean];
        EXPECT_EQ(d.s.configuration.DefaultLes(ocean), QLatin1String(stored[ocean]));
    }
}
