#pragma once

#include "RemoteConfigPacket.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

class ILog;

// Finds, decodes and checks the remote-configuration packet in a received text:
//   $XYWGHJIP$ <digest> $NAME#param&param... $NAME ... $PIJHGWYX$ CR LF <body>
// Inside a command "\" escapes "$", "#", "&" and itself. The digest is the MD5 text of the
// transceiver's UTC date and hour ("yyyymmddhh") followed by the remote password; the current
// and the previous hour are accepted. Every step is logged. Nothing a sender writes makes the
// decoder fail: what the format does not allow marks the packet malformed, and then none of
// its commands is kept.
class cRemoteConfig
{
public:
    static inline const QString StartMarkerText = QStringLiteral("$XYWGHJIP$");
    static inline const QString EndMarkerText = QStringLiteral("$PIJHGWYX$");

    explicit cRemoteConfig(ILog &logging) : m_log(logging) {}

    // The remote password in clear.
    void SetPassword(const QString &password) { m_password = password; }
    // The transceiver's UTC clock; while it is not set (the time is not known) no packet is
    // accepted.
    void SetUTCTime(const QTime &time) { m_utcTime = time; }
    void SetUTCDate(const QDate &date) { m_utcDate = date; }

    // The start marker and, at or after it, the end marker directly followed by CR LF.
    static bool ExistConfig(const QString &text);
    RemoteConfigPacket DecodeConfig(const QString &text);

    // The position of the first delimiter at or after start that an even run of "\" precedes
    // (none counts as even); -1 when there is none.
    static qsizetype FindUnescaped(QStringView text, QChar delimiter, qsizetype start);
    // "\$", "\#", "\&" and "\\" become the character they escape, in that order, each in one
    // left-to-right pass.
    static QString UnescapeParam(const QString &text);
    static bool IsValidCommand(const QString &name);

private:
    void DecodePacket(const QString &text, RemoteConfigPacket &packet);
    // Whether the parameters fit into the command; false for a seventh one.
    static bool SplitParams(QStringView paramText, RemoteConfigCommand &command);
    bool CheckPassword(const QString &field);

    ILog &m_log;
    QString m_password;
    QTime m_utcTime;
    QDate m_utcDate;
};
