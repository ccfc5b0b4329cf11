#pragma once

#include "remoteconfig/MD5Driver.h"

#include "support/FileBytes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Remote-configuration packets as the shore side writes them, and the lines of the log they
// leave, without the time stamp that starts each line.
namespace RemotePacket
{
// The digest of an hour of the transceiver's UTC clock and the password.
inline QString Digest(const QDateTime &utc, const QString &password)
{
    return MD5Driver::MD5Hex(utc.toString(QStringLiteral("yyyyMMddhh")) + password).value_or(QString());
}

inline QString Make(const QString &digest, const QString &commands, const QString &body = {})
{
    return QStringLiteral("$XYWGHJIP$") + digest + commands + QStringLiteral("$PIJHGWYX$\r\n") + body;
}

// The lines of a log file, each without its "yyyy-mm-dd hh:nn:ss  " time stamp.
inline QStringList LogLines(const QString &path)
{
    const QByteArray bytes = FileBytes(path);
    if (bytes == "<missing>")
        return {};
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = line.mid(21);
    return lines;
}
}
