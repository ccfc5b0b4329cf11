#include "cOutBox.h"

#include "ModemFileName.h"
#include "OutboxStatus.h"
#include "StoredOutboxLine.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/PlainFileName.h"
#include "files/WholeFile.h"
#include "files/WorkingFiles.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/AppName.h"
#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"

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
    SaveMessageFailed = 2579,
    ReportsHeldBack = 5300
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
    : QObject(parent), m_services(services), m_transmits(m_services.folders.OutboxDir)
{
}

cOutBox::~cOutBox() = default;

QString cOutBox::IndexPath() const
{
    return OutboxIndex::PathIn(m_services.folders.OutboxDir);
}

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

std::optional<RuntimeError> cOutBox::Close(const std::function<void(const RuntimeError &error)> &reportLater)
{
    if (m_batches > 0) {
        if (!m_reportBatchFailure)
            m_reportBatchFailure = reportLater;
        return std::nullopt;
    }
    OutboxIndex index = std::move(*m_index);
    m_index.reset();
    m_reported.reset();
    if (!index.Changed())
        return std::nullopt;
    if (auto error = index.Save())
        return error;
    emit SentItemsChanged();
    return std::nullopt;
}

void cOutBox::EndBatch()
{
    if (--m_batches > 0)
        return;
    TellHeld();
    std::optional<OutboxIndex> index = std::move(m_index);
    m_index.reset();
    m_reported.reset();
    const auto report = std::move(m_reportBatchFailure);
    m_reportBatchFailure = {};
    if (!index || !index->Changed())
        return;
    if (const auto error = index->Save()) {
        if (report)
            report(*error);
        return;
    }
    emit SentItemsChanged();
}

int cOutBox::Rewrite(const std::function<int(OutboxIndex &index)> &update, int errorTextId)
{
    OutboxIndex *index = Open(errorTextId);
    if (!index)
        return 0;
    const int count = update(*index);
    const QString path = index->Path();
    const auto report = [this, errorTextId, path](const RuntimeError &error) { ShowError(errorTextId, error, path); };
    if (const auto error = Close(report)) {
        report(*error);
        return 0;
    }
    return count;
}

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

std::optional<RuntimeError> cOutBox::MarkTransmitWritten(const QString &modemFileName)
{
    if (!m_timeline.AnyWrittenThisRun())
        ReleaseEarlierRunLines();
    m_timeline.NoteWritten(modemFileName.toLower());
    m_reported.reset();
    return m_transmits.NoteWritten(modemFileName);
}

std::optional<RuntimeError> cOutBox::MarkTransmitAccepted(const QString &modemFileName)
{
    // Known in this run whether or not the note reaches the disk.
    m_timeline.NoteAnswered(modemFileName.toLower());
    m_reported.reset();
    return m_transmits.NoteAnswered(modemFileName);
}

TransmitNotes::Stage cOutBox::TransmitStage(const QString &modemFileName)
{
    return m_transmits.StageOf(modemFileName);
}

void cOutBox::ReleaseEarlierRunLines()
{
    Rewrite(
        [this](OutboxIndex &index) {
            int released = 0;
            for (const int line : Reported(index).EarlierRunLines()) {
                const QString file = index.Line(line).FileName().toString();
                released += index.UpdateLine(line, [](const StoredOutboxLine &fields) {
                    return std::optional<QString>(fields.WithRefNoAndStatus({}, OutboxStatus::PcCleared));
                });
                m_timeline.NoteReleased(file);
            }
            return released;
        },
        UpdateOutBoxFailed);
}

int cOutBox::ClearAfterRestart(const QString &takenAfter)
{
    const int cleared = Rewrite(
        [this, &takenAfter](OutboxIndex &index) {
            QSet<QString> underWay;
            for (const int line : Reported(index).UnderWay())
                underWay.insert(index.Line(line).FileName().toString());
            return index.Update(
                [&](const StoredOutboxLine &line) -> std::optional<QString> {
                    const QString file = line.FileName().toString();
                    if (!takenAfter.isEmpty() && ModemFileName(file) == takenAfter)
                        return std::nullopt;
                    if (line.Status() != OutboxStatus::Sending && !underWay.contains(file))
                        return std::nullopt;
                    return line.WithRefNoAndStatus({}, OutboxStatus::MesCleared);
                },
                true);
        },
        UpdateOutBoxFailed);
    m_timeline.NoteRestart();
    m_held.clear();
    NoteHeldFiles();
    return cleared;
}

