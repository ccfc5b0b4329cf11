/*
 * Drives a LowDiskWatch whose free-space figure comes from the fixture, so a test sets a number,
 * calls Check and reads what landed in the message queue. The watch remembers that it has warned
 * of low space until ForgetWarning is called. Its limit is read from the user settings and may be
 * written back there, which one test checks.
 */
#include "status/LowDiskWatch.h"

#include "settings/AppName.h"

#include "files/DataFolders.h"
#include "l10n/Localisation.h"

#include "support/TestSettings.h"

#include <gtest/gtest.h>

namespace
{
// Members are built in declaration order: stored needs the path of data, and watch needs folders
// and stored. Moving watch up would hand it objects that do not exist yet.
struct DiskWatch : testing::Test
{
    void SetUp() override { folders.EgcDir = data.Path(); }

    TempDataFolder data;
    TestSettings stored{data.Path()};
    DataFolders folders;
    // In kB; no value stands for a folder whose disk gives no figure.
    std::optional<qint32> free = 100000;
    // The callback ignores the path and reads free at each call, so a new value counts from the
    // next Check on.
    LowDiskWatch watch{folders, stored.texts, stored.messages, stored.user, [this](const QString &) { return free; }};
};
}

TEST_F(DiskWatch, ALowDiskIsReportedOncePerRunAndForANewFolderAgain)
{
    watch.Check();
    EXPECT_EQ(stored.messages.Count(), 0);

    free = 900;
    watch.Check();
    watch.Check();
    ASSERT_EQ(stored.messages.Count(), 1);
    // Dequeue empties the queue, so the zero count after the next Check shows that the watch
    // itself kept silent.
    const QStringList lines = stored.messages.Dequeue().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Warning, Low disk space (900 kBytes) on drive '")));
    EXPECT_EQ(lines[3], QStringLiteral("could start behaving abnormally."));
    EXPECT_EQ(lines[4], QString());
    EXPECT_EQ(lines[11], QStringLiteral("* Manually delete unused EGC's or messages from Brevanto."));

    watch.Check();
    EXPECT_EQ(stored.messages.Count(), 0);
    // After this the same low figure is reported again.
    watch.ForgetWarning();
    watch.Check();
    EXPECT_EQ(stored.messages.Count(), 1);
}

// The warning's advice is what frees room on this system, a desktop's, in the crew's language.
TEST_F(DiskWatch, TheAdviceIsTrueOnThisSystemInEachLanguage)
{
    const struct
    {
        int language;
        const char *seeWhatFills;
        const char *emptyTrash;
    } cases[] = {
        {Localisation::English,
         "* See what fills the disk: in a terminal \"df -h\" shows the free space of each disk and \"du -sh *\" the size of each folder.",
         "* Empty the desktop's Trash: files deleted in the file manager keep their room on the disk until then."},
        {Localisation::French,
         "* Voir ce qui remplit le disque : dans un terminal, « df -h » montre l'espace libre de chaque disque et « du -sh * » la "
         "taille de chaque dossier.",
         "* Vider la corbeille du bureau : les fichiers supprimés dans le gestionnaire de fichiers occupent le disque jusque-là."},
        {Localisation::Russian,
         "* Выясните, чем занят диск: в терминале «df -h» показывает свободное место на каждом диске, а «du -sh *» — размер "
         "каждой папки.",
         "* Очистите корзину рабочего стола: файлы, удалённые в файловом менеджере, занимают место на диске, пока она не очищена."},
    };
    free = 900;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        stored.texts.SetLanguage(c.language);
        // The one watch serves all languages; without this it would stay silent after the first
        // one and leave no message to dequeue.
        watch.ForgetWarning();
        watch.Check();
        const QStringList lines = stored.messages.Dequeue().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 12);
        EXPECT_EQ(lines[7], QString::fromUtf8(c.seeWhatFills));
        EXPECT_EQ(lines[8], QString::fromUtf8(c.emptyTrash));
    }
}

TEST_F(DiskWatch, ALimitBelowTheLowestIsReplacedAndStored)
{
    // 300 is replaced by 1024, and 1000 kB is below that, so a warning comes. Had 300 been kept,
    // 1000 would have been enough.
    stored.user.WriteSetting(AppName, "Settings", "LowDiskSpaceLimit", "300");
    free = 1000;
    watch.Check();
    EXPECT_EQ(stored.messages.Count(), 1);
    EXPECT_EQ(stored.user.ReadSetting(AppName, "Settings", "LowDiskSpaceLimit", ""), QStringLiteral("1024"));

    // A second watch is needed because the first has already warned and would be silent whatever
    // the limit. 512 is accepted as it stands.
    LowDiskWatch other(folders, stored.texts, stored.messages, stored.user, [](const QString &) { return 600; });
    stored.user.WriteSetting(AppName, "Settings", "LowDiskSpaceLimit", "512");
    other.Check();
    EXPECT_EQ(stored.messages.Count(), 1);   // 600 kB is not below 512
}

TEST_F(DiskWatch, AnEgcFolderOnNoDiskIsReportedEveryMinuteOnce)
{
    // While the message waits, a second Check adds no other. Once it is taken out, the next Check
    // queues it again, unlike the low-space warning, which needs ForgetWarning first.
    free = std::nullopt;
    watch.Check();
    watch.Check();
    ASSERT_EQ(stored.messages.Count(), 1);
    EXPECT_EQ(stored.messages.Dequeue(),
              QStringLiteral("EGC Directory invalid. Please set EGC Directory in 'Options->Routing'"));
    watch.Check();
    EXPECT_EQ(stored.messages.Count(), 1);
}
