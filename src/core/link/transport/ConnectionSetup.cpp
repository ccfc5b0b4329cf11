/*
 * Switches the program between a serial port and a control unit on the network. UseSerialPort and
 * UseControlUnit store the choice, shut the other link and start the new one. The serial port
 * opens at once, while the network path runs through the handshake, whose signals come back in
 * OnConnectionMade and OnFinished. Two session flags carry the state: TcpConnected for the
 * connection itself and LanLinkActive for its use as the command link. TakeOverConnection clears
 * the second before the handshake talks to the unit, and OnFinished hands the connection back.
 */
#include "ConnectionSetup.h"

#include "ControlUnitLink.h"
#include "DeviceDiscovery.h"
#include "HostPort.h"
#include "SerialLink.h"
#include "TcpLink.h"

#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "settings/SettingsTable.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSerialPortInfo>

namespace
{
enum TextId
{
    ConnectedToTcu = 3036
};

const QString HostInterface = QStringLiteral("[HOST Interface]");
const QString IpSettings = QStringLiteral("[IP Settings]");
const QString LineSettingsTail = QStringLiteral(",n,8,1");
}

// The handshake takes tcp from m_services because the parameter has already been moved from.
// Members are initialised in the order of their declaration, so m_services has to be declared
// before m_handshake.
ConnectionSetup::ConnectionSetup(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_handshake(m_services.tcp)
{
    connect(&m_handshake, &ControlUnitHandshake::WaitStarted, this, &ConnectionSetup::WaitStarted);
    connect(&m_handshake, &ControlUnitHandshake::ConnectionMade, this, &ConnectionSetup::OnConnectionMade);
    connect(&m_handshake, &ControlUnitHandshake::Finished, this, &ConnectionSetup::OnFinished);
}

const QStringList &ConnectionSetup::BaudRates()
{
    static const QStringList rates{QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("7200"),
                                   QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
                                   QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")};
    return rates;
}

QStringList ConnectionSetup::ComPortChoices(const QString &storedPort)
{
    QStringList ports;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : available)
        ports.append(port.systemLocation());
    // The order is that of text, so "/dev/ttyS10" comes before "/dev/ttyS2". The stored port is
    // put in front after sorting and therefore stays first.
    ports.sort();
    if (!storedPort.isEmpty() && !ports.contains(storedPort) && SerialLink::TestComPort(storedPort))
        ports.prepend(storedPort);
    return ports;
}

ConnectionSetup::SerialResult ConnectionSetup::UseSerialPort(const QString &port, const QString &baudRate)
{
    const QString device = port.trimmed();
    // Checked before anything changes: an empty name leaves the settings and the present link
    // untouched.
    if (device.isEmpty())
        return SerialResult::NoPort;
    // A rate outside the list becomes the first one, 2400.
    const QString speed = BaudRates().contains(baudRate) ? baudRate : BaudRates().constFirst();
    SettingsTable &settings = m_services.settings;
    settings.SetIniValue(HostInterface, QStringLiteral("COM"), true);
    m_services.tcp.Close();
    m_services.session.LanLinkActive = false;
    m_services.session.TcpConnected = false;
    m_services.steps.reportLostConnection();
    // With a rate from the list the text has 10 to 12 characters ("2400,n,8,1" to "115200,n,8,1"),
    // the lengths that GetComSettings accepts.
    const QString lineSettings = speed + LineSettingsTail;
    settings.SetIniValue(QStringLiteral("[COM port]"), device, false);
    settings.SetIniValue(QStringLiteral("[COM Settings]"), lineSettings, true);
    // The settings are already stored, so a port that fails to open remains the chosen one. The
    // identity commands are queued in that case too.
    const bool opened = m_services.serial.OpenComPort(device, lineSettings);
    m_services.steps.useActiveLink();
    QueueIdentityCommands();
    return opened ? SerialResult::Opened : SerialResult::NotOpened;
}

ConnectionSetup::LanResult ConnectionSetup::UseControlUnit(const QString &address)
{
    const QString text = address.trimmed();
    const auto target = HostPort::Parse(text);
    // An address that cannot be parsed returns here, before the serial port is closed or a setting
    // written.
    if (!target)
        return LanResult::Refused;
    if (m_services.serial.IsOpen()) {
        m_services.serial.Close();
        m_services.steps.reportLostConnection();
    }
    SettingsTable &settings = m_services.settings;
    settings.SetIniValue(HostInterface, QStringLiteral("LAN"), true);
    // Stores the address as entered, without adding the default port; that is filled in below for
    // this connection only.
    settings.SetIniValue(IpSettings, text, true);
    const quint16 port = target->port.value_or(m_services.lan.DefaultPort());
    // Has to come before TakeOverConnection, which clears LanLinkActive. Tested afterwards, the
    // connection would never count as current and would be made again each time.
    if (IsCurrentConnection(target->host, port))
        return LanResult::AlreadyUp;
    TakeOverConnection();
    m_services.session.TcpConnected = false;
    m_services.steps.showStatusCaption(QString());
    m_handshake.ConnectToTcu(target->host, port);
    m_services.discovery.GetSlpDeviceSwVersion(target->host);
    return LanResult::Connecting;
}

// Up means carrying the commands: a connection whose terminal program stayed silent is made
// again, so that "try again" tries.
bool ConnectionSetup::IsCurrentConnection(const QString &host, quint16 port) const
{
    // An open socket is not enough. When the handshake ends with TerminalSilent, OnFinished leaves
    // LanLinkActive as TakeOverConnection set it, false, and the same address then leads to a new
    // attempt.
    const TcpLink &tcp = m_services.tcp;
    const CSession &session = m_services.session;
    return tcp.IsOpen() && session.TcpConnected && session.LanLinkActive && tcp.RemotePort() == port
        && tcp.RemoteHost().compare(host, Qt::CaseInsensitive) == 0;
}

// While the window talks to the control unit the poll loop must not read its answers.
void ConnectionSetup::TakeOverConnection()
{
    m_services.session.LanLinkActive = false;
    m_services.steps.useActiveLink();
}

void ConnectionSetup::OnConnectionMade()
{
    // Only the connection stands at this point; LanLinkActive is not raised here, since the
    // terminal program has yet to answer.
    m_services.session.TcpConnected = true;
    m_services.steps.showStatusCaption(m_services.texts.LoadResString(ConnectedToTcu));
}

ConnectionSetup::AddressResult ConnectionSetup::SetFixedAddress(const QString &ipv4)
{
    const QString text = ipv4.trimmed();
    // Only a dotted IPv4 address goes into the control unit's configuration command.
    const QHostAddress address(text);
    // The address is checked before the connection, so a wrong one is refused even while offline.
    // The dot count rules out short forms such as "10.1", and IPv6 text fails the protocol test.
    if (address.protocol() != QAbstractSocket::IPv4Protocol || text.count(u'.') != 3)
        return AddressResult::Refused;
    // A handshake still waiting for an answer also counts as not connected, so a second exchange
    // cannot start on top of it.
    if (!ControlUnitConnected() || m_handshake.Waiting())
        return AddressResult::NotConnected;
    TakeOverConnection();
    // Sends the address as Qt writes it after parsing, not the characters that were typed.
    m_handshake.SetFixedAddress(address.toString());
    return AddressResult::Sent;
}

ConnectionSetup::AddressResult ConnectionSetup::ClearFixedAddress()
{
    // The same condition as in SetFixedAddress; there is no address to check here.
    if (!ControlUnitConnected() || m_handshake.Waiting())
        return AddressResult::NotConnected;
    TakeOverConnection();
    m_handshake.ClearFixedAddress();
    return AddressResult::Sent;
}

void ConnectionSetup::TimeOut()
{
    m_handshake.TimeOut();
}

bool ConnectionSetup::Reboot()
{
    return m_handshake.Reboot();
}

void ConnectionSetup::OnFinished(ControlUnitHandshake::Outcome outcome)
{
    using Outcome = ControlUnitHandshake::Outcome;
    switch (outcome) {
    case Outcome::TerminalStarted:
        // The connection is handed back in this order: polling set idle, the terminal adopted by
        // the LAN link, the active link chosen, and only then the identity commands queued for it.
        m_services.steps.pollIdle();
        m_services.lan.AdoptStartedTerminal();
        m_services.steps.useActiveLink();
        QueueIdentityCommands();
        break;
    // The same hand-over as after TerminalStarted, but without asking for the identity again.
    case Outcome::FixedAddressAnswered:
        m_services.steps.pollIdle();
        m_services.lan.AdoptStartedTerminal();
        m_services.steps.useActiveLink();
        break;
    case Outcome::NotConnected:
        m_services.session.TcpConnected = false;
        break;
    // TcpConnected stays true, because the connection is still there even though no terminal
    // answered.
    case Outcome::TerminalSilent:
        break;
    case Outcome::FixedAddressUnanswered:
        m_services.lan.StartOver();
        break;
    }
    // Emitted last, so that receivers find the session and the links already updated.
    emit Finished(outcome);
}

// One text: both go out, one after the other, whatever else waits.
void ConnectionSetup::QueueIdentityCommands()
{
    // "st -v" has to come first: its answer sets the 6410 A/B flag that DecodeIdentity needs for
    // the "st -i" reply.
    m_services.commands.SendCommand(QStringLiteral("st -v\r\nst -i"), true, false);
}

void ConnectionSetup::HoldLanLink(bool held)
{
    m_services.lan.SetHeld(held);
}

bool ConnectionSetup::ControlUnitConnected() const
{
    // Asks for less than IsCurrentConnection: an open socket will do, so a fixed address can be
    // set or cleared even when the terminal program stayed silent.
    return m_services.tcp.IsOpen();
}

QString ConnectionSetup::PcAddress() const
{
    const QString onConnection = m_services.tcp.LocalAddress();
    if (!onConnection.isEmpty())
        return onConnection;
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses)
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return QStringLiteral("0.0.0.0");
}
