#pragma once

#include "LineAssembler.h"
#include "LineEnding.h"
#include "ReceivedLine.h"
#include "ScriptedReplies.h"
#include "SimulatedUnit.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <optional>

class PtyEndpoint;
class SimEndpoint;
class TcpEndpoint;

// A simulated transceiver on a pseudo-terminal and/or a loopback TCP port. It echoes each
// command line followed by its reply line ending, prints the reply lines and ends with its
// prompt, the way the real unit's command line does. After an upload command "tr" it takes
// the announced number of bytes as the file. On TCP it first plays the networked control
// unit's shell until "minic -f" starts the transceiver's terminal program.
//
// Tests script it with plain methods (scripted replies, silence, hang-ups, garbage, queued
// reports through Unit()) and read back every command line it received.
class TransceiverSim : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ControlUnitPrompt = "qx6490:/$ ";

    explicit TransceiverSim(QObject *parent = nullptr);
    ~TransceiverSim() override;

    // With a link path, a symbolic link there always names the current slave device.
    bool StartPty(const QString &linkPath = {});
    QString SlavePath() const;
    // Port 0 takes a free port.
    bool StartTcp(quint16 port = 0);
    quint16 TcpPort() const;
    QString ErrorString() const { return m_error; }

    void SetLineEnding(LineEnding ending) { m_lineEnding = ending; }
    LineEnding ReplyLineEnding() const { return m_lineEnding; }
    void SetPrompt(const QByteArray &prompt) { m_prompt = prompt; }
    QByteArray Prompt() const { return m_prompt; }
    // Applies to TCP connections made from now on.
    void SetControlUnitShell(bool on) { m_controlUnitShell = on; }

    SimulatedUnit &Unit() { return m_unit; }

    void SetCannedReply(const QByteArray &command, const QList<QByteArray> &lines);
    void FailCommand(const QByteArray &command, int errorCode, const QByteArray &errorText);
    // The command asks for a password: after its echo the unit shows the prompt and takes the
    // next line as the password, logged like any line but never echoed; then its own prompt.
    void AskPassword(const QByteArray &command, const QByteArray &prompt = "Enter password: ");
    void ClearScriptedReplies()
    {
        m_scripted.Clear();
        m_passwordPrompts.clear();
    }

    // A silent unit still takes every line (they are logged) but answers nothing.
    void SetSilent(bool silent) { m_silent = silent; }
    bool IsSilent() const { return m_silent; }
    // The unit falls silent just before it reads the next line that starts with these bytes:
    // that line and the ones after it are logged but never carried out, until SetSilent(false).
    void SilenceBeforeCommand(const QByteArray &startsWith) { m_silenceBefore = startsWith; }
    // The unit carries out every line, but what it answers is lost on the way back, as on a
    // line whose receiving side has failed.
    void SetAnswersLost(bool lost) { m_answersLost = lost; }
    // The answers to the next `times` command lines that start with these bytes are cut after
    // their echo: the unit carries each out, and the rest of its answer is lost on the way.
    void CutAnswersAfterEcho(const QByteArray &commandStart, int times = 1)
    {
        m_cutAfterEcho = commandStart;
        m_cutsLeft = times;
    }
    // Drops the TCP client and stops listening, and hangs up the pseudo-terminal.
    void CutLine();
    bool RestoreLine();
    void SendGarbage(const QByteArray &bytes);
    // The transceiver's terminal program ends on the TCP connection without a word: the lines
    // that follow reach the control unit's shell again.
    void EndTerminalProgram();

    // The next typed file ("ty" or "type") that holds text stops right after it, as a real unit
    // may while it reads its flash; the rest of the reply waits for ResumeTyping(), or for
    // resumeAfterMs of the PC's time when that is given.
    void PauseTypingAfter(const QByteArray &text, std::optional<int> resumeAfterMs = std::nullopt);
    bool TypingPaused() const;
    void ResumeTyping();
    // The next answer to a command that holds text stops right after it, as a unit may stop in
    // the middle of a record; the rest, and every line sent meanwhile, waits for ResumeTyping().
    void PauseAnswerAfter(const QByteArray &text) { m_pauseAnswerAfter = text; }
    // The next typed file's reply is followed at once, in the same write, by this output of the
    // unit's own (a restart announced with its prompt).
    void FollowNextTypingWith(const QByteArray &output) { m_afterTyping = output; }

    // What the unit prints as it starts again, before its prompt.
    static constexpr const char *StartingLine = "Starting application program.";
    // The unit starts again now (SimulatedUnit::Restart) and says so on the line, unasked.
    void RestartUnit();
    // The unit starts again now and nothing of it reaches the line, as while no program reads
    // it: its words are never read.
    void RestartUnitUnseen() { m_unit.Restart(); }
    // The next time this command line arrives, the unit starts again right after echoing it:
    // the command is not carried out, and its reply is the echo, the starting line and the
    // prompt.
    void RestartOnCommand(const QByteArray &command) { m_restartOn = command; }
    // The next time this command line arrives, the unit starts again before it reads it: the
    // starting line and the prompt come first, then, when the line survived the restart
    // (taken), its echo and answer; otherwise nothing more.
    void RestartBeforeCommand(const QByteArray &command, bool taken)
    {
        m_restartBefore = command;
        m_restartBeforeTakes = taken;
    }
    // The next typed file that holds text stops right after it: the unit starts again, and
    // the starting line and the prompt follow on a line of their own.
    void RestartTypingAfter(const QByteArray &text) { m_restartAfter = text; }
    // What the unit still types out for a program that ended before it was done: these bytes
    // come before the answer to the next line the unit reads, which it reads only once they
    // are out. With pauseAfter, the unit is still typing when the first bytes arrive: it types
    // up to and including pauseAfter and pauses there, reading nothing until ResumeTyping().
    void LeaveTextOnTheLine(const QByteArray &text, const QByteArray &pauseAfter = {})
    {
        m_leftOnTheLine = text;
        m_leftPauseAfter = pauseAfter;
    }

    const QList<ReceivedLine> &CommandLog() const { return m_log; }
    void ClearCommandLog() { m_log.clear(); }

