/*
 * Plays a written history of steps through a simulated unit and a simulated program, lets
 * ReportPlacement decide which line each report belongs to, and judges the lines against the truth
 * kept beside them. A Player changes the unit's state step by step. Poll hands the pending records
 * to the placement, and Apply writes its decisions into the lines in memory, which reach the disk
 * at the next Flush. Drain then empties the unit and Judge compares, in that order, because Judge
 * takes a line that still waits as a violation. Generate makes random histories, Shrink replays a
 * failing one in ever smaller forms, and Describe and Parse carry histories to text and back.
 */
#include "UnitHistory.h"

#include "sent/OutboxStatus.h"
#include "sent/cOutBox.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace UnitHistory
{
namespace
{
using Kind = Step::Kind;

// A message as the unit and the LES dealt with it: the truth the lines are judged by.
struct Message
{
    // The name of the message's file, such as "m003.out" for index 3. It links the message, its
    // line, its note and the placement's decisions.
    QString key;
    qint64 les = 0;
    bool confirm = false;
    enum class Fate
    {
        Unheard,
        Refused,
        Taken
    } fate = Fate::Unheard;
    bool heardUnknown = false;    // its "tx" was never answered
    // The number behind "OUT.nnn", given when the unit takes the message. Counting begins again
    // after a restart, so two messages of one history can have the same number.
    int number = -1;
    bool lost = false;            // held when the unit restarted
    enum class Outcome
    {
        None,
        Sent,
        Failed
    } outcome = Outcome::None;
    QString reference;
    enum class Delivery
    {
        None,
        Delivered,
        NotDelivered
    } delivery = Delivery::None;
    // What reached a running program and stayed on its disk.
    bool takeRead = false;
    // Set when the report was placed on this message, and taken back by Kill if that answer never
    // reached the disk. Judge asks a line to show an outcome only while this is set; deliveryRead
    // works the same way for deliveries.
    bool outcomeRead = false;
    bool deliveryRead = false;
};

// A report as the unit holds it until a status answer carries it off. The id goes into the
// report's text, so that a decision can be traced back to the message the report is really about.
struct Record
{
    int id = 0;
    int message = 0;
    UnitReport::Kind kind = UnitReport::Kind::Taken;
    int number = -1;
    QString reference;
    bool namesFile = false;
    // When false, the delivery report carries no LES and Poll matches it by the reference number
    // alone.
    bool namesLes = true;
};

// A line of the sent-items index as the program holds it.
struct Line
{
    QString key;
    qint64 les = 0;
    bool confirm = false;
    QString status = OutboxStatus::Initiated;
    QString refNo = OutboxStatus::None;
};

// Pads to three digits, so 7 gives "OUT.007". LinesForPlacement reads the number back from the
// fifth character on, so the prefix must stay four characters long.
QString OutName(int number)
{
    return QStringLiteral("OUT.%1").arg(number, 3, 10, QLatin1Char('0'));
}

bool Waiting(const Line &line)
{
    return line.status == OutboxStatus::Initiated && line.refNo == OutboxStatus::None;
}

// Plays one history and is then spent: nothing sets the counters, the lines or the verdict back
// for a second one.
class Player
{
public:
    Verdict Play(const History &history);

private:
    void Send(const Step &step);
    void Poll(Step::Answer answer);
    void Transmit(const Step &step);
    void Deliver(const Step &step);
    void Restart(Step::Kept kept);
    void Kill(bool indexWritten, bool restartWhileDown, Step::Kept kept);
    void Drain();
    void Flush();
    void KeepNotes();
    QList<ReportPlacement::Line> LinesForPlacement() const;
    void Apply(const QList<ReportPlacement::Decision> &decisions, const QList<int> &answer);
    UnitReport ReportOf(const Record &record) const;
    int MessageOfKey(const QString &key) const { return m_byKey.value(key, -1); }
    int IdOf(const UnitReport &report) const;
    Line *LineOf(int message);
    void Violation(const QString &text) { m_verdict.violations.append(text); }
    void Judge();

    // The unit.
    int m_count = 0;
    // Indexes into m_messages, in the order the unit took them; Transmit removes them, and a
    // restart empties the list.
    QList<int> m_held;
    // Records made since the unit last gave an answer. A poll that the unit hears empties this,
    // whether or not the answer arrives whole.
    QList<Record> m_pending;
    QList<int> m_awaitingDelivery;
    // Unlike m_count this is not set back by a restart, so a reference number belongs to one
    // message for the whole history.
    int m_nextReference = 4711;
    // The program.
    QList<Line> m_disk;
    // The lines as the running program sees them. They may be ahead of m_disk by the changes of
    // one status answer, which is what a kill can undo.
    QList<Line> m_memory;
    bool m_answerUnwritten = false;
    QList<int> m_lastAnswer;   // the records of the answer whose changes are not yet on disk
    // A key in here means the program still has the note of that line's "tx"; the value tells
    // whether the "tx" was answered.
    QHash<QString, bool> m_notes;   // answered?
    std::unique_ptr<ReportPlacement> m_placement = std::make_unique<ReportPlacement>();
    // The truth.
    QList<Message> m_messages;
    QHash<QString, int> m_byKey;
    // Each record made, kept after it has left m_pending, because Apply, Kill and Judge look
    // reports up by id long after the poll.
    QHash<int, Record> m_records;
    int m_nextRecord = 0;
    // Ids of records that came in a whole answer. Judge requires each of them to be in m_handled
    // too.
    QSet<int> m_reached;
    QSet<int> m_handled;
    QSet<int> m_toldAbout;       // messages the crew was told a report could be about
    QSet<QString> m_losses;      // what in the history kept the program from reading all
    Verdict m_verdict;
};

// Clearing m_lastAnswer along with the copy means that a later Kill has nothing to take back from
// answers already written.
void Player::Flush()
{
    m_disk = m_memory;
    m_answerUnwritten = false;
    m_lastAnswer.clear();
}

// Gives a pointer into m_memory, good only until that list grows or is replaced. The index must be
// valid; the result is null when the message has no line.
Line *Player::LineOf(int message)
{
    const QString &key = m_messages.at(message).key;
    for (Line &line : m_memory)
        if (line.key == key)
            return &line;
    return nullptr;
}

QList<ReportPlacement::Line> Player::LinesForPlacement() const
{
    QList<ReportPlacement::Line> lines;
    for (const Line &line : m_memory) {
        const bool sending = line.status == OutboxStatus::Sending;
        const bool letGo = line.status == OutboxStatus::PcCleared;
        const bool lost = line.status == OutboxStatus::MesCleared;
        // Waiting and cleared lines count only while their note exists, sending lines always do,
        // and any other line only as long as the placement itself still tracks it, for example one
        // that waits for its delivery report.
        if (!((Waiting(line) || letGo || lost) && m_notes.contains(line.key)) && !sending && !m_placement->Tracks(line.key))
            continue;
        ReportPlacement::Line placed;
        placed.key = line.key;
        placed.file = line.key;
        placed.les = line.les;
        placed.shows = Waiting(line) ? ReportPlacement::Line::Shows::Waiting
            : sending                ? ReportPlacement::Line::Shows::Sending
            : letGo                  ? ReportPlacement::Line::Shows::LetGo
            : lost                   ? ReportPlacement::Line::Shows::Lost
                                     : ReportPlacement::Line::Shows::Other;
        // "OUT.007" becomes 7. A cleared line can still have such a number, since a Clear decision
        // changes the status and leaves refNo alone. A line without one gets -1.
        placed.number = (sending || letGo || lost) && line.refNo.startsWith(QStringLiteral("OUT.")) ? line.refNo.mid(4).toInt() : -1;
        placed.txAnswered = m_notes.value(line.key);
        // The message index serves as the order of sending. A line whose note is gone gets -1, as
        // the program would no longer know its place.
        placed.order = m_notes.contains(line.key) ? MessageOfKey(line.key) : -1;
        lines.append(placed);
    }
    return lines;
}

// Builds the report the program would have read. It takes the LES and the file name from the
// truth, but puts them in only where the record says that the unit names them.
UnitReport Player::ReportOf(const Record &record) const
{
    const Message &message = m_messages.at(record.message);
    UnitReport report;
    report.kind = record.kind;
    report.number = record.number;
    report.unitFile = record.number >= 0 ? OutName(record.number) : QString();
    report.reference = record.reference;
    // The tag must stay the last thing in the text, because IdOf reads everything after the last
    // '#' as the number.
    const QString tag = QStringLiteral(" #%1").arg(record.id);
    switch (record.kind) {
    case UnitReport::Kind::Taken:
        report.code = 82;
        report.record = QStringLiteral("INFO 82: Message ") + (record.namesFile ? message.key + u' ' : QString()) + QStringLiteral("queued as ")
            + report.unitFile + tag;
        break;
    case UnitReport::Kind::Failed:
        report.code = 80;
        report.record = QStringLiteral("INFO 80: Transmission failed. LES 21 File ") + report.unitFile + tag;
        break;
    case UnitReport::Kind::Sent:
        report.code = 81;
        report.record = QStringLiteral("INFO 81: Transmission done. LES 44 File ") + report.unitFile + QStringLiteral(" Reference number ")
            + record.reference + tag;
        break;
    case UnitReport::Kind::DeliveryFailed:
    case UnitReport::Kind::Delivered:
        report.code = record.kind == UnitReport::Kind::Delivered ? 141 : 140;
        if (record.namesLes)
            report.les = message.les;
        report.record = QStringLiteral("INFO %1: Delivery File ").arg(report.code) + report.unitFile + QStringLiteral(" Reference number ")
            + record.reference + tag;
        break;
    }
    return report;
}

// Turns a text that ends in "OUT.007 #12" into 12, and gives -1 when there is no '#'.
int Player::IdOf(const UnitReport &report) const
{
    const qsizetype at = report.record.lastIndexOf(u'#');
    return at < 0 ? -1 : report.record.mid(at + 1).toInt();
}

// Carries out the decisions in the order given, on the lines in memory, and checks each placed
// report against the message it was made for. The read flags of the truth are set here, so Judge
// knows what the program had the chance to show.
void Player::Apply(const QList<ReportPlacement::Decision> &decisions, const QList<int> &answer)
{
    using DKind = ReportPlacement::Decision::Kind;
    for (const ReportPlacement::Decision &decision : decisions) {
        // Telling the crew counts as handling the report and changes no line. The message it was
        // really about is noted along with every line it could be about; Judge later excuses a
        // cleared line only if it is among these.
        if (decision.kind == DKind::Tell) {
            const int id = IdOf(decision.report);
            m_handled.insert(id);
            m_toldAbout.insert(m_records.value(id).message);
            for (const QString &key : decision.couldBe)
                m_toldAbout.insert(MessageOfKey(key));
            continue;
        }
        const int message = MessageOfKey(decision.key);
        Line *line = message < 0 ? nullptr : LineOf(message);
        if (!line) {
            Violation(QStringLiteral("a decision on a line that is not there: ") + decision.key);
            continue;
        }
        // A line that got its outcome earlier in the same list keeps it. The reference stays in
        // place, so a line cleared while sending still shows its OUT number.
        if (decision.kind == DKind::Clear) {
            if (Waiting(*line) || line->status == OutboxStatus::Sending)
                line->status = decision.status;
            continue;
        }
        const int id = IdOf(decision.report);
        const Record &record = m_records.value(id);
        // Marked before the check below, so that a report put on the wrong line gives one
        // violation and not a second one in Judge for being unhandled.
        m_handled.insert(id);
        if (record.message != message) {
            Violation(QStringLiteral("report #%1 (%2) of %3 placed on %4").arg(id).arg(decision.report.code).arg(m_messages.at(record.message).key, line->key));
            continue;
        }
        Message &truth = m_messages[message];
        // An outcome may replace a waiting or sending line, or one at PcCleared that has no
        // reference number yet. A line that already shows a result, or stands at MesCleared, is
        // left as it is.
        const bool awaitsOutcome = line->status == OutboxStatus::Sending
            || (line->status == OutboxStatus::Initiated && line->refNo == OutboxStatus::None)
            || (line->status == OutboxStatus::PcCleared && (line->refNo == OutboxStatus::None || line->refNo.startsWith(QStringLiteral("OUT."))));
        switch (record.kind) {
        case UnitReport::Kind::Taken:
            // A take that comes after the outcome must not pull the line back to Sending, hence
            // the test for an empty refNo.
            if ((line->status == OutboxStatus::Initiated || line->status == OutboxStatus::PcCleared) && line->refNo == OutboxStatus::None) {
                line->status = OutboxStatus::Sending;
                line->refNo = OutName(record.number);
            }
            truth.takeRead = true;
            break;
        case UnitReport::Kind::Failed:
            if (awaitsOutcome) {
                line->status = OutboxStatus::Failed;
                line->refNo = OutName(record.number);
            }
            // Set even when the line was not changed. A line at MesCleared then differs from what
            // Judge expects, and Judge decides whether that is excused.
            truth.outcomeRead = true;
            break;
        case UnitReport::Kind::Sent:
            if (awaitsOutcome) {
                // With a confirmation asked for, the line goes to ConfReq and a delivery report
                // settles it later; without one this is its last state.
                line->status = line->confirm ? OutboxStatus::ConfReq : OutboxStatus::Delivered;
                line->refNo = record.reference;
            }
            truth.outcomeRead = true;
            break;
        case UnitReport::Kind::DeliveryFailed:
        case UnitReport::Kind::Delivered:
            // The delivery is the last word on a message, so it overwrites whatever the line
            // shows, a cleared status included.
            line->status = record.kind == UnitReport::Kind::Delivered ? OutboxStatus::ConfOk : OutboxStatus::Failed;
            line->refNo = record.reference;
            truth.deliveryRead = true;
            break;
        }
    }
    Q_UNUSED(answer);
}

// Writes the line, its note and the placement's knowledge of the "tx" first, then lets the unit
// restart, hear or refuse it, and last plays what the program learns of that. The order matters:
// whatever happens to the "tx", the line is already on disk.
void Player::Send(const Step &step)
{
    // Puts the previous answer's changes on disk, so that a kill within this step cannot undo
    // them.
    Flush();
    const int index = int(m_messages.size());
    Message message;
    message.key = QStringLiteral("m%1.out").arg(index, 3, 10, QLatin1Char('0'));
    // Messages 0, 3, 6 and so on go to one LES and the rest to the other, so histories of a few
    // messages already mix the two.
    message.les = index % 3 == 0 ? 121 : 112;
    message.confirm = step.confirm;
    m_messages.append(message);
    m_byKey.insert(message.key, index);
    m_memory.append({message.key, message.les, step.confirm});
    Flush();
    m_notes.insert(message.key, false);
    m_placement->TxWritten(message.key, message.les);

    const bool heard = step.tx != Step::Tx::Deaf;
    // The restart comes before the unit has this message in m_held, so it loses the earlier ones
    // and not this one. The placement is given the key only if the unit heard the "tx"; otherwise
    // the key is empty.
    if (step.restartBefore) {
        Restart(step.kept);
        Apply(m_placement->UnitRestarted(LinesForPlacement(), heard ? message.key : QString()), {});
        m_verdict.lossless = false;
    }
    Message &truth = m_messages[index];
    if (!heard) {
        // Nothing came: the link counts as lost.
        truth.heardUnknown = true;
        m_losses.insert(QStringLiteral("a \"tx\" never heard"));
        // After a restart the placement has already been told through UnitRestarted, so the lost
        // link is reported only without one.
        if (!step.restartBefore)
            m_placement->OutputMayBeLost();
        m_verdict.lossless = false;
        return;
    }
    if (step.refused) {
        truth.fate = Message::Fate::Refused;
    } else {
        truth.fate = Message::Fate::Taken;
        // The first message after a restart gets 1 again, and so can share its OUT number with a
        // message sent before it.
        truth.number = ++m_count;
        m_held.append(index);
        // The unit holds the message but makes no record of the take. The verdict stays lossless
        // here, so Judge still demands that the later outcome finds its line.
        if (step.omitTaken)
            m_losses.insert(QStringLiteral("a take not reported"));
        else {
            const Record record{m_nextRecord++, index, UnitReport::Kind::Taken, truth.number, {}, step.namesFile, true};
            m_records.insert(record.id, record);
            m_pending.append(record);
        }
    }
    switch (step.tx) {
    case Step::Tx::Answered:
        if (step.refused) {
            // The program knows of a refusal at once, so the line fails without any report and is
            // written straight away.
            m_placement->TxRefused(message.key);
            Line *line = LineOf(index);
            line->status = OutboxStatus::Failed;
            line->refNo = OutboxStatus::TransmitErrorRefNo;
            Flush();
        } else {
            m_placement->TxAnswered(message.key);
            m_notes.insert(message.key, true);
        }
        break;
    // The unit has dealt with the "tx" but the program cannot know how, so the note stays at false
    // and the placement is warned.
    case Step::Tx::AnswerCut:
        truth.heardUnknown = true;
        m_losses.insert(QStringLiteral("a \"tx\" answer lost"));
        m_placement->OutputMayBeLost();
        m_verdict.lossless = false;
        break;
    // The index was flushed above, so the line and its unanswered note outlive the kill, and a
    // fresh placement has to work from those.
    case Step::Tx::KilledBefore:
        truth.heardUnknown = true;
        m_losses.insert(QStringLiteral("a \"tx\" answer lost"));
        Kill(true, false, Step::Kept::All);
        break;
    case Step::Tx::Deaf:
        break;
    }
}

// Hands the pending records to the program. Deliveries that match a reference number are settled
// here, and the rest go through the placement.
void Player::Poll(Step::Answer answer)
{
    // The changes of the answer before this one go to disk first, so at most one answer is ever
    // unwritten.
    Flush();
    if (answer != Step::Answer::Whole)
        m_losses.insert(QStringLiteral("a status answer lost"));
    // The unit never heard the poll, so its records stay pending and come with a later answer.
    if (answer == Step::Answer::Deaf) {
        m_placement->OutputMayBeLost();
        m_verdict.lossless = false;
        return;
    }
    // The unit gives its records out once. When the answer is cut or lost they are gone for good,
    // although the truth still has their outcomes.
    const QList<Record> records = std::exchange(m_pending, {});
    if (answer != Step::Answer::Whole) {
        // A cut answer is reported to the placement together with the current lines; one lost
        // altogether gives only the general warning below.
        if (answer == Step::Answer::Cut)
            m_placement->StatusAnswerLost(LinesForPlacement());
        m_placement->OutputMayBeLost();
        m_verdict.lossless = false;
        return;
    }
    QList<UnitReport> reports;
    for (const Record &record : records) {
        m_reached.insert(record.id);
        m_lastAnswer.append(record.id);
        if (record.kind == UnitReport::Kind::Delivered || record.kind == UnitReport::Kind::DeliveryFailed) {
            // A line that holds the reference number takes it first.
            bool byReference = false;
            // The reference number alone decides if the report names no LES, otherwise the LES
            // must agree as well. A line found this way has to be that of the record's own
            // message.
            for (Line &line : m_memory)
                if (line.refNo == record.reference && (!record.namesLes || line.les == m_messages.at(record.message).les)) {
                    byReference = true;
                    if (MessageOfKey(line.key) != record.message)
                        Violation(QStringLiteral("delivery report #%1 found %2 by its reference").arg(record.id).arg(line.key));
                    line.status = record.kind == UnitReport::Kind::Delivered ? OutboxStatus::ConfOk : OutboxStatus::Failed;
                    m_messages[record.message].deliveryRead = true;
                }
            // Such a report is settled and must not reach the placement as well. It remains in
            // m_lastAnswer, so Kill can still take it back.
            if (byReference) {
                m_handled.insert(record.id);
                continue;
            }
        }
        reports.append(ReportOf(record));
    }
    Apply(m_placement->StatusAnswer(LinesForPlacement(), reports), m_lastAnswer);
    // From here to the next Flush the new state is in memory only, and a kill with the index
    // unwritten drops it.
    m_answerUnwritten = true;
}

void Player::Transmit(const Step &step)
{
    if (m_held.isEmpty())
        return;
    // The remainder makes a choice beyond the end fit: with three messages held, 4 picks the
    // second. A shrunk history therefore stays playable when earlier sends are gone.
    const int index = m_held.takeAt(step.which % m_held.size());
    Message &message = m_messages[index];
    Record record{m_nextRecord++, index, UnitReport::Kind::Failed, message.number, {}, false, true};
    if (step.succeeds) {
        message.outcome = Message::Outcome::Sent;
        message.reference = QString::number(m_nextReference++);
        record.kind = UnitReport::Kind::Sent;
        record.reference = message.reference;
        // Only a message that was sent and asks for confirmation can get a delivery report later.
        if (message.confirm)
            m_awaitingDelivery.append(index);
    } else {
        message.outcome = Message::Outcome::Failed;
    }
    m_records.insert(record.id, record);
    m_pending.append(record);
}

// Works on messages already sent, so a restart in between does not stop the delivery report. The
// record has both the old OUT number and the reference, and by then a newer message may use that
// number.
void Player::Deliver(const Step &step)
{
    if (m_awaitingDelivery.isEmpty())
        return;
    const int index = m_awaitingDelivery.takeAt(step.which % m_awaitingDelivery.size());
    Message &message = m_messages[index];
    message.delivery = step.succeeds ? Message::Delivery::Delivered : Message::Delivery::NotDelivered;
    const Record record{m_nextRecord++, index, step.succeeds ? UnitReport::Kind::Delivered : UnitReport::Kind::DeliveryFailed,
                        message.number, message.reference, false, step.namesLes};
    m_records.insert(record.id, record);
    m_pending.append(record);
}

// Plays the unit's side only; the caller decides whether the program sees it. Messages held are
// lost, while those waiting for delivery stay, as they have already left the unit.
void Player::Restart(Step::Kept kept)
{
    m_count = 0;
    for (const int index : std::as_const(m_held))
        m_messages[index].lost = true;
    const QList<int> lost = std::exchange(m_held, {});
    // Three degrees: everything pending goes, or only the takes of the messages just lost, or
    // nothing. In the middle case outcomes of earlier messages can still be reported after the
    // restart.
    if (kept == Step::Kept::None)
        m_pending.clear();
    else if (kept == Step::Kept::NoneOfLost)
        m_pending.removeIf([&](const Record &record) { return record.kind == UnitReport::Kind::Taken && lost.contains(record.message); });
}

// Ends the program and starts it anew from what is on disk. The lines must be rolled back before
// KeepNotes runs, since it picks the notes by the status of each line.
void Player::Kill(bool indexWritten, bool restartWhileDown, Step::Kept kept)
{
    m_verdict.lossless = false;
    m_losses.insert(restartWhileDown ? QStringLiteral("a restart while the program was down") : QStringLiteral("a killed program"));
    // The program falls back to the index as it was before the last answer, and the unit will not
    // repeat those records. They remain in m_handled, so Judge does not ask for them, and clearing
    // the read flags stops it from expecting their results.
    if (m_answerUnwritten && !indexWritten) {
        m_memory = m_disk;
        // What that answer told never reached the disk.
        for (const int id : std::as_const(m_lastAnswer)) {
            const Record &record = m_records.value(id);
            Message &message = m_messages[record.message];
            if (record.kind == UnitReport::Kind::Taken)
                message.takeRead = false;
            else if (record.kind == UnitReport::Kind::Sent || record.kind == UnitReport::Kind::Failed)
                message.outcomeRead = false;
            else
                message.deliveryRead = false;
        }
    }
    Flush();
    // The old placement is not told of this restart, and the new one is made afterwards: no
    // program saw it happen.
    if (restartWhileDown)
        Restart(kept);
    // The next start: what the program knew of the unit is gone; the notes of the lines that
    // still wait stay.
    m_placement = std::make_unique<ReportPlacement>();
    KeepNotes();
}

void Player::KeepNotes()
{
    // As the sent items keep the notes of their "tx" lines at a start: those that still wait for
    // reports, and as many of the newest cleared as the sent items keep.
    QHash<QString, bool> notes;
    QList<int> cleared;
    for (const Line &line : std::as_const(m_memory)) {
        if (!m_notes.contains(line.key))
            continue;
        if (Waiting(line) || line.status == OutboxStatus::Sending)
            notes.insert(line.key, m_notes.value(line.key));
        else if (line.status == OutboxStatus::PcCleared || line.status == OutboxStatus::MesCleared)
            cleared.append(MessageOfKey(line.key));
    }
    // Message indexes grow with each send, so sorting puts the oldest first and the newest at the
    // end, where the loop below takes them.
    std::sort(cleared.begin(), cleared.end());
    // Were the limit two, five cleared lines would make the loop begin at 3 and keep the last two.
    // With fewer lines than the limit the difference is negative, and the maximum brings it back
    // to 0.
    for (qsizetype i = std::max<qsizetype>(0, cleared.size() - cOutBox::MostClearedFollowed); i < cleared.size(); ++i)
        notes.insert(m_messages.at(cleared.at(i)).key, m_notes.value(m_messages.at(cleared.at(i)).key));
    m_notes = notes;
}

void Player::Drain()
{
    // A last message after the last start, and then everything the unit holds goes.
    Step ending;
    ending.kind = Kind::Send;
    Send(ending);
    // Outcomes must be polled before deliveries can be, hence two polls a round. The first round
    // already empties the unit; the others bring status answers without records, so that a
    // decision the placement makes only at a later answer can still come.
    for (int round = 0; round < 3; ++round) {
        while (!m_held.isEmpty())
            Transmit(ending);
        Poll(Step::Answer::Whole);
        while (!m_awaitingDelivery.isEmpty())
            Deliver(ending);
        Poll(Step::Answer::Whole);
    }
    Flush();
}

// Judges first the reports and then the lines. What a line should show is built from what the
// program read, not from all that happened, so a lost report alone is no violation.
void Player::Judge()
{
    for (const int id : std::as_const(m_reached))
        if (!m_handled.contains(id))
            Violation(QStringLiteral("report #%1 (%2 of %3) was neither placed nor told")
                          .arg(id)
                          .arg(int(m_records.value(id).kind))
                          .arg(m_messages.at(m_records.value(id).message).key));
    for (int index = 0; index < m_messages.size(); ++index) {
        const Message &message = m_messages.at(index);
        const Line *line = nullptr;
        for (const Line &held : std::as_const(m_memory))
            if (held.key == message.key)
                line = &held;
        if (!line)
            continue;
        const QString shows = line->status + u' ' + line->refNo;
        const auto wrong = [&](const QString &why) { Violation(message.key + QStringLiteral(" shows ") + shows + QStringLiteral(": ") + why); };
        // A message never taken may end as cleared or as refused, nothing else. Initiated passes
        // the first test and is caught by the second, so that it gets the fitting reason.
        if (message.fate != Message::Fate::Taken) {
            if (line->status != OutboxStatus::Initiated && line->status != OutboxStatus::PcCleared && line->status != OutboxStatus::MesCleared
                && !(line->status == OutboxStatus::Failed && line->refNo == OutboxStatus::TransmitErrorRefNo))
                wrong(QStringLiteral("the unit never took it"));
            if (line->status == OutboxStatus::Initiated)
                wrong(QStringLiteral("waits for good"));
            continue;
        }
        // Later reports replace earlier ones: a confirmed message sent as 4711 first expects
        // ConfReq with 4711, and once its delivery was read ConfOk or Failed with 4711. It stays
        // empty if no outcome was read.
        QString expected;
        if (message.outcome == Message::Outcome::Failed && message.outcomeRead)
            expected = OutboxStatus::Failed + u' ' + OutName(message.number);
        if (message.outcome == Message::Outcome::Sent && message.outcomeRead)
            expected = (message.confirm ? OutboxStatus::ConfReq : OutboxStatus::Delivered) + u' ' + message.reference;
        if (message.delivery != Message::Delivery::None && message.deliveryRead)
            expected = (message.delivery == Message::Delivery::Delivered ? OutboxStatus::ConfOk : OutboxStatus::Failed) + u' ' + message.reference;
        const bool cleared = line->status == OutboxStatus::PcCleared || line->status == OutboxStatus::MesCleared;
        if (!expected.isEmpty() && shows != expected) {
            // Only where something kept the program from reading all, and the crew was told.
            QStringList losses = m_losses.values();
            losses.sort();
            // A cleared line whose message was sent or failed after all is accepted under two
            // conditions: something was lost, and the crew was told of a report that could be
            // about it. It is then listed apart from the violations, with the losses that explain
            // it.
            if (cleared && !m_verdict.lossless && m_toldAbout.contains(index))
                m_verdict.sentButCleared.append(message.key + QStringLiteral(" shows ") + shows + QStringLiteral(", sent as ") + expected
                                                + QStringLiteral(" (") + losses.join(QStringLiteral(", ")) + u')');
            else
                wrong(QStringLiteral("should be ") + expected + (cleared && !m_toldAbout.contains(index) ? QStringLiteral(", and the crew was not told") : QString()));
        }
        // Drain has sent and polled everything, so no line may still be open, not even one whose
        // reports were lost; the placement should have cleared it.
        if (line->status == OutboxStatus::Initiated || line->status == OutboxStatus::Sending)
            wrong(QStringLiteral("waits for good"));
        // The text shown always has a space in it and so never equals an empty expectation. With
        // nothing lost, an outcome that was never read is therefore a violation too.
        if (m_verdict.lossless && shows != expected)
            wrong(QStringLiteral("with nothing lost it should be ") + expected);
    }
}

Verdict Player::Play(const History &history)
{
    // Starts as true and is only ever set to false, by any step that hides something from the
    // program or restarts the unit.
    m_verdict.lossless = true;
    for (const Step &step : history) {
        switch (step.kind) {
        case Kind::Send:
            Send(step);
            break;
        case Kind::Poll:
            Poll(step.answer);
            break;
        case Kind::Transmit:
            Transmit(step);
            break;
        case Kind::Deliver:
            Deliver(step);
            break;
        case Kind::Restart:
            Restart(step.kept);
            // A restart that is seen gives the placement the lines to decide on at once; an unseen
            // one only warns it that output may be missing.
            if (step.seen) {
                Apply(m_placement->UnitRestarted(LinesForPlacement(), {}), {});
                m_losses.insert(QStringLiteral("a restart seen"));
            } else {
                m_placement->OutputMayBeLost();
                m_losses.insert(QStringLiteral("a restart no program saw"));
            }
            m_verdict.lossless = false;
            break;
        case Kind::Kill:
            Kill(step.indexWritten, step.restartWhileDown, step.kept);
            break;
        }
    }
    Drain();
    Judge();
    return m_verdict;
}
}

// The phrases are the ones Parse looks for, so a change here needs the same change there. A phrase
// must not contain a comma and a space, since Parse splits at those.
std::string Step::Describe() const
{
    // These tables are indexed by the value of the enum, so their order must follow the order of
    // its members.
    static const char *const txNames[] = {"answered", "deaf", "answer cut", "killed before the answer"};
    static const char *const answerNames[] = {"whole", "cut", "deaf", "lost"};
    static const char *const keptNames[] = {"all kept", "takes of lost dropped", "none kept"};
    std::ostringstream out;
    switch (kind) {
    case Kind::Send:
        // What was kept is printed only with a restart, as it has no effect on a send without one.
        out << "Send(" << txNames[int(tx)] << (refused ? ", refused" : "") << (omitTaken ? ", no INFO 82" : "")
            << (namesFile ? ", 82 names file" : "") << (confirm ? ", confirm" : "")
            << (restartBefore ? std::string(", restart before, ") + keptNames[int(kept)] : std::string()) << ")";
        break;
    case Kind::Poll:
        out << "Poll(" << answerNames[int(answer)] << ")";
        break;
    case Kind::Transmit:
        out << "Transmit(" << which << (succeeds ? ", sent" : ", failed") << ")";
        break;
    case Kind::Deliver:
        out << "Deliver(" << which << (succeeds ? ", delivered" : ", not delivered") << (namesLes ? "" : ", no LES") << ")";
        break;
    case Kind::Restart:
        out << "Restart(" << (seen ? "seen" : "unseen") << ", " << keptNames[int(kept)] << ")";
        break;
    case Kind::Kill:
        out << "Kill(" << (indexWritten ? "index written" : "last answer unwritten")
            << (restartWhileDown ? std::string(", restart while down, ") + keptNames[int(kept)] : std::string()) << ")";
        break;
    }
    return out.str();
}

std::string Describe(const History &history)
{
    std::string text;
    for (const Step &step : history)
        text += step.Describe() + "\n";
    return text;
}

// Reads back what Describe writes, one step a line, so that a printed history can be played again.
// Lines without a bracket or with an unknown name are passed over.
History Parse(const std::string &text)
{
    History history;
    for (const QString &line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype open = line.indexOf(u'(');
        if (open < 0)
            continue;
        const QString name = line.left(open).trimmed();
        // The last character is cut off as the closing bracket, so nothing may follow it.
        // "Transmit(2, sent)" gives the words "2" and "sent", that is which 2 and succeeds true.
        const QStringList words = line.mid(open + 1).chopped(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // Compares whole words of the list, so "unseen" does not count as "seen", nor "not
        // delivered" as "delivered".
        const auto has = [&words](const char *word) { return words.contains(QLatin1String(word)); };
        Step step;
        const QStringList kept = {QStringLiteral("all kept"), QStringLiteral("takes of lost dropped"), QStringLiteral("none kept")};
        for (qsizetype k = 0; k < kept.size(); ++k)
            if (words.contains(kept.at(k)))
                step.kept = Step::Kept(k);
        if (name == QLatin1String("Send")) {
            step.kind = Kind::Send;
            const QStringList txNames = {QStringLiteral("answered"), QStringLiteral("deaf"), QStringLiteral("answer cut"),
                                         QStringLiteral("killed before the answer")};
            // An unknown word gives -1, which is raised to 0 and read as the first name; the poll
            // answers below do the same.
            step.tx = Step::Tx(std::max<qsizetype>(0, txNames.indexOf(words.value(0))));
            step.refused = has("refused");
            step.omitTaken = has("no INFO 82");
            step.namesFile = has("82 names file");
            step.confirm = has("confirm");
            step.restartBefore = has("restart before");
        } else if (name == QLatin1String("Poll")) {
            step.kind = Kind::Poll;
            const QStringList answers = {QStringLiteral("whole"), QStringLiteral("cut"), QStringLiteral("deaf"), QStringLiteral("lost")};
            step.answer = Step::Answer(std::max<qsizetype>(0, answers.indexOf(words.value(0))));
        } else if (name == QLatin1String("Transmit") || name == QLatin1String("Deliver")) {
            step.kind = name == QLatin1String("Transmit") ? Kind::Transmit : Kind::Deliver;
            step.which = words.value(0).toInt();
            step.succeeds = has("sent") || has("delivered");
            step.namesLes = !has("no LES");
        } else if (name == QLatin1String("Restart")) {
            step.kind = Kind::Restart;
            step.seen = has("seen");
        } else if (name == QLatin1String("Kill")) {
            step.kind = Kind::Kill;
            step.indexWritten = has("index written");
            step.restartWhileDown = has("restart while down");
        } else {
            continue;
        }
        history.append(step);
    }
    return history;
}

// Draws up to length steps; a fault that is rolled but not granted uses up its turn without adding
// one. No more sends are drawn once the estimate of waiting messages reaches mostWaiting.
History Generate(std::mt19937_64 &random, int length, int mostWaiting)
{
    const auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    const auto pick = [&random](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    // Each history has faults of its own kinds, so that some are quiet and some are rough.
    const double fault = chance(0.2) ? 0.0 : std::uniform_real_distribution<double>(0.0, 0.25)(random);
    // In three of ten histories each take is reported; in the others one rate between none and all
    // holds for the whole history.
    const double omit = chance(0.3) ? 0.0 : std::uniform_real_distribution<double>(0.0, 1.0)(random);
    const double names = chance(0.5) ? 0.0 : 0.5;
    History history;
    int waiting = 0;
    for (int i = 0; i < length; ++i) {
        Step step;
        const int what = pick(100);
        // Of a hundred rolls 30 are sends, 30 polls, 20 transmissions, 8 deliveries, 6 restarts
        // and 6 kills. When too many wait, a roll for a send falls through to the poll.
        if (what < 30 && waiting < mostWaiting) {
            step.kind = Kind::Send;
            step.confirm = chance(0.3);
            step.omitTaken = chance(omit);
            step.namesFile = chance(names);
            step.refused = chance(fault / 3);
            step.restartBefore = chance(fault / 5);
            step.kept = Step::Kept(pick(3));
            // Adding 1 skips the first value, Answered, so a fault always picks one of the other
            // three.
            step.tx = chance(fault) ? Step::Tx(1 + pick(3)) : Step::Tx::Answered;
            ++waiting;
        } else if (what < 60) {
            step.kind = Kind::Poll;
            step.answer = chance(fault) ? Step::Answer(1 + pick(3)) : Step::Answer::Whole;
        } else if (what < 80) {
            step.kind = Kind::Transmit;
            step.which = chance(0.7) ? 0 : pick(4);
            step.succeeds = chance(0.8);
            // Only an estimate: it also falls when the unit holds nothing, and so must be kept
            // from going below zero.
            waiting = std::max(0, waiting - 1);
        } else if (what < 88) {
            step.kind = Kind::Deliver;
            step.which = pick(3);
            step.succeeds = chance(0.8);
            step.namesLes = chance(0.8);
        } else if (what < 94) {
            // The highest fault rate is 0.25, so at most every second such roll becomes a restart
            // on average, and a history without faults gets none.
            if (!chance(fault * 2))
                continue;
            step.kind = Kind::Restart;
            step.seen = chance(0.6);
            step.kept = Step::Kept(pick(3));
            waiting = 0;
        } else {
            if (!chance(fault * 2))
                continue;
            step.kind = Kind::Kill;
            step.indexWritten = chance(0.6);
            step.restartWhileDown = chance(0.4);
            step.kept = Step::Kept(pick(3));
        }
        history.append(step);
    }
    return history;
}

// Gives each history a new Player, so runs do not affect one another. After an exception the
// verdict has that one violation, and what the player had gathered until then is dropped.
Verdict Play(const History &history)
{
    // A history that makes the placement throw breaks a rule like any other, and is shrunk.
    try {
        Player player;
        return player.Play(history);
    } catch (const std::exception &e) {
        Verdict verdict;
        verdict.violations.append(QStringLiteral("the placement threw: ") + QString::fromLocal8Bit(e.what()));
        return verdict;
    }
}

// A change is kept only if the replay still has a violation, so a failing history stays failing.
// Any violation counts, so the short history may break another rule than the long one did.
History Shrink(History history)
{
    const auto fails = [](const History &h) { return !Play(h).violations.isEmpty(); };
    // Ways a step can be made plainer: each fault of its taken away.
    const std::function<bool(Step &)> plainer[] = {
        [](Step &s) { return std::exchange(s.confirm, false); },
        [](Step &s) { return std::exchange(s.omitTaken, false); },
        [](Step &s) { return std::exchange(s.namesFile, false); },
        [](Step &s) { return std::exchange(s.refused, false); },
        [](Step &s) { return std::exchange(s.restartBefore, false); },
        [](Step &s) { return std::exchange(s.tx, Step::Tx::Answered) != Step::Tx::Answered; },
        [](Step &s) { return std::exchange(s.answer, Step::Answer::Whole) != Step::Answer::Whole; },
        [](Step &s) { return std::exchange(s.which, 0) != 0; },
        [](Step &s) { return !std::exchange(s.succeeds, true); },
        [](Step &s) { return !std::exchange(s.namesLes, true); },
        [](Step &s) { return std::exchange(s.kept, Step::Kept::All) != Step::Kept::All; },
        [](Step &s) { return !std::exchange(s.indexWritten, true); },
        [](Step &s) { return std::exchange(s.restartWhileDown, false); },
    };
    // A step made plainer can make another one needless, so the passes repeat until one changes
    // nothing. This ends, because each kept change removes a step or a fault and none is ever put
    // back.
    for (bool shorter = true; shorter;) {
        shorter = false;
        // Drop runs of steps, halving the run until single steps, while the history still fails.
        for (qsizetype chunk = std::max<qsizetype>(1, history.size() / 2); chunk >= 1; chunk /= 2) {
            for (qsizetype at = 0; at < history.size();) {
                History fewer = history;
                fewer.remove(at, std::min(chunk, history.size() - at));
                // After a removal the position stays, because the following steps have moved up to
                // it. Only a run that is needed is stepped over.
                if (fails(fewer)) {
                    history = fewer;
                    shorter = true;
                } else {
                    at += chunk;
                }
            }
        }
        for (qsizetype at = 0; at < history.size(); ++at)
            for (const auto &plain : plainer) {
                History simpler = history;
                // The change is made on the copy, and reports false if there was nothing to take
                // away, which saves a replay.
                if (plain(simpler[at]) && fails(simpler)) {
                    history = simpler;
                    shorter = true;
                }
            }
    }
    return history;
}
}
