/*
 * Runs one state machine from two sides: tick() makes a single step and counts the waits, while
 * Advance() makes the steps that are already possible. The normal path goes from Connect through
 * WaitForTcp, StartTerminal, WaitForTerminal and WaitForTransceiver to Linked; a loss leads over
 * LinkLost to ProbeShell, and from there to StartTerminal or back to Connect. CSession carries the
 * result to the rest of the program: TcpConnected for the connection, LanLinkActive for who may
 * read it. While LanLinkActive is off, the replies are gathered here in m_lanRxText.
 */
#include "ControlUnitLink.h"

#include "DeviceDiscovery.h"
#include "TcpLink.h"

#include "engine/ReplyPrompts.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "logs/cErrorLog.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"

namespace
{
const QString IpSettings = QStringLiteral("[IP Settings]");
const QString ShellPrompt = QStringLiteral("qx6490:/$");
constexpr int SlpPollTicks = 10;
// What the terminal program says is kept this long; a flood of output cannot grow it further.
constexpr qsizetype MaxRxText = 4096;

bool EndsWithPrompt(const QString &text)
{
    return text.endsWith(QStringLiteral("$ ")) || !ReplyPrompts::EndingOf(text).isEmpty();
}
}

ControlUnitLink::ControlUnitLink(CSession &session, ICommandSender &commands, TcpLink &tcp, DeviceDiscovery &discovery,
                                 SettingsTable &settings, CConfiguration &configuration, cErrorLog &errorLog)
    : m_session(session), m_commands(commands), m_tcp(tcp), m_discovery(discovery), m_settings(settings),
      m_configuration(configuration), m_errorLog(errorLog)
{
}

void ControlUnitLink::tick()
{
    if (m_held)
        return;
    // FindHost() starts a discovery at count 0 and then counts up, so while no unit is known a
    // search is asked for on every tenth tick in Connect, 5 s apart with the 500 ms timer.
    if (m_slpPollCount == SlpPollTicks)
        m_slpPollCount = 0;
    switch (m_state) {
    case State::Connect:
        Connect();
        return;
    case State::WaitForTcp:
        WaitForTcp();
        return;
    case State::StartTerminal:
        StartTerminal();
        return;
    case State::WaitForTerminal:
        WaitForTerminal();
        return;
    case State::WaitForTransceiver:
        WaitForTransceiver();
        return;
    case State::Linked:
        LeaveWhenLost();
        return;
    case State::LinkLost:
        ProbeOrReconnect();
        return;
    case State::ProbeShell:
        ProbeShell();
        return;
    }
}

void ControlUnitLink::AdoptStartedTerminal()
{
    // Enters the same state as ActivateLink() but queues no "st" commands, since the set-up
    // window's side asks for the identity itself.
    m_session.LanLinkActive = true;
    m_lanRxText.clear();
    m_lanTickCount = 0;
    m_state = State::WaitForTransceiver;
}

void ControlUnitLink::StartOver()
{
    // The old socket is not closed here; Connect() does that at the next tick.
    m_session.LanLinkActive = false;
    m_lanTickCount = 0;
    m_state = State::Connect;
}

// The connection is made afresh, so it no longer carries the commands: the poll loop must not
// read the new connection's first words, which tell whether the terminal program started.
void ControlUnitLink::Connect()
{
    m_lanRxText.clear();
    m_session.LanLinkActive = false;
    m_tcp.Close();
    FindHost();
    // Without a target the state stays Connect, so the settings and the discovery result are
    // looked at again on the next tick.
    if (!m_target)
        return;
    m_tcp.ConnectToHost(m_target->host, m_target->port.value_or(m_defaultPort));
    m_state = State::WaitForTcp;
}

void ControlUnitLink::FindHost()
{
    if (!m_settings.GetIniValue(IpSettings).isEmpty()) {
        // An entry that does not parse clears the target too, so no connection goes to an earlier
        // address in its place.
        m_target = AddressFromSettings();
        return;
    }
    CConfiguration &configuration = m_configuration;
    if (configuration.SlpTcuAddressCount() == 0) {
        if (m_slpPollCount == 0) {
            m_errorLog.AddLine(QStringLiteral("Check1"));
            m_discovery.FindSlpDevices();
        }
        ++m_slpPollCount;
    }
    if (configuration.SlpTcuAddressCount() != 1)
        return;   // none yet, or several: the user chooses one
    const QString found = configuration.SlpTcuAddresses().constFirst();
    if (const auto address = HostPort::Parse(found)) {
        m_target = address;
        // Once stored, the address is found by the settings branch above, and later rounds need no
        // discovery.
        m_settings.SetIniValue(IpSettings, found, true);
    }
}

std::optional<HostPort> ControlUnitLink::AddressFromSettings()
{
    const QString text = m_settings.GetIniValue(IpSettings);
    auto address = HostPort::Parse(text);
    // Only the last refused text is remembered: the same bad entry is logged once, a different one
    // is logged again.
    if (!address && text != m_refusedAddress) {
        m_refusedAddress = text;
        m_errorLog.AddLine(QStringLiteral("Not an address or host name in [IP Settings]: ") + text);
    }
    return address;
}

void ControlUnitLink::WaitForTcp()
{
    if (m_tcp.IsOpen()) {
        TcpUp();
        return;
    }
    // The first tick without a connection is let pass and the second gives up, so an attempt gets
    // about one second before Connect() makes a new one.
    if (++m_lanTickCount > 1) {
        m_session.TcpConnected = false;
        m_lanTickCount = 0;
        m_state = State::Connect;
    }
}

void ControlUnitLink::TcpUp()
{
    m_session.TcpConnected = true;
    m_lanTickCount = 0;
    m_state = State::StartTerminal;
}

