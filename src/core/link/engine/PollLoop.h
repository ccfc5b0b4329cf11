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
// for the quiet period, or nothing has come for the command time-out (a typed file whose size
// the listing gave ends as soon as its whole text and then a prompt are in: a prompt inside a
// received text never ends it, and what follows the prompt is the transceiver's own output, read
// apart, while no command is in flight; a typed file of unknown size ends only at a prompt the
// transceiver stays silent after for the command time-out); ReplyComplete hands the
// reply to the reply routes together with the command it answers; Transfer streams the
// message file an upload command "tr " named, or the text of a print on the transceiver's
// printer, after its echo.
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

    // The line the commands go out on and replies come in from; null while there is none, and
    // the queued commands wait for one.
    void SetLink(Link *link);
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
    // output of its own.
    void GoIdle()
    {
        m_state = State::Idle;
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
    // A command line goes to the transceiver now, without its line end: what has to outlive
    // a program ended before the reply comes is noted by the time this returns.
    void CommandWriting(const QString &command);

private:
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
    // The reply is handed on: the routes run and, when idle again, the next command goes out,
    // unless output of the transceiver's own came after the reply: that is read first.
    void Finish();
    void ReadUnasked();
    // The reply to a command that types a file of known length ends just past the first prompt
    // after that many characters of text: where that is, or -1 while the text is not all in, and
    // always -1 for a file of unknown length. Nothing for a command that types no file, or while
    // the heading before the text is not in (an error in place of the file ends like any reply).
    std::optional<qsizetype> TypedReplyEnd() const;
    // The reply to a typed file of known length is all in, with the prompt after its text.
    bool TypedReplyIn() const;
    void HandOnCut();
    // The work the reply's handlers left; the next command, if any, is out.
    void RunWorkLeftByReply();
    // A short pause of timer work: true while it lasts; started by the first call.
    bool Paused(double seconds);
    bool EndsWithCompletingPrompt();
    // The echo of the upload command in flight has arrived.
    bool IsUploadEcho() const;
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
    std::optional<qint64> m_textLength;   // of the file the command in flight types
    QString m_unasked;                    // what came after the reply to a typed file
    qint64 m_lastReceivedMs = 0;    // whole seconds, on the clock's steady time; the base of the time-out
    qint64 m_lastByteMs = 0;        // exact: the base of the quiet period
    bool m_bytesSinceTick = false;
    bool m_inStep = false;          // a step runs: what happens meanwhile waits for it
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
