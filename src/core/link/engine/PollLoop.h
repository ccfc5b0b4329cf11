#pragma once

#include "system/WaitSeconds.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class AppRoot;
class CommandQueue;
class CSession;
class Link;
class ReplyDispatch;
class ReplyFormat;

// The conversation with the transceiver, one command at a time. Each tick does one step:
// Idle writes the next queued line; Receiving collects the reply until it ends with a known
// prompt, or nothing has come for the command time-out; ReplyComplete hands the reply to
// the dispatch; Transfer streams a message file after the echo of an upload command "tr ".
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

    PollLoop(AppRoot &root, CommandQueue &queue, CSession &session, ReplyFormat &format, ReplyDispatch &dispatch,
             std::function<void()> reportLostConnection);

    // The line the commands go out on and replies come in from; null while there is none.
    void SetLink(Link *link);
    const Link *ActiveLink() const { return m_link; }

    void tick();

    State CurrentState() const { return m_state; }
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
    void Write(const QByteArray &bytes);
    void MarkReceived();
    void ErrorExit(int number);

    AppRoot &m_root;
    CommandQueue &m_queue;
    CSession &m_session;
    ReplyFormat &m_format;
    ReplyDispatch &m_dispatch;
    std::function<void()> m_reportLostConnection;
    Link *m_link = nullptr;

    State m_state = State::Idle;
    QString m_reply;
    QDateTime m_lastReceived;       // whole seconds; the base of the time-out
    bool m_wakeOnBytes = false;     // idle: the first byte that arrives starts a reply
    bool m_timedOut = false;        // the reply was handed on by the time-out
    bool m_transferCommandSent = false;
    WaitSeconds m_pause;
    bool m_pausing = false;
};
