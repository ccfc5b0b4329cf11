/*
 * Turns the transceiver's reports on a distress alert into entries of the sent items. An outcome
 * is first offered to the entries already there, and a new entry is made only if none changed. The
 * session carries a new alert as a status and a pending flag, which AddPendingDistressAlert uses
 * up, at once or after the query's reply.
 */
#include "DistressReports.h"

#include "session/CSession.h"
#include "session/ICommandSender.h"

namespace
{
constexpr quint8 AlertSending = 1;
constexpr quint8 AlertAcknowledged = 2;
constexpr quint8 AlertFailed = 3;
constexpr int NoDistressFunctions = 1;
}

void DistressReports::HandleInfo20()
{
    HandleOutcome(AlertFailed, false);
}

void DistressReports::HandleInfo21()
{
    HandleOutcome(AlertAcknowledged, true);
}

void DistressReports::HandleInfo22()
{
    EnterDistressAlert(AlertSending);
}

void DistressReports::HandleInfo119()
{
    QueueDistressGeneratorQuery();
}

void DistressReports::HandleOutcome(quint8 alertStatus, bool all)
{
    // Zero changed entries means that this outcome belongs to an alert without an entry.
    if (m_entries.update(alertStatus, all) > 0)
        return;
    EnterDistressAlert(alertStatus);
}

// While the transceiver is connected the alert enters the sent items with the reply to the
// distress generator query, which names its LES; otherwise it is entered at once.
void DistressReports::EnterDistressAlert(quint8 alertStatus)
{
    // Status and flag are set before the branch, because AddPendingDistressAlert reads both back
    // and may run at once.
    m_session.SetDistressAlertStatus(alertStatus);
    m_session.SetAddDistressAlertToOutbox(true);
    if (m_session.MesConnected())
        QueueDistressGeneratorQuery();
    else
        AddPendingDistressAlert();
}

void DistressReports::AddPendingDistressAlert()
{
    // Settings also arrive without an alert, for example after INFO 119; then nothing is entered.
    if (!m_session.AddDistressAlertToOutbox())
        return;
    m_session.SetAddDistressAlertToOutbox(false);
    m_entries.add(m_session.DistressAlertStatus());
}

void DistressReports::QueueDistressGeneratorQuery()
{
    if (m_session.SolasType() == NoDistressFunctions)
        return;
    m_commands.SendCommand(QStringLiteral("se -g"), true, false);
    if (m_session.Is6450Or6470Family())
        m_commands.SendCommand(QStringLiteral("se -m ALL_OCEANS"), true, false);
}
