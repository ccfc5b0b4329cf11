/*
 * Keeps the sent-items index in step with the transceiver. Events of a "tx" and the reports of a
 * status answer go to m_placement, which returns decisions; Follow applies them to the index, has
 * m_unplaced tell of reports that moved no line, and saves the placement notes. Rewrite opens the
 * index, edits it and closes it, and Close saves it only if it changed and then emits
 * SentItemsChanged. While a Batch lives, such calls share one index in memory, which is saved when
 * the last Batch ends. StartRun takes up the notes of the run before and clears the lines still
 * waiting.
 */
#include "cOutBox.h"

#include "ModemFileName.h"
#include "OutboxStatus.h"
#include "RecordLes.h"
#include "StoredOutboxLine.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/PlainFileName.h"
#include "files/WholeFile.h"
#include "files/WorkingFiles.h"
#include "logs/cErrorLog.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
enum TextId
{
    ErrorTitle = 2546,
    MessageNotSaved = 2563,
    UpdateOutBoxFileFailed = 2576,
    SaveMessageDiskFull = 2577,
    UpdateOutBoxFailed = 2578,
    SaveMessageFailed = 2579
};

// Written by the program, its "tx" not yet reported on by the transceiver.
bool IsWaiting(const StoredOutboxLine &line)
{
    return line.Status() == OutboxStatus::Initiated && line.RefNo() == OutboxStatus::None;
}

// The number of the unit's file "OUT.012"; -1 for any other name.
int OutNumber(const QString &unitFile)
{
    bool number = false;
    const int value = unitFile.mid(4).toInt(&number);
    return unitFile.startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive) && number ? value : -1;
}

// A distress alert's status by the transceiver's alert status: 1 under way, 2 acknowledged,
// 3 failed.
QString AlertStatusText(quint8 alertStatus)
{
    static const QString statuses[] = {OutboxStatus::Sending, OutboxStatus::ConfOk, OutboxStatus::Failed};
    return alertStatus >= 1 && alertStatus <= 3 ? statuses[alertStatus - 1] : OutboxStatus::Unknown;
}
}

cOutBox::Batch::Batch(cOutBox &outbox) : m_outbox(outbox)
{
    ++m_outbox.m_batches;
}

cOutBox::Batch::~Batch()
{
    m_outbox.EndBatch();
}

cOutBox::cOutBox(Services services, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_transmits(m_services.folders.OutboxDir),
      m_unplaced(m_services.texts, m_services.messages, m_services.errorLog)
{
}

cOutBox::~cOutBox() = default;

QString cOutBox::IndexPath() const
{
    return OutboxIndex::PathIn(m_services.folders.OutboxDir);
}

// Gives the index already in memory or reads it from disk. It is loaded into a local first, so a
// failed load leaves m_index empty and the next call tries again. Outside a batch an Open needs
// its Close, or later calls would go on with this copy instead of the file; the pointer is dead
// after it.
OutboxIndex *cOutBox::Open(int errorTextId)
{
    if (m_index)
        return &*m_index;
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load()) {
        ShowError(errorTextId, *error, index.Path());
        return nullptr;
    }
    m_index = std::move(index);
    return &*m_index;
}

// Needs an open index. In a batch nothing is saved yet, so a result without an error does not mean
// that the change is on disk; the first callback that is not empty is kept for EndBatch to call.
std::optional<RuntimeError> cOutBox::Close(const std::function<void(const RuntimeError &error)> &reportLater)
{
    if (m_batches > 0) {
        if (!m_reportBatchFailure)
            m_reportBatchFailure = reportLater;
        return std::nullopt;
    }
    // The index is taken out of m_index before the save and the signal, so a slot that asks the
    // outbox something reads the file afresh. m_lineOfKey holds line numbers of this index and
    // goes with it.
    OutboxIndex index = std::move(*m_index);
    m_index.reset();
    m_lineOfKey.reset();
    if (!index.Changed())
        return std::nullopt;
    if (auto error = index.Save())
        return error;
    emit SentItemsChanged();
    return std::nullopt;
}

QString cOutBox::PathBeside(const QString &fileName) const
{
    const QString &folder = m_services.folders.OutboxDir;
    return folder.isEmpty() ? QString() : FileLookup::ResolveIgnoringCase(folder, fileName);
}

