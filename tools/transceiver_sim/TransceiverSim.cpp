/*
 * Carries the bytes between a program and one simulated unit over a pseudo-terminal, a TCP port or
 * both, and plays the line faults and restarts armed beforehand. Incoming bytes pass from Receive
 * through the connection's line assembler to HandleLine, which hands each line to the control
 * unit's shell or to the unit; the answer leaves through Reply. Connections have their own session
 * but share the unit, the log and the armed faults. While an answer is paused, its rest sits in
 * m_held and input from either endpoint queues until ResumeTyping.
 */
#include "TransceiverSim.h"

#include "PtyEndpoint.h"
#include "TcpEndpoint.h"

#include <QTimer>

TransceiverSim::TransceiverSim(QObject *parent)
    : QObject(parent)
{
}

TransceiverSim::~TransceiverSim() = default;

// A second call keeps the running endpoint and ignores the new path. m_pty is set only after a
// successful open, so a failed start can be tried again.
bool TransceiverSim::StartPty(const QString &linkPath)
{
    if (m_pty)
        return true;
    auto *pty = new PtyEndpoint(linkPath, this);
    connect(pty, &PtyEndpoint::SlavePathChanged, this, &TransceiverSim::SlavePathChanged);
    // Attached before opening, so that a signal raised during Open already has its receiver.
    Attach(pty, false);
    if (!pty->Open()) {
        m_error = pty->ErrorString();
        delete pty;
        return false;
    }
    m_pty = pty;
    return true;
}

QString TransceiverSim::SlavePath() const
{
    return m_pty ? m_pty->SlavePath() : QString();
}

// Port 0 lets the system pick a free port, which TcpPort then reports. As with the
// pseudo-terminal, a repeated call changes nothing.
bool TransceiverSim::StartTcp(quint16 port)
{
    if (m_tcp)
        return true;
    auto *tcp = new TcpEndpoint(this);
    Attach(tcp, true);
    if (!tcp->Listen(port)) {
        m_error = tcp->ErrorString();
        delete tcp;
        return false;
    }
    m_tcp = tcp;
    return true;
}

quint16 TransceiverSim::TcpPort() const
{
    return m_tcp ? m_tcp->Port() : 0;
}

void TransceiverSim::Attach(SimEndpoint *endpoint, bool shell)
{
    // A new connection replaces the endpoint's session, so no half-read line or open password
    // question carries over. The shell setting is read at that moment, not when the endpoint is
    // attached.
    connect(endpoint, &SimEndpoint::ConnectionOpened, this,
            [this, endpoint, shell] { m_sessions.insert(endpoint, Session{{}, shell && m_controlUnitShell, {}}); });
    connect(endpoint, &SimEndpoint::BytesArrived, this,
            [this, endpoint](const QByteArray &bytes) { Receive(endpoint, bytes); });
    // The endpoint is only a key here: by the time destroyed is emitted, its derived part is gone
    // and must not be called.
    connect(endpoint, &QObject::destroyed, this, [this, endpoint] { m_sessions.remove(endpoint); });
}

void TransceiverSim::SetCannedReply(const QByteArray &command, const QList<QByteArray> &lines)
{
    m_scripted.Set(command, lines);
}

void TransceiverSim::FailCommand(const QByteArray &command, int errorCode, const QByteArray &errorText)
{
    m_scripted.Set(command, {"ERROR " + QByteArray::number(errorCode) + ": " + errorText});
}

void TransceiverSim::AskPassword(const QByteArray &command, const QByteArray &prompt)
{
    m_passwordPrompts.insert(command, prompt);
}

void TransceiverSim::CutLine()
{
    for (SimEndpoint *endpoint : {static_cast<SimEndpoint *>(m_pty), static_cast<SimEndpoint *>(m_tcp)}) {
        if (endpoint)
            endpoint->Hangup();
    }
}

