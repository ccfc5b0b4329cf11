#include "ReportPlacement.h"

#include "OutboxStatus.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace
{
using Event = PlacementWorlds::Event;
}

void ReportPlacement::Settle()
{
    if (!m_inFlight)
        return;
    Send &send = m_sends[*std::exchange(m_inFlight, std::nullopt)];
    send.unanswered = true;
    send.settled = true;
    m_worlds.Add({Event::Kind::MaybeTaken, send.index});
}

void ReportPlacement::TxWritten(const QString &key, qint64 les)
{
    Settle();
    if (m_sends.contains(key) || m_earlier.Contains(key))
        return;
    Send send;
    send.les = les;
    send.index = m_worlds.AddSend(les);
    m_keys.insert(send.index, key);
    m_sends.insert(key, send);
    m_inFlight = key;
}

void ReportPlacement::TxAnswered(const QString &key)
{
    // An answer with no "tx" seen going out is still this run's.
    if (!m_sends.contains(key) && !m_earlier.Contains(key))
        TxWritten(key, 0);
    if (m_inFlight != key)
        return;
    m_inFlight.reset();
    Send &send = m_sends[key];
    send.settled = true;
    m_worlds.Add({Event::Kind::Taken, send.index});
}

void ReportPlacement::TxRefused(const QString &key)
{
    if (m_inFlight != key)
        return;
    m_inFlight.reset();
    Send &send = m_sends[key];
    send.settled = true;
    send.shows = Line::Shows::Other;
    m_worlds.Add({Event::Kind::Refused, send.index});
}

void ReportPlacement::OutputMayBeLost()
{
    Settle();
    m_worlds.Add({Event::Kind::MaybeRestarted});
}

void ReportPlacement::StatusAnswerLost(const QList<Line> &lines)
{
    Settle();
    // The lines of earlier runs come before anything this answer held.
    Sync(lines);
    m_worlds.AnswerLost();
    m_earlier.AnswerDone();
}

QList<ReportPlacement::Decision> ReportPlacement::UnitRestarted(const QList<Line> &lines, const QString &takenAfter)
{
    // A "tx" whose echo followed the restart is taken after it.
    if (m_inFlight != takenAfter)
        Settle();
    m_worlds.Add({Event::Kind::Restarted});
    Sync(lines);
    QList<Decision> decisions;
    for (const Line &line : lines)
        if (line.key != takenAfter && (line.shows == Line::Shows::Sending || line.shows == Line::Shows::Waiting))
            Clear(line.key, OutboxStatus::MesCleared, decisions);
    m_earlier.LoseAll();
    return decisions;
}

void ReportPlacement::Sync(const QList<Line> &lines)
{
    for (Send &send : m_sends)
        send.inIndex = false;
    QList<Line> earlier;
    for (const Line &line : lines) {
        if (const auto found = m_sends.find(line.key); found != m_sends.end()) {
            found->file = line.file;
            found->inIndex = true;
            // Moved on by something else: a refusal, a failed upload.
            if (line.shows == Line::Shows::Other)
                found->shows = Line::Shows::Other;
            continue;
        }
        if (m_earlier.Contains(line.key)) {
            m_earlier.SetFile(line.key, line.file);
            continue;
        }
        if (line.shows != Line::Shows::Other)
            earlier.append(line);
    }
    // Lines cleared by a restart take no report: they are there so that one the unit made before
    // it is not taken for another line's.
    QList<Line> lost;
    for (qsizetype i = earlier.size() - 1; i >= 0; --i)
        if (earlier.at(i).shows == Line::Shows::Lost)
            lost.append(earlier.takeAt(i));
    if (std::exchange(m_synced, true) || !FollowEarlierRuns(earlier))
        lost.append(earlier);
    for (const Line &line : std::as_const(lost)) {
        EarlierRunLines::Line known;
        known.file = line.file;
        known.les = line.les;
        known.number = line.number;
        known.taken = line.txAnswered;
        known.lost = line.shows == Line::Shows::Lost;
        known.order = line.order;
        m_earlier.Add(line.key, known);
    }
}

