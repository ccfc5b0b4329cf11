/*
 * Reads the remote password from the per-user settings and decodes it, giving an empty string when
 * that fails.
 */
#include "StoredRemotePassword.h"

#include "AppName.h"
#include "PasswordEncoding.h"
#include "UserSettings.h"

QString StoredRemotePassword::RemotePassword() const
{
    const QString stored = m_settings.ReadSetting(AppName, QStringLiteral("Config"), QStringLiteral("Remote Password"), QString());
    return PasswordEncoding::HexDecodeInverted(stored).value_or(QString());
}
