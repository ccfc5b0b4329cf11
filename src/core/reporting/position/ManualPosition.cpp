/*
 * Ties the operator's position request to the replies that answer it, and sends a typed position.
 * Request sets m_requested, and only while that flag stands does a reply take down the wait window
 * and emit ShowPosition. Send works without the flag: it validates, checks the link, then sends
 * the position followed by a query.
 */
#include "ManualPosition.h"

#include "engine/WaitWindows.h"
#include "session/CSession.h"
#include "session/ICommandSender.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"

namespace
{
enum TextId
{
    NotSentWithoutLink = 3190
};

const QString Query = QStringLiteral("se -p");
}

ManualPosition::ManualPosition(cErrorQueue &messages, const Localisation &texts, const CSession &session,
                               ICommandSender &commands, WaitWindows &waits, QObject *parent)
    : QObject(parent), m_messages(messages), m_texts(texts), m_session(session), m_commands(commands), m_waits(waits)
{
}

void ManualPosition::Request()
{
    m_requested = true;
    m_waits.ShowWaitForm();
    // Asked again, or after the minute's position poll, before the query went out: one answer serves.
    m_commands.SendCommand(Query, false, false);
}

void ManualPosition::HandlePositionReply()
{
    // The flag is not cleared here, so later replies keep refreshing the window until Close.
    if (!m_requested)
        return;
    m_waits.UnloadWaitForm();
    emit ShowPosition();
}

ManualPosition::Outcome ManualPosition::Send(const PositionEntry::Fields &fields,
                                             std::optional<PositionEntry::Problem> &problem)
{
    // Assigned on every call, so a problem left from an earlier attempt is cleared once the fields
    // are valid.
    problem = PositionEntry::Validate(fields, m_texts);
    if (problem)
        return Outcome::Invalid;
    if (!m_session.MesConnected()) {
        m_messages.PostMessageBox(m_texts.LoadResString(NotSentWithoutLink), AppName);
        return Outcome::NotConnected;
    }
    m_commands.SendCommand(PositionEntry::Command(fields), true, false);
    // Must follow the position line, so that the answer can show the position just sent.
    m_commands.SendCommand(Query, true, false);
    return Outcome::Sent;
}

ManualPosition::FixTime ManualPosition::SplitFixTime(const QString &fixTime)
{
    FixTime parts;
    QString time = fixTime;
    const qsizetype blank = fixTime.indexOf(QLatin1Char(' '));
    // A blank at the very end has no zone after it, so the zone stays empty and the text is not
    // cut.
    if (blank >= 0 && blank < fixTime.size() - 1) {
        parts.zone = fixTime.mid(blank + 1);
        time = fixTime.left(blank);
    }
    const QStringList pieces = time.split(QLatin1Char(':'));
    // Seconds are dropped as a third piece; a text without a colon leaves the time empty.
    if (pieces.size() >= 2)
        parts.time = pieces[0] + QLatin1Char(':') + pieces[1];
    return parts;
}