bool ReportPlacement::FollowEarlierRuns(QList<Line> earlier)
{
    if (earlier.isEmpty() || earlier.size() > MostEarlierFollowed
        || std::any_of(earlier.cbegin(), earlier.cend(), [](const Line &line) { return line.order < 0; }))
        return false;
    std::sort(earlier.begin(), earlier.end(), [](const Line &a, const Line &b) { return a.order < b.order; });
    QList<Event> events;
    for (const Line &line : std::as_const(earlier)) {
        Send send;
        send.file = line.file;
        send.les = line.les;
        send.number = line.number;
        send.index = m_worlds.AddSend(line.les);
        send.settled = true;
        send.unanswered = !line.txAnswered;
        send.shows = line.shows == Line::Shows::LetGo ? Line::Shows::Other : line.shows;
        send.earlierRun = true;
        m_keys.insert(send.index, line.key);
        m_sends.insert(line.key, send);
        // Between two "tx" lines of earlier runs, and before this run, nobody may have watched.
        if (!events.isEmpty())
            events.append({Event::Kind::Unwatched});
        const bool taken = line.txAnswered || line.number >= 0;
        events.append({taken ? Event::Kind::Taken : Event::Kind::MaybeTaken, send.index, line.number});
    }
    events.append({Event::Kind::Unwatched});
    m_worlds.AddFirst(events);
    return true;
}

QString ReportPlacement::KeyNamedIn(const QString &record) const
{
    static const QRegularExpression word(QStringLiteral("[\\w.]+"));
    for (const QRegularExpressionMatch &match : word.globalMatch(record)) {
        const QString name = match.captured().toLower();
        if (m_sends.contains(name) || m_earlier.Contains(name))
            return name;
    }
    return {};
}

PlacementWorlds::Report ReportPlacement::ForWorlds(const UnitReport &report, qint32 id)
{
    PlacementWorlds::Report forWorlds;
    forWorlds.id = id;
    forWorlds.kind = report.kind;
    forWorlds.number = report.number;
    forWorlds.reference = report.reference;
    if (report.IsDelivery())
        forWorlds.les = report.les;
    // Only the report of a take names the message's file, when it names it at all.
    if (report.kind == UnitReport::Kind::Taken)
        if (const QString named = KeyNamedIn(report.record); !named.isEmpty())
            forWorlds.namedSend = m_sends.contains(named) ? m_sends.value(named).index : PlacementWorlds::EarlierRun;
    forWorlds.earlierRunMayMean = m_earlier.MayMeanAny(report, m_earlier.Answers(), id);
    return forWorlds;
}

QList<ReportPlacement::Decision> ReportPlacement::StatusAnswer(const QList<Line> &lines, const QList<UnitReport> &reports)
{
    Settle();
    Sync(lines);
    QList<PlacementWorlds::Report> forWorlds;
    QList<Decision> decisions;
    for (const UnitReport &report : reports) {
        if (report.IsDelivery() && m_unplacedReferences.contains(report.reference)) {
            Tell(report, {}, false, decisions);
            continue;
        }
        const qint32 id = m_nextId++;
        m_held.insert(id, {report, false, m_earlier.Answers(), id});
        forWorlds.append(ForWorlds(report, id));
    }
    const bool firstOfRun = m_earlier.Answers() == 0;
    const QList<PlacementWorlds::Report> givenUp = m_worlds.AnswerRead(forWorlds, firstOfRun);
    // Placed while the messages they are about are still known, should the histories be lost.
    for (const PlacementWorlds::Settled &settled : m_worlds.TakeSettled())
        PlaceDecided(settled.report.id, settled.meaning, decisions);
    if (m_worlds.Overwhelmed())
        LoseTrack(decisions);
    for (const PlacementWorlds::Report &report : givenUp) {
        const HeldReport held = m_held.take(report.id);
        if (!held.told)
            PlaceOnEarlierRun(held, decisions);
        else if (held.report.kind == UnitReport::Kind::Sent && !held.report.reference.isEmpty())
            m_unplacedReferences.insert(held.report.reference);
    }
    m_earlier.AnswerDone();
    Decide(decisions);
    ClearSettled(decisions);
    Compact();
    // The lines the histories do not follow that this run heard of, or sent: nothing would
    // tell that a restart no program saw took what the unit held of them, so they do not wait
    // past a whole answer, not even one a report just named again.
    for (const QString &key : m_earlier.Open())
        if (const EarlierRunLines::Line *line = m_earlier.Find(key); !line->earlierRun || line->reported)
            m_letGo.insert(key);
    for (const QString &key : std::exchange(m_letGo, {}))
        Clear(key, OutboxStatus::PcCleared, decisions);
    // The unit gave what it had made of the takes before this run in this answer.
    if (!std::exchange(m_answerRead, true)) {
        // Nothing tells what the unit did with them while no program watched.
        for (const QString &key : m_earlier.Open())
            Clear(key, OutboxStatus::PcCleared, decisions);
        for (auto it = m_sends.cbegin(); it != m_sends.cend(); ++it)
            if (it->earlierRun && it->inIndex && it->shows == Line::Shows::Waiting)
                Clear(it.key(), OutboxStatus::PcCleared, decisions);
    }
    return decisions;
}