void cOutBox::SavePlacement()
{
    m_placementUnsaved = true;
    if (m_batches == 0)
        WritePlacement();
}

void cOutBox::WritePlacement()
{
    if (!std::exchange(m_placementUnsaved, false))
        return;
    const QString path = PathBeside(PlacementFileName);
    // Without it the next start knows less of the unit and says so in the error log then.
    if (!path.isEmpty() && QFileInfo(path).dir().exists())
        if (const auto error = WholeFile::SaveWithoutSync(path, m_placement.Saved()))
            m_services.errorLog.AddLine(QStringLiteral("The notes on the transceiver's messages could not be written to ") + path
                                        + QStringLiteral(": ") + error->description);
}

// Tells and saves even when there are no decisions, because the placement may have changed without
// touching a line. Tell comes after Rewrite, since Apply is what fills m_unplaced.
int cOutBox::Follow(const QList<ReportPlacement::Decision> &decisions)
{
    int changed = 0;
    if (!decisions.isEmpty())
        changed = Rewrite([this, &decisions](OutboxIndex &index) { return Apply(index, decisions); }, UpdateOutBoxFailed);
    m_unplaced.Tell();
    SavePlacement();
    return changed;
}

void cOutBox::EndBatch()
{
    if (--m_batches > 0)
        return;
    std::optional<OutboxIndex> index = std::move(m_index);
    m_index.reset();
    m_lineOfKey.reset();
    const auto report = std::move(m_reportBatchFailure);
    m_reportBatchFailure = {};
    if (!index || !index->Changed()) {
        WritePlacement();
        return;
    }
    // A failed save returns without writing the placement notes, so here they do not get ahead of
    // the index; m_placementUnsaved stays set for a later write.
    if (const auto error = index->Save()) {
        if (report)
            report(*error);
        return;
    }
    emit SentItemsChanged();
    WritePlacement();
}

// Returns what update counted, or 0 when the index could not be read or saved. In a batch the
// count comes before the save, and a failed save is shown only when the batch ends.
int cOutBox::Rewrite(const std::function<int(OutboxIndex &index)> &update, int errorTextId)
{
    OutboxIndex *index = Open(errorTextId);
    if (!index)
        return 0;
    const int count = update(*index);
    // Copied now, because Close may destroy the index and the callback may run after this call has
    // returned.
    const QString path = index->Path();
    const auto report = [this, errorTextId, path](const RuntimeError &error) { ShowError(errorTextId, error, path); };
    if (const auto error = Close(report)) {
        report(*error);
        return 0;
    }
    return count;
}

// The change returns the new text of a line, or nothing to leave it alone. An empty les or
// oldStatus matches any; the LES is compared by its leading number, not as text.
int cOutBox::UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                          const QString &newStatus, bool all)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (line.RefNo() != refNo)
            return std::nullopt;
        if (!les.isEmpty() && Conversions::LeadingNumber(les) != Conversions::LeadingNumber(line.Les().toString()))
            return std::nullopt;
        if (!oldStatus.isEmpty() && line.Status() != oldStatus)
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.UpdateByRefNo(refNo, change, all); }, UpdateOutBoxFailed);
}

int cOutBox::UpdateOutBoxFile(const QString &fileName, const QString &newRefNo, const QString &newStatus, bool)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (line.FileName() != fileName)
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.Update(change, true); }, UpdateOutBoxFileFailed);
}

// Takes the new status before the new reference, the other way round from UpdateOutBox and
// UpdateOutBoxFile; both are strings, so swapped arguments would compile.
int cOutBox::UpdateOutBoxWhere(const std::function<bool(const StoredOutboxLine &line)> &match, const QString &newStatus,
                               const QString &newRefNo)
{
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (!match(line))
            return std::nullopt;
        return line.WithRefNoAndStatus(newRefNo, newStatus);
    };
    return Rewrite([&](OutboxIndex &index) { return index.Update(change, true); }, UpdateOutBoxFailed);
}

