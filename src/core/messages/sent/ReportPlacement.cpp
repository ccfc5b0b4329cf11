/*
 * Finds the message line each report of the transceiver is about, by feeding what was seen of the
 * unit to m_histories and asking which messages still fit. What is read goes in only after the
 * "tx" in flight is settled; it counts up m_reads and is followed by AfterRead, which clears lines
 * after a restart and keeps the open lines few. StatusAnswer puts the reports the histories
 * account for in m_held, and Decide places one once a single owner is left. Results leave as lists
 * of Decision. A message's id is its index in m_messages, so entries are marked deleted, not
 * removed.
 */
#include "ReportPlacement.h"

#include "OutboxStatus.h"
#include "RecordLes.h"

#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace
{
using Told = ReportPlacement::Decision::Told;
using Shows = ReportPlacement::Line::Shows;
using Answer = UnitWorld::Hear::Answer;

// Delivered leaves the switch by break and shares the last return, so a kind added to UnitReport
// without a case here would pass as Delivered.
HistorySteps::Report::Kind KindFor(UnitReport::Kind kind)
{
    switch (kind) {
    case UnitReport::Kind::Taken:
        return HistorySteps::Report::Kind::Taken;
    case UnitReport::Kind::Failed:
        return HistorySteps::Report::Kind::Failed;
    case UnitReport::Kind::Sent:
        return HistorySteps::Report::Kind::Sent;
    case UnitReport::Kind::DeliveryFailed:
        return HistorySteps::Report::Kind::DeliveryFailed;
    case UnitReport::Kind::Delivered:
        break;
    }
    return HistorySteps::Report::Kind::Delivered;
}

// LetGo counts as waiting: the program has lost track of such a line, but a report may still be
// placed on it or a restart still show it lost.
bool Waits(Shows shows)
{
    return shows == Shows::Waiting || shows == Shows::Sending || shows == Shows::LetGo;
}

// Splits at everything but letters, digits, underscores and full stops: "File AB-12.TXT" gives
// "file", "ab" and "12.txt". The words come out in lower case, so a key looked up by them is found
// only if it is lower case too.
QStringList WordsOf(const QString &record)
{
    static const QRegularExpression word(QStringLiteral("[\\w.]+"));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(record))
        words.append(match.captured().toLower());
    return words;
}

// Raise this whenever the fields Saved writes or their order change: Restore refuses data with
// another number instead of misreading it.
constexpr quint32 SavedVersion = 2;

// Tells m_histories.Forget whether the report that leaves was a message's outcome; takes and
// delivery reports are not.
bool IsOutcome(const UnitReport &report)
{
    return report.kind == UnitReport::Kind::Failed || report.kind == UnitReport::Kind::Sent;
}
}

// Closes a "tx" whose answer was never read, as Unknown. It must run before any later event enters
// the histories, or that event would come ahead of the take it follows.
void ReportPlacement::Settle(QList<Decision> &decisions)
{
    if (m_inFlight)
        Answer(*std::exchange(m_inFlight, std::nullopt), Answer::Unknown, decisions);
}

// Unknown also moves m_lastWindow, the last read at which a restart could have gone unseen; unit
// file names taken at or before it no longer identify a line.
void ReportPlacement::Answer(qint32 id, UnitWorld::Hear::Answer answer, QList<Decision> &decisions)
{
    ++m_reads;
    m_histories.TxAnswer(id, answer);
    if (answer == Answer::Unknown)
        m_lastWindow = m_reads;
    AfterRead(decisions);
}

// The message only becomes the one in flight here; its answer comes through TxAnswered, TxRefused
// or the next Settle. A key already known is not added a second time, though the earlier "tx" is
// settled all the same.
QList<ReportPlacement::Decision> ReportPlacement::TxWritten(const QString &key, qint64 les)
{
    QList<Decision> decisions;
    Settle(decisions);
    if (m_ids.contains(key))
        return decisions;
    // AddMessage and the push_back below must stay paired, as the id is used as the index into
    // m_messages.
    const qint32 id = m_histories.AddMessage(les);
    m_ids.insert(key, id);
    Message message;
    message.key = key;
    m_messages.push_back(message);
    m_thisRun.insert(key);
    m_inFlight = id;
    return decisions;
}

