#pragma once

#include "ControlUnitHandshake.h"

#include <QObject>
#include <QStringList>
#include <functional>

class CSession;
class ControlUnitLink;
class DeviceDiscovery;
class ICommandSender;
class Localisation;
class SerialLink;
class SettingsTable;
class TcpLink;

// What the connection set-up window does to the link: the serial way stores the port and
// its speed and opens it; the network way stores the control unit's address, connects,
// starts the transceiver's terminal program and hands the connection to the poll loop. Both
// then ask the transceiver who it is ("st -v", "st -i"). The operator's entry is checked
// before anything is touched, so a refused entry leaves the link and the settings as they
// were.
class ConnectionSetup final : public QObject
{
    Q_OBJECT

public:
    // The steps of the command engine this needs.
    struct EngineSteps
    {
        std::function<void()> reportLostConnection;
        std::function<void()> pollIdle;
        // The poll loop talks over the link that now carries the commands.
        std::function<void()> useActiveLink;
        // The main window's link status text.
        std::function<void(const QString &)> showStatusCaption;
    };

    struct Services
    {
        SettingsTable &settings;
        CSession &session;
        SerialLink &serial;
        TcpLink &tcp;
        ControlUnitLink &lan;
        DeviceDiscovery &discovery;
        ICommandSender &commands;
        const Localisation &texts;
        EngineSteps steps;
    };

    enum class SerialResult
    {
        NoPort,      // refused: nothing chosen
        Opened,
        NotOpened    // stored; the status poll tries the port again
    };

    enum class LanResult
    {
        Refused,     // not an address or host name
        AlreadyUp,   // the link to that unit carries the commands: nothing is sent
        Connecting   // Finished tells the end
    };

    enum class AddressResult
    {
        Refused,       // not an IPv4 address
        NotConnected,  // nothing sent
        Sent           // Finished tells the end
    };

    explicit ConnectionSetup(Services services, QObject *parent = nullptr);

    // The speeds offered, slowest first.
    static const QStringList &BaudRates();
    // The serial ports there are, by device name; the stored port too while it exists, even
    // when the system does not list it (a pseudo-terminal).
    static QStringList ComPortChoices(const QString &storedPort);

    SerialResult UseSerialPort(const QString &port, const QString &baudRate);
    LanResult UseControlUnit(const QString &address);
    AddressResult SetFixedAddress(const QString &ipv4);
    AddressResult ClearFixedAddress();
    // The wait that WaitStarted named is over.
    void TimeOut();
    // After the terminal program stayed silent and the operator agreed: restarts the control
    // unit; false when the connection is gone.
    bool Reboot();

    // The window is shown: the network link leaves the connection to it.
    void HoldLanLink(bool held);
    // The connection to the control unit is up.
    bool ControlUnitConnected() const;
    // The PC's own address: on the connection when one is up, otherwise its first network
    // address, "0.0.0.0" when it has none.
    QString PcAddress() const;
    bool Waiting() const { return m_handshake.Waiting(); }

signals:
    void WaitStarted(int ms);
    void Finished(ControlUnitHandshake::Outcome outcome);

private:
    void OnConnectionMade();
    void OnFinished(ControlUnitHandshake::Outcome outcome);
    void TakeOverConnection();
    void QueueIdentityCommands();
    bool IsCurrentConnection(const QString &host, quint16 port) const;

    Services m_services;
    ControlUnitHandshake m_handshake;
};