// 0 when the index cannot be read or no updatable line has the key. Close gets an empty callback,
// which in a batch leaves room for the callback of a real change.
qint64 cOutBox::LesOfKey(const QString &key)
{
    qint64 les = 0;
    if (OutboxIndex *index = Open(UpdateOutBoxFailed)) {
        if (const int line = LineOfKey(*index, key); line >= 0)
            les = Conversions::LeadingNumber(index->Line(line).Les().toString());
        Close({});
    }
    return les;
}

// The lower-case name is the key for both the placement and LineOfKey. Only a failed transmit note
// is returned; trouble with the index is shown by Rewrite or waits for the end of the batch.
std::optional<RuntimeError> cOutBox::MarkTransmitWritten(const QString &modemFileName)
{
    const QString key = modemFileName.toLower();
    Follow(m_placement.TxWritten(key, LesOfKey(key)));
    return m_transmits.NoteWritten(modemFileName);
}

std::optional<RuntimeError> cOutBox::MarkTransmitAccepted(const QString &modemFileName)
{
    const QString key = modemFileName.toLower();
    // An answer to a "tx" not seen going out: it went out all the same.
    if (!m_placement.Tracks(key))
        Follow(m_placement.TxWritten(key, LesOfKey(key)));
    // Known in this run whether or not the note reaches the disk.
    Follow(m_placement.TxAnswered(key));
    return m_transmits.NoteAnswered(modemFileName);
}

void cOutBox::MarkTransmitRefused(const QString &modemFileName)
{
    Follow(m_placement.TxRefused(modemFileName.toLower()));
}

void cOutBox::ReportsMayBeLost()
{
    Follow(m_placement.OutputMayBeLost());
}

TransmitNotes::Stage cOutBox::TransmitStage(const QString &modemFileName)
{
    return m_transmits.StageOf(modemFileName);
}

// Builds the map at the first lookup and keeps it while the index stays open. Lines may be
// rewritten in place meanwhile, but adding one has to reset the map, as Append does. If two lines
// have the same key, the later one is found; -1 means none.
int cOutBox::LineOfKey(OutboxIndex &index, const QString &key)
{
    if (!m_lineOfKey) {
        m_lineOfKey.emplace();
        const qsizetype count = index.Lines().size();
        for (int line = 0; line < count; ++line)
            if (index.Line(line).Updatable())
                m_lineOfKey->insert(m_transmits.UnitNameOf(index.Line(line).FileName()), line);
    }
    return m_lineOfKey->value(key, -1);
}

// Distress alerts take no placed report and are left out. The transmit notes are looked up only
// for StartRun; for a status answer, answered and order keep their defaults.
QList<ReportPlacement::Line> cOutBox::PlacementLines(OutboxIndex &index, bool withNotes)
{
    QList<ReportPlacement::Line> lines;
    const qsizetype count = index.Lines().size();
    for (int line = 0; line < count; ++line) {
        const StoredOutboxLine &fields = index.Line(line);
        if (!fields.Updatable() || fields.FileName() == OutboxIndexLine::DistressAlertFileName)
            continue;
        ReportPlacement::Line placed;
        placed.key = m_transmits.UnitNameOf(fields.FileName());
        placed.file = fields.FileName().toString();
        placed.les = Conversions::LeadingNumber(fields.Les().toString());
        placed.refNo = fields.RefNo().trimmed().toString();
        placed.status = fields.Status().toString();
        if (withNotes) {
            placed.answered = m_transmits.StageOf(placed.key) == TransmitNotes::Stage::Answered;
            placed.order = m_transmits.OrderOf(placed.key);
        }
        const bool waiting = IsWaiting(fields);
        placed.shows = waiting                                 ? ReportPlacement::Line::Shows::Waiting
            : placed.status == OutboxStatus::Sending           ? ReportPlacement::Line::Shows::Sending
            : placed.status == OutboxStatus::PcCleared         ? ReportPlacement::Line::Shows::LetGo
            : placed.status == OutboxStatus::MesCleared        ? ReportPlacement::Line::Shows::Lost
                                                               : ReportPlacement::Line::Shows::Other;
        lines.append(placed);
    }
    return lines;
}

