#include "PollLoop.h"

#include "CommandQueue.h"
#include "ReplyEnvelope.h"
#include "ReplyFormat.h"
#include "ReplyRouter.h"
#include "ShellPrompts.h"
#include "TerminalSession.h"
#include "TransceiverPrinter.h"

#include "session/CSession.h"
#include "transport/Link.h"

#include "files/DataFolders.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "logs/cErrorLog.h"
#include "logs/CommLog.h"
#include "logs/RuntimeError.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

namespace
{
// A reply that has grown this long without a prompt is handed on as it is, so a
// transceiver that never stops talking cannot keep the next command waiting for ever.
constexpr qsizetype MaxReplyLength = 1 << 20;

const QString ControlUnitPrompt = QStringLiteral("qx6490:/$ ");
const QString MenuPrompt = QStringLiteral("\r\n: ");
const QString UploadCommand = QStringLiteral("tr ");
const QString PasswordPrompts[] = {QStringLiteral("Enter password: "), QStringLiteral("Enter new password: "),
                                   QStringLiteral("Confirm new password: ")};

const QString TickCounterStart = QStringLiteral("T1: ");
constexpr qsizetype TickCounterLength = 9;

// The time-out counts from whole seconds, as the transceiver's own timing does.
qint64 NearestSecond(qint64 ms)
{
    return (ms + 500) / 1000 * 1000;
}
}

PollLoop::PollLoop(CommandQueue &queue, CSession &session, ReplyFormat &format, ReplyRouter &router, TerminalSession &terminal,
                   TransceiverPrinter &printer, const IClock &clock, CommLog &commLog, cErrorLog &errorLog, const DataFolders &folders,
                   std::function<void()> reportLostConnection)
    : m_queue(queue), m_session(session), m_format(format), m_router(router), m_terminal(terminal), m_printer(printer), m_clock(clock),
      m_commLog(commLog), m_errorLog(errorLog), m_folders(folders), m_reportLostConnection(std::move(reportLostConnection)),
      m_pause(clock)
{
    MarkReceived();
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_quietTimer, &QTimer::timeout, this, &PollLoop::QuietPeriodOver);
    m_queue.SetQueuedListener([this](const QString &command) {
        OnCommandQueued();
        emit CommandQueued(command);
    });
    // Typing in the terminal restarts the wait for the reply, as new bytes would.
    connect(&m_terminal, &TerminalSession::KeyTyped, this, &PollLoop::MarkReceived);
    connect(&m_terminal, &TerminalSession::KeyWaiting, this, &PollLoop::OnRelayEvent);
    connect(&m_terminal, &TerminalSession::ModeChanged, this, &PollLoop::UpdateTicking);
}

void PollLoop::RunAfterReply(std::function<void()> work)
{
    if (m_routing)
        m_leftByReply.push_back(std::move(work));
    else
        work();
}

void PollLoop::RunWorkLeftByReply()
{
    for (const std::function<void()> &work : std::exchange(m_leftByReply, {}))
        work();
}

void PollLoop::SetLink(Link *link)
{
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = link;
    if (m_link)
        connect(m_link, &Link::BytesArrived, this, &PollLoop::OnBytesArrived);
    OnCommandQueued();   // what waited for a line goes out on this one
}

void PollLoop::SetDebugMode(bool on)
{
    m_debugMode = on;
    m_tickCounter = TickCounterStart;
    UpdateTicking();
}

void PollLoop::tick()
{
    if (m_debugMode) {
        m_tickCounter = m_tickCounter.size() < TickCounterLength ? m_tickCounter + u'*' : TickCounterStart;
        emit DebugShown(m_queue.DisplayText(), m_tickCounter);
    }
    if (m_inStep)
        return;
    m_inStep = true;
    switch (m_state) {
    case State::Idle:
        Idle();
        break;
    case State::Receiving:
        Receiving();
        break;
    case State::ReplyComplete:
        ReplyComplete();
        RunWorkLeftByReply();
        break;
    case State::Transfer:
        Transfer();
        break;
    }
    m_inStep = false;
    UpdateTicking();
}

void PollLoop::OnBytesArrived()
{
    // A step that runs reads them itself, or the next tick does.
    if (m_inStep)
        return;
    if (m_relaying) {
        OnRelayEvent();
        return;
    }
    if (m_state == State::Idle) {
        if (!m_wakeOnBytes)
            return;
        m_wakeOnBytes = false;
        m_state = State::Receiving;
    }
    if (m_state != State::Receiving || m_transferCommandSent)
        return;
    m_inStep = true;
    ReadWaiting();
    // The text and the prompt after it are in: nothing the quiet period could add belongs to it.
    if (m_state == State::Receiving && TypedReplyIn())
        JudgeReply();
    m_inStep = false;
    UpdateTicking();
}