void ReportPlacement::PlaceDecided(qint32 id, qint16 meaning, QList<Decision> &decisions)
{
    // The sent items take the reports on one line in any order: a later one never undoes the
    // outcome of an earlier one.
    const HeldReport held = m_held.take(id);
    if (meaning >= 0)
        PlaceOnThisRun(meaning, held, decisions);
    else if (meaning == PlacementWorlds::EarlierRun)
        PlaceOnEarlierRun(held, decisions);
    else
        Tell(held.report, {}, false, decisions);
}

void ReportPlacement::Decide(QList<Decision> &decisions)
{
    for (qsizetype i = 0; i < m_worlds.Undecided().size();) {
        const qint32 id = m_worlds.Undecided().at(i).id;
        const QList<qint16> meanings = m_worlds.Meanings(i);
        if (meanings.size() == 1) {
            m_worlds.Drop(i);
            PlaceDecided(id, meanings.constFirst(), decisions);
            continue;
        }
        HeldReport &held = m_held[id];
        if (!std::exchange(held.told, true)) {
            bool more = false;
            const QStringList files = FilesOf(meanings, held, more);
            Tell(held.report, files, more, decisions, true);
        }
        ++i;
    }
}

void ReportPlacement::PlaceOnThisRun(qint16 index, const HeldReport &held, QList<Decision> &decisions)
{
    const UnitReport &report = held.report;
    const QString key = m_keys.value(index);
    Send &send = m_sends[key];
    if (send.lost) {
        Tell(report, {}, false, decisions);
        return;
    }
    if (report.number >= 0)
        send.number = report.number;
    if (report.IsOutcome())
        send.outcome = true;
    if (!report.reference.isEmpty())
        send.reference = report.reference;
    if (report.kind == UnitReport::Kind::Sent)
        m_worlds.SetReference(index, report.reference);
    if (report.kind == UnitReport::Kind::Taken) {
        send.shows = Line::Shows::Sending;
        // The unit gives a number again only after a restart: a line of an earlier run that
        // held it is lost.
        if (report.number >= 0)
            for (const QString &holder : m_earlier.Holders(report.number))
                if (const EarlierRunLines::Line *line = m_earlier.Find(holder); !line->closed && !line->outcome) {
                    m_earlier.Close(holder, held.at);
                    Clear(holder, OutboxStatus::MesCleared, decisions);
                }
    } else {
        send.shows = Line::Shows::Other;
    }
    decisions.append({Decision::Kind::Place, key, report, {}, {}, false});
}

void ReportPlacement::PlaceOnEarlierRun(const HeldReport &held, QList<Decision> &decisions)
{
    const UnitReport &report = held.report;
    QStringList candidates;
    if (report.kind == UnitReport::Kind::Taken)
        if (const QString named = KeyNamedIn(report.record); m_earlier.Contains(named))
            candidates = {named};
    if (candidates.isEmpty())
        candidates = m_earlier.Candidates(report, held.answer, held.at);
    if (candidates.size() != 1) {
        // The lines named are the first by name, the same whatever order the lines were found in.
        std::partial_sort(candidates.begin(), candidates.begin() + std::min(candidates.size(), MostLinesNamed), candidates.end());
        QStringList files;
        for (const QString &key : std::as_const(candidates))
            if (const EarlierRunLines::Line *line = m_earlier.Find(key)) {
                files.append(line->file);
                m_letGo.insert(key);
            }
        const bool more = files.size() > MostLinesNamed;
        Tell(report, files.mid(0, MostLinesNamed), more, decisions);
        return;
    }
    const QString key = candidates.constFirst();
    if (m_earlier.Find(key)->lost) {
        Tell(report, {}, false, decisions);
        return;
    }
    for (const QString &closed : m_earlier.Placed(key, report, held.at))
        Clear(closed, OutboxStatus::MesCleared, decisions);
    decisions.append({Decision::Kind::Place, key, report, {}, {}, false});
}