QList<ReportPlacement::Decision> ReportPlacement::TxAnswered(const QString &key)
{
    QList<Decision> decisions;
    // An answer with no "tx" seen going out is still this run's.
    if (!m_ids.contains(key))
        decisions = TxWritten(key, 0);
    const qint32 id = m_ids.value(key);
    // An answer counts only for the "tx" in flight. One that comes after Settle has already
    // recorded Unknown changes nothing.
    if (m_inFlight != id)
        return decisions;
    m_inFlight.reset();
    Answer(id, Answer::Accepted, decisions);
    return decisions;
}

QList<ReportPlacement::Decision> ReportPlacement::TxRefused(const QString &key)
{
    QList<Decision> decisions;
    const qint32 id = m_ids.value(key, -1);
    if (id < 0 || m_inFlight != id)
        return decisions;
    // Emptied before Answer, so that a later Settle does not answer the same "tx" twice.
    m_inFlight.reset();
    // Set before Answer, because the AfterRead it runs clears lines that still wait, and a refused
    // one no longer does.
    m_messages[size_t(id)].shows = Shows::Other;
    Answer(id, Answer::Refused, decisions);
    return decisions;
}

QList<ReportPlacement::Decision> ReportPlacement::OutputMayBeLost()
{
    QList<Decision> decisions;
    Settle(decisions);
    ++m_reads;
    m_histories.Dark();
    m_lastWindow = m_reads;
    AfterRead(decisions);
    return decisions;
}

QList<ReportPlacement::Decision> ReportPlacement::StatusAnswerLost(bool echoRead)
{
    QList<Decision> decisions;
    AnswerLost(echoRead, decisions);
    return decisions;
}

// Shared by StatusAnswerLost and RunStarted. echoRead goes to the histories as it is; either way
// the moment counts as a window in which the unit may have restarted.
void ReportPlacement::AnswerLost(bool echoRead, QList<Decision> &decisions)
{
    Settle(decisions);
    ++m_reads;
    m_histories.AnswerLost(echoRead);
    m_lastWindow = m_reads;
    AfterRead(decisions);
}

QList<ReportPlacement::Decision> ReportPlacement::UnitRestarted(const QString &takenAfter)
{
    QList<Decision> decisions;
    Settle(decisions);
    ++m_reads;
    std::optional<qint32> after;
    // A key that is not known leaves after empty: the histories then learn of the restart, but not
    // which message it followed.
    if (m_ids.contains(takenAfter))
        after = m_ids.value(takenAfter);
    m_histories.Restarted(after);
    m_lastWindow = m_reads;
    AfterRead(decisions);
    return decisions;
}

// The message stays in the histories, since its reports may still come; Place then tells of them
// as Deleted instead of changing a line.
QList<ReportPlacement::Decision> ReportPlacement::LineDeleted(const QString &key)
{
    QList<Decision> decisions;
    const qint32 id = m_ids.value(key, -1);
    if (id < 0)
        return decisions;
    m_messages[size_t(id)].deleted = true;
    // A held report none of whose lines is left will never be placed.
    for (auto it = m_held.begin(); it != m_held.end();) {
        const QSet<qint32> owners = m_histories.OwnersOf(it.key());
        const qint32 report = it.key();
        // Stepped on before GiveUp, which takes this report out of m_held and would leave the
        // iterator on a removed entry.
        ++it;
        if (owners.contains(id)
            && std::none_of(owners.cbegin(), owners.cend(), [this](qint32 owner) { return !m_messages[size_t(owner)].deleted; }))
            GiveUp(report, decisions);
    }
    return decisions;
}

