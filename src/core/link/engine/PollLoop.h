#pragma once

#include "system/WaitSeconds.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class CommLog;
class CommandQueue;
class CSession;
class IClock;
class Link;
class ReplyRouter;
class ReplyFormat;
class TerminalSession;
class TransceiverPrinter;
class cErrorLog;
struct DataFolders;

// The conversation with the transceiver, one command at a time: Idle writes the next queued
// line; Receiving collects the reply until it ends with a known prompt and no byte has come
// for the quiet period, or nothing has come for the command time-out; ReplyComplete hands the
// reply to the reply routes together with the command it answers; Transfer streams the
// message file an upload command "tr " named, or the text of a print on the transceiver's
// printer, after its echo.
//
// The line is in step when what arrives next begins with the answer to the next command: the
// last answer ended in its prompt and nothing came after it. It is not at the start, on a line
// that comes up or was lost (a program ended while the transceiver typed a file out leaves the
// rest on the line), after a reply cut by the time-out, after output the transceiver gave
// unasked or a reply without its echo (the echo may still come), and after text past a typed
// file's listed length. Out of step, the loop writes a command of its own before the next
// queued one: "ls" of a file name drawn afresh that no text can foresee. Everything before its
// echo is text, read by nothing; its answer ends at the prompt after the echo, and the line is
// in step again. A transceiver that answers not even that command within the time-out counts
// as lost, as for any command, and the loop writes its command anew; the queued command was
// never written and waits: only a command written can go unanswered. Only on a line in step
// does what the transceiver says before an echo, or in place of an answer, reach the routes
// (its restart).
//
// A typed file's reply is text from its echo on: a prompt in it ends nothing. A file whose
// length the listing gave is over once that much text and a prompt after it are in; whatever
// comes before the next echo is then text past its length. Otherwise, once the transceiver
// falls quiet after a prompt, the loop writes its own command: the transceiver reads a line
// only once it has typed all it had, so the reply is everything before that command's echo.
// A file whose last line is the transceiver's own words (its restart) is typed once more: the
// same text again is the file's; another shows the transceiver restarted while it typed.
//
// While the terminal is open, replies are shown there instead of reaching the routes, a
// time-out reports no lost connection, and after an upload command the terminal's keys go
// to the transceiver one by one until its prompt is back.
//
// The loop advances when something happens, not only on the tick: bytes are read as they
// arrive, a reply is judged once the quiet period after its last byte has passed, and the
// routes run and the next command goes out at once; a command queued while the loop is idle
// goes out at once too. The 60 ms tick is for what is about time: the time-out, the upload
// pauses, and judging a reply where no timer runs. A tick that finds no byte since the one
// before counts as a quiet period. QTimers call tick() and QuietPeriodOver(); tests call them
// directly.
class PollLoop : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Idle,
        Receiving,
        ReplyComplete,
        Transfer
    };

    static constexpr int UploadPieceSize = 100;
    // No byte for this long after a prompt: the reply is over. Never shorter than one tick.
    static constexpr int QuietPeriodMs = 60;
    static constexpr double PauseAfterUploadCommand = 0.5;
    static constexpr double PauseBeforeUpload = 0.1;

    // outboxDir: where the files named by upload commands are.
    PollLoop(CommandQueue &queue, CSession &session, ReplyFormat &format, ReplyRouter &router, TerminalSession &terminal,
             TransceiverPrinter &printer, const IClock &clock, CommLog &commLog, cErrorLog &errorLog, const DataFolders &folders,
             std::function<void()> reportLostConnection);

    // Seconds without a byte before the link counts as lost (never below 4).
    void SetCommandTimeOut(int seconds) { m_commandTimeOut = seconds; }
    int CommandTimeOut() const { return m_commandTimeOut; }

    // What a line carries when it comes up: unknown (a serial line may hold what the transceiver
    // typed for a program ended before), or nothing (a connection just made, whose first
    // answer was read to its prompt).
    enum class LineStart
    {
        Unknown,
        Clear
    };
    // The line the commands go out on and replies come in from; null while there is none, and
    // the queued commands wait for one.
    void SetLink(Link *link, LineStart start = LineStart::Unknown);
    const Link *ActiveLink() const { return m_link; }

    // The bytes an upload command streams for the file it names; unless set, that file of the
    // sent-items folder as it is.
    using UploadSource = std::function<QByteArray(const QString &fileName)>;
    void SetUploadSource(UploadSource source) { m_uploadSource = std::move(source); }

    // Work a reply's handlers leave until the next command has gone out (writing the files
    // the reply changed): the transceiver gets on with that command while the program
    // writes. Outside the handling of a reply the work runs at once.
    void RunAfterReply(std::function<void()> work);

    void tick();
    // With the debug display on, every tick shows the command queue (a typed password
    // masked) and a tick counter that runs from "T1: " to "T1: *****"; the tick does not rest.
    void SetDebugMode(bool on);
    bool DebugMode() const { return m_debugMode; }
    // The quiet period's timer: the reply is judged once no byte has come for the period, as
    // the clock measures it.
    void QuietPeriodOver();

    State CurrentState() const { return m_state; }
    // The reply collected so far for the command in flight.
    const QString &Reply() const { return m_reply; }
    // The line written last, without its line ending, while its reply is awaited; empty while
    // no command is in flight.
    const QString &CommandInFlight() const { return m_inFlight; }
    // Whether the loop has something to time: a reply awaited, a pause, a queued command.
    bool TickingWanted() const { return m_ticksWanted; }
    // A lost connection puts the loop back to Idle; what still arrives is collected as
    // output of its own, and read as nothing until the line is in step again.
    void GoIdle()
    {
        m_state = State::Idle;
        m_line = Line::OutOfStep;
        m_quietTimer.stop();
    }

