#pragma once

#include "settings/IRemotePassword.h"

#include <QString>

// The remote-configuration password. Every received packet is checked against it, so the
// program must be able to read it back: it is kept as plain UTF-8 text in a file of its own
// that only the user may read and write (mode 0600), not in the settings. It is not
// encrypted. A missing or empty file means that no password is set.
class RemotePasswordFile final : public IRemotePassword
{
public:
    explicit RemotePasswordFile(const QString &path) : m_path(path) {}

    QString RemotePassword() const override { return Read(); }

    QString Path() const { return m_path; }
    QString Read() const;
    // Replaces the password whole or not at all; the empty password removes it. False when
    // the file could not be written.
    bool Write(const QString &password);

private:
    QString m_path;
};