int cOutBox::Apply(OutboxIndex &index, const QList<ReportPlacement::Decision> &decisions)
{
    using Kind = ReportPlacement::Decision::Kind;
    using Told = ReportPlacement::Decision::Told;
    int changed = 0;
    for (const ReportPlacement::Decision &decision : decisions) {
        const int line = decision.key.isEmpty() ? -1 : LineOfKey(index, decision.key);
        const QString file = line >= 0 ? index.Line(line).FileName().toString() : decision.key;
        if (decision.kind == Kind::Tell) {
            switch (decision.told) {
            case Told::Held:
                m_unplaced.AddHeld(decision.report, decision.couldBe, decision.couldBeMore);
                break;
            case Told::GivenUp:
                m_unplaced.AddGivenUp(decision.report, decision.couldBe, decision.couldBeMore);
                break;
            case Told::AboutNone:
                m_unplaced.Add(decision.report);
                break;
            case Told::Repeat:
                m_unplaced.AddRepeat(decision.report, file);
                break;
            case Told::Deleted:
                m_unplaced.AddDeleted(decision.report, file);
                break;
            }
            continue;
        }
        // The line has gone: a report meant for it is told as one on a deleted line, while a
        // status change has nothing left to act on and is dropped.
        if (line < 0) {
            if (decision.kind == Kind::Place)
                m_unplaced.AddDeleted(decision.report, decision.key);
            continue;
        }
        if (decision.kind == Kind::Place) {
            // A report that changes nothing on its line, which holds it or a later stage already,
            // is one the unit gave again.
            const StoredOutboxLine &fields = index.Line(line);
            // The text is worked out before the update so that it can be compared: the same text,
            // or none, counts as a repeat and not as a change.
            const std::optional<QString> text = decision.report.change ? decision.report.change(fields) : std::nullopt;
            if (!text || *text == fields.Text())
                m_unplaced.AddRepeat(decision.report, file);
            else
                changed += index.UpdateLine(line, [&text](const StoredOutboxLine &) { return text; });
            continue;
        }
        // Only a line still waiting for its reports is cleared; an outcome stays, and a line let
        // go before its reports came is one the unit may have lost in its restart.
        changed += index.UpdateLine(line, [&decision](const StoredOutboxLine &fields) -> std::optional<QString> {
            // So MesCleared replaces PcCleared, but PcCleared does not replace itself and is not
            // counted again; a line that shows ConfOk passes none of the three tests and stays.
            const bool letGo = fields.Status() == OutboxStatus::PcCleared && decision.status == OutboxStatus::MesCleared;
            if (!IsWaiting(fields) && fields.Status() != OutboxStatus::Sending && !letGo)
                return std::nullopt;
            return fields.WithRefNoAndStatus({}, decision.status);
        });
    }
    return changed;
}

// Follow first clears the lines the placement decides on, and the pass after it takes those still
// Sending. A line cleared in the first is no longer Sending, so the sum counts it once.
int cOutBox::ClearAfterRestart(const QString &takenAfter)
{
    const int cleared = Follow(m_placement.UnitRestarted(takenAfter.toLower()));
    // A distress alert under way takes no report of the kind placed, but the unit lost it too,
    // and so it lost a message it was sending that no history follows (left by a program that
    // kept none).
    return cleared + Rewrite(
               [this](OutboxIndex &index) {
                   return index.Update(
                       [this](const StoredOutboxLine &line) -> std::optional<QString> {
                           if (line.Status() != OutboxStatus::Sending)
                               return std::nullopt;
                           if (line.FileName() != OutboxIndexLine::DistressAlertFileName
                               && m_placement.Tracks(m_transmits.UnitNameOf(line.FileName())))
                               return std::nullopt;
                           return line.WithRefNoAndStatus({}, OutboxStatus::MesCleared);
                       },
                       true);
               },
               UpdateOutBoxFailed);
}

// Collects reports while an answer is read, so that they are placed together. A report outside an
// answer is handled at once, as an answer of one report.
void cOutBox::Report(UnitReport report)
{
    m_answer.append(std::move(report));
    if (!m_reading)
        StatusAnswerRead();
}

// Reports from here on wait for StatusAnswerRead. The note holds the read count at the start of
// the answer, which StartRun compares with the count of the restored placement.
void cOutBox::BeginStatusAnswer()
{
    m_reading = true;
    // Written now, not with the batch: the placements of this answer may never be. A note that
    // cannot be written only leaves the next start knowing less; the index's own write tells the
    // crew what is wrong with the folder.
    const QString path = PathBeside(AnswerNoteFileName);
    if (!path.isEmpty() && QFileInfo(path).dir().exists())
        WholeFile::SaveWithoutSync(path, QByteArray::number(m_placement.ReadCount()));
}

