/*
 * Steers the fetch cycle that brings EGC broadcasts from the transceiver into their folder, and
 * keeps that folder's index in order. A listing opens the cycle and leads to "st -e" or to its
 * end; the log reply goes to the fetch, typed files go to the transfer, and delete replies let the
 * fetch close the cycle once idle. The session's ProcessingEgcs flag marks a running cycle. Work
 * on the folder goes through an EgcStore built afresh for each call.
 */
#include "CEGC.h"

#include "EgcStore.h"

#include "engine/CommandQueue.h"
#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/StoreRecoveryLog.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"

// The fetch takes the watchdog and the transfer takes the fetch, so the members must stay declared
// in this order. The lambda reads the folder when it is called, not at construction.
CEGC::CEGC(EgcTransfer::Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format)
    : m_services(services), m_session(session), m_queue(queue), m_watchdog(services.clock),
      m_fetch(session, queue, format, m_watchdog, services.settings, services.errorLog,
              [this] { return EgcStore(m_services.folders.EgcDir, m_services.texts, m_services.errorLog).RecentTransceiverFiles(); }),
      m_transfer(services, session, queue, format, m_fetch)
{
}

void CEGC::HandleEgcList(const QString &reply)
{
    if (m_session.ProcessingEgcs())
        return;
    m_session.SetProcessingEgcs(true);
    // Once per cycle: later replies do not put the minute off.
    m_watchdog.Start();
    // The watchdog already runs here, so a cycle left open by an incomplete listing still ends
    // through EventTick.
    if (!m_fetch.CheckComplete(reply))
        return;
    if (m_fetch.DecodeEGCs(reply))
        m_queue.SendCommand(QStringLiteral("st -e"), true, false);
    else
        m_fetch.EndCycleWhenIdle();
}

void CEGC::HandleEgcLogReply(const QString &reply)
{
    if (m_fetch.UpdateEgcLog()) {
        if (!m_fetch.CheckComplete(reply)) {
            // With the request dropped, the next log reply is treated as part of a cycle again
            // instead of as one for the repair.
            m_fetch.SetUpdateEgcLog(false);
            return;
        }
        // Decoding comes first, since the repair looks up each broadcast's reception in the log
        // just loaded.
        m_fetch.DecodeEgcLog(reply);
        RepairEgcLog();
        return;
    }
    // The log is not acted on while deletes of the cycle wait.
    if (m_queue.IsCommandQueued(QStringLiteral("delete EGC.")) || !m_fetch.CheckComplete(reply))
        return;
    m_fetch.HandleEGCLog(reply);
}

void CEGC::Transfer(const QString &reply)
{
    m_transfer.Transfer(reply);
}

void CEGC::HandleEgcDeleted(const QString &reply)
{
    // The reply is worked in before the idle check, which would otherwise judge the cycle without
    // this delete.
    m_fetch.HandleDeleteReply(reply);
    m_fetch.EndCycleWhenIdle();
}

void CEGC::FinishInterruptedStore()
{
    const QString &folder = m_services.folders.EgcDir;
    EgcStore store(folder, m_services.texts, m_services.errorLog);
    LogStoreRecovery(m_services.errorLog, folder, store.FinishInterruptedStore());
    const EgcStore::Deletions deletions = store.FinishInterruptedDeletions();
    // Completed deletions are logged even when an error is reported too; the error follows as a
    // line of its own.
    for (const QString &name : deletions.completed)
        m_services.errorLog.AddLine(QStringLiteral("%1 in %2: a deletion cut short was completed").arg(name, folder));
    if (deletions.error)
        m_services.errorLog.AddLine(ErrorReport::Plain(QStringLiteral("FinishInterruptedDeletions"), *deletions.error) + u' ' + folder);
}

void CEGC::EventTick()
{
    // Clearing the flag is what lets HandleEgcList accept the next listing and start a new cycle.
    if (m_watchdog.Fired())
        m_session.SetProcessingEgcs(false);
}

bool CEGC::FetchRunning() const
{
    return m_session.ProcessingEgcs();
}

void CEGC::RepairEgcLog()
{
    // Without a loaded log there is nothing to complete the lines from, and without unknown lines
    // the index need not be touched.
    if (!m_fetch.IsLogLoaded() || m_transfer.UnknownLines().isEmpty())
        return;
    EgcStore store(m_services.folders.EgcDir, m_services.texts, m_services.errorLog);
    const EgcStore::Repair repair = store.RepairEgcLog(m_transfer.UnknownLines(),
                                                       [this](const QString &fileName) { return m_fetch.LoggedReception(fileName); });
    if (repair.error) {
        const RuntimeError &error = *repair.error;
        m_services.messages.PostMessageBox(
            ErrorReport::WithFileExplanation(m_services.texts, ErrorReport::Plain(m_services.texts, QStringLiteral("UpdateIndexFile"), error), error.number,
                                             store.IndexPath()),
            QStringLiteral("Error ") + QString::number(error.number));
        // Leaving before Completed keeps the lines listed as unknown, so a later log can still
        // repair them.
        return;
    }
    // Only the lines really repaired are reported as completed, and the list is reloaded only if
    // there were some and it is on show.
    m_transfer.Completed(repair.repaired);
    if (!repair.repaired.isEmpty() && m_transfer.Windows().EgcListShown())
        m_transfer.Windows().ReloadEgcList();
}

bool CEGC::DeleteEGC(const QString &diskFile)
{
    EgcStore store(m_services.folders.EgcDir, m_services.texts, m_services.errorLog);
    // The result says whether the index named the file; when it did not, the shown list is not
    // reloaded.
    const bool found = store.DeleteEGC(diskFile);
    if (found && m_transfer.Windows().EgcListShown())
        m_transfer.Windows().ReloadEgcList();
    return found;
}
