#pragma once

#include <QString>

class CSession;
class CommandQueue;
class FetchWatchdog;
class ReplyFormat;
class cErrorLog;

// The end of a fetch cycle of one kind of transceiver file ("IN." or "EGC."): its flag in the
// session is cleared and its watchdog stopped, at once or once neither a type nor a delete
// command of such a file waits. A reply cut off before the prompt ends the cycle, so that the
// next one fetches everything again.
class FetchCycleEnd
{
public:
    using RunningFlag = void (CSession::*)(bool);
    struct Kind
    {
        RunningFlag running;   // the session's flag of this fetch
        QString filePrefix;    // "IN." or "EGC."
        QString fetchName;     // "message" or "EGC", as the error log names the fetch
    };

    FetchCycleEnd(Kind kind, CSession &session, CommandQueue &queue, const ReplyFormat &format, FetchWatchdog &watchdog,
                  cErrorLog &errorLog);

    void EndCycle();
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

private:
    Kind m_kind;
    CSession &m_session;
    CommandQueue &m_queue;
    const ReplyFormat &m_format;
    FetchWatchdog &m_watchdog;
    cErrorLog &m_errorLog;
};
