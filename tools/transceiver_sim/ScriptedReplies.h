#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Replies set by a test in place of the unit's own. A command matches a scripted text
// when it is that text, or begins with it and a blank ("tx" matches every transmit line).
class ScriptedReplies
{
public:
    void Set(const QByteArray &command, const QList<QByteArray> &lines);
    std::optional<QList<QByteArray>> Find(const QByteArray &line) const;
    void Clear() { m_replies.clear(); }

private:
    struct Entry
    {
        QByteArray command;
        QList<QByteArray> lines;
    };
    QList<Entry> m_replies;
};
