/*
 * Keeps one reply per command text, compared after simplified() has trimmed and collapsed its
 * blanks.
 */
#include "ScriptedReplies.h"

void ScriptedReplies::Set(const QByteArray &command, const QList<QByteArray> &lines)
{
    const QByteArray key = command.simplified();
    m_replies.removeIf([&](const Entry &e) { return e.command == key; });
    m_replies.append({key, lines});
}

std::optional<QList<QByteArray>> ScriptedReplies::Find(const QByteArray &line) const
{
    const QByteArray command = line.simplified();
    // The entry set first wins: with "se" set before "se -m", the line "se -m 1" gets the reply of
    // "se".
    for (const Entry &e : m_replies) {
        if (command == e.command || command.startsWith(e.command + ' '))
            return e.lines;
    }
    return std::nullopt;
}
