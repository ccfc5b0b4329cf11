/*
 * Each test gets a sent-items folder of its own, changes the index or the folder on disk, and only
 * then calls LoadSentItems, so what it checks comes from the files and not from an earlier load.
 * The first test compares the entries with the lines written. The other two take the folder away
 * and follow where the store keeps its index afterwards, ending with a distress alert added to
 * show that writing works there too.
 */
#include "SentItemsFolder.h"

#include "sent/SentItemsList.h"

#include "files/WorkingFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The entries come newest message file first, letter case ignored, the distress alerts last;
// each gives the fields of its line as written, and only the alert is red.
TEST(SentItemsList, GivesTheLinesNewestFirstWithTheDistressAlertsLast)
{
    SentItemsFolder f;
    // The spaces around the LES and the Ref.No. are deliberate: entry 3 expects them back
    // untrimmed.
    const OutboxIndexLine older = SentLine("26121301.out", " 21", " 4711 ", "Delivered");
    OutboxIndexLine ccOnly = SentLine("26121401.OUT", "021", "<None>", "Initiated");
    ccOnly.ToNames.clear();
    ccOnly.CcNames = "Agent";
    const OutboxIndexLine failed = SentLine("26121402.out", "021", "OUT.002", "Failed. Error code: '12'");
    const OutboxIndexLine alert = OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 1), QTime(23, 5)), "Unknown");
    // The lines are written out of order, with the alert in the middle. The empty line gives no
    // entry, while "short;line" gives one whose missing fields read as empty; its name comes first
    // because letters sort above digits.
    ASSERT_TRUE(f.WriteIndex(IndexOf({older, alert}) + "\r\n" + IndexOf({ccOnly, failed}) + "short;line\r\n"));

    const SentItemsList items = LoadSentItems(f.Store());
    QStringList order;
    for (qsizetype i = 0; i < items.Count(); ++i)
        order.append(items.At(i).FileName().toString());
    EXPECT_EQ(order, (QStringList{"short", "26121402.out", "26121401.OUT", "26121301.out", "-"}));
    const struct
    {
        qsizetype entry;
        const char *les;
        const char *refNo;
        const char *status;
        const char *ccNames;
        bool red;
    } cases[] = {{0, "", "", "", "", false},
                 {1, "021", "OUT.002", "Failed. Error code: '12'", "", false},
                 {2, "021", "<None>", "Initiated", "Agent", false},
                 {3, " 21", " 4711 ", "Delivered", "", false},
                 {4, "Auto", "-", "Unknown", "", true}};
    for (const auto &c : cases) {
        const StoredOutboxLine &line = items.At(c.entry);
        EXPECT_EQ(line.Les(), QLatin1String(c.les)) << c.entry;
        EXPECT_EQ(line.RefNo(), QLatin1String(c.refNo)) << c.entry;
        EXPECT_EQ(line.Status(), QLatin1String(c.status)) << c.entry;
        EXPECT_EQ(line.CcNames(), QLatin1String(c.ccNames)) << c.entry;
        EXPECT_EQ(line.IsDistressAlert(), c.red) << c.entry;
    }
}

TEST(SentItemsList, AMissingIndexOrFolderIsMadeAgainAndTheProgramGoesOn)
{
    SentItemsFolder f;
    ASSERT_TRUE(QDir(f.folder).removeRecursively());
    EXPECT_EQ(LoadSentItems(f.Store()).Count(), 0);
    EXPECT_EQ(f.IndexBytes(), QByteArray());
    EXPECT_EQ(f.t.root->State().Folders.OutboxDir, f.folder);
    EXPECT_EQ(f.t.root->ErrorQueue().Count(), 0);
    EXPECT_TRUE(f.t.prompt.shown.isEmpty());

    // Removing a file that does not exist fails, so this also proves that the load above made the
    // index, which the empty bytes alone might not show.
    ASSERT_TRUE(QFile::remove(f.Index()));
    f.Store().AddDistressAlert(1);
    EXPECT_TRUE(f.IndexBytes().startsWith("-;MRCC;"));
}

// A folder that cannot be made again gives way to the fallback under the data folder, with
// the notice of the start-up check; the settings name it from then on.
TEST(SentItemsList, AFolderThatCannotBeMadeGivesWayToTheFallback)
{
    SentItemsFolder f;
    ASSERT_TRUE(QDir(f.folder).removeRecursively());
    // A plain file stands where a parent folder is needed, so no folder can be made beneath it.
    ASSERT_TRUE(WriteFileBytes(f.data.File("blocked"), "a file, not a folder"));
    f.t.root->State().Folders.OutboxDir = f.data.File("blocked/sent items");

    EXPECT_EQ(LoadSentItems(f.Store()).Count(), 0);
    const QString fallback = f.data.File("Sent items");
    EXPECT_EQ(f.t.root->State().Folders.OutboxDir, fallback);
    EXPECT_EQ(FileBytes(fallback + "/OUT.IDX"), QByteArray());
    EXPECT_EQ(f.t.root->Settings().GetIniValue("[outbox]"), fallback);
    // The count is asserted first, so that Dequeue has a notice to take.
    ASSERT_EQ(f.t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(f.t.root->ErrorQueue().Dequeue(), "The directory of outbox has been changed to '" + fallback + "'.");

    f.Store().AddDistressAlert(2);
    EXPECT_TRUE(FileBytes(fallback + "/OUT.IDX").startsWith("-;MRCC;"));
}
