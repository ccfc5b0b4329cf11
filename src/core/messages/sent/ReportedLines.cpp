#include "ReportedLines.h"

#include "OutboxIndex.h"
#include "OutboxStatus.h"

#include "text/Conversions.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace
{
ReportedLines::Match OneOf(QList<int> lines)
{
    if (lines.size() == 1)
        return {lines.first(), {}};
    if (lines.isEmpty())
        return {};
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return {std::nullopt, lines};
}

bool Allowed(const QList<int> *within, int line)
{
    return !within || within->contains(line);
}
}

const QList<ReportedLines::Sent> &ReportedLines::SentLines()
{
    if (m_sent)
        return *m_sent;
    m_sent.emplace();
    // Nothing noted: no "tx" is under way.
    if (m_notes.IsEmpty())
        return *m_sent;
    for (const int line : m_index.UpdatableWithRefNo(OutboxStatus::None)) {
        const QString unitName = m_notes.UnitNameOf(m_index.Line(line).FileName());
        if (m_notes.StageOf(unitName) != TransmitNotes::Stage::NotWritten)
            m_sent->append({line, unitName, m_timeline.WrittenAt(unitName)});
    }
    return *m_sent;
}

// A report's LES narrows the lines only when it is a number.
bool ReportedLines::OnLes(int line, const QString &les) const
{
    const bool number = !les.isEmpty() && std::all_of(les.cbegin(), les.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return !number || Conversions::LeadingNumber(les) == Conversions::LeadingNumber(m_index.Line(line).Les().toString());
}

bool ReportedLines::Waiting(int line) const
{
    const StoredOutboxLine &fields = m_index.Line(line);
    return fields.Status() == OutboxStatus::Initiated && fields.RefNo() == OutboxStatus::None;
}

bool ReportedLines::Released(int line) const
{
    const StoredOutboxLine &fields = m_index.Line(line);
    return fields.Status() == OutboxStatus::PcCleared && fields.RefNo() == OutboxStatus::None
        && m_timeline.IsReleased(fields.FileName().toString());
}

QList<const ReportedLines::Sent *> ReportedLines::TakeCandidates(const QString &les, const QList<int> *within)
{
    QList<const Sent *> candidates;
    for (const Sent &sent : SentLines())
        if (Waiting(sent.line) && OnLes(sent.line, les) && Allowed(within, sent.line))
            candidates.append(&sent);
    return candidates;
}

ReportedLines::Match ReportedLines::OfTakenReport(const QString &les, const QString &record)
{
    return TakenReport(les, record, nullptr);
}

ReportedLines::Match ReportedLines::OfTakenReportAmong(const QString &les, const QString &record, const QList<int> &lines)
{
    return TakenReport(les, record, &lines);
}

ReportedLines::Match ReportedLines::TakenReport(const QString &les, const QString &record, const QList<int> *within)
{
    // A record that holds the name of a "tx" that went out is about that message alone, also
    // one let go without its report of a take.
    QSet<QString> transmits;
    static const QRegularExpression word(QStringLiteral("[\\w.]+"));
    for (const QRegularExpressionMatch &match : word.globalMatch(record))
        if (const QString name = match.captured().toLower(); m_notes.StageOf(name) != TransmitNotes::Stage::NotWritten)
            transmits.insert(name);
    if (!transmits.isEmpty()) {
        QList<int> named;
        for (const Sent &sent : SentLines())
            if (transmits.contains(sent.unitName) && (Waiting(sent.line) || Released(sent.line)) && OnLes(sent.line, les)
                && Allowed(within, sent.line))
                named.append(sent.line);
        return OneOf(named);
    }
    const QList<const Sent *> candidates = TakeCandidates(les, within);
    if (candidates.isEmpty())
        return {};
    if (candidates.size() == 1 || m_timeline.InOrder(candidates.first()->unitName))
        return {candidates.first()->line, {}};
    QList<int> lines;
    for (const Sent *sent : candidates)
        lines.append(sent->line);
    return OneOf(lines);
}

ReportedLines::Match ReportedLines::OfUnitFile(const QString &les, const QString &unitFile)
{
    return FileReport(les, unitFile, nullptr);
}

ReportedLines::Match ReportedLines::OfUnitFileAmong(const QString &les, const QString &unitFile, const QList<int> &lines)
{
    return FileReport(les, unitFile, &lines);
}

ReportedLines::Match ReportedLines::FileReport(const QString &les, const QString &unitFile, const QList<int> *within)
{
    std::optional<int> holder;
    for (const int line : m_index.UpdatableWithRefNo(unitFile))
        if (m_index.Line(line).Status() == OutboxStatus::Sending && OnLes(line, les) && Allowed(within, line))
            holder = line;
    // A line whose report of a take may be lost: the unit took it, or may have.
    QList<const Sent *> contenders;
    for (const Sent &sent : SentLines())
        if (((Waiting(sent.line) && !m_timeline.Followed(sent.unitName)) || Released(sent.line)) && OnLes(sent.line, les)
            && Allowed(within, sent.line))
            contenders.append(&sent);
    QList<int> lines;
    if (!holder) {
        for (const Sent *sent : std::as_const(contenders))
            lines.append(sent->line);
        return OneOf(lines);
    }
    // The unit gives a name again only after a restart: a line taken since a restart that may
    // have come after the holder got its name could hold it as well.
    const ReportTimeline::Moment named = m_timeline.NamedAt(m_index.Line(*holder).FileName().toString());
    for (const Sent *sent : std::as_const(contenders))
        if (m_timeline.RestartPossibleBetween(named, sent->written))
            lines.append(sent->line);
    if (lines.isEmpty())
        return {holder, {}};
    lines.append(*holder);
    return OneOf(lines);
}

QList<int> ReportedLines::EarlierRunLines()
{
    QList<int> lines;
    for (const Sent &sent : SentLines())
        if (sent.written == ReportTimeline::BeforeThisRun && Waiting(sent.line))
            lines.append(sent.line);
    return lines;
}

QList<int> ReportedLines::OtherHolders(int line, const QString &unitFile)
{
    QList<int> holders;
    for (const int holder : m_index.UpdatableWithRefNo(unitFile))
        if (holder != line && m_index.Line(holder).Status() == OutboxStatus::Sending)
            holders.append(holder);
    return holders;
}

QList<int> ReportedLines::UnderWay()
{
    QList<int> lines;
    for (const Sent &sent : SentLines())
        if (Waiting(sent.line))
            lines.append(sent.line);
    return lines;
}

QList<int> ReportedLines::LinesOf(const QStringList &files)
{
    QList<int> lines;
    const qsizetype count = m_index.Lines().size();
    for (int line = 0; line < count; ++line)
        if (m_index.Line(line).Updatable() && files.contains(m_index.Line(line).FileName()))
            lines.append(line);
    return lines;
}

ReportTimeline::Moment ReportedLines::WrittenAt(int line)
{
    return m_timeline.WrittenAt(m_notes.UnitNameOf(m_index.Line(line).FileName()));
}
