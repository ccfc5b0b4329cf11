#pragma once

// Messages sent on runs of the program on one simulated transceiver (ProgramRunsOnSim), the
// sent items as the main window lists them and as the index holds them, and what the crew is
// told of the unit's reports on them.
#include "sending/CMessage.h"
#include "sending/SendMessageGroups.h"
#include "sent/OutboxIndexLine.h"
#include "sent/SentItemsList.h"

#include "logs/cErrorLog.h"

#include "core/link/engine/ProgramRunsOnSim.h"
#include "support/FileBytes.h"
#include "support/QueuedMessages.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace SentItemsOnRuns
{
inline const QString Provider = QStringLiteral("Vizada SkyFile C 21");
inline const QString Harbour = QStringLiteral("Harbour");

// A run started, ready to send to the telex "Harbour" of the address book through the default
// provider, logged in to the West Atlantic region with the default LES 002.
inline bool StartReadyToSend(ProgramRunsOnSim &runs)
{
    if (!runs.Start())
        return false;
    AppRoot &root = runs.Root();
    root.Settings().SetIniValue(QStringLiteral("[Default ISP]"), Provider, true);
    root.Providers().LoadDefaultIsp();
    root.Configuration().SetLastOcean(0);
    root.Configuration().SetDefaultLes(0, QStringLiteral("002"));
    const AddressBook::AddResult added = root.Book().AddEntry({Harbour, 1, 1, QStringLiteral("0047123456"), {}});
    return added == AddressBook::AddResult::Added || added == AddressBook::AddResult::NameExists;
}

// A text queued for "Harbour": the message file's name, empty when nothing was queued.
inline QString Queue(ProgramRunsOnSim &runs, const QString &text, bool confirmation = false)
{
    AppRoot &root = runs.Root();
    RecipientMatrix matrix;
    root.Book().DistributeRecipients({Harbour}, matrix, 0);
    CMessage message;
    message.SetTextField(text);
    SendChoices choices;
    choices.requestConfirmation = confirmation;
    return SendMessageGroups(root.Sending().ForTransmission(), message, matrix, choices).sentFiles.value(0);
}

// A text sent to "Harbour", its "tx" written and answered: the message file's name, empty when
// nothing was queued or the loop did not settle.
inline QString Send(ProgramRunsOnSim &runs, const QString &text, bool confirmation = false)
{
    const QString file = Queue(runs, text, confirmation);
    return runs.Settle() ? file : QString();
}

// The same, but the answer to its "tx" is cut after the echo: whether the unit took the message
// is not read.
inline QString SendWithTxAnswerCut(ProgramRunsOnSim &runs, const QString &text, bool confirmation = false)
{
    runs.sim.CutAnswersAfterEcho("tx ");
    const QString file = Queue(runs, text, confirmation);
    return runs.GiveUpCutAnswer(QStringLiteral("tx ")) ? file : QString();
}

// The status poll whose answer is cut after its echo: the unit carried it out and printed its
// reports, which are lost.
inline bool PollWithAnswerCut(ProgramRunsOnSim &runs)
{
    runs.sim.CutAnswersAfterEcho("st -l");
    runs.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    return runs.GiveUpCutAnswer(QStringLiteral("st -l"));
}

// "file Ref.No. status" of each line, oldest first, joined by " | ".
inline std::string Joined(QStringList lines)
{
    return lines.join(QStringLiteral(" | ")).toStdString();
}

// The sent items as the main window lists them, oldest first; when the index on disk holds other
// Ref.No.s or statuses, both, so that a test sees the difference.
inline std::string SentItems(ProgramRunsOnSim &runs)
{
    const SentItemsList list = LoadSentItems(runs.Root().SentItems());
    QStringList shown;
    for (qsizetype entry = 0; entry < list.Count(); ++entry) {
        const StoredOutboxLine &line = list.At(entry);
        shown.prepend(line.FileName().toString() + u' ' + line.Field(OutboxIndexLine::RefNoField).toString() + u' '
                      + line.Field(OutboxIndexLine::StatusField).toString());
    }
    QStringList indexed;
    for (const QByteArray &line : FileBytes(runs.Root().SentItems().IndexPath()).split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(';');
        if (fields.size() > OutboxIndexLine::StatusField)
            indexed.append(QString::fromLatin1(fields[OutboxIndexLine::FileNameField] + ' ' + fields[OutboxIndexLine::RefNoField] + ' '
                                               + fields[OutboxIndexLine::StatusField]));
    }
    return shown == indexed ? Joined(shown) : "listed: " + Joined(shown) + " / indexed: " + Joined(indexed);
}

// The notices the crew was given since the last call about the unit's reports on sent messages:
// one that could be about several of them, one about none, a delivery whose reference none holds.
inline QStringList ToldAboutReports(AppRoot &root)
{
    static const QString kinds[] = {QStringLiteral("cannot yet tell which of the sent messages"),
                                    QStringLiteral("could not tell which of the sent messages"), QStringLiteral("The transceiver reported on "),
                                    QStringLiteral("The transceiver reported the delivery of the message")};
    QStringList told;
    for (const QString &text : TakeQueuedMessages(root.ErrorQueue()))
        if (std::any_of(std::cbegin(kinds), std::cend(kinds), [&](const QString &kind) { return text.contains(kind); }))
            told.append(text);
    return told;
}

// How much the error log holds now: what is logged from here on starts there.
inline qsizetype ErrorLogSize(ProgramRunsOnSim &runs)
{
    return FileBytes(runs.data.File(cErrorLog::FileName)).size();
}

// The lines of the error log, from the byte from on, about reports on sent messages that moved
// no line.
inline QList<QByteArray> LoggedAboutReports(ProgramRunsOnSim &runs, qsizetype from = 0)
{
    static const QByteArray kinds[] = {"could be about", "not placed", "is about none of", "which no sent message holds",
                                       "no longer in the sent items"};
    QList<QByteArray> logged;
    for (const QByteArray &line : FileBytes(runs.data.File(cErrorLog::FileName)).mid(from).split('\n'))
        if (std::any_of(std::cbegin(kinds), std::cend(kinds), [&](const QByteArray &kind) { return line.contains(kind); }))
            logged.append(line.trimmed());
    return logged;
}

// Nothing told to the crew in this run about the unit's reports on sent messages, and nothing
// logged of them from the error log's byte loggedFrom on: every report went to its message.
inline void ExpectEveryReportPlaced(ProgramRunsOnSim &runs, qsizetype loggedFrom = 0)
{
    const QStringList told = ToldAboutReports(runs.Root());
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    const QList<QByteArray> logged = LoggedAboutReports(runs, loggedFrom);
    EXPECT_TRUE(logged.isEmpty()) << logged.join('\n').constData();
}

// A case played on each link, each on a fresh data folder and unit of its own.
using OnEachLink = testing::TestWithParam<ProgramRunsOnSim::Link>;

// The unit's reports of a take give its own name for the message alone, never the message's
// file. False when the simulated unit could not be started.
inline bool Prepared(ProgramRunsOnSim &runs)
{
    runs.Unit().SetTakenReportNamesFile(false);
    return runs.simStarted;
}

inline const auto BothLinks = testing::Values(ProgramRunsOnSim::Link::Serial, ProgramRunsOnSim::Link::Network);

inline std::string LinkName(const testing::TestParamInfo<ProgramRunsOnSim::Link> &info)
{
    return info.param == ProgramRunsOnSim::Link::Serial ? "Serial" : "Network";
}

// The lines ShowTakingOneAtATime leaves.
inline const std::string ShownTakingOneAtATime = "26121401.out 4711 Delivered | 26121402.out 4712 Delivered";

// A run on a new data folder in which the unit is seen to take one message at a time: of two sent
// together it reports the second taken only with the first one's outcome. Until then a unit that
// takes every message at its "tx" and may leave a report of the take out explains the first
// answer as well, its count unknown on a new folder: the first message under OUT.999 without a
// report and the second under OUT.001. So that report could be about either line until the
// next answer, and the crew is told once. The run is closed; the unit has given OUT.002 and the
// reference 4712.
inline void ShowTakingOneAtATime(ProgramRunsOnSim &runs)
{
    SimulatedUnit &unit = runs.Unit();
    unit.SetTakeHabit(SimulatedUnit::TakeHabit::OneAtATime);
    ASSERT_TRUE(StartReadyToSend(runs));
    ASSERT_EQ(Send(runs, QStringLiteral("first shown")), QStringLiteral("26121401.out"));
    ASSERT_EQ(Send(runs, QStringLiteral("second shown")), QStringLiteral("26121402.out"));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out <None> Initiated | 26121402.out <None> Initiated");
    const QStringList told = ToldAboutReports(runs.Root());
    EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.value(0).contains(QStringLiteral("cannot yet tell which")) && told.value(0).contains(QStringLiteral("26121401.out"))
                && told.value(0).contains(QStringLiteral("26121402.out")))
        << told.value(0).toStdString();

    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), "26121401.out 4711 Delivered | 26121402.out OUT.002 Sending");
    unit.EndOldestTransmission(true);
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), ShownTakingOneAtATime);
    EXPECT_TRUE(ToldAboutReports(runs.Root()).isEmpty());
    ASSERT_TRUE(runs.Close());
}

// The next run after ShowTakingOneAtATime sends A and then B (with a confirmation asked when
// confirmB): the unit takes A as OUT.003 and holds B behind it, as the next answer shows.
inline void SendTwoToAUnitTakingOneAtATime(ProgramRunsOnSim &runs, bool confirmB)
{
    ASSERT_TRUE(StartReadyToSend(runs));
    ASSERT_EQ(Send(runs, QStringLiteral("A")), QStringLiteral("26121403.out"));
    ASSERT_EQ(Send(runs, QStringLiteral("B"), confirmB), QStringLiteral("26121404.out"));
    ASSERT_TRUE(runs.Poll());
    EXPECT_EQ(SentItems(runs), ShownTakingOneAtATime + " | 26121403.out OUT.003 Sending | 26121404.out <None> Initiated");
}
}
