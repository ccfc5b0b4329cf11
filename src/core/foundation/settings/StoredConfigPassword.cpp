/*
 * Tells whether a configuration password is stored and whether a typed one equals it, decoding the
 * stored value for the comparison.
 */
#include "StoredConfigPassword.h"

#include "AppName.h"
#include "PasswordEncoding.h"
#include "UserSettings.h"

bool StoredConfigPassword::IsSet() const
{
    // A value that does not decode still counts as set.
    return !Stored().isEmpty();
}

bool StoredConfigPassword::Matches(const QString &typed) const
{
    const std::optional<QString> password = PasswordEncoding::DecodePassword(Stored());
    return password && *password == typed;
}

QString StoredConfigPassword::Stored() const
{
    return m_settings.ReadSetting(AppName, QStringLiteral("Config"), QStringLiteral("Config Password"), QString());
}
