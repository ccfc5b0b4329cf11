/*
 * Holds back whole transmissions and passes them to the command queue one by one. Add groups lines
 * under the upload command that opened them, and Feed moves the oldest group on when the queue's
 * text holds none of the lines in m_fed. Feed runs after each new upload and from the queue's
 * listener. Searches and removals cover both the waiting groups and the queue, since a line may be
 * in either.
 */
#include "TransmissionFeed.h"

#include "CommandQueue.h"

#include <algorithm>

namespace
{
const QString UploadCommand = QStringLiteral("tr ");
const QString LineEnd = QStringLiteral("\r\n");

// A waiting line as the command it carries.
QString WithoutLineEnd(const QString &line)
{
    // CR LF goes first, then a lone LF, so lines from SendCommand and from AppendLine compare
    // alike.
    return QString(line).remove(LineEnd).remove(u'\n');
}
}

TransmissionFeed::TransmissionFeed(CommandQueue &queue) : m_queue(queue)
{
    // The listener captures this object, so the feed has to live as long as the queue may call it.
    m_queue.SetLinesLeftListener([this] { Feed(); });
}

bool TransmissionFeed::SendCommand(const QString &command, bool allowDuplicate, bool urgent)
{
    if (urgent)
        return m_queue.SendCommand(command, allowDuplicate, urgent);
    if (command.isEmpty() || !m_queue.CanSendCommand(command) || (!allowDuplicate && Contains(command)))
        return false;
    Add(command + LineEnd);
    return true;
}

void TransmissionFeed::AppendLine(const QString &line)
{
    Add(line);
}

void TransmissionFeed::Add(const QString &line)
{
    if (line.startsWith(UploadCommand)) {
        m_waiting.append(QStringList{line});
        Feed();
    } else if (!m_waiting.isEmpty()) {
        m_waiting.last().append(line);
    } else {
        // With nothing waiting, the line belongs to the transmission already fed; noting it in
        // m_fed makes the next one wait for it too.
        m_fed.append(line);
        m_queue.AppendLine(line);
    }
}

void TransmissionFeed::Feed()
{
    const QString &queued = m_queue.Text();
    const bool fedOneWaits = std::any_of(m_fed.cbegin(), m_fed.cend(), [&queued](const QString &line) { return queued.contains(line); });
    if (fedOneWaits || m_waiting.isEmpty())
        return;
    m_fed = m_waiting.takeFirst();
    for (const QString &line : m_fed)
        m_queue.AppendLine(line);
}

int TransmissionFeed::RemoveLines(const std::function<bool(const QString &line)> &match)
{
    int removed = 0;
    for (QStringList &lines : m_waiting)
        removed += int(lines.removeIf([&match](const QString &line) { return match(WithoutLineEnd(line)); }));
    // An emptied group would still count in Waiting and would use up a turn of Feed without
    // queuing a line.
    m_waiting.removeIf([](const QStringList &lines) { return lines.isEmpty(); });
    // The queue comes last, so a Feed set off by this removal finds the waiting groups already
    // filtered.
    return removed + m_queue.RemoveLines(match);
}

bool TransmissionFeed::Holds(const std::function<bool(const QString &line)> &match) const
{
    const auto matches = [&match](const QString &line) { return match(WithoutLineEnd(line)); };
    return m_queue.HoldsLine(match)
        || std::any_of(m_waiting.cbegin(), m_waiting.cend(),
                       [&matches](const QStringList &lines) { return std::any_of(lines.cbegin(), lines.cend(), matches); });
}

bool TransmissionFeed::Contains(const QString &command) const
{
    return m_queue.Text().contains(command)
        || std::any_of(m_waiting.cbegin(), m_waiting.cend(), [&command](const QStringList &lines) {
               return std::any_of(lines.cbegin(), lines.cend(), [&command](const QString &line) { return line.contains(command); });
           });
}
