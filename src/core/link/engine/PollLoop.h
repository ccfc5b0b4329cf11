#pragma once

#include "system/WaitSeconds.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

class CommLog;
class CommandQueue;
class CSession;
class IClock;
class Link;
class ReplyRouter;
class ReplyFormat;
class cErrorLog;
struct DataFolders;

// The conversation with the transceiver, one command at a time. Each tick does one step:
// Idle writes the next queued line; Receiving collects the reply until it ends with a known
// prompt, or nothing has come for the command time-out; ReplyComplete hands the reply to
// the reply routes together with the command it answers; Transfer streams the message file an
// upload command "tr " named, after its echo.
// A QTimer of 60 ms calls tick(); tests call it directly.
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
    static constexpr double PauseAfterUploadCommand = 0.5;
    static constexpr double PauseBeforeUpload = 0.1;

    // outboxDir: where the files named by upload commands are.
    PollLoop(CommandQueue &queue, CSession &session, ReplyFormat &format, ReplyRouter &router, const IClock &clock,
             CommLog &commLog, cErrorLog &errorLog, const DataFolders &folders, std::function<void()> reportLostConnection);

    // Seconds without a byte before the link counts as lost (never below 4).
    void SetCommandTimeOut(int seconds) { m_commandTimeOut = seconds; }
    int CommandTimeOut() const { return m_commandTimeOut; }

    // The line the commands go out on and replies come in from; null while there is none.
    void SetLink(Link *link);
    const Link *ActiveLink() const { return m_link; }

    void tick();

    State CurrentState() const { return m_state; }
    // The line written last, without its line ending, while its reply is awaited; empty while
    // no command is in flight.
    const QString &CommandInFlight() const { return m_inFlight; }
    // A lost connection puts the loop back to Idle; what still arrives is collected as
    // output of its own.
    void GoIdle() { m_state = State::Idle; }

private:
    void Idle();
    void Receiving();
    void ReplyComplete();
    void Transfer();
    // Bytes arrived while idle: output the transceiver sends on its own, collected like a reply.
    void OnBytesArrived();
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
    const IClock &m_clock;
    CommLog &m_commLog;
    cErrorLog &m_errorLog;
    const DataFolders &m_folders;
    std::function<void()> m_reportLostConnection;
    int m_commandTimeOut = 4;
    Link *m_link = nullptr;

    State m_state = State::Idle;
    QString m_reply;
    QString m_inFlight;
    QDateTime m_lastReceived;       // whole seconds; the base of the time-out
    bool m_wakeOnBytes = false;     // idle: the first byte that arrives starts a reply
    bool m_uploadStreamed = false;  // the file of the upload in flight has been written
    bool m_replyComplete = false;   // the reply ended with a completing prompt, in time
    bool m_transferCommandSent = false;
    WaitSeconds m_pause;
    bool m_pausing = false;
};