void PollLoop::OnCommandQueued()
{
    UpdateTicking();
    if (m_advancePending || m_state != State::Idle)
        return;
    m_advancePending = true;
    // Not from inside the step that queued it: the command goes out once that step is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_advancePending = false;
            // Without a line up the command waits for the tick, as it always did.
            if (m_state == State::Idle && m_link && m_link->IsOpen())
                tick();
        },
        Qt::QueuedConnection);
}

void PollLoop::QuietPeriodOver()
{
    if (m_inStep || m_state != State::Receiving || m_transferCommandSent)
        return;
    const qint64 quietFor = m_clock.ElapsedMs() - m_lastByteMs;
    if (quietFor < QuietPeriodMs) {
        // A timer may run a little early; the clock decides.
        if (!m_quietTimer.isActive() && quietFor >= 0)
            m_quietTimer.start(int(QuietPeriodMs - quietFor));
        return;
    }
    m_inStep = true;
    JudgeReply();
    m_inStep = false;
    UpdateTicking();
}

void PollLoop::OnRelayEvent()
{
    if (m_inStep || !m_relaying || m_state != State::Transfer)
        return;
    m_inStep = true;
    Relay();
    m_inStep = false;
    UpdateTicking();
}

// An idle loop with nothing queued, or with no line to write it on, has nothing that is about
// time: its tick may rest, and the idle program wakes far less often. Terminal mode works on
// the idle ticks.
void PollLoop::UpdateTicking()
{
    const bool wanted = m_state != State::Idle || (m_link && !m_queue.Text().isEmpty()) || m_terminal.Mode() || m_debugMode;
    if (wanted != m_ticksWanted) {
        m_ticksWanted = wanted;
        emit TicksWanted(wanted);
    }
}

bool PollLoop::Paused(double seconds)
{
    if (!m_pausing) {
        m_pause.Start(seconds);
        m_pausing = true;
    }
    if (!m_pause.IsOver())
        return true;
    m_pausing = false;
    return false;
}

void PollLoop::Idle()
{
    m_wakeOnBytes = true;
    m_reply.clear();
    m_inFlight.clear();
    m_textLength.reset();
    m_unasked.clear();
    m_uploadStreamed = false;
    m_replyComplete = false;
    m_relaying = false;
    m_printJob.reset();
    MarkReceived();

    // Without a line the commands wait for one, rather than going nowhere and timing out.
    QString line = m_link ? m_queue.TakeLine() : QString();
    if (line.isEmpty()) {
        if (m_terminal.Mode())
            m_terminal.IdleTick();
        return;
    }
    m_inFlight = line;
    while (m_inFlight.endsWith(u'\n') || m_inFlight.endsWith(u'\r'))
        m_inFlight.chop(1);
    m_textLength = m_router.TextLengthOf(m_inFlight);
    // The upload command goes without its LF: the transceiver takes the file after the CR.
    if (line.startsWith(UploadCommand)) {
        line.chop(1);
        m_transferCommandSent = true;
        m_printJob = m_printer.TakeUpload(TextHelpers::GetField(2, QStringLiteral(" "), m_inFlight));
    }
    m_state = State::Receiving;
    m_bytesSinceTick = false;
    emit CommandWriting(m_inFlight);
    Write(TextCodec::Encode(line));
}

void PollLoop::Receiving()
{
    if (m_transferCommandSent) {
        if (Paused(PauseAfterUploadCommand))
            return;
        m_transferCommandSent = false;
    }

    ReadWaiting();
    if (m_state != State::Receiving)
        return;
    // A tick that finds no byte since the one before is a quiet period of its own; a typed
    // file of known length needs none.
    if (!std::exchange(m_bytesSinceTick, false) || TypedReplyIn())
        JudgeReply();
    if (m_state != State::Receiving)
        return;

    if (m_clock.ElapsedMs() > m_lastReceivedMs + m_commandTimeOut * 1000LL) {
        // A typed file that stays short of its length, or one of unknown length, behind a
        // prompt: the transceiver is there and has said all it will; the text is handed on as
        // whole.
        if (TypedReplyEnd() == -1 && EndsWithCompletingPrompt()) {
            m_replyComplete = true;
            m_session.SetMesConnected(true);
            Finish();
            return;
        }
        // A command typed in the terminal may simply have no answer.
        if (!m_terminal.IsOpen())
            m_reportLostConnection();
        HandOnCut();
    }
}