signals:
    // The tick is wanted again, or may rest while the loop is idle with nothing queued.
    void TicksWanted(bool wanted);
    // A reply was handed on: what it says is in the session and the stores.
    void ReplyHandled();
    void DebugShown(const QString &queue, const QString &tickCounter);
    // A message file goes to the transceiver: its progress runs from 1 to maximum, one
    // step of 100 per piece written after the first. A print's text shows no progress.
    void UploadStarted(int maximum);
    void UploadProgress(int value);
    void UploadEnded();
    // A command went into the queue.
    void CommandQueued(const QString &command);
    // The line is in step again after text was read as nothing or an answer to the status
    // poll was not read whole: reports the transceiver gave meanwhile may be lost.
    void RepliesSkipped();
    // A command line goes to the transceiver now, without its line end: what has to outlive
    // a program ended before the reply comes is noted by the time this returns.
    void CommandWriting(const QString &command);

private:
    enum class Line
    {
        OutOfStep,
        InStep,
        AfterText   // a typed file ended at its listed length: anything before the next echo is more of it
    };

    void UpdateTicking();
    void Idle();
    void Receiving();
    void ReplyComplete();
    void Transfer();
    // The terminal's upload: a key that waits goes out, and the reply is over once it ends
    // with the last prompt.
    void Relay();
    // The terminal's key or bytes arrived while it relays.
    void OnRelayEvent();
    // Bytes arrived: read at once; while idle they are output the transceiver sends on its
    // own, collected like a reply.
    void OnBytesArrived();
    // A command was queued, or a line came up: while idle and a line is up, the command goes
    // out as soon as the current step is over.
    void OnCommandQueued();
    // Reads what waits on the link; true when something came.
    bool ReadWaiting();
    bool TakeWaitingBytes();
    bool ReplyTooLong();
    // Whether the reply collected so far is over; if so it is handed on at once.
    void JudgeReply();
    // Writes the loop's own command that brings the line in step.
    void WriteSync();
    // The echo of the sync in flight and the prompt after it are in: the line is in step.
    void JudgeSync();
    // Where the echo of the sync in flight is; -1 while it is not in.
    qsizetype SyncEchoAt() const;
    // A typed file's reply has begun with its echo: it is over at its listed length, or at
    // the sync written once the transceiver fell quiet after a prompt.
    void JudgeTypedReply();
    // The typed file's reply is in: typed once more when it ends in the transceiver's own
    // words, and handed on once that tells what they were.
    void EndTypedReply();
    // Whether a place in the reply in hand comes before its text begins (after the heading of
    // "ty", the echo of "type").
    bool BeforeTheText(qsizetype at) const;
    // The same command written again, for the file to be typed once more.
    void TypeAgain();
    // The file typed again is not the same text: the words that ended the first typing were the
    // transceiver's restart, and reach its routes.
    bool RestartedWhileTypingFirst();
    // The typed reply's text as far as it ends in a prompt, from past its heading; nothing
    // when the text has not begun.
    QString TypedText(const QString &reply) const;
    // The start of the reply's last line before its prompt, when that line is the
    // transceiver's own words; -1 otherwise.
    qsizetype OwnWordsAtEnd(const QString &reply) const;
    // The reply is handed on: the routes run and, when idle again, the next command goes out.
    void Finish();
    // The reply to a command that types a file of known length ends just past the first prompt
    // after that many characters of text: where that is, or -1 while the heading and the text
    // are not all in. Nothing for a command that types no file, one of unknown length, or while
    // its echo is not in.
    std::optional<qsizetype> TypedReplyEnd() const;
    // The reply to a typed file of known length is all in, with the prompt after its text.
    bool TypedReplyIn() const;
    // A reply cut short (by the time-out or for its length) is handed on as it is; the line is
    // out of step after it.
    void HandOnCut();
    // The work the reply's handlers left; the next command, if any, is out.
    void RunWorkLeftByReply();
    // A short pause of timer work: true while it lasts; started by the first call.
    bool Paused(double seconds);
    // Whether the reply ends with a prompt that completes it; the prompt is noted as the
    // reply's (and as the last prompt, for the shells' and the menu's).
    bool EndsWithCompletingPrompt();
    // The echo of the upload command in flight has arrived.
    bool IsUploadEcho() const;
    // What the reply in hand may be read as: what the transceiver says on a line in step, or
    // text to be read as nothing; and how the line stands after it.
    bool ReplyIsTheUnits() const;
    Line LineAfterReply(qsizetype answerStart) const;
    // The content of the file the upload command in flight names; empty when the name is not
    // a bare file name of the sent-items folder or the file cannot be read.
    QByteArray UploadContent();
    void Write(const QByteArray &bytes);
    void MarkReceived();

    CommandQueue &m_queue;
    CSession &m_session;
    ReplyFormat &m_format;
    ReplyRouter &m_router;
    TerminalSession &m_terminal;
    TransceiverPrinter &m_printer;
    const IClock &m_clock;
    CommLog &m_commLog;
    cErrorLog &m_errorLog;
    const DataFolders &m_folders;
    std::function<void()> m_reportLostConnection;
    UploadSource m_uploadSource;
    int m_commandTimeOut = 4;
    Link *m_link = nullptr;

    State m_state = State::Idle;
    QString m_reply;
    QString m_inFlight;
    bool m_lineWritten = false;           // the command in flight was written (an empty line too)
    std::optional<qint64> m_textLength;   // of the file the command in flight types
    QString m_pastText;                   // what came after a typed file's listed length and prompt
    bool m_endedAtLength = false;         // the typed file in hand ended at its listed length
    Line m_line = Line::OutOfStep;
    Line m_lineAtWrite = Line::OutOfStep; // as the line stood when the reply in hand began
    QString m_sync;                       // the loop's own command whose echo is awaited
    bool m_repliesSkipped = false;        // since the line was last in step
    std::optional<QString> m_firstTyping; // a typed reply ending in the transceiver's words, typed again
    qint64 m_lastReceivedMs = 0;    // on the clock's steady time: the base of the time-out
    qint64 m_lastByteMs = 0;        // the base of the quiet period
    bool m_bytesSinceTick = false;
    bool m_stepRunning = false;     // a step runs: what happens meanwhile waits for it
    bool m_advancePending = false;
    bool m_ticksWanted = true;
    bool m_debugMode = false;
    QString m_tickCounter;
    QTimer m_quietTimer;
    bool m_wakeOnBytes = false;     // idle: the first byte that arrives starts a reply
    bool m_uploadStreamed = false;  // the file of the upload in flight has been written
    bool m_replyComplete = false;   // the reply ended with a completing prompt, in time
    bool m_transferCommandSent = false;
    bool m_routing = false;         // a reply's handlers run
    std::vector<std::function<void()>> m_leftByReply;
    // The text of the print whose upload command is in flight; dropped with the command when
    // its upload never comes, so the next print still streams its own text.
    std::optional<QByteArray> m_printJob;
    bool m_relaying = false;        // the terminal's keys go to the transceiver
    WaitSeconds m_pause;
    bool m_pausing = false;
};