void ControlUnitLink::StartTerminal()
{
    if (m_tcp.IsOpen())
        SendTerminalStart();
    // The count runs on into WaitForTerminal. When this tick sends the start command it counts as
    // 1, and the fifth tick after it reaches 6, passes the limit and reconnects.
    CountTowards(5);
}

void ControlUnitLink::SendTerminalStart()
{
    m_tcp.Write(QByteArrayLiteral("\r\n"));
    m_tcp.Write(QByteArrayLiteral("minic -f\r\n"));
    m_lanRxText.clear();
    m_state = State::WaitForTerminal;
}

// The answer is gathered over the ticks of this state, so a word split between two reads
// still counts.
void ControlUnitLink::WaitForTerminal()
{
    TakeReceivedText();
    if (TerminalAnswered())
        ActivateLink();
    // After ActivateLink() the count is 0, so this call cannot drop the fresh link; it merely uses
    // up one tick of the next wait.
    CountTowards(5);
}

bool ControlUnitLink::TerminalAnswered() const
{
    return m_lanRxText.contains(QStringLiteral("minic: command not found"))
        || m_lanRxText.contains(QStringLiteral("Connected"), Qt::CaseInsensitive);
}

void ControlUnitLink::ActivateLink()
{
    // Raised before the commands are queued, so that whoever handles them already finds the
    // network link in charge.
    m_session.LanLinkActive = true;
    m_commands.SendCommand(QStringLiteral("st -v"), true, false);
    m_commands.SendCommand(QStringLiteral("st -i"), true, false);
    m_lanTickCount = 0;
    m_state = State::WaitForTransceiver;
}

void ControlUnitLink::WaitForTransceiver()
{
    m_session.LanLinkActive = true;
    if (!m_session.MesConnected()) {
        CountTowards(10);
        return;
    }
    EnterLinked();
}

void ControlUnitLink::EnterLinked()
{
    m_lanTickCount = 0;
    m_state = State::Linked;
    // A major version of 0 is taken as not known yet. The query returns at once; its answer
    // reaches the configuration later through DeviceDiscovery.
    if (m_configuration.GetTcuSwMajor() == 0) {
        m_errorLog.AddLine(QStringLiteral("Check2"));
        m_discovery.GetSlpDeviceSwVersion(m_tcp.RemoteHost());
    }
}

// The tick is the time limit of the probe: a shell that has not shown its prompt by now counts as
// gone. Advance() looks for the same prompt but keeps waiting when it is missing, because more
// text may still come.
void ControlUnitLink::ProbeShell()
{
    TakeReceivedText();
    if (ShellAnswered()) {
        m_state = State::StartTerminal;
        return;
    }
    m_session.TcpConnected = false;
    m_state = State::Connect;
}

bool ControlUnitLink::ShellAnswered() const
{
    return m_lanRxText.contains(ShellPrompt, Qt::CaseInsensitive);
}

void ControlUnitLink::Advance()
{
    if (m_held)
        return;
    // Each pass handles one state, and the loop ends with the first pass that changes nothing.
    // With the connection just up, WaitForTcp leads to StartTerminal and on to WaitForTerminal in
    // one call, which then usually stops there until text arrives.
    for (State before = m_state;; before = m_state) {
        switch (m_state) {
        case State::Connect:
            // Connecting is left to tick(), so a host that refuses is tried at the timer's pace
            // and not on every event.
            break;
        case State::WaitForTcp:
            if (m_tcp.IsOpen())
                TcpUp();
            break;
        case State::StartTerminal:
            if (m_tcp.IsOpen())
                SendTerminalStart();
            break;
        case State::WaitForTerminal:
            // The commands go out once the answer is over, so that its prompt is not taken for
            // the start of the first reply.
            TakeReceivedText();
            // Stricter than WaitForTerminal(), which takes the words alone: an answer whose ending
            // is not recognised is still accepted at the next tick.
            if (TerminalAnswered() && EndsWithPrompt(m_lanRxText))
                ActivateLink();
            break;
        case State::WaitForTransceiver:
            if (m_session.MesConnected())
                EnterLinked();
            break;
        case State::Linked:
            LeaveWhenLost();
            break;
        case State::LinkLost:
            ProbeOrReconnect();
            break;
        case State::ProbeShell:
            TakeReceivedText();
            if (ShellAnswered())
                m_state = State::StartTerminal;
            break;
        }
        if (m_state == before)
            return;
    }
}

void ControlUnitLink::LeaveWhenLost()
{
    if (!m_session.MesConnected()) {
        // The poll loop has to let go of the connection first, or it would read the shell's answer
        // that ProbeShell waits for.
        m_session.LanLinkActive = false;
        m_state = State::LinkLost;
    }
}

void ControlUnitLink::ProbeOrReconnect()
{
    if (m_tcp.IsOpen()) {
        m_tcp.Write(QByteArrayLiteral("\r\n"));
        m_lanRxText.clear();
        m_state = State::ProbeShell;
    } else {
        m_state = State::Connect;
    }
}

void ControlUnitLink::TakeReceivedText()
{
    if (!m_tcp.IsOpen())
        return;
    // Keeps the newest text, as the prompt and the answer are looked for at its end: 4000
    // characters plus 200 new ones lose the oldest 104.
    m_lanRxText += TextCodec::Decode(m_tcp.ReadAll());
    if (m_lanRxText.size() > MaxRxText)
        m_lanRxText = m_lanRxText.right(MaxRxText);
}

void ControlUnitLink::CountTowards(int limit)
{
    if (++m_lanTickCount > limit) {
        m_lanTickCount = 0;
        m_state = State::Connect;
    }
}