// Passes on only what each kind can be matched by: the number for takes and outcomes, the named
// message for takes, the LES for delivery reports. The reference text is replaced by what the
// histories use for it.
HistorySteps::Report ReportPlacement::ForHistories(const UnitReport &report, qint32 id)
{
    HistorySteps::Report forHistories;
    forHistories.id = id;
    forHistories.kind = KindFor(report.kind);
    if (!report.IsDelivery())
        forHistories.number = report.number;
    // Only the report of a take names the message's file, when it names it at all.
    if (report.kind == UnitReport::Kind::Taken)
        forHistories.named = MessageNamedIn(report.record);
    if (!report.reference.isEmpty())
        forHistories.reference = m_histories.Reference(report.reference);
    if (report.IsDelivery())
        forHistories.les = report.les;
    return forHistories;
}

// The first word that is a known key wins; -1 when the record names none.
qint32 ReportPlacement::MessageNamedIn(const QString &record) const
{
    for (const QString &word : WordsOf(record))
        if (const qint32 id = m_ids.value(word, -1); id >= 0)
            return id;
    return -1;
}

// Runs in a fixed order: the reports enter the histories together, Decide places what is now
// certain, AfterRead handles a restart, and Ends clears lines last, so that a line whose report
// was just placed is judged by its new state.
QList<ReportPlacement::Decision> ReportPlacement::StatusAnswer(const QList<Line> &lines, const QList<UnitReport> &reports)
{
    QList<Decision> decisions;
    Settle(decisions);
    ++m_reads;
    // The index holds positions in the lines of one answer, so it is dropped here and again after
    // the loop.
    m_linesByName.reset();
    std::vector<HistorySteps::Report> forHistories;
    QList<UnitReport> taken;
    for (const UnitReport &report : reports) {
        // A take report that names no file of the unit tells nothing of any message.
        if (report.kind == UnitReport::Kind::Taken && report.number < 0)
            continue;
        // forHistories and taken grow together, a skipped report entering neither, so fates[i]
        // belongs to the same report in both.
        forHistories.push_back(ForHistories(report, m_histories.NewReportId()));
        taken.append(report);
    }
    const std::vector<UnitHistories::Read> fates = m_histories.Answer(forHistories);
    for (size_t i = 0; i < fates.size(); ++i) {
        const UnitReport &report = taken.at(qsizetype(i));
        switch (fates[i].fate) {
        case UnitHistories::Fate::Accounted:
            // Held even when one owner is already certain; Decide, called below, places it in the
            // same read.
            m_held.insert(forHistories[i].id, {report, false});
            break;
        case UnitHistories::Fate::AboutNoMessage:
            AboutNoMessage(lines, report, decisions);
            break;
        case UnitHistories::Fate::TooMany:
            Tell(report, Told::GivenUp, fates[i].owners, decisions);
            break;
        }
    }
    m_linesByName.reset();
    Decide(decisions);
    AfterRead(decisions);
    Ends(decisions);
    m_answerRead = true;
    return decisions;
}

// Looks at each held report afresh: one owner places it; no owner, or only deleted lines, gives it
// up; otherwise it stays for a later answer to narrow down.
void ReportPlacement::Decide(QList<Decision> &decisions)
{
    for (auto it = m_held.begin(); it != m_held.end();) {
        const QSet<qint32> owners = m_histories.OwnersOf(it.key());
        if (owners.size() == 1) {
            const UnitReport report = it->report;
            // Forgotten before it is placed, so the histories stop carrying a report that is
            // already decided.
            m_histories.Forget(it.key(), IsOutcome(report));
            it = m_held.erase(it);
            Place(*owners.cbegin(), report, decisions);
            continue;
        }
        const bool lineLeft = std::any_of(owners.cbegin(), owners.cend(), [this](qint32 id) { return !m_messages[size_t(id)].deleted; });
        // The limit on owners applies only before the report was told as held; afterwards it may
        // wait on, unless Cap gives it up.
        if (owners.isEmpty() || !lineLeft || (!it->told && owners.size() > MostOpenLines)) {
            const qint32 report = it.key();
            ++it;
            GiveUp(report, decisions);
            continue;
        }
        // Setting told in the test makes Held go out once per report, however many answers it
        // waits through.
        if (!std::exchange(it->told, true))
            Tell(it->report, Told::Held, owners, decisions);
        ++it;
    }
}

