#pragma once

#include <QtGlobal>
#include <functional>

class CSession;
class ICommandSender;

// The transceiver's reports on a distress alert: its outcome (INFO 20 failed, 21
// acknowledged), one being sent (INFO 22), and distress settings that changed (INFO 119).
// An outcome updates the alert's entry in the sent items; an alert that has none there gets
// one, at once, or while the transceiver answers only once the distress generator's settings
// have named the LES it went through.
class DistressReports
{
public:
    // The distress alert entries of the sent items.
    struct AlertEntries
    {
        // The outcome of the entries under way: 2 acknowledged, 3 failed; only the first
        // unless all. Gives the number of entries changed.
        std::function<int(quint8 alertStatus, bool all)> update;
        // A new entry with the alert's status: 1 under way, 2 acknowledged, 3 failed.
        std::function<void(quint8 alertStatus)> add;
    };

    DistressReports(CSession &session, ICommandSender &commands, AlertEntries entries)
        : m_session(session), m_commands(commands), m_entries(std::move(entries))
    {
    }

    void HandleInfo20();
    void HandleInfo21();
    void HandleInfo22();
    // The distress generator's settings are asked for again.
    void HandleInfo119();
    // After the distress generator's settings arrived: an alert waiting for its LES enters
    // the sent items now.
    void AddPendingDistressAlert();

private:
    void HandleOutcome(quint8 alertStatus, bool all);
    void EnterDistressAlert(quint8 alertStatus);
    void QueueDistressGeneratorQuery();

    CSession &m_session;
    ICommandSender &m_commands;
    AlertEntries m_entries;
};
