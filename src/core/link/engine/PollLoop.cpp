#include "PollLoop.h"

#include "CommandQueue.h"
#include "ReplyEnvelope.h"
#include "ReplyFormat.h"
#include "ReplyPrompts.h"
#include "ReplyRouter.h"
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

#include <QRandomGenerator>

namespace
{
// A reply that has grown this long without a prompt is handed on as it is, so a
// transceiver that never stops talking cannot keep the next command waiting for ever.
constexpr qsizetype MaxReplyLength = 1 << 20;

const QString UploadCommand = QStringLiteral("tr ");
const QString StatusPollCommand = QStringLiteral("st -l");
const QString CommandLineEnd = QStringLiteral("\r\n");
const QString PasswordPrompts[] = {QStringLiteral("Enter password: "), QStringLiteral("Enter new password: "),
                                   QStringLiteral("Confirm new password: ")};

const QString TickCounterStart = QStringLiteral("T1: ");
constexpr qsizetype TickCounterLength = 9;

// "ls" of a file that is not there, named with eight letters and digits drawn afresh each
// time: no text the transceiver holds can have foreseen its echo.
QString SyncCommand()
{
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name;
    for (int i = 0; i < 8; ++i)
        name += QLatin1Char(Characters[QRandomGenerator::system()->bounded(int(sizeof Characters) - 1)]);
    return QStringLiteral("ls ") + name + QStringLiteral(".SYN");
}

// A queued line as the command it carries, without its line ending.
QString CommandOf(QString line)
{
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

// The prompts of the transceiver's questions ("> ", " >") end an answer but are no last prompt.
bool IsQuestionPrompt(const QString &prompt)
{
    return prompt.size() == 2 && prompt.contains(u'>');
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

void PollLoop::SetLink(Link *link, LineStart start)
{
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = link;
    m_line = start == LineStart::Clear ? Line::InStep : Line::OutOfStep;
    if (m_link) {
        connect(m_link, &Link::BytesArrived, this, &PollLoop::OnBytesArrived);
        // Whatever the line carries once it is back is not known.
        connect(m_link, &Link::Lost, this, [this] { m_line = Line::OutOfStep; });
    }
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
    if (m_stepRunning)
        return;
    m_stepRunning = true;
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
    m_stepRunning = false;
    UpdateTicking();
}

void PollLoop::OnBytesArrived()
{
    // A step that runs reads them itself, or the next tick does.
    if (m_stepRunning)
        return;
    if (m_relaying) {
        OnRelayEvent();
        return;
    }
    if (m_state == State::Idle) {
        if (!m_wakeOnBytes)
            return;
        m_wakeOnBytes = false;
        m_lineAtWrite = m_line;
        m_state = State::Receiving;
        // On a line out of step what comes is text: with a command waiting, the loop brings
        // the line in step at once, rather than wait for the text to end.
        if (m_line == Line::OutOfStep && m_link && m_link->IsOpen() && m_queue.Text().contains(u'\n')) {
            WriteSync();
            m_inFlight = m_sync;
        }
    }
    if (m_state != State::Receiving || m_transferCommandSent)
        return;
    m_stepRunning = true;
    ReadWaiting();
    // The text and the prompt after it are in: nothing the quiet period could add belongs to it.
    if (m_state == State::Receiving && TypedReplyIn())
        JudgeReply();
    m_stepRunning = false;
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
    if (m_stepRunning || m_state != State::Receiving || m_transferCommandSent)
        return;
    const qint64 quietFor = m_clock.ElapsedMs() - m_lastByteMs;
    if (quietFor < QuietPeriodMs) {
        // A timer may run a little early; the clock decides.
        if (!m_quietTimer.isActive() && quietFor >= 0)
            m_quietTimer.start(int(QuietPeriodMs - quietFor));
        return;
    }
    m_stepRunning = true;
    JudgeReply();
    m_stepRunning = false;
    UpdateTicking();
}

void PollLoop::OnRelayEvent()
{
    if (m_stepRunning || !m_relaying || m_state != State::Transfer)
        return;
    m_stepRunning = true;
    Relay();
    m_stepRunning = false;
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
    m_lineWritten = false;
    m_textLength.reset();
    m_pastText.clear();
    m_endedAtLength = false;
    m_sync.clear();
    m_firstTyping.reset();
    m_uploadStreamed = false;
    m_replyComplete = false;
    m_relaying = false;
    m_printJob.reset();
    MarkReceived();
    // A line that went down may carry anything once it is back.
    if (m_link && !m_link->IsOpen())
        m_line = Line::OutOfStep;
    m_lineAtWrite = m_line;

    // Without a line the commands wait for one, rather than going nowhere and timing out.
    if (!m_link || !m_queue.Text().contains(u'\n')) {
        if (m_terminal.Mode())
            m_terminal.IdleTick();
        return;
    }
    // The queued command goes out once the line is in step; on a line that is down there is
    // nothing to bring in step, and the command goes nowhere, as it always did.
    if (m_line == Line::OutOfStep && m_link->IsOpen()) {
        WriteSync();
        m_inFlight = m_sync;
        m_state = State::Receiving;
        m_bytesSinceTick = false;
        return;
    }
    QString line = m_queue.TakeLine();
    m_inFlight = CommandOf(line);
    m_lineWritten = true;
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

void PollLoop::WriteSync()
{
    m_sync = SyncCommand();
    MarkReceived();
    Write(TextCodec::Encode(m_sync + CommandLineEnd));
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
        // A command typed in the terminal may simply have no answer.
        if (!m_terminal.IsOpen())
            m_reportLostConnection();
        if (!m_sync.isEmpty() && m_inFlight == m_sync) {
            // What came is text, and the line stays out of step. The queued command was never
            // written: it goes on waiting, and the next step writes a command of the loop's own
            // again, in case the transceiver lost this one.
            m_quietTimer.stop();
            m_line = Line::OutOfStep;
            m_state = State::Idle;
            return;
        }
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
    if (!m_sync.isEmpty()) {
        JudgeSync();
        return;
    }
    if (m_textLength && !m_uploadStreamed && ReplyRouter::AnswerStart(m_reply, m_inFlight) >= 0) {
        JudgeTypedReply();
        return;
    }
    bool complete = false;
    if (EndsWithCompletingPrompt()) {
        complete = true;
        m_replyComplete = true;
        m_session.SetMesConnected(true);
    }
    if (m_format.LastPrompt() == ReplyPrompts::ControlUnit)
        m_queue.SendCommand(QStringLiteral("minic -f"), false, true);   // the transceiver's terminal program
    if (IsUploadEcho())
        complete = true;   // the file follows the echo
    if (complete)
        Finish();
}

qsizetype PollLoop::SyncEchoAt() const
{
    for (qsizetype at = 0; (at = m_reply.indexOf(m_sync, at, Qt::CaseInsensitive)) >= 0; ++at) {
        const qsizetype after = at + m_sync.size();
        if (after < m_reply.size() && (m_reply.at(after) == u'\r' || m_reply.at(after) == u'\n'))
            return at;
    }
    return -1;
}

void PollLoop::JudgeSync()
{
    const qsizetype echo = SyncEchoAt();
    if (echo < 0)
        return;
    // The control unit's shell answers in place of a transceiver whose terminal program ended.
    const bool shell = m_reply.endsWith(ReplyPrompts::ControlUnit);
    if (!EndsWithCompletingPrompt() && !shell)
        return;
    if (shell)
        m_queue.SendCommand(QStringLiteral("minic -f"), false, true);
    else
        m_session.SetMesConnected(true);
    m_quietTimer.stop();
    const bool ownCommand = m_inFlight == m_sync;
    m_sync.clear();
    m_line = Line::InStep;
    if (!ownCommand) {
        // It followed a typed file: the file is everything before its echo.
        m_reply.truncate(echo);
        EndTypedReply();
        return;
    }
    if (const qsizetype skipped = m_reply.left(echo).trimmed().size(); skipped > 0) {
        m_errorLog.AddLine(QStringLiteral("%1 characters on the line before the transceiver answered were read as text").arg(skipped));
        m_repliesSkipped = true;
    }
    m_state = State::Idle;
    if (std::exchange(m_repliesSkipped, false))
        emit RepliesSkipped();
    emit ReplyHandled();
    Idle();
}

void PollLoop::JudgeTypedReply()
{
    if (const std::optional<qsizetype> end = TypedReplyEnd(); end && *end >= 0) {
        m_pastText = m_reply.mid(*end);
        m_reply.truncate(*end);
        m_endedAtLength = true;
        EndTypedReply();
        return;
    }
    // Quiet after a prompt, in the text or at its end: the transceiver echoes a line only once
    // it has typed all it had.
    if (!ReplyPrompts::EndingOf(m_reply).isEmpty())
        WriteSync();
}

void PollLoop::EndTypedReply()
{
    if (!EndsWithCompletingPrompt()) {
        // No prompt ended the text before the transceiver took the next line: what it was is
        // not known.
        HandOnCut();
        return;
    }
    m_replyComplete = true;
    m_session.SetMesConnected(true);
    const qsizetype words = OwnWordsAtEnd(m_reply);
    if (m_firstTyping) {
        // Not the same text again: the transceiver restarted while it typed the file before,
        // and words that end this typing too cannot be told apart from a restart.
        if (RestartedWhileTypingFirst() && words >= 0) {
            HandOnCut();
            return;
        }
    } else if (words >= 0) {
        if (!BeforeTheText(words)) {
            // The file may end in those words, or the transceiver restarted as it typed.
            TypeAgain();
            return;
        }
        // The transceiver spoke in place of the file: none of it has come.
        if (ReplyIsTheUnits())
            m_router.RouteOwnWords(m_reply.mid(words));
        HandOnCut();
        return;
    }
    Finish();
}

bool PollLoop::BeforeTheText(qsizetype at) const
{
    const qsizetype answer = std::max<qsizetype>(0, ReplyRouter::AnswerStart(m_reply, m_inFlight));
    const qsizetype textStart = ReplyEnvelope::TypedTextStart(QStringView(m_reply).mid(answer), m_format.LineEnd());
    return textStart < 0 || at < answer + textStart;
}

void PollLoop::TypeAgain()
{
    m_lineAtWrite = !m_endedAtLength ? Line::InStep : m_pastText.isEmpty() ? Line::AfterText : Line::OutOfStep;
    m_firstTyping = std::exchange(m_reply, {});
    m_pastText.clear();
    m_endedAtLength = false;
    m_replyComplete = false;
    m_quietTimer.stop();
    m_bytesSinceTick = false;
    MarkReceived();
    Write(TextCodec::Encode(m_inFlight + CommandLineEnd));
}

bool PollLoop::RestartedWhileTypingFirst()
{
    const QString first = *std::exchange(m_firstTyping, std::nullopt);
    if (TypedText(m_reply).startsWith(TypedText(first)))
        return false;
    if (ReplyIsTheUnits())
        m_router.RouteOwnWords(first.mid(OwnWordsAtEnd(first)));
    return true;
}

QString PollLoop::TypedText(const QString &reply) const
{
    const QString answer = reply.mid(std::max<qsizetype>(0, ReplyRouter::AnswerStart(reply, m_inFlight)));
    const qsizetype start = ReplyEnvelope::TypedTextStart(answer, m_format.LineEnd());
    if (start < 0)
        return {};
    return answer.mid(start, answer.size() - start - ReplyPrompts::EndingOf(answer).size());
}

qsizetype PollLoop::OwnWordsAtEnd(const QString &reply) const
{
    qsizetype end = reply.size() - ReplyPrompts::EndingOf(reply).size();
    while (end > 0 && (reply.at(end - 1) == u'\n' || reply.at(end - 1) == u'\r'))
        --end;
    if (end <= 0)
        return -1;
    const qsizetype start = reply.lastIndexOf(u'\n', end - 1) + 1;
    return m_router.IsOwnWords(reply.mid(start, end - start)) ? start : -1;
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
    if (m_state == State::Idle)
        Idle();
    else if (m_state == State::Transfer)
        Transfer();
    RunWorkLeftByReply();
}

std::optional<qsizetype> PollLoop::TypedReplyEnd() const
{
    if (!m_textLength || *m_textLength < 0 || !m_sync.isEmpty() || m_uploadStreamed)
        return std::nullopt;
    const qsizetype answer = ReplyRouter::AnswerStart(m_reply, m_inFlight);
    if (answer < 0)
        return std::nullopt;
    const qsizetype heading = ReplyEnvelope::TextStart(QStringView(m_reply).mid(answer), m_format.LineEnd());
    if (heading < 0)
        return -1;
    return ReplyPrompts::FirstEndFrom(m_reply, answer + heading + *m_textLength);
}

bool PollLoop::TypedReplyIn() const
{
    const std::optional<qsizetype> end = TypedReplyEnd();
    return end && *end >= 0;
}

bool PollLoop::EndsWithCompletingPrompt()
{
    if (const QString prompt = ReplyPrompts::EndingOf(m_reply); !prompt.isEmpty()) {
        if (!IsQuestionPrompt(prompt)) {
            m_format.SetLastPrompt(prompt);
            m_session.PromptSeen = true;
        }
        m_format.SetReplyPrompt(prompt);
        return true;
    }
    if (m_reply.endsWith(ReplyPrompts::ControlUnit)) {
        // The control unit's shell: the transceiver is not reached yet.
        m_format.SetLastPrompt(ReplyPrompts::ControlUnit);
        m_session.PromptSeen = true;
        return false;
    }
    for (const QString &prompt : PasswordPrompts) {
        if (m_reply.endsWith(m_format.LineEnd() + prompt)) {
            m_format.SetReplyPrompt(prompt);
            return true;
        }
    }
    return false;
}

bool PollLoop::IsUploadEcho() const
{
    return !m_uploadStreamed && m_inFlight.startsWith(UploadCommand) && ReplyRouter::Answers(m_reply, m_inFlight);
}

bool PollLoop::ReplyIsTheUnits() const
{
    // What came for the loop's own command is read by nothing.
    if (!m_sync.isEmpty() && m_inFlight == m_sync)
        return false;
    // The answer to an upload follows the file, without an echo.
    if (m_uploadStreamed || (!m_inFlight.isEmpty() && ReplyRouter::AnswerStart(m_reply, m_inFlight) == 0))
        return true;
    return m_lineAtWrite == Line::InStep;
}

PollLoop::Line PollLoop::LineAfterReply(qsizetype answerStart) const
{
    if (!m_replyComplete || !m_pastText.isEmpty())
        return Line::OutOfStep;
    if (m_uploadStreamed)
        return Line::InStep;
    // The transceiver spoke unasked, or an echo did not come first: more may follow.
    if (!m_lineWritten || (!m_inFlight.isEmpty() && (answerStart < 0 || (answerStart > 0 && m_lineAtWrite != Line::InStep))))
        return Line::OutOfStep;
    return m_endedAtLength ? Line::AfterText : Line::InStep;
}

// The next state is set before the routes run, so a handler that fails leaves the loop going
// on with the next command. While the terminal is open no reply reaches a handler; the status
// poll's reports are still read. What came on a line out of step is text: the routes see none
// of it, and the work of the command it stood for ends.
void PollLoop::ReplyComplete()
{
    const bool terminal = m_terminal.IsOpen();
    if (terminal)
        m_terminal.ShowReply(m_reply);
    m_format.SetReplyComplete(m_replyComplete);
    if (!m_replyComplete)
        m_format.SetReplyPrompt(std::nullopt);
    const bool units = ReplyIsTheUnits();
    const qsizetype answerStart = ReplyRouter::AnswerStart(m_reply, m_inFlight);
    const bool upload = IsUploadEcho();
    m_state = upload ? State::Transfer : State::Idle;
    m_routing = true;
    if (units && terminal)
        m_router.ReadReports(m_reply, m_inFlight);
    else if (units)
        m_router.Route(m_reply, m_inFlight);
    else if (!m_inFlight.isEmpty())
        m_router.Unanswered(m_inFlight);
    m_routing = false;
    // The transceiver gives each report once, in one answer to the status poll; text past a
    // typed file's length may hold the transceiver's own words, read as nothing.
    if ((m_inFlight.startsWith(StatusPollCommand, Qt::CaseInsensitive) && (!units || !m_replyComplete))
        || !m_pastText.trimmed().isEmpty())
        m_repliesSkipped = true;
    if (!upload)
        m_line = LineAfterReply(answerStart);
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
    m_lastReceivedMs = m_clock.ElapsedMs();
}
