/*
 * Checks and changes the terminal's three passwords. Two of them are digests in the user settings
 * and the third is readable text in its own file, so Change picks the matching store for both the
 * check of the old password and the write of the new one. TakeOverOldRemotePassword moves a remote
 * password from the settings into that file.
 */
#include "AccessPasswords.h"

#include "settings/AppName.h"
#include "settings/PasswordEncoding.h"
#include "settings/UserSettings.h"

namespace
{
const QString OldRemoteSection = QStringLiteral("Config");
const QString OldRemoteKey = QStringLiteral("Remote Password");
}

AccessPasswords::AccessPasswords(UserSettings &settings, const QString &remotePasswordFile)
    : m_settings(settings),
      m_config(settings, StoredPassword::ConfigKey),
      m_transmit(settings, StoredPassword::TransmitKey),
      m_remote(remotePasswordFile)
{
}

AccessPasswords::ChangeResult AccessPasswords::Change(Which which, const QString &oldPassword, const QString &newPassword,
                                                      const QString &confirmation)
{
    // The file's password can be compared as text, a digest only through Matches. While no
    // password is set, the empty text is the right old password in both cases.
    const bool oldRight = which == Which::Remote ? oldPassword == m_remote.Read()
                                                 : (which == Which::Config ? m_config : m_transmit).Matches(oldPassword);
    if (!oldRight || newPassword != confirmation)
        return ChangeResult::Refused;
    // Tested after the old password, so a wrong old one gives Refused whatever the new length. A
    // new one of 20 UTF-16 units passes, one of 21 does not.
    if (which == Which::Transmit && newPassword.size() > TransmitPasswordLength)
        return ChangeResult::TooLong;
    bool stored = false;
    switch (which) {
    case Which::Config: stored = m_config.Store(newPassword); break;
    case Which::Transmit: stored = m_transmit.Store(newPassword); break;
    case Which::Remote: stored = m_remote.Write(newPassword); break;
    }
    return stored ? ChangeResult::Changed : ChangeResult::NotStored;
}

void AccessPasswords::TakeOverOldRemotePassword()
{
    const QString stored = m_settings.ReadSetting(AppName, OldRemoteSection, OldRemoteKey, QString());
    if (stored.isEmpty())
        return;
    // A password the file already holds wins; a value that does not decode is no password.
    // The setting is emptied only once the password is safely in the file.
    const QString old = PasswordEncoding::HexDecodeInverted(stored).value_or(QString());
    // The order counts: Write runs only when there is a decoded password and the file holds none.
    // When Write fails, the setting stays for the next call.
    if (old.isEmpty() || !m_remote.Read().isEmpty() || m_remote.Write(old))
        m_settings.WriteSetting(AppName, OldRemoteSection, OldRemoteKey, QString());
}