void cOutBox::StatusAnswerLost(bool echoRead)
{
    Follow(m_placement.StatusAnswerLost(echoRead));
}

void cOutBox::StatusAnswerRead()
{
    m_reading = false;
    const QList<UnitReport> reports = std::exchange(m_answer, {});
    QList<ReportPlacement::Decision> decisions;
    if (OutboxIndex *index = Open(UpdateOutBoxFailed)) {
        // The index is closed again before Follow opens it, which outside a batch means two loads.
        // If it cannot be read, the placement still gets the reports, with no lines to match.
        decisions = m_placement.StatusAnswer(PlacementLines(*index), reports);
        Close({});
    } else {
        decisions = m_placement.StatusAnswer({}, reports);
    }
    Follow(decisions);
}

// Returns how many lines were still waiting when cleared. The order matters: the placement is
// restored, then sees the lines as the last run left them, then the waiting ones become PcCleared,
// and only then are transmit notes dropped. Cleared any earlier, those lines would reach the
// placement as LetGo and not as Waiting.
int cOutBox::StartRun()
{
    const WholeFile::ReadResult saved = WholeFile::Load(PathBeside(PlacementFileName));
    const bool restored = !saved.error && m_placement.Restore(saved.contents);
    if (!saved.error && !restored)
        m_services.errorLog.AddLine(QStringLiteral("The notes on the transceiver's messages in ") + PathBeside(PlacementFileName)
                                    + QStringLiteral(" could not be read; the sent messages they were about take only the reports that name them"));
    // Read once: the count it holds belongs to the run that ended.
    const QString notePath = PathBeside(AnswerNoteFileName);
    const WholeFile::ReadResult note = WholeFile::Load(notePath);
    if (!note.error)
        QFile::remove(notePath);
    bool noteNumber = false;
    const qint32 answerBegun = note.contents.trimmed().toInt(&noteNumber);
    // A note of 7 beside a restored count of 7 means that the answer was begun but never got into
    // the saved placement. noteNumber is needed because an empty or damaged note converts to 0,
    // which could equal a real count.
    const bool answerUnwritten = restored && !note.error && noteNumber && answerBegun == m_placement.ReadCount();
    QList<ReportPlacement::Line> lines;
    if (OutboxIndex *index = Open(UpdateOutBoxFailed)) {
        lines = PlacementLines(*index, true);
        Close({});
    }
    Follow(m_placement.RunStarted(lines, answerUnwritten));
    int waiting = 0;
    UpdateOutBoxWhere(
        [&waiting](const StoredOutboxLine &line) {
            const bool match = IsWaiting(line);
            waiting += match ? 1 : 0;
            return match;
        },
        OutboxStatus::PcCleared);
    // The notes of the "tx" lines keep only what the lines still wait for.
    UpdateUntransmitted(OutboxStatus::Initiated);
    return waiting;
}

void cOutBox::EndRun()
{
    Follow(m_placement.RunEnding());
}

// Counts waiting lines whose "tx" was not written and gives them newStatus; with Initiated it only
// counts. Either way the transmit notes are pruned, which is why StartRun calls it. A line whose
// "tx" was written is passed over, unless withEarlierRuns is set, no answer has been read in this
// run and the line is from an earlier one.
int cOutBox::UpdateUntransmitted(const QString &newStatus, bool withEarlierRuns)
{
    bool read = false;
    int untransmitted = 0;
    QSet<QString> noted;
    // Left by an earlier run, with no answer of the transceiver read in this one.
    const bool earlierWait = withEarlierRuns && !m_placement.AnswerRead();
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (!IsWaiting(line))
            return std::nullopt;
        const QString modem = ModemFileName(line.FileName().toString());
        const bool written = m_transmits.StageOf(modem) != TransmitNotes::Stage::NotWritten;
        if (written && !(earlierWait && !m_placement.IsThisRun(modem.toLower())))
            return std::nullopt;
        ++untransmitted;
        if (newStatus == OutboxStatus::Initiated)
            return std::nullopt;
        return line.WithRefNoAndStatus({}, newStatus);
    };
    Rewrite(
        [&](OutboxIndex &index) {
            // Set only when Rewrite got an index to work on; otherwise noted would be empty and
            // KeepOnly would be told to keep nothing.
            read = true;
            const int changed = index.UpdateByRefNo(OutboxStatus::None, change, true);
            noted = StillReported(index);
            return changed;
        },
        UpdateOutBoxFailed);
    // Only an index that was read says which names are still wanted.
    if (read)
        m_transmits.KeepOnly(noted);
    return untransmitted;
}