bool TransceiverSim::RestoreLine()
{
    // Both endpoints are tried even when the first fails; m_error then holds the text of the last
    // failure.
    bool restored = true;
    for (SimEndpoint *endpoint : {static_cast<SimEndpoint *>(m_pty), static_cast<SimEndpoint *>(m_tcp)}) {
        if (endpoint && !endpoint->Restore()) {
            m_error = endpoint->ErrorString();
            restored = false;
        }
    }
    return restored;
}

void TransceiverSim::SendGarbage(const QByteArray &bytes)
{
    // Written straight to the endpoint, past Reply, so it arrives even while answers are being
    // lost.
    for (SimEndpoint *endpoint : m_sessions.keys())
        endpoint->Write(bytes);
}

void TransceiverSim::RestartUnit()
{
    m_unit.Restart();
    // Connections still in the shell see nothing, since the unit's output does not reach them
    // until the terminal program runs.
    for (auto it = m_sessions.begin(); it != m_sessions.end(); ++it)
        if (!it->inShell && it.key()->IsUp())
            it.key()->Write(Framed({StartingLine}) + m_prompt);
}

void TransceiverSim::EndTerminalProgram()
{
    // Prints nothing: the shell shows itself only in its answer to the next line. The contains
    // test keeps operator[] from creating a session for a client that never connected.
    if (m_tcp && m_sessions.contains(m_tcp))
        m_sessions[m_tcp].inShell = true;
}

void TransceiverSim::Receive(SimEndpoint *endpoint, const QByteArray &bytes)
{
    // A unit that pauses in the middle of typing a file reads the next line only once it is done.
    if (TypingPaused()) {
        m_waitingInput.append({endpoint, bytes});
        return;
    }
    // Still typing for the program before: the line is read once the text is out.
    if (!m_leftPauseAfter.isEmpty() && !m_leftOnTheLine.isEmpty()) {
        // Both members are emptied before anything is written, because ResumeTyping below calls
        // Receive again and would otherwise end up in this branch once more. The new input is
        // queued either way: it is read at once if the text had no pause in it, else after the
        // pause.
        const QByteArray left = std::exchange(m_leftOnTheLine, {});
        if (!WriteUntilPause(endpoint, left, 0, std::exchange(m_leftPauseAfter, {})))
            Reply(endpoint, left);
        m_waitingInput.append({endpoint, bytes});
        if (!TypingPaused())
            ResumeTyping();
        return;
    }
    Session &session = m_sessions[endpoint];
    session.lines.Append(bytes);
    // Checked before each item, since a listener to CommandReceived may cut the line while several
    // lines are still buffered.
    while (endpoint->IsUp()) {
        const auto item = session.lines.Next();
        if (!item)
            return;
        switch (item->kind) {
        // The line was logged and handled before this last byte of its line end came, so the byte
        // is added to the log entry afterwards.
        case LineAssembler::Item::Kind::SwallowedLf:
            if (!m_log.isEmpty())
                m_log.last().lineEnd.append(item->lineEnd);
            break;
        case LineAssembler::Item::Kind::Upload:
            // The file is stored even by a silent unit; only the answer is withheld.
            m_unit.StoreUpload(session.uploadName, item->bytes);
            if (!m_silent)
                Reply(endpoint, LineEndingBytes(m_lineEnding) + m_prompt);
            break;
        case LineAssembler::Item::Kind::Line:
            m_log.append({item->bytes, item->lineEnd});
            HandleLine(endpoint, session, item->bytes);
            break;
        }
    }
}

void TransceiverSim::HandleLine(SimEndpoint *endpoint, Session &session, const QByteArray &line)
{
    // The silence starts with the matching line itself, which is still announced but never reaches
    // the unit, so the unit's state stays as it was.
    if (!m_silenceBefore.isEmpty() && line.startsWith(m_silenceBefore)) {
        m_silenceBefore.clear();
        m_silent = true;
    }
    emit CommandReceived(line);
    // Tested after the signal because its listeners may have silenced the unit or cut the line.
    if (m_silent || !endpoint->IsUp())
        return;
    if (!m_leftOnTheLine.isEmpty())
        Reply(endpoint, std::exchange(m_leftOnTheLine, {}));
    // The unit restarts before it hears this line. m_restartBeforeTakes decides whether the line
    // is lost with the restart or answered by the restarted unit.
    if (!session.inShell && !m_restartBefore.isEmpty() && line == m_restartBefore) {
        m_restartBefore.clear();
        m_unit.Restart();
        Reply(endpoint, Framed({StartingLine}) + m_prompt);
        if (!m_restartBeforeTakes)
            return;
    }
    if (session.inShell)
        AnswerShell(endpoint, session, line);
    else
        AnswerUnit(endpoint, session, line);
}

