#pragma once

#include "session/ICommandSender.h"

#include <QList>
#include <QString>

#include <functional>

class CSession;

// The one queue of command lines for the transceiver, oldest first, each line ending in
// LF (normally CR LF). The poll loop is its only consumer and takes one line at a time.
// While the program closes, only the commands of a running message or EGC fetch are taken,
// so the fetch can finish and nothing else reaches the transceiver.
class CommandQueue final : public ICommandSender
{
public:
    explicit CommandQueue(const CSession &session);

    // The user has confirmed closing: from now on only the commands of a running fetch go out.
    void SetClosing(bool closing) { m_closing = closing; }
    // Told after each command that was queued, with the command's text (none for a secret line).
    void SetQueuedListener(std::function<void(const QString &command)> listener) { m_queued = std::move(listener); }
    // Told after lines left the queue, taken or removed.
    void SetLinesLeftListener(std::function<void()> listener) { m_linesLeft = std::move(listener); }

    bool CanSendCommand(const QString &command) const;
    // Refused while closing (see above), when empty and not urgent, and without
    // allowDuplicate when the text already occurs anywhere in the queue (exact case).
    // An urgent command goes first, after an empty line that clears the transceiver's
    // command line.
    bool SendCommand(const QString &command, bool allowDuplicate, bool urgent) override;
    // Whether the text occurs anywhere in the queue, letter case ignored.
    bool IsCommandQueued(const QString &text) const;
    // Appends text that ends in its own line break, without the checks of SendCommand: a line
    // typed in the terminal, or a transmit command (ended by LF alone, behind the upload of its
    // file). A secret line (a password) is masked wherever the queue is shown.
    void AppendLine(const QString &line, bool secret = false);
    // Puts text that ends in its own line break before everything that waits, without the
    // checks of SendCommand: the answer to a question the transceiver is waiting on.
    void PrependLine(const QString &line);
    // Takes out every waiting line (without its line ending) that match accepts; gives how
    // many went.
    int RemoveLines(const std::function<bool(const QString &line)> &match);
    // Whether a waiting line (without its line ending) is one that match accepts.
    bool HoldsLine(const std::function<bool(const QString &line)> &match) const;

    // Everything up to and including the first LF; empty while no complete line waits.
    QString TakeLine();
    const QString &Text() const { return m_queue; }
    // The queue as the debug display shows it: each character of a secret line as "*".
    QString DisplayText() const;

private:
    const CSession &m_session;
    bool m_closing = false;
    std::function<void(const QString &command)> m_queued;
    std::function<void()> m_linesLeft;
    QString m_queue;
    // Where the secret lines stand in the queue, line breaks left out; they move as lines are
    // put in front or taken.
    struct Span
    {
        qsizetype start;
        qsizetype length;
    };
    QList<Span> m_secrets;
};