// Moves the line's state on and always hands out a decision: Place for a line still there, Tell
// for a deleted one. The state may stay as it is, as when a take report comes for a line already
// past its outcome.
void ReportPlacement::Place(qint32 id, const UnitReport &report, QList<Decision> &decisions)
{
    Message &message = m_messages[size_t(id)];
    if (message.deleted) {
        Tell(report, Told::Deleted, {}, decisions, message.key);
        return;
    }
    switch (report.kind) {
    case UnitReport::Kind::Taken:
        // A line let go after it had a name is left alone, so that a late take report does not set
        // it back to Sending.
        if (message.shows == Shows::Waiting || (message.shows == Shows::LetGo && !message.named)) {
            message.shows = Shows::Sending;
            message.named = true;
            message.outName = report.unitFile;
            message.namedAt = m_reads;
        }
        break;
    case UnitReport::Kind::Failed:
    case UnitReport::Kind::Sent:
        // A line shown as Lost stays Lost in m_messages, while the decision below still carries
        // the outcome to the caller.
        if (Waits(message.shows))
            message.shows = Shows::Other;
        break;
    case UnitReport::Kind::DeliveryFailed:
    case UnitReport::Kind::Delivered:
        message.shows = Shows::Other;
        break;
    }
    decisions.append({Decision::Kind::Place, message.key, report, {}, {}, false, Told::AboutNone});
}

// The owners are read before Forget, as the histories cannot be asked about the report afterwards
// and the decision names its possible lines.
void ReportPlacement::GiveUp(qint32 reportId, QList<Decision> &decisions)
{
    const Held held = m_held.take(reportId);
    const QSet<qint32> owners = m_histories.OwnersOf(reportId);
    m_histories.Forget(reportId, IsOutcome(held.report));
    Tell(held.report, Told::GivenUp, owners, decisions);
}

// Ends because each GiveUp takes its report out of m_held.
void ReportPlacement::GiveUpAll(QList<Decision> &decisions)
{
    while (!m_held.isEmpty())
        GiveUp(m_held.firstKey(), decisions);
}

// Takes the newest name known: the one a take report gave this message, then the one given to a
// line outside the histories, then what the line itself shows.
QString ReportPlacement::OutNameOf(const Line &line) const
{
    // Also one it took earlier in this answer.
    if (const qint32 id = m_ids.value(line.key, -1); id >= 0 && m_messages[size_t(id)].namedAt >= 0)
        return m_messages[size_t(id)].outName;
    return m_outsideNamed.contains(line.key) ? m_outsideNamed.value(line.key).first : line.refNo;
}

