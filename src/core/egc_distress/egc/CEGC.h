#pragma once

#include "EgcFetch.h"
#include "EgcTransfer.h"

#include "engine/FetchWatchdog.h"

class CommandQueue;
class CSession;
class ReplyFormat;

// The road of an EGC broadcast from the transceiver into the EGC folder: the fetch cycle, the
// storing of each typed file and the upkeep of the store. Its handlers take the replies of the
// fetch's commands; the windows and the PC's printer are put in by the user interface, until
// then stand-ins take their place.
class CEGC
{
public:
    CEGC(EgcTransfer::Services services, CSession &session, CommandQueue &queue, const ReplyFormat &format);

    EgcFetch &Fetch() { return m_fetch; }
    EgcTransfer &Storing() { return m_transfer; }

    // "ls EGC.*": starts a cycle unless one runs, whose listing is still being worked through.
    void HandleEgcList(const QString &reply);
    // "st -e": the log of a cycle, or the one asked for to complete index lines.
    void HandleEgcLogReply(const QString &reply);
    // "ty EGC."
    void Transfer(const QString &reply);
    // "delete EGC.": the reply to the last delete command ends the cycle, once no file is left
    // to ask for.
    void HandleEgcDeleted(const QString &reply);
    // A handler failed on a reply of the cycle: it ends, the next listing starts it again.
    void EndFetch() { m_fetch.EndCycle(); }

    // At the start: a store a crash cut off is completed or taken back, and a deletion cut
    // short is completed.
    void FinishInterruptedStore();

    // Every 100 ms: a cycle that has asked for no file for a minute ends.
    void EventTick();
    // The transceiver is no longer reached: nothing stored waits for its delete any more.
    void OnConnectionLost() { m_fetch.ForgetStoredFiles(); }
    bool FetchRunning() const;

    // Completes the index lines written in this run while the log was missing, from the log
    // loaded last.
    void RepairEgcLog();
    // Removes a stored broadcast and its index line; true when the index named it.
    bool DeleteEGC(const QString &diskFile);

private:
    EgcTransfer::Services m_services;
    CSession &m_session;
    CommandQueue &m_queue;
    FetchWatchdog m_watchdog;
    EgcFetch m_fetch;
    EgcTransfer m_transfer;
};
