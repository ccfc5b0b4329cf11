#include "EarlierRunLines.h"

#include <algorithm>

void EarlierRunLines::Add(const QString &key, Line line)
{
    if (line.lost)
        line.lostUntil = m_answers;
    m_lines.insert(key, std::move(line));
}

EarlierRunLines::Line *EarlierRunLines::Find(const QString &key)
{
    const auto found = m_lines.find(key);
    return found == m_lines.end() ? nullptr : &*found;
}

const EarlierRunLines::Line *EarlierRunLines::Find(const QString &key) const
{
    const auto found = m_lines.constFind(key);
    return found == m_lines.cend() ? nullptr : &*found;
}

bool EarlierRunLines::MayMean(const Line &line, const UnitReport &report, qsizetype answer, qint32 at) const
{
    // The unit reports a take before anything else on the message, and a name given again
    // ends what was printed of its older holder only from there on.
    if (report.kind != UnitReport::Kind::Taken && line.takeReportAt > at)
        return false;
    const bool closed = line.closed && (line.closedBy < 0 || at > line.closedBy);
    // A delivery report may come long after the restart that ended its line.
    if (!report.IsDelivery() && (closed || (line.lost && answer > line.lostUntil)))
        return false;
    const bool sameNumber = report.number < 0 || line.number < 0 || line.number == report.number;
    switch (report.kind) {
    case UnitReport::Kind::Taken:
        // Printed in the first answer after the take, or never.
        return line.number < 0 && (line.lost || !line.earlierRun || answer == 0);
    case UnitReport::Kind::Failed:
    case UnitReport::Kind::Sent:
        return !line.outcome && sameNumber;
    case UnitReport::Kind::DeliveryFailed:
    case UnitReport::Kind::Delivered:
        return !line.failed && sameNumber && (!report.les || *report.les == line.les)
            && (line.reference.isEmpty() || line.reference == report.reference);
    }
    return false;
}

qsizetype EarlierRunLines::NamedAfter(const UnitReport &report, qint32 at) const
{
    // A line whose "tx" went out before that of the line named by the report's number, printed
    // before the report, was taken before it: under another number of the same count, or lost in
    // a restart between, with its outcome printed by the answer that named the later line, which
    // was read. A delivery report may still follow such an outcome.
    qsizetype namedAfter = -1;
    if (report.IsOutcome() && report.number >= 0)
        for (const Line &line : m_lines)
            if (!line.closed && !line.lost && line.number == report.number && line.order >= 0 && line.takeReportAt < at)
                namedAfter = std::max(namedAfter, line.order);
    return namedAfter;
}

bool EarlierRunLines::MayMeanAny(const UnitReport &report, qsizetype answer, qint32 at) const
{
    const qsizetype namedAfter = NamedAfter(report, at);
    return std::any_of(m_lines.cbegin(), m_lines.cend(), [&](const Line &line) {
        return MayMean(line, report, answer, at) && !(line.number < 0 && line.order >= 0 && line.order < namedAfter);
    });
}

QStringList EarlierRunLines::Candidates(const UnitReport &report, qsizetype answer, qint32 at) const
{
    QStringList keys;
    // A delivery report goes to the line its reference number was placed on, as in the sent items.
    if (report.IsDelivery() && !report.reference.isEmpty()) {
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
            if (it->reference == report.reference && !it->failed && (!report.les || *report.les == it->les))
                keys.append(it.key());
        if (!keys.isEmpty()) {
            std::sort(keys.begin(), keys.end());
            return keys;
        }
    }
    const qsizetype namedAfter = NamedAfter(report, at);
    for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
        if (MayMean(*it, report, answer, at) && !(it->number < 0 && it->order >= 0 && it->order < namedAfter))
            keys.append(it.key());
    std::sort(keys.begin(), keys.end());
    return keys;
}

QStringList EarlierRunLines::Placed(const QString &key, const UnitReport &report, qint32 at)
{
    QStringList lost;
    Line *line = Find(key);
    if (!line)
        return lost;
    if (report.number >= 0)
        line->number = report.number;
    line->reported = true;
    if (report.kind == UnitReport::Kind::Taken)
        line->takeReportAt = at;
    if (report.IsOutcome())
        line->outcome = true;
    if (report.kind == UnitReport::Kind::Failed || report.kind == UnitReport::Kind::DeliveryFailed)
        line->failed = true;
    if (!report.reference.isEmpty())
        line->reference = report.reference;
    // The unit gives a name again only after a restart: a line that held it before has no
    // more to report on its take or outcome.
    if (report.kind == UnitReport::Kind::Taken && report.number >= 0)
        for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
            if (it.key() != key && !it->closed && !it->lost && it->number == report.number && !it->outcome) {
                it->closed = true;
                it->closedBy = at;
                lost.append(it.key());
            }
    return lost;
}

void EarlierRunLines::LoseAll()
{
    for (Line &line : m_lines)
        if (!line.lost) {
            line.lost = true;
            line.lostUntil = m_answers;
        }
}

void EarlierRunLines::Close(const QString &key, qint32 at)
{
    if (Line *line = Find(key)) {
        line->closed = true;
        line->closedBy = at;
    }
}

QStringList EarlierRunLines::Open() const
{
    QStringList keys;
    for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
        if (!it->closed && !it->lost && !it->outcome)
            keys.append(it.key());
    return keys;
}
