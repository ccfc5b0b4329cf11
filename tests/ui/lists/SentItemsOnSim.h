#pragma once

// The sent items as the window's list shows them while the simulated transceiver reports on
// the messages, with the program ended and started again between reports.
#include "lists/SentItemsListModel.h"

#include "core/messages/sending/SendingOnSim.h"

#include "logs/cErrorLog.h"
#include "support/QueuedMessages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace SentItemsOnSim
{
constexpr int TickMs = 20;
inline const SendChoices ConfirmationAsked{true, false, false};

// "file Ref.No. status" of each sent item as the window's list shows it, oldest first, joined
// by " | ".
inline std::string Listed(AppRoot &root)
{
    SentItemsListModel list(root.Texts());
    list.SetRows(SentItemsListModel::Read(root.SentItems()));
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row)
        rows.prepend(QStringList{list.index(row, 0).data().toString(), list.index(row, SentItemsListModel::RefNoColumn).data().toString(),
                                 list.index(row, SentItemsListModel::StatusColumn).data().toString()}
                         .join(u' '));
    return rows.join(QStringLiteral(" | ")).toStdString();
}

// What the unit did with each file it was given, in the list's words: "file reference
// Delivered" (or "ConfReq" when a confirmation was asked) for what it sent, oldest first.
inline std::string SentByTheUnit(SimulatedUnit &unit)
{
    QStringList rows;
    for (const SimulatedUnit::Transmission &t : unit.Transmissions())
        if (t.outcome == SimulatedUnit::Transmission::Outcome::Delivered)
            rows.append(QString::fromLatin1(t.fileName.toLower() + ' ' + QByteArray::number(t.reference) + ' '
                                            + (t.confirmationAsked ? "ConfReq" : "Delivered")));
    return rows.join(QStringLiteral(" | ")).toStdString();
}

// The lines of the error log that tell of a report that could be about more than one message.
inline QList<QByteArray> UnplacedReportLines(const QString &dataPath)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : FileBytes(dataPath + u'/' + cErrorLog::FileName).split('\n'))
        if (line.contains("could be about"))
            lines.append(line.trimmed());
    return lines;
}

// The crew's notices that a report moved none of the sent messages named, as they cannot be
// told apart yet, or could not be at all.
inline QStringList HeldBackNotices(AppRoot &root)
{
    static const QRegularExpression notToldApart(QStringLiteral("(cannot yet|could not) tell which of the sent messages"));
    return TakeQueuedMessages(root.ErrorQueue()).filter(notToldApart);
}

inline QString SendToHarbour(SendingOnSim &s, const char *text, SendChoices choices = {})
{
    return s.Send(s.Names({QStringLiteral("Harbour")}), {}, QLatin1String(text), choices).sentFiles.value(0);
}

// The unit answers the next status poll, printing (and forgetting) the reports it held, but the
// answer goes to a program that is ended before it reads it.
inline void EndWhileTheStatusAnswerIsOnItsWay(TransceiverSim &sim, std::unique_ptr<AppRoot> &root,
                                              const std::function<bool(const std::function<bool()> &)> &tickUntil)
{
    bool asked = false;
    QObject::connect(&sim, &TransceiverSim::CommandReceived, &sim, [&sim, &asked](const QByteArray &command) {
        if (command.startsWith("st -l")) {
            asked = true;
            sim.SetAnswersLost(true);
        }
    });
    root->Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(tickUntil([&asked] { return asked; }));
    root.reset();
    QObject::disconnect(&sim, &TransceiverSim::CommandReceived, nullptr, nullptr);
    sim.SetAnswersLost(false);
    ASSERT_EQ(sim.Unit().PendingReports(), 0);
}

inline void EndWhileTheStatusAnswerIsOnItsWay(SendingOnSim &s)
{
    EndWhileTheStatusAnswerIsOnItsWay(s.rig.sim, s.rig.t.root, [&s](const std::function<bool()> &condition) {
        return s.rig.TickUntil(condition, TickMs);
    });
}

inline void EndWhileTheStatusAnswerIsOnItsWay(StartedAgainOnSim &again, TransceiverSim &sim)
{
    EndWhileTheStatusAnswerIsOnItsWay(sim, again.t.root, [&again](const std::function<bool()> &condition) {
        return again.TickUntil(condition);
    });
}

// One more message, sent, taken, reported taken and delivered: its file name.
inline QString SendOneMoreAndDeliverIt(StartedAgainOnSim &again, SimulatedUnit &unit, const QString &text)
{
    const QString file = again.Send(QStringLiteral("Harbour"), text);
    if (file.isEmpty() || !again.Settle() || !again.Poll())
        return {};
    unit.EndTransmissions(true);
    return again.Poll() ? file : QString();
}
}