ReportedLines &cOutBox::Reported(OutboxIndex &index)
{
    if (!m_reported)
        m_reported.emplace(index, m_transmits, m_timeline);
    return *m_reported;
}

cOutBox::ReportPlacement cOutBox::UpdateTakenLine(const QString &les, const QString &unitFile, const QString &record)
{
    return Place({true, les, unitFile, record, {}, {}, 0});
}

cOutBox::ReportPlacement cOutBox::UpdateLineOfUnitFile(const QString &les, const QString &unitFile, const OutboxIndex::Change &change)
{
    return Place({false, les, unitFile, {}, change, {}, 0});
}

cOutBox::ReportPlacement cOutBox::Place(Report report)
{
    ReportPlacement placement;
    placement.changed = Rewrite(
        [&](OutboxIndex &index) {
            ReportedLines &reported = Reported(index);
            const ReportedLines::Match found =
                report.taken ? reported.OfTakenReport(report.les, report.record) : reported.OfUnitFile(report.les, report.unitFile);
            if (found.line) {
                const int changed = Apply(index, report, *found.line);
                return changed + (std::exchange(m_heldMayMove, false) ? PlaceHeld(index) : 0);
            }
            if (found.couldBe.isEmpty())
                return 0;
            // Any waiting line's report could have been this one.
            m_timeline.LoseReportOrder();
            for (const int line : found.couldBe)
                report.lines.append(index.Line(line).FileName().toString());
            placement.couldBe = report.lines;
            placement.couldBeMore = found.couldBeMore;
            // Later reports tell apart only a few lines; a report that could mean many is let go.
            if (found.couldBeMore)
                return 0;
            report.at = m_timeline.Now();
            m_held.append(std::move(report));
            if (m_held.size() > MostReportsHeld)
                m_held.removeFirst();
            NoteHeldFiles();
            return PairHeld(index);
        },
        UpdateOutBoxFailed);
    if (m_batches == 0)
        TellHeld();
    return placement;
}

void cOutBox::TellHeld()
{
    // One notice for the reports of one reply, however many.
    QStringList lines;
    for (Report &held : m_held)
        if (!std::exchange(held.told, true))
            for (const QString &file : std::as_const(held.lines))
                if (!lines.contains(file))
                    lines.append(file);
    std::sort(lines.begin(), lines.end());
    if (lines.isEmpty() || std::exchange(m_lastTold, lines) == lines)
        return;
    m_services.messages.PostMessageBox(FormatMsg(m_services.texts.LoadResString(ReportsHeldBack), {lines.join(QStringLiteral(", "))}),
                                       AppName, cErrorQueue::Information);
}

int cOutBox::Apply(OutboxIndex &index, const Report &report, int line)
{
    if (report.taken)
        return Name(index, line, report.unitFile);
    Changing(index, line);
    return index.UpdateLine(line, report.change);
}

void cOutBox::Changing(OutboxIndex &index, int line)
{
    m_heldMayMove = m_heldMayMove || (!m_heldFiles.isEmpty() && m_heldFiles.contains(index.Line(line).FileName().toString()));
}

void cOutBox::NoteHeldFiles()
{
    m_heldFiles.clear();
    for (const Report &held : std::as_const(m_held))
        for (const QString &file : held.lines)
            m_heldFiles.insert(file);
    m_heldMayMove = false;
}

int cOutBox::Name(OutboxIndex &index, int line, const QString &unitFile)
{
    Changing(index, line);
    int changed = index.UpdateLine(line, [&unitFile](const StoredOutboxLine &fields) {
        return std::optional<QString>(fields.WithRefNoAndStatus(unitFile, OutboxStatus::Sending));
    });
    m_timeline.NoteNamed(index.Line(line).FileName().toString());
    // The unit gives a name again only once it has restarted: a line that held it before
    // was lost in that restart.
    for (const int holder : Reported(index).OtherHolders(line, unitFile)) {
        Changing(index, holder);
        changed += index.UpdateLine(holder, [](const StoredOutboxLine &fields) {
            return std::optional<QString>(fields.WithRefNoAndStatus({}, OutboxStatus::MesCleared));
        });
    }
    return changed;
}

