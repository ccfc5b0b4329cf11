#include "status/LowDiskWatch.h"

#include "settings/AppName.h"

#include "support/TestRoot.h"

#include <gtest/gtest.h>

namespace
{
struct DiskWatch : testing::Test
{
    void SetUp() override { t.root->State().Folders.EgcDir = data.Path(); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    std::optional<qint32> free = 100000;
    LowDiskWatch watch{t.root->State().Folders, t.root->Texts(), t.root->ErrorQueue(), t.root->User(),
                       [this](const QString &) { return free; }};
};
}

TEST_F(DiskWatch, ALowDiskIsReportedOncePerRunAndForANewFolderAgain)
{
    watch.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 0);

    free = 900;
    watch.Check();
    watch.Check();
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    const QStringList lines = t.root->ErrorQueue().Dequeue().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Warning, Low disk space (900 kBytes) on drive '")));
    EXPECT_EQ(lines[3], QStringLiteral("could start behaving abnormally."));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[11], QStringLiteral("* Manually delete unused EGC's or messages from Brevanto."));

    watch.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 0);
    watch.ForgetWarning();
    watch.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 1);
}

TEST_F(DiskWatch, ALimitBelowTheLowestIsReplacedAndStored)
{
    t.root->User().WriteSetting(AppName, "Settings", "LowDiskSpaceLimit", "300");
    free = 1000;
    watch.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(t.root->User().ReadSetting(AppName, "Settings", "LowDiskSpaceLimit", ""), QStringLiteral("1024"));

    LowDiskWatch other(t.root->State().Folders, t.root->Texts(), t.root->ErrorQueue(), t.root->User(),
                       [](const QString &) { return 600; });
    t.root->User().WriteSetting(AppName, "Settings", "LowDiskSpaceLimit", "512");
    other.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 1);   // 600 kB is not below 512
}

TEST_F(DiskWatch, AnEgcFolderOnNoDiskIsReportedEveryMinuteOnce)
{
    free = std::nullopt;
    watch.Check();
    watch.Check();
    ASSERT_EQ(t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(t.root->ErrorQueue().Dequeue(),
              QStringLiteral("EGC Directory invalid. Please set EGC Directory in 'Options->Routing'"));
    watch.Check();
    EXPECT_EQ(t.root->ErrorQueue().Count(), 1);
}
