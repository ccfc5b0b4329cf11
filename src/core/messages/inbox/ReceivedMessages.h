#pragma once

#include "FetchedFilePrinter.h"
#include "InMessageTransfer.h"
#include "MessageFetch.h"

#include "engine/FetchWatchdog.h"

class CommandQueue;
class CSession;
class ReplyFormat;
class cErrorLog;
struct DataFolders;

// The road of a received message from the transceiver into the inbox: the fetch cycle, the
// storing of each typed file and the printing of fetched texts. Its handlers take the
// replies of the fetch's commands; the windows and the PC's printer are put in by the user
// interface, until then stand-ins take their place.
class ReceivedMessages
{
public:
    // The foundation parts the fetch and the store reach.
    struct Services
    {
        InMessageTransfer::Services storing;
        cErrorLog &errorLog;
    };

    ReceivedMessages(Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format);

    MessageFetch &Fetch() { return m_fetch; }
    InMessageTransfer &Transfer() { return m_transfer; }
    FetchedFilePrinter &Printer() { return m_printer; }

    // "ls IN.*": starts a fetch unless one runs, whose listing is still being worked through.
    void HandleInList(const QString &reply);
    // "st -r"
    void HandleInLog(const QString &reply);
    // "ty IN."
    void Transfer_IN_To_PC(const QString &reply);
    // "delete IN.": the reply to the last delete command ends the fetch, once no file is left
    // to ask for.
    void HandleInFileDeleted(const QString &reply);
    // "type ": a report typed out on the transceiver, printed when "PrintReports" says so.
    void PrintTypedReport(const QString &reply);
    // A handler failed on a reply of the fetch: it ends, the next listing starts it again.
    void EndFetch() { m_fetch.EndCycle(); }

    // At the start: a store a crash cut off is completed or taken back.
    void FinishInterruptedStore();

    // Every 100 ms: a fetch that has run for a minute without finishing ends.
    void EventTick();
    // The transceiver is no longer reached: nothing stored waits for its delete any more.
    void OnConnectionLost() { m_fetch.ForgetStoredFiles(); }
    bool FetchRunning() const;

private:
    // A fetch that gets its replies is not stuck: its minute starts again with each one, so a
    // long list of messages is not cut off half way.
    void KeepFetchAlive();

    CSession &m_session;
    UserSettings &m_user;
    const DataFolders &m_folders;
    cErrorLog &m_errorLog;
    FetchWatchdog m_watchdog;
    FetchedFilePrinter m_printer;
    MessageFetch m_fetch;
    InMessageTransfer m_transfer;
};
