/*
 * Holds the waiting command lines as one string and, beside it, the spans where secret lines
 * stand. Text is added at either end, and lines leave from the front or wherever a match picks
 * them. Every change before a span must move the span too, or DisplayText would mask the wrong
 * characters. Listeners are called only after text and spans agree again.
 */
#include "CommandQueue.h"

#include "session/CSession.h"

namespace
{
const QString LineEnd = QStringLiteral("\r\n");

bool ContainsAny(const QString &command, std::initializer_list<const char *> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char *text) { return command.contains(QLatin1String(text), Qt::CaseInsensitive); });
}
}

CommandQueue::CommandQueue(const CSession &session) : m_session(session) {}

bool CommandQueue::CanSendCommand(const QString &command) const
{
    if (!m_closing)
        return true;
    // While closing, each group of commands needs its own fetch: "delete IN.004" passes only while
    // messages are processed, not during an EGC fetch alone.
    return (m_session.ProcessingEgcs() && ContainsAny(command, {"ty EGC.", "st -e", "delete EGC."}))
        || (m_session.ProcessingMsgs() && ContainsAny(command, {"ty IN.", "st -r", "delete IN."}));
}

bool CommandQueue::SendCommand(const QString &command, bool allowDuplicate, bool urgent)
{
    if (!CanSendCommand(command))
        return false;
    // The text also counts as queued inside a longer line: "st" is refused while "st -e" waits.
    if (!allowDuplicate && m_queue.contains(command))
        return false;
    if (urgent) {
        // For "st" this puts six characters in front, so a secret at 10 moves to 16. Of two urgent
        // commands queued in turn, the later one goes out first.
        const QString lines = LineEnd + command + LineEnd;
        m_queue.prepend(lines);
        for (Span &secret : m_secrets)
            secret.start += lines.size();
    } else {
        if (command.isEmpty())
            return false;
        m_queue += command + LineEnd;
    }
    if (m_queued)
        m_queued(command);
    return true;
}

bool CommandQueue::IsCommandQueued(const QString &text) const
{
    return !m_queue.isEmpty() && m_queue.contains(text, Qt::CaseInsensitive);
}

void CommandQueue::AppendLine(const QString &line, bool secret)
{
    if (secret) {
        // The span must be noted before the text is appended, because the queue's present size is
        // its start. "abc" with CR LF added at 20 gives start 20 and length 3, so masking leaves
        // the line break alone.
        qsizetype length = line.size();
        while (length > 0 && (line[length - 1] == u'\n' || line[length - 1] == u'\r'))
            --length;
        m_secrets.append({m_queue.size(), length});
    }
    m_queue += line;
    if (m_queued)
        m_queued(secret ? QString() : line);
}

void CommandQueue::PrependLine(const QString &line)
{
    m_queue.prepend(line);
    for (Span &secret : m_secrets)
        secret.start += line.size();
    if (m_queued)
        m_queued(line);
}

namespace
{
// A waiting line as the command it carries.
QString WithoutLineEnd(QStringView line)
{
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line.toString();
}
}

bool CommandQueue::HoldsLine(const std::function<bool(const QString &line)> &match) const
{
    // Only lines that already have their LF are offered to match; an unfinished tail is passed
    // over.
    for (qsizetype start = 0, lf = 0; (lf = m_queue.indexOf(u'\n', start)) >= 0; start = lf + 1)
        if (match(WithoutLineEnd(QStringView(m_queue).mid(start, lf + 1 - start))))
            return true;
    return false;
}

int CommandQueue::RemoveLines(const std::function<bool(const QString &line)> &match)
{
    QString kept;
    QList<Span> keptSecrets;
    int removed = 0;
    for (qsizetype start = 0; start < m_queue.size();) {
        const qsizetype lf = m_queue.indexOf(u'\n', start);
        const qsizetype end = lf < 0 ? m_queue.size() : lf + 1;
        const QStringView line = QStringView(m_queue).mid(start, end - start);
        // A tail without LF is kept unasked. If a first line of 6 characters goes, a secret at 6
        // in the next line lands at 0 + 6 - 6 = 0 in the new text.
        if (lf >= 0 && match(WithoutLineEnd(line))) {
            ++removed;
        } else {
            // A password in a kept line stays masked where the line now stands.
            for (const Span &secret : m_secrets)
                if (secret.start >= start && secret.start < end)
                    keptSecrets.append({kept.size() + secret.start - start, secret.length});
            kept += line;
        }
        start = end;
    }
    m_queue = kept;
    m_secrets = keptSecrets;
    if (removed > 0 && m_linesLeft)
        m_linesLeft();
    return removed;
}

QString CommandQueue::TakeLine()
{
    const qsizetype end = m_queue.indexOf(u'\n');
    if (end < 0)
        return {};
    const QString line = m_queue.left(end + 1);
    m_queue.remove(0, end + 1);
    // After a line of 5 characters is taken, a secret at 5 moves to 0 and stays, while one at 0
    // becomes -5. The negative start marks it as gone with its line, so the shift must come before
    // the clean-up.
    for (Span &secret : m_secrets)
        secret.start -= line.size();
    m_secrets.removeIf([](const Span &secret) { return secret.start < 0; });
    if (m_linesLeft)
        m_linesLeft();
    return line;
}

QString CommandQueue::DisplayText() const
{
    QString text = m_queue;
    // As many asterisks go in as characters come out, so the starts of the other spans still fit.
    for (const Span &secret : m_secrets)
        text.replace(secret.start, secret.length, QString(secret.length, u'*'));
    return text;
}
