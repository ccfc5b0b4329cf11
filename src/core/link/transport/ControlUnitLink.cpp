#include "ControlUnitLink.h"

#include "DeviceDiscovery.h"
#include "TcpLink.h"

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
        if (!m_session.MesConnected()) {
            m_session.LanLinkActive = false;
            m_state = State::LinkLost;
        }
        return;
    case State::LinkLost:
        if (m_tcp.IsOpen()) {
            m_tcp.Write(QByteArrayLiteral("\r\n"));
            m_lanRxText.clear();
            m_state = State::ProbeShell;
        } else {
            m_state = State::Connect;
        }
        return;
    case State::ProbeShell:
        ProbeShell();
        return;
    }
}

void ControlUnitLink::AdoptStartedTerminal()
{
    m_session.LanLinkActive = true;
    m_lanRxText.clear();
    m_lanTickCount = 0;
    m_state = State::WaitForTransceiver;
}

void ControlUnitLink::StartOver()
{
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
    if (!m_target)
        return;
    m_tcp.ConnectToHost(m_target->host, m_target->port.value_or(m_defaultPort));
    m_state = State::WaitForTcp;
}

void ControlUnitLink::FindHost()
{
    if (!m_settings.GetIniValue(IpSettings).isEmpty()) {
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
        m_settings.SetIniValue(IpSettings, found, true);
    }
}

std::optional<HostPort> ControlUnitLink::AddressFromSettings()
{
    const QString text = m_settings.GetIniValue(IpSettings);
    auto address = HostPort::Parse(text);
    if (!address && text != m_refusedAddress) {
        m_refusedAddress = text;
        m_errorLog.AddLine(QStringLiteral("Not an address or host name in [IP Settings]: ") + text);
    }
    return address;
}

void ControlUnitLink::WaitForTcp()
{
    if (m_tcp.IsOpen()) {
        m_session.TcpConnected = true;
        m_lanTickCount = 0;
        m_state = State::StartTerminal;
        return;
    }
    if (++m_lanTickCount > 1) {
        m_session.TcpConnected = false;
        m_lanTickCount = 0;
        m_state = State::Connect;
    }
}

void ControlUnitLink::StartTerminal()
{
    if (m_tcp.IsOpen()) {
        m_tcp.Write(QByteArrayLiteral("\r\n"));
        m_tcp.Write(QByteArrayLiteral("minic -f\r\n"));
        m_lanRxText.clear();
        m_state = State::WaitForTerminal;
    }
    CountTowards(5);
}

// The answer is gathered over the ticks of this state, so a word split between two reads
// still counts.
void ControlUnitLink::WaitForTerminal()
{
    TakeReceivedText();
    if (m_lanRxText.contains(QStringLiteral("minic: command not found"))
        || m_lanRxText.contains(QStringLiteral("Connected"), Qt::CaseInsensitive)) {
        m_session.LanLinkActive = true;
        m_commands.SendCommand(QStringLiteral("st -v"), true, false);
        m_commands.SendCommand(QStringLiteral("st -i"), true, false);
        m_lanTickCount = 0;
        m_state = State::WaitForTransceiver;
    }
    CountTowards(5);
}

void ControlUnitLink::WaitForTransceiver()
{
    m_session.LanLinkActive = true;
    if (!m_session.MesConnected()) {
        CountTowards(10);
        return;
    }
    m_lanTickCount = 0;
    m_state = State::Linked;
    if (m_configuration.GetTcuSwMajor() == 0) {
        m_errorLog.AddLine(QStringLiteral("Check2"));
        m_discovery.GetSlpDeviceSwVersion(m_tcp.RemoteHost());
    }
}

void ControlUnitLink::ProbeShell()
{
    TakeReceivedText();
    if (m_lanRxText.contains(ShellPrompt, Qt::CaseInsensitive)) {
        m_state = State::StartTerminal;
        return;
    }
    m_session.TcpConnected = false;
    m_state = State::Connect;
}

void ControlUnitLink::TakeReceivedText()
{
    if (!m_tcp.IsOpen())
        return;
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
