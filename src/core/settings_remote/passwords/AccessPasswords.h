#pragma once

#include "RemotePasswordFile.h"
#include "StoredPassword.h"

class UserSettings;

// The three passwords of the terminal: the configuration password in front of the set-up
// commands, the transmit password in front of a send from the editor, and the remote password
// that remote-configuration packets must prove. Each is changed by giving the old one, the
// new one and the new one again.
class AccessPasswords
{
public:
    enum class Which
    {
        Config,
        Transmit,
        Remote
    };

    enum class ChangeResult
    {
        Changed,
        Refused,     // the old password is wrong, or the confirmation differs
        TooLong,     // a transmit password longer than its question takes
        NotStored    // the store could not be written
    };

    // The transmit password's question takes this many characters.
    static constexpr int TransmitPasswordLength = 20;

    AccessPasswords(UserSettings &settings, const QString &remotePasswordFile);

    StoredPassword &Config() { return m_config; }
    StoredPassword &Transmit() { return m_transmit; }
    RemotePasswordFile &Remote() { return m_remote; }

    // The password is replaced when oldPassword is the stored one (empty while none is set)
    // and confirmation equals newPassword; an empty newPassword removes it.
    ChangeResult Change(Which which, const QString &oldPassword, const QString &newPassword, const QString &confirmation);

    // A remote password that an older version kept in the per-user settings in its scrambled
    // form moves into the password file, once, unless the file already holds one; the setting
    // is emptied.
    void TakeOverOldRemotePassword();

private:
    UserSettings &m_settings;
    StoredPassword m_config;
    StoredPassword m_transmit;
    RemotePasswordFile m_remote;
};