bool PollLoop::ReadWaiting()
{
    if (!TakeWaitingBytes())
        return false;
    MarkReceived();
    m_lastByteMs = m_clock.ElapsedMs();
    m_bytesSinceTick = true;
    if (ReplyTooLong()) {
        HandOnCut();
        return true;
    }
    m_quietTimer.start(QuietPeriodMs);
    return true;
}

// What waits on the link goes through the communication log into the reply.
bool PollLoop::TakeWaitingBytes()
{
    const QByteArray chunk = m_link && m_link->IsOpen() ? m_link->ReadAll() : QByteArray();
    m_commLog.Append(chunk);
    if (chunk.isEmpty())
        return false;
    m_reply += TextCodec::Decode(chunk);
    return true;
}

// A reply that never reaches a prompt is not held without end, in a handler or the terminal.
bool PollLoop::ReplyTooLong()
{
    if (m_reply.size() <= MaxReplyLength)
        return false;
    m_errorLog.AddLine(QStringLiteral("Reply of %1 characters without a prompt handed on").arg(m_reply.size()));
    return true;
}

void PollLoop::JudgeReply()
{
    if (m_reply.size() < 2)
        return;
    if (const std::optional<qsizetype> end = TypedReplyEnd()) {
        // Until the whole text is in, whatever looks like a prompt is part of it, however long
        // the transceiver pauses after it.
        if (*end < 0)
            return;
        m_unasked = m_reply.mid(*end);
        m_reply.truncate(*end);
    }
    bool complete = false;
    if (EndsWithCompletingPrompt()) {
        complete = true;
        m_replyComplete = true;
        m_session.SetMesConnected(true);
    }
    if (m_format.LastPrompt() == ControlUnitPrompt)
        m_queue.SendCommand(QStringLiteral("minic -f"), false, true);   // the transceiver's terminal program
    if (IsUploadEcho())
        complete = true;   // the file follows the echo
    if (complete)
        Finish();
}

// A reply cut short (by the time-out or for its length) is handed on as it is; after such a
// reply the next command waits for the next tick.
void PollLoop::HandOnCut()
{
    m_quietTimer.stop();
    m_replyComplete = false;
    m_state = State::ReplyComplete;
    ReplyComplete();
    RunWorkLeftByReply();
}

void PollLoop::Finish()
{
    m_quietTimer.stop();
    m_state = State::ReplyComplete;
    ReplyComplete();
    if (m_state == State::Idle && !m_unasked.isEmpty())
        ReadUnasked();
    else if (m_state == State::Idle)
        Idle();
    else if (m_state == State::Transfer)
        Transfer();
    RunWorkLeftByReply();
}

void PollLoop::ReadUnasked()
{
    m_reply = std::exchange(m_unasked, {});
    m_inFlight.clear();
    m_textLength.reset();
    m_replyComplete = false;
    m_uploadStreamed = false;
    m_wakeOnBytes = false;
    m_state = State::Receiving;
    MarkReceived();
    JudgeReply();
}

std::optional<qsizetype> PollLoop::TypedReplyEnd() const
{
    if (!m_textLength)
        return std::nullopt;
    const qsizetype answer = ReplyRouter::AnswerStart(m_reply, m_inFlight);
    if (answer < 0)
        return std::nullopt;
    const qsizetype heading = ReplyEnvelope::TextStart(QStringView(m_reply).mid(answer), m_format.LineEnd());
    if (heading < 0)
        return std::nullopt;
    if (*m_textLength < 0)
        return -1;   // no prompt tells the end: only the time-out's silence after one does
    const qsizetype textEnd = answer + heading + *m_textLength;
    qsizetype prompt = -1;
    qsizetype end = -1;
    for (const QString &candidate : ShellPrompts) {
        const qsizetype at = m_reply.indexOf(candidate, textEnd);
        if (at >= 0 && (prompt < 0 || at < prompt)) {
            prompt = at;
            end = at + candidate.size();
        }
    }
    if (const qsizetype at = m_reply.indexOf(MenuPrompt, textEnd); at >= 0 && (prompt < 0 || at < prompt))
        end = at + MenuPrompt.size();
    return end;
}

bool PollLoop::TypedReplyIn() const
{
    if (!m_textLength || *m_textLength < 0)
        return false;
    const std::optional<qsizetype> end = TypedReplyEnd();
    return end && *end >= 0;
}