// Names whose transmit notes are still wanted: those of updatable lines waiting or sending, and of
// the newest cleared ones. A negative order means there is no note to keep.
QSet<QString> cOutBox::StillReported(OutboxIndex &index)
{
    QSet<QString> kept;
    QList<QPair<qsizetype, QString>> cleared;
    const qsizetype count = index.Lines().size();
    for (int line = 0; line < count; ++line) {
        const StoredOutboxLine &fields = index.Line(line);
        if (!fields.Updatable())
            continue;
        const QString key = m_transmits.UnitNameOf(fields.FileName());
        const qsizetype order = m_transmits.OrderOf(key);
        if (order < 0)
            continue;
        const QStringView status = fields.Status();
        if (IsWaiting(fields) || status == OutboxStatus::Sending)
            kept.insert(key);
        else if (status == OutboxStatus::PcCleared || status == OutboxStatus::MesCleared)
            cleared.append({order, key});
    }
    // The newest lines cleared; a report on an older one is not looked for.
    std::sort(cleared.begin(), cleared.end());
    // With five cleared lines and a limit of three, the loop starts at 2 and keeps the three of
    // highest order; with two lines the start would be -1, and max makes it 0.
    for (qsizetype i = std::max<qsizetype>(0, cleared.size() - MostClearedFollowed); i < cleared.size(); ++i)
        kept.insert(cleared.at(i).second);
    return kept;
}

QString cOutBox::GetIndexValue(int keyField, const QString &key, int valueField)
{
    OutboxIndex *index = Open(UpdateOutBoxFailed);
    if (!index)
        return NotFound;
    const std::optional<QString> value = index->Value(keyField, key, valueField);
    Close({});
    return value.value_or(NotFound);
}

// Looks at alert lines that show Sending, of any LES. An alertStatus of 2 turns them into ConfOk,
// 1 leaves them at Sending, and one outside 1 to 3 gives Unknown.
int cOutBox::UpdateDistressAlerts(quint8 alertStatus, bool all)
{
    return UpdateOutBox({}, OutboxStatus::DistressAlertRefNo, OutboxStatus::Sending, {}, AlertStatusText(alertStatus), all);
}

// The message file comes first, so no index line is added when it could not be saved; SaveMessage
// has then told the crew. An LES of 0 is written as Auto.
void cOutBox::AddDistressAlert(quint8 alertStatus)
{
    const CConfiguration &configuration = m_services.configuration;
    const qint16 les = configuration.GetDistressGenLes(configuration.LastOcean());
    if (!SaveMessage(QStringLiteral("Distress Alert"), OutboxIndexLine::DistressAlertFileName))
        return;
    const OutboxIndexLine line = OutboxIndexLine::DistressAlert(les == 0 ? QStringLiteral("Auto") : QString::number(les),
                                                               m_services.clock.Now(), AlertStatusText(alertStatus));
    if (const auto error = AppendIndexLine(line))
        PostAppendError(*error);
}

void cOutBox::PostAppendError(const RuntimeError &error) const
{
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(
        ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("cOutBox.AddDistressAlert"), error), error.number,
                                         IndexPath()),
        texts.LoadResString(ErrorTitle));
}

