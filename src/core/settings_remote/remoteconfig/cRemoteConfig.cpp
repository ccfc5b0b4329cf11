/*
 * Decodes a packet in two stages: DecodePacket cuts the text at its delimiters, then DecodeConfig
 * compares the digest field with digests computed from the UTC hour and the password, both set
 * beforehand. Markers are located by plain search, whereas command boundaries go through
 * FindUnescaped, and parameters are unescaped only after they have been split. Command names are
 * checked last, so Valid stays false in a packet that was malformed or failed the password check.
 */
#include "cRemoteConfig.h"

#include "MD5Driver.h"

#include "logs/ILog.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

namespace
{
// The length of StartMarkerText; the two must change together.
constexpr qsizetype MarkerLength = 10;
constexpr qsizetype DigestLength = 32;
const QString CrLf = QStringLiteral("\r\n");
// Names are compared in their exact case. A name added here also needs a row in the table of
// cRemoteConfigProcess, or the command counts as failed there.
const QStringList CommandNames = {QStringLiteral("SAVEHTML"),  QStringLiteral("SAVEISP"),     QStringLiteral("SAVECONTACT"),
                                  QStringLiteral("SETDEFLES"), QStringLiteral("SETDEFISP"),   QStringLiteral("GETDEBUGLOG"),
                                  QStringLiteral("GETREMCONFLOG")};

// The field is compared with every character whatever the first difference, so the time the
// check takes tells a sender nothing about how much of a digest was right.
bool SameInConstantTime(QStringView field, QStringView digest)
{
    // A difference in length is recorded at the start, because the loop reads a missing character
    // as 0 and would otherwise take a field with trailing null characters as equal.
    char16_t difference = field.size() == digest.size() ? 0 : 1;
    const qsizetype length = std::max(field.size(), digest.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t a = i < field.size() ? field[i].unicode() : 0;
        const char16_t b = i < digest.size() ? digest[i].unicode() : 0;
        difference |= a ^ b;
    }
    return difference == 0;
}

// "yyyymmddhh" of the hour, followed by the password.
QString DigestInput(const QDateTime &hour, const QString &password)
{
    const QDate date = hour.date();
    return QString::asprintf("%04d%02d%02d%02d", date.year(), date.month(), date.day(), hour.time().hour()) + password;
}
}

bool cRemoteConfig::ExistConfig(const QString &text)
{
    const qsizetype start = text.indexOf(StartMarkerText);
    return start >= 0 && text.indexOf(EndMarkerText + CrLf, start) >= 0;
}

RemoteConfigPacket cRemoteConfig::DecodeConfig(const QString &text)
{
    RemoteConfigPacket packet;
    if (!ExistConfig(text)) {
        m_log.Log(QStringLiteral("Error: no configuration found"));
        return packet;
    }
    m_log.Log(QStringLiteral("Remote configuration packet found"));
    DecodePacket(text, packet);
    if (packet.Malformed) {
        m_log.Log(QStringLiteral("Error: Malformed remote configuration packet"));
        return packet;
    }

    packet.PasswordOK = CheckPassword(packet.Password);
    if (!packet.PasswordOK) {
        m_log.Log(QStringLiteral("Error: password check failed"));
        return packet;
    }
    m_log.Log(QStringLiteral("Password check OK"));

    if (packet.Commands.isEmpty())
        m_log.Log(QStringLiteral("No commands in packet"));
    // An unknown name does not reject the packet: the command stays in the list with Valid false,
    // and the others can still be carried out.
    for (qsizetype i = 0; i < packet.Commands.size(); ++i) {
        RemoteConfigCommand &command = packet.Commands[i];
        command.Valid = IsValidCommand(command.Name);
        if (!command.Valid)
            m_log.Log(QStringLiteral("Error: command(") + QString::number(i) + QStringLiteral(" not valid."));
    }
    m_log.Log(QStringLiteral("Remote Configuration packet successfully decoded"));
    return packet;
}

