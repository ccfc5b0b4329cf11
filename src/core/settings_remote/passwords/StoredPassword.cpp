/*
 * Joins one settings key with the digest functions: every question reads the stored text and hands
 * it to PasswordDigest, and nothing is cached.
 */
#include "StoredPassword.h"

#include "PasswordDigest.h"

#include "settings/AppName.h"
#include "settings/UserSettings.h"

namespace
{
const QString Section = QStringLiteral("Config");
}

bool StoredPassword::IsSet() const
{
    return !Stored().isEmpty();
}

bool StoredPassword::Matches(const QString &typed) const
{
    return PasswordDigest::Matches(Stored(), typed);
}

bool StoredPassword::Store(const QString &password)
{
    // Make turns the empty password into the empty text, so removing a password needs no branch
    // here.
    return m_settings.WriteSetting(AppName, Section, m_key, PasswordDigest::Make(password));
}

bool StoredPassword::RemoveUnusable()
{
    const QString stored = Stored();
    // Empty means no password and is no digest either, so it has to be excluded separately.
    if (stored.isEmpty() || PasswordDigest::IsDigest(stored))
        return false;
    return m_settings.WriteSetting(AppName, Section, m_key, QString());
}

QString StoredPassword::Stored() const
{
    return m_settings.ReadSetting(AppName, Section, m_key, QString());
}
