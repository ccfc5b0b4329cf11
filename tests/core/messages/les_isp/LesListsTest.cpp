#include "les_isp/LesLists.h"

#include "StartUp.h"

#include "StationsAndProviders.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{
const char *const ListFiles[] = {"les_aorw.dat", "les_aore.dat", "les_por.dat", "les_ior.dat"};
}

// The start reads the ids of the four list files, in file order, as the stations each region offers.
TEST(LesLists, AtStartEachRegionOffersTheIdsOfItsListFile)
{
    TempDataFolder data;
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_aorw.dat")), "021|Aussaguel\r\n001|Southbury\r\n"));
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("LES_AORE.DAT")), "112|Burum\r\n"));
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_ior.dat")), ""));
    TestRoot t(data.Path());
    ASSERT_EQ(StartUp(*t.root).Run({}, [] { return true; }), StartUpOutcome::Started);

    const CConfiguration &configuration = t.root->Configuration();
    EXPECT_EQ(configuration.AvailableLESs(0), QStringLiteral("021,001"));
    EXPECT_EQ(configuration.AvailableLESs(1), QStringLiteral("112"));
    // A missing list is made from the built-in stations at the start, and offered.
    EXPECT_EQ(configuration.AvailableLESs(2), QStringLiteral("201,202,203,204,210,211,212,217,221"));
    EXPECT_EQ(configuration.AvailableLESs(3), QString());
    EXPECT_TRUE(t.prompt.shown.isEmpty());
}

// A picker lists the available ids that can be stations, with the names of the list file;
// an id the file lacks shows an empty name, and the first of two lines of one id names it.
TEST(LesLists, PickerItemsAreTheValidAvailableIdsWithTheirNames)
{
    const struct
    {
        quint8 ocean;
        const char *available;
        QByteArray file;
        QStringList items;
    } cases[] = {
        {0, "000,021,064,065", "021|Aussaguel\r\n064|Far West\r\n065|Not A Station\r\n",
         {"021, Aussaguel", "064, Far West"}},
        {1, "101,164,165", "101|Southbury\r\n", {"101, Southbury", "164, "}},
        {2, "212,201", "201|First\r\n212|Burum\r\n212|Second Burum\r\n", {"212, Burum", "201, First"}},
        {3, "", "301|Southbury\r\n", {}},
        // An id of another region or above the regions can be no station here.
        {3, "301,412,abc", "301|Southbury\r\n", {"301, Southbury"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.available);
        TempDataFolder data;
        StationsAndProviders s(data.Path());
        ASSERT_TRUE(WriteFileBytes(data.File(QLatin1String(ListFiles[c.ocean])), c.file));
        s.configuration.SetavailableLESs(c.ocean, QLatin1String(c.available));
        EXPECT_EQ(s.stations.StationItems(c.ocean), c.items);
    }
}

TEST(LesLists, NamesAreLookedUpByExactIdInTheRegionsFile)
{
    TempDataFolder data;
    StationsAndProviders s(data.Path());
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("les_por.dat")), "201|Southbury\r\n210|Sentosa\r\n"));
    LesLists &lists = s.stations;
    EXPECT_EQ(lists.GetLesNames({"210", "21", "201", "299"}, 2), (QStringList{"Sentosa", "", "Southbury", ""}));
    EXPECT_EQ(lists.GetLesNames({}, 2), QStringList());
    EXPECT_EQ(LesLists::ItemId(QStringLiteral(" 021 ,  Aussaguel ")), QStringLiteral("021"));
    EXPECT_EQ(LesLists::ItemName(QStringLiteral(" 021 ,  Aussaguel ")), QStringLiteral("Aussaguel"));
}

// A list file that cannot be read is shown at once; that region and the ones after it keep their lists.
TEST(LesLists, AnUnreadableListFileStopsTheUpdate)
{
    TempDataFolder data;
    StationsAndProviders s(data.Path());
    for (const char *name : ListFiles)
        ASSERT_TRUE(WriteFileBytes(data.File(QLatin1String(name)), "001|A\r\n"));
    ASSERT_TRUE(QFile::remove(data.File(QStringLiteral("les_por.dat"))));
    ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("les_por.dat")));
    CConfiguration &configuration = s.configuration;
    configuration.SetavailableLESs(2, QStringLiteral("202"));
    configuration.SetavailableLESs(3, QStringLiteral("302"));

    EXPECT_FALSE(s.stations.UpdateAvailableLesLists());
    EXPECT_EQ(configuration.AvailableLESs(1), QStringLiteral("001"));
    EXPECT_EQ(configuration.AvailableLESs(2), QStringLiteral("202"));
    EXPECT_EQ(configuration.AvailableLESs(3), QStringLiteral("302"));
    EXPECT_EQ(s.stored.prompt.shown.size(), 1);
}