// Places a report that fits no message in the histories by the lines themselves. The first pass
// looks for a line that already shows what the report says and tells it as a repeat; the second
// looks for lines the histories do not follow, and places the report only if exactly one is named.
void ReportPlacement::AboutNoMessage(const QList<Line> &lines, const UnitReport &report, QList<Decision> &decisions)
{
    // Built at the first such report of an answer and shared by the rest, which saves going
    // through all lines for each report.
    if (!m_linesByName) {
        LinesByName &made = m_linesByName.emplace();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            made.outName[OutNameOf(lines[i]).toLower()].append(i);
            made.refNo[lines[i].refNo].append(i);
            made.key.insert(lines[i].key, i);
        }
    }
    LinesByName &byName = *m_linesByName;
    const auto showsOut = [&](const Line &line) { return !report.unitFile.isEmpty() && OutNameOf(line).compare(report.unitFile, Qt::CaseInsensitive) == 0; };
    // A delivery report without an LES fits a line of any LES.
    const auto lesFits = [&report](const Line &line) { return !report.les || line.les == *report.les; };
    // For a Sent report the LES is read from the record text; when it is missing or no number, the
    // reference alone decides.
    const std::optional<qint64> sentFrom = report.kind == UnitReport::Kind::Sent ? RecordLes::Number(report.record) : std::nullopt;
    const QStringList words = report.kind == UnitReport::Kind::Taken ? WordsOf(report.record) : QStringList();
    // The only lines either test below can hold for, in the order of the lines.
    QList<qsizetype> candidates;
    if (!report.unitFile.isEmpty())
        candidates = byName.outName.value(report.unitFile.toLower());
    if (report.kind != UnitReport::Kind::Taken && report.kind != UnitReport::Kind::Failed)
        candidates += byName.refNo.value(report.reference);
    for (const QString &word : words)
        if (const auto found = byName.key.constFind(word); found != byName.key.cend())
            candidates.append(*found);
    // A line found by both name and reference is in the list twice: positions 4, 1, 4 become 1, 4.
    // Left double, it would count as two named lines below and the report would not be placed.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // A line that shows what the report says, from the LES it names where it names one: the
    // unit said it again.
    for (const qsizetype i : std::as_const(candidates)) {
        const Line &line = lines[i];
        bool shown = false;
        switch (report.kind) {
        case UnitReport::Kind::Taken:
            shown = showsOut(line) && line.status == OutboxStatus::Sending;
            break;
        case UnitReport::Kind::Failed:
            shown = showsOut(line) && line.status == OutboxStatus::Failed;
            break;
        case UnitReport::Kind::Sent:
            shown = line.refNo == report.reference && (!sentFrom || line.les == *sentFrom);
            break;
        case UnitReport::Kind::DeliveryFailed:
        case UnitReport::Kind::Delivered:
            shown = line.refNo == report.reference && lesFits(line) && line.status == report.status;
            break;
        }
        if (shown) {
            Tell(report, Told::Repeat, {}, decisions, line.key);
            return;
        }
    }
    // A line the histories do not follow that the report names.
    QStringList named;
    qsizetype namedAt = -1;
    for (const qsizetype i : std::as_const(candidates)) {
        const Line &line = lines[i];
        const qint32 id = m_ids.value(line.key, -1);
        // The histories have already ruled out the messages they follow, so only lines unknown to
        // them or let go remain.
        if (id >= 0 && !m_messages[size_t(id)].letGo)
            continue;
        bool names = false;
        switch (report.kind) {
        case UnitReport::Kind::Taken:
            names = words.contains(line.key);
            break;
        // With the last window at read 9, a name taken at read 12 still counts and one taken at
        // read 7 does not, as a restart since then may have given the name to another message.
        case UnitReport::Kind::Failed:
        case UnitReport::Kind::Sent:
            // The name still its own: no restart can have come since the line took it.
            names = showsOut(line) && (id >= 0 ? m_messages[size_t(id)].namedAt : m_outsideNamed.value(line.key, {{}, -1}).second) > m_lastWindow;
            break;
        case UnitReport::Kind::DeliveryFailed:
        case UnitReport::Kind::Delivered:
            names = line.refNo == report.reference && lesFits(line);
            break;
        }
        if (names) {
            named.append(line.key);
            namedAt = i;
        }
    }
    // Two or more named lines leave the report ambiguous, and it is told as about none.
    if (named.size() == 1) {
        // Lets a later report in this answer find the line under its new name. The entry under the
        // old name stays, but showsOut compares with the current name and passes it over.
        if (report.kind == UnitReport::Kind::Taken)
            byName.outName[report.unitFile.toLower()].append(namedAt);
        if (const qint32 id = m_ids.value(named.constFirst(), -1); id >= 0) {
            Place(id, report, decisions);
            return;
        }
        // Such a line has no Message to keep its name in; the read number stored with it serves
        // the window test above.
        if (report.kind == UnitReport::Kind::Taken)
            m_outsideNamed.insert(named.constFirst(), {report.unitFile, m_reads});
        decisions.append({Decision::Kind::Place, named.constFirst(), report, {}, {}, false, Told::AboutNone});
        return;
    }
    Tell(report, Told::AboutNone, {}, decisions);
}