bool cOutBox::SaveMessage(const QString &text, const QString &fileName)
{
    const std::optional<RuntimeError> error = EnsureIndex()
        ? WholeFile::Save(FileLookup::ResolveIgnoringCase(m_services.folders.OutboxDir, fileName), TextCodec::Encode(text))
        : RuntimeError::FromNumber(RuntimeError::PathNotFound);
    if (!error)
        return true;
    const Localisation &texts = m_services.texts;
    m_services.messages.PostMessageBox(error->IsDiskFull() ? ErrorReport::DiskFull(texts, SaveMessageDiskFull, MessageNotSaved)
                                                           : ErrorReport::Localised(texts, SaveMessageFailed, *error),
                                       texts.LoadResString(ErrorTitle));
    return false;
}

std::optional<RuntimeError> cOutBox::AppendIndexLine(const OutboxIndexLine &line)
{
    return Append(line, false);
}

// For a line that must be on disk before the caller goes on: even in a batch it is saved at once,
// and a failed save is returned, not put off.
std::optional<RuntimeError> cOutBox::AppendIndexLineNow(const OutboxIndexLine &line)
{
    return Append(line, true);
}

std::optional<RuntimeError> cOutBox::Append(const OutboxIndexLine &line, bool now)
{
    if (!EnsureIndex())
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    // A folder made again elsewhere holds another index than the one the batch read.
    if (m_index && m_index->Path() != IndexPath())
        m_index.reset();
    m_lineOfKey.reset();
    OutboxIndex *index = Open(UpdateOutBoxFailed);
    if (!index)
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    index->Append(line);
    if (m_batches == 0 || !now)
        return Close([this](const RuntimeError &error) { PostAppendError(error); });
    // Saves without Close, because the batch goes on using this index; what the batch has changed
    // so far is written too. On failure the line is taken out again, or the save at the end of the
    // batch would add a message the caller was told had failed.
    if (auto error = index->Save()) {
        index->Remove(line.FileName);
        return error;
    }
    emit SentItemsChanged();
    return std::nullopt;
}

// Empty names are no error. The index is saved before the file goes, so a failed save leaves the
// file in place. Errors are returned to the caller, which is why the index is not read through
// Open, whose errors go to the prompt.
std::optional<RuntimeError> cOutBox::DeleteMessage(const QString &fileName)
{
    const QString &folder = m_services.folders.OutboxDir;
    if (fileName.isEmpty() || folder.isEmpty())
        return std::nullopt;
    // The name comes from the index, which anyone may have edited: only a file of the folder
    // itself goes, and a line naming anything else stays to be looked at.
    if (!PlainFileName::Is(fileName))
        return PlainFileName::NotInFolder(fileName);
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load())
        return error;
    const QList<ReportPlacement::Decision> decisions = m_placement.LineDeleted(m_transmits.UnitNameOf(fileName));
    // The list the user deletes from takes away its own row.
    if (index.Remove(fileName))
        if (const auto error = index.Save())
            return error;
    // A report given up with the line is told once the index is without it.
    if (!decisions.isEmpty())
        Follow(decisions);
    return WholeFile::Remove(FileLookup::ResolveIgnoringCase(folder, fileName));
}

// Reads the file and not m_index, so changes of a batch still open are not in the text. After a
// failed load the error is queued and whatever text the index holds is returned.
QString cOutBox::ReadSentItems()
{
    EnsureIndex();
    OutboxIndex index(IndexPath(), m_services.texts.TextCodePage());
    if (const auto error = index.Load()) {
        const Localisation &texts = m_services.texts;
        m_services.messages.PostMessageBox(
            ErrorReport::WithFileExplanation(texts, ErrorReport::Plain(texts, QStringLiteral("LoadSentItems"), *error), error->number,
                                             index.Path()),
            texts.LoadResString(ErrorTitle));
    }
    return index.Text();
}

// Has the folder checked when it or the index is missing, then looks again. IndexPath is asked
// anew because the check may leave another folder in m_services.folders, the case Append allows
// for.
bool cOutBox::EnsureIndex()
{
    const QString &folder = m_services.folders.OutboxDir;
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !QFileInfo::exists(IndexPath()))
        m_services.files.CheckOutboxFolder(m_services.folders);
    return QFileInfo(IndexPath()).isFile();
}

void cOutBox::ShowError(int errorTextId, const RuntimeError &error, const QString &fileName) const
{
    const Localisation &texts = m_services.texts;
    ErrorReport::ShowErrorNow(m_services.prompt,
                              ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, errorTextId, error),
                                                               error.number, fileName),
                              error.number);
}