bool PollLoop::EndsWithCompletingPrompt()
{
    const auto takePrompt = [this](const QString &prompt) {
        m_format.SetLastPrompt(prompt);
        m_session.PromptSeen = true;
    };
    for (const QString &prompt : ShellPrompts) {
        if (m_reply.endsWith(prompt)) {
            takePrompt(prompt);
            return true;
        }
    }
    if (m_reply.endsWith(ControlUnitPrompt)) {
        takePrompt(ControlUnitPrompt);   // the control unit's shell: the transceiver is not reached yet
    } else if (m_reply.endsWith(MenuPrompt)) {
        takePrompt(MenuPrompt);
        return true;
    }
    if (m_reply.endsWith(QStringLiteral("> ")) || m_reply.endsWith(QStringLiteral(" >")))
        return true;
    return std::any_of(std::begin(PasswordPrompts), std::end(PasswordPrompts),
                       [this](const QString &prompt) { return m_reply.endsWith(m_format.LineEnd() + prompt); });
}

bool PollLoop::IsUploadEcho() const
{
    return !m_uploadStreamed && m_inFlight.startsWith(UploadCommand) && ReplyRouter::Answers(m_reply, m_inFlight);
}

// The next state is set before the routes run, so a handler that fails leaves the loop going
// on with the next command. While the terminal is open no reply reaches a handler; the status
// poll's reports are still read.
void PollLoop::ReplyComplete()
{
    const bool terminal = m_terminal.IsOpen();
    if (terminal)
        m_terminal.ShowReply(m_reply);
    m_format.SetReplyComplete(m_replyComplete);
    m_state = IsUploadEcho() ? State::Transfer : State::Idle;
    m_routing = true;
    if (terminal)
        m_router.ReadReports(m_reply, m_inFlight);
    else
        m_router.Route(m_reply, m_inFlight);
    m_routing = false;
    emit ReplyHandled();
}

void PollLoop::Transfer()
{
    m_wakeOnBytes = false;
    if (m_terminal.IsOpen()) {
        Relay();
        return;
    }
    // A terminal closed during its upload leaves the upload to the file the command names.
    m_relaying = false;
    if (Paused(PauseBeforeUpload))
        return;

    const std::optional<QByteArray> printJob = std::exchange(m_printJob, std::nullopt);
    const QByteArray content = printJob ? *printJob : UploadContent();
    const bool showProgress = !printJob;
    // Pieces of 100 characters; the count rounds like the transceiver's own upload tool did,
    // so the last one or two pieces are empty.
    const auto pieces = static_cast<qsizetype>(Conversions::RoundHalfEven(content.size() / double(UploadPieceSize))) + 1;
    if (showProgress)
        emit UploadStarted(int(pieces * UploadPieceSize));
    for (qsizetype i = 0; i <= pieces; ++i) {
        if (i > 0 && showProgress)
            emit UploadProgress(int(i * UploadPieceSize));
        Write(content.mid(i * UploadPieceSize, UploadPieceSize));
        if (!m_session.MesConnected())
            break;
    }
    if (showProgress)
        emit UploadEnded();

    m_uploadStreamed = true;
    m_replyComplete = false;
    m_reply.clear();
    m_state = State::Receiving;
    m_wakeOnBytes = true;
    m_bytesSinceTick = false;
    MarkReceived();
}

// What arrives is kept until it ends with the prompt, so a prompt that comes in two reads
// still ends the upload.
void PollLoop::Relay()
{
    if (!m_relaying) {
        m_relaying = true;
        m_reply.clear();
    }
    if (const QChar key = m_terminal.TakeKey(); !key.isNull())
        Write(TextCodec::Encode(QString(key)));
    TakeWaitingBytes();
    const bool tooLong = ReplyTooLong();
    if (!tooLong && !m_reply.endsWith(m_format.LastPrompt()))
        return;
    m_relaying = false;
    m_uploadStreamed = true;
    if (tooLong)
        HandOnCut();
    else
        Finish();
}

QByteArray PollLoop::UploadContent()
{
    const QString fileName = TextHelpers::GetField(2, QStringLiteral(" "), m_inFlight);
    if (fileName.isEmpty())
        return {};
    if (fileName == QStringLiteral(".") || fileName == QStringLiteral("..") || fileName.contains(u'/') || fileName.contains(u'\\')) {
        m_errorLog.AddLine(QStringLiteral("Upload of \"%1\" refused: not a file of the sent-items folder").arg(fileName));
        return {};
    }
    if (m_uploadSource)
        return m_uploadSource(fileName);
    return WholeFile::Load(PathHelpers::AddBackslash(m_folders.OutboxDir) + fileName).contents;
}

void PollLoop::Write(const QByteArray &bytes)
{
    if (!m_link || !m_link->IsOpen() || bytes.isEmpty())
        return;
    if (!m_link->Write(bytes))
        m_errorLog.AddLine(QStringLiteral("Error %1: %2").arg(RuntimeError::DeviceIoError).arg(m_link->ErrorString()));
}

void PollLoop::MarkReceived()
{
    m_lastReceivedMs = NearestSecond(m_clock.ElapsedMs());
}
