#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class IConfigPassword;

// The configuration password in front of the commands that change the transceiver's set-up or
// the program's network and provider data. Without a stored password a command runs its own
// direct path at once. With one, the command waits as the pending action and the password is
// asked for; only the last command chosen before the right password runs.
class ConfigPasswordGate final : public QObject
{
    Q_OBJECT

public:
    // The codes of the protected actions; DebugMenus (the developers' menus) is the program's
    // own.
    enum class Action
    {
        EgcConfiguration = 0,
        Routing = 1,
        DnidList = 2,
        TerminalMode = 3,
        ServiceProviders = 4,
        MobileNumber = 5,
        PositionReporting = 7,
        EnidList = 13,
        DebugMenus = 100
    };

    enum class Verdict
    {
        Accepted,
        Refused
    };

    explicit ConfigPasswordGate(const IConfigPassword &password, QObject *parent = nullptr);

    // What runs after the right password; an action without one runs nothing.
    void SetAction(Action action, std::function<void()> afterPassword);

    // The command is chosen: directPath runs at once when no password is set, otherwise the
    // action becomes the pending one and PasswordAsked tells the window to ask.
    void Open(Action action, const std::function<void()> &directPath);

    // The typed password: when right, the pending action runs.
    Verdict Confirm(const QString &typed);
    Action PendingAction() const { return m_pending; }

signals:
    // The password window empties its box and shows itself.
    void PasswordAsked();

private:
    const IConfigPassword &m_password;
    QHash<int, std::function<void()>> m_actions;
    Action m_pending = Action::EgcConfiguration;
};
