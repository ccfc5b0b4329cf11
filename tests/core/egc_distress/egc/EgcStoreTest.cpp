#include "EgcFetchRig.h"

#include "egc/EgcList.h"
#include "egc/EgcStore.h"

#include "logs/cInfoLog.h"

#include "support/FileSizeLimit.h"
#include "support/FullDisk.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace
{
// An index line of a stored broadcast of that priority, stored at that date and hour (and
// minute), that the operator has opened.
QString Line(const QString &diskFile, int priority, const QString &dateTime, const QString &les = QStringLiteral("044"),
             const QString &size = QStringLiteral("5"), const QString &readMark = QStringLiteral("Yes"))
{
    return QStringLiteral("EGC.%1:%2:31:%3:0:%4:%5:2001:+M:%6:%7")
        .arg(diskFile.left(3), les)
        .arg(priority)
        .arg(dateTime, size, readMark, diskFile);
}

QString Unread(const QString &diskFile, int priority, const QString &dateTime)
{
    return Line(diskFile, priority, dateTime, QStringLiteral("044"), QStringLiteral("5"), QStringLiteral("No"));
}

// A folder with these index lines (CR LF) and a five-byte file for each line that names one.
void Fill(EgcFetchRig &f, const QStringList &lines)
{
    QByteArray index;
    for (const QString &line : lines) {
        index += line.toLatin1() + "\r\n";
        const QString diskFile = line.section(u':', 11);
        if (!diskFile.isEmpty()) {
            QFile file(f.folder + u'/' + diskFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("12345");
        }
    }
    QFile file(f.folder + QStringLiteral("/EGC.IDX"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(index);
}

EgcStore StoreOf(EgcFetchRig &f)
{
    return EgcStore(f.folder, f.Root().Texts(), f.Root().ErrorLog());
}
}

TEST(EgcStore, CleaningDeletesTheOldestOfTheLowestPriorityUpToTheOneAsked)
{
    EgcFetchRig f;
    // The oldest is found by its date and time, not by its place in the index.
    Fill(f, {Line("a00.egc", 2, "2026-11-01 08:00"), Line("b00.egc", 0, "2026-11-05 00:00"), Line("c00.egc", 0, "2026-11-04 23:59"),
             Line("d00.egc", 3, "2026-11-01 07:00")});
    EgcStore store = StoreOf(f);
    EXPECT_TRUE(store.DiskCleanUp(3));
    EXPECT_EQ(f.Stored(), (QStringList{"a00.egc", "b00.egc", "d00.egc"}));
    EXPECT_TRUE(store.DiskCleanUp(3));
    EXPECT_TRUE(store.DiskCleanUp(3));
    EXPECT_EQ(f.Stored(), QStringList{"d00.egc"}) << "routine first, then urgent";
    EXPECT_EQ(f.Index(), Line("d00.egc", 3, "2026-11-01 07:00").toLatin1() + "\r\n");
}

TEST(EgcStore, CleaningThatFindsNothingOfItsPrioritiesLeavesTheFolderAsItWas)
{
    struct Case
    {
        const char *name;
        int highest;
    };
    for (const Case c : {Case{"safety asked, urgent and distress stored", 1}, Case{"routine asked", 0}, Case{"unknown priority", -1}}) {
        SCOPED_TRACE(c.name);
        EgcFetchRig f;
        Fill(f, {Line("a00.egc", 2, "2026-11-01 08:00"), Line("b00.egc", 3, "2026-11-01 07:00"), QStringLiteral("damaged line"),
                 Line("c00.egc", -1, "Unknown:", "Unk")});
        const QByteArray index = f.Index();
        EXPECT_FALSE(StoreOf(f).DiskCleanUp(c.highest));
        EXPECT_EQ(f.Index(), index);
        EXPECT_EQ(f.Stored(), (QStringList{"a00.egc", "b00.egc", "c00.egc"}));
    }
}

// Most broadcasts are never opened: the cleaning takes the oldest of the lowest priority
// whether it was read or not, or a full disk would keep every new one out.
TEST(EgcStore, CleaningTakesTheOldestWhetherItWasReadOrNot)
{
    EgcFetchRig f;
    Fill(f, {Line("b00.egc", 0, "2026-11-05 00:00", "044", "5", "yes"), Unread("a00.egc", 0, "2026-11-01 08:00"),
             Line("d00.egc", 1, "2026-11-06 00:00"), Unread("c00.egc", 1, "2026-10-01 08:00")});
    EgcStore store = StoreOf(f);
    const auto first = store.DiskCleanUp(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->diskFile, QStringLiteral("a00.egc"));
    EXPECT_EQ(first->transceiverFile, QStringLiteral("EGC.a00"));
    EXPECT_EQ(first->priority, 0);
    EXPECT_EQ(first->dateTime, QStringLiteral("2026-11-01 08:00"));
    QStringList order{first->diskFile};
    while (const auto next = store.DiskCleanUp(3))
        order.append(next->diskFile);
    EXPECT_EQ(order, (QStringList{"a00.egc", "b00.egc", "c00.egc", "d00.egc"}));
    EXPECT_TRUE(f.Stored().isEmpty());
}

TEST(EgcStore, TwoDigitYearsTakeTheCenturyOfTheFetchCycle)
{
    EgcFetchRig f;
    Fill(f, {Line("a00.egc", 0, "69-01-01 00:00"), Line("b00.egc", 0, "70-01-01 00:00"), Line("c00.egc", 0, "2026-01-01 00:00")});
    EXPECT_EQ(StoreOf(f).FindOldestEGC(0), QStringLiteral("b00.egc")) << "70 is 1970; 69 is 2069";
}

TEST(EgcStore, DeletingANameTheIndexDoesNotHoldLeavesTheIndexAsItWas)
{
    EgcFetchRig f;
    Fill(f, {Line("a00.egc", 0, "2026-11-01 08:00"), QStringLiteral("damaged line"), Line("b00.egc", 0, "2026-11-02 08:00")});
    const QByteArray index = f.Index();
    EXPECT_FALSE(f.Egc().DeleteEGC(QStringLiteral("z00.egc")));
    EXPECT_EQ(f.Index(), index) << "the damaged line survives";
    EXPECT_FALSE(f.Egc().DeleteEGC(QStringLiteral("../EGC.IDX")));
    EXPECT_TRUE(QFile::exists(f.IndexPath()));

    EXPECT_TRUE(f.Egc().DeleteEGC(QStringLiteral("a00.egc")));
    EXPECT_EQ(f.Index(), Line("b00.egc", 0, "2026-11-02 08:00").toLatin1() + "\r\n") << "the damaged line goes with a deletion";
    EXPECT_EQ(f.Stored(), QStringList{"b00.egc"});
    EXPECT_EQ(QDir(f.folder).entryList(QDir::Files, QDir::Name), (QStringList{"EGC.IDX", "b00.egc"})) << "nothing else is left behind";
}

// A deletion cut off by a crash while its text lay under the working name, as older versions of
// the program left it: before the index was rewritten the broadcast is still listed and comes
// back under its name; after, it is gone for good.
TEST(EgcStore, TheStartTakesBackOrCompletesADeletionACrashCutOff)
{
    const struct
    {
        const char *when;
        bool indexRewritten;
    } cases[] = {{"before the index was rewritten", false}, {"after the index was rewritten", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.when);
        EgcFetchRig f;
        const QString kept = Line("b00.egc", 0, "2026-11-02 08:00");
        Fill(f, {Line("a00.egc", 0, "2026-11-01 08:00"), kept});
        ASSERT_TRUE(QFile::rename(f.folder + QStringLiteral("/a00.egc"), f.folder + QStringLiteral("/a00.egc.part")));
        if (c.indexRewritten) {
            ASSERT_TRUE(WriteFileBytes(f.IndexPath(), kept.toLatin1() + "\r\n"));
        }
        const QByteArray index = f.Index();
        f.Egc().FinishInterruptedStore();
        EXPECT_EQ(f.Index(), index);
        EXPECT_EQ(f.Stored(), c.indexRewritten ? QStringList{"b00.egc"} : (QStringList{"a00.egc", "b00.egc"}));
        EXPECT_TRUE(QDir(f.folder).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
    }
}

// A deletion whose index cannot be written even once its text is gone: the text's room is free
// at once, and its line, left whole in the old index, goes at the next start; until then neither
// the EGC list nor the cleaning counts the broadcast. A start on a disk still full leaves it so.
TEST(EgcStore, ADeletionWhoseIndexCannotBeWrittenFreesTheTextAndTheStartDropsItsLine)
{
    for (const bool fullAtTheStart : {false, true}) {
        SCOPED_TRACE(fullAtTheStart ? "the disk still full at the start" : "room again at the start");
        EgcFetchRig f;
        const QString kept = Line("b00.egc", 0, "2026-11-02 08:00");
        Fill(f, {Line("a00.egc", 0, "2026-11-01 08:00"), kept});
        const QByteArray index = f.Index();
        {
            FileSizeLimit full(10);
            EXPECT_TRUE(f.Egc().DeleteEGC(QStringLiteral("a00.egc")));
        }
        EXPECT_EQ(f.Index(), index);
        EXPECT_EQ(QFileInfo(f.folder + QStringLiteral("/a00.egc")).size(), 0) << "its room is free";
        EXPECT_EQ(StoreOf(f).FindOldestEGC(0), QStringLiteral("b00.egc"));
        const auto listed = [&f] {
            QStringList files;
            for (const EgcEntry &entry : LoadEgcList(f.folder).entries)
                files.append(entry.DiskFile);
            return files;
        };
        EXPECT_EQ(listed(), QStringList{"b00.egc"});

        {
            std::optional<FileSizeLimit> full;
            if (fullAtTheStart)
                full.emplace(10);
            f.Egc().FinishInterruptedStore();
        }
        EXPECT_EQ(f.Index(), fullAtTheStart ? index : kept.toLatin1() + "\r\n");
        EXPECT_EQ(listed(), QStringList{"b00.egc"});
        if (!fullAtTheStart) {
            EXPECT_EQ(QDir(f.folder).entryList(QDir::Files, QDir::Name), (QStringList{"EGC.IDX", "b00.egc"}));
        }
    }
}

// With not one byte free, each broadcast the cleaning deletes gives its room back before the
// index is written again. While the index, two blocks long, needs more room than one text gave,
// its old lines stand whole; the next deletion writes it without both.
TEST(EgcStore, AtNoBytesFreeTheCleaningFreesTextsUntilTheIndexCanBeWrittenAgain)
{
    EgcFetchRig f;
    QStringList lines;
    const QDateTime first(QDate(2026, 11, 1), QTime(8, 0));
    for (int i = 0; i < 80; ++i)
        lines.append(Line(QStringLiteral("x%1.egc").arg(i, 2, 10, QLatin1Char('0')), 0,
                          first.addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
    Fill(f, lines);
    const QByteArray index = f.Index();
    ASSERT_GT(index.size(), FullDisk::BlockSize);
    EgcStore store = StoreOf(f);
    FullDisk full(f.folder);

    const auto gone = store.DiskCleanUp(0);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->diskFile, QStringLiteral("x00.egc"));
    EXPECT_GT(full.Refused(), 0) << "one block is too little for the index";
    EXPECT_EQ(f.Index(), index);
    EXPECT_EQ(full.FreeBytes(), FullDisk::BlockSize) << "the text's block is free";
    EXPECT_EQ(LoadEgcList(f.folder).entries.size(), 79);

    const auto next = store.DiskCleanUp(0);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->diskFile, QStringLiteral("x01.egc")) << "the next oldest, not the one gone already";
    EXPECT_EQ(f.Index(), (lines.mid(2).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    EXPECT_EQ(f.Stored().size(), 78);
    EXPECT_EQ(QDir(f.folder).entryList(QDir::Files).size(), 79) << "the index and the texts left, nothing else";
}

TEST(EgcTransfer, LowDiskMakesRoomOnlyWhenTheFreeSpaceIsKnownAndNeverAtAMoreUrgentOnesCost)
{
    struct Case
    {
        const char *name;
        std::optional<qint32> freeKB;
        QStringList left;
    };
    const QList<Case> cases{
        {"low", 300, {"c00.egc"}},
        {"unknown", std::nullopt, {"a00.egc", "b00.egc", "c00.egc"}},
        {"enough", 513, {"a00.egc", "b00.egc", "c00.egc"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EgcFetchRig f;
        Fill(f, {Line("a00.egc", 0, "2026-11-01 08:00"), Line("b00.egc", 0, "2026-11-02 08:00"), Line("c00.egc", 1, "2026-10-01 08:00")});
        f.Egc().Storing().SetFreeSpace([&](const QString &) { return c.freeKB; });
        f.List({{"001", 7, "09:41"}});
        f.Log({EgcFetchRig::LogLine("EGC.001", 0, 7)});
        f.Type(QStringLiteral("EGC.001"), QStringLiteral("routine"));
        QStringList left = f.Stored();
        ASSERT_EQ(left.size(), c.left.size() + 1) << "the broadcast is stored whatever room remains";
        left.removeFirst();
        EXPECT_EQ(left, c.left);
        const QStringList posted = f.Posted();
        const QList<InfoLogEntry> info = f.Root().InfoLog().ReadLog();
        if (c.left.size() == 3) {
            EXPECT_TRUE(posted.filter(QStringLiteral("To make room")).isEmpty());
            EXPECT_TRUE(info.isEmpty());
            continue;
        }
        // The operator is told what went and why: one line each in the info log, one notice.
        ASSERT_EQ(info.size(), 2);
        EXPECT_EQ(info[0].Text, QStringLiteral("EGC b00.egc (EGC.b00, Routine, 2026-11-02 08:00) deleted: 512 kB or less free on the disk"));
        EXPECT_EQ(info[1].Text, QStringLiteral("EGC a00.egc (EGC.a00, Routine, 2026-11-01 08:00) deleted: 512 kB or less free on the disk"));
        EXPECT_EQ(posted.filter(QStringLiteral("To make room")),
                  QStringList{QStringLiteral("512 kB or less is free on the disk of the EGC folder. To make room, 2 stored EGC(s) were "
                                             "deleted, the oldest of the lowest priority first:\r\n"
                                             "a00.egc (EGC.a00, Routine, 2026-11-01 08:00)\r\n"
                                             "b00.egc (EGC.b00, Routine, 2026-11-02 08:00)")});
    }
}

TEST(EgcTransfer, ATextFileWhoseIndexLineCouldNotBeWrittenIsRemoved)
{
    EgcFetchRig f;
    // An index already near the limit: the text fits, its line does not.
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines.append(Line(QStringLiteral("x%1.egc").arg(i, 2, 10, QLatin1Char('0')), 1, "2026-11-01 08:00"));
    Fill(f, lines);
    const QByteArray index = f.Index();
    const qsizetype before = f.Stored().size();
    f.List({{"001", 7, "09:41"}});
    f.Log({EgcFetchRig::LogLine("EGC.001", 3, 7)});
    f.ClearQueue();
    {
        FileSizeLimit full(index.size() + 10);
        f.Type(QStringLiteral("EGC.001"), QStringLiteral("mayday!"));
    }
    EXPECT_EQ(f.Stored().size(), before);
    EXPECT_EQ(f.Index(), index);
    EXPECT_TRUE(f.Queued().isEmpty()) << "the transceiver keeps its copy";
    EXPECT_EQ(f.windows.alarms, 1) << "a distress broadcast raises the alarm whether or not it could be stored";
    EXPECT_EQ(f.Setting(QStringLiteral("[LastEgcNumber]")), QString());
}

TEST(EgcRepair, OnlyLinesWrittenWithoutTheLogInThisRunAndOfTheLoggedSizeAreCompleted)
{
    EgcFetchRig f;
    // A line of an earlier run that the log of today happens to name as well.
    const QString earlier = Line("old.egc", -1, "Unknown:", "Unk", "-1").replace(QStringLiteral("EGC.old"), QStringLiteral("EGC.003"));
    Fill(f, {earlier});
    f.List({{"001", 7, "09:41"}, {"002", 5, "09:41"}});
    f.Session().SetProcessingEgcs(false);
    // No log reached the program: the broadcasts are stored with what the listing knows.
    f.Type(QStringLiteral("EGC.001"), QStringLiteral("routine"));
    f.Type(QStringLiteral("EGC.002"), QStringLiteral("short"));
    EXPECT_TRUE(f.Fetch().UpdateEgcLog());
    const QStringList stored = f.Stored();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(QString::fromLatin1(f.Index()).split(QStringLiteral("\r\n"))[1],
              QStringLiteral("EGC.001:Unk:-1:-1:-1:2026-12-13 09:41:7:-1:Unknown:No:") + stored[0]);

    f.Log({QStringLiteral("2 24 2 0 26-12-13 09:40 7 88 0 0 +M EGC.001"), QStringLiteral("2 24 2 0 26-12-13 09:40 9 89 0 0 +M EGC.002"),
           QStringLiteral("2 24 2 0 26-12-13 09:40 5 90 0 0 +M EGC.003")});
    const QStringList lines = QString::fromLatin1(f.Index()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{earlier, QStringLiteral("EGC.001:2:24:2:0:2026-12-13 09:40:7:88:+M:No:") + stored[0],
                                  QStringLiteral("EGC.002:Unk:-1:-1:-1:2026-12-13 09:41:5:-1:Unknown:No:") + stored[1]}))
        << "the earlier run's line and the one of another size stay";
}

// A store that fails at every cycle for the same cause is told once; the first EGC stored
// afterwards says that EGCs are stored again.
TEST(EgcTransfer, AStoreThatKeepsFailingIsToldOncePerCauseAndOnceWhenItWorksAgain)
{
    EgcFetchRig f;
    f.Posted();
    ASSERT_TRUE(QDir(f.folder).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(f.folder, "not a folder"));
    QStringList posted;
    for (int cycle = 0; cycle < 3; ++cycle) {
        f.Receive(QStringLiteral("001"), QStringLiteral("routine"), 0);
        f.ClearQueue();
        posted += f.Posted();
    }
    ASSERT_EQ(posted.size(), 1) << posted.join(u'|').toStdString();
    EXPECT_TRUE(posted[0].startsWith(QStringLiteral("(EGC.Transfer) Error '76': Path not found."))) << posted[0].toStdString();

    ASSERT_TRUE(QFile::remove(f.folder));
    ASSERT_TRUE(QDir().mkpath(f.folder));
    f.Receive(QStringLiteral("001"), QStringLiteral("routine"), 0);
    EXPECT_EQ(f.Posted(), QStringList{QStringLiteral("EGCs are stored again.")});
    f.Receive(QStringLiteral("002"), QStringLiteral("safety"), 1);
    EXPECT_TRUE(f.Posted().isEmpty());
    EXPECT_EQ(f.Stored(), (QStringList{"26121401.egc", "26121402.egc"})) << "the first free names of the day, after the failures";
}
