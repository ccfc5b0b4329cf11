/*
 * Narrows a report of the unit down to the sent-items lines it can mean: one certain line, none,
 * or a list of possible ones. Lines whose "tx" went out are gathered once, on first need, from the
 * index and the transmit notes; each later question checks their present status in the index
 * again. Reports of a take are matched by a "tx" name in the record or else by order, reports
 * naming a unit file by the line holding that file and the lines that may have got the same name
 * after a restart. The cached lists hold line numbers, so they stand only as long as the index
 * keeps its numbering.
 */
#include "ReportedLines.h"

#include "OutboxIndex.h"
#include "OutboxStatus.h"

#include "text/Conversions.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace
{
// A single line counts as certain only when more is false; with more set, further lines matched
// that are not in the list, so even one listed line stays a possibility.
ReportedLines::Match OneOf(QList<int> lines, bool more = false)
{
    if (lines.size() == 1 && !more)
        return {lines.first(), {}, false};
    if (lines.isEmpty())
        return {};
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return {std::nullopt, lines, more};
}

// A report's LES narrows the lines only when it is a number.
std::optional<qint64> LesNumber(const QString &les)
{
    // Only ASCII digits pass: "123" narrows to LES 123, while "" or "12a" gives no number and so
    // leaves every line in question.
    const bool number = !les.isEmpty() && std::all_of(les.cbegin(), les.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return number ? std::optional<qint64>(Conversions::LeadingNumber(les)) : std::nullopt;
}
}

void ReportedLines::ReadSentLines()
{
    if (m_read)
        return;
    // Set before the early return below, so that empty notes also count as read and are not looked
    // at again.
    m_read = true;
    // Nothing noted: no "tx" is under way.
    if (m_notes.IsEmpty())
        return;
    for (const int line : m_index.UpdatableWithRefNo(OutboxStatus::None)) {
        const StoredOutboxLine &fields = m_index.Line(line);
        const QString unitName = m_notes.UnitNameOf(fields.FileName());
        if (m_notes.StageOf(unitName) == TransmitNotes::Stage::NotWritten)
            continue;
        m_byUnitName.insert(unitName, m_sent.size());
        m_byLine.insert(line, m_sent.size());
        m_sent.append({line, unitName, m_timeline.WrittenAt(unitName), Conversions::LeadingNumber(fields.Les().toString())});
    }
    // Holds positions in m_sent, not line numbers, in the order the index gave the lines;
    // TakenReport relies on that order when it takes the first candidate as the oldest.
    for (qsizetype i = 0; i < m_sent.size(); ++i)
        if (Waiting(m_sent.at(i).line))
            m_waiting.push_back(i);
}

// Null for a line that had a reference number or no noted "tx" when the lines were gathered. The
// pointer stays good because m_sent is filled only once.
const ReportedLines::Sent *ReportedLines::SentOf(int line)
{
    ReadSentLines();
    const auto found = m_byLine.constFind(line);
    return found == m_byLine.cend() ? nullptr : &m_sent.at(*found);
}

bool ReportedLines::OnLes(const Sent &sent, const QString &les) const
{
    const std::optional<qint64> number = LesNumber(les);
    return !number || *number == sent.les;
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

// A waiting line that is still followed has had no report of its take, and the unit makes that
// report first, so a report naming a file cannot be about it. Once the order of reports is lost,
// the same line contends.
bool ReportedLines::Contends(const Sent &sent) const
{
    return (Waiting(sent.line) && !m_timeline.Followed(sent.unitName)) || Released(sent.line);
}

// Filters sent in place from position from onwards and collects the matching lines in the same
// pass. Failing keep removes an entry for good; failing meant or the LES only leaves it out of
// this answer, as a later report may still mean it. With entries a, b, c, d, from 1 and b no
// longer kept, a, c, d remain.
QList<int> ReportedLines::Meant(std::vector<qsizetype> &sent, qsizetype from, const QString &les,
                                const std::function<bool(const Sent &)> &keep, const std::function<bool(const Sent &)> &meant,
                                bool &more)
{
    // A line that no longer qualifies never will again while this object lives: it goes.
    QList<int> lines;
    auto kept = sent.begin() + from;
    for (auto it = kept; it != sent.end(); ++it) {
        const Sent &s = m_sent.at(*it);
        if (!keep(s))
            continue;
        *kept++ = *it;
        // The loop goes on after more is set, because the entries still to come must be moved down
        // before the erase.
        if (more || !meant(s) || !OnLes(s, les))
            continue;
        if (lines.size() > MostLinesListed)
            more = true;
        else
            lines.append(s.line);
    }
    sent.erase(kept, sent.end());
    return lines;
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
    ReadSentLines();
    // A record that holds the name of a "tx" that went out is about that message alone, also
    // one let go without its report of a take.
    QList<int> named;
    bool namesTransmit = false;
    static const QRegularExpression word(QStringLiteral("[\\w.]+"));
    for (const QRegularExpressionMatch &match : word.globalMatch(record)) {
        const QString name = match.captured().toLower();
        if (m_notes.StageOf(name) == TransmitNotes::Stage::NotWritten)
            continue;
        namesTransmit = true;
        if (const auto found = m_byUnitName.constFind(name); found != m_byUnitName.cend()) {
            const Sent &sent = m_sent.at(*found);
            if ((Waiting(sent.line) || Released(sent.line)) && OnLes(sent, les) && (!within || within->contains(sent.line)))
                named.append(sent.line);
        }
    }
    // Ends here even when named is empty: a report about a known "tx" whose line no longer
    // qualifies must not fall through to the guess by order and land on another message.
    if (namesTransmit)
        return OneOf(named);

    QList<int> candidates;
    bool more = false;
    if (within) {
        for (const int line : *within)
            if (const Sent *sent = SentOf(line); sent && Waiting(line) && OnLes(*sent, les))
                candidates.append(line);
        std::sort(candidates.begin(), candidates.end());
    } else {
        candidates = Meant(
            m_waiting, 0, les, [this](const Sent &s) { return Waiting(s.line); }, [](const Sent &) { return true; }, more);
    }
    if (candidates.isEmpty())
        return {};
    if ((candidates.size() == 1 && !more) || m_timeline.InOrder(SentOf(candidates.first())->unitName))
        return {candidates.first(), {}, false};
    return OneOf(candidates, more);
}

ReportedLines::Match ReportedLines::OfUnitFile(const QString &les, const QString &unitFile)
{
    return FileReport(les, unitFile, nullptr);
}

ReportedLines::Match ReportedLines::OfUnitFileAmong(const QString &les, const QString &unitFile, const QList<int> &lines)
{
    return FileReport(les, unitFile, &lines);
}

// The holder is a line in "Sending" that already shows unitFile. It is certain only if no
// contender could have been given the same name after a restart; without a holder, every contender
// on that LES is possible.
ReportedLines::Match ReportedLines::FileReport(const QString &les, const QString &unitFile, const QList<int> *within)
{
    ReadSentLines();
    const std::optional<qint64> lesNumber = LesNumber(les);
    std::optional<int> holder;
    for (const int line : m_index.UpdatableWithRefNo(unitFile))
        if (m_index.Line(line).Status() == OutboxStatus::Sending && (!within || within->contains(line))
            && (!lesNumber || *lesNumber == Conversions::LeadingNumber(m_index.Line(line).Les().toString())))
            holder = line;
    // The unit gives a name again only after a restart: a line taken since a restart that may
    // have come after the holder got its name could hold it as well.
    const ReportTimeline::Moment named =
        holder ? m_timeline.NamedAt(m_index.Line(*holder).FileName().toString()) : ReportTimeline::BeforeThisRun;
    // If the holder got its name at moment 5 and a restart was possible at 7, a "tx" written at 9
    // competes and one written at 6 does not. A holder named in an earlier run competes with all
    // contenders.
    const auto competes = [&](const Sent &s) { return !holder || m_timeline.RestartPossibleBetween(named, s.written); };

    QList<int> lines;
    bool more = false;
    if (within) {
        for (const int line : *within)
            if (const Sent *sent = SentOf(line); sent && Contends(*sent) && OnLes(*sent, les) && competes(*sent))
                lines.append(line);
    } else {
        // Meant only removes entries, yet a line can begin to contend when it is released or no
        // longer followed. Both change the timeline's version, which is why the list is built anew
        // then.
        if (m_contendersOf != m_timeline.Version()) {
            m_contendersOf = m_timeline.Version();
            m_contenders.clear();
            for (qsizetype i = 0; i < m_sent.size(); ++i)
                if (Contends(m_sent.at(i)))
                    m_contenders.push_back(i);
            std::stable_sort(m_contenders.begin(), m_contenders.end(),
                             [this](qsizetype a, qsizetype b) { return m_sent.at(a).written < m_sent.at(b).written; });
        }
        // Only those whose "tx" went out after the first possible restart since the holder got
        // its name compete with it.
        qsizetype from = 0;
        // The list is sorted by moment of writing, so once one entry lies behind a possible
        // restart all later ones do too, and the part before it can be skipped. If none does, from
        // is the size of the list and nothing is collected.
        if (holder && named != ReportTimeline::BeforeThisRun) {
            const auto first = std::find_if(m_contenders.cbegin(), m_contenders.cend(),
                                            [&](qsizetype i) { return m_timeline.RestartPossibleBetween(named, m_sent.at(i).written); });
            from = first - m_contenders.cbegin();
        }
        lines = Meant(m_contenders, from, les, [this](const Sent &s) { return Contends(s); }, competes, more);
    }
    if (!holder)
        return OneOf(lines, more);
    if (lines.isEmpty())
        return {holder, {}, false};
    // The holder has a reference number and the contenders have none, so it is not in the list
    // yet; adding it makes at least two lines and the answer stays open.
    lines.append(*holder);
    return OneOf(lines, more);
}

// A line the timeline has no writing moment for counts as sent in an earlier run.
QList<int> ReportedLines::EarlierRunLines()
{
    ReadSentLines();
    QList<int> lines;
    for (const Sent &sent : std::as_const(m_sent))
        if (sent.written == ReportTimeline::BeforeThisRun && Waiting(sent.line))
            lines.append(sent.line);
    return lines;
}

// Other lines still in "Sending" under the same unit file, which can happen because the unit
// starts its names again after a restart.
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
    ReadSentLines();
    QList<int> lines;
    for (const Sent &sent : std::as_const(m_sent))
        if (Waiting(sent.line))
            lines.append(sent.line);
    return lines;
}

// The map from file to line is built at the first call and kept, so a line that becomes updatable
// later is not found. Files without an updatable line are left out, and the result is in index
// order, not in that of files.
QList<int> ReportedLines::LinesOf(const QStringList &files)
{
    if (!m_lineByFile) {
        m_lineByFile.emplace();
        const qsizetype count = m_index.Lines().size();
        for (int line = 0; line < count; ++line)
            if (m_index.Line(line).Updatable())
                m_lineByFile->insert(m_index.Line(line).FileName().toString(), line);
    }
    QList<int> lines;
    for (const QString &file : files)
        if (const auto found = m_lineByFile->constFind(file); found != m_lineByFile->cend())
            lines.append(*found);
    std::sort(lines.begin(), lines.end());
    return lines;
}

ReportTimeline::Moment ReportedLines::WrittenAt(int line)
{
    return m_timeline.WrittenAt(m_notes.UnitNameOf(m_index.Line(line).FileName()));
}