int cOutBox::PlaceHeld(OutboxIndex &index)
{
    int changed = 0;
    for (bool placed = true; placed;) {
        placed = false;
        for (qsizetype i = 0; i < m_held.size(); ++i) {
            const Report &held = m_held.at(i);
            ReportedLines &reported = Reported(index);
            const QList<int> lines = reported.LinesOf(held.lines);
            const ReportedLines::Match found = held.taken ? reported.OfTakenReportAmong(held.les, held.record, lines)
                                                          : reported.OfUnitFileAmong(held.les, held.unitFile, lines);
            if (found.couldBe.isEmpty()) {
                const Report report = m_held.takeAt(i);
                if (found.line)
                    changed += Apply(index, report, *found.line);
                placed = true;
                break;
            }
        }
    }
    NoteHeldFiles();
    return changed;
}

int cOutBox::PairHeld(OutboxIndex &index)
{
    ReportedLines &reported = Reported(index);
    // The names given of the lines the newest held report could mean, in the order they came.
    const QStringList &files = m_held.constLast().lines;
    QStringList names;
    QHash<QString, ReportTimeline::Moment> cameAt;
    for (const Report &held : std::as_const(m_held))
        if (held.lines == files && !cameAt.contains(held.unitFile)) {
            names.append(held.unitFile);
            cameAt.insert(held.unitFile, held.at);
        }
    const QList<int> lines = reported.LinesOf(files);
    if (names.size() < 2 || names.size() != files.size() || lines.size() != files.size())
        return 0;
    // The unit takes the "tx" lines in the order they went out, which is the order of the
    // lines, and numbers its files in the order it takes them, unless it restarted between.
    QStringList numbered = names;
    std::sort(numbered.begin(), numbered.end(), [](const QString &a, const QString &b) { return OutNumber(a) < OutNumber(b); });
    for (qsizetype i = 0; i < numbered.size(); ++i)
        if (OutNumber(numbered.at(i)) < 0 || (i > 0 && OutNumber(numbered.at(i)) == OutNumber(numbered.at(i - 1))))
            return 0;
    // Across a restart the numbers say nothing of the order; the order the reports came in
    // must then agree with them.
    if (reported.RestartPossibleBetween(lines.constFirst(), lines.constLast()) && names != numbered)
        return 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!reported.StillOpen(lines.at(i)) || reported.WrittenAt(lines.at(i)) >= cameAt.value(numbered.at(i)))
            return 0;
    int changed = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        changed += Name(index, lines.at(i), numbered.at(i));
    // Their reports of a take are told by the names now; the rest find their lines.
    m_held.removeIf([&files](const Report &held) { return held.taken && held.lines == files; });
    return changed + PlaceHeld(index);
}

int cOutBox::UpdateUntransmitted(const QString &newStatus)
{
    bool read = false;
    int untransmitted = 0;
    QSet<QString> waitingWritten;
    const OutboxIndex::Change change = [&](const StoredOutboxLine &line) -> std::optional<QString> {
        if (!IsWaiting(line))
            return std::nullopt;
        if (const QString modem = ModemFileName(line.FileName().toString());
            m_transmits.StageOf(modem) != TransmitNotes::Stage::NotWritten) {
            waitingWritten.insert(modem);
            return std::nullopt;
        }
        ++untransmitted;
        if (newStatus == OutboxStatus::Initiated)
            return std::nullopt;
        return line.WithRefNoAndStatus({}, newStatus);
    };
    Rewrite(
        [&](OutboxIndex &index) {
            read = true;
            return index.UpdateByRefNo(OutboxStatus::None, change, true);
        },
        UpdateOutBoxFailed);
    // Only an index that was read says which names are still wanted.
    if (read)
        m_transmits.KeepOnly(waitingWritten);
    return untransmitted;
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

int cOutBox::UpdateDistressAlerts(quint8 alertStatus, bool all)
{
    return UpdateOutBox({}, OutboxStatus::DistressAlertRefNo, OutboxStatus::Sending, {}, AlertStatusText(alertStatus), all);
}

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
    m_reported.reset();
    OutboxIndex *index = Open(UpdateOutBoxFailed);
    if (!index)
        return RuntimeError::FromNumber(RuntimeError::PathNotFound);
    index->Append(line);
    if (m_batches == 0 || !now)
        return Close([this](const RuntimeError &error) { PostAppendError(error); });
    if (auto error = index->Save()) {
        index->Remove(line.FileName);
        return error;
    }
    emit SentItemsChanged();
    return std::nullopt;
}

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
    // The list the user deletes from takes away its own row.
    if (index.Remove(fileName))
        if (const auto error = index.Save())
            return error;
    return WholeFile::Remove(FileLookup::ResolveIgnoringCase(folder, fileName));
}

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