// Only "minic -f", with any spacing, leads to the unit. "ls -l" gets its echo, "ls: command not
// found" and the shell prompt; an empty line gets no complaint.
void TransceiverSim::AnswerShell(SimEndpoint *endpoint, Session &session, const QByteArray &line)
{
    const QByteArray lineEnd = LineEndingBytes(m_lineEnding);
    const QByteArray command = line.simplified();
    if (command == "minic -f") {
        session.inShell = false;
        Reply(endpoint, line + lineEnd + "Connected to transceiver" + lineEnd + m_prompt);
        return;
    }
    const QByteArray complaint = command.isEmpty() ? QByteArray() : command.split(' ').front() + ": command not found" + lineEnd;
    Reply(endpoint, line + lineEnd + complaint + ControlUnitPrompt);
}

void TransceiverSim::AnswerUnit(SimEndpoint *endpoint, Session &session, const QByteArray &line)
{
    // The line after a password prompt is consumed whatever it says: it is not echoed, not run as
    // a command and triggers none of the faults below.
    if (std::exchange(session.passwordAsked, false)) {
        Reply(endpoint, LineEndingBytes(m_lineEnding) + m_prompt);
        return;
    }
    const QByteArray echo = line + LineEndingBytes(m_lineEnding);
    if (!m_restartOn.isEmpty() && line == m_restartOn) {
        m_restartOn.clear();
        m_unit.Restart();
        Reply(endpoint, echo + Framed({StartingLine}) + m_prompt);
        return;
    }
    if (const auto prompt = m_passwordPrompts.constFind(line); prompt != m_passwordPrompts.cend()) {
        session.passwordAsked = true;
        Reply(endpoint, echo + *prompt);
        return;
    }
    // The unit carries out the command, so its state changes, but the program sees only the echo,
    // without result or prompt.
    if (m_cutsLeft > 0 && line.startsWith(m_cutAfterEcho)) {
        --m_cutsLeft;
        (void)m_unit.Answer(line);
        Reply(endpoint, echo);
        return;
    }
    // A scripted reply keeps the command from the unit, whose state therefore does not change.
    if (const auto scripted = m_scripted.Find(line)) {
        Answer(endpoint, echo + Framed(*scripted) + m_prompt);
        return;
    }
    const SimReply reply = m_unit.Answer(line);
    if (reply.uploadSize > 0) {
        // The echo alone; the answer follows once the whole file is in.
        session.uploadName = reply.uploadName;
        // From here the assembler gathers that many bytes as file content instead of lines, and
        // Receive stores them under uploadName.
        session.lines.ExpectUpload(reply.uploadSize);
        Reply(endpoint, echo);
        return;
    }
    // No bytes will follow for an empty file, so it is stored and answered at once.
    if (reply.uploadSize == 0) {
        m_unit.StoreUpload(reply.uploadName, {});
        Reply(endpoint, echo + LineEndingBytes(m_lineEnding) + m_prompt);
        return;
    }
    if (!reply.rawTail.isEmpty()) {
        WriteTyping(endpoint, echo + Framed(reply.lines), reply.rawTail, reply.prompt.value_or(m_prompt));
        return;
    }
    Answer(endpoint, echo + Framed(reply.lines) + reply.prompt.value_or(m_prompt));
}

