// A change of language reads and converts the files while the program goes on: the status
// poll keeps its period on the transceiver's line, a report the poll brings moves its sent
// item on and is converted with it, and the window shows how far the change has come. A file
// that cannot be rewritten leaves the language and every file as they were, and says why.
#include "LanguageShip.h"

#include "files/FileStamp.h"
#include "l10n/LanguageChangeJournal.h"
#include "system/Clock.h"
#include "text/TextCodec.h"

#include "support/FileSizeLimit.h"
#include "support/HeldStages.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
using namespace LanguageShip;

constexpr qint64 StatusPeriodMs = 10000;
constexpr int PollTickMs = 200;

QByteArray FirstLine(const QByteArray &index)
{
    return index.left(index.indexOf('\n') + 1);
}

// Sent messages in Russian with their lines in the sent items' index, each holding "€".
bool WriteSentMessages(ShipProgram &ship, int count)
{
    const QString outbox = ship.Root().State().Folders.OutboxDir;
    QByteArray index = FileBytes(ship.Root().SentItems().IndexPath());
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("%1.out").arg(25000000 + i);
        const QByteArray message =
            TextCodec::Encode(QStringLiteral("TO+crew@port.example\r\nSUBJ+Dues € %1\r\n").arg(i), CodePage::Windows1251);
        if (!WriteFileBytes(QDir(outbox).filePath(name), message))
            return false;
        index += TextCodec::Encode(QStringLiteral("%1;crew@port.example;021;E-Mail 8 Bit;25-12-14;08:00;%2;%3;Delivered;0;0;0;0;14;12;"
                                                  "08;00;Port «Nord» €;;;Dues € %3\r\n")
                                       .arg(name)
                                       .arg(message.size(), 5)
                                       .arg(i),
                                   CodePage::Windows1251);
    }
    return WriteFileBytes(ship.Root().SentItems().IndexPath(), index);
}

}

TEST(LanguageChangeUnderWayOnSim, ThePollKeepsItsPeriodAndAReportMovesItsLineOnDuringAChange)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QString index = ship.Root().SentItems().IndexPath();
    ASSERT_TRUE(FirstLine(FileBytes(index)).contains(";Initiated;")) << FileBytes(index).toStdString();
    HeldStages held;
    ship.Root().Language().SetRunner(held.Runner());

    ASSERT_TRUE(ship.Choose(FrenchRow, false));
    ASSERT_TRUE(ship.Root().Language().Running());
    auto *progress = ship.Window().findChild<QProgressDialog *>(QStringLiteral("LanguageProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->labelText(), QStringLiteral("Файлы программы преобразуются для выбранного языка..."));
    ASSERT_TRUE(held.RunFirst());
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->maximum() > 0 && progress->value() == progress->maximum(); }))
        << progress->value() << " of " << progress->maximum();

    // The files are read and converted; the program goes on with its status poll every period
    // on the transceiver's clock, the unit takes the message, sends it, and the next poll
    // brings its report.
    ManualClock &clock = *ship.run->t.clock;
    QList<qint64> polls;
    auto counting = std::make_unique<QObject>();
    QObject::connect(&ship.s->rig.sim, &TransceiverSim::CommandReceived, counting.get(), [&](const QByteArray &command) {
        if (command == "st -l")
            polls.append(clock.ElapsedMs());
    });
    const qint64 start = clock.ElapsedMs();
    for (qint64 due = start + StatusPeriodMs; due <= start + 4 * StatusPeriodMs; due += StatusPeriodMs) {
        ship.Root().Engine().Status().tick();
        PollTicks ticks{ship.Root().Engine(), clock};
        ASSERT_TRUE(ticks.TickUntil([&] { return clock.ElapsedMs() >= due; }, PollTickMs));
        if (due == start + 2 * StatusPeriodMs)
            ship.s->Unit().EndTransmissions(true);
    }
    ASSERT_TRUE(ship.run->Settle());
    counting.reset();
    EXPECT_TRUE(ship.Root().Language().Running());
    ASSERT_GE(polls.size(), 4);
    for (qsizetype i = 1; i < polls.size(); ++i)
        EXPECT_LE(polls[i] - polls[i - 1], StatusPeriodMs + 5000) << "between polls " << i - 1 << " and " << i;
    const QByteArray reported = FirstLine(FileBytes(index));
    ASSERT_TRUE(reported.contains(";Delivered;")) << reported.toStdString();

    held.HandOnFirst();
    held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ship.Root().Language().Running(); }));
    auto *notice = ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(ship.Window().findChild<QProgressDialog *>(QStringLiteral("LanguageProgress")), nullptr);
    const QByteArray converted = TextCodec::Encode(TextCodec::Decode(reported, CodePage::Windows1251), CodePage::Windows1252);
    EXPECT_EQ(FirstLine(FileBytes(index)).toStdString(), converted.toStdString()) << "the report is neither lost nor mixed";
    notice->button(QMessageBox::Ok)->click();

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(ship.Shown(), ShownAsWritten(HeldByBoth));
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.dataPath)));
    EXPECT_FALSE(QFile::exists(LanguageChangeJournal::PlanPath(ship.dataPath)));
}