// Follows everything read. A restart ends the lines whose messages were held; the limit on open
// lines is kept whether or not there was one.
void ReportPlacement::AfterRead(QList<Decision> &decisions)
{
    if (m_histories.RestartShown()) {
        // What the unit held went with the restart: a line whose message no history has an
        // outcome read for; and nothing more will tell apart the lines a held report may be about.
        // A line whose message no history holds after it: lost in every one, or let go, the
        // program having lost track of it.
        QList<QPair<qint32, QString>> ended;
        // Gathered before GiveUpAll, which takes reports out of the histories and so could change
        // what StandingOf says.
        for (size_t id = 0; id < m_messages.size(); ++id) {
            const Message &message = m_messages[id];
            if (message.letGo || message.deleted || !Waits(message.shows))
                continue;
            const UnitHistories::Standing standing = m_histories.StandingOf(qint32(id));
            if (standing.lostEverywhere)
                ended.append({qint32(id), OutboxStatus::MesCleared});
            else if (!standing.held && message.shows != Shows::LetGo)
                ended.append({qint32(id), OutboxStatus::PcCleared});
        }
        GiveUpAll(decisions);
        for (const auto &[id, status] : std::as_const(ended))
            Clear(id, status, decisions);
    }
    Cap(decisions);
}

// Brings the number of open lines, those with an open take or a possible owner of a held report,
// down to MostOpenLines. Held reports go first, lowest id first; only when none is left are
// messages let go. Each round counts anew, since one removal can close several lines.
void ReportPlacement::Cap(QList<Decision> &decisions)
{
    for (;;) {
        QSet<qint32> takeOpen = m_histories.TakeOpen();
        QSet<qint32> open = takeOpen;
        for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
            open.unite(m_histories.OwnersOf(it.key()));
        if (open.size() <= MostOpenLines)
            return;
        if (!m_held.isEmpty()) {
            GiveUp(m_held.firstKey(), decisions);
            continue;
        }
        // With nothing held, open equals takeOpen and is over the limit, so there is a smallest id
        // to take.
        const qint32 first = *std::min_element(takeOpen.cbegin(), takeOpen.cend());
        m_histories.LetGo(first);
        Message &message = m_messages[size_t(first)];
        message.letGo = true;
        // The histories let go of any message, but only a line still shown as waiting or sending
        // needs its status changed.
        if (message.shows == Shows::Waiting || message.shows == Shows::Sending)
            Clear(first, OutboxStatus::PcCleared, decisions);
    }
}

// Clears lines for which no report is to be expected: a waiting one no history holds any more, and
// a sending one the histories have as done unseen. It looks only at the messages Unsettled gives,
// or at all of them when Admitted has changed.
void ReportPlacement::Ends(QList<Decision> &decisions)
{
    QSet<qint32> changed = m_histories.Unsettled(m_unseenMark);
    // Wider habits admitted may let any line go.
    if (m_histories.Admitted() != m_admittedLooked) {
        m_admittedLooked = m_histories.Admitted();
        for (size_t id = 0; id < m_messages.size(); ++id)
            changed.insert(qint32(id));
    }
    // Sorted because a QSet has no fixed order; the decisions then come out in the order the
    // messages were added.
    QList<qint32> ids(changed.cbegin(), changed.cend());
    std::sort(ids.begin(), ids.end());
    for (const qint32 id : std::as_const(ids)) {
        if (id < 0 || size_t(id) >= m_messages.size())
            continue;
        const Message &message = m_messages[size_t(id)];
        if (message.letGo || message.deleted)
            continue;
        if (message.shows == Shows::Waiting && !m_histories.StandingOf(id).held)
            Clear(id, OutboxStatus::PcCleared, decisions);
        else if (message.shows == Shows::Sending && m_histories.StandingOf(id).doneUnseen)
            Clear(id, OutboxStatus::PcCleared, decisions);
    }
}

// Only MesCleared makes the line Lost; with any other status it is LetGo, which Waits still
// accepts, so a later report can be placed on it.
void ReportPlacement::Clear(qint32 id, const QString &status, QList<Decision> &decisions)
{
    Message &message = m_messages[size_t(id)];
    message.shows = status == OutboxStatus::MesCleared ? Shows::Lost : Shows::LetGo;
    decisions.append({Decision::Kind::Clear, message.key, {}, status, {}, false, Told::AboutNone});
}