void ReportPlacement::LoseTrack(QList<Decision> &decisions)
{
    // What happened to the messages of this run can no longer be followed: they are told apart
    // by what they hold, as the lines of an earlier run are, and those still waiting are let go.
    for (auto it = m_sends.cbegin(); it != m_sends.cend(); ++it) {
        EarlierRunLines::Line line;
        line.file = it->file;
        line.les = it->les;
        line.number = it->number;
        line.taken = !it->unanswered;
        line.outcome = it->outcome;
        line.reference = it->reference;
        // A line cleared by a restart stays to take what the unit made before it, in vain.
        line.lost = it->lost;
        line.earlierRun = it->earlierRun;
        m_earlier.Add(it.key(), line);
        if (it->shows != Line::Shows::Other)
            Clear(it.key(), OutboxStatus::PcCleared, decisions);
    }
    m_sends.clear();
    m_keys.clear();
    m_inFlight.reset();
}

void ReportPlacement::Compact()
{
    std::vector<bool> closed(m_worlds.Sends(), false);
    bool any = false;
    for (auto it = m_sends.cbegin(); it != m_sends.cend(); ++it)
        if (m_worlds.Closed(it->index, !it->reference.isEmpty()))
            any = closed[it->index] = true;
    if (!any || m_worlds.EventsWaiting())
        return;
    const std::vector<qint16> renumbered = m_worlds.Compact(closed);
    QHash<qint16, QString> keys;
    for (auto it = m_sends.begin(); it != m_sends.end();) {
        const qint16 index = renumbered.at(it->index);
        if (index < 0) {
            it = m_sends.erase(it);
            continue;
        }
        it->index = index;
        keys.insert(index, it.key());
        ++it;
    }
    m_keys = keys;
}

QStringList ReportPlacement::FilesOf(const QList<qint16> &meanings, const HeldReport &held, bool &more) const
{
    QStringList files;
    for (const qint16 meaning : meanings) {
        if (meaning >= 0) {
            files.append(m_sends.value(m_keys.value(meaning)).file);
        } else if (meaning == PlacementWorlds::EarlierRun) {
            for (const QString &key : m_earlier.Candidates(held.report, held.answer, held.at))
                if (const EarlierRunLines::Line *line = m_earlier.Find(key))
                    files.append(line->file);
        }
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    more = files.size() > MostLinesNamed;
    return files.mid(0, MostLinesNamed);
}

void ReportPlacement::Tell(const UnitReport &report, QStringList couldBe, bool more, QList<Decision> &decisions, bool stillHeld)
{
    // The delivery reports that follow this outcome are about the same message, not placed.
    if (report.kind == UnitReport::Kind::Sent && !stillHeld && !report.reference.isEmpty())
        m_unplacedReferences.insert(report.reference);
    decisions.append({Decision::Kind::Tell, {}, report, {}, std::move(couldBe), more});
}

void ReportPlacement::Clear(const QString &key, const QString &status, QList<Decision> &decisions)
{
    if (const auto found = m_sends.find(key); found != m_sends.end()) {
        found->shows = Line::Shows::Other;
        found->lost = found->lost || status == OutboxStatus::MesCleared;
    }
    if (status == OutboxStatus::MesCleared)
        m_earlier.Lose(key);
    decisions.append({Decision::Kind::Clear, key, {}, status, {}, false});
}

void ReportPlacement::ClearSettled(QList<Decision> &decisions)
{
    // The messages a report not yet placed could be about: what they show may be wrong.
    QSet<qint16> undecided;
    for (qsizetype i = 0; i < m_worlds.Undecided().size(); ++i)
        for (const qint16 meaning : m_worlds.Meanings(i)) {
            undecided.insert(meaning);
            // The lines outside the histories it could be about are let go too.
            if (meaning == PlacementWorlds::EarlierRun) {
                const HeldReport &held = m_held[m_worlds.Undecided().at(i).id];
                for (const QString &key : m_earlier.Candidates(held.report, held.answer, held.at))
                    m_letGo.insert(key);
            }
        }
    for (auto it = m_sends.begin(); it != m_sends.end(); ++it) {
        Send &send = *it;
        if (!send.settled || !send.inIndex || send.shows == Line::Shows::Other)
            continue;
        const PlacementWorlds::Fate fate = m_worlds.FateOf(send.index);
        if (fate == PlacementWorlds::Fate::Lost)
            Clear(it.key(), OutboxStatus::MesCleared, decisions);
        // The unit reports a take in the answer that follows it: one never answered and not
        // reported by now is let go, and so is one whose reports the program cannot place yet,
        // or may have missed.
        else if (undecided.contains(send.index) || fate == PlacementWorlds::Fate::Unsure
                 || (send.shows == Line::Shows::Waiting && (fate == PlacementWorlds::Fate::NotTaken || send.unanswered)))
            Clear(it.key(), OutboxStatus::PcCleared, decisions);
    }
}