// A long sent message cannot be rewritten (the disk is full): the files rewritten before it
// go back, the window says so, naming the file, and the program stays in Russian with every
// file as it was.
TEST(LanguageChangeUnderWayOnSim, AFileThatCannotBeRewrittenLeavesTheLanguageAndEveryFile)
{
    Typed written = HeldByBoth;
    written.text = QStringLiteral("Noon position € 40 N 010 W\r\n").repeated(350);
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(written));
    const QStringList paths = ship.FilePaths();
    const QList<QByteArray> files = ship.Files();
    ASSERT_GT(files.last().size(), 9000);
    for (qsizetype i = 0; i + 1 < files.size(); ++i)
        ASSERT_LT(files[i].size(), 6000) << paths[i].toStdString();

    QPointer<LanguageSelect> form;
    {
        FileSizeLimit full(8000);
        form = ship.Choose(FrenchRow);
    }
    ASSERT_TRUE(form) << "the window stays open";
    auto *refused = form->findChild<QMessageBox *>(QStringLiteral("LanguageRefusedBox"));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->text().toStdString(), QStringLiteral("Язык не изменён, ни один файл не преобразован: не удалось прочитать или "
                                                            "записать %1: Диск заполнен")
                                                 .arg(QDir::toNativeSeparators(paths.last()))
                                                 .toStdString());
    refused->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(FileBytes(paths[i]), files[i]) << paths[i].toStdString();
    form->reject();
    EXPECT_EQ(Stored(ship, "LangId"), QStringLiteral("1049"));
    EXPECT_TRUE(QDir(ship.dataPath).entryList({QStringLiteral("LanguageChange.*")}).isEmpty());

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(ship.Shown(), ShownAsWritten(written));
}

// A change tells how far it has come at each hundredth of the files read. The progress window
// moves its bar at a reader's pace, not once for each step told: the bar is drawn the moment
// it moves, the modal window lets every waiting event run then, and each time the windows'
// thread waits for it while the change keeps every processor busy.
TEST(LanguageChangeUnderWayOnSim, TheProgressMovesAtAReadersPaceNotForEachStepTold)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    ASSERT_TRUE(WriteSentMessages(ship, 300));
    HeldStages held;
    ship.Root().Language().SetRunner(held.Runner());
    QSignalSpy told(&ship.Root().Language(), &LanguageChange::Progress);

    ASSERT_TRUE(ship.Choose(FrenchRow, false));
    auto *progress = ship.Window().findChild<QProgressDialog *>(QStringLiteral("LanguageProgress"));
    ASSERT_NE(progress, nullptr);
    auto *bar = progress->findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    QSignalSpy moved(bar, &QProgressBar::valueChanged);
    ASSERT_TRUE(held.RunFirst()) << "the files read and converted";
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->maximum() > 300 && progress->value() == progress->maximum(); }))
        << progress->value() << " of " << progress->maximum();
    EXPECT_GE(told.size(), 90) << "the steps told";
    EXPECT_LE(moved.size(), 3) << "the moves of the bar";

    held.HandOnFirst();
    held.RunAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ship.Root().Language().Running(); }));
    EXPECT_NE(ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox")), nullptr);
}

// The change stores the language chosen once every file is on the disk, where the wait for the
// disk stays off the windows' thread; the language window, going once the change is done, does
// not write it again there.
TEST(LanguageChangeUnderWayOnSim, TheChoiceTheChangeStoredIsNotWrittenAgainOnTheWindowsThread)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    HeldStages held;
    ship.Root().Language().SetRunner(held.Runner());
    const QString store = ship.s->rig.data.File(QStringLiteral("user-settings.ini"));

    ASSERT_TRUE(ship.Choose(FrenchRow, false));
    std::optional<FileStamp> stored;
    while (ship.Root().Language().Running() && !stored) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !held.held.isEmpty(); }));
        const bool switched = ship.Root().Texts().Language() == Localisation::French;
        ASSERT_TRUE(held.RunFirst());
        if (switched)
            stored = FileStamps::Of(store);
        ASSERT_TRUE(held.HandOnFirst());
    }
    ASSERT_TRUE(stored) << "the sync stored the choice";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ship.Root().Language().Running(); }));
    EXPECT_NE(ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox")), nullptr);
    EXPECT_EQ(FileStamps::Of(store), stored) << "written again";
    EXPECT_EQ(Stored(ship, "LangId"), QStringLiteral("1036"));
    EXPECT_EQ(Stored(ship, "ShowDialog"), QStringLiteral("0"));
}
