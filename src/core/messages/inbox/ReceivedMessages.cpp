/*
 * Takes the replies of a message fetch, restarts the watchdog while a fetch runs and passes each
 * reply to the part that works on it. The session's processing flag is the shared state: a listing
 * sets it, a set flag turns further listings away, and the end of the cycle or the watchdog clears
 * it.
 */
#include "ReceivedMessages.h"

#include "InboxStore.h"

#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/StoreRecoveryLog.h"
#include "settings/AppName.h"
#include "settings/UserSettings.h"

// The fetch is given the watchdog, and the transfer is given the fetch and the printer, so the
// members must stay declared in this order.
ReceivedMessages::ReceivedMessages(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format)
    : m_session(session), m_user(services.storing.user), m_folders(services.storing.folders),
      m_errorLog(services.errorLog), m_watchdog(services.storing.clock),
      m_printer(format, services.storing.texts, services.storing.messages),
      m_fetch(session, queue, format, m_watchdog, services.errorLog, services.storing.texts, services.storing.messages),
      m_transfer(services.storing, session, queue, format, m_fetch, m_printer)
{
}

void ReceivedMessages::HandleInList(const QString &reply)
{
    if (m_session.ProcessingMsgs())
        return;
    // Flag and watchdog are set before the listing is handled, because an incomplete reply ends
    // the cycle inside that call and its clearing must come last.
    m_session.SetProcessingMsgs(true);
    m_watchdog.Start();
    m_fetch.HandleInList(reply);
}

void ReceivedMessages::HandleInLog(const QString &reply)
{
    KeepFetchAlive();
    m_fetch.HandleInLog(reply);
}

void ReceivedMessages::Transfer_IN_To_PC(const QString &reply)
{
    KeepFetchAlive();
    m_transfer.Transfer_IN_To_PC(reply);
}

void ReceivedMessages::HandleInFileDeleted(const QString &reply)
{
    KeepFetchAlive();
    m_fetch.HandleDeleteReply(reply);
    // Asked after the mark has been updated, and after a refusal too, so a refused delete does not
    // hold the fetch open.
    m_fetch.EndCycleWhenIdle();
}

void ReceivedMessages::PrintTypedReport(const QString &reply)
{
    if (m_user.ReadSetting(AppName, QStringLiteral("Messages"), QStringLiteral("PrintReports"), QStringLiteral("1"))
        == QStringLiteral("1"))
        m_printer.Print_Fetched_File(reply);
}

void ReceivedMessages::FinishInterruptedStore()
{
    LogStoreRecovery(m_errorLog, m_folders.InboxDir, InboxStore(m_folders.InboxDir).FinishInterruptedStore());
}

void ReceivedMessages::EventTick()
{
    if (m_watchdog.Fired())
        m_session.SetProcessingMsgs(false);
}

bool ReceivedMessages::FetchRunning() const
{
    return m_session.ProcessingMsgs();
}

void ReceivedMessages::KeepFetchAlive()
{
    if (m_session.ProcessingMsgs())
        m_watchdog.Start();
}
