#pragma once

#include <QString>
#include <QStringList>

class CSession;
class CommandQueue;
class FetchWatchdog;
class ReplyFormat;
class cErrorLog;

// The pace and the end of a fetch cycle of one kind of transceiver file ("IN." or "EGC.").
//
// The type commands of a cycle go to the queue a few at a time: the next one is queued as
// the reply to one before it is handled. A long backlog therefore never stands between the
// status poll and the transceiver: the poll, queued every 10 s, waits behind a few commands
// of the fetch, not behind all of them. Each file is still typed once, and deleted only after
// it is stored.
//
// The cycle ends (its flag in the session cleared, its watchdog stopped) at once, or once
// nothing is left to ask for and neither a type nor a delete command of such a file waits. A
// reply cut off before the prompt ends the cycle, so that the next one fetches everything
// again.
class FetchCycle
{
public:
    using RunningFlag = void (CSession::*)(bool);
    using RunningTest = bool (CSession::*)() const;
    struct Kind
    {
        RunningFlag setRunning;   // the session's flag of this fetch
        RunningTest running;
        QString filePrefix;       // "IN." or "EGC."
        QString fetchName;        // "message" or "EGC", as the error log names the fetch
    };

    // How many type commands of a cycle wait in the queue at most.
    static constexpr int TypedAhead = 2;

    FetchCycle(Kind kind, CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
               cErrorLog &errorLog);

    // The type commands of the cycle, in the order the files are to come; the first go to the
    // queue at once.
    void RequestFiles(QStringList typeCommands);
    // A typed file was handled: the next type commands are queued while fewer than TypedAhead
    // wait. A cycle that goes on asking is not stuck: the watchdog's minute starts again, so a
    // long backlog is not cut off half way. Nothing is asked once the cycle is over.
    void RequestNextFiles();
    // Type commands of the cycle not queued yet.
    qsizetype FilesToRequest() const { return m_toRequest.size(); }

    void EndCycle();
    // Asks for the next files first; ends the cycle when nothing is left to ask for and no
    // command of such a file waits.
    void EndCycleWhenIdle();
    // Whether the reply ends in the prompt; the cycle ends when it does not.
    bool CheckComplete(const QString &reply);
    // What the reply to "delete NAME" tells of the file: gone (a whole reply without an
    // error), still there (a whole reply with an error), or nothing sure (a reply cut off).
    // The last two leave a line in the error log.
    enum class DeleteOutcome
    {
        Confirmed,
        Refused,
        Unknown
    };
    struct DeleteReply
    {
        QString fileName;   // upper case
        DeleteOutcome outcome;
    };
    DeleteReply ReadDeleteReply(const QString &reply);
    // The file "PREFIX.nnn" a type command of this kind names ("ty IN.007 -b -k"); empty for
    // any other command.
    QString TypedFile(const QString &command) const;

private:
    // True when a type command was queued.
    bool QueueNextFiles();
    bool CommandOfKindWaits() const;

    Kind m_kind;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    FetchWatchdog &m_watchdog;
    cErrorLog &m_errorLog;
    QStringList m_toRequest;
};