// Names the lines by file, or by key where no file is known. The list is sorted and cut to
// MostLinesNamed, with more set when some were left out; with a limit of 3, five files give three
// names and more.
void ReportPlacement::Tell(const UnitReport &report, Told told, const QSet<qint32> &couldBe, QList<Decision> &decisions,
                           const QString &key)
{
    QStringList files;
    for (const qint32 id : couldBe)
        if (id >= 0 && size_t(id) < m_messages.size())
            files.append(m_messages[size_t(id)].file.isEmpty() ? m_messages[size_t(id)].key : m_messages[size_t(id)].file);
    std::sort(files.begin(), files.end());
    const bool more = files.size() > MostLinesNamed;
    decisions.append({Decision::Kind::Tell, key, report, {}, files.mid(0, MostLinesNamed), more, told});
}

// Joins the restored state to the lines as they are now: first the known messages are brought up
// to date, then unknown lines adopted, then the reports held at the last end given up, and last
// the gap between the runs enters the histories as a window.
QList<ReportPlacement::Decision> ReportPlacement::RunStarted(const QList<Line> &lines, bool answerUnwritten)
{
    QList<Decision> decisions;
    // What the program knew of its lines, as the index shows them now.
    QSet<QString> present;
    for (const Line &line : lines) {
        present.insert(line.key);
        const qint32 id = m_ids.value(line.key, -1);
        if (id < 0)
            continue;
        Message &message = m_messages[size_t(id)];
        message.file = line.file;
        // A known line still waiting from the earlier run counts as let go, so Ends, which clears
        // only Waiting and Sending lines, leaves it alone.
        message.shows = line.shows == Shows::Waiting ? Shows::LetGo : line.shows;
        message.named = line.refNo.startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive);
    }
    // Deletion is final: a key that turns up again does not bring its message back.
    for (Message &message : m_messages)
        message.deleted = message.deleted || !present.contains(message.key);
    Adopt(lines);
    for (const auto &[report, couldBe] : std::exchange(m_heldAtEnd, {}))
        Tell(report, Told::GivenUp, couldBe, decisions);
    // The unit printed that answer's reports; nobody will read them now.
    if (answerUnwritten)
        AnswerLost(true, decisions);
    // The time between the runs: the last "tx" got no answer read, and the unit may have
    // restarted and carried out a status poll whose answer nobody read.
    Settle(decisions);
    ++m_reads;
    m_histories.AnswerLost(false);
    m_lastWindow = m_reads;
    AfterRead(decisions);
    return decisions;
}

// Brings lines the histories do not know into them, in the order they were written, since the
// histories depend on the order of the takes. Lines without an order, or no longer waiting for
// anything, stay outside.
void ReportPlacement::Adopt(QList<Line> lines)
{
    lines.removeIf([this](const Line &line) {
        return m_ids.contains(line.key) || line.order < 0 || !(line.shows == Shows::Waiting || line.shows == Shows::Sending || line.shows == Shows::LetGo);
    });
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.order < b.order; });
    static const QRegularExpression outName(QStringLiteral("^OUT\\.(\\d{3})$"), QRegularExpression::CaseInsensitiveOption);
    for (const Line &line : std::as_const(lines)) {
        const qint32 id = m_histories.AddMessage(line.les);
        m_ids.insert(line.key, id);
        Message message;
        message.key = line.key;
        message.file = line.file;
        message.shows = line.shows;
        m_messages.push_back(message);
        ++m_reads;
        // A line with refNo "OUT.007" is known to be taken under number 7 and enters with it;
        // without such a name only whether its "tx" was answered is known.
        if (const QRegularExpressionMatch match = outName.match(line.refNo); match.hasMatch()) {
            m_messages.back().named = true;
            m_histories.Adopt(id, match.captured(1).toInt());
        } else {
            m_histories.TxAnswer(id, line.answered ? Answer::Accepted : Answer::Unknown);
        }
    }
}

