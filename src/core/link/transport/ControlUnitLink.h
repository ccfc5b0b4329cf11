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
// The link follows the control unit as it answers: Advance() takes at once the steps that
// the connection, the terminal program's words, the transceiver's first reply or its loss
// allow. What is about time (connecting, the limits of each wait, discovery) is one step per
// tick of a 500 ms timer, which runs only while the link is not linked and
// "[HOST Interface]" is "LAN". Nothing waits: connecting, reading and discovery all progress
// between ticks.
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
    void Advance();
    State LanState() const { return m_state; }
    // What the control unit said while the link waited for its shell or terminal program.
    const QString &TextFromControlUnit() const { return m_lanRxText; }
    // Whether the link has anything to time: all but a link that is up.
    bool TicksWanted() const { return m_state != State::Linked; }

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
    void TcpUp();
    void SendTerminalStart();
    bool TerminalAnswered() const;
    // The terminal program answered: the commands go over this connection from now on.
    void ActivateLink();
    void EnterLinked();
    bool ShellAnswered() const;
    void LeaveWhenLost();
    // The transceiver is lost: an empty line asks whether the control unit's shell is back;
    // without a connection the link starts over.
    void ProbeOrReconnect();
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
