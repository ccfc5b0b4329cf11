#pragma once

#include "HostPort.h"

#include <QString>
#include <optional>

class CConfiguration;
class ICommandSender;
class CSession;
class DeviceDiscovery;
class SettingsTable;
class TcpLink;
class cErrorLog;

// Reaches the networked transceiver through its control unit: connects to the control
// unit's shell, starts the transceiver's terminal program with "minic -f", hands the
// connection to the poll loop (CSession.LanLinkActive), and when the transceiver stops
// answering probes the shell to restart the terminal program, or reconnects. The host is
// "[IP Settings]" or, while that is empty, the one control unit that discovery finds.
//
// One step per tick; a 500 ms timer calls tick() while "[HOST Interface]" is "LAN".
// Nothing waits: connecting, reading and discovery all progress between ticks.
class ControlUnitLink
{
public:
    enum class State
    {
        Connect,
        WaitForTcp,
        StartTerminal,
        WaitForTerminal,
        WaitForTransceiver,
        Linked,
        LinkLost,
        ProbeShell
    };

    static constexpr quint16 ShellPort = 23;

    ControlUnitLink(CSession &session, ICommandSender &commands, TcpLink &tcp, DeviceDiscovery &discovery, SettingsTable &settings,
                    CConfiguration &configuration, cErrorLog &errorLog);

    // The port used when the address names none.
    void SetDefaultPort(quint16 port) { m_defaultPort = port; }
    quint16 DefaultPort() const { return m_defaultPort; }

    void tick();
    State LanState() const { return m_state; }

    // While the connection set-up window talks to the control unit itself, the link makes no
    // step; it goes on from where it stood once released.
    void SetHeld(bool held) { m_held = held; }
    bool Held() const { return m_held; }
    // The set-up window started the terminal program on a connection of its own: the link
    // carries the commands from now on and waits for the transceiver to answer.
    void AdoptStartedTerminal();
    // The connection can no longer be trusted: the link is made afresh at its next step.
    void StartOver();

private:
    void Connect();
    void WaitForTcp();
    void StartTerminal();
    void WaitForTerminal();
    void WaitForTransceiver();
    void ProbeShell();
    // The target of the next connection, when there is one; may start a discovery.
    void FindHost();
    std::optional<HostPort> AddressFromSettings();
    void TakeReceivedText();
    // Counts a tick of waiting; past the limit the link starts over.
    void CountTowards(int limit);

    CSession &m_session;
    ICommandSender &m_commands;
    TcpLink &m_tcp;
    DeviceDiscovery &m_discovery;
    SettingsTable &m_settings;
    CConfiguration &m_configuration;
    cErrorLog &m_errorLog;
    quint16 m_defaultPort = ShellPort;

    State m_state = State::Connect;
    bool m_held = false;
    int m_lanTickCount = 0;
    QString m_lanRxText;
    int m_slpPollCount = 0;
    std::optional<HostPort> m_target;
    QString m_refusedAddress;   // told once in the error log, not on every tick
};
