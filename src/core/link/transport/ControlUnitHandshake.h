#pragma once

#include <QObject>
#include <QString>

class TcpLink;

// What the connection set-up says to the networked transceiver's control unit: connect to
// it, start the transceiver's terminal program with "minic -f" and wait for the program to
// answer; or, on a connection that is up, set or clear the control unit's fixed address and
// start the terminal program again. Nothing waits here: the socket's signals move it on, and
// the owner's time-out timer calls TimeOut() once the wait that WaitStarted named is over.
class ControlUnitHandshake final : public QObject
{
    Q_OBJECT

public:
    static constexpr int ConnectWaitMs = 5000;
    static constexpr int AnswerWaitMs = 6500;

    enum class Outcome
    {
        TerminalStarted,          // the terminal program answers
        NotConnected,             // no connection within the wait, or it was refused
        TerminalSilent,           // connected, but the terminal program said nothing
        FixedAddressAnswered,     // the terminal program answers after the address commands
        FixedAddressUnanswered
    };
    Q_ENUM(Outcome)

    explicit ControlUnitHandshake(TcpLink &tcp, QObject *parent = nullptr);

    // Drops any connection and connects to host:port, then starts the terminal program.
    void ConnectToTcu(const QString &host, quint16 port);
    // The address commands on the connection that is up; false, with nothing sent, while no
    // connection is up or a wait runs.
    bool SetFixedAddress(const QString &ipv4);
    bool ClearFixedAddress();
    // The wait named last is over (or the control unit hung up).
    void TimeOut();
    // Restarts the control unit; false when the connection is gone.
    bool Reboot();

    bool Waiting() const { return m_phase != Phase::Idle; }

signals:
    // A wait of this many milliseconds begins; the owner's time-out timer runs that long.
    void WaitStarted(int ms);
    // The TCP connection is up (the terminal program is not asked yet).
    void ConnectionMade();
    void Finished(ControlUnitHandshake::Outcome outcome);

private:
    enum class Phase
    {
        Idle,
        Connecting,
        WaitingForTerminal,
        WaitingAfterAddress
    };

    void OnConnected();
    void OnConnectFailed();
    void OnBytesArrived();
    bool SendAddressCommands(const QStringList &lines);
    void Finish(Outcome outcome);
    // "minic: command not found" (the terminal program runs already) in exact case, or
    // "Connected" in any case.
    bool TerminalAnswered() const;

    TcpLink &m_tcp;
    Phase m_phase = Phase::Idle;
    QString m_received;
};
