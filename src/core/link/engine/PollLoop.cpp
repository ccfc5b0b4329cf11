#include "PollLoop.h"

#include "status/CSession.h"
#include "CommandQueue.h"
#include "status/IReplyHandlers.h"
#include "transport/Link.h"
#include "ReplyDispatch.h"
#include "ReplyFormat.h"
#include "TickError.h"

#include "AppRoot.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "files/PathHelpers.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"
#include "files/WholeFile.h"

#include <exception>
#include <new>

namespace
{
// A reply that has grown this long without a prompt is handed on as it is, so a
// transceiver that never stops talking cannot keep the next command waiting for ever.
constexpr qsizetype MaxReplyLength = 1 << 20;

const QString ControlUnitPrompt = QStringLiteral("qx6490:/$ ");
const QString UploadCommand = QStringLiteral("tr ");
const QString PasswordPrompts[] = {QStringLiteral("Enter password: "), QStringLiteral("Enter new password: "),
                                   QStringLiteral("Confirm new password: ")};

QDateTime NearestSecond(const QDateTime &when)
{
    return QDateTime::fromMSecsSinceEpoch((when.toMSecsSinceEpoch() + 500) / 1000 * 1000, Qt::UTC);
}
}

PollLoop::PollLoop(AppRoot &root, CommandQueue &queue, CSession &session, ReplyFormat &format, ReplyDispatch &dispatch,
                   std::function<void()> reportLostConnection)
    : m_root(root), m_queue(queue), m_session(session), m_format(format), m_dispatch(dispatch),
      m_reportLostConnection(std::move(reportLostConnection)), m_pause(root.Clock())
{
    MarkReceived();
}

void PollLoop::SetLink(Link *link)
{
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = link;
    if (m_link)
        connect(m_link, &Link::BytesArrived, this, &PollLoop::OnBytesArrived);
}

void PollLoop::tick()
{
    switch (m_state) {
    case State::Idle:
        Idle();
        return;
    case State::Receiving:
        Receiving();
        return;
    case State::ReplyComplete:
        ReplyComplete();
        return;
    case State::Transfer:
        Transfer();
        return;
    }
}

void PollLoop::OnBytesArrived()
{
    if (!m_wakeOnBytes)
        return;
    m_wakeOnBytes = false;
    m_state = State::Receiving;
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
    m_timedOut = false;
    MarkReceived();

    QString line = m_queue.TakeLine();
    if (line.isEmpty())
        return;
    // The upload command goes without its LF: the transceiver takes the file after the CR.
    if (line.startsWith(UploadCommand)) {
        line.chop(1);
        m_transferCommandSent = true;
    }
    m_state = State::Receiving;
    Write(TextCodec::Encode(line));
}

void PollLoop::Receiving()
{
    if (m_transferCommandSent) {
        if (Paused(PauseAfterUploadCommand))
            return;
        m_transferCommandSent = false;
    }

    const QByteArray chunk = m_link && m_link->IsOpen() ? m_link->ReadAll() : QByteArray();
    m_root.Comm().Append(chunk);
    if (!chunk.isEmpty()) {
        m_reply += TextCodec::Decode(chunk);
        MarkReceived();
        if (m_reply.size() > MaxReplyLength) {
            m_root.ErrorLog().AddLine(QStringLiteral("Reply of %1 characters without a prompt handed on").arg(m_reply.size()));
            m_state = State::ReplyComplete;
            return;
        }
    } else if (m_reply.size() >= 2) {
        if (EndsWithCompletingPrompt()) {
            m_state = State::ReplyComplete;
            m_session.SetMesConnected(true);
        }
        if (m_format.LastPrompt() == ControlUnitPrompt)
            m_queue.SendCommand(QStringLiteral("minic -f"), false, true);   // the transceiver's terminal program
        if (m_reply.startsWith(UploadCommand))
            m_state = State::ReplyComplete;   // the file follows the echo
    }

    const int timeOut = m_root.State().CommandTimeOut;
    if (m_root.Clock().NowUtc() > m_lastReceived.addSecs(timeOut)) {
        m_reportLostConnection();
        m_timedOut = true;
        m_state = State::ReplyComplete;
    }
}

bool PollLoop::EndsWithCompletingPrompt()
{
    static const QString ShellPrompts[] = {QStringLiteral("can0:/$ "), QStringLiteral("can1:/$ "), QStringLiteral("can2:/$ ")};
    static const QString MenuPrompt = QStringLiteral("\r\n: ");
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

void PollLoop::ReplyComplete()
{
    try {
        if (m_format.LearnFrom(m_reply)) {
            // Reports are read from the status poll's reply only.
            m_dispatch.Handlers().CheckInfos(m_reply);
            m_dispatch.Handlers().CheckErrors(m_reply);
        }
        m_state = m_reply.startsWith(UploadCommand) ? State::Transfer : State::Idle;
        // A listing cut short by the time-out will not get longer: it goes on as it is.
        if (m_dispatch.Dispatch(m_reply) && !m_timedOut)
            m_state = State::Receiving;
    } catch (const std::bad_alloc &) {
        ErrorExit(RuntimeError::OutOfMemory);
    } catch (const std::exception &) {
        ErrorExit(RuntimeError::InvalidProcedureCall);
    }
}

// A handler failed: the user is told, the fetch the reply belongs to ends, and the loop
// goes on with the next command.
void PollLoop::ErrorExit(int number)
{
    m_dispatch.EndFetchOf(m_reply);
    PostTickError(m_root, number);
}

void PollLoop::Transfer()
{
    m_wakeOnBytes = false;
    if (Paused(PauseBeforeUpload))
        return;

    const QString fileName = TextHelpers::GetField(2, QStringLiteral(" "), m_reply);
    const QByteArray content = fileName.isEmpty()
        ? QByteArray()
        : WholeFile::Load(PathHelpers::AddBackslash(m_root.State().Folders.OutboxDir) + fileName).contents;
    // Pieces of 100 characters; the count rounds like the transceiver's own upload tool did,
    // so the last one or two pieces are empty.
    const auto pieces = static_cast<qsizetype>(Conversions::RoundHalfEven(content.size() / double(UploadPieceSize))) + 1;
    for (qsizetype i = 0; i <= pieces; ++i) {
        Write(content.mid(i * UploadPieceSize, UploadPieceSize));
        if (!m_session.MesConnected())
            break;
    }

    m_reply.clear();
    m_state = State::Receiving;
    m_wakeOnBytes = true;
    MarkReceived();
}

void PollLoop::Write(const QByteArray &bytes)
{
    if (!m_link || !m_link->IsOpen() || bytes.isEmpty())
        return;
    if (!m_link->Write(bytes))
        m_root.ErrorLog().AddLine(QStringLiteral("Error %1: %2").arg(RuntimeError::DeviceIoError).arg(m_link->ErrorString()));
}

void PollLoop::MarkReceived()
{
    m_lastReceived = NearestSecond(m_root.Clock().NowUtc());
}
