#pragma once

#include "IRemotePassword.h"

class UserSettings;

// The remote password kept in the per-user settings ("Config", "Remote Password") in its
// scrambled form, read afresh for every packet so that a change made meanwhile counts.
class StoredRemotePassword final : public IRemotePassword
{
public:
    explicit StoredRemotePassword(const UserSettings &settings) : m_settings(settings) {}

    // A stored value that does not decode counts as no password, which refuses every packet.
    QString RemotePassword() const override;

private:
    const UserSettings &m_settings;
};