// The pause stays armed until an answer contains its text; the echo is searched too.
void TransceiverSim::Answer(SimEndpoint *endpoint, const QByteArray &bytes)
{
    if (!m_pauseAnswerAfter.isEmpty() && WriteUntilPause(endpoint, bytes, 0, m_pauseAnswerAfter)) {
        m_pauseAnswerAfter.clear();
        return;
    }
    Reply(endpoint, bytes);
}

// Sends the bytes up to and including pauseAfter and holds the rest; without a match it writes
// nothing and returns false. With "abcdef" and "cd", at is 2 and cut is 4: "abcd" goes out, "ef"
// waits.
bool TransceiverSim::WriteUntilPause(SimEndpoint *endpoint, const QByteArray &bytes, qsizetype from, const QByteArray &pauseAfter)
{
    const qsizetype at = bytes.indexOf(pauseAfter, from);
    if (at < 0)
        return false;
    const qsizetype cut = at + pauseAfter.size();
    Reply(endpoint, bytes.left(cut));
    m_held = {endpoint, bytes.mid(cut)};
    return true;
}

void TransceiverSim::PauseTypingAfter(const QByteArray &text, std::optional<int> resumeAfterMs)
{
    m_pauseAfter = text;
    m_resumeAfterMs = resumeAfterMs;
}

void TransceiverSim::WriteTyping(SimEndpoint *endpoint, const QByteArray &head, const QByteArray &content, const QByteArray &prompt)
{
    // Only the file's content is searched, so the echo or heading cannot set off the restart. The
    // rest of the file is never sent, and a pause armed as well stays armed.
    if (const qsizetype at = m_restartAfter.isEmpty() ? -1 : content.indexOf(m_restartAfter); at >= 0) {
        const QByteArray typed = content.left(at + m_restartAfter.size());
        m_restartAfter.clear();
        m_unit.Restart();
        Reply(endpoint, head + typed + LineEndingBytes(m_lineEnding) + Framed({StartingLine}) + m_prompt);
        return;
    }
    const QByteArray whole = head + content + prompt + std::exchange(m_afterTyping, {});
    const qsizetype at = m_pauseAfter.isEmpty() ? -1 : content.indexOf(m_pauseAfter);
    if (at < 0) {
        Reply(endpoint, whole);
        return;
    }
    // The match counts from the start of the content, so the head is added: a head of 10 bytes and
    // a 3-byte text found at 5 cut at 18.
    const qsizetype cut = head.size() + at + m_pauseAfter.size();
    m_pauseAfter.clear();
    Reply(endpoint, whole.left(cut));
    m_held = {endpoint, whole.mid(cut)};
    // Precise: a coarse timer may run 5 % long, and a pause just under the program's time-out
    // would run over it.
    if (m_resumeAfterMs)
        QTimer::singleShot(*m_resumeAfterMs, Qt::PreciseTimer, this, &TransceiverSim::ResumeTyping);
}

bool TransceiverSim::TypingPaused() const
{
    // The endpoint marks the pause, not the bytes, so a pause at the very end of an answer counts
    // too.
    return !m_held.endpoint.isNull();
}

void TransceiverSim::ResumeTyping()
{
    // m_held is cleared first, or Receive would queue the replayed input again. The queue is
    // swapped out as well: if a replayed line pauses anew, the inputs after it line up in the
    // fresh queue in their old order.
    const HeldBytes held = std::exchange(m_held, {});
    if (held.endpoint && held.endpoint->IsUp())
        held.endpoint->Write(held.bytes);
    for (const HeldBytes &input : std::exchange(m_waitingInput, {}))
        if (input.endpoint)
            Receive(input.endpoint, input.bytes);
}

void TransceiverSim::Reply(SimEndpoint *endpoint, const QByteArray &bytes)
{
    // The unit has already acted on the command by now; only its answer vanishes.
    if (!m_answersLost)
        endpoint->Write(bytes);
}

QByteArray TransceiverSim::Framed(const QList<QByteArray> &lines) const
{
    QByteArray framed;
    for (const QByteArray &line : lines)
        framed += line + LineEndingBytes(m_lineEnding);
    return framed;
}