// Tells of the held reports while the run can still show them. Any still held when Saved is called
// are stored and told by the next RunStarted instead.
QList<ReportPlacement::Decision> ReportPlacement::RunEnding()
{
    QList<Decision> decisions;
    GiveUpAll(decisions);
    return decisions;
}

// Writes the fields in exactly the order Restore reads them; the stream version is fixed so that
// another Qt release encodes them alike.
QByteArray ReportPlacement::Saved() const
{
    QByteArray saved;
    QDataStream stream(&saved, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    // The reports still held are given up at the next start; in the histories that gave an
    // outcome to a message, that outcome was read all the same.
    UnitHistories ending;
    // The reports are forgotten in a copy, so saving leaves the running histories and m_held as
    // they are.
    if (!m_held.isEmpty()) {
        ending = m_histories;
        for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
            ending.Forget(it.key(), IsOutcome(it->report));
    }
    stream << SavedVersion << (m_held.isEmpty() ? m_histories : ending).Saved() << quint32(m_messages.size());
    for (const Message &message : m_messages)
        stream << message.key << message.file << message.letGo << message.deleted << quint8(message.shows) << message.named << message.outName
               << message.namedAt;
    stream << qint32(m_inFlight.value_or(-1)) << m_reads << m_lastWindow << m_unseenMark << m_admittedLooked << quint32(m_held.size());
    for (auto held = m_held.cbegin(); held != m_held.cend(); ++held) {
        // Asked of m_histories, not of the copy, which has already forgotten the report.
        QList<qint32> couldBe = m_histories.OwnersOf(held.key()).values();
        std::sort(couldBe.begin(), couldBe.end());
        stream << quint8(held->report.kind) << held->report.code << held->report.number << held->report.unitFile << held->report.reference
               << qint64(held->report.les.value_or(-1)) << held->report.record << held->report.status << couldBe;
    }
    return saved;
}

// Builds everything in a separate object and moves it over this one only at the end, so data that
// fails a check leaves the current state untouched.
bool ReportPlacement::Restore(const QByteArray &saved)
{
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    QByteArray histories;
    quint32 count = 0;
    stream >> version >> histories >> count;
    ReportPlacement restored;
    if (version != SavedVersion || !restored.m_histories.Restore(histories))
        return false;
    // The stream status is tested each round, so a count larger than the data stops at the first
    // failed read.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Message message;
        quint8 shows = 0;
        stream >> message.key >> message.file >> message.letGo >> message.deleted >> shows >> message.named >> message.outName >> message.namedAt;
        // Limits the byte before the cast: a value above Other is read as Other.
        message.shows = Shows(std::min<quint8>(shows, quint8(Shows::Other)));
        restored.m_ids.insert(message.key, qint32(restored.m_messages.size()));
        restored.m_messages.push_back(message);
    }
    qint32 inFlight = -1;
    stream >> inFlight >> restored.m_reads >> restored.m_lastWindow >> restored.m_unseenMark >> restored.m_admittedLooked >> count;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        UnitReport report;
        quint8 kind = 0;
        qint64 les = -1;
        QList<qint32> couldBe;
        stream >> kind >> report.code >> report.number >> report.unitFile >> report.reference >> les >> report.record >> report.status
            >> couldBe;
        report.kind = UnitReport::Kind(std::min<quint8>(kind, quint8(UnitReport::Kind::Delivered)));
        if (les >= 0)
            report.les = les;
        restored.m_heldAtEnd.append({report, QSet<qint32>(couldBe.cbegin(), couldBe.cend())});
    }
    // Besides a clean end of the data, the messages must match the histories in number, or ids
    // would point to the wrong entry or past the end.
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || restored.m_messages.size() != size_t(restored.m_histories.Messages()))
        return false;
    if (inFlight >= 0 && inFlight < restored.m_histories.Messages())
        restored.m_inFlight = inFlight;
    *this = std::move(restored);
    return true;
}