void cRemoteConfig::DecodePacket(const QString &text, RemoteConfigPacket &packet)
{
    const qsizetype start = text.indexOf(StartMarkerText);
    packet.StartMarker = text.mid(start, MarkerLength);
    const qsizetype end = text.indexOf(EndMarkerText, start);
    const qsizetype p = start + MarkerLength;
    // With the start marker at 0, the end marker may not begin before 42, which leaves room for
    // the 32 digits. A shorter packet keeps an empty Password and is turned down by the password
    // check instead of being marked malformed.
    if (end < p + DigestLength) {
        m_log.Log(QStringLiteral("Error: Wrong size of remote configuration packet"));
        return;
    }

    // The field runs to the next "$", escaped or not.
    const qsizetype fieldEnd = text.indexOf(u'$', p);
    if (fieldEnd > p)
        packet.Password = text.mid(p, fieldEnd - p);
    else
        m_log.Log(QStringLiteral("Error: Finding password"));

    auto malformed = [&](const QString &line) {
        m_log.Log(line);
        packet.Malformed = true;
        packet.Commands.clear();
    };
    // pos stands on the "$" that ends the digest and also opens the first command. In
    // "$XYWGHJIP$", 32 digits and "$SETDEFISP#Name$PIJHGWYX$", a is 42, h 52 and b 57, so the name
    // is the 9 characters from 43 and the parameter is "Name". The next round starts at 57, where
    // a equals end, and the loop stops.
    qsizetype pos = p + packet.Password.size();
    for (;;) {
        const qsizetype a = FindUnescaped(text, u'$', pos);
        const qsizetype b = a < 0 ? -1 : FindUnescaped(text, u'$', a + 1);
        if (b < 0) {
            malformed(QStringLiteral("Error: End of command $ missing"));
            break;
        }
        const qsizetype h = FindUnescaped(text, u'#', a + 1);
        const bool hasParams = h >= 0 && h < b;
        const qsizetype nameEnd = hasParams ? h : b;
        if (nameEnd > end) {
            // The end marker's own "$" begins no command; any other command running past the
            // end marker means that marker was escaped.
            if (a != end)
                malformed(QStringLiteral("Error: Error in command"));
            break;
        }
        if (packet.Commands.size() == RemoteConfigPacket::MaxCommands) {
            malformed(QStringLiteral("Error: More than 255 commands in packet"));
            break;
        }
        RemoteConfigCommand command;
        command.Name = text.mid(a + 1, nameEnd - a - 1);
        pos = b;
        if (hasParams && !SplitParams(QStringView(text).mid(h + 1, b - h - 1), command)) {
            malformed(QStringLiteral("Error: More than 6 parameters in command(") + QString::number(packet.Commands.size()));
            break;
        }
        packet.Commands.append(command);
    }

    const qsizetype lineEnd = text.indexOf(CrLf, end);
    packet.EndMarker = lineEnd < 0 ? text.mid(end) : text.mid(end, lineEnd - end);
    packet.Body = lineEnd < 0 ? QString() : text.mid(lineEnd + CrLf.size());
}

bool cRemoteConfig::SplitParams(QStringView paramText, RemoteConfigCommand &command)
{
    // "A&&B" gives three parameters with the second one empty, and a "#" with nothing after it
    // gives one empty parameter; a command without "#" has none.
    qsizetype from = 0;
    for (;;) {
        if (command.ParamCount == RemoteConfigCommand::MaxParams)
            return false;
        const qsizetype separator = FindUnescaped(paramText, u'&', from);
        const QStringView piece = separator < 0 ? paramText.mid(from) : paramText.mid(from, separator - from);
        // Unescaping comes after the split; done earlier it would turn an escaped "&" into a
        // separator.
        command.Params[command.ParamCount++] = UnescapeParam(piece.toString());
        if (separator < 0)
            return true;
        from = separator + 1;
    }
}

qsizetype cRemoteConfig::FindUnescaped(QStringView text, QChar delimiter, qsizetype start)
{
    for (qsizetype r = text.indexOf(delimiter, std::max<qsizetype>(start, 0)); r >= 0; r = text.indexOf(delimiter, r + 1)) {
        // One backslash before the delimiter escapes it; two are an escaped backslash and leave
        // the delimiter in force. The count may reach back before start.
        qsizetype escapes = 0;
        while (r - escapes > 0 && text[r - escapes - 1] == u'\\')
            ++escapes;
        if (escapes % 2 == 0)
            return r;
    }
    return -1;
}

QString cRemoteConfig::UnescapeParam(const QString &text)
{
    QString result = text;
    for (const char *escaped : {"\\$", "\\#", "\\&", "\\\\"})
        result.replace(QLatin1String(escaped), QString(QLatin1Char(escaped[1])));
    return result;
}

bool cRemoteConfig::IsValidCommand(const QString &name)
{
    return CommandNames.contains(name);
}

bool cRemoteConfig::CheckPassword(const QString &field)
{
    // An empty password is refused before a digest is computed, otherwise the hour alone would be
    // enough to match.
    if (m_password.isEmpty()) {
        m_log.Log(QStringLiteral("Error: No password set"));
        return false;
    }
    if (!m_utcDate.isValid() || !m_utcTime.isValid()) {
        m_log.Log(QStringLiteral("Error: Transceiver time not known"));
        return false;
    }
    const QDateTime hour(m_utcDate, QTime(m_utcTime.hour(), 0), Qt::UTC);
    const auto current = MD5Driver::MD5Hex(DigestInput(hour, m_password));
    // The hour is subtracted from the full date and time, so at 00:20 the second digest uses hour
    // 23 of the day before.
    const auto previous = MD5Driver::MD5Hex(DigestInput(hour.addSecs(-3600), m_password));
    if (!current || !previous)
        return false;
    // Both are compared whatever the first gives.
    const bool matchesCurrent = SameInConstantTime(field, *current);
    const bool matchesPrevious = SameInConstantTime(field, *previous);
    return matchesCurrent || matchesPrevious;
}
