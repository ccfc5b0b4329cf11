// A report of the simulated transceiver that could be about ten sent messages, as the crew sees
// it in the main window: no line takes it on a guess, the window tells the crew, and the error
// log says which report it was.
#include "SentItemsOnSim.h"

#include "main_window/MainForm.h"
#include "main_window/MainWindowAssembly.h"

#include "ui/main_window/TestWindowOptions.h"
#include "ui/ui_support/ScriptedDialogs.h"

#include <QMessageBox>
#include <gtest/gtest.h>

using namespace SentItemsOnSim;

namespace ReportOfManyLines
{
// The window's queued notices as the crew is shown them, one by one, those its own timer
// opened too; each is closed once read.
QStringList NoticesShown(MainForm &window)
{
    QStringList texts;
    for (bool more = true; more;) {
        window.ShowNextQueuedMessage();
        more = false;
        for (QMessageBox *notice : window.findChildren<QMessageBox *>(QStringLiteral("QueuedMessageBox"))) {
            if (notice->isVisible())
                texts.append(notice->text());
            notice->setObjectName(QString());
            notice->close();
            more = true;
        }
    }
    return texts;
}
}

// Ten messages are taken and the answer that reported them taken goes to a program that is then
// ended; while no program runs the unit sends the first. The next run reads that report: no
// name the unit gave was ever read, so nothing tells which of the ten lines its name belongs to.
// None of them shows the reference, and the window tells the crew it cannot tell them apart yet.
TEST(ReportOfManyLinesOnSim, AReportThatCouldMeanTenLinesIsToldInTheWindowAndLogged)
{
    auto s = std::make_unique<SendingOnSim>();
    ASSERT_TRUE(s->ready);
    SimulatedUnit &unit = s->Unit();
    unit.SetTakenReportNamesFile(false);
    const QString dataPath = s->rig.data.Path();
    QStringList files;
    for (int i = 1; i <= 10; ++i) {
        files.append(SendToHarbour(*s, "one of ten"));
        ASSERT_EQ(files.constLast(), QStringLiteral("261214%1.out").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(s->rig.Settle(TickMs));
    }
    ASSERT_EQ(unit.TransmissionsUnderWay(), 10);
    ASSERT_NO_FATAL_FAILURE(EndWhileTheStatusAnswerIsOnItsWay(*s));
    unit.EndOldestTransmission(true);
    ASSERT_EQ(unit.PendingReports(), 1);

    StartedAgainOnSim again(dataPath);
    ASSERT_TRUE(again.started);
    ScriptedDialogs dialogs;
    MainWindowAssembly program{again.Root(), TestWindowOptions(again.Root(), dialogs)};
    MainForm &window = program.Window();
    window.show();
    ASSERT_TRUE(again.Poll());
    ASSERT_EQ(unit.PendingReports(), 0);

    const std::string shown = Listed(again.Root());
    EXPECT_EQ(shown.find("4711"), std::string::npos) << shown;
    const QStringList notices = ReportOfManyLines::NoticesShown(window);
    const QStringList told = notices.filter(QStringLiteral("cannot yet tell which of the sent messages"));
    ASSERT_EQ(told.size(), 1) << notices.join(u'\n').toStdString();
    const bool namesALine = std::any_of(files.cbegin(), files.cend(), [&](const QString &file) { return told.first().contains(file); });
    EXPECT_TRUE(namesALine) << told.first().toStdString();
    const QList<QByteArray> logged = UnplacedReportLines(dataPath);
    ASSERT_EQ(logged.size(), 1) << logged.join('\n').constData();
    EXPECT_TRUE(logged.first().contains("INFO 81")) << logged.first().constData();
}
