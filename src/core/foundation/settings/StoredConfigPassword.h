#pragma once

#include "IConfigPassword.h"

class UserSettings;

// The configuration password kept in the per-user settings ("Config", "Config Password") in
// its scrambled form; it is read afresh at every question, so a change made meanwhile counts.
class StoredConfigPassword final : public IConfigPassword
{
public:
    explicit StoredConfigPassword(const UserSettings &settings) : m_settings(settings) {}

    bool IsSet() const override;
    // A stored value that does not decode matches nothing.
    bool Matches(const QString &typed) const override;

private:
    QString Stored() const;

    const UserSettings &m_settings;
};
