/*
 * Holds a chosen command back until the configuration password is given. Open either runs the
 * direct path or notes the action and emits PasswordAsked; Confirm then looks up what SetAction
 * registered for that action and runs it.
 */
#include "ConfigPasswordGate.h"

#include "IConfigPassword.h"

ConfigPasswordGate::ConfigPasswordGate(const IConfigPassword &password, QObject *parent)
    : QObject(parent), m_password(password)
{
}

void ConfigPasswordGate::SetAction(Action action, std::function<void()> afterPassword)
{
    m_actions.insert(int(action), std::move(afterPassword));
}

void ConfigPasswordGate::Open(Action action, const std::function<void()> &directPath)
{
    if (!m_password.IsSet()) {
        directPath();
        return;
    }
    m_pending = action;
    emit PasswordAsked();
}

ConfigPasswordGate::Verdict ConfigPasswordGate::Confirm(const QString &typed)
{
    if (!m_password.Matches(typed))
        return Verdict::Refused;
    const auto action = m_actions.constFind(int(m_pending));
    // Calling an empty std::function would throw, so both the entry and its content are tested.
    // The verdict is Accepted even when nothing is registered.
    if (action != m_actions.cend() && *action)
        (*action)();
    return Verdict::Accepted;
}
