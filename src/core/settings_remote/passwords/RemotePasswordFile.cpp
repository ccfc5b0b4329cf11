/*
 * Keeps the remote password as the whole content of one file that only its owner may access. Write
 * first makes sure of the folder and of a file with narrow permissions, and only then replaces the
 * content through QSaveFile; Read returns the content as it stands, without trimming.
 */
#include "RemotePasswordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OthersAny = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
}

QString RemotePasswordFile::Read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool RemotePasswordFile::Write(const QString &password)
{
    // With no file there is nothing to remove, which counts as success.
    if (password.isEmpty())
        return !QFileInfo::exists(m_path) || QFile::remove(m_path);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    // The file is made owner-only before the password is in it; the save below keeps the
    // permissions of the file it replaces.
    if (!QFileInfo::exists(m_path)) {
        QFile created(m_path);
        if (!created.open(QIODevice::WriteOnly, OwnerOnly))
            return false;
    }
    // Also narrows a file that already existed with wider permissions.
    if (!QFile::setPermissions(m_path, OwnerOnly))
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(password.toUtf8());
    // The result of write needs no test of its own: commit fails after a failed write and leaves
    // the former file in place.
    return file.commit() && !(QFile::permissions(m_path) & OthersAny);
}
