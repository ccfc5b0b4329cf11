#include "SentItemsFolder.h"

#include "sent/SentItemsList.h"

#include "files/WorkingFiles.h"
#include "l10n/Localisation.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
QStringList Cells(const SentItemsRow &row)
{
    return row.cells.ToList();
}
}

TEST(SentItemsList, ShowsTenColumnsNewestFirstWithTheDistressAlertsLastInRed)
{
    SentItemsFolder f;
    OutboxIndexLine older = SentLine("26121301.out", " 21", " 4711 ", "Delivered");
    older.ToNames = "Ops:Desk";
    older.Destination = "ops@example.com,agent:1@example.com";
    OutboxIndexLine ccOnly = SentLine("26121401.OUT", "021", "<None>", "Initiated");
    ccOnly.ToNames.clear();
    ccOnly.CcNames = "Agent";
    ccOnly.BccNames = "Owner";
    OutboxIndexLine unknown = SentLine("26121402.out", "021", "OUT.002", "Failed. Error code: '12'");
    const OutboxIndexLine alert = OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 1), QTime(23, 5)), "Unknown");
    ASSERT_TRUE(f.WriteIndex(IndexOf({older, alert}) + "\r\n" + IndexOf({ccOnly, unknown}) + "short;line\r\n"));

    const QList<SentItemsRow> rows = LoadSentItems(f.Store(), f.t.root->Texts());
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(Cells(rows[0]), (QStringList{"short", "", "line", "", "", " ", "", "", "", ""}));
    EXPECT_EQ(Cells(rows[1]), (QStringList{"26121402.out", "Operations", "ops@example.com", "021", "E-Mail 8 Bit", "26-12-14 08:00",
                                           "08:00", "120", "OUT.002", "Failed. Error code: '12'"}));
    EXPECT_EQ(Cells(rows[2]), (QStringList{"26121401.OUT", "Agent,Owner", "ops@example.com", "021", "E-Mail 8 Bit",
                                           "26-12-14 08:00", "08:00", "120", "<None>", "Initiated"}));
    EXPECT_EQ(Cells(rows[3]), (QStringList{"26121301.out", "OpsDesk", "ops@example.com,agent1@example.com", "21", "E-Mail 8 Bit",
                                           "26-12-14 08:00", "08:00", "120", "4711", "Delivered"}));
    EXPECT_EQ(Cells(rows[4]), (QStringList{"-", "SEARCH & RESCUE", "MRCC", "Auto", "Distress Alert", "26-12-01 23:05", "23:05",
                                           "-", "-", "Unknown"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(rows[i].distressAlert) << i;
    EXPECT_TRUE(rows[4].distressAlert);
}

TEST(SentItemsList, TheStatusIsShownInTheUsersLanguage)
{
    SentItemsFolder f;
    const char *statuses[] = {"Initiated", "Sending", "Delivered", "ConfReq", "Conf.Ok", "Failed", "PC Cleared", "MES Cleared",
                              "<None>", "Unknown", "conf.ok"};
    QList<OutboxIndexLine> lines;
    int number = 10;
    for (const char *status : statuses)
        lines.append(SentLine(QStringLiteral("261214%1.out").arg(number++), "021", "4711", QLatin1String(status)));
    ASSERT_TRUE(f.WriteIndex(IndexOf(lines)));
    f.t.root->Texts().SetLanguage(Localisation::Russian);

    QStringList shown;
    for (const SentItemsRow &row : LoadSentItems(f.Store(), f.t.root->Texts()))
        shown.prepend(Cells(row).last());
    EXPECT_EQ(shown, (QStringList{"Создано", "Передаётся", "Доставлено", "Запрос подтв.", "Подтв. OK", "Сбой", "Удалено ПК",
                                  "Удалено MES", "<Нет>", "Unknown", "conf.ok"}));
}

TEST(SentItemsList, AMissingIndexOrFolderIsMadeAgainAndTheProgramGoesOn)
{
    SentItemsFolder f;
    ASSERT_TRUE(QDir(f.folder).removeRecursively());
    EXPECT_TRUE(LoadSentItems(f.Store(), f.t.root->Texts()).isEmpty());
    EXPECT_EQ(f.IndexBytes(), QByteArray());
    EXPECT_EQ(f.t.root->State().Folders.OutboxDir, f.folder);
    EXPECT_EQ(f.t.root->ErrorQueue().Count(), 0);
    EXPECT_TRUE(f.t.prompt.shown.isEmpty());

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
    ASSERT_TRUE(WriteFileBytes(f.data.File("blocked"), "a file, not a folder"));
    f.t.root->State().Folders.OutboxDir = f.data.File("blocked/sent items");

    EXPECT_TRUE(LoadSentItems(f.Store(), f.t.root->Texts()).isEmpty());
    const QString fallback = f.data.File("Sent items");
    EXPECT_EQ(f.t.root->State().Folders.OutboxDir, fallback);
    EXPECT_EQ(FileBytes(fallback + "/OUT.IDX"), QByteArray());
    EXPECT_EQ(f.t.root->Settings().GetIniValue("[outbox]"), fallback);
    ASSERT_EQ(f.t.root->ErrorQueue().Count(), 1);
    EXPECT_EQ(f.t.root->ErrorQueue().Dequeue(), "The directory of outbox has been changed to '" + fallback + "'.");

    f.Store().AddDistressAlert(2);
    EXPECT_TRUE(FileBytes(fallback + "/OUT.IDX").startsWith("-;MRCC;"));
}
