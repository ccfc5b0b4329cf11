#pragma once

#include "passwords/IConfigPassword.h"

#include <QString>

class UserSettings;

// The configuration or the transmit password, kept in the per-user settings (section
// "Config", its own key) as a one-way digest. It is read afresh at every question, so a
// change made meanwhile counts. The empty stored value means that no password is set.
class StoredPassword final : public IConfigPassword
{
public:
    static inline const QString ConfigKey = QStringLiteral("Config Password");
    static inline const QString TransmitKey = QStringLiteral("Transmit Password");

    StoredPassword(UserSettings &settings, const QString &key) : m_settings(settings), m_key(key) {}

    bool IsSet() const override;
    // A stored value that is not a digest of ours matches nothing.
    bool Matches(const QString &typed) const override;
    // Stores the digest of password; the empty password removes it. False when the settings
    // could not be written.
    bool Store(const QString &password);
    // A stored value that is not a digest of ours (the reversible form another
    // installation kept, taken over with its settings) can never be matched and would lock
    // its commands for good: it is removed. True when there was one to remove.
    bool RemoveUnusable();

private:
    QString Stored() const;

    UserSettings &m_settings;
    QString m_key;
};
