#include "AccessPasswords.h"

AccessPasswords::AccessPasswords(UserSettings &settings, const QString &remotePasswordFile)
    : m_config(settings, StoredPassword::ConfigKey),
      m_transmit(settings, StoredPassword::TransmitKey),
      m_remote(remotePasswordFile)
{
}

AccessPasswords::ChangeResult AccessPasswords::Change(Which which, const QString &oldPassword, const QString &newPassword,
                                                      const QString &confirmation)
{
    const bool oldRight = which == Which::Remote ? oldPassword == m_remote.Read()
                                                 : (which == Which::Config ? m_config : m_transmit).Matches(oldPassword);
    if (!oldRight || newPassword != confirmation)
        return ChangeResult::Refused;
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
