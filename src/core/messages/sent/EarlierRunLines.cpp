#include "EarlierRunLines.h"

#include <algorithm>

void EarlierRunLines::Index(const QString &key, const Line &line)
{
    if (line.number >= 0)
        m_byNumber[line.number].insert(key);
    else
        m_unnamed.insert(key);
    if (!line.reference.isEmpty())
        m_byReference[line.reference].insert(key);
}

void EarlierRunLines::Unindex(const QString &key, const Line &line)
{
    const auto forget = [&key](auto &index, const auto &value) {
        if (const auto found = index.find(value); found != index.end()) {
            found->remove(key);
            if (found->isEmpty())
                index.erase(found);
        }
    };
    if (line.number >= 0)
        forget(m_byNumber, line.number);
    else
        m_unnamed.remove(key);
    if (!line.reference.isEmpty())
        forget(m_byReference, line.reference);
}

void EarlierRunLines::MarkLost(Line &line)
{
    if (!line.lost) {
        line.lost = true;
        line.lostUntil = m_answers;
    }
}

void EarlierRunLines::Add(const QString &key, Line line)
{
    if (line.lost)
        line.lostUntil = m_answers;
    if (const Line *known = Find(key))
        Unindex(key, *known);
    Index(key, line);
    m_lines.insert(key, std::move(line));
}

const EarlierRunLines::Line *EarlierRunLines::Find(const QString &key) const
{
    const auto found = m_lines.constFind(key);
    return found == m_lines.cend() ? nullptr : &*found;
}

void EarlierRunLines::SetFile(const QString &key, const QString &file)
{
    if (const auto found = m_lines.find(key); found != m_lines.end())
        found->file = file;
}

void EarlierRunLines::Lose(const QString &key)
{
    if (const auto found = m_lines.find(key); found != m_lines.end())
        MarkLost(*found);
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

template<typename Visit>
bool EarlierRunLines::ForEachMaybeMeant(const UnitReport &report, Visit visit) const
{
    const auto visitKeys = [this, &visit](const QSet<QString> &keys) {
        return std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) { return visit(key, *m_lines.constFind(key)); });
    };
    // A take report may be about a line with no number yet, another report about one with its
    // number or none; a report with no number about any.
    if (report.kind != UnitReport::Kind::Taken && report.number < 0) {
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
            if (!visit(it.key(), *it))
                return false;
        return true;
    }
    if (!visitKeys(m_unnamed))
        return false;
    if (report.kind != UnitReport::Kind::Taken)
        if (const auto found = m_byNumber.constFind(report.number); found != m_byNumber.cend())
            return visitKeys(*found);
    return true;
}

qsizetype EarlierRunLines::NamedAfter(const UnitReport &report, qint32 at) const
{
    // A line whose "tx" went out before that of the line named by the report's number, printed
    // before the report, was taken before it: under another number of the same count, or lost in
    // a restart between, with its outcome printed by the answer that named the later line, which
    // was read. A delivery report may still follow such an outcome.
    qsizetype namedAfter = -1;
    if (report.IsOutcome() && report.number >= 0)
        for (const QString &key : m_byNumber.value(report.number))
            if (const Line &line = *m_lines.constFind(key); !line.closed && !line.lost && line.order >= 0 && line.takeReportAt < at)
                namedAfter = std::max(namedAfter, line.order);
    return namedAfter;
}

bool EarlierRunLines::MayMeanAny(const UnitReport &report, qsizetype answer, qint32 at) const
{
    const qsizetype namedAfter = NamedAfter(report, at);
    return !ForEachMaybeMeant(report, [&](const QString &, const Line &line) {
        return !(MayMean(line, report, answer, at) && !(line.number < 0 && line.order >= 0 && line.order < namedAfter));
    });
}

QStringList EarlierRunLines::Candidates(const UnitReport &report, qsizetype answer, qint32 at) const
{
    QStringList keys;
    // A delivery report goes to the line its reference number was placed on, as in the sent items.
    if (report.IsDelivery() && !report.reference.isEmpty()) {
        for (const QString &key : m_byReference.value(report.reference))
            if (const Line &line = *m_lines.constFind(key); !line.failed && (!report.les || *report.les == line.les))
                keys.append(key);
        if (!keys.isEmpty())
            return keys;
    }
    const qsizetype namedAfter = NamedAfter(report, at);
    ForEachMaybeMeant(report, [&](const QString &key, const Line &line) {
        if (MayMean(line, report, answer, at) && !(line.number < 0 && line.order >= 0 && line.order < namedAfter))
            keys.append(key);
        return true;
    });
    return keys;
}

QStringList EarlierRunLines::Placed(const QString &key, const UnitReport &report, qint32 at)
{
    QStringList lost;
    const auto found = m_lines.find(key);
    if (found == m_lines.end())
        return lost;
    Line &line = *found;
    Unindex(key, line);
    if (report.number >= 0)
        line.number = report.number;
    line.reported = true;
    if (report.kind == UnitReport::Kind::Taken)
        line.takeReportAt = at;
    if (report.IsOutcome())
        line.outcome = true;
    if (report.kind == UnitReport::Kind::Failed || report.kind == UnitReport::Kind::DeliveryFailed)
        line.failed = true;
    if (!report.reference.isEmpty())
        line.reference = report.reference;
    Index(key, line);
    // The unit gives a name again only after a restart: a line that held it before has no
    // more to report on its take or outcome.
    if (report.kind == UnitReport::Kind::Taken && report.number >= 0)
        for (const QString &holder : m_byNumber.value(report.number))
            if (Line &other = m_lines[holder]; holder != key && !other.closed && !other.lost && !other.outcome) {
                other.closed = true;
                other.closedBy = at;
                lost.append(holder);
            }
    return lost;
}

void EarlierRunLines::LoseAll()
{
    for (Line &line : m_lines)
        MarkLost(line);
}

void EarlierRunLines::Close(const QString &key, qint32 at)
{
    if (const auto found = m_lines.find(key); found != m_lines.end()) {
        found->closed = true;
        found->closedBy = at;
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
