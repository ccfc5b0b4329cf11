/*
 * Holds one conversation at a time with the control unit's shell. A step that sends something sets
 * m_phase and announces a wait; the socket's signals or TimeOut() then end it through Finish(),
 * which returns to Idle before it reports. Bytes are read for an answer in the two waiting phases
 * alone, so in Idle they stay in the TcpLink for its other users.
 */
#include "ControlUnitHandshake.h"

#include "TcpLink.h"

#include "text/TextCodec.h"

#include <QStringList>

namespace
{
const QByteArray LineEnd = QByteArrayLiteral("\r\n");
// The answer is looked for in the last of what arrived; a flood of text cannot grow it further.
constexpr qsizetype MaxReceived = 4096;
}

ControlUnitHandshake::ControlUnitHandshake(TcpLink &tcp, QObject *parent) : QObject(parent), m_tcp(tcp)
{
    connect(&m_tcp, &TcpLink::Connected, this, &ControlUnitHandshake::OnConnected);
    connect(&m_tcp, &TcpLink::ConnectFailed, this, &ControlUnitHandshake::OnConnectFailed);
    connect(&m_tcp, &Link::BytesArrived, this, &ControlUnitHandshake::OnBytesArrived);
    // A hang-up ends a running wait at once with the outcome its expiry would have had; in Idle it
    // changes nothing.
    connect(&m_tcp, &Link::Lost, this, &ControlUnitHandshake::TimeOut);
}

void ControlUnitHandshake::ConnectToTcu(const QString &host, quint16 port)
{
    m_received.clear();
    m_phase = Phase::Connecting;
    emit WaitStarted(ConnectWaitMs);
    m_tcp.ConnectToHost(host, port);
}

void ControlUnitHandshake::OnConnected()
{
    // A connection that another user of the same TcpLink opened arrives here in Idle, and must not
    // be sent "minic -f".
    if (m_phase != Phase::Connecting)
        return;
    emit ConnectionMade();
    // An empty line first: the control unit's shell may still hold half a line.
    m_tcp.ReadAll();
    m_tcp.Write(LineEnd);
    m_tcp.Write(QByteArrayLiteral("minic -f") + LineEnd);
    m_phase = Phase::WaitingForTerminal;
    emit WaitStarted(AnswerWaitMs);
}

void ControlUnitHandshake::OnConnectFailed()
{
    if (m_phase == Phase::Connecting)
        Finish(Outcome::NotConnected);
}

// Gathered over every read, so an answer split between two reads still counts.
void ControlUnitHandshake::OnBytesArrived()
{
    if (m_phase != Phase::WaitingForTerminal && m_phase != Phase::WaitingAfterAddress)
        return;
    m_received += TextCodec::Decode(m_tcp.ReadAll());
    if (m_received.size() > MaxReceived)
        m_received = m_received.right(MaxReceived);
    if (!TerminalAnswered())
        return;
    Finish(m_phase == Phase::WaitingForTerminal ? Outcome::TerminalStarted : Outcome::FixedAddressAnswered);
}

bool ControlUnitHandshake::TerminalAnswered() const
{
    return m_received.contains(QStringLiteral("minic: command not found"))
        || m_received.contains(QStringLiteral("Connected"), Qt::CaseInsensitive);
}

bool ControlUnitHandshake::SetFixedAddress(const QString &ipv4)
{
    return SendAddressCommands({QString(), QStringLiteral("exit"), QStringLiteral("sysconf -h 0"), QStringLiteral("sysconf -i ") + ipv4,
                                QStringLiteral("minic -f")});
}

bool ControlUnitHandshake::ClearFixedAddress()
{
    return SendAddressCommands({QString(), QStringLiteral("exit"), QStringLiteral("sysconf -h 1"), QStringLiteral("minic -f")});
}

bool ControlUnitHandshake::SendAddressCommands(const QStringList &lines)
{
    if (m_phase != Phase::Idle || !m_tcp.IsOpen())
        return false;
    // Text left from before could hold "Connected" and pass for the answer to these commands, so
    // both the socket and the gathered text are emptied first.
    m_tcp.ReadAll();
    m_received.clear();
    for (const QString &line : lines)
        m_tcp.Write(TextCodec::Encode(line) + LineEnd);
    m_phase = Phase::WaitingAfterAddress;
    emit WaitStarted(AnswerWaitMs);
    return true;
}

// The wait is over, or the control unit hung up: no answer can come any more.
void ControlUnitHandshake::TimeOut()
{
    switch (m_phase) {
    case Phase::Idle:
        return;
    case Phase::Connecting:
        Finish(Outcome::NotConnected);
        return;
    case Phase::WaitingForTerminal:
        Finish(Outcome::TerminalSilent);
        return;
    case Phase::WaitingAfterAddress:
        Finish(Outcome::FixedAddressUnanswered);
        return;
    }
}

bool ControlUnitHandshake::Reboot()
{
    // Starts no wait and leaves the phase alone, so no Finished follows from the restart itself.
    return m_tcp.Write(QByteArrayLiteral("reboot") + LineEnd);
}

void ControlUnitHandshake::Finish(Outcome outcome)
{
    // Idle comes first: a Lost raised by Close() then finds nothing to end, and a listener of
    // Finished can start the next conversation at once. The other outcomes keep the connection
    // open, which Reboot() and the address commands need.
    m_phase = Phase::Idle;
    if (outcome == Outcome::NotConnected)
        m_tcp.Close();
    emit Finished(outcome);
}