signals:
    // Emitted as a line arrives, before it is answered: a slot may still script the answer.
    void CommandReceived(const QByteArray &command);
    void SlavePathChanged(const QString &path);

private:
    struct Session
    {
        LineAssembler lines;
        bool inShell = false;
        QByteArray uploadName;
        bool passwordAsked = false;
    };

    void Attach(SimEndpoint *endpoint, bool shell);
    void Receive(SimEndpoint *endpoint, const QByteArray &bytes);
    void HandleLine(SimEndpoint *endpoint, Session &session, const QByteArray &line);
    void AnswerShell(SimEndpoint *endpoint, Session &session, const QByteArray &line);
    void AnswerUnit(SimEndpoint *endpoint, Session &session, const QByteArray &line);
    QByteArray Framed(const QList<QByteArray> &lines) const;
    // Writes an answer unless answers are lost.
    void Reply(SimEndpoint *endpoint, const QByteArray &bytes);
    // Writes an answer, pausing as PauseAnswerAfter asked.
    void Answer(SimEndpoint *endpoint, const QByteArray &bytes);
    // Writes bytes up to the end of the first pauseAfter in them and holds the rest: the unit
    // pauses there. False when pauseAfter is not in them.
    bool WriteUntilPause(SimEndpoint *endpoint, const QByteArray &bytes, qsizetype from, const QByteArray &pauseAfter);
    // Writes a typed file's reply, pausing or followed as the test asked.
    void WriteTyping(SimEndpoint *endpoint, const QByteArray &head, const QByteArray &content, const QByteArray &prompt);

    SimulatedUnit m_unit;
    ScriptedReplies m_scripted;
    QHash<QByteArray, QByteArray> m_passwordPrompts;   // by command
    PtyEndpoint *m_pty = nullptr;
    TcpEndpoint *m_tcp = nullptr;
    QHash<SimEndpoint *, Session> m_sessions;
    QList<ReceivedLine> m_log;
    LineEnding m_lineEnding = LineEnding::CrLf;
    QByteArray m_prompt = "can0:/$ ";
    bool m_controlUnitShell = true;
    bool m_silent = false;
    QByteArray m_silenceBefore;
    bool m_answersLost = false;
    QString m_error;
    QByteArray m_pauseAfter;
    std::optional<int> m_resumeAfterMs;
    struct HeldBytes
    {
        QPointer<SimEndpoint> endpoint;
        QByteArray bytes;
    } m_held;
    QList<HeldBytes> m_waitingInput;   // lines sent while the typing pauses
    QByteArray m_afterTyping;
    QByteArray m_restartOn;
    QByteArray m_restartBefore;
    bool m_restartBeforeTakes = false;
    QByteArray m_restartAfter;
    QByteArray m_leftOnTheLine;
    QByteArray m_leftPauseAfter;
    QByteArray m_pauseAnswerAfter;
    QByteArray m_cutAfterEcho;
    int m_cutsLeft = 0;
};
