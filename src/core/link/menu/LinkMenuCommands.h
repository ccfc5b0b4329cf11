#pragma once

#include <QString>

class CSession;
class ICommandSender;
class Localisation;
class SettingsTable;
class StatusPoll;
class StatusReplies;
class TerminalSession;
class WaitWindows;
class cErrorQueue;

// The main window's menu commands that talk to the transceiver: login and logout, the
// preferred ocean, link test, abort, the status request, the mobile number, terminal mode and
// the developers' test commands. Each queues exactly what the transceiver expects; the
// windows only show what follows.
class LinkMenuCommands
{
public:
    // The four ocean regions and "none", in the order of the preferred-ocean menu.
    enum class Ocean
    {
        East,
        Pacific,
        Indian,
        West,
        None
    };

    struct Services
    {
        ICommandSender &commands;
        CSession &session;
        WaitWindows &waits;
        StatusReplies &replies;
        StatusPoll &statusPoll;
        SettingsTable &settings;
        TerminalSession &terminal;
        cErrorQueue &messages;
        const Localisation &texts;
    };

    // What the mobile-number window's OK came to.
    enum class MobileNumberResult
    {
        Sent,
        Invalid,
        NotConnected
    };

    explicit LinkMenuCommands(Services services) : m_services(services) {}

    // Login at the network coordination station of the region; only while connected. None
    // has no station and sends nothing.
    void Login(Ocean ocean);
    void Logout();
    // Queued whatever the link, so it goes out once the transceiver answers.
    void ScanPreferredOcean();
    // While connected: tells the transceiver and stores "[Preferred Ocean]"; true when done,
    // so the menu moves its check mark.
    bool SetPreferredOcean(Ocean ocean);
    // While connected: asks for the link-test results behind the wait window; false when
    // not connected (the view opens with the last results).
    bool LinkTest();
    // The link-test window's Execute, after the warning: the transceiver starts a link test,
    // which may take half an hour; its results are asked for later. The crew is told the
    // request has gone only when the queue took it.
    bool StartLinkTest();
    void AbortTransmission();
    // While connected: the status view starts afresh and asks for the status report behind
    // the wait window, and its reply opens the view; false when not connected (the view opens
    // with what it holds).
    bool TransceiverStatus();
    // Terminal mode without the configuration password asked: the wait window stands until
    // the terminal opens.
    void EnterTerminalModeDirect();
    void EnterTerminalMode();

    // A mobile number is nine digits from 400000000 to 499999999; anything else, shorter,
    // longer or with another character in it, would give the transceiver a wrong identity.
    static bool IsValidMobileNumber(const QString &text);
    // OK of the mobile-number window: a valid number goes to the transceiver, into the
    // session and is followed by a fresh status burst.
    MobileNumberResult ChangeMobileNumber(const QString &text);

    // The developers' commands of the Debug and Test menus.
    void ChangeTerminalType(int type);            // "cfg -t"
    void SimulateEgc(int code);                   // "db egc sim"
    void SimulateIncomingMessage(int code);       // "db msghdl rx"
    void SimulateDistressInfos();                 // ten "db usrrep" lines

private:
    // The developers' commands go first and are not repeated while one waits.
    void SendTestCommand(const QString &command);

    Services m_services;
};
